#pragma once
// What the rotary and linear motion profile windows share: the quick setup table with its
// profile-mode list and status picture, the segment table, the velocity graph and the torque
// (force) graph with their check boxes, the velocity tools and their pop-up band, the hidden
// motion-mode option pair. The twins differ only through the hooks at the end.
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/view/chart_model.h"
#include "profile/logic/profile_rules.h"
#include "windows/axis_window.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolBar;
class QAction;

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

    // Graph fills into any chart; draw False only fills.
    void mSubUpdateVelocityGraph(platform::view::ChartModel& chart, const std::vector<double>& values, bool draw);
    // Velocity groups in the segments' stored units turned into the units the segment grid shows.
    void mSubShowGroupsAsTheGrid(std::vector<double>& groups) const;
    // The plain step graph of torque (force) per segment.
    void mSubUpdateStepGraph(platform::view::ChartModel& chart, bool draw);
    // The S-curve torque (force) series.
    void mSubUpdateJerkLimitedGraph(platform::view::ChartModel& chart, const std::vector<double>& values,
                                    const std::vector<double>& durations, const std::vector<double>& segmentValues,
                                    int16_t unitId, bool draw, const std::vector<int16_t>& segmentOfPoint = {});
    // The S-curve torque (force) series of the axis with the segment of each sample, as this
    // window's graph takes it; include adds the motor's inertia (the forcer's mass and friction).
    void mSubGetJerkLimitedGraphSeries(std::vector<double>& values, std::vector<double>& durations, int16_t& unitId,
                                       bool include, std::vector<int16_t>& segmentOfPoint) {
        mSubGetJerkLimitedSeries(values, durations, unitId, include, segmentOfPoint);
    }
    // The window's own graphs.
    void mSubDisplayVelocityGraph(bool draw);
    void mSubDisplaySecondGraph(bool draw);

    // The velocity tools: True when the key was one of their commands.
    bool mbFctExecuteProfileTool(const QString& key);
    // A click on a band tool or pop-up item.
    void mSubToolClick(const QString& key);

    // Controls, for the tests and the twins.
    platform::qt::ParameterGrid* vsfQuickSetup() const { return mQuickSetup; }
    platform::qt::ParameterGrid* vsfVelProfile() const { return mVelProfile; }
    QComboBox* cboProfileMode() const { return mProfileMode; }
    QLabel* imgQuickSetupStatus() const { return mStatus; }
    QCheckBox* chkVelocity() const { return mChkVelocity; }
    QCheckBox* chkTorque() const { return mChkTorque; }
    QRadioButton* optMotionMode(int i) const { return i == 0 ? mOption0 : mOption1; }
    platform::qt::ChartView* grpVelocity() const { return mGrpVelocity; }
    platform::qt::ChartView* grpSecond() const { return mGrpSecond; }
    platform::qt::ToolBands* ActiveBar1() const { return mBands; }
    QLineEdit* vseJerkInput() const { return mJerkInput; }
    bool mbJerkLimitationActive() const { return mbJerkActive; }
    bool mbQuickSetupComplete() const { return mbStatusComplete; }
    const std::vector<double>& mdQuickSetupValues() const { return mQuickSetupValues; }

    // The percentage box's events (focus in: normalise; editing finished: take over).
    void mSubNormalisePercentBox();
    void mSubTakeOverPercentBox();

protected:
    void Form_Load() override;
    void updateData(AxisChange what) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // Hooks of the twins.
    virtual int mnRowsPerSegment() const = 0;
    // The torque (force) per segment in use and its unit.
    virtual void mSubGetSegmentDemand(std::vector<double>& values, int16_t& unitId, bool include) = 0;
    // The S-curve series with the segment of each sample.
    virtual void mSubGetJerkLimitedSeries(std::vector<double>& values, std::vector<double>& durations, int16_t& unitId,
                                          bool include, std::vector<int16_t>& segmentOfPoint) = 0;
    // The velocity groups and the shown velocity unit.
    virtual void mSubGetVelocityGroups(std::vector<double>& groups, std::string& leftTitle) = 0;
    // Activation's chain calculation (rotary only).
    virtual void mSubCalcChain() {}

    int16_t axis() const { return mnAxisNumber(); }
    QString text(int16_t id) const;

private:
    void mSubBuildControls();
    void mSubSetColors();
    void mSubSetCaptions();
    void mSubInitializeQuickSetupGrid();
    void mSubInitializeProfile();
    bool mbFctCheckQuickSetup();
    void mSubSetStatus(bool complete);
    void mSubQuickSetupAfterEdit(int row, int col);
    bool mbQuickSetupValidateUnit(int row, int col, const QString& text);
    int mnFctGetQuickSetupUnitList(int row, QStringList& list);
    void mSubInitializeSegmentGrid(int rows);
    void mSubWriteSegmentTable(bool recalculate);
    void mSubUpdateSegmentResults();
    // A value of parameter p of a segment, in the segment's stored unit, as the grid shows it.
    QString msShownSegmentValue(int segment, int p, double value) const;
    void mSubCalculateAndDisplayProfile();
    void mSubSegmentAfterEdit(int row, int col);
    void mSubSegmentRowChange();
    void mSubScrollSegments(int scroll);
    void mSubMotionModeClick(int i);
    void mSubSelectOptionQuietly(int i);
    void mSubCheckRotaryMotionTool();
    void mSubCheckLinearMotionTool();
    void mSubClearProfile();
    void mSubToggleJerkLimitation();
    // The graph window of the same axis and kind follows the S-curve state.
    void mSubSetGraphsJerkLimitation(bool on);
    void mSubProfileModeChanged(int index);
    void mSubVelocityBoxClicked();
    void mSubLayout();
    void mSubSizeColumns();
    std::string msSegmentText(int row, int col) const;
    void mSubFillVelocityGraph(platform::view::ChartModel& chart, const std::vector<double>& values,
                               const std::string& title, bool draw);

    bool mbInitialize = true;
    int16_t mnInitialisedAxis = -1;
    bool mbJerkActive = false;
    std::string msJerkPercentage;
    bool mbStatusComplete = false;
    std::vector<double> mQuickSetupValues = std::vector<double>(6, 0.0);
    int mnQuickSetupRows = 0;
    int mnSegmentRows = 0;
    int mnSegmentCurrentRow = 2;
    QString mOption0Tag, mOption1Tag;

    QWidget* mForm = nullptr;
    QFrame* mQuickSetupPanel = nullptr;
    QLabel* mQuickSetupCaption = nullptr;
    QComboBox* mProfileMode = nullptr;
    QLabel* mStatus = nullptr;
    QPixmap mChecked, mUnchecked;
    platform::qt::ParameterGrid* mQuickSetup = nullptr;
    QFrame* mVelProfilePanel = nullptr;
    QLabel* mVelProfileCaption = nullptr;
    platform::qt::ParameterGrid* mVelProfile = nullptr;
    QWidget* mGraphs = nullptr;
    QFrame* mVelocityPanel = nullptr;
    QFrame* mSecondPanel = nullptr;
    QLabel* mVelocityCaption = nullptr;
    QLabel* mSecondCaption = nullptr;
    QCheckBox* mChkVelocity = nullptr;
    QCheckBox* mChkTorque = nullptr;
    platform::qt::ChartView* mGrpVelocity = nullptr;
    platform::qt::ChartView* mGrpSecond = nullptr;
    QRadioButton* mOption0 = nullptr;
    QRadioButton* mOption1 = nullptr;
    platform::qt::ToolBands* mBands = nullptr;
    QToolBar* mToolBar = nullptr;
    QLineEdit* mJerkInput = nullptr;
    QAction* mJerkInputAction = nullptr;
    QAction* mPercentAction = nullptr;
    profile::ProfileLayout mDesign;
    bool mbRefusingBox = false;
};
