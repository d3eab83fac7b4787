/*
 * Shows the analysis of one axis as read-only plain text in a modal window. The constructor builds
 * the controls and keeps the axis number and the rotary flag, but no text. The text is built in
 * showEvent, so a dialog that is shown again reflects the axis as it is then.
 */
#include "design/frmAnalysis.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/text_ids.h"
#include "core/ui/ui_text.h"
#include "design/logic/analysis_text.h"

frmAnalysis::frmAnalysis(int16_t nAxis, bool bRotary, QWidget* parent)
    : QDialog(parent), mnAxis(nAxis), mbRotary(bRotary) {
    setObjectName(QStringLiteral("frmAnalysis"));
    setModal(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(205, 205, 205));
    back.setColor(QPalette::Button, QColor(205, 205, 205));
    setPalette(back);
    setAutoFillBackground(true);
    setWindowIcon(QApplication::windowIcon());
    setWindowTitle(ui::text(kTextAxisAnalysis));
    mtxtAnalysis = new QPlainTextEdit;
    mtxtAnalysis->setObjectName(QStringLiteral("txtAnalysis"));
    mtxtAnalysis->setReadOnly(true);
    // The Monospace hint lets Qt choose another fixed pitch font where Courier New is not
    // installed, so text aligned with spaces stays aligned.
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::Monospace);
    fixed.setFixedPitch(true);
    mtxtAnalysis->setFont(fixed);
    mcmdClose = new QPushButton(ui::text(kTextClose));
    mcmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(mcmdClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mtxtAnalysis, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(mcmdClose);
    layout->addLayout(buttons);
    resize(620, 420);
}

void frmAnalysis::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The text box shows CR LF line ends as single lines.
    QString text = ui::qs(msFctBuildAnalysisText(mnAxis, mbRotary));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    mtxtAnalysis->setPlainText(text);
    // With the focus on Close, the keyboard can dismiss the dialog at once.
    mcmdClose->setFocus();
}
