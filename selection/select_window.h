#pragma once
// What the rotary and linear motor selection windows share: the search parameters (supply,
// ambient temperature, product statuses, filter button), the candidate list with its four
// orders and row colours, the bottom tools with their pop-up bands, the selection method and
// the commands Select, Auto Select, Calculate and Safety Factors. The window owns and wires its
// panels (the supply settings fraServo, the candidate list vsfMotorList, the requirements overview
// fraOverview) and its spec-sheet export, and the motor model binding of its axis, which it hands
// to the searches. Taking a candidate into the axis tells the axis's other windows through the
// axis notifier. The twins differ through the hooks at the end.
#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/axis_records.h"
#include "catalog/candidate_records.h"
#include "catalog/search_runs.h"
#include "selection/logic/candidate_list.h"
#include "selection/logic/filter_exchange.h"
#include "selection/logic/selection_rules.h"
#include "selection/motor_list_grid.h"
#include "selection/requirements_overview.h"
#include "selection/spec_sheet_export.h"
#include "selection/supply_settings.h"
#include "windows/axis_window.h"
#include "windows/motor_pick.h"

class MotorModelBinding;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;
class QVBoxLayout;

namespace platform::qt {
class ToolBands;
}

// The commands of the bottom tools and the list's double-click.
enum class SelectionCommand { Select, AutoSelect, Calculate, SafetyFactors };
// The switches of mSubSetToolEnabled, one tool each.
enum class SelectionTool { SelectOn, AutoSelectOn, SelectOff, AutoSelectOff, SelectedMotorOff, SelectedMotorOn };
// The selection method whose tool is ticked.
enum class SelectionMethod { SelectedMotor, Catalog };

class SelectWindow : public AxisWindow {
    Q_OBJECT
public:
    SelectWindow(bool bRotary, const char* objectName);
    ~SelectWindow() override;

    // Band and tool names.
    static constexpr const char* kBottomBand = "vseSelectBottomTools";
    static constexpr const char* kListBand = "MnuBand1";
    static constexpr const char* kStatusBand = "MnuBand2";
    // Row colours of the candidate list.
    static QColor OptimumColor() { return MotorListGrid::OptimumColor(); }
    static QColor SelectedColor() { return MotorListGrid::SelectedColor(); }
    static QColor FocusHighlightColor() { return MotorListGrid::FocusHighlightColor(); }

    void Form_Activate() override;
    // Text 329 "Motor Selection", " - " and the axis title (or its number).
    void mSubSetFormCaption() override;
    // Rebuilds the requirements overview of the axis: the candidate of the current row, the
    // axis's selected motor or neither.
    void mSubUpdateReqOverviewTable();
    // Re-tests the axis's selected motor and drive into the check record of the window's kind
    // and shows the outcome in the overview; with updateList also in row 1 of the list. A failed
    // re-test is told and shows the motor as not found.
    void mSubCompareSelectedMotor(int16_t axisNumber, bool updateList);
    // The motor label shows a product key.
    void mSubUpdateMotorLabel(const std::string& productKey);
    // Writes the spec sheet of the axis's selected motor and drive as a workbook chosen in a save
    // dialog, then opens it for the user.
    Q_INVOKABLE void mSubExportExcelSpecSheet();
    // Switches to the method that uses the axis's selected motor.
    void mSubUpdateSelectedMotor();

    // Supply and ambient operations over what the controls show.
    double mdFctDetermineAmpVoltage(double defaultVoltage, int16_t& kind);
    double mdFctDetermineAmpDCVoltage(double defaultDCVoltage);
    std::string msFctGetAmpVoltage(const std::string& defaultText);
    bool mbFctCheckAmpVoltage(int16_t& driveIndex);
    double mdFctGetAmbTemp() const;
    // The catalog names of the entries of the window's catalogs (count + spare); the count.
    int16_t mnFctProvideDatabaseList(std::vector<std::string>& asDatabases);

    // The binding of the axis, its axis number kept up to date.
    MotorModelBinding& binding();

    // Commands and handlers, as the controls run them.
    void mSubRunSelectionCommand(SelectionCommand mode);
    void ActiveBar1_ToolClick(const QString& tool);
    void optSelection_Click(int index);
    void mSubSortMotorList(int16_t order);
    void cmdFilter_Click();
    // The window's exclusion lists copied into the filter dialog's lists, and the dialog's lists
    // (after its Okay) taken over, the rotary window's six, the linear window's two.
    void mSubCopyFilterListsToDialog(selection::ExclusionSet& exchange) const;
    void mSubTakeFilterListsFromDialog(const selection::ExclusionSet& lists);

    // State and controls, for the tests and the twins.
    selection::CandidateList& candidates() { return *mCandidates; }
    int16_t mnOptimumMotor() const;
    int16_t mnSelectedMotor() const;
    int16_t mnSortOrder() const;
    bool mbFirstActivation() const { return mbFirstActive; }
    const selection::ProductStatus& productStatus() const { return mStatus; }
    selection::ExclusionSet& exclusionLists() { return mExclusions; }
    platform::qt::ToolBands* ActiveBar1() const { return mBands; }
    MotorListGrid* vsfMotorList() const { return mGrid; }
    QComboBox* cboPowerSupply() const { return mServo->cboPowerSupply(); }
    QCheckBox* chkUserDefined() const { return mServo->chkUserDefined(); }
    QRadioButton* optPower(int i) const { return mServo->optPower(i); }
    QLineEdit* txtVoltage() const { return mServo->txtVoltage(); }
    QLineEdit* txtAmbTemp() const { return mServo->txtAmbTemp(); }
    QCheckBox* chkPriority(int i) const { return mServo->chkPriority(i); }
    QRadioButton* optSelection(int i) const { return mSelection[static_cast<std::size_t>(i)]; }
    QRadioButton* optShowMode(int i) const { return mShowMode[static_cast<std::size_t>(i)]; }
    QPushButton* cmdFilter() const { return mFilter; }
    QLabel* lblMotorsFound() const { return mMotorsFound; }
    QLabel* lblMotor() const { return mOverview->lblMotor(); }
    RequirementsOverview* fraOverview() const { return mOverview; }
    // The overview's value cells (nullptr for a cell the window has not) and check pictures.
    QLabel* lblData(int k) const { return mOverview->lblData(k); }
    QLabel* imgResult(int i) const { return mOverview->imgResult(i); }
    QLabel* lblPowerSupply() const { return mServo->lblPowerSupply(); }
    QLabel* lblAmbTemp() const { return mServo->lblAmbTemp(); }
    // The candidate shown at a grid row (from 1); -1 none.
    int16_t mnFctCandidateAtRow(int row) const;
    // The grid's current row (from 1; 0 none).
    int mnFctCurrentRow() const;
    // Where the time of the next searches goes (none: nothing is measured).
    void setStatistics(SearchStatistics* statistics) { mStatistics = statistics; }
    // What the last run reported.
    const SelectionRunReport& lastRunReport() const { return mReport; }

signals:
    // After a search run: its share of time in the search, the list fill and the drawing.
    void runTimed(double searchSeconds, double fillSeconds, double drawSeconds);

protected:
    void Form_Load() override;
    void updateData(AxisChange what) override;
    void keyPressEvent(QKeyEvent* event) override;

    // ---- Hooks of the twins ----
    virtual void mSubSetTechnologyCaptions() {}
    // First activation: the technology follows the axis's motor.
    virtual void mSubRestoreTechnology() {}
    // The motor-type list index a search uses (linear: 0).
    virtual int16_t mnFctSearchMotorType() const { return 0; }
    // Where Enter in a supply box moves the focus.
    virtual QWidget* mFctAfterEnterFocus() const;
    // The technology the filter dialog opens on (rotary: 0 stepper, 1 servo, 2 direct drive).
    virtual int16_t mnFctFilterMotorType() const { return 0; }

    int16_t axis() const { return mnAxisNumber(); }
    SupplySettings* fraServo() const { return mServo; }
    // The search parameters' layout, for a twin's own controls: they go after fraServo.
    QVBoxLayout* searchLayout() const { return mSearchLayout; }
    // Saved and restored enabled states of the supply and ambient controls.
    std::array<bool, 8> mFctSupplyControlStates() const;
    void mSubSetSupplyControlStates(const std::array<bool, 8>& states);
    void mSubSetSupplyControlsEnabled(bool enabled);

private:
    void mSubBuildControls();
    QLayout* mFctBuildOptionRow(QWidget* client);
    QGroupBox* mFctBuildSearchParameters(QWidget* parent);
    MotorListGrid* mFctBuildMotorList(QWidget* parent);
    QToolBar* mFctBuildToolBands(QWidget* client);
    void mSubConnectControls();
    void mSubSetColorScheme();
    void mSubSetCaptions();
    int16_t mnFctFillMotorList(int16_t mode);
    void mSubShowListMenu(const QPoint& globalPosition);

    void chkPriority_Click(int index);
    void mSubStatusToolClick(const QString& tool);
    void mSubMirrorStatusToBoxes();

    void mSubSelectCommand();
    void mSubAutoSelectMotor(bool picked, bool withBrake);
    void mSubSearchMotorsByPriority();
    void mSubAfterSearch();
    // The axis's other windows show the motor taken into the axis (after a run: with its brake).
    void mSubNotifyMotorTaken(bool withBrake, bool afterRun);
    void mSubDatabaseTool();
    bool mbFctProfileDefined();
    SelectionRunSettings mFctRunSettings() const;
    void mSubSyncBindingSupply();
    void mSubShowStatusText(const QString& s);

    void mSubDisableBottomTools();
    void mSubRestoreBottomTools();
    void mSubSetToolEnabled(SelectionTool code);
    void mSubSetSelectionMethodTools(SelectionMethod code);
    void mSubShowWarning(int16_t textId, const std::string& extraText, int16_t number, int16_t buttons = 0);

    std::unique_ptr<MotorModelBinding> mBinding;
    std::unique_ptr<selection::CandidateList> mCandidates;
    SelectionRunReport mReport;
    SearchStatistics* mStatistics = nullptr;
    selection::ProductStatus mStatus;
    selection::ExclusionSet mExclusions;
    // The pick of the last Database tool, which the picked run searches.
    MotorPick mPick;
    bool mbFirstActive = true;
    std::array<bool, 7> mnToolStates{};
    std::array<QString, 2> mPriorityTags;

    platform::qt::ToolBands* mBands = nullptr;
    QToolBar* mToolBar = nullptr;
    QFrame* mTabMain = nullptr;
    RequirementsOverview* mOverview = nullptr;
    SpecSheetExport mExport;
    QFrame* mTable = nullptr;
    QGroupBox* mSearch = nullptr;
    SupplySettings* mServo = nullptr;
    QVBoxLayout* mSearchLayout = nullptr;
    QPushButton* mFilter = nullptr;
    QLabel* mMotorsFound = nullptr;
    std::array<QRadioButton*, 2> mShowMode{};
    std::array<QRadioButton*, 2> mSelection{};
    MotorListGrid* mGrid = nullptr;
};
