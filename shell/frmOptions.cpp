/*
 * Lets the user edit the program's options on tab pages and writes them back together. Form_Load
 * copies the option globals into the widgets, while the report colours and font size wait in
 * members that mSubSetSample sets and the sample box displays. Okay validates first, then stores
 * everything, rebuilds the open selection windows' overviews and runs the callback; Cancel writes
 * nothing. The switches and number boxes are tied to their texts and globals purely by index, so
 * the parallel tables must keep the same order.
 */
#include "shell/frmOptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

#include "core/help.h"
#include "core/number_helpers.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"
#include "platform/qt/window_sizing.h"
#include "selection/select_window.h"
#include "shell/dialog_frame.h"
#include "windows/axis_window.h"
#include "windows/command_failure.h"
#include "windows/window_slots.h"

// Has to be set before the dialog is constructed, because the constructor runs Form_Load, which
// reads it.
int16_t gnOptionsOpenedFrom = 0;
// When set, it replaces the modal colour dialog in cmdReport_Click.
std::function<bool(int32_t& colour)> gfnChooseColor;

using ui::text;

namespace {

constexpr int kBoxes = 7;
// Entry k belongs to the same box as kDataTexts[k] and factorGlobal(k). Boxes 0 and 1 are margins,
// 2 to 4 are ratios to 1, and 5 and 6 are warning thresholds.
constexpr double kDefaultFactors[kBoxes] = {1, 20, 0.01, 6, 10, 95, 98};
// Same order as the pointers in switchGlobal; reordering one alone would put a caption on the
// wrong switch.
constexpr int16_t kSwitchTexts[5] = {kTextShowTaskbar, kTextShowMessageBar, kTextCreateBackups, kTextLoadInitialAxis,
                                     kTextPromptBeforeDelete};
constexpr int16_t kDataTexts[kBoxes] = {
    kTextMinMargin,       kTextMaxMargin,          kTextMinInertiaRatio,        kTextWarnInertiaRatio,
    kTextMaxInertiaRatio, kTextTravelRangeWarning, kTextTerminalVelocityWarning};
constexpr int32_t kWhite = 16777215;

// Red sits in the lowest byte, the reverse of Qt's QRgb, so the number can't be passed to QColor
// directly: 255 is pure red.
QColor toQColor(int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }
// Inverse of toQColor: (10, 20, 30) gives 10 + 5120 + 1966080 = 1971210.
int32_t fromQColor(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

// Returns the address so that loading and storing share one table. The index is not checked and
// must be 0 to 4.
bool* switchGlobal(int i) {
    bool* globals[5] = {&gbShowTaskbar, &gbShowMessageBar, &gbCreateBackupFile, &gbLoadDefaultAxis,
                        &gbPromptForDeleteAxis};
    return globals[i];
}
double* factorGlobal(int i) {
    double* globals[kBoxes] = {&gdMinTorqueFactor,         &gdMaxTorqueFactor,         &gdMinInertiaFactor,
                               &gdMaxInertiaFactorWarning, &gdMaxInertiaFactorDiscard, &gdTravelRangeWarning,
                               &gdTerminalVelocityWarning};
    return globals[i];
}

void setBackground(QWidget* w, const QColor& c, QPalette::ColorRole role = QPalette::Window) {
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
    // Child widgets don't normally paint their own background, so the Window colour would not show
    // without this.
    if (role == QPalette::Window) w->setAutoFillBackground(true);
}

}  // namespace

frmOptions::frmOptions(std::function<void()> onApplied, QWidget* parent, const QPixmap& logo)
    : QDialog(parent), mOnApplied(std::move(onApplied)) {
    setObjectName("frmOptions");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    mtabMain = new QTabWidget(this);
    mtabMain->setObjectName("tabMain");
    std::array<QWidget*, 4> pages{};
    for (int i = 0; i < 4; ++i) {
        pages[static_cast<std::size_t>(i)] = new QWidget;
        pages[static_cast<std::size_t>(i)]->setObjectName(QString("vseIndex%1").arg(i));
        mtabMain->addTab(pages[static_cast<std::size_t>(i)], QString());
    }

    auto* misc = new QVBoxLayout(pages[0]);
    for (int i = 0; i < 5; ++i) {
        auto* c = new QCheckBox(pages[0]);
        c->setObjectName(QString("chkOptions%1").arg(i));
        misc->addWidget(c);
        mchkOptions[static_cast<std::size_t>(i)] = c;
    }
    misc->addStretch();

    auto* safety = new QGridLayout(pages[1]);
    for (int k = 0; k < kBoxes; ++k) {
        auto* l = new QLabel(pages[1]);
        l->setObjectName(QString("lblData%1").arg(k));
        auto* t = new QLineEdit(pages[1]);
        t->setObjectName(QString("txtData%1").arg(k));
        t->setAlignment(Qt::AlignRight);
        t->installEventFilter(this);
        // Each box takes two grid rows, the fields on 2k and the line below on 2k + 1: box 3 uses
        // rows 6 and 7.
        safety->addWidget(l, 2 * k, 0);
        safety->addWidget(t, 2 * k, 1);
        if (k >= 2 && k <= 4) {
            auto* r = new QLabel(QStringLiteral(": 1"), pages[1]);
            r->setObjectName(QString("lblRatio%1").arg(k - 2));
            safety->addWidget(r, 2 * k, 2);
        }
        auto* line = new QFrame(pages[1]);
        line->setObjectName(QString("linData%1").arg(k));
        line->setFrameShape(QFrame::HLine);
        safety->addWidget(line, 2 * k + 1, 0, 1, 3);
        mlblData[static_cast<std::size_t>(k)] = l;
        mtxtData[static_cast<std::size_t>(k)] = t;
    }

    auto* report = new QGridLayout(pages[2]);
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(pages[2]);
        b->setObjectName(QString("cmdReport%1").arg(i));
        // Otherwise Enter could press a report button, since push buttons in a QDialog are
        // auto-default.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdReport_Click(i); });
        report->addWidget(b, i, 0);
        mcmdReport[static_cast<std::size_t>(i)] = b;
    }
    mlblFontSize = new QLabel(pages[2]);
    mlblFontSize->setObjectName("lblFontSize");
    mcboFontSize = new QComboBox(pages[2]);
    mcboFontSize->setObjectName("cboFontSize");
    report->addWidget(mlblFontSize, 3, 0);
    report->addWidget(mcboFontSize, 4, 0);
    mtxtSample = new QPlainTextEdit(pages[2]);
    mtxtSample->setObjectName("txtSample");
    mtxtSample->setReadOnly(true);
    mtxtSample->setFocusPolicy(Qt::NoFocus);
    mtxtSample->setFont(QFont(QStringLiteral("Courier New")));
    report->addWidget(mtxtSample, 0, 1, 5, 1);

    // Fills mcmdCommand, so the buttons can be placed in layouts and captioned only after this
    // call.
    const DialogFrame frame =
        mFctBuildDialogFrame(*this, {&logo, true}, mcmdCommand, [this](int i) { cmdCommand_Click(i); });
    mimgLogo = frame.imgLogo;
    mlblHelp = frame.lblHelp;
    // Set Defaults belongs to the safety-factor page.
    safety->addWidget(mcmdCommand[2], 2 * kBoxes, 0);
    QHBoxLayout* bottom = mFctDialogFrameRow(frame, {mcmdCommand[0], mcmdCommand[1]});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mtabMain);
    layout->addLayout(bottom);
    // Ties the dialog to its layout's size hint, so the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The activated signal fires only for the user's choice, not for setCurrentIndex; code that
    // sets the index has to update the sample itself.
    connect(mcboFontSize, &QComboBox::activated, this, [this] { cboFontSize_Click(); });
    Form_Load();
    // Comes last, once the captions and the visible tabs are settled.
    platform::qt::settleWindowSize(*this);
}

void frmOptions::Form_Load() {
    mSubSetColorScheme();
    mSubSetOptionsCaptions();
    setWindowIcon(QApplication::windowIcon());
    for (int i = 0; i < 5; ++i) mchkOptions[static_cast<std::size_t>(i)]->setChecked(*switchGlobal(i));
    for (int k = 0; k < kBoxes; ++k)
        mtxtData[static_cast<std::size_t>(k)]->setText(QString::fromStdString(msFctFormatNumber(*factorGlobal(k))));
    // For a linear axis window only the two margin boxes stay editable. The labels of the others
    // are greyed through the palette to match their disabled boxes.
    if (gnOptionsOpenedFrom == 2) {
        for (int k = 2; k < kBoxes; ++k) {
            mtxtData[static_cast<std::size_t>(k)]->setEnabled(false);
            QLabel* l = mlblData[static_cast<std::size_t>(k)];
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, p.color(QPalette::Disabled, QPalette::WindowText));
            l->setPalette(p);
        }
    }
    // Must follow mSubSetOptionsCaptions, which runs cboFontSize_Click and so sets the sample with
    // the members' initial white and black. This call puts the stored colours and size in place.
    mSubSetSample(gnReportBackColor, gnReportTextColor, gnReportFontSize);
}

void frmOptions::mSubSetColorScheme() {
    // Values up to 256 keep the platform's colours.
    if (gnColorDepth < 257) return;
    const QColor window(225, 225, 225), page(205, 205, 205);
    setBackground(this, window);
    for (QPushButton* b : mcmdCommand) setBackground(b, page, QPalette::Button);
    for (QPushButton* b : mcmdReport) setBackground(b, page, QPalette::Button);
    setBackground(mtabMain, window);
    for (int i = 0; i < 4; ++i) setBackground(mtabMain->widget(i), page);
    for (QCheckBox* c : mchkOptions) setBackground(c, page);
}

void frmOptions::mSubSetOptionsCaptions() {
    setWindowTitle(text(kTextOptionsTitle));
    mcmdCommand[0]->setText(text(kTextOkay));
    mcmdCommand[1]->setText(text(kTextCancel));
    mcmdCommand[2]->setText(text(kTextSetDefaults));
    for (int i = 0; i < 5; ++i) mchkOptions[static_cast<std::size_t>(i)]->setText(text(kSwitchTexts[i]));
    mlblHelp->setText(text(kTextPressF1));
    for (int k = 0; k < kBoxes; ++k) mlblData[static_cast<std::size_t>(k)]->setText(text(kDataTexts[k]));
    mcmdReport[0]->setText(text(kTextBackColor));
    mcmdReport[1]->setText(text(kTextTextColor));
    mcmdReport[2]->setText(text(kTextSetDefaults));
    mlblFontSize->setText(text(kTextFontSize));

    // The pages keep their positions; a page whose function is off shows no tab.
    const int16_t tabTexts[4] = {kTextMiscTab, kTextSafetyFactorsTab, kTextReportTab, kTextGraphsTab};
    const bool shown[4] = {true, gbSafetyFactors, gbReportOptions, gbGraphOptions};
    for (int i = 0; i < 4; ++i) {
        mtabMain->setTabText(i, text(tabTexts[i]));
        // Hiding a tab keeps the page indexes, which validation (page 1) and the F1 topics depend
        // on.
        mtabMain->setTabVisible(i, shown[i]);
    }

    QStringList lines;
    for (int i = 0; i < 10; ++i) lines << text(kTextSample);
    mtxtSample->setPlainText(lines.join(QStringLiteral("\r\n")));

    mcboFontSize->clear();
    mcboFontSize->addItems({QStringLiteral("8"), QStringLiteral("10")});
    // Any stored size other than 8 selects the entry 10.
    mcboFontSize->setCurrentIndex(gnReportFontSize == 8 ? 0 : 1);
    // Called by hand because setCurrentIndex does not emit activated.
    cboFontSize_Click();
}

void frmOptions::mSubSetSample(int32_t back, int32_t textColour, double size) {
    // These three members are the pending report options: Okay stores them, and cmdReport_Click
    // changes one while passing the others through unchanged.
    mnBackColor = back;
    mnTextColor = textColour;
    mdFontSize = size;
    QPalette p = mtxtSample->palette();
    p.setColor(QPalette::Base, toQColor(back));
    p.setColor(QPalette::Text, toQColor(textColour));
    mtxtSample->setPalette(p);
    QFont f = mtxtSample->font();
    // Qt rejects point sizes of 0 or less, so such a size leaves the sample's font as it is.
    if (size > 0) f.setPointSizeF(size);
    mtxtSample->setFont(f);
}

void frmOptions::cboFontSize_Click() {
    // An index of -1, when nothing is selected, changes nothing.
    const int i = mcboFontSize->currentIndex();
    if (i == 0) mSubSetSample(mnBackColor, mnTextColor, 8);
    if (i == 1) mSubSetSample(mnBackColor, mnTextColor, 10);
}

void frmOptions::txtData_LostFocus(int index) {
    QLineEdit* t = mtxtData[static_cast<std::size_t>(index)];
    // Reads the text as a number and formats it again, so the box shows the number as the program
    // understood it.
    t->setText(QString::fromStdString(msFctFormatNumber(mdFctVal(t->text().toStdString()))));
}

void frmOptions::mSubMoveFocus(int target) {
    // Wraps at both ends: up from box 0 gives (-1 + 7) % 7 = 6, down from box 6 gives 7 + 7 = 14,
    // and 14 % 7 = 0.
    QLineEdit* t = mtxtData[static_cast<std::size_t>((target + kBoxes) % kBoxes)];
    if (t->isEnabled()) t->setFocus();
    // Runs after the move, so a failing box can pull the focus away from the target.
    mbFctValidateSafetyFactors();
}

bool frmOptions::mbFctValidateSafetyFactors() {
    bool ok = true;
    // Only the margins and ratios are checked; boxes 5 and 6 accept any number.
    for (int k = 0; k < 5; ++k) {
        QLineEdit* t = mtxtData[static_cast<std::size_t>(k)];
        const double v = mdFctVal(t->text().toStdString());
        // Margins must be at least 1, ratios merely above 0: 0.5 fails in box 0 but passes in box
        // 2.
        const bool fails = k <= 1 ? v < 1 : v <= 0;
        if (!fails) continue;
        ok = false;
        mtabMain->setCurrentIndex(1);
        // The loop doesn't stop at a failure, so with boxes 0 and 3 both failing the focus ends on
        // box 3, if it is enabled.
        if (t->isEnabled()) t->setFocus();
    }
    return ok;
}

void frmOptions::cmdCommand_Click(int index) {
    if (index == 0) {
        // Nothing has been written yet, so a failed check leaves all the globals as they were and
        // the dialog open.
        if (!mbFctValidateSafetyFactors()) return;
        for (int i = 0; i < 5; ++i) *switchGlobal(i) = mchkOptions[static_cast<std::size_t>(i)]->isChecked();
        for (int k = 0; k < kBoxes; ++k) {
            // A box left with focus may not be normalised yet; store what it will show.
            txtData_LostFocus(k);
            *factorGlobal(k) = mdFctVal(mtxtData[static_cast<std::size_t>(k)]->text().toStdString());
        }
        gnReportBackColor = mnBackColor;
        gnReportTextColor = mnTextColor;
        gnReportFontSize = static_cast<int16_t>(std::lround(mdFontSize));
        // Raised once the new factors are stored and before the overviews are rebuilt, so whoever
        // compares the counter finds the new values in place.
        ++gnSelectionRetestGeneration;
        mSubUpdateAllReqOverviewTables();
        // The callback is optional, and calling an empty std::function would throw.
        if (mOnApplied) mOnApplied();
        accept();
    } else if (index == 1) {
        reject();
    } else if (index == 2) {
        // Only the boxes change here; the globals follow on Okay, so Cancel still discards the
        // defaults.
        for (int k = 0; k < kBoxes; ++k)
            mtxtData[static_cast<std::size_t>(k)]->setText(
                QString::fromStdString(msFctFormatNumber(kDefaultFactors[k])));
    }
}

void frmOptions::cmdReport_Click(int index) {
    if (index == 2) {
        // Setting the index doesn't run cboFontSize_Click, so the next call sets the size along
        // with white paper and black text.
        mcboFontSize->setCurrentIndex(1);
        mSubSetSample(kWhite, 0, 10);
        return;
    }
    // The picker starts from the pending colour, which may differ from the stored one.
    int32_t colour = index == 0 ? mnBackColor : mnTextColor;
    bool chosen = false;
    if (gfnChooseColor) {
        chosen = gfnChooseColor(colour);
    } else {
        const QColor c = QColorDialog::getColor(toQColor(colour), this);
        // QColorDialog returns an invalid colour when the user cancels.
        chosen = c.isValid();
        if (chosen) colour = fromQColor(c);
    }
    if (!chosen) return;
    if (index == 0)
        mSubSetSample(colour, mnTextColor, mdFontSize);
    else
        mSubSetSample(mnBackColor, colour, mdFontSize);
}

void frmOptions::mSubUpdateAllReqOverviewTables() {
    // A window whose table fails does not stop the others; the first failure is told once.
    CommandFailureCollector failures;
    for (const bool rotary : {true, false}) {
        const std::vector<WindowSlotRecord>& taken = mFctSlotArray(rotary, AxisView::Selection);
        // Slot 0 is skipped; windows are looked up from slot 1.
        for (std::size_t i = 1; i < taken.size(); ++i) {
            if (taken[i].SlotState != kSlotTaken) continue;
            // The cast also gives null for a window of another class, which the check below skips.
            auto* window =
                qobject_cast<SelectWindow*>(mFctAxisWindowAt(rotary, AxisView::Selection, static_cast<int16_t>(i)));
            if (window == nullptr) continue;
            // Runs each rebuild as a command of the window's own axis.
            mbFctRunWindowCommand(window->mnAxisNumber(), [window] { window->mSubUpdateReqOverviewTable(); });
        }
    }
}

bool frmOptions::Form_KeyDown(int key) {
    // Reached from both keyPressEvent and the boxes' event filter, so Escape cancels and F1 helps
    // wherever the focus is.
    if (key == Qt::Key_Escape) {
        cmdCommand_Click(1);
        return true;
    }
    if (key == Qt::Key_F1) {
        static constexpr const char* topics[] = {"MiscellaneousOptions.htm", "SafetyFactors.htm", "ReportOptions.htm"};
        const int i = mtabMain->currentIndex();
        // The fourth page has no topic in the table, so it falls back to the general one, as does
        // an index of -1.
        mSubShowHelpTopic(i >= 0 && i < 3 ? topics[i] : "FileOptions.htm");
        return true;
    }
    return false;
}

void frmOptions::keyPressEvent(QKeyEvent* e) {
    if (!Form_KeyDown(e->key())) QDialog::keyPressEvent(e);
}

bool frmOptions::eventFilter(QObject* watched, QEvent* e) {
    for (int k = 0; k < kBoxes; ++k) {
        QLineEdit* t = mtxtData[static_cast<std::size_t>(k)];
        if (watched != t) continue;
        if (e->type() == QEvent::FocusIn) {
            // Queued because the mouse press that gave the focus is still to be handled by the box
            // and would clear the selection at once.
            QMetaObject::invokeMethod(t, &QLineEdit::selectAll, Qt::QueuedConnection);
        } else if (e->type() == QEvent::FocusOut) {
            // The event still goes on to the line edit, which needs it for its own focus handling.
            txtData_LostFocus(k);
        } else if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (Form_KeyDown(key)) return true;
            // Enter moves to the next box; consuming it keeps the dialog's default button from
            // being pressed.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                txtData_LostFocus(k);
                mSubMoveFocus(k + 1);
                return true;
            }
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                // The box being left is normalised by the FocusOut event that the move causes.
                mSubMoveFocus(key == Qt::Key_Up ? k - 1 : k + 1);
                return true;
            }
            // Typing stops at 10 characters (4 in the percentages); set texts may be longer.
            const QString typed = static_cast<QKeyEvent*>(e)->text();
            const qsizetype limit = k <= 4 ? 10 : 4;
            // Selected text is about to be replaced, so it doesn't count: with "95.5" in box 5,
            // another digit would make 5 and is dropped, but with all of it selected the result is
            // 4 - 4 + 1 = 1 and passes. Keys without a printable character, such as Backspace,
            // pass too.
            if (!typed.isEmpty() && typed[0].isPrint() &&
                t->text().size() - t->selectedText().size() + typed.size() > limit)
                return true;
        }
        break;
    }
    return QDialog::eventFilter(watched, e);
}
