/*
 * Asks for the motor technology of a new axis with a message and three buttons, and leaves the
 * answer in gnMotorTechnology. The constructor builds the widgets, Form_Load gives them texts and
 * colours, and the size is settled after that. The buttons all lead to cmdCommand_Click.
 */
#include "shell/frmMotorTechnologySelection.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"
#include "platform/qt/window_sizing.h"
#include "shell/dialog_frame.h"

int16_t gnMotorTechnology = 0;

frmMotorTechnologySelection::frmMotorTechnologySelection(QWidget* parent) : QDialog(parent) {
    setObjectName("frmMotorTechnologySelection");
    setWindowTitle(QStringLiteral("Motor Technology Selection"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    mlblMessage = new QLabel(this);
    mlblMessage->setObjectName("lblMessage");
    mlblMessage->setTextFormat(Qt::PlainText);
    mlblMessage->setWordWrap(true);

    mFctBuildDialogFrame(*this, {nullptr, false}, mcmdCommand, [this](int i) { cmdCommand_Click(i); });
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : mcmdCommand) {
        // At least 87 pixels wide; a longer text can still widen the button.
        b->setMinimumWidth(1305 / 15);
        buttons->addWidget(b);
    }
    mcmdCommand[0]->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mlblMessage);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    Form_Load();
    platform::qt::settleWindowSize(*this);
}

void frmMotorTechnologySelection::Form_Load() {
    setWindowIcon(QApplication::windowIcon());
    QPalette palette = mcmdCommand[0]->palette();
    palette.setColor(QPalette::Button, QColor(205, 205, 205));
    for (QPushButton* b : mcmdCommand) b->setPalette(palette);
    mcmdCommand[0]->setText(ui::text(kTextRotary));
    mcmdCommand[1]->setText(ui::text(kTextLinear));
    mcmdCommand[2]->setText(ui::text(kTextCancel));
    mlblMessage->setText(ui::text(kTextSelectMotorTechnology));
}

// Cancel also ends in accept(), so a caller has to read gnMotorTechnology and not the dialog's
// result. Closing the window by Escape or its close button does not come here and leaves the
// variable at the value it had before.
void frmMotorTechnologySelection::cmdCommand_Click(int index) {
    switch (index) {
        case 0: gnMotorTechnology = 1; break;
        case 1: gnMotorTechnology = 2; break;
        default: gnMotorTechnology = 0; break;
    }
    accept();
}
