// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "accessibility.h"
#include "commands.h"
#include "game_clock.h"
#include "game_record.h"
#include "io_unit.h"
#include "palette.h"

namespace vakkoor {

namespace {

// Builds the main window from controls at fixed positions, ties their events to the form's
// handlers and starts the first game. The constructor makes the helper objects first, then the
// controls and the menu, and ends in FormCreate, which needs them. Clicks on the buttons and the
// options box ask commandGuard before a handler runs. Keys arrive in keyPressEvent, which tries
// the menu, then the commands, then the form's own key handlers. After a change to the puzzle,
// boardChanged brings the help, the drawing, the title and gameKeeper up to date, in that order.
QPushButton* makeButton(QWidget* form, const QRect& bounds, const QString& caption,
                        const QColor& colour) {
    auto* button = new QPushButton(caption, form);
    button->setGeometry(bounds);
    button->setFont(arialFont(16, true));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, colour);
    button->setPalette(palette);
    return button;
}

// The label lies at the given rectangle whatever its text: a longer caption is cut off rather than
// moving its neighbours.
QLabel* makeLabel(QWidget* form, const QRect& bounds, const QString& caption, int fontHeight) {
    auto* label = new QLabel(caption, form);
    label->setGeometry(bounds);
    label->setFont(arialFont(fontHeight));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

}  // namespace

TForm1::TForm1(Desktop& desktop_, const std::vector<std::string>& args)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      desktop(desktop_),
      boardScreen(std::make_unique<BoardScreen>(*this)),
      analysisRun(std::make_unique<AnalysisRun>(analysis, *boardScreen)),
      newPuzzle(std::make_unique<NewPuzzle>(*this)),
      gameKeeper(std::make_unique<GameKeeper>(*this)),
      playHelp(std::make_unique<PlayHelp>(*this)),
      commandGuard(std::make_unique<CommandGuard>(*this)),
      gameRecord(std::make_unique<GameRecord>(*this)) {
    installAccessibility(*this);
    // What the run changed is one step of the history.
    analysisRun->ended = [this] {
        game.endAnalysis();
        boardChanged();
    };
    setFixedSize(755, 724);
    setPalette(lightPalette());
    setWindowIcon(QIcon(QStringLiteral(":/vakkoor/vakkoor.png")));
    setFocusPolicy(Qt::StrongFocus);

    PaintBox1 = new TPaintBox(this, QRect(32, 72, boardSide, boardSide), true);
    PaintBox1->OnMouseDown = [this](Qt::MouseButton b, int x, int y) {
        PaintBox1MouseDown(b, x, y);
    };
    PaintBox1->OnMouseMove = [this](int x, int y) { PaintBox1MouseMove(x, y); };
    PaintBox1->OnCanvasRenewed = [this] { PaintBox1Paint(); };
    // The right button has its own meaning on the board and the selector; elsewhere it opens the
    // menu.
    PaintBox1->setContextMenuPolicy(Qt::PreventContextMenu);

    clearBtn = makeButton(this, QRect(632, 632, 97, 25), QStringLiteral("wissen"), clRed);
    msglabel = makeLabel(this, QRect(32, 680, 697, 25), QString(), 16);
    orgBtn = makeButton(this, QRect(632, 552, 97, 25), QStringLiteral("originineel"), clMaroon);
    solveBtn = makeButton(this, QRect(632, 184, 105, 25), QStringLiteral("oplossen"), clFuchsia);
    userBtn = makeButton(this, QRect(632, 592, 97, 25), QStringLiteral("org. speler"), clBlack);

    morvel = new TPaintBox(this, QRect(624, 8, 79, 19), false);
    morvel->setCursor(Qt::PointingHandCursor);
    morvel->OnPaint = [](QPainter& painter) {
        painter.drawImage(0, 0, QImage(QStringLiteral(":/vakkoor/logo.png")));
    };
    morvel->OnMouseUp = [this](Qt::MouseButton b, int, int) {
        if (b == Qt::LeftButton) {
            morvelClick();
        }
    };

    recalcbutton = makeButton(this, QRect(632, 384, 97, 25), QStringLiteral("reset"), clGreen);
    Label3 = makeLabel(this, QRect(632, 336, 39, 17), QStringLiteral("opties"), 15);
    Label5 = makeLabel(this, QRect(624, 36, 108, 15), QStringLiteral("Vakkoor V2.0"), 12);

    selectbox = new TPaintBox(this, QRect(632, 72, 105, 90), false);
    selectbox->setCursor(Qt::PointingHandCursor);
    selectbox->OnPaint = [this](QPainter& painter) { selectboxPaint(painter); };
    selectbox->OnMouseDown = [this](Qt::MouseButton b, int x, int y) {
        selectboxMouseDown(b, x, y);
    };
    selectbox->setContextMenuPolicy(Qt::PreventContextMenu);

    optionbox = new QCheckBox(QStringLiteral("tonen"), this);
    optionbox->setGeometry(632, 360, 81, 17);
    optionbox->setFont(arialFont(15));
    optionbox->setFocusPolicy(Qt::NoFocus);
    // A screen reader's toggle changes the box before anyone is asked: a refusal puts it back.
    connect(optionbox, &QCheckBox::toggled, this, [this](bool shown) {
        if (commandGuard->refuses()) {
            const QSignalBlocker asItWas(optionbox);
            optionbox->setChecked(!shown);
            return;
        }
        optionboxClick();
    });

    const QColor windowText = palette().color(QPalette::WindowText);
    openBtn = makeButton(this, QRect(32, 8, 81, 25), QStringLiteral("openen"), windowText);
    saveBtn = makeButton(this, QRect(128, 8, 81, 25), QStringLiteral("opslaan"), windowText);
    helpBtn = makeButton(this, QRect(224, 8, 81, 25), QStringLiteral("help"), clGreen);
    OpenDialog1 = {QStringLiteral("spel openen"),
                   QStringLiteral("SUDOKU file (*sdk);;"
                                  "alle puzzels (*.sdk *.txt *.sdm *.ss *.png *.jpg *.jpeg *.webp "
                                  "*.bmp *.tif *.tiff);;"
                                  "afbeelding (*.png *.jpg *.jpeg *.webp *.bmp *.tif *.tiff);;"
                                  "alle bestanden (*)"),
                   QString(), false, QString()};
    SaveDialog1 = {QStringLiteral("spel opslaan"),
                   QStringLiteral("SUDOKU file (*sdk);;puzzelregel van 81 tekens (*.txt)"),
                   QStringLiteral("sdk"), true, QString()};
    setAcceptDrops(true);

    // A click that comes without the mouse, as a screen reader's press does, meets the guard
    // here.
    const auto onClick = [this](QPushButton* button, void (TForm1::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] {
            if (!commandGuard->refuses()) {
                (this->*handler)();
            }
        });
    };
    onClick(clearBtn, &TForm1::clearBtnClick);
    onClick(orgBtn, &TForm1::orgBtnClick);
    onClick(solveBtn, &TForm1::solveBtnClick);
    onClick(userBtn, &TForm1::userBtnClick);
    onClick(recalcbutton, &TForm1::recalcbuttonClick);
    onClick(openBtn, &TForm1::openBtnClick);
    onClick(saveBtn, &TForm1::saveBtnClick);
    onClick(helpBtn, &TForm1::helpBtnClick);

    gameClock = std::make_unique<GameClock>(*this);
    commandMenu = makeCommandMenu();

    FormCreate(args);
}

// The puzzle file named on the command line, if any, is where the game starts.
QColor TForm1::cellBackground(std::uint8_t nr) const {
    if (pictureDoubts.doubted(game, nr)) {
        return clDoubtful;
    }
    return playHelp->background(nr);
}

QColor TForm1::cellTextColour(std::uint8_t nr, const QColor& plain) const {
    return playHelp->textColour(nr, plain);
}

bool TForm1::shownWrong(std::uint8_t nr) const {
    return playHelp->wrongDigit(nr);
}

std::uint8_t TForm1::shownTakenOut(std::uint8_t nr) const {
    return playHelp->takenOutOption(nr);
}

bool TForm1::tintsShown() const {
    return playHelp->tintsShown();
}

bool TForm1::puzzleBeingMade() const {
    return newPuzzle->beingMade();
}

void TForm1::hideTip() {
    playHelp->hideTip();
}

void TForm1::tipTaken() {
    gameClock->tipTaken();
}

// Passes the cell on to the accessibility code, which tells a screen reader only if the cell's
// name or description really changed.
void TForm1::cellRepainted(std::uint8_t nr) {
    cellPainted(*this, nr);
}

void TForm1::selectionRepainted() {
    selectionMoved(*this);
}

void TForm1::modeSwitched(Mode oldMode) {
    gameClock->modeSwitched();
    modeChanged(*this, oldMode);
}

// The parts are complete here, so that their owners can be destroyed. A dialog still open holds
// on to the command guard: it goes first.
TForm1::~TForm1() {
    qDeleteAll(findChildren<QDialog*>(Qt::FindDirectChildrenOnly));
}

void TForm1::FormCreate(const std::vector<std::string>& args) {
    setFocus();
    selectCell(*this, 1);
    setMessage(QStringLiteral("welkom bij de Vakkoor : "));
    game.relabel(fileLabel(std::string()));
    try {
        if (args.size() > 1 && !args[1].empty()) {
            openPuzzleInput(*this, readPuzzleInput(args[1]), fileLabel(args[1]));
            // Undo never takes away the puzzle the program started with.
            game.forgetHistory();
            if (pictureDoubts.shown(game)) {
                setMessage(pictureDoubts.message());
            }
        }
    } catch (const ReadError& error) {
        desktop.showError(this, QStringLiteral("Vakkoor"),
                          QStringLiteral("De puzzel kon niet gelezen worden.\n") +
                              QFile::decodeName(error.what()));
    }
    gameKeeper->start();
    paintGrid(*this);
    boardChanged();
}

void TForm1::FormClose() {
    analysisRun->stop();
}

void TForm1::boardChanged() {
    playHelp->boardChanged();
    gameClock->boardChanged();
    paintBoard(*this);
    setWindowTitle(QString::fromStdString(game.label().caption));
    gameKeeper->gameChanged();
}

void TForm1::setMessage(const QString& text) {
    // The old text must be read before setText replaces it: messageShown needs it to notice that
    // the same message is shown twice.
    const QString before = msglabel->text();
    msglabel->setText(text);
    messageShown(*msglabel, before);
}

void TForm1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    FormPaint(painter);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    if (opensMenu(*event)) {
        showCommandMenu(menuPlaceForKeys());
        return;
    }
    if (const Command* command = commandForKey(*event)) {
        command->run(*this);
        return;
    }
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier &&
        event->key() >= Qt::Key_1 && event->key() <= Qt::Key_9) {
        toggleOption(static_cast<std::uint8_t>(event->key() - Qt::Key_0));
        return;
    }
    FormKeyDown(static_cast<Qt::Key>(event->key()));
    const QString text = event->text();
    const bool commandKey =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!commandKey && text.size() == 1 && text.at(0).unicode() < 128) {
        FormKeyPress(text.at(0).toLatin1());
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose();
    gameKeeper->writeNow();
    gameRecord->writeWaiting();
    event->accept();
}

// The board keeps the keyboard: Tab never hands it to a control.
bool TForm1::focusNextPrevChild(bool) {
    return false;
}

}  // namespace vakkoor
