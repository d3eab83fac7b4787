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
