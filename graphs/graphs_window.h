#pragma once
// What the rotary and linear performance graph windows share: the performance chart beside its
// legend panel, the full-width time chart, the tool band vseTools and the menu band MnuBand1
// (opened from the window's context menu), the six view flags and their tool rules. The
// performance view is drawn by graphs::mSubUpdatePerformanceGraph, the time views by the axis's
// profile window's graph fills. The twins differ only through the hooks at the end.
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "graphs/logic/performance_plot.h"
#include "platform/view/chart_model.h"
#include "windows/axis_window.h"

class QFrame;
class QLabel;
class QToolBar;
class MotorModelBinding;

namespace platform::qt {
class ChartView;
class ToolBands;
}  // namespace platform::qt

class GraphsWindow : public AxisWindow {
    Q_OBJECT
public:
    GraphsWindow(bool bRotary, const char* objectName);
    ~GraphsWindow() override;

    // Text 413 "Performance Curves", " - " and the axis title (or its number); a time view is
    // redrawn, since its title carries the axis title.
    void mSubSetFormCaption() override;
    // The profile window's S-curve change: applied as the S-Curve tool when it differs.
    Q_INVOKABLE void mSubSetJerkLimitation(bool bJerkLimitation);
    void Form_Activate() override;

    // The performance graph into any chart (the report passes its own): mode 0 ends with
    // ThickLines 1 and DrawMode 3, another mode leaves both to the caller; chartLegend False
    // writes the legend into this window's panel.
    void mSubUpdatePerformanceGraph(platform::view::ChartModel& chart, int16_t mode, bool includeSafetyFactor,
                                    bool torqueOverSpeed, bool chartLegend, bool showContinuous, bool showPeak);
    // Shows and draws the performance view. safetyChoice 0 without the safety factor, 1 with
    // it, any other value as the Include Safety Factor tool says. The unit refresh calls it with
    // 0, -1, the orientation and 0: a window whose tools show a time view redraws that view.
    void mSubDisplayPerformanceGraph(int16_t mode, int16_t safetyChoice, bool torqueOverSpeed, int16_t legend);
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
    QFrame* vseLegend() const { return mLegend; }
    QFrame* LineLegend(int index) const { return mSwatches[static_cast<std::size_t>(index)]; }
    QLabel* lblLegend(int index) const { return mLabels[static_cast<std::size_t>(index)]; }
    platform::qt::ToolBands* ActiveBar1() const { return mBands; }

protected:
    void Form_Load() override;
    void updateData(AxisChange what) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // Hooks of the twins.
    // The shared orientation flag of the kind.
    virtual bool& mbOrientation() const = 0;
    // The axis's selection window (the spec-sheet export); nullptr when none.
    virtual QObject* mFctFindSelectWindow() const = 0;
    // Text of the second time graph's title.
    virtual int16_t mnSecondGraphText() const = 0;
    // The open graph windows of the kind (orientation marks).
    virtual std::vector<GraphsWindow*> mFctOpenGraphWindows() const = 0;

private:
    bool mbFctApplyTool(const QString& name);
    void mSubSetToolCaptions();
    void mSubSetMarks();
    void mSubSetOrientation(bool torqueOverSpeed);
    void mSubShowPerformanceView(int16_t mode, int16_t safetyChoice, bool torqueOverSpeed, int16_t legend);
    void mSubLayout();
    graphs::PerformanceCurveSource mFctCurveSource();

    bool mbFirstActivation = true;
    bool mbVelocity = false, mbTorque = false, mbJerk = false;
    bool mbContTorque = true, mbPeakTorque = true, mbSafetyFactor = true;

    platform::qt::ToolBands* mBands = nullptr;
    QToolBar* mToolBar = nullptr;
    std::array<platform::qt::ChartView*, 2> mGraphs{};
    QFrame* mLegend = nullptr;
    std::array<QFrame*, 4> mSwatches{};
    std::array<QLabel*, 4> mLabels{};
    std::unique_ptr<MotorModelBinding> mBinding;
};
