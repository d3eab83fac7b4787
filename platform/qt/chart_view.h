#pragma once
// The chart view: draws a chart model with Qt Charts, one line per set, on screen or into an
// image of a given size off screen.
#include <QChartView>
#include <QImage>
#include <QSize>

#include "platform/view/chart_model.h"

namespace platform::qt {

class ChartView : public QChartView {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);
    ~ChartView() override;

    // The model the view draws; its draw modes 3 and 6 redraw the view (6 also writes the
    // picture file, PictureFile & ".Bmp"). The model is owned by the view.
    platform::view::ChartModel& model() { return mModel; }
    const platform::view::ChartModel& model() const { return mModel; }

    // Rebuilds the chart from the model.
    void redraw();

    // Draws a model into an image of that size, without a window.
    static QImage mFctRenderImage(const platform::view::ChartModel& model, const QSize& size);
    // The chart laid out at a size in screen pixels and drawn scale times as many pixels each
    // way: texts and lines keep their proportions at a print resolution.
    static QImage mFctRenderImage(const platform::view::ChartModel& model, const QSize& size, double scale);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    platform::view::ChartModel mModel;
};

// Fills a chart from a model (series, axes, titles, colours, legend, line width) for a chart of
// that size: a small chart gets fewer ticks and smaller labels.
void mSubBuildChart(QChart& chart, const platform::view::ChartModel& model, const QSize& size);

}  // namespace platform::qt
