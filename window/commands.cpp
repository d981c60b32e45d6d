// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include "board_geometry.h"
#include "command_guard.h"
#include "form.h"
#include "game_clock.h"
#include "game_keeper.h"
#include "modes.h"
#include "new_puzzle.h"
#include "paint_box.h"
#include "play_help.h"
#include "print_puzzle.h"
#include "statistics_dialog.h"

namespace vakkoor {

void toggleOptionsShown(TForm1& form) {
    form.optionbox->toggle();
}

namespace {

bool always(const TForm1&) {
    return true;
}

// While an analysis step waits for a key, only the modes, the options switch, the logo and
// closing work.
bool boardFree(const TForm1& form) {
    return !form.analysisRun->waits();
}

bool fileCommandAllowed(const TForm1& form) {
    return boardFree(form) && form.mode != Mode::modeAnalyse;
}

const std::vector<Command> commands = {
    {CommandGroup::file,
     "openen",
     {Qt::CTRL | Qt::Key_O},
     fileCommandAllowed,
     [](TForm1& form) { form.openBtnClick(); }},
    {CommandGroup::file,
     "opslaan",
     {Qt::CTRL | Qt::Key_S},
     fileCommandAllowed,
     [](TForm1& form) { form.saveBtnClick(); }},
    {CommandGroup::file,
     "nieuwe puzzel: eenvoudig",
     {Qt::CTRL | Qt::Key_1},
     fileCommandAllowed,
     [](TForm1& form) { form.newPuzzle->start(levelEasy); }},
    {CommandGroup::file,
     "nieuwe puzzel: gemiddeld",
     {Qt::CTRL | Qt::Key_2},
     fileCommandAllowed,
     [](TForm1& form) { form.newPuzzle->start(levelMedium); }},
    {CommandGroup::file,
     "nieuwe puzzel: moeilijk",
     {Qt::CTRL | Qt::Key_3},
     fileCommandAllowed,
     [](TForm1& form) { form.newPuzzle->start(levelHard); }},
    {CommandGroup::file,
     "nieuwe puzzel: zeer moeilijk",
     {Qt::CTRL | Qt::Key_4},
     fileCommandAllowed,
     [](TForm1& form) { form.newPuzzle->start(levelVeryHard); }},
    {CommandGroup::file,
     "nieuwe puzzel: laatste niveau",
     {Qt::CTRL | Qt::Key_N},
     fileCommandAllowed,
     [](TForm1& form) { form.newPuzzle->startAgain(); }},
    {CommandGroup::file,
     "volgende puzzel",
     {Qt::Key_PageDown},
     [](const TForm1& form) {
         const PuzzleCollection& collection = form.game.collection();
         return fileCommandAllowed(form) && collection.position + 1 < collection.size();
     },
     [](TForm1& form) { form.showCollectionPuzzle(1); }},
    {CommandGroup::file,
     "vorige puzzel",
     {Qt::Key_PageUp},
     [](const TForm1& form) {
         return fileCommandAllowed(form) && form.game.collection().position > 0;
     },
     [](TForm1& form) { form.showCollectionPuzzle(-1); }},
    {CommandGroup::file,
     "vorig spel hervatten",
     {Qt::CTRL | Qt::Key_R},
     [](const TForm1& form) { return fileCommandAllowed(form) && form.gameKeeper->mayResume(); },
     [](TForm1& form) { resumePreviousGame(form); }},
    {CommandGroup::file, "afdrukken", {Qt::CTRL | Qt::Key_P}, boardFree, printPuzzle},

    {CommandGroup::edit,
     "puzzel plakken",
     {Qt::CTRL | Qt::Key_V},
     fileCommandAllowed,
     [](TForm1& form) { form.pastePuzzle(); }},
    {CommandGroup::edit,
     "puzzel kopiëren",
     {Qt::CTRL | Qt::Key_C},
     always,
     [](TForm1& form) { form.copyPuzzle(false); }},
    {CommandGroup::edit,
     "alle cijfers kopiëren",
     {Qt::CTRL | Qt::SHIFT | Qt::Key_C},
     always,
     [](TForm1& form) { form.copyPuzzle(true); }},
    {CommandGroup::edit,
     "ongedaan maken",
     {Qt::CTRL | Qt::Key_Z},
     [](const TForm1& form) { return boardFree(form) && form.game.canUndo(); },
     [](TForm1& form) { form.undoChange(); }},
    {CommandGroup::edit,
     "opnieuw doen",
     {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y},
     [](const TForm1& form) { return boardFree(form) && form.game.canRedo(); },
     [](TForm1& form) { form.redoChange(); }},

    {CommandGroup::mode,
     "nieuw spel",
     {Qt::Key_F2},
     always,
     [](TForm1& form) { setMode(form, Mode::modeNew); }},
    {CommandGroup::mode,
     "play",
     {Qt::Key_F3},
     always,
     [](TForm1& form) { setMode(form, Mode::modePlay); }},
    {CommandGroup::mode,
     "analyse",
     {Qt::Key_F4},
     always,
     [](TForm1& form) { setMode(form, Mode::modeAnalyse); }},

    {CommandGroup::board,
     "oplossen",
     {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter},
     [](const TForm1& form) { return boardFree(form) && form.mode == Mode::modePlay; },
     [](TForm1& form) { form.solveBtnClick(); }},
    {CommandGroup::board,
     "reset",
     {Qt::Key_F5},
     boardFree,
     [](TForm1& form) { form.recalcbuttonClick(); }},
    {CommandGroup::board,
     "originineel",
     {Qt::CTRL | Qt::Key_G},
     boardFree,
     [](TForm1& form) { form.orgBtnClick(); }},
    {CommandGroup::board,
     "org. speler",
     {Qt::CTRL | Qt::SHIFT | Qt::Key_G},
     boardFree,
     [](TForm1& form) { form.userBtnClick(); }},
    {CommandGroup::board,
     "wissen",
     {Qt::CTRL | Qt::Key_Delete},
     boardFree,
     [](TForm1& form) { form.clearBtnClick(); }},
    {CommandGroup::board,
     "controleren",
     {Qt::Key_F7},
     boardFree,
     [](TForm1& form) { checkPuzzleCommand(form); }},
    {CommandGroup::board,
     "opties tonen",
     {Qt::CTRL | Qt::Key_T},
     [](const TForm1& form) {
         return form.mode != Mode::modeAnalyse || !form.optionbox->isChecked();
     },
     toggleOptionsShown,
     [](const TForm1& form) { return form.optionbox->isChecked(); }},
    // Help while playing: see play_help.h.
    {CommandGroup::board,
     "tip",
     {Qt::CTRL | Qt::Key_H},
     [](const TForm1& form) { return form.playHelp->tipAllowed(); },
     askTip},
    {CommandGroup::board,
     "fouten tonen",
     {Qt::CTRL | Qt::Key_F},
     boardFree,
     [](TForm1& form) { form.playHelp->toggleMistakes(); },
     [](const TForm1& form) { return form.playHelp->mistakesShown(); }},
    {CommandGroup::board,
     "markeren",
     {Qt::CTRL | Qt::Key_M},
     boardFree,
     [](TForm1& form) { form.playHelp->toggleMarking(); },
     [](const TForm1& form) { return form.playHelp->marking(); }},
    // The clock and the pause: see game_clock.h.
    {CommandGroup::board,
     "pauze",
     {pauseKey()},
     [](const TForm1& form) { return form.gameClock->pauseAllowed(); },
     [](TForm1& form) { form.gameClock->togglePause(); },
     [](const TForm1& form) { return form.gameClock->paused(); }},
    {CommandGroup::board,
     "klok tonen",
     {Qt::CTRL | Qt::Key_K},
     always,
     [](TForm1& form) { form.gameClock->toggleShown(); },
     [](const TForm1& form) { return form.gameClock->shown(); }},

    // Space and escape keep their meaning in every mode: these rows hand them to FormKeyDown.
    {CommandGroup::analysis,
     "verder met de analyse",
     {Qt::Key_Space},
     [](const TForm1& form) { return form.analysisRun->waits(); },
     [](TForm1& form) { form.FormKeyDown(Qt::Key_Space); }},
    {CommandGroup::analysis,
     "analyse stoppen",
     {Qt::Key_Escape},
     [](const TForm1& form) { return form.analysisRun->waits(); },
     [](TForm1& form) { form.FormKeyDown(Qt::Key_Escape); }},

    {CommandGroup::window,
     "statistiek",
     {Qt::CTRL | Qt::Key_I},
     boardFree,
     [](TForm1& form) { showStatistics(form); }},
    {CommandGroup::window,
     "help",
     {Qt::Key_F1},
     boardFree,
     [](TForm1& form) { form.helpBtnClick(); }},
    {CommandGroup::window,
     "over Vakkoor",
     {Qt::CTRL | Qt::Key_F1},
     always,
     [](TForm1& form) { form.morvelClick(); }},
    {CommandGroup::window,
     "afsluiten",
     {Qt::CTRL | Qt::Key_Q},
     always,
     [](TForm1& form) { form.close(); }},
};

QKeySequence keyOf(const QKeyEvent& event) {
    return QKeySequence(QKeyCombination(event.modifiers() & ~Qt::KeypadModifier,
                                        static_cast<Qt::Key>(event.key())));
}

}  // namespace

const std::vector<Command>& commandTable() {
    return commands;
}

const Command* commandForKey(const QKeyEvent& event) {
    const QKeySequence key = keyOf(event);
    for (const Command& command : commands) {
        for (const QKeySequence& commandKey : command.keys) {
            if (commandKey == key) {
                return &command;
            }
        }
    }
    return nullptr;
}

bool opensMenu(const QKeyEvent& event) {
    const QKeySequence key = keyOf(event);
    return key == QKeySequence(Qt::Key_Menu) || key == QKeySequence(Qt::SHIFT | Qt::Key_F10);
}

QString keyText(const QKeySequence& key) {
    QString text = key.toString(QKeySequence::PortableText);
    text.replace(QStringLiteral("Return"), QStringLiteral("Enter"));
    text.replace(QStringLiteral("Space"), QStringLiteral("Spatie"));
    text.replace(QStringLiteral("Del"), QStringLiteral("Delete"));
    return text;
}

const Command* commandOfMenuEntry(const QAction& entry) {
    const auto* menu = qobject_cast<const QMenu*>(entry.parent());
    if (menu == nullptr || qobject_cast<const TForm1*>(menu->parentWidget()) == nullptr) {
        return nullptr;
    }
    bool isRow = false;
    const qulonglong row = entry.data().toULongLong(&isRow);
    return isRow && row < commands.size() ? &commands[row] : nullptr;
}

QMenu* TForm1::makeCommandMenu() {
    auto* menu = new QMenu(this);
    std::vector<QAction*> actions;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command& command = commands[i];
        if (i > 0 && commands[i - 1].group != command.group) {
            menu->addSeparator();
        }
        // The text after the tab stands in the menu's key column; the entry's data is its row,
        // by which a screen reader hears the name and the key apart.
        auto* action = new QAction(
            QString::fromUtf8(command.text) + QLatin1Char('\t') + keyText(command.keys.front()),
            menu);
        action->setData(qulonglong{i});
        menu->addAction(action);
        action->setCheckable(command.isOn != nullptr);
        // Run once the menu has closed, from the event loop, as a button's click is.
        connect(action, &QAction::triggered, this, [this, &command] {
            QMetaObject::invokeMethod(
                this,
                [this, &command] {
                    if (!commandGuard->refuses()) {
                        command.run(*this);
                    }
                },
                Qt::QueuedConnection);
        });
        actions.push_back(action);
    }
    connect(menu, &QMenu::aboutToShow, this, [this, actions] {
        for (std::size_t i = 0; i < commands.size(); ++i) {
            actions[i]->setEnabled(commands[i].allowed(*this));
            if (commands[i].isOn != nullptr) {
                actions[i]->setChecked(commands[i].isOn(*this));
            }
        }
    });
    return menu;
}

void TForm1::showCommandMenu(const QPoint& globalPos) {
    commandMenu->popup(globalPos);
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    showCommandMenu(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                : menuPlaceForKeys());
}

// Over the selected cell, or else the board's top-left corner.
QPoint TForm1::menuPlaceForKeys() const {
    const QPoint onBoard = selCell != 0 ? cellRect(selCell).center() : QPoint(0, 0);
    return PaintBox1->mapToGlobal(onBoard);
}

}  // namespace vakkoor
