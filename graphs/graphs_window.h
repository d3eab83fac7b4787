#pragma once
// What the rotary and linear performance graph windows share: the performance chart beside its
// legend panel, the full-width time chart, the tool band vseTools and the menu band MnuBand1
// (opened from the window's context menu), the six view flags and their tool rules. The
// performance view is drawn by fills::mSubUpdatePerformanceGraph, the time views by the axis's
// profile window's graph fills. The twins differ only through the hooks at the end.
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/view/chart_model.h"
#include "windows/axis_window.h"

class QFrame;
class QLabel;
class QToolBar;
class MotorModelBinding;
class PerformanceLegendPanel;

namespace platform::qt {
class ChartView;
class ToolBands;
}  // namespace platform::qt

// The Export tool's spec-sheet export of an axis's selected motor and drive (rotary or linear
// kind, axis number); set by the program, which hands it to the axis's selection window.
inline std::function<void(bool rotary, int16_t axis)> gpfnExportSpecSheet;

// How a performance graph ends: drawn on screen (thick lines, drawn at once), or left to the
// caller that sets line width and drawing itself.
enum class PerformanceMode : int16_t { Screen = 0, Caller = -1 };
// Whether a performance graph includes the safety factor: without, with, or as the Include
// Safety Factor tool says.
enum class SafetyChoice : int16_t { Without = 0, With = 1, AsTool = -1 };
// Where a performance graph's legend goes: the window's legend panel, or into the chart.
enum class LegendChoice : int16_t { Panel = 0, Chart = 1 };

class GraphsWindow : public AxisWindow {
    Q_OBJECT
public:
    GraphsWindow(bool bRotary, const char* objectName);
    ~GraphsWindow() override;

    // "Performance Curves", " - " and the axis title (or its number); a time view is
    // redrawn, since its title carries the axis title.
    void mSubSetFormCaption() override;
    // The profile window's S-curve change: applied as the S-Curve tool when it differs.
    Q_INVOKABLE void mSubSetJerkLimitation(bool bJerkLimitation);
    void Form_Activate() override;

    // The performance graph into a chart (the window's own, or a caller's), the legend into the
    // chart or this window's panel. A step of the graph that failed (a curve, the demand) is
    // drawn without and then thrown, named, for the caller's command guard to say.
    void mSubUpdatePerformanceGraph(platform::view::ChartModel& chart, PerformanceMode mode, bool includeSafetyFactor,
                                    bool torqueOverSpeed, LegendChoice legend, bool showContinuous, bool showPeak);
    // Shows and draws the performance view; a failing step is shown once. The unit refresh
    // calls it with Screen, AsTool, the orientation and Panel: a window whose tools show a time
    // view redraws that view.
    void mSubDisplayPerformanceGraph(PerformanceMode mode, SafetyChoice safety, bool torqueOverSpeed,
                                     LegendChoice legend);
    // Redraws the view the flags name.
    void mSubRefreshGraph();

    // A tool or menu item by its name, as a click of it.
    void mSubToolClick(const QString& tool);

    // The view state, for the tests.
    bool mbShowVelocity() const { return mbVelocity; }
    bool mbShowTorque() const { return mbTorque; }
    bool mbShowContTorque() const { return mbContTorque; }
    bool mbShowPeakTorque() const { return mbPeakTorque; }
    bool mbIncludeSafetyFactor() const { return mbSafetyFactor; }
    bool mbJerkLimitation() const { return mbJerk; }

    // Controls, for the tests and the report.
    platform::qt::ChartView* grpGraph(int index) const { return mGraphs[index == 0 ? 0 : 1]; }
    QFrame* vseLegend() const;
    QFrame* LineLegend(int index) const;
    QLabel* lblLegend(int index) const;
    platform::qt::ToolBands* ActiveBar1() const { return mBands; }

protected:
    void Form_Load() override;
    void updateData(AxisChange what) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // Hooks of the twins.
    // The shared orientation flag of the kind.
    virtual bool& mbOrientation() const = 0;
    // Text of the second time graph's title.
    virtual int16_t mnSecondGraphText() const = 0;
    // The open graph windows of the kind (orientation marks).
    virtual std::vector<GraphsWindow*> mFctOpenGraphWindows() const = 0;

private:
    bool mbFctApplyTool(const QString& name);
    void mSubSetToolCaptions();
    void mSubSetMarks();
    void mSubSetOrientation(bool torqueOverSpeed);
    void mSubShowPerformanceView(PerformanceMode mode, SafetyChoice safety, bool torqueOverSpeed, LegendChoice legend);
    void mSubLayout();

    bool mbFirstActivation = true;
    bool mbVelocity = false, mbTorque = false, mbJerk = false;
    bool mbContTorque = true, mbPeakTorque = true, mbSafetyFactor = true;

    platform::qt::ToolBands* mBands = nullptr;
    QToolBar* mToolBar = nullptr;
    std::array<platform::qt::ChartView*, 2> mGraphs{};
    PerformanceLegendPanel* mLegend = nullptr;
    std::unique_ptr<MotorModelBinding> mBinding;
};
