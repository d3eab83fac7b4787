/*
 * Drives the motion profile window of one axis: it builds the panels, wires their callbacks, and
 * moves values between the axis's stored data and the tables and graphs. The window keeps little
 * state of its own. axis() is asked afresh by each method, and the stored motion mode, not the
 * option pair, decides whether a unit conversion is due. A user's change runs from a panel
 * callback to a store or conversion, then to the redraw of tables and graphs, and ends in a notice
 * to the axis's other windows. Form_Load only prepares the window; the first Form_Activate after
 * it fills in the axis, under mbInitialize so that filling is not taken for editing.
 */
#include "profile/profile_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QResizeEvent>

#include <exception>

#include "calc/axis_data.h"
#include "calc/mechanism_chain.h"
#include "calc/motion_segments.h"
#include "calc/quick_setup.h"
#include "calc/scurve.h"
#include "core/help.h"
#include "core/message_system.h"
#include "core/number_helpers.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/ui/ui_text.h"
#include "fills/profile_fills.h"
#include "platform/qt/chart_view.h"
#include "platform/qt/parameter_grid.h"
#include "profile/profile_graphs_panel.h"
#include "profile/profile_window_common.h"
#include "profile/quick_setup_panel.h"
#include "profile/segment_table.h"
#include "profile/velocity_tools.h"
#include "windows/axis_notifier.h"
#include "windows/axis_tree.h"
#include "windows/command_failure.h"
#include "windows/window_slots.h"

using namespace profile_window;
using profile::MotionMode;
using profile::QuickSetupShape;
using ui::qs;
using ui::text;

namespace {

// Each of the four numbers is divided and cut to whole pixels separately, so a right or bottom
// edge can land a pixel short of the same edge converted directly from twips.
QRect px(const profile::TwipsRect& r) {
    return QRect(r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, r.width / kTwipsPerPixel, r.height / kTwipsPerPixel);
}

// The design layout, in twips: the layout of the smallest window whose layout follows its
// size (8000 x 4800 inside, the tool bar on top). Smaller windows keep it.
profile::ProfileLayout designLayout() {
    // The grid rectangle lies inside the segment panel, the two graph panels inside graphs, and
    // each chart inside its graph panel, so their left and top count from that parent. Each child
    // must fit its parent: the torque panel ends at 1995 + 1965 = 3960 of the 3990 high graphs
    // area, and the segment grid at 60 + 5580 = 5640 of the 5700 wide panel. Quick setup ends at
    // 510 + 2760 = 3270, which leaves 60 above the segment panel at 3330.
    profile::ProfileLayout d;
    d.quickSetup = {2150, 510, 5700, 2760};
    d.segmentPanel = {2150, 3330, 5700, 1410};
    d.segmentGrid = {60, 300, 5580, 1020};
    d.graphs = {60, 510, 2060, 3990};
    d.velocityPanel = {0, 0, 2060, 1965};
    d.torquePanel = {0, 1995, 2060, 1965};
    d.velocityChart = {60, 330, 1910, 1605};
    d.torqueChart = {60, 330, 1910, 1500};
    return d;
}

// Any stored value other than Linear counts as rotary, so callers can compare two modes without
// meeting a third one.
MotionMode storedMotionMode(int16_t n) {
    return mnFctGetMotionMode(n) == static_cast<int16_t>(MotionMode::Linear) ? MotionMode::Linear : MotionMode::Rotary;
}

}  // namespace

// The design layout is set and the controls are built before the resize, because mSubLayout reads
// both. No axis data is read here; that waits for Form_Load and Form_Activate.
ProfileWindow::ProfileWindow(bool bRotary, const char* objectName)
    : AxisWindow(bRotary, AxisView::Profile, objectName) {
    mDesign = designLayout();
    mSubBuildControls();
    // The smallest window whose layout still follows its size.
    resize(12000 / kTwipsPerPixel + 12, 7800 / kTwipsPerPixel + 32);
}

ProfileWindow::~ProfileWindow() = default;

// These accessors pass straight through to the panels, so they may be called only once
// mSubBuildControls has created them.
platform::qt::ParameterGrid* ProfileWindow::vsfQuickSetup() const { return mQuickSetupPanel->grid(); }
platform::qt::ParameterGrid* ProfileWindow::vsfVelProfile() const { return mSegments->grid(); }
QComboBox* ProfileWindow::cboProfileMode() const { return mQuickSetupPanel->profileMode(); }
QLabel* ProfileWindow::imgQuickSetupStatus() const { return mQuickSetupPanel->status(); }
QCheckBox* ProfileWindow::chkVelocity() const { return mGraphs->chkVelocity(); }
QCheckBox* ProfileWindow::chkTorque() const { return mGraphs->chkTorque(); }
platform::qt::ChartView* ProfileWindow::grpVelocity() const { return mGraphs->grpVelocity(); }
platform::qt::ChartView* ProfileWindow::grpSecond() const { return mGraphs->grpSecond(); }
platform::qt::ToolBands* ProfileWindow::ActiveBar1() const { return mTools->bands(); }
QLineEdit* ProfileWindow::vseJerkInput() const { return mTools->jerkInput(); }
bool ProfileWindow::mbQuickSetupComplete() const { return mQuickSetupPanel->mbComplete(); }
const std::vector<double>& ProfileWindow::mdQuickSetupValues() const { return mQuickSetupPanel->values(); }

void ProfileWindow::mSubBuildControls() {
    QWidget* client = picClient();
    // Setting mForm is what lets mSubLayout do its work; while it is null a resize lays out
    // nothing.
    mForm = client;
    mTools = new VelocityTools(mbRotary(), client);

    // The hidden pair holds the motion mode the window shows. As radio buttons with one parent
    // they exclude each other, so checking one is enough to clear the other. No handler is
    // connected to them here: code that checks one must call mSubMotionModeClick itself if the
    // switch is to take effect.
    mOption0 = new QRadioButton(client);
    mOption1 = new QRadioButton(client);
    mOption0->setObjectName("optMotionMode0");
    mOption1->setObjectName("optMotionMode1");
    mOption0->hide();
    mOption1->hide();
    mOption0->setChecked(true);

    // The panels get a function rather than a number, so they follow the window when it is loaded
    // again for another axis.
    const auto axisOf = [this] { return axis(); };
    mQuickSetupPanel = new QuickSetupPanel(axisOf, client);
    mSegments = new SegmentTable(axisOf, mbRotary() ? 7 : 6, client);
    mGraphs = new ProfileGraphsPanel(mbRotary(), client);
    // The charts are reached through mGraphs, so the filter can be installed only after the panels
    // exist. eventFilter depends on it for focus on the panels and for the pop-up on the charts.
    for (QWidget* w : {static_cast<QWidget*>(mQuickSetupPanel), static_cast<QWidget*>(mSegments),
                       static_cast<QWidget*>(grpVelocity()), static_cast<QWidget*>(grpSecond())})
        w->installEventFilter(this);
    mSubWirePanels();
}

void ProfileWindow::mSubWirePanels() {
    mTools->ToolClicked = [this](const QString& tool) {
        // The inner lambda holds tool by reference, so the command has to run before
        // mbFctRunWindowCommand returns.
        mbFctRunWindowCommand(axis(), [this, &tool] { mSubToolClick(tool); });
    };
    mTools->PercentEdited = [this] { mbFctRunWindowCommand(axis(), [this] { mSubTakeOverPercentBox(); }); };
    mTools->TabPressed = [this] { vsfQuickSetup()->setFocus(); };
    mQuickSetupPanel->ShapeChosen = [this](QuickSetupShape shape) { mSubProfileModeChanged(shape); };
    // The segments are redrawn only when the written values also built a profile; the other
    // windows are told in either case.
    mQuickSetupPanel->Written = [this](bool built) {
        if (built) mSubShowSegmentsAndGraphs();
        mSubNotifyProfileChanged();
    };
    mSegments->Initializing = [this] { return mbInitialize; };
    // The edit came from the segment table itself, so the table is not rewritten, only the graphs
    // that depend on it.
    mSegments->Edited = [this] {
        mSubShowGraphs();
        mSubNotifyProfileChanged();
    };
    mGraphs->VelocityBoxClicked = [this] { mbFctRunWindowCommand(axis(), [this] { mSubVelocityBoxClicked(); }); };
    mGraphs->TorqueBoxClicked = [this] { mbFctRunWindowCommand(axis(), [this] { mSubTorqueBoxClicked(); }); };
}

// Both initialisation marks are reset, so the next Form_Activate does the full setup even for the
// same axis number. Until then mbInitialize also keeps mSubProfileModeChanged from writing
// anything to the axis.
void ProfileWindow::Form_Load() {
    mbInitialize = true;
    mnInitialisedAxis = -1;
    mSubSetColors();
    mSubSetCaptions();
    mbJerkActive = false;
    vsfVelProfile()->mbFirstKey = false;
    vsfQuickSetup()->mbFirstKey = false;
    if (gbJerkLimitation) mTools->mSubShowJerkTools();
    mTools->mSubCheckRotaryMotionTool();
    mSubLayout();
}

void ProfileWindow::mSubSetColors() {
    // At 256 colours or fewer the controls keep their default colours.
    if (gnColorDepth < 257) return;
    const QColor window(225, 225, 225), panel(205, 205, 205), list(245, 245, 245);
    mSubFillBackground(picClient(), window);
    mGraphs->mSubSetColors(window, panel);
    mQuickSetupPanel->mSubSetColors(panel, list);
    mSegments->mSubSetColors(panel);
}

void ProfileWindow::mSubSetCaptions() {
    mQuickSetupPanel->mSubSetCaptions();
    mGraphs->mSubSetCaptions();
    mTools->mSubSetCaptions();
}

void ProfileWindow::mSubSetFormCaption() { mSubSetCaptionFromText(kTextVelocityProfile); }

// ---- activation and motion mode ----

void ProfileWindow::Form_Activate() {
    mSubSetMousePointer(11);
    const int16_t n = axis();
    gnActiveTreeNode = mnFctTreeNode();
    // A window loaded again for another axis is set up again for that axis, also when an
    // activation reached it before its tag named the new axis.
    if (mbInitialize || mnInitialisedAxis != n) {
        // The flag is false when only the axis has changed, so it is raised here for the fill.
        // mnInitialisedAxis and the flag are updated only after mSubInitializeProfile has
        // returned; if it throws, the next activation sets the axis up again.
        mbInitialize = true;
        mSubInitializeProfile();
        mnInitialisedAxis = n;
        mbInitialize = false;
        fills::mSubSetPlainGraphIncludesInertia(n, chkTorque()->isChecked());
    }
    mSubSetFormCaption();
    mSubMarkActiveTreeNode();
    mSubSetMousePointer(11);
    // The order matters: the S-curve state selects the kind of second graph, and the motion mode
    // check may convert the quick setup and the segments. The status and the final drawing of the
    // graphs therefore come after both.
    mSubShowJerkLimitation();
    mSubCheckMotionMode();
    mTools->mSubShowBrake(gbBrakeOption && mbFctGetBrakeAppliedAtZeroSpeed(n));
    mQuickSetupPanel->mSubSetStatus(mQuickSetupPanel->mbFctCheckQuickSetup());
    // A chain that fails its walk is told; the graphs show what the engine can still compute.
    mbFctRunWindowCommand(n, [this] { mSubCalcChain(); });
    mSubShowGraphs();
    mSubSetMousePointer(0);
}

void ProfileWindow::mSubShowJerkLimitation() {
    const int16_t n = axis();
    if (gbJerkLimitation) {
        bool active = false;
        const double percent = mdFctGetJerkLimitation(n, active);
        mbJerkActive = active;
        mTools->mSubShowPercent(msFctFormatNumber(percent));
        mTools->mSubShowJerkState(mbJerkActive);
    } else {
        // Without the option the axis's stored percentage is overwritten with 0 and switched off,
        // not merely hidden.
        mSubSetAxisJerkLimitation(n, 0, false);
        mTools->mSubClearPercentage();
    }
}

// Callers hold mbInitialize true around this call, so that showing the stored shape is not taken
// for a user's choice, which would store the shape and transfer the quick setup over the segments.
// An axis without segments gets its initial ones first, since mSubCalculateAndDisplayProfile does
// nothing at a count of 0.
void ProfileWindow::mSubInitializeProfile() {
    const int16_t n = axis();
    if (mnFctGetSegmentCount(n) == 0) mSubInitMotionSegments(n);
    mSegments->mSubWriteSegmentTable(false);
    mSubCalculateAndDisplayProfile();
    if (!mbFctGetQuickSetupDefined(n)) {
        mSubInitQuickSetup(n, true);
        // A new quick setup comes in rotary units; an axis in linear motion takes it in its
        // linear units, as a switch of the motion mode would give them.
        if (storedMotionMode(n) == MotionMode::Linear) {
            // The conversion starts from the stored mode, so Rotary is stored just for the call
            // and Linear is put back afterwards. Left at Linear, the fresh rotary values would be
            // treated as linear ones already.
            mSubSetMotionMode(n, static_cast<int16_t>(MotionMode::Rotary));
            mSubConvertQuickSetupUnits(n);
            mSubSetMotionMode(n, static_cast<int16_t>(MotionMode::Linear));
        }
    }
    const int16_t shape = mnFctGetQuickSetupMode(n);
    // Only these two shapes are passed to the panel; with any other stored value it keeps the
    // shape it shows.
    if (shape == static_cast<int16_t>(QuickSetupShape::Triangular) ||
        shape == static_cast<int16_t>(QuickSetupShape::Trapezoidal))
        mQuickSetupPanel->mSubShowShape(static_cast<QuickSetupShape>(shape));
    mSubSetQuickSetupTable();
    mQuickSetupPanel->mbFctCheckQuickSetup();
}

// Shows what another window has written. It changes no units and sends no notice itself, so an
// incoming profile change is not answered with another one.
void ProfileWindow::mSubShowProfileAnew() {
    const int16_t n = axis();
    // The options and tools follow the stored motion mode without converting anything.
    const MotionMode mode = storedMotionMode(n);
    mSubSelectOptionQuietly(mode);
    mTools->mSubShowMotionMode(mode);
    // Raised so that the shape set during the refill does not come back through
    // mSubProfileModeChanged.
    mbInitialize = true;
    mSubInitializeProfile();
    mbInitialize = false;
    mSubShowJerkLimitation();
    mQuickSetupPanel->mSubSetStatus(mQuickSetupPanel->mbFctCheckQuickSetup());
    mSubShowGraphs();
}

void ProfileWindow::mSubCheckMotionMode() {
    const int16_t n = axis();
    double cv = 0;
    int16_t cu = 0;
    const bool conversion = mbFctGetAxisLinearConversion(n, cv, cu, false);
    const bool linear = mbFctMotorNeedsLinearOutput(n);
    // The first check sees whether the quick setup and the profile are really empty, and may ask
    // for a switch to linear. That switch goes through mSubMotionModeClick, so it converts and
    // stores like a user's choice.
    const profile::MotionModeCheck first =
        profile::mFctCheckMotionMode(mbRotary(), mbFctIsQuickSetupEmpty(n), mbFctIsProfileEmpty(n), linear, conversion,
                                     mOption1->isChecked(), mnFctGetMotionMode(n));
    if (first.switchToLinear) {
        mOption1->setChecked(true);
        mSubMotionModeClick(MotionMode::Linear);
    }
    // Asked again because the switch above may have changed both the option and the stored mode.
    // Both emptiness flags are now passed as false, and the answer is used only to show and enable
    // the options.
    const profile::MotionModeCheck c = profile::mFctCheckMotionMode(mbRotary(), false, false, linear, conversion,
                                                                    mOption1->isChecked(), mnFctGetMotionMode(n));
    if (c.showRotary) {
        mSubSelectOptionQuietly(MotionMode::Rotary);
        mTools->mSubCheckRotaryMotionTool();
    }
    mOption1->setEnabled(c.linearOptionEnabled);
    if (c.showLinear) {
        mSubSelectOptionQuietly(MotionMode::Linear);
        mTools->mSubCheckLinearMotionTool();
    }
}

// Checks an option without converting or storing anything. The tag is the signal: for Linear,
// mOption1Tag becomes "x", mSubMotionModeClick finds it filled and returns at once, and the tag is
// emptied so that the next real click works. A tag left filled would block that mode's later
// switches.
void ProfileWindow::mSubSelectOptionQuietly(MotionMode mode) {
    const bool rotary = mode == MotionMode::Rotary;
    QString& tag = rotary ? mOption0Tag : mOption1Tag;
    tag = "x";
    (rotary ? mOption0 : mOption1)->setChecked(true);
    mSubMotionModeClick(mode);
    tag.clear();
}

void ProfileWindow::mSubMotionModeClick(MotionMode mode) {
    const QString& tag = mode == MotionMode::Rotary ? mOption0Tag : mOption1Tag;
    const int16_t n = axis();
    // Besides the quiet case this stops a second conversion: choosing the mode that is already
    // stored must not convert the values again.
    if (!tag.isEmpty() || storedMotionMode(n) == mode) return;
    // The rotary window needs the axis's linear conversion in both directions, from rotary to
    // linear and back. Without it the user is warned and nothing is converted or stored.
    if (mbRotary()) {
        double cv = 0;
        int16_t cu = 0;
        if (!mbFctGetAxisLinearConversion(n, cv, cu, false)) {
            gMessageSystem.nStyle = kStyleWarning;
            gMessageSystem.nButtons = 0;
            gMessageSystem.nTextID = kTextMotionModeNeedsPitch;
            gMessageSystem.nMessageNumber = 2010;
            gMessageSystem.nFctDisplay();
            // The caller has already checked the new option, so it is set back to the stored mode.
            // The call comes back into this method once and ends at the tag test.
            mSubSelectOptionQuietly(storedMotionMode(n));
            return;
        }
    }
    // Both conversions take the stored mode as their starting point, so the new mode may be stored
    // only after the quick setup and the segments have been converted. The graphs follow, drawn
    // from the converted values in the new mode.
    mSubConvertQuickSetupUnits(n);
    mSubSetQuickSetupTable();
    mQuickSetupPanel->mbFctCheckQuickSetup();
    mSubConvertMotionSegmentUnits(n);
    mSegments->mSubWriteSegmentTable(true);
    mSubSetMotionMode(n, static_cast<int16_t>(mode));
    mTools->mSubShowMotionMode(mode);
    mSubShowGraphs();
    mSubNotifyProfileChanged();
}

void ProfileWindow::mSubUpdateScreenToUnitClass() {
    // With the linear option the tables and both graphs are written anew; with the rotary option
    // only the second graph is redrawn.
    if (mOption1->isChecked()) {
        mSubSetQuickSetupTable();
        mSegments->mSubWriteSegmentTable(true);
        mQuickSetupPanel->mbFctCheckQuickSetup();
        mSubDisplaySecondGraph(true);
        mSubDisplayVelocityGraph(true);
    } else {
        mSubDisplaySecondGraph(true);
    }
    noteRefresh("mSubUpdateScreenToUnitClass");
}

void ProfileWindow::mSubSetQuickSetupTable() { mQuickSetupPanel->mSubSetQuickSetupTable(); }

void ProfileWindow::vseTransfer_Click() {
    // A transfer that reports false leaves the shown segments and graphs alone, and no other
    // window is told.
    if (!mQuickSetupPanel->mbFctTransfer()) return;
    mSubShowSegmentsAndGraphs();
    mSubNotifyProfileChanged();
}

void ProfileWindow::mSubCalculateAndDisplayProfile() {
    if (mnFctGetSegmentCount(axis()) == 0) return;
    mSegments->mSubUpdateSegmentResults();
    mSubShowGraphs();
}

void ProfileWindow::mSubShowSegmentsAndGraphs() {
    mSegments->mSubWriteSegmentTable(true);
    mSubShowGraphs();
}

void ProfileWindow::mSubShowGraphs() {
    mSubDisplayVelocityGraph(true);
    mSubDisplaySecondGraph(true);
}

void ProfileWindow::mSubNotifyProfileChanged() { mSubNotifyAxisChanged(axis(), AxisChange::Profile, this); }

// ---- graphs ----

void ProfileWindow::mSubDisplayVelocityGraph(bool draw) {
    std::vector<double> groups;
    // The title is given a unit before the groups are fetched, so the empty graph has one even if
    // mSubGetVelocityGroups throws before setting its own.
    std::string title = fills::msFctSegmentVelocityUnit(axis());
    try {
        mSubGetVelocityGroups(groups, title);
    } catch (const std::exception&) {
        // A profile the engine cannot solve yet draws an empty graph with its titles.
        groups.clear();
    }
    fills::mSubFillVelocityGraph(axis(), grpVelocity()->model(), groups, title, draw);
}

void ProfileWindow::mSubDisplaySecondGraph(bool draw) {
    // The axis has two kinds of second graph: steps of one value per segment, or the S-curve
    // series while the limitation is active. mbJerkActive must therefore be up to date before this
    // is called.
    if (!mbJerkActive) {
        mSubUpdateStepGraph(grpSecond()->model(), draw);
        return;
    }
    std::vector<double> shares, values, durations;
    std::vector<int16_t> segmentOfPoint;
    // This read is outside the try block, so a failure here goes on to the caller instead of
    // giving an empty graph.
    mnFctGetSegmentValues(axis(), shares);
    int16_t unit = -1;
    try {
        mSubGetJerkLimitedGraphSeries(values, durations, unit, chkTorque()->isChecked(), segmentOfPoint);
    } catch (const std::exception&) {
        // An axis the engine cannot compute yet draws an empty graph with its titles.
        values.clear();
        durations.clear();
    }
    mSubUpdateJerkLimitedGraph(grpSecond()->model(), values, durations, shares, unit, draw, segmentOfPoint);
}

void ProfileWindow::mSubUpdateVelocityGraph(platform::view::ChartModel& chart, const std::vector<double>& values,
                                            bool draw) {
    fills::mSubUpdateVelocityGraph(axis(), chart, values, draw);
}

void ProfileWindow::mSubUpdateStepGraph(platform::view::ChartModel& chart, bool draw) {
    // The step graph takes the inertia choice from the window's own box, even when filling a
    // foreign chart. mSubGetJerkLimitedGraphSeries instead leaves that choice to its caller.
    fills::mSubUpdateStepGraph(axis(), mbRotary(), chart, chkTorque()->isChecked(), draw);
}

void ProfileWindow::mSubUpdateJerkLimitedGraph(platform::view::ChartModel& chart, const std::vector<double>& values,
                                               const std::vector<double>& durations,
                                               const std::vector<double>& segmentValues, int16_t unitId, bool draw,
                                               const std::vector<int16_t>& segmentOfPoint) {
    fills::mSubUpdateJerkLimitedGraph(axis(), chart, values, durations, segmentValues, unitId, draw, segmentOfPoint);
}

void ProfileWindow::mSubGetJerkLimitedGraphSeries(std::vector<double>& values, std::vector<double>& durations,
                                                  int16_t& unitId, bool include,
                                                  std::vector<int16_t>& segmentOfPoint) const {
    fills::mSubGetJerkLimitedGraphSeries(axis(), mbRotary(), values, durations, unitId, include, segmentOfPoint);
}

void ProfileWindow::mSubTorqueBoxClicked() {
    // The choice is stored for the axis as well as used for this drawing; Form_Activate stores it
    // the same way when it sets up an axis.
    fills::mSubSetPlainGraphIncludesInertia(axis(), chkTorque()->isChecked());
    mSubDisplaySecondGraph(true);
}

void ProfileWindow::mSubVelocityBoxClicked() {
    // A click in linear motion first switches to rotary, and a completed switch draws the graphs
    // itself; in rotary motion a redraw is enough. While the box stays ticked the linear tool and
    // option are disabled, and clearing it enables them again.
    if (!mOption0->isChecked()) {
        mOption0->setChecked(true);
        mSubMotionModeClick(MotionMode::Rotary);
    } else {
        mSubDisplayVelocityGraph(true);
    }
    const bool ticked = chkVelocity()->isChecked();
    mTools->mSubEnableLinearTool(!ticked);
    mOption1->setEnabled(!ticked);
}

// ---- tools ----

void ProfileWindow::mSubToolClick(const QString& key) {
    // The tools see the click before the command runs, so they are given the S-curve state from
    // before a toggle.
    mTools->mSubTakeClick(key, mbJerkActive);
    if (mbFctExecuteProfileTool(key)) return;
    // A key that is no command itself may be a pop-up item standing for a band tool; it is
    // translated and run once more. An empty translation is ignored.
    const std::string band = profile::msFctPopupBandTool(key.toStdString(), mbRotary());
    if (band == "Dummy") {
        // click() changes the tick and emits the clicked signal as a mouse click would, while
        // setChecked() would only change the tick.
        chkVelocity()->click();
    } else if (!band.empty()) {
        mbFctExecuteProfileTool(qs(band));
    }
}

bool ProfileWindow::mbFctExecuteProfileTool(const QString& key) {
    if (key == "vseVelocityClear") {
        mSubClearProfile();
    } else if (key == "vseVelocityRotary" || key == "vseVelocityLinear") {
        const MotionMode mode = key == "vseVelocityRotary" ? MotionMode::Rotary : MotionMode::Linear;
        (mode == MotionMode::Rotary ? mOption0 : mOption1)->setChecked(true);
        mSubMotionModeClick(mode);
        // Reached after a switch that went through, or when the mode was stored already. After a
        // refused switch the stored mode differs, and the option that mSubMotionModeClick put back
        // must stay.
        if (storedMotionMode(axis()) == mode) mSubSelectOptionQuietly(mode);
    } else if (key == "vseJerkLimitation") {
        mSubToggleJerkLimitation();
    } else if (key == "vseVelocityHelp") {
        mSubShowHelpTopic("VelocityProfile.htm");
    } else {
        return false;
    }
    return true;
}

void ProfileWindow::mSubToggleJerkLimitation() {
    mbJerkActive = !mbJerkActive;
    mTools->mSubShowJerkState(mbJerkActive);
    // Called before the percentage is read below, so whatever it leaves in the box is what gets
    // stored. Switching off stores the percentage too, only marked inactive.
    if (mbJerkActive) mTools->mSubPercentOnSwitch();
    mSubSetAxisJerkLimitation(axis(), mdFctVal(mTools->msPercentage()), mbJerkActive);
    mSubNotifyProfileChanged();
    mSubShowGraphs();
}

void ProfileWindow::mSubClearProfile() {
    const int16_t n = axis();
    // Read before the initialisation and written back last, so clearing keeps the axis in its
    // motion mode. For linear motion the fresh values are converted first, in the same order as in
    // mSubMotionModeClick; for rotary motion they are shown as they come.
    const int16_t old = mnFctGetMotionMode(n);
    mSubInitMotionSegments(n);
    mSubInitQuickSetup(n, false);
    if (old == static_cast<int16_t>(MotionMode::Linear)) {
        mSubConvertQuickSetupUnits(n);
        mSubSetQuickSetupTable();
        mQuickSetupPanel->mbFctCheckQuickSetup();
        mSubConvertMotionSegmentUnits(n);
        mSegments->mSubWriteSegmentTable(true);
        mSubSetMotionMode(n, old);
    } else {
        mSegments->mSubWriteSegmentTable(true);
        mSubSetQuickSetupTable();
    }
    mSubShowGraphs();
    mSubNotifyProfileChanged();
}

void ProfileWindow::mSubSetBrakeOption(bool on) {
    mTools->mSubShowBrake(on);
    // Stored before the second graph is redrawn, so that the drawing finds the new setting on the
    // axis.
    mSubSetBrakeAppliedAtZeroSpeed(axis(), on);
    mSubDisplaySecondGraph(true);
}

void ProfileWindow::mSubNormalisePercentBox() { mTools->mSubNormalisePercentBox(); }

void ProfileWindow::mSubTakeOverPercentBox() {
    if (!mTools->mbPercentBoxEnabled()) return;
    mTools->mSubTakeOverPercentBox();
    bool active = false;
    // The old percentage and state are read before the next store overwrites them, because the
    // notice below depends on the difference. With 50 stored and active, a box giving 50 sends no
    // notice; 60 does, and so does 50 on an axis where the limitation was inactive, since storing
    // makes it active.
    const double before = mdFctGetJerkLimitation(axis(), active);
    const double percent = mdFctVal(mTools->msPercentage());
    mSubSetAxisJerkLimitation(axis(), percent, true);
    // A box left as it was (its focus lost) changes nothing the other windows show.
    if (percent != before || !active) mSubNotifyProfileChanged();
    mSubShowGraphs();
}

void ProfileWindow::mSubProfileModeChanged(QuickSetupShape shape) {
    // Showing a stored shape during setup must not write it back or transfer it over the axis's
    // segments.
    if (mbInitialize) return;
    // The shape is stored first because the table, the check and the transfer that follow work on
    // the axis's quick setup. If the transfer reports false, the segments stay as they were, but
    // the other windows are still told, as the shape itself has changed.
    mSubSetQuickSetupMode(axis(), static_cast<int16_t>(shape));
    mSubSetQuickSetupTable();
    mQuickSetupPanel->mbFctCheckQuickSetup();
    if (mQuickSetupPanel->mbFctTransfer()) mSubShowSegmentsAndGraphs();
    mSubNotifyProfileChanged();
}

// ---- events and layout ----

void ProfileWindow::resizeEvent(QResizeEvent* event) {
    AxisWindow::resizeEvent(event);
    mSubLayout();
}

void ProfileWindow::mSubLayout() {
    if (mForm == nullptr) return;
    const QSize inner = mForm->size();
    // What the segment grid's texts need beyond its width.
    const int extra = std::max(mSegments->mnNeededWidth() * kTwipsPerPixel - mDesign.segmentGrid.width, 0);
    // The layout is worked out wholly in twips, like the design; px turns the results back into
    // pixels.
    const profile::ProfileLayout l = profile::mFctLayoutProfile(mDesign, inner.width() * kTwipsPerPixel,
                                                                inner.height() * kTwipsPerPixel, isMinimized(), extra);
    mTools->mSubLayout(inner.width());
    mQuickSetupPanel->setGeometry(px(l.quickSetup));
    mQuickSetupPanel->mSubLayout();
    mSegments->setGeometry(px(l.segmentPanel));
    mSegments->mSubLayout(px(l.segmentGrid));
    mGraphs->setGeometry(px(l.graphs));
    mGraphs->mSubLayout(px(l.velocityPanel), px(l.torquePanel), px(l.velocityChart), px(l.torqueChart));
    // Comes last, because the column widths are fractions of the grid widths just set.
    mSubSizeColumns();
}

void ProfileWindow::mSubSizeColumns() {
    // Fractions of each grid's width, widened where a text would be cut.
    mQuickSetupPanel->mSubSizeColumns();
    mSegments->mSubSizeColumns();
}

bool ProfileWindow::eventFilter(QObject* watched, QEvent* event) {
    // A press only moves the focus to the panel's grid; it is not consumed and still goes on to
    // the base class.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == mQuickSetupPanel) vsfQuickSetup()->setFocus();
        if (watched == mSegments) vsfVelProfile()->setFocus();
    }
    if (event->type() == QEvent::ContextMenu && (watched == grpVelocity() || watched == grpSecond())) {
        mTools->mSubPopUp(static_cast<QContextMenuEvent*>(event)->globalPos());
        // Returning true ends the event here, so the chart does not handle the right click as
        // well.
        return true;
    }
    return AxisWindow::eventFilter(watched, event);
}

void ProfileWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        mSubShowHelpTopic("VelocityProfile.htm");
        // F1 is not passed on to the base class; other keys are.
        return;
    }
    AxisWindow::keyPressEvent(event);
}

void ProfileWindow::updateData(AxisChange what) {
    switch (what) {
        case AxisChange::Units: mSubUpdateScreenToUnitClass(); break;
        // The torque graph follows the load and the chain, without being drawn.
        case AxisChange::Load:
        // Passing false refills the chart's data only, so what is on screen changes with a later
        // drawing.
        case AxisChange::Mechanism: mSubDisplaySecondGraph(false); break;
        case AxisChange::Profile: mSubShowProfileAnew(); break;
        // A motor change alters nothing here at once; the next activation checks the motion mode
        // again and redraws the graphs.
        case AxisChange::Motor:
        case AxisChange::MotorAndBrake: break;
    }
}
