// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "command_guard.h"
#include "form.h"
#include "game_record.h"
#include "rating.h"

namespace vakkoor {

namespace {

constexpr std::size_t lastGamesShown = 10;

QString timeOrDash(const std::optional<Milliseconds>& time) {
    return time ? QString::fromStdString(clockText(*time)) : QStringLiteral("–");
}

QString levelText(int level) {
    return level == 0
               ? QStringLiteral("zonder één oplossing")
               : QStringLiteral("%1 (%2)").arg(level).arg(QString::fromStdString(levelName(level)));
}

// A read-only table that the keyboard walks cell by cell and a screen reader reads by its name.
QTableWidget* makeTable(QWidget* parent, const QString& name, const QStringList& headers,
                        const std::vector<QStringList>& rows) {
    auto* table = new QTableWidget(static_cast<int>(rows.size()), headers.size(), parent);
    table->setAccessibleName(name);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < headers.size(); ++c) {
            table->setItem(r, c, new QTableWidgetItem(rows[r].value(c)));
        }
    }
    table->resizeColumnsToContents();
    if (!rows.empty()) {
        table->setCurrentCell(0, 0);
    }
    return table;
}

std::vector<QStringList> levelRows(const SolvedRecord& record) {
    std::vector<QStringList> rows;
    for (const LevelStatistics& level : levelStatistics(record)) {
        rows.push_back({levelText(level.level), QString::number(level.solved),
                        QString::number(level.unaided), timeOrDash(level.best),
                        timeOrDash(level.median)});
    }
    return rows;
}

// The newest first.
std::vector<QStringList> lastGameRows(const SolvedRecord& record) {
    std::vector<QStringList> rows;
    const std::vector<SolvedGame>& games = record.games();
    const std::size_t shown = std::min(games.size(), lastGamesShown);
    for (std::size_t i = 0; i < shown; ++i) {
        const SolvedGame& game = games[games.size() - 1 - i];
        rows.push_back({QString::fromStdString(game.date)
                            .replace(QLatin1Char('T'), QLatin1Char(' '))
                            .remove(QLatin1Char('Z')),
                        levelText(game.level), QString::fromStdString(clockText(game.time)),
                        QString::number(game.tips),
                        game.helped ? QStringLiteral("met hulp") : QStringLiteral("zonder hulp"),
                        QString::fromStdString(game.puzzle)});
    }
    return rows;
}

// The form takes no command while the dialog is open.
class StatisticsDialog : public QDialog {
  public:
    StatisticsDialog(TForm1& form, const SolvedRecord& record)
        : QDialog(&form), open_(*form.commandGuard) {
        setWindowTitle(QStringLiteral("statistiek"));
        setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(this);
        const auto caption = [this, layout](const QString& text, QWidget* buddy) {
            auto* label = new QLabel(text, this);
            label->setBuddy(buddy);
            layout->addWidget(label);
            layout->addWidget(buddy);
        };
        const std::vector<QStringList> levels = levelRows(record);
        auto* levelTable = makeTable(
            this, QStringLiteral("per niveau"),
            {QStringLiteral("niveau"), QStringLiteral("opgelost"), QStringLiteral("zonder hulp"),
             QStringLiteral("beste tijd"), QStringLiteral("mediaan")},
            levels);
        levelTable->setObjectName(QStringLiteral("perNiveau"));
        caption(levels.empty() ? QStringLiteral("&Per niveau: nog geen spel opgelost")
                               : QStringLiteral("&Per niveau (de beste tijd en de mediaan zonder "
                                                "hulp)"),
                levelTable);
        auto* lastTable = makeTable(
            this, QStringLiteral("laatste spellen"),
            {QStringLiteral("datum (UTC)"), QStringLiteral("niveau"), QStringLiteral("tijd"),
             QStringLiteral("tips"), QStringLiteral("hulp"), QStringLiteral("puzzel")},
            lastGameRows(record));
        lastTable->setObjectName(QStringLiteral("laatsteSpellen"));
        caption(QStringLiteral("&Laatste tien spellen"), lastTable);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
        buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("sluiten"));
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
        resize(720, 480);
        levelTable->setFocus();
    }

  private:
    CommandGuard::DialogOpen open_;
};

}  // namespace

void showStatistics(TForm1& form) {
    auto* dialog = new StatisticsDialog(form, form.gameRecord->current());
    dialog->open();
}

}  // namespace vakkoor
