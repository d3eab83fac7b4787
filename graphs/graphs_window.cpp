/*
 * Turns tool and menu clicks into view flags and draws the chart those flags select. A view tool's
 * click goes through mSubToolClick to mbFctApplyTool, which toggles its flag, rewrites the marks
 * and redraws through mSubRefreshGraph. That draws the performance view on chart 0 while a curve
 * flag is set, otherwise a time graph or an emptied chart on chart 1. Form_Load has to run before
 * any drawing, since it creates the bands, charts and legend. The orientation is the one view
 * setting kept outside the window, shared by its kind.
 */
#include "graphs/graphs_window.h"

#include "graphs/performance_legend_panel.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QToolBar>

#include <stdexcept>

#include "calc/axis_data.h"
#include "calc/axis_store.h"
#include "calc/profile_sampling.h"
#include "calc/scurve.h"
#include "calc/segment_solver.h"
#include "catalog/motor_model_binding.h"
#include "core/help.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"
#include "fills/performance_plot.h"
#include "fills/profile_fills.h"
#include "platform/qt/chart_view.h"
#include "platform/qt/tool_bands.h"
#include "windows/axis_tree.h"
#include "windows/command_failure.h"

namespace {

constexpr const char* kTools = "vseTools";
constexpr const char* kMenu = "MnuBand1";
constexpr int kTwipsPerPixel = 15;
// 3000 / 15 makes the legend 200 pixels wide.
constexpr int kLegendWidth = 3000 / kTwipsPerPixel;

struct ToolCaption {
    const char* band;
    const char* tool;
    int16_t text;
};
// Serves twice: Form_Load creates one tool per row, in this order and without a caption, and
// mSubSetToolCaptions then fills in the texts. A tool without a row here does not exist in either
// band.
constexpr ToolCaption kCaptions[] = {
    {kTools, "vseVelocity", kTextToolVelocityVsTime},
    {kTools, "vseTorque", kTextToolTorqueVsTime},
    {kTools, "vseJerkLimitation", kTextSCurve},
    {kTools, "vseContTorque", kTextToolContTorqueCurve},
    {kTools, "vsePeakTorque", kTextToolPeakTorqueCurve},
    {kTools, "vseSafetyFactor", kTextToolIncludeSafetyFactor},
    {kTools, "Export", kTextExport},
    {kTools, "vseHelp", kTextHelp},
    {kMenu, "TorqueOverSpeed", kTextTorqueOverSpeed},
    {kMenu, "SpeedOverTorque", kTextSpeedOverTorque},
    {kMenu, "Velocity", kTextVelocityVsTime},
    {kMenu, "Torque", kTextTorqueVsTime},
    {kMenu, "JerkLimitation", kTextSCurve},
    {kMenu, "ContTorque", kTextContPerformanceCurve},
    {kMenu, "PeakTorque", kTextPeakPerformanceCurve},
    {kMenu, "SafetyFactor", kTextIncludeSafetyFactor},
};
// Export and vseHelp are left out because they hold no state. The names carry no band, so
// Form_Load looks each one up in both bands and skips the band that lacks it.
constexpr const char* kCheckable[] = {"vseVelocity",   "vseTorque",       "vseJerkLimitation", "vseContTorque",
                                      "vsePeakTorque", "vseSafetyFactor", "TorqueOverSpeed",   "SpeedOverTorque",
                                      "Velocity",      "Torque",          "JerkLimitation",    "ContTorque",
                                      "PeakTorque",    "SafetyFactor"};

}  // namespace

using ui::text;

GraphsWindow::GraphsWindow(bool bRotary, const char* objectName) : AxisWindow(bRotary, AxisView::Graphs, objectName) {}

// Defined here, where MotorModelBinding is a complete type: the header only forward-declares it,
// and the unique_ptr member needs the full type to delete it.
GraphsWindow::~GraphsWindow() = default;

QFrame* GraphsWindow::vseLegend() const { return mLegend; }
// Needs Form_Load to have run, as mLegend is null until then; the index must be 0 to 3, since the
// panel does not check it.
QFrame* GraphsWindow::LineLegend(int index) const { return mLegend->swatch(index); }
QLabel* GraphsWindow::lblLegend(int index) const { return mLegend->label(index); }

// The controls are created once, while the view flags and marks are reset on each call, so a
// repeated load starts again with both performance curves and the safety factor on.
void GraphsWindow::Form_Load() {
    if (mBands == nullptr) {
        QWidget* client = picClient();
        mBands = new platform::qt::ToolBands(client);
        mToolBar = mBands->addToolBarBand(kTools);
        mToolBar->setParent(client);
        mToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        mBands->addPopupBand(kMenu);
        for (const ToolCaption& c : kCaptions) mBands->addTool(c.band, c.tool, QString());
        for (const char* name : kCheckable) {
            for (const char* band : {kTools, kMenu})
                if (QAction* a = mBands->tool(band, name)) a->setCheckable(true);
        }
        mBands->setToolVisible(kTools, "vseJerkLimitation", false);
        // The axis number is read at the click, not captured here, because the window may not have
        // its tag yet while it loads.
        mBands->setClickHandler([this](const QString&, const QString& tool) {
            mbFctRunWindowCommand(mnAxisNumber(), [&] { mSubToolClick(tool); });
        });
        for (int i = 0; i < 2; ++i) {
            mGraphs[static_cast<std::size_t>(i)] = new platform::qt::ChartView(client);
            mGraphs[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("grpGraph%1").arg(i));
        }
        mLegend = new PerformanceLegendPanel(client);
    }
    mbFirstActivation = true;
    mSubSetToolCaptions();
    setWindowIcon(QApplication::windowIcon());
    if (gbJerkLimitation) mBands->setToolVisible(kTools, "vseJerkLimitation", true);
    mbVelocity = mbTorque = mbJerk = false;
    mbContTorque = mbPeakTorque = mbSafetyFactor = true;
    mbOrientation() = true;
    // An empty name matches no tool, so this toggles and draws nothing and only brings the marks
    // in line with the flags.
    mbFctApplyTool(QString());
    mSubLayout();
}

void GraphsWindow::mSubSetToolCaptions() {
    for (const ToolCaption& c : kCaptions) mBands->setToolCaption(c.band, c.tool, text(c.text));
}

void GraphsWindow::mSubSetFormCaption() {
    mSubSetCaptionFromText(kTextPerformanceCurves);
    if (mbVelocity || mbTorque) mSubRefreshGraph();
}

// The tool toggles mbJerk rather than setting it, so the comparison is essential: applying it for
// an equal value would switch the S-curve to the opposite state.
void GraphsWindow::mSubSetJerkLimitation(bool bJerkLimitation) {
    if (bJerkLimitation != mbJerk) mbFctApplyTool(QStringLiteral("vseJerkLimitation"));
}

void GraphsWindow::Form_Activate() {
    gnActiveTreeNode = mnFctTreeNode();
    // An activation while the window loads, before it has its tag, is not the first one.
    if (mbFirstActivation && !Tag().isEmpty()) {
        mSubSetFormCaption();
        if (gbJerkLimitation) {
            bool active = false;
            mdFctGetJerkLimitation(mnAxisNumber(), active);
            // Assigned directly, because going through mbFctApplyTool would toggle the flag and
            // redraw at once.
            mbJerk = active;
            mBands->setToolChecked(kTools, "vseJerkLimitation", mbJerk);
        }
        mbFirstActivation = false;
        mBands->setToolChecked(kMenu, "TorqueOverSpeed", true);
        mBands->setToolChecked(kMenu, "SpeedOverTorque", false);
    }
    mSubMarkActiveTreeNode();
    if (gbRefreshTimeGraphs) mSubRefreshGraph();
}

// Returns true when the name is a view tool or help, which tells mSubToolClick to stop. Velocity
// and torque exclude each other and clear both curve flags; a curve tool clears both time flags
// but keeps the other curve. From the velocity view, vseContTorque therefore shows the continuous
// curve alone, and vsePeakTorque then adds the peak curve. Clicking vseVelocity twice leaves all
// four off, which gives the blank chart.
bool GraphsWindow::mbFctApplyTool(const QString& name) {
    bool changed = true;
    if (name == "vseVelocity") {
        mbVelocity = !mbVelocity;
        mbTorque = mbContTorque = mbPeakTorque = false;
    } else if (name == "vseTorque") {
        mbTorque = !mbTorque;
        mbVelocity = mbContTorque = mbPeakTorque = false;
    } else if (name == "vseJerkLimitation") {
        mbJerk = !mbJerk;
    } else if (name == "vseContTorque") {
        mbContTorque = !mbContTorque;
        mbVelocity = mbTorque = false;
    } else if (name == "vsePeakTorque") {
        mbPeakTorque = !mbPeakTorque;
        mbVelocity = mbTorque = false;
    } else if (name == "vseSafetyFactor") {
        mbSafetyFactor = !mbSafetyFactor;
    } else if (name == "vseHelp") {
        // Counts as handled, yet the test below keeps it from redrawing.
        mSubShowHelpTopic("PerformanceGraphs.htm");
    } else if (name == "Export") {
        // The program's export of the axis's spec sheet reports its own refusals and failures.
        if (gpfnExportSpecSheet) gpfnExportSpecSheet(mbRotary(), mnAxisNumber());
        // False sends mSubToolClick on to the menu names, where Export matches nothing, so no
        // second action follows.
        changed = false;
    } else {
        changed = false;
    }
    // A checkable QAction flips its own check mark when clicked, so the marks are rewritten from
    // the flags even when no flag changed.
    mSubSetMarks();
    if (!name.isEmpty() && changed && name != "vseHelp") mSubRefreshGraph();
    return changed;
}

void GraphsWindow::mSubSetMarks() {
    // The blank view, with all four view flags off, does not count as a time view: the safety
    // factor and orientation items stay enabled there and the S-curve tool is disabled.
    const bool timeView = mbVelocity || mbTorque;
    const std::pair<const char*, bool> states[] = {{"Velocity", mbVelocity},     {"Torque", mbTorque},
                                                   {"JerkLimitation", mbJerk},   {"ContTorque", mbContTorque},
                                                   {"PeakTorque", mbPeakTorque}, {"SafetyFactor", mbSafetyFactor}};
    for (const auto& [menuName, on] : states) {
        mBands->setToolChecked(kTools, QStringLiteral("vse") + menuName, on);
        mBands->setToolChecked(kMenu, menuName, on);
    }
    mBands->setToolEnabled(kTools, "vseJerkLimitation", timeView);
    mBands->setToolEnabled(kTools, "vseSafetyFactor", !timeView);
    const bool orientation = mbOrientation();
    mBands->setToolChecked(kMenu, "TorqueOverSpeed", orientation);
    mBands->setToolChecked(kMenu, "SpeedOverTorque", !orientation);
    for (const char* name : {"SafetyFactor", "TorqueOverSpeed", "SpeedOverTorque"})
        mBands->setToolEnabled(kMenu, name, !timeView);
}

// The shared flag is written first because mSubSetMarks reads it in each window of the kind. The
// empty names passed on below rewrite marks without redrawing.
void GraphsWindow::mSubSetOrientation(bool torqueOverSpeed) {
    mbOrientation() = torqueOverSpeed;
    mSubShowPerformanceView(PerformanceMode::Screen, SafetyChoice::AsTool, torqueOverSpeed, LegendChoice::Panel);
    // Every graph window of the kind shares the orientation: its marks follow.
    for (GraphsWindow* w : mFctOpenGraphWindows())
        if (w != nullptr && w->mBands != nullptr) w->mbFctApplyTool(QString());
    mbFctApplyTool(QString());
}

// Tool band names are settled by the first call. Menu names lack the vse prefix and fall through,
// to be mapped to the matching tool so that both bands share one set of toggle rules; an unknown
// name does nothing.
void GraphsWindow::mSubToolClick(const QString& tool) {
    if (mbFctApplyTool(tool)) return;
    if (tool == "TorqueOverSpeed")
        mSubSetOrientation(true);
    else if (tool == "SpeedOverTorque")
        mSubSetOrientation(false);
    else if (tool == "Velocity")
        mbFctApplyTool("vseVelocity");
    else if (tool == "Torque")
        mbFctApplyTool("vseTorque");
    else if (tool == "JerkLimitation")
        mbFctApplyTool("vseJerkLimitation");
    else if (tool == "ContTorque")
        mbFctApplyTool("vseContTorque");
    else if (tool == "PeakTorque")
        mbFctApplyTool("vsePeakTorque");
    else if (tool == "SafetyFactor")
        mbFctApplyTool("vseSafetyFactor");
}

void GraphsWindow::mSubUpdatePerformanceGraph(platform::view::ChartModel& chart, PerformanceMode mode,
                                              bool includeSafetyFactor, bool torqueOverSpeed, LegendChoice legend,
                                              bool showContinuous, bool showPeak) {
    fills::PerformancePlotOptions o;
    o.IncludeSafetyFactor = includeSafetyFactor;
    o.TorqueOverSpeed = torqueOverSpeed;
    o.ChartLegend = legend == LegendChoice::Chart;
    o.ShowContinuous = showContinuous;
    o.ShowPeak = showPeak;
    o.Draw = mode == PerformanceMode::Screen;
    const int16_t axis = mnAxisNumber();
    // Created at the first drawing and then kept, since the axis number comes from the tag, which
    // is set after construction.
    if (!mBinding) mBinding = std::make_unique<MotorModelBinding>(mbRotary(), axis);
    fills::PerformanceLegend rows;
    const fills::PerformancePlotValues v = fills::mSubUpdatePerformanceGraph(
        chart, mbRotary(), axis, fills::mFctAxisCurveSource(*mBinding, axis), o, &rows);
    // The legend is updated before the throw below, so that it matches what was drawn even when a
    // step failed. New captions can change the row heights, hence the new layout.
    if (legend == LegendChoice::Panel) {
        mLegend->mSubShowRows(rows);
        mSubLayout();
    }
    if (!v.Failures.empty()) throw std::runtime_error(fills::msFctPlotFailureText(v.Failures.front()));
}

void GraphsWindow::mSubDisplayPerformanceGraph(PerformanceMode mode, SafetyChoice safety, bool torqueOverSpeed,
                                               LegendChoice legend) {
    noteRefresh("mSubDisplayPerformanceGraph");
    // A time view stays what the tools show.
    if (mbVelocity || mbTorque)
        mSubRefreshGraph();
    else
        mSubShowPerformanceView(mode, safety, torqueOverSpeed, legend);
}

void GraphsWindow::mSubShowPerformanceView(PerformanceMode mode, SafetyChoice safety, bool torqueOverSpeed,
                                           LegendChoice legend) {
    const bool withFactor = safety == SafetyChoice::AsTool ? mbSafetyFactor : safety == SafetyChoice::With;
    mGraphs[0]->setVisible(true);
    mGraphs[1]->setVisible(false);
    mLegend->setVisible(true);
    mLegend->raise();
    // Lets the queued show and resize events run before the drawing starts; other queued events,
    // clicks included, can run here too.
    QApplication::processEvents();
    // The graph shows what could be drawn; a step that failed is said once.
    mbFctRunWindowCommand(mnAxisNumber(), [&] {
        mSubUpdatePerformanceGraph(mGraphs[0]->model(), mode, withFactor, torqueOverSpeed, legend, mbContTorque,
                                   mbPeakTorque);
    });
}

// The curve flags are tested first and end the method early. What remains uses chart 1: torque or
// velocity, each in an S-curve or plain form by mbJerk, or the blank chart when no view flag is
// set.
void GraphsWindow::mSubRefreshGraph() {
    noteRefresh("mSubRefreshGraph");
    const int16_t axis = mnAxisNumber();
    if (mbContTorque || mbPeakTorque) {
        mSubShowPerformanceView(PerformanceMode::Screen, SafetyChoice::AsTool, mbOrientation(), LegendChoice::Panel);
        return;
    }
    platform::view::ChartModel& chart = mGraphs[1]->model();
    std::string title = msFctGetAxisDescription(axis);
    if (title.empty()) title = msFctGetResText(kTextAxisNumber) + " " + std::to_string(axis);
    if (mbTorque || mbVelocity) {
        // The time graphs are drawn while the axis's profile window is open.
        if (mFctFindAxisWindow(mbRotary(), AxisView::Profile, Tag()) != nullptr) {
            if (mbTorque && mbJerk) {
                // The series with the segment of each sample: a segment split at a zero crossing
                // keeps its steps where they belong.
                fills::mSubUpdateJerkLimitedGraph(axis, mbRotary(), chart, false);
            } else if (mbTorque) {
                fills::mSubUpdateStepGraph(axis, mbRotary(), chart, fills::mbFctPlainGraphIncludesInertia(axis), false);
            } else {
                std::vector<double> points;
                if (mbJerk)
                    mSubGetProfilePoints(axis, points, false, false);
                else
                    mSubCalcMotionProfile(axis, -1, points, false, false);
                fills::mSubUpdateVelocityGraph(axis, chart, points, false);
            }
        }
        // Reached even when the profile window is closed: title, colour and line width are then
        // set, but no fill runs.
        chart.setThisSet(1);
        chart.setThisPoint(1);
        chart.GraphTitle = title + " - " + msFctGetResText(mbTorque ? mnSecondGraphText() : kTextVelocityGraph);
        chart.setColorData(mbTorque ? 2 : 9);
        chart.ThickLines = 1;
        chart.setDrawMode(3);
    } else {
        // All four view flags are off, so the previous graph's data and titles are cleared from
        // the chart.
        chart.DataReset();
        chart.RandomData = 0;
        chart.LineStats = 0;
        chart.LeftTitle = chart.BottomTitle = chart.GraphTitle = "";
        chart.setThisSet(1);
        for (int k = 1; k <= 4; ++k) {
            chart.setThisPoint(k);
            chart.setColorData(0);
        }
        chart.ThickLines = 0;
        chart.setDrawMode(3);
    }
    mGraphs[1]->setVisible(true);
    mLegend->setVisible(false);
    mGraphs[0]->setVisible(false);
}

void GraphsWindow::resizeEvent(QResizeEvent* event) {
    AxisWindow::resizeEvent(event);
    mSubLayout();
}

// With a client of 1000 by 600 and a tool bar 30 high, the legend takes x 800 to 1000 and chart 0
// the 800 pixels left of it, both 570 high, while chart 1 spans all 1000. In a client 150 wide the
// legend shrinks to 150 at x 0 and chart 0 gets width 0.
void GraphsWindow::mSubLayout() {
    // A resize can arrive before Form_Load has created the controls.
    if (mBands == nullptr || isMinimized()) return;
    QWidget* client = picClient();
    const int w = client->width(), h = client->height();
    const int top = mToolBar->sizeHint().height();
    mToolBar->setGeometry(0, 0, w, top);
    const int height = std::max(h - top, 0);
    // Placed before chart 0, whose width is read from the legend's x.
    mLegend->setGeometry(std::max(w - kLegendWidth, 0), top, std::min(kLegendWidth, w), height);
    // The chart draws to its own edge: it ends where the legend begins, so that no curve lies
    // under the legend.
    mGraphs[0]->setGeometry(0, top, std::max(mLegend->x(), 0), height);
    mGraphs[1]->setGeometry(0, top, w, height);
    // Follows the panel's setGeometry, because the wrapped label heights depend on its new width.
    mLegend->mSubLayoutRows();
    mLegend->raise();
}

void GraphsWindow::contextMenuEvent(QContextMenuEvent* event) {
    const QString tool = mBands->popupMenu(kMenu, event->globalPos());
    if (!tool.isEmpty()) mbFctRunWindowCommand(mnAxisNumber(), [&] { mSubToolClick(tool); });
}

void GraphsWindow::updateData(AxisChange what) {
    switch (what) {
        case AxisChange::Units:
            mSubDisplayPerformanceGraph(PerformanceMode::Screen, SafetyChoice::AsTool, mbOrientation(),
                                        LegendChoice::Panel);
            break;
        case AxisChange::Profile: {
            // An unchanged S-curve state causes no redraw here; a changed one toggles the tool,
            // which redraws the current view.
            bool jerkLimited = false;
            mdFctGetJerkLimitation(mnAxisNumber(), jerkLimited);
            mSubSetJerkLimitation(jerkLimited);
            break;
        }
        // These changes redraw nothing here.
        case AxisChange::Load:
        case AxisChange::Mechanism:
        case AxisChange::Motor:
        case AxisChange::MotorAndBrake: break;
    }
}
