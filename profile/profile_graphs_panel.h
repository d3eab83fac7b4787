#pragma once
// The graphs of a motion profile window: the velocity graph and the torque (force) graph, each
// in a captioned panel with its check box ("Velocity at Motor Shaft", "Include Motor Inertia").
// The window fills the charts and hears of the boxes through their handlers.
#include <QWidget>

#include <functional>

class QCheckBox;
class QFrame;
class QLabel;

namespace platform::qt {
class ChartView;
}

class ProfileGraphsPanel : public QWidget {
    Q_OBJECT
public:
    ProfileGraphsPanel(bool bRotary, QWidget* parent);

    // Clicks of the two boxes.
    std::function<void()> VelocityBoxClicked;
    std::function<void()> TorqueBoxClicked;

    void mSubSetCaptions();
    void mSubSetColors(const QColor& window, const QColor& panel);
    // The panels and charts at their rectangles (pixels), the boxes beside the captions.
    void mSubLayout(const QRect& velocityPanel, const QRect& torquePanel, const QRect& velocityChart,
                    const QRect& torqueChart);

    QCheckBox* chkVelocity() const { return mChkVelocity; }
    QCheckBox* chkTorque() const { return mChkTorque; }
    platform::qt::ChartView* grpVelocity() const { return mGrpVelocity; }
    platform::qt::ChartView* grpSecond() const { return mGrpSecond; }

private:
    bool mbRotary;
    QFrame* mVelocityPanel = nullptr;
    QFrame* mSecondPanel = nullptr;
    QLabel* mVelocityCaption = nullptr;
    QLabel* mSecondCaption = nullptr;
    QCheckBox* mChkVelocity = nullptr;
    QCheckBox* mChkTorque = nullptr;
    platform::qt::ChartView* mGrpVelocity = nullptr;
    platform::qt::ChartView* mGrpSecond = nullptr;
};
