# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and checks that everything lands where the desktop looks
# for it, that the installed program finds its own pages from there, and that `man` finds the
# pages. Run as: cmake -DBUILD_DIR=... -DPREFIX=... -DBINDIR=... -DDATADIR=... -DDATAROOTDIR=...
#   -DMANDIR=... -DVERSION=... -DAPP_ID=...
#   -DPUZZLES_DIR=... -P install_test.cmake
cmake_minimum_required(VERSION 3.25)

function(check_ran result what)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${what} failed (${result})")
    endif()
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                OUTPUT_QUIET RESULT_VARIABLE result)
check_ran("${result}" "cmake --install")

# The program's own files under the data folder, whatever it is; what the desktop and the shell
# read under the data root, where they look.
set(data "${PREFIX}/${DATADIR}")
set(share "${PREFIX}/${DATAROOTDIR}")
set(desktop_folders applications metainfo mime icons bash-completion)
foreach(file
        "${PREFIX}/${BINDIR}/vakkoor"
        "${PREFIX}/${BINDIR}/vakkoor-cli"
        "${data}/vakkoor/help/index.html"
        "${data}/vakkoor/help/over.html"
        "${data}/vakkoor/help/tip-waar.png"
        "${data}/vakkoor/logo.png"
        "${data}/vakkoor/vakkoor.svg"
        "${share}/applications/${APP_ID}.desktop"
        "${share}/metainfo/${APP_ID}.metainfo.xml"
        "${share}/mime/packages/vakkoor.xml"
        "${share}/icons/hicolor/scalable/apps/${APP_ID}.svg"
        "${share}/icons/hicolor/48x48/apps/${APP_ID}.png"
        "${share}/icons/hicolor/256x256/apps/${APP_ID}.png"
        "${share}/bash-completion/completions/vakkoor-cli"
        "${share}/bash-completion/completions/vakkoor"
        "${PREFIX}/${MANDIR}/man6/vakkoor.6.gz"
        "${PREFIX}/${MANDIR}/man6/vakkoor-cli.6.gz")
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
if(NOT data STREQUAL share)
    foreach(folder IN LISTS desktop_folders)
        if(EXISTS "${data}/${folder}")
            message(FATAL_ERROR "installed under the data folder, where no desktop looks: "
                                "${data}/${folder}")
        endif()
    endforeach()
endif()

# The puzzle collections are test data, some of unknown licence: none of them is installed.
file(GLOB collections RELATIVE "${PUZZLES_DIR}" "${PUZZLES_DIR}/*")
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
foreach(file IN LISTS installed)
    cmake_path(GET file FILENAME name)
    if(name IN_LIST collections)
        message(FATAL_ERROR "a puzzle collection is installed: ${PREFIX}/${file}")
    endif()
endforeach()

# Without a display the program still answers --help and --version.
set(no_display "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
    --unset=QT_QPA_PLATFORM)
execute_process(COMMAND ${no_display} "${PREFIX}/${BINDIR}/vakkoor" --version
                OUTPUT_VARIABLE version_text RESULT_VARIABLE result)
check_ran("${result}" "vakkoor --version")
if(NOT version_text STREQUAL "vakkoor ${VERSION}\n")
    message(FATAL_ERROR "vakkoor --version printed \"${version_text}\"")
endif()

# Wrong arguments end the program with status 1 and a reason on standard error.
foreach(arguments "--bogus" "een.sdk;twee.sdk")
    execute_process(COMMAND ${no_display} "${PREFIX}/${BINDIR}/vakkoor" ${arguments}
                    OUTPUT_QUIET ERROR_VARIABLE complaint RESULT_VARIABLE result)
    if(NOT result EQUAL 1 OR NOT complaint MATCHES "^vakkoor: .*\n\n.*--help")
        message(FATAL_ERROR "vakkoor ${arguments}: status ${result}, said:\n${complaint}")
    endif()
endforeach()

execute_process(COMMAND ${no_display} "${PREFIX}/${BINDIR}/vakkoor" --help
                OUTPUT_VARIABLE help_text RESULT_VARIABLE result)
check_ran("${result}" "vakkoor --help")
if(NOT help_text MATCHES "Handleiding: file://([^\n]*)")
    message(FATAL_ERROR "vakkoor --help names no manual:\n${help_text}")
endif()
set(manual "${CMAKE_MATCH_1}")
file(REAL_PATH "${data}/vakkoor/help/index.html" expected)
file(REAL_PATH "${manual}" found)
if(NOT found STREQUAL expected)
    message(FATAL_ERROR "the installed program looks for its manual at ${manual}, "
                        "not at ${expected}")
endif()

# `man vakkoor-cli` after the install, with the prefix's pages on the manual path.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "MANPATH=${PREFIX}/${MANDIR}"
                        man -w vakkoor-cli
                OUTPUT_VARIABLE page OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
check_ran("${result}" "man -w vakkoor-cli")
if(NOT page STREQUAL "${PREFIX}/${MANDIR}/man6/vakkoor-cli.6.gz")
    message(FATAL_ERROR "man finds ${page}")
endif()

# The file type of puzzle files, as the desktop's MIME database reads it.
execute_process(COMMAND update-mime-database "${share}/mime" RESULT_VARIABLE result)
check_ran("${result}" "update-mime-database")
file(STRINGS "${share}/mime/globs2" globs REGEX "application/x-vakkoor-puzzle:\\*\\.sdk$")
if(NOT globs)
    message(FATAL_ERROR "the MIME database has no *.sdk glob for application/x-vakkoor-puzzle")
endif()
