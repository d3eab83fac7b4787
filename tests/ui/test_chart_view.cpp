// The chart view draws the chart model: one line per set with its points, titles and ranges, on
// screen and into an image of a given size.
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <QtTest/QtTest>

#include "platform/qt/chart_view.h"

class TestChartView : public QObject {
    Q_OBJECT
private slots:
    void drawModeThreeRedrawsFromTheModel() {
        platform::qt::ChartView view;
        auto& m = view.model();
        m.mSubSetSeries(1, {{0, 0}, {2, 1000}, {3, 0}});
        m.LeftTitle = "rpm";
        m.BottomTitle = "s";
        m.YAxisMax = 1000;
        QVERIFY(view.chart()->series().isEmpty() ||
                static_cast<QLineSeries*>(view.chart()->series().at(0))->count() != 3);
        m.ThickLines = 1;
        m.setDrawMode(3);
        const auto series = view.chart()->series();
        QCOMPARE(series.size(), 1);
        auto* line = static_cast<QLineSeries*>(series.at(0));
        QCOMPARE(line->count(), 3);
        QCOMPARE(line->at(1), QPointF(2, 1000));
        QVERIFY(line->pen().widthF() > 2);
        auto* y = static_cast<QValueAxis*>(view.chart()->axes(Qt::Vertical).at(0));
        auto* x = static_cast<QValueAxis*>(view.chart()->axes(Qt::Horizontal).at(0));
        QCOMPARE(y->titleText(), QString("rpm"));
        QCOMPARE(x->titleText(), QString("s"));
        QVERIFY(y->min() <= 0 && y->max() >= 1000);
        QCOMPARE(x->max(), 3.0);
    }

    // Tick labels are plain numbers at every size, small tiled windows included; the X axis ends
    // where the model says when it says so.
    void plainTickLabelsAndTheModelsAxisEnd() {
        for (const QSize size : {QSize(1400, 800), QSize(240, 150), QSize(200, 120)}) {
            platform::qt::ChartView view;
            view.resize(size);
            auto& m = view.model();
            m.mSubSetSeries(1, {{0, 12000}, {6100, 8000}, {10000, 0}});
            m.YAxisMax = 12000;
            m.LabelEvery = 1000;
            m.setDrawMode(3);
            for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
                auto* axis = static_cast<QValueAxis*>(view.chart()->axes(o).at(0));
                const QByteArray format = axis->labelFormat().toLatin1();
                for (double v : {0.0, 2000.0, 5000.0, 10000.0, 12000.0}) {
                    const QString label = QString::asprintf(format.constData(), v);
                    QVERIFY2(!label.contains('e'), qPrintable(label));
                    QCOMPARE(label.toDouble(), v);
                }
            }
            m.XAxisMax = 6405;
            m.setDrawMode(3);
            QCOMPARE(static_cast<QValueAxis*>(view.chart()->axes(Qt::Horizontal).at(0))->max(), 6405.0);
        }
    }

    // Drawn at three times the pixels, the chart keeps its layout: the picture is three times
    // as large each way.
    void rendersAtAScale() {
        platform::view::ChartModel m;
        m.mSubSetSeries(1, {{0, 0}, {1, 10}, {2, 0}});
        m.YAxisMax = 10;
        QCOMPARE(platform::qt::ChartView::mFctRenderImage(m, QSize(600, 333), 3.125).size(), QSize(1875, 1041));
    }

    // A picture's legend goes under the chart, one row of two entries each (or one each when
    // they are too long for half the width), so that no entry is cut: the swatches of all four
    // sets are in the band under the plot, and nothing of the legend is in the chart's top.
    void pictureLegendUnderTheChart() {
        platform::view::ChartModel m;
        m.setNumSets(4);
        m.setNumPoints(2);
        const int16_t colours[] = {1, 2, 9, 10};  // 0,0,128; 0,128,0; 0,0,255; 0,255,0
        for (int set = 1; set <= 4; ++set) {
            m.setThisSet(set);
            for (int k = 1; k <= 2; ++k) {
                m.setThisPoint(k);
                m.setXPosData(k == 1 ? 0 : 6000);
                m.setGraphData(set);
            }
        }
        m.setThisSet(1);
        const char* names[] = {"Motor Peak Performance", "Motor Rated Performance",
                               "Application Peak Torque 0.8902 lb·in / 2400 rpm",
                               "Application RMS Torque 0.4003 lb·in / 2400 rpm"};
        for (int k = 1; k <= 4; ++k) {
            m.setThisPoint(k);
            m.setColorData(colours[k - 1]);
            m.setLegendText(names[k - 1]);
        }
        m.YAxisMax = 5;
        const QImage image = platform::qt::ChartView::mFctRenderImage(m, QSize(600, 333), 2);
        const auto hasIn = [&image](const QRect& r, QRgb c) {
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (image.pixel(x, y) == c) return true;
            return false;
        };
        // Two rows of 7.5 pt text under the plot, about 40 of the 333 pixels, drawn twice as large.
        const QRect band(0, image.height() - 90, image.width(), 90), top(0, 0, image.width(), 60);
        for (QRgb c : {qRgb(0, 0, 128), qRgb(0, 128, 0), qRgb(0, 0, 255), qRgb(0, 255, 0)}) {
            QVERIFY2(hasIn(band, c), qPrintable(QString::number(c, 16)));
            QVERIFY2(!hasIn(top, c), qPrintable(QString::number(c, 16)));
        }
    }

    void rendersIntoAnImageOfTheGivenSize() {
        platform::view::ChartModel m;
        m.mSubSetSeries(1, {{0, 0}, {1, 10}, {2, 0}});
        m.YAxisMax = 10;
        m.ThickLines = 1;
        const QImage image = platform::qt::ChartView::mFctRenderImage(m, QSize(480, 320));
        QCOMPARE(image.size(), QSize(480, 320));
        // The line is drawn: dark pixels in the plot, white ones too.
        int dark = 0, white = 0;
        for (int yy = 0; yy < image.height(); yy += 2)
            for (int xx = 0; xx < image.width(); xx += 2) {
                const QColor c = image.pixelColor(xx, yy);
                if (c.lightness() < 60) ++dark;
                if (c.lightness() > 250) ++white;
            }
        QVERIFY(dark > 50);
        QVERIFY(white > image.width() * image.height() / 16);
    }
};

QTEST_MAIN(TestChartView)
#include "test_chart_view.moc"
