// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands in one table: the text the menu shows, the keys, when the command would
// be refused, and what it does. The keys and the menu (a right click beside the board, the
// context-menu key, Shift+F10) both come from this table, so a new command is one more row in
// commands.cpp. The board's own keys (digits, arrows, space, Delete, Backspace, Escape) are
// FormKeyDown's and FormKeyPress's and never in a row.
#ifndef VAKKOOR_WINDOW_COMMANDS_H
#define VAKKOOR_WINDOW_COMMANDS_H

#include <QKeySequence>
#include <QString>
#include <vector>

class QAction;
class QKeyEvent;

namespace vakkoor {

class TForm1;

// Commands of one group stand together in the menu, between separators.
enum class CommandGroup { file, edit, mode, board, analysis, window };

struct Command {
    CommandGroup group;
    const char* text;                // Dutch, as the menu shows it
    std::vector<QKeySequence> keys;  // the menu shows the first
    // False when the command would now be refused; the menu then shows it disabled. Its key
    // still runs it, so that it shows its refusal as its button does.
    bool (*allowed)(const TForm1& form);
    // Exactly what its button, selector or key on the board does.
    void (*run)(TForm1& form);
    // For a switch: whether it is on; nullptr for the others.
    bool (*isOn)(const TForm1& form) = nullptr;
};

const std::vector<Command>& commandTable();

// The row whose key the event is, or nullptr.
const Command* commandForKey(const QKeyEvent& event);
// True for the keys that open the menu: the context-menu key and Shift+F10.
bool opensMenu(const QKeyEvent& event);
// The command "opties tonen": the box "tonen" toggled.
void toggleOptionsShown(TForm1& form);

// A key as the menu and the help page write it, e.g. "Ctrl+Enter".
QString keyText(const QKeySequence& key);
// The command of an entry of a window's menu, or nullptr for any other action.
const Command* commandOfMenuEntry(const QAction& entry);

}  // namespace vakkoor

#endif
