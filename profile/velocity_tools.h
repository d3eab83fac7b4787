#pragma once
// The velocity tools of a motion profile window: the tool bar band (clear, rotary and linear
// motion, S-curve with its percentage box, brake, help) and the pop-up band of the graphs. The
// tools show the window's states; the window runs their commands through ToolClicked.
#include <QObject>
#include <QString>

#include <functional>
#include <string>

#include "profile/logic/profile_rules.h"

class QAction;
class QLineEdit;
class QToolBar;
class QWidget;

namespace platform::qt {
class ToolBands;
}

class VelocityTools : public QObject {
    Q_OBJECT
public:
    VelocityTools(bool bRotary, QWidget* client);

    // A band tool or pop-up item was clicked.
    std::function<void(const QString& tool)> ToolClicked;
    // The percentage box's editing finished.
    std::function<void()> PercentEdited;
    // Tab in the percentage box: the focus goes on.
    std::function<void()> TabPressed;

    void mSubSetCaptions();
    // The S-curve tool and its box shown (the program offers S-curves).
    void mSubShowJerkTools();
    void mSubLayout(int width);

    // States the tools show.
    void mSubShowMotionMode(profile::MotionMode mode);
    // The rotary (linear) motion tool checked, the other one not.
    void mSubCheckRotaryMotionTool();
    void mSubCheckLinearMotionTool();
    void mSubShowBrake(bool applied);
    // The S-curve tool, its box enabled with it; the box's text and the saved text.
    void mSubShowJerkState(bool active);
    void mSubShowPercent(const std::string& text);
    // The tools after a click: a clicked band tool flips, the others keep the window's states.
    void mSubTakeClick(const QString& key, bool jerkActive);
    bool mbToolChecked(const char* tool) const;
    void mSubEnableLinearTool(bool enabled);

    // The percentage box: focus in normalises its text; switching the S-curve on turns a box
    // of "0" into "100"; editing finished takes the text over. Each returns the saved text.
    void mSubNormalisePercentBox();
    void mSubPercentOnSwitch();
    void mSubTakeOverPercentBox();
    bool mbPercentBoxEnabled() const;
    const std::string& msPercentage() const { return msJerkPercentage; }
    void mSubClearPercentage() { msJerkPercentage.clear(); }

    // The pop-up band at a screen position.
    void mSubPopUp(const QPoint& at);

    platform::qt::ToolBands* bands() const { return mBands; }
    QLineEdit* jerkInput() const { return mJerkInput; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mbRotary;
    platform::qt::ToolBands* mBands = nullptr;
    QToolBar* mToolBar = nullptr;
    QLineEdit* mJerkInput = nullptr;
    QAction* mJerkInputAction = nullptr;
    QAction* mPercentAction = nullptr;
    std::string msJerkPercentage;
    // The box's text was changed by a key since the last key handling.
    bool mbPercentKeyEdited = false;
};
