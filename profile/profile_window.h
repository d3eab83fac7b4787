#pragma once
// What the rotary and linear motion profile windows share: the quick setup panel, the segment
// table, the graphs panel, the velocity tools and their pop-up band, the hidden motion-mode
// option pair. The twins differ only through the hooks at the end.
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/view/chart_model.h"
#include "profile/logic/profile_rules.h"
#include "windows/axis_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class ProfileGraphsPanel;
class QuickSetupPanel;
class SegmentTable;
class VelocityTools;

namespace platform::qt {
class ChartView;
class ParameterGrid;
class ToolBands;
}  // namespace platform::qt

class ProfileWindow : public AxisWindow {
    Q_OBJECT
public:
    ProfileWindow(bool bRotary, const char* objectName);
    ~ProfileWindow() override;

    void Form_Activate() override;
    void mSubSetFormCaption() override;
    void mSubUpdateScreenToUnitClass();
    void mSubCheckMotionMode();
    void mSubSetQuickSetupTable();
    void vseTransfer_Click();
    void mSubSetBrakeOption(bool on);
    // Solves and shows the segments, then both graphs; nothing for an axis without segments.
    void mSubCalculateAndDisplayProfile();

    // Graph fills of the window's axis into any chart; draw False only fills.
    void mSubUpdateVelocityGraph(platform::view::ChartModel& chart, const std::vector<double>& values, bool draw);
    // The plain step graph of torque (force) per segment, as the "Include" box says.
    void mSubUpdateStepGraph(platform::view::ChartModel& chart, bool draw);
    // The S-curve torque (force) series.
    void mSubUpdateJerkLimitedGraph(platform::view::ChartModel& chart, const std::vector<double>& values,
                                    const std::vector<double>& durations, const std::vector<double>& segmentValues,
                                    int16_t unitId, bool draw, const std::vector<int16_t>& segmentOfPoint = {});
    // The S-curve torque (force) series of the axis with the segment of each sample; include adds
    // the motor's inertia (the forcer's mass and friction).
    void mSubGetJerkLimitedGraphSeries(std::vector<double>& values, std::vector<double>& durations, int16_t& unitId,
                                       bool include, std::vector<int16_t>& segmentOfPoint) const;
    // The window's own graphs.
    void mSubDisplayVelocityGraph(bool draw);
    void mSubDisplaySecondGraph(bool draw);

    // The velocity tools: True when the key was one of their commands.
    bool mbFctExecuteProfileTool(const QString& key);
    // A click on a band tool or pop-up item.
    void mSubToolClick(const QString& key);

    // Controls, for the tests and the twins.
    platform::qt::ParameterGrid* vsfQuickSetup() const;
    platform::qt::ParameterGrid* vsfVelProfile() const;
    QComboBox* cboProfileMode() const;
    QLabel* imgQuickSetupStatus() const;
    QCheckBox* chkVelocity() const;
    QCheckBox* chkTorque() const;
    QRadioButton* optMotionMode(int i) const { return i == 0 ? mOption0 : mOption1; }
    platform::qt::ChartView* grpVelocity() const;
    platform::qt::ChartView* grpSecond() const;
    platform::qt::ToolBands* ActiveBar1() const;
    QLineEdit* vseJerkInput() const;
    bool mbJerkLimitationActive() const { return mbJerkActive; }
    bool mbQuickSetupComplete() const;
    const std::vector<double>& mdQuickSetupValues() const;

    // The percentage box's events (focus in: normalise; editing finished: take over).
    void mSubNormalisePercentBox();
    void mSubTakeOverPercentBox();

protected:
    void Form_Load() override;
    // Units: values anew; Load, Mechanism: the torque graph refilled without drawing; Profile
    // (written elsewhere, e.g. converted to rotary motion): the axis's profile shown anew.
    void updateData(AxisChange what) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // Hooks of the twins.
    // The velocity groups and the shown velocity unit.
    virtual void mSubGetVelocityGroups(std::vector<double>& groups, std::string& leftTitle) = 0;
    // Activation's chain calculation (rotary only).
    virtual void mSubCalcChain() {}

    int16_t axis() const { return mnAxisNumber(); }

private:
    void mSubBuildControls();
    void mSubWirePanels();
    void mSubSetColors();
    void mSubSetCaptions();
    void mSubInitializeProfile();
    // The S-curve state of the axis in the tools and the percentage box.
    void mSubShowJerkLimitation();
    // The axis's profile, motion mode and S-curve state shown anew.
    void mSubShowProfileAnew();
    // The segment table rewritten and both graphs drawn.
    void mSubShowSegmentsAndGraphs();
    void mSubShowGraphs();
    // The other windows of the axis are told that its profile changed.
    void mSubNotifyProfileChanged();
    void mSubMotionModeClick(profile::MotionMode mode);
    void mSubSelectOptionQuietly(profile::MotionMode mode);
    void mSubClearProfile();
    void mSubToggleJerkLimitation();
    void mSubProfileModeChanged(profile::QuickSetupShape shape);
    void mSubVelocityBoxClicked();
    void mSubTorqueBoxClicked();
    void mSubLayout();
    void mSubSizeColumns();

    bool mbInitialize = true;
    int16_t mnInitialisedAxis = -1;
    bool mbJerkActive = false;
    QString mOption0Tag, mOption1Tag;

    QWidget* mForm = nullptr;
    QuickSetupPanel* mQuickSetupPanel = nullptr;
    SegmentTable* mSegments = nullptr;
    ProfileGraphsPanel* mGraphs = nullptr;
    QRadioButton* mOption0 = nullptr;
    QRadioButton* mOption1 = nullptr;
    VelocityTools* mTools = nullptr;
    profile::ProfileLayout mDesign;
};
