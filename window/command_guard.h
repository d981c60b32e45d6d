// SPDX-License-Identifier: GPL-3.0-or-later
// The one guard before every command, whichever way it comes: a key, a click, a button's click
// however caused, the menu, a screen reader's action or a drop. While a puzzle is being made or
// a dialog of the window is open or the game is paused, no command runs.
#ifndef VAKKOOR_WINDOW_COMMAND_GUARD_H
#define VAKKOOR_WINDOW_COMMAND_GUARD_H

namespace vakkoor {

class TForm1;

class CommandGuard {
  public:
    explicit CommandGuard(TForm1& form) : form_(form) {}
    CommandGuard(const CommandGuard&) = delete;
    CommandGuard& operator=(const CommandGuard&) = delete;

    // True when no command may run now; the message line then says why.
    bool refuses();
    // True while an analysis step waits, which refuses every command that would change the
    // board or the message line under it; the message line then says "verlaat analyse mode".
    bool refusesDuringStep();

    // A dialog of the window is open for as long as one of these lives.
    class DialogOpen {
      public:
        explicit DialogOpen(CommandGuard& guard) : guard_(guard) { ++guard_.openDialogs_; }
        ~DialogOpen() { --guard_.openDialogs_; }
        DialogOpen(const DialogOpen&) = delete;
        DialogOpen& operator=(const DialogOpen&) = delete;

      private:
        CommandGuard& guard_;
    };

  private:
    TForm1& form_;
    int openDialogs_ = 0;
};

}  // namespace vakkoor

#endif
