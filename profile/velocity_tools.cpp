/*
 * Builds the profile window's tool bar and pop-up menu and looks after the percent box in the bar.
 * Clicks from both bands leave through ToolClicked, and the mSubShow and mSubCheck methods set
 * what the tools display. The percent box reports through PercentEdited, while eventFilter
 * corrects the text after a key that changed it, with msJerkPercentage as the last text saved. The
 * tools have no captions until mSubSetCaptions runs.
 */
#include "profile/velocity_tools.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

#include "core/text_ids.h"
#include "core/ui/ui_text.h"
#include "platform/qt/tool_bands.h"
#include "profile/profile_window_common.h"

using namespace profile_window;
using ui::qs;
using ui::text;

VelocityTools::VelocityTools(bool bRotary, QWidget* client) : QObject(client), mbRotary(bRotary) {
    mBands = new platform::qt::ToolBands(client);
    mToolBar = mBands->addToolBarBand(kBand);
    mToolBar->setParent(client);
    mToolBar->setIconSize(QSize(16, 16));
    mToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const char* name : {"vseVelocityClear", "vseVelocityRotary", "vseVelocityLinear", "vseJerkLimitation"})
        mBands->addTool(kBand, QString::fromLatin1(name), QString());
    mJerkInput = new QLineEdit(mToolBar);
    mJerkInput->setObjectName("vseJerkInput");
    mJerkInput->setFixedWidth(44);
    mJerkInput->installEventFilter(this);
    // A widget in a QToolBar is shown or hidden through the action addWidget returns, so both
    // actions are kept. They start hidden until mSubShowJerkTools.
    mJerkInputAction = mToolBar->addWidget(mJerkInput);
    auto* percent = new QLabel(QStringLiteral(" % "), mToolBar);
    percent->setObjectName("vsePercentage");
    mPercentAction = mToolBar->addWidget(percent);
    mJerkInputAction->setVisible(false);
    mPercentAction->setVisible(false);
    mBands->addTool(kBand, "vseBrakeOption", QString());
    mBands->addTool(kBand, "vseVelocityHelp", QString());
    mBands->setToolVisible(kBand, "vseJerkLimitation", false);
    mBands->addPopupBand(kPopup);
    for (const char* name : {"Dummy", "ClearProfile", "RotaryMotion", "LinearMotion", "JerkLimitation", "BrakeApplied"})
        mBands->addTool(kPopup, QString::fromLatin1(name), QString());
    mBands->setClickHandler([this](const QString&, const QString& tool) {
        if (ToolClicked) ToolClicked(tool);
    });
    // textEdited reports typing but not setText, so a text written by mSubShowPercent doesn't
    // raise the flag.
    connect(mJerkInput, &QLineEdit::textEdited, this, [this] { mbPercentKeyEdited = true; });
    connect(mJerkInput, &QLineEdit::editingFinished, this, [this] {
        if (PercentEdited) PercentEdited();
    });
}

void VelocityTools::mSubSetCaptions() {
    const struct {
        const char* tool;
        const char* item;
        int16_t id;
    } captions[] = {
        {"vseVelocityClear", "ClearProfile", kTextClearProfile},
        {"vseVelocityRotary", "RotaryMotion", kTextRotaryMotion},
        {"vseVelocityLinear", "LinearMotion", kTextLinearMotion},
        {"vseJerkLimitation", "JerkLimitation", kTextSCurve},
        {"vseBrakeOption", "BrakeApplied", kTextBrakeAppliedAtZeroSpeed},
        {"vseVelocityHelp", nullptr, kTextHelp},
    };
    for (const auto& c : captions) {
        mBands->setToolCaption(kBand, c.tool, text(c.id));
        // The help tool has no counterpart in the pop-up menu, hence the null item.
        if (c.item != nullptr) mBands->setToolCaption(kPopup, c.item, text(c.id));
    }
    mBands->setToolCaption(kPopup, "Dummy", text(kTextVelocityAtMotorShaft));
    // The linear window's pop-up knows neither the velocity box nor the motion modes.
    for (const char* item : {"Dummy", "RotaryMotion", "LinearMotion"}) mBands->setToolVisible(kPopup, item, mbRotary);
}

void VelocityTools::mSubShowJerkTools() {
    mBands->setToolVisible(kBand, "vseJerkLimitation", true);
    mJerkInputAction->setVisible(true);
    mPercentAction->setVisible(true);
}

// 450 twips at 15 a pixel give a bar 30 pixels high.
void VelocityTools::mSubLayout(int width) { mToolBar->setGeometry(0, 0, width, 450 / kTwipsPerPixel); }

void VelocityTools::mSubShowMotionMode(profile::MotionMode mode) {
    if (mode == profile::MotionMode::Linear)
        mSubCheckLinearMotionTool();
    else
        mSubCheckRotaryMotionTool();
}

void VelocityTools::mSubCheckRotaryMotionTool() {
    mBands->setToolChecked(kBand, "vseVelocityLinear", false);
    mBands->setToolChecked(kBand, "vseVelocityRotary", true);
}

void VelocityTools::mSubCheckLinearMotionTool() {
    mBands->setToolChecked(kBand, "vseVelocityLinear", true);
    mBands->setToolChecked(kBand, "vseVelocityRotary", false);
}

void VelocityTools::mSubShowBrake(bool applied) { mBands->setToolChecked(kBand, "vseBrakeOption", applied); }

void VelocityTools::mSubShowJerkState(bool active) {
    mBands->setToolChecked(kBand, "vseJerkLimitation", active);
    mJerkInput->setEnabled(active);
    mPercentAction->setEnabled(active);
}

// The saved text is read back from the box, so it is what the box really holds after setText.
void VelocityTools::mSubShowPercent(const std::string& text) {
    mJerkInput->setText(qs(text));
    msJerkPercentage = mJerkInput->text().toStdString();
}

// Undoes the toggle of the clicked tool: its state is compared with true and so inverted, while
// the others are compared with false and stay. Rotary on, clicked, goes off; off != true puts it
// back on. The jerk tool takes its state from the caller.
void VelocityTools::mSubTakeClick(const QString& key, bool jerkActive) {
    // The tools show the window's states, not Qt's own toggling.
    for (const char* tool : {"vseVelocityRotary", "vseVelocityLinear", "vseBrakeOption"})
        mBands->setToolChecked(kBand, tool, mBands->toolChecked(kBand, tool) != (key == tool));
    mBands->setToolChecked(kBand, "vseJerkLimitation", jerkActive);
}

bool VelocityTools::mbToolChecked(const char* tool) const { return mBands->toolChecked(kBand, tool); }

void VelocityTools::mSubEnableLinearTool(bool enabled) { mBands->setToolEnabled(kBand, "vseVelocityLinear", enabled); }

void VelocityTools::mSubNormalisePercentBox() {
    mSubShowPercent(profile::msFctNormalisePercent(mJerkInput->text().toStdString()));
}

void VelocityTools::mSubPercentOnSwitch() {
    const std::string box = profile::msFctPercentOnSwitch(mJerkInput->text().toStdString());
    // An unchanged text is not written again, so cursor and saved text stay as they are.
    if (box != mJerkInput->text().toStdString()) mSubShowPercent(box);
}

void VelocityTools::mSubTakeOverPercentBox() {
    mSubShowPercent(profile::msFctTakeOverPercent(mJerkInput->text().toStdString()));
}

bool VelocityTools::mbPercentBoxEnabled() const { return mJerkInput->isEnabled(); }

void VelocityTools::mSubPopUp(const QPoint& at) {
    const QString chosen = mBands->popupMenu(kPopup, at);
    (void)chosen;  // the click handler runs the chosen item
}

// Watches the percent box alone: focus normalises its text, Tab goes to TabPressed, and a key
// release checks what was typed.
bool VelocityTools::eventFilter(QObject* watched, QEvent* event) {
    if (watched != mJerkInput) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) mSubNormalisePercentBox();
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) {
        if (TabPressed) TabPressed();
        // Swallowed even without a handler, so Qt doesn't move the focus on its own.
        return true;
    }
    // By the release the line edit has already taken the key, so its text is the new one and
    // msJerkPercentage the one saved before.
    if (event->type() == QEvent::KeyRelease) {
        // A key that left the text as it was (Return, an arrow) keeps the box and the saved text.
        if (!mbPercentKeyEdited) return false;
        mbPercentKeyEdited = false;
        auto* key = static_cast<QKeyEvent*>(event);
        // mFctPercentKey gets 8 for Backspace and 46 for Delete instead of Qt's much larger key
        // values; other keys keep Qt's number.
        const int code = key->key() == Qt::Key_Backspace ? 8 : key->key() == Qt::Key_Delete ? 46 : key->key();
        const profile::PercentBox b = profile::mFctPercentKey(mJerkInput->text().toStdString(), msJerkPercentage,
                                                              key->text().toStdString(), code);
        // setText puts the cursor at the end, so a text that needs no correction is left alone.
        if (qs(b.text) != mJerkInput->text()) mJerkInput->setText(qs(b.text));
        msJerkPercentage = b.saved;
    }
    return false;
}
