/*
 * Lists the axes in use and applies one action, chosen by the window's tag, to the picked one. The
 * tag must be set before the first show, when Form_Activate captions the action button and loads
 * the list. Button clicks, double clicks and Return end in mSubRunCommand, which reads the axis
 * number back from the entry's text and works on that axis's windows and records. New titles
 * gather in msAxisTitles and reach the axis data when Done is pressed, so Cancel drops them.
 */
#include "shell/frmAxisControl.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <exception>

#include "calc/axis_data.h"
#include "calc/axis_records.h"
#include "calc/axis_store.h"
#include "core/help.h"
#include "core/message_system.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"
#include "platform/qt/window_sizing.h"
#include "shell/dialog_frame.h"
#include "shell/frmMultiAxes.h"
#include "shell/window_sets.h"
#include "windows/axis_tree.h"
#include "windows/axis_window.h"
#include "windows/command_failure.h"

using ui::text;

namespace {

// Converts at 15 twips to the pixel and drops the remainder: the window's 6690 by 2775 twips
// become 446 by 185 pixels.
constexpr int px(int twips) { return twips / 15; }
const QColor kTitleGrey(224, 224, 224);

// The five windows of an axis in the order the commands visit them.
constexpr AxisView kActionOrder[] = {AxisView::Report, AxisView::Selection, AxisView::Profile, AxisView::Design,
                                     AxisView::Graphs};
// The order in which Done renews the captions of an axis's windows.
constexpr AxisView kCaptionOrder[] = {AxisView::Graphs, AxisView::Report, AxisView::Selection, AxisView::Profile,
                                      AxisView::Design};

// Works on a copy of the widget's palette so that its other colours stay as they are.
void setBase(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

// Gives for example " 3 - Feeder". mSubRunCommand takes the number from the part before the first
// dash, so this layout and that parsing must change together.
std::string entryText(int16_t number, const std::string& title) { return " " + std::to_string(number) + " - " + title; }

}  // namespace

// The tag is not set yet at this point, so what depends on the mode waits for Form_Activate.
frmAxisControl::frmAxisControl(QWidget* parent, const QPixmap& logo) : QDialog(parent) {
    setObjectName("frmAxisControl");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(6690), px(2775));

    mlstAxes = new QListWidget(this);
    mlstAxes->setObjectName("lstAxes");
    mlstAxes->setGeometry(px(90), px(90), px(4935), px(2595));
    // Lets eventFilter see F1, Escape and Return before the list handles them itself.
    mlstAxes->installEventFilter(this);
    connect(mlstAxes, &QListWidget::currentRowChanged, this, [this] { lstAxes_Click(); });
    connect(mlstAxes, &QListWidget::itemDoubleClicked, this, [this] { lstAxes_DblClick(); });

    mtxtTitle = new QLineEdit(this);
    mtxtTitle->setObjectName("txtTitle");
    // Starts at pixel 186, just below the window's 185, and stays hidden until mode 5 makes the
    // window taller.
    mtxtTitle->setGeometry(px(90), px(2790), px(4935), px(315));
    mtxtTitle->setMaxLength(40);
    mtxtTitle->setVisible(false);
    mtxtTitle->setEnabled(false);
    setBase(mtxtTitle, kTitleGrey);
    mtxtTitle->installEventFilter(this);

    const DialogFrame frame =
        mFctBuildDialogFrame(*this, {&logo, true, this}, mcmdCommand, [this](int i) { cmdCommand_Click(i); });
    const int tops[] = {1890, 2310, 2730};
    for (int i = 0; i < 3; ++i)
        mcmdCommand[static_cast<std::size_t>(i)]->setGeometry(px(5220), px(tops[i]), px(1305), px(390));
    mcmdCommand[0]->setDefault(true);
    // Done ends at pixel 208 (182 + 26), also below the window's normal height; mode 5 shows it.
    mcmdCommand[2]->setVisible(false);

    mlblHelp = frame.lblHelp;
    mlblHelp->setGeometry(px(5220), px(1530), px(1335), px(255));
    mimgLogo = frame.imgLogo;
    mimgLogo->setGeometry(px(5280), px(120), px(1200), px(405));
    Form_Load();
}

void frmAxisControl::Form_Load() {
    mbFirstActivate = true;
    mSubSetColorScheme();
    mSubSetAxisControlCaptions();
    setWindowIcon(QApplication::windowIcon());
    mnEditIndex = -1;
}

void frmAxisControl::mSubSetAxisControlCaptions() {
    mcmdCommand[1]->setText(text(kTextCancel));
    mlblHelp->setText(text(kTextPressF1));
    // Above the buttons, out to the window's edge, on two lines when one is not enough.
    platform::qt::fitLabelToText(*mlblHelp, width() - mlblHelp->x() - px(60), true);
}

void frmAxisControl::mSubSetColorScheme() {
    // With a gnColorDepth of 256 or less the default colours stay, apart from the title box's
    // grey, which the constructor sets in either case.
    if (gnColorDepth < 257) return;
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(225, 225, 225));
    setPalette(p);
    setAutoFillBackground(true);
    for (QPushButton* b : mcmdCommand) {
        QPalette bp = b->palette();
        bp.setColor(QPalette::Button, QColor(205, 205, 205));
        b->setPalette(bp);
    }
    setBase(mlstAxes, QColor(245, 245, 245));
}

void frmAxisControl::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Form_Activate();
}

// Runs its work on the first show and returns at once on later ones. A tag changed after that
// would change what the buttons do but not their captions or the window's height.
void frmAxisControl::Form_Activate() {
    if (!mbFirstActivate) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Handles the events already waiting, such as the window's first painting, before the list is
    // loaded.
    QCoreApplication::processEvents();
    switch (mode()) {
        case 1: mcmdCommand[0]->setText(text(kTextOpenButton)); break;
        case 2: mcmdCommand[0]->setText(text(kTextCloseButton)); break;
        case 3: mcmdCommand[0]->setText(text(kTextDeleteButton)); break;
        case 5:
            mcmdCommand[0]->setText(text(kTextModifyButton));
            mcmdCommand[2]->setVisible(true);
            mcmdCommand[2]->setText(text(kTextDoneButton));
            mtxtTitle->setVisible(true);
            // The aim is an outer height of 242 pixels (3640 twips), so the frame's share is taken
            // off: with 30 pixels of title bar and border the inside becomes 212, still enough for
            // Done, which ends at 208.
            setFixedSize(width(), px(2730 + 390 + 520) - (frameGeometry().height() - height()));
            break;
        default: break;
    }
    mSubLoadAxisTitles();
    mSubFillAxisList();
    mbFirstActivate = false;
    QApplication::restoreOverrideCursor();
}

// Keeps one empty title beyond the last axis, which is why the loops over msAxisTitles test i + 1
// < size(). Two axes give three entries and the loops stop after index 1; with no axis they do not
// run at all.
void frmAxisControl::mSubLoadAxisTitles() {
    const int16_t n = mnFctGetUsedAxes(mnAxisNumbers);
    msAxisTitles.assign(static_cast<std::size_t>(n) + 1, std::string());
    for (int16_t i = 0; i < n; ++i)
        msAxisTitles[static_cast<std::size_t>(i)] = msFctGetAxisDescription(mnAxisNumbers[static_cast<std::size_t>(i)]);
}

void frmAxisControl::mSubFillAxisList() {
    // Without the blocker, clearing and refilling would emit currentRowChanged, and lstAxes_Click
    // would end a title edit in the middle of the refill.
    const QSignalBlocker block(mlstAxes);
    mlstAxes->clear();
    for (std::size_t i = 0; i + 1 < msAxisTitles.size(); ++i)
        mlstAxes->addItem(QString::fromStdString(entryText(mnAxisNumbers[i], msAxisTitles[i])));
    mlstAxes->setCurrentRow(-1);
}

// Drops the edit without storing its text. An mnEditIndex of -1 means that no title is being
// edited.
void frmAxisControl::mSubEndTitleEdit() {
    mtxtTitle->clear();
    setBase(mtxtTitle, kTitleGrey);
    mtxtTitle->setEnabled(false);
    mnEditIndex = -1;
}

// Moving to another row gives up an edit that was not confirmed with Return.
void frmAxisControl::lstAxes_Click() { mSubEndTitleEdit(); }

// Stores the typed title in msAxisTitles and in the list, not yet in the axis data; that happens
// on Done. Does nothing when no edit is open.
void frmAxisControl::mSubCommitTitle() {
    if (mnEditIndex == -1) return;
    // The copy is needed because setCurrentRow below emits currentRowChanged, whose handler sets
    // mnEditIndex back to -1. The text is read first for the same reason, as that handler also
    // clears the box.
    const int index = mnEditIndex;
    msAxisTitles[static_cast<std::size_t>(index)] = mtxtTitle->text().toStdString();
    mSubFillAxisList();
    mlstAxes->setCurrentRow(index);
    lstAxes_Click();
    mtxtTitle->clear();
}

void frmAxisControl::cmdCommand_Click(int index) {
    // A failing step says what failed; the dialog stays as it is.
    mbFctRunWindowCommand(0, [this, index] { mSubRunCommand(index); });
}

void frmAxisControl::mSubRunCommand(int index) {
    int16_t number = 0;
    if (QListWidgetItem* item = mlstAxes->currentItem()) {
        bool ok = false;
        // Only the part before the first dash counts, so a title may hold dashes itself: " 12 -
        // X-Y table" gives 12. With no row picked or an unreadable number it stays 0.
        number = static_cast<int16_t>(item->text().section(QLatin1Char('-'), 0, 0).trimmed().toInt(&ok));
        if (!ok) number = 0;
    }
    const bool rotary = mnFctGetMotorIdentifier(number) != kMotorLinear;
    const int16_t slot = mvFctFindAxisSlot(number, rotary);
    // Gives nullptr for an axis without a slot, so the loops below pass over it just as they pass
    // over a window that does not exist.
    auto window = [&](AxisView v, int16_t s) -> AxisWindow* {
        return s < 1 ? nullptr : mFctAxisWindowIfAny(rotary, v, s);
    };

    if (index == 0) {
        switch (mode()) {
            case 1:
            case 2:
                for (AxisView v : kActionOrder)
                    if (AxisWindow* w = window(v, slot)) {
                        if (mode() == 1)
                            w->showNormal();
                        else
                            w->showMinimized();
                    }
                accept();
                break;
            case 3: {
                // Starts as yes so that the deletion goes ahead unasked when the prompt is
                // switched off. Any other answer returns and leaves the dialog open.
                int16_t answer = kAnswerYes;
                if (gbPromptForDeleteAxis) {
                    gMessageSystem.nButtons = 4;
                    gMessageSystem.nTextID = kTextDeleteAxisQuestion;
                    gMessageSystem.sExtraText =
                        mlstAxes->currentItem() != nullptr ? mlstAxes->currentItem()->text().toStdString() : "";
                    gMessageSystem.nMessageNumber = 4002;
                    gMessageSystem.bShowError = false;
                    gMessageSystem.nStyle = kStyleQuery;
                    answer = gMessageSystem.nFctDisplay();
                }
                if (answer != kAnswerYes) return;
                // The windows go first, while the slot found above still belongs to the axis. The
                // stacking then gives up its number before the axis itself is deleted, and the
                // tree is rebuilt from what remains.
                for (AxisView v : kActionOrder) {
                    mSubReleaseSlotWindow(rotary, v, slot);
                    QCoreApplication::processEvents();
                }
                if (number > 0) {
                    mSubRemoveAxisFromStack(number);
                    mSubDeleteAxis(number);
                }
                mSubBuildAxisTree();
                accept();
                break;
            }
            case 5:
                // With nothing picked, the first row is taken. This has to come before the box is
                // enabled, because the row change runs lstAxes_Click, which disables and clears
                // it.
                if (mlstAxes->currentRow() < 0) {
                    if (mlstAxes->count() > 0) mlstAxes->setCurrentRow(0);
                    lstAxes_Click();
                }
                mtxtTitle->setEnabled(true);
                setBase(mtxtTitle, Qt::white);
                mtxtTitle->setText(mlstAxes->currentItem() != nullptr ? mlstAxes->currentItem()->text().mid(5)
                                                                      : QString());
                mtxtTitle->setFocus();
                mtxtTitle->selectAll();
                // Set last, after the row change above has reset it. It stays -1 for an empty
                // list, and then there is nothing to commit.
                mnEditIndex = mlstAxes->currentRow();
                break;
            default: break;
        }
    } else if (index == 1) {
        reject();
    } else if (index == 2) {
        // An edit still open counts as confirmed. All titles are then written, changed or not, and
        // the captions of existing windows follow; an axis without a slot has none to renew.
        mSubCommitTitle();
        for (std::size_t i = 0; i + 1 < msAxisTitles.size(); ++i) {
            const int16_t n = mnAxisNumbers[i];
            mSubSetAxisDescription(n, msAxisTitles[i]);
            const bool r = mnFctGetMotorIdentifier(n) != kMotorLinear;
            const int16_t s = mvFctFindAxisSlot(n, r);
            if (s < 1) continue;
            for (AxisView v : kCaptionOrder)
                if (AxisWindow* w = mFctAxisWindowIfAny(r, v, s)) w->mSubSetFormCaption();
        }
        mSubBuildAxisTree();
        accept();
    }
}

// Returns true when the key is used up. Escape ends a title edit and is not passed on, as QDialog
// would close the window on it. F1 opens the topic of the current mode, OpenAxis.htm where no
// other fits.
bool frmAxisControl::Form_KeyDown(int key) {
    if (key == Qt::Key_Escape) {
        mSubEndTitleEdit();
        return true;
    }
    if (key == Qt::Key_F1) {
        const char* topic = "OpenAxis.htm";
        switch (mode()) {
            case 2: topic = "CloseAxis.htm"; break;
            case 3: topic = "DeleteAxis.htm"; break;
            case 5: topic = "SetModifyTitle.htm"; break;
            default: break;
        }
        mSubShowHelpTopic(topic);
        return true;
    }
    return false;
}

void frmAxisControl::keyPressEvent(QKeyEvent* e) {
    if (Form_KeyDown(e->key())) return;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Return presses the button that has the focus; with the focus elsewhere, on the list for
        // example, it runs the mode's action.
        for (int i = 0; i < 3; ++i)
            if (mcmdCommand[static_cast<std::size_t>(i)]->hasFocus()) {
                cmdCommand_Click(i);
                return;
            }
        cmdCommand_Click(0);
        return;
    }
    QDialog::keyPressEvent(e);
}

// Sees the keys of the list, the title box and the buttons first. The title box's own Return must
// be tested before the general one, or confirming a title would run the mode's action instead of
// storing the text.
bool frmAxisControl::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (watched == mtxtTitle && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            mSubCommitTitle();
            return true;
        }
        if (watched == mtxtTitle && key == Qt::Key_Escape) {
            // Swallowed by the box; the window's own Escape still drops the edit.
            mSubEndTitleEdit();
            return true;
        }
        if (Form_KeyDown(key)) return true;
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            keyPressEvent(static_cast<QKeyEvent*>(e));
            return true;
        }
    } else if (watched == mtxtTitle && e->type() == QEvent::FocusIn) {
        // Queued so that the selection is made after the box has finished handling the focus
        // event.
        QMetaObject::invokeMethod(mtxtTitle, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, e);
}
