#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# window_class_test.sh PROGRAM DESKTOP_ENTRY: starts the program under a fresh Xvfb and checks
# that its window carries the X11 class that ties it to the entry.
# Exits 77 (skipped) when Xvfb, xprop or xwininfo is missing.
set -euo pipefail
program=$1
entry=$2
for tool in Xvfb xprop xwininfo; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (x11-utils, xvfb)"
        exit 77
    fi
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$work/display")

env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY HOME="$work" XDG_DATA_HOME="$work/data" \
    XDG_CONFIG_HOME="$work/config" "$program" 2>"$work/program.err" &
pids=("$!" "${pids[@]}")

# The program's window: the first of the display's windows with a class.
window_class=
for _ in $(seq 100); do
    for id in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
        properties=$(xprop -id "$id" WM_CLASS 2>/dev/null || true)
        if [[ $properties == *'WM_CLASS(STRING) = '* ]]; then
            window_class=$properties
            break 2
        fi
    done
    sleep 0.1
done
if [ -z "$window_class" ]; then
    echo "no window with a WM_CLASS appeared; the program said:"
    cat "$work/program.err"
    exit 1
fi
echo "$window_class"

wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
# WM_CLASS holds the instance, then the class that StartupWMClass names.
if ! grep -qx "WM_CLASS(STRING) = \"[^\"]*\", \"$wm_class\"" <<<"$window_class"; then
    echo "the window's class is not StartupWMClass=$wm_class of $entry"
    exit 1
fi
