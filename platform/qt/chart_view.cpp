/*
 * Draws a ChartModel as a Qt line chart, in a widget and into images. mSubBuildChart is the shared
 * part: it fills a chart with the model's sets and picks font sizes and ticks to suit the given
 * size. The widget builds a new chart at each resize and whenever the model calls its draw
 * handler, which can also save a picture. The image path builds a chart of its own in a temporary
 * scene and paints the legend below it by hand.
 */
#include "platform/qt/chart_view.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::qt {

namespace {

QColor toColour(const platform::view::ChartRgb& c) { return QColor(c.r, c.g, c.b); }

void setAxisTitle(QValueAxis* axis, const std::string& title, bool small) {
    axis->setTitleText(QString::fromStdString(title));
    QFont f = axis->titleFont();
    f.setPointSizeF(small ? 6.5 : 8);
    f.setBold(false);
    axis->setTitleFont(f);
    QFont l = axis->labelsFont();
    l.setPointSizeF(small ? 6.5 : 7.5);
    axis->setLabelsFont(l);
}

// The smallest of 1, 2 or 5 times a power of ten that is at least the step.
double niceStep(double step) {
    // Written as a negation so that NaN is caught along with zero and negative steps.
    if (!(step > 0) || !std::isfinite(step)) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    // A step of 3 gives 5, and 0.7 gives 10 * 0.1 = 1. The tolerance keeps a step a hair above 2,
    // from rounding, at 2 instead of raising it to 5.
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= step * (1 - 1e-9)) return m * power;
    return 10 * power;
}

}  // namespace

void mSubBuildChart(QChart& chart, const platform::view::ChartModel& model, const QSize& size) {
    const bool narrow = size.width() < 260, low = size.height() < 170;
    chart.removeAllSeries();
    for (QAbstractAxis* a : chart.axes()) {
        // removeAxis hands ownership back to the caller, so the axis has to be deleted here.
        chart.removeAxis(a);
        delete a;
    }
    chart.setTitle(QString::fromStdString(model.GraphTitle));
    chart.setMargins(QMargins(2, 2, 2, 2));
    if (chart.layout() != nullptr) chart.layout()->setContentsMargins(0, 0, 0, 0);
    chart.setBackgroundRoundness(0);

    auto* xAxis = new QValueAxis;
    auto* yAxis = new QValueAxis;
    chart.addAxis(xAxis, Qt::AlignBottom);
    chart.addAxis(yAxis, Qt::AlignLeft);
    setAxisTitle(xAxis, model.BottomTitle, narrow || low);
    setAxisTitle(yAxis, model.LeftTitle, narrow || low);

    // Both start at 0, so the range gathered from the points takes in 0 even when they all lie to
    // one side of it.
    double xMin = 0, xMax = 0;
    bool legend = false;
    for (int set = 1; set <= model.NumSets(); ++set) {
        const std::vector<platform::view::ChartPoint> points = model.Series(set);
        QList<QPointF> list;
        list.reserve(static_cast<qsizetype>(points.size()));
        for (const auto& p : points) {
            list.append(QPointF(p.x, p.y));
            xMin = std::min(xMin, p.x);
            xMax = std::max(xMax, p.x);
        }
        auto* series = new QLineSeries;
        series->replace(list);
        QPen pen(toColour(model.SetColour(set)));
        pen.setWidthF(model.ThickLines ? 2.5 : 1.0);
        series->setPen(pen);
        const std::string name = model.SetLegend(set);
        series->setName(QString::fromStdString(name));
        legend = legend || !name.empty();
        chart.addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }
    // A maximum set in the model wins over the points, even a smaller one, as long as it is above
    // xMin. If there is still nothing to span, as with no points and no maximum, the axis runs
    // from 0 to 1.
    if (model.XAxisMax > xMin) xMax = model.XAxisMax;
    if (!(xMax > xMin)) xMax = xMin + 1;
    xAxis->setRange(xMin, xMax);
    const double interval = platform::view::mdFctTickInterval(xMin, xMax, model.LabelEvery);
    const double maxTicks = narrow ? 4 : 40;
    // For 0 to 100 an interval of 10 makes 10 steps. A wide chart takes them; a narrow one allows
    // 4 and goes to niceStep(100 / 2) = 50, with labels at 0, 50 and 100.
    if (interval > 0 && (xMax - xMin) / interval <= maxTicks) {
        xAxis->setTickType(QValueAxis::TicksDynamic);
        xAxis->setTickAnchor(0);
        xAxis->setTickInterval(interval);
        xAxis->setLabelFormat("%g");
    } else {
        // Round steps of 1, 2 or 5 times a power of ten, the range kept as it is.
        xAxis->setTickType(QValueAxis::TicksDynamic);
        xAxis->setTickAnchor(0);
        xAxis->setTickInterval(niceStep((xMax - xMin) / (narrow ? 2 : 5)));
        xAxis->setLabelFormat("%g");  // plain numbers, never 5e+03
    }
    const auto range = platform::view::mFctShownYRange(model);
    const double pad = (range.max - range.min) * 0.05;
    // The 5 percent of headroom goes below the range only when it starts under 0, so a chart that
    // starts at 0 keeps its base there.
    yAxis->setRange(range.min < 0 ? range.min - pad : range.min, range.max + pad);
    yAxis->setTickCount(low ? 3 : 5);
    yAxis->applyNiceNumbers();
    // Ticks counted from 0, so that the zero line is labelled 0 and not a rounding remainder.
    if (yAxis->tickCount() > 1 && yAxis->max() > yAxis->min()) {
        // Must follow applyNiceNumbers, which changes both the range and the tick count: 0 to 200
        // with 5 ticks gives a step of 50.
        const double step = (yAxis->max() - yAxis->min()) / (yAxis->tickCount() - 1);
        yAxis->setTickType(QValueAxis::TicksDynamic);
        yAxis->setTickAnchor(0);
        yAxis->setTickInterval(step);
    }
    yAxis->setLabelFormat("%g");
    chart.legend()->setVisible(legend);
}

ChartView::ChartView(QWidget* parent) : QChartView(new QChart, parent) {
    setRenderHint(QPainter::Antialiasing);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    chart()->legend()->setVisible(false);
    // The handler captures this view, so the destructor takes it off the model again. In mode 6
    // with a picture name it also saves an image at the view's current size.
    mModel.setDrawHandler([this](int16_t mode) {
        redraw();
        if (mode == 6 && !mModel.PictureFile.empty())
            mFctRenderImage(mModel, size()).save(QString::fromStdString(mModel.PictureFile + ".Bmp"), "BMP");
    });
    redraw();
}

ChartView::~ChartView() { mModel.setDrawHandler(nullptr); }

void ChartView::redraw() {
    // A fresh chart each time: no item of the last drawing stays behind in the scene.
    auto* fresh = new QChart;
    fresh->setAnimationOptions(QChart::NoAnimation);
    mSubBuildChart(*fresh, mModel, size());
    QChart* old = chart();
    // setChart releases the old chart to the caller, so it is deleted here, after the view has let
    // go of it. A pointer taken from chart() does not survive a redraw.
    setChart(fresh);
    delete old;
    viewport()->update();
}

void ChartView::resizeEvent(QResizeEvent* event) {
    // Tick counts and label sizes follow the view's size.
    redraw();
    // Called after the redraw, so that the base class handles the event with the new chart in
    // place.
    QChartView::resizeEvent(event);
}

QImage ChartView::mFctRenderImage(const platform::view::ChartModel& model, const QSize& size) {
    return mFctRenderImage(model, size, 1.0);
}

QImage ChartView::mFctRenderImage(const platform::view::ChartModel& model, const QSize& size, double scale) {
    const QSize layout = size.expandedTo(QSize(1, 1));
    // Layout stays in the units of size and only the painter is scaled: 400 x 300 at scale 2 gives
    // 800 x 600 pixels with the same ticks and legend rows. A scale of 0 or less counts as 1.
    const double k = scale > 0 ? scale : 1.0;
    QImage image(
        QSize(static_cast<int>(std::lround(layout.width() * k)), static_cast<int>(std::lround(layout.height() * k)))
            .expandedTo(QSize(1, 1)),
        QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);

    // The legend goes under the chart, its entries whole: two to a row when they fit, else one.
    struct Entry {
        QString text;
        QColor colour;
    };
    std::vector<Entry> entries;
    for (int set = 1; set <= model.NumSets(); ++set) {
        const std::string name = model.SetLegend(set);
        if (!name.empty()) entries.push_back({QString::fromStdString(name), toColour(model.SetColour(set))});
    }
    QFont legendFont;
    legendFont.setPointSizeF(7.5);
    const QFontMetricsF metrics(legendFont, &image);
    constexpr double kSwatch = 14, kGap = 6;
    double widest = 0;
    for (const Entry& e : entries) widest = std::max(widest, metrics.horizontalAdvance(e.text));
    const double column = layout.width() / 2.0;
    // At a width of 400 a column is 200, so two entries share a row while the widest text is at
    // most 200 - 14 - 12 = 174.
    const int perRow = widest + kSwatch + 2 * kGap <= column ? 2 : 1;
    // Rounded up, so three entries at two to a row take two rows, and no entries take none.
    const int rows =
        static_cast<int>((entries.size() + static_cast<std::size_t>(perRow) - 1) / static_cast<std::size_t>(perRow));
    const double rowHeight = metrics.height() + 4;
    const double band = rows > 0 ? rows * rowHeight + 6 : 0;
    const QSizeF chartSize(layout.width(), std::max(1.0, layout.height() - band));

    QChart chart;
    chart.setAnimationOptions(QChart::NoAnimation);
    // Built for the height left above the legend band, so a tall legend can bring on the small
    // fonts and fewer ticks.
    mSubBuildChart(chart, model, chartSize.toSize());
    // Must come after the build, which shows the chart's own legend when a set has a name; the
    // entries would then appear twice.
    chart.legend()->setVisible(false);
    chart.resize(chartSize);
    QGraphicsScene scene;
    scene.addItem(&chart);
    scene.setSceneRect(QRectF(QPointF(0, 0), chartSize));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(k, k);
    scene.render(&painter, QRectF(QPointF(0, 0), chartSize), scene.sceneRect());
    painter.setFont(legendFont);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int row = static_cast<int>(i) / perRow, col = static_cast<int>(i) % perRow;
        const double x = kGap + col * column, y = chartSize.height() + 3 + row * rowHeight;
        painter.fillRect(QRectF(x, y + rowHeight / 2 - 1.5, kSwatch, 3), entries[i].colour);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x + kSwatch + kGap / 2, y, layout.width() - x - kSwatch, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, entries[i].text);
    }
    painter.end();
    // addItem gave the scene ownership of a chart that lives on the stack. Without this the
    // scene's destructor would delete it.
    scene.removeItem(&chart);
    return image;
}

}  // namespace platform::qt
