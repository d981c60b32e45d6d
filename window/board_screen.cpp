// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_screen.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "Unit1.h"

namespace vakkoor {

namespace {

class BoardScreen : public AnalysisScreen {
  public:
    void paintCell(std::uint8_t nr) override { vakkoor::paintCell(nr); }
    void paintBoard() override { vakkoor::paintBoard(); }
    void crossOption(std::uint8_t nr, std::uint8_t d) override { vakkoor::crossOption(nr, d); }
    void frameOption(std::uint8_t nr, std::uint8_t d, Rgb colour) override {
        vakkoor::frameOption(nr, d, QColor(QRgb(colour)));
    }
    void frameCell(std::uint8_t nr, Rgb colour) override {
        vakkoor::frameCell(nr, QColor(QRgb(colour)));
    }
    void redDigit(std::uint8_t nr, std::uint8_t d) override { vakkoor::redDigit(nr, d); }
    void selectCell(std::uint8_t nr) override { vakkoor::selectCell(nr); }
    void setMessage(const std::string& text) override {
        Form1->setMessage(QString::fromStdString(text));
    }
    bool optionsTicked() const override { return Form1->optionbox->isChecked(); }
    void tickOptions() override { Form1->optionbox->setChecked(true); }
    void processEvents(bool waitForEvent) override {
        // Waiting blocks in the event dispatcher, so a step that waits for a key uses no
        // processor time; the flags change only inside the handlers that run here.
        QCoreApplication::processEvents(waitForEvent ? QEventLoop::WaitForMoreEvents
                                                     : QEventLoop::AllEvents);
    }
};

}  // namespace

AnalysisScreen& windowScreen() {
    static BoardScreen screen;
    return screen;
}

}  // namespace vakkoor
