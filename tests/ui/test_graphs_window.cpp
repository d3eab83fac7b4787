// The performance graph windows over the sample axes after an automatic selection: the tool
// rules of both bands, the legend panel, the time views through the profile window's fills, the
// orientation shared by the windows of a kind, the S-curve hand-over, close and unit changes.
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "calc/axis_data.h"
#include "calc/axis_records.h"
#include "calc/axis_store.h"
#include "calc/motion_segments.h"
#include "catalog/motor_model_binding.h"
#include "core/message_system.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"
#include "graphs/frmGraphs.h"
#include "graphs/frmLinearGraphs.h"
#include "platform/qt/chart_view.h"
#include "platform/qt/tool_bands.h"
#include "profile/frmLinearProfile.h"
#include "profile/frmProfile.h"
#include "report/frmReport.h"
#include "selection/frmSelect.h"
#include "selection/select_services.h"
#include "shell/window_arrays.h"
#include "shell/window_links.h"
#include "support/sample_axes.h"
#include "support/select_windows.h"

using namespace shipped_test;

namespace {

// Answers a message with OK at once, without a dialog that would hold up the test run.
struct RecordingMessages : MessagePresenter {
    int16_t mnFctShowModal(const MessageLayout&) override { return kAnswerOK; }
};

}  // namespace

// The test owns its windows through the unique_ptr members, while the program's arrays gfrmGraphs,
// gfrmProfile and their linear counterparts hold plain pointers to them. An array therefore has to
// be cleared before the windows in it are destroyed. Qt Test calls init() before each test
// function, so these start with a new profile and graph window, but the loaded program, the axis
// records and the global settings carry over from one to the next.
class TestGraphsWindow : public QObject {
    Q_OBJECT
    RecordingMessages messages;
    std::unique_ptr<frmProfile> profile;
    std::unique_ptr<frmLinearProfile> linearProfile;
    std::unique_ptr<frmGraphs> graphs, second;
    std::unique_ptr<frmLinearGraphs> linearGraphs;

    // Asks the current window at each call, because init() replaces it and a stored pointer would
    // dangle.
    platform::qt::ToolBands* bands() { return graphs->ActiveBar1(); }
    bool checked(const char* band, const char* tool) { return bands()->toolChecked(band, tool); }
    bool enabled(const char* band, const char* tool) { return bands()->toolEnabled(band, tool); }

private slots:
    // Runs once before the tests. When a check fails here, Qt Test skips the test functions, which
    // need the loaded catalog and a selected motor on both axes.
    void initTestCase() {
        const char* dir = std::getenv("CORVANE_PROGRAM_DIR");
        QVERIFY(dir != nullptr);
        QVERIFY(mbFctLoadShippedProgram(dir));
        gbJerkLimitation = true;
        // The factor that safetyFactorToolRaisesBothDemandsByTheFactor expects between its two
        // readings.
        gdMinTorqueFactor = 1.5;
        // The presenter is handed over as a plain pointer to a member, so cleanupTestCase() takes
        // it back while this object still exists.
        mSubSetMessagePresenter(&messages);
        for (bool rotary : {true, false}) {
            MotorModelBinding binding(rotary, rotary ? kRotaryAxis : kLinearAxis);
            QVERIFY(mbFctAutoSelect(binding, rotary ? 2 : 0));  // a servo: curves from the motor model
        }
    }
    // The order matters: first the arrays let go of the windows, then the windows are destroyed,
    // and the program's data is unloaded last, when no window is left that could use it.
    void cleanupTestCase() {
        gfrmGraphs.clear();
        gfrmLinearGraphs.clear();
        gfrmProfile.clear();
        gfrmLinearProfile.clear();
        graphs.reset();
        second.reset();
        linearGraphs.reset();
        profile.reset();
        linearProfile.reset();
        mSubSetMessagePresenter(nullptr);
        mSubUnloadShippedProgram();
    }
    // Also called directly by the tool table test, once per row. The profile window is built and
    // activated before the graph window because the time views take their curves from it. Tags are
    // set before activation, since they tell a window its axis.
    void init() {
        gfrmGraphs.clear();
        gfrmProfile.clear();
        gfrmLinearGraphs.clear();
        gfrmLinearProfile.clear();
        second.reset();
        linearGraphs.reset();
        linearProfile.reset();
        profile = std::make_unique<frmProfile>();
        profile->setTag("1");
        profile->Form_Activate();
        graphs = std::make_unique<frmGraphs>();
        graphs->setTag("1");
        graphs->resize(900, 600);
        // Entry 0 stays empty; the window stands at index 1.
        gfrmProfile = {nullptr, profile.get()};
        gfrmGraphs = {nullptr, graphs.get()};
        gbRefreshTimeGraphs = true;
        graphs->Form_Activate();
    }

    // A new window: the performance view with both curves, the safety factor and torque over
    // speed; the tools of the time views follow.
    void newWindowShowsThePerformanceViewWithBothCurves() {
        QVERIFY(graphs->mbShowContTorque() && graphs->mbShowPeakTorque() && graphs->mbIncludeSafetyFactor());
        QVERIFY(!graphs->mbShowVelocity() && !graphs->mbShowTorque());
        QVERIFY(graphs->grpGraph(0)->isVisibleTo(graphs.get()));
        QVERIFY(!graphs->grpGraph(1)->isVisibleTo(graphs.get()));
        QVERIFY(graphs->vseLegend()->isVisibleTo(graphs.get()));
        const auto& chart = graphs->grpGraph(0)->model();
        // Two motor curves and two demands of the application make four sets. The legend rows
        // further down name them, counted from 0, while Series() is asked from 1 on.
        QCOMPARE(chart.NumSets(), 4);
        QCOMPARE(chart.NumPoints(), 100);
        MotorRecord motor;
        mnFctGetMotorRecord(kRotaryAxis, motor);
        QCOMPARE(QString::fromStdString(chart.GraphTitle), QString::fromStdString(motor.MotorProductKey));
        QVERIFY(checked("MnuBand1", "TorqueOverSpeed") && !checked("MnuBand1", "SpeedOverTorque"));
        QCOMPARE(graphs->windowTitle(), ui::text(kTextPerformanceCurves) + " - 1");
        // The legend: four rows, the demand rows with their values in the display units.
        const QStringList heads = {ui::text(kTextMotorPeakPerformance), ui::text(kTextMotorRatedPerformance),
                                   ui::text(kTextApplicationPeakTorque), ui::text(kTextApplicationRmsTorque)};
        for (int k = 0; k < 4; ++k) {
            QVERIFY(graphs->lblLegend(k)->isVisibleTo(graphs.get()));
            QVERIFY(graphs->LineLegend(k)->isVisibleTo(graphs.get()));
            // Only the start is compared, because the demand rows carry their values after the
            // heading.
            QVERIFY2(graphs->lblLegend(k)->text().startsWith(heads[k]), qPrintable(graphs->lblLegend(k)->text()));
        }
        QVERIFY(graphs->lblLegend(3)->text().contains("\n"));
        QVERIFY(graphs->lblLegend(3)->text().endsWith(" rpm"));
    }

    // Drawing the model motor's curves leaves the axis's ambient temperature and supply as they
    // are (the selection window shows them, the search and the report use them).
    void performanceGraphLeavesTheAxisAmbient() {
        // The value 40 differs from the 25 set at the end, so a drawing that wrote its own
        // temperature into the axis would show. The window draws twice in between, by the tool and
        // by the activation.
        mSubSetAmbientTemperature(kRotaryAxis, 40);
        graphs->mSubToolClick("vsePerformance");
        graphs->Form_Activate();
        QCOMPARE(graphs->grpGraph(0)->model().NumSets(), 4);
        QCOMPARE(mvFctGetAmbientTemperature(kRotaryAxis), 40.0);
        mSubSetAmbientTemperature(kRotaryAxis, 25);
    }

    // The tool table: which tool sets which flags, marks and enabled states, and what shows.
    void toolsSwitchTheViewsAsTheirRulesSay() {
        // One row of the table: the tools clicked one after another on a new window, then the four
        // view flags and the chart expected afterwards.
        struct Case {
            const char* name;
            // Names with the prefix vse belong to the tool bar, the plain ones to the menu;
            // mSubToolClick takes both.
            QStringList clicks;
            bool velocity, torque, cont, peak;
            bool timeChartShown;
            QString title;  // of the time chart, when shown
        };
        const QString axis = ui::text(kTextAxisNumber) + " 1 - ";
        // A new window starts with both curves on and both time views off. Time views and curves
        // exclude each other: vseTorque clears both curves, and vseContTorque after it clears
        // torque and brings back the continuous curve alone. Clicking a shown view again turns it
        // off without bringing the curves back, so everything is off and the time chart stands
        // there with an empty title.
        const Case cases[] = {
            {"velocity", {"vseVelocity"}, true, false, false, false, true, axis + ui::text(kTextVelocityGraph)},
            {"torque from the menu", {"Torque"}, false, true, false, false, true, axis + ui::text(kTextTorqueGraph)},
            {"velocity off again", {"vseVelocity", "vseVelocity"}, false, false, false, false, true, ""},
            {"continuous after a time view", {"vseTorque", "vseContTorque"}, false, false, true, false, false, ""},
            {"peak off", {"vsePeakTorque"}, false, false, true, false, false, ""},
            {"both curves off", {"vsePeakTorque", "ContTorque"}, false, false, false, false, true, ""},
        };
        for (const Case& c : cases) {
            // New windows for each row; otherwise the flags left by the row before would be the
            // starting point.
            init();
            for (const QString& tool : c.clicks) graphs->mSubToolClick(tool);
            // Not the same as timeChartShown: with everything off the empty time chart is shown,
            // yet no time view is on, so the safety factor and orientation tools stay enabled.
            const bool timeView = c.velocity || c.torque;
            QVERIFY2(graphs->mbShowVelocity() == c.velocity && graphs->mbShowTorque() == c.torque &&
                         graphs->mbShowContTorque() == c.cont && graphs->mbShowPeakTorque() == c.peak,
                     c.name);
            // Each flag is marked twice, in the tool bar and in the menu, and the two must agree.
            // Only the first entry names std::tuple; the others are converted to the type deduced
            // from it.
            for (auto [tool, menu, on] : {std::tuple{"vseVelocity", "Velocity", c.velocity},
                                          {"vseTorque", "Torque", c.torque},
                                          {"vseContTorque", "ContTorque", c.cont},
                                          {"vsePeakTorque", "PeakTorque", c.peak}}) {
                QVERIFY2(checked("vseTools", tool) == on, c.name);
                QVERIFY2(checked("MnuBand1", menu) == on, c.name);
            }
            QVERIFY2(enabled("vseTools", "vseJerkLimitation") == timeView, c.name);
            QVERIFY2(enabled("vseTools", "vseSafetyFactor") == !timeView, c.name);
            for (const char* menu : {"SafetyFactor", "TorqueOverSpeed", "SpeedOverTorque"})
                QVERIFY2(enabled("MnuBand1", menu) == !timeView, c.name);
            // Unlike its tool bar twin, the menu item stays enabled in the performance view too.
            QVERIFY2(enabled("MnuBand1", "JerkLimitation"), c.name);
            QVERIFY2(graphs->grpGraph(1)->isVisibleTo(graphs.get()) == c.timeChartShown, c.name);
            QVERIFY2(graphs->grpGraph(0)->isVisibleTo(graphs.get()) == !c.timeChartShown, c.name);
            QVERIFY2(graphs->vseLegend()->isVisibleTo(graphs.get()) == !c.timeChartShown, c.name);
            if (c.timeChartShown) QCOMPARE(QString::fromStdString(graphs->grpGraph(1)->model().GraphTitle), c.title);
        }
    }

    // Tools that change no view state draw nothing; Export hands the axis to the program's
    // spec-sheet export.
    void exportUnknownNamesAndTheSameSCurveStateDrawNothing() {
        // The draws of both charts are added up, so a redraw of either one would be noticed.
        const int draws = graphs->grpGraph(0)->model().DrawCount() + graphs->grpGraph(1)->model().DrawCount();
        std::vector<std::pair<bool, int16_t>> exported;
        // The function refers to the local vector, so it is removed right after the click, before
        // a failing check could leave the test and the vector behind it.
        gpfnExportSpecSheet = [&](bool rotary, int16_t axis) { exported.emplace_back(rotary, axis); };
        bands()->clickTool("vseTools", "Export");
        gpfnExportSpecSheet = nullptr;
        QCOMPARE(exported, (std::vector<std::pair<bool, int16_t>>{{true, kRotaryAxis}}));
        graphs->mSubToolClick("Export");  // no export installed: nothing happens
        graphs->mSubToolClick("NoSuchTool");
        // The S-curve is already off in this window, so the call changes nothing and must not
        // draw.
        graphs->mSubSetJerkLimitation(false);
        QCOMPARE(graphs->grpGraph(0)->model().DrawCount() + graphs->grpGraph(1)->model().DrawCount(), draws);
        // In the performance view the S-Curve tool is disabled, yet the menu item flips the state
        // and the view is drawn again.
        QVERIFY(!enabled("vseTools", "vseJerkLimitation"));
        graphs->mSubToolClick("JerkLimitation");
        QVERIFY(graphs->mbJerkLimitation());
        QCOMPARE(graphs->grpGraph(0)->model().DrawCount(), draws + 1);
    }

    // The program's link takes the Export tool to the axis's selection window: its export asks
    // for the workbook under the selected pair's name (cancelled here).
    void exportReachesTheAxisSelectionWindow() {
        // Installs the real export function in gpfnExportSpecSheet, which the test removes again
        // below.
        mSubLinkWindows();
        std::unique_ptr<SelectWindow> select = mFctOpenSampleSelectWindow(true);
        // The cast holds because the sample window was opened for the rotary axis. The array gets
        // a plain pointer and is cleared before select is destroyed.
        gfrmSelect = {nullptr, static_cast<frmSelect*>(select.get())};
        QStringList proposed;
        gSelectionServices().SaveFileName = [&](QWidget*, const QString&, const QString& path, const QString&) {
            proposed << path;
            return QString();
        };
        bands()->clickTool("vseTools", "Export");
        // All three globals are reset before the first check. A failing QCOMPARE returns at once
        // and would otherwise leave a function that refers to the local list, or a pointer to a
        // destroyed window.
        gSelectionServices().SaveFileName = nullptr;
        gfrmSelect.clear();
        gpfnExportSpecSheet = nullptr;
        QCOMPARE(proposed.size(), 1);
        QCOMPARE(QFileInfo(proposed[0]).fileName(), QString::fromStdString(msFctGetMotorProductKey(kRotaryAxis) + "_" +
                                                                           msFctGetDrive(kRotaryAxis) + ".xlsx"));
    }

    void timeViewsTakeTheProfileWindowsCurvesAndTheirOwnColours() {
        graphs->mSubToolClick("vseVelocity");
        // A reference to the chart's model, not a copy: after the click on vseTorque below, the
        // same name reads the torque curve.
        const auto& chart = graphs->grpGraph(1)->model();
        QCOMPARE(chart.SetColour(1), platform::view::mFctPaletteColour(9));
        QCOMPARE(chart.ThickLines, int16_t(1));
        // The sample: 1200 rpm at the screw, reached at 0.2 s.
        const auto points = chart.Series(1);
        QVERIFY(points.size() >= 3);
        QCOMPARE(points[0].y, 0.0);
        QVERIFY(qAbs(points[1].x - 0.2) < 1e-6);
        QVERIFY(qAbs(points[1].y - 1200) < 1e-9);
        graphs->mSubToolClick("vseTorque");
        QCOMPARE(chart.SetColour(1), platform::view::mFctPaletteColour(2));
        QVERIFY(chart.Series(1).size() > 2);
    }

    // S-curve on, a segment from +600 to -600 rpm (split by the sampling where it crosses zero):
    // the torque series of the graph window and of the report are the profile window's, point
    // for point, each sample's step in its own segment.
    void sCurveTorqueGraphsEqualTheProfileWindows() {
        AxisRecord& axis = *mFctFindAxis(kRotaryAxis);
        // The sample axis as it was for the tests after this one, however this one ends.
        struct Restore {
            AxisRecord& axis;
            // Copied before the first change below. The destructor also runs when a failing check
            // returns early, so the changed motion does not reach the later tests.
            const AxisRecord saved;
            ~Restore() { axis = saved; }
        } restore{axis, axis};
        // One row per segment: start speed, end speed, time. The segments join up, 0 to 600, 600
        // to -600, -600 to 0, and each takes 1 s.
        const double moves[][3] = {{0, 600, 1}, {600, -600, 1}, {-600, 0, 1}};
        for (int16_t k = 0; k < kMaxMotionSegments; ++k)
            for (int16_t p : {kSegParamStartVelocity, kSegParamEndVelocity, kSegParamTime, kSegParamAcceleration,
                              kSegParamDistance})
                mSubSetSegmentParameterValue(kRotaryAxis, k, p, k < 3 && p <= kSegParamTime ? moves[k][p] : 0);
        axis.NumberOfMotionSegments = 3;
        axis.JerkLimitationActive = true;
        axis.JerkLimitation = 100;
        // The torque box has to be ticked before the activation, which reads the changed axis and
        // fills the second graph with the curve compared below.
        profile->chkTorque()->setChecked(true);
        profile->Form_Activate();
        QVERIFY(profile->mbJerkLimitationActive());
        const std::vector<platform::view::ChartPoint> own = profile->grpSecond()->model().Series(1);
        // The two ends of three segments would make 6 points; more than that shows that the curve
        // was sampled in between.
        QVERIFY(own.size() > 6);

        graphs->mSubSetJerkLimitation(true);
        graphs->mSubToolClick("vseTorque");
        // Compared without a tolerance: the graph window must hold the very same points, not
        // merely close ones.
        QCOMPARE(graphs->grpGraph(1)->model().Series(1), own);

        frmReport report;
        report.setTag("1");
        report.Form_Activate();
        report.mSubShowReport();  // draws the graph pictures
        // The report's grpGraph() gives the chart model itself, without a view around it as in the
        // windows.
        QCOMPARE(report.grpGraph(1).Series(1), own);
    }

    void safetyFactorToolRaisesBothDemandsByTheFactor() {
        // Series 3 is a demand of the application. It is copied, because the click draws the chart
        // anew.
        const auto before = graphs->grpGraph(0)->model().Series(3);
        graphs->mSubToolClick("vseSafetyFactor");
        // A new window includes the factor, so the first click takes it out and the later reading
        // is the smaller one.
        QVERIFY(!graphs->mbIncludeSafetyFactor());
        const auto after = graphs->grpGraph(0)->model().Series(3);
        QVERIFY(after[0].y > 0);
        // With the factor 1.5 a demand of 2 is drawn as 3. The tolerance is relative to the value,
        // and the check before it rules out 0 = 1.5 * 0, which would pass with any factor. The
        // speed, compared next, must not be scaled.
        QVERIFY(qAbs(before[0].y - 1.5 * after[0].y) < 1e-9 * before[0].y);
        QCOMPARE(after[1].x, before[1].x);
    }

    // The orientation is shared by the windows of a kind: every open window's marks follow.
    void orientationTurnsTheGraphAndTheMarksOfEveryWindow() {
        // This window is never activated here, so the marks checked below can only come from the
        // click in the other window, which has to go through the whole array.
        second = std::make_unique<frmGraphs>();
        second->setTag("3");
        gfrmGraphs.push_back(second.get());
        const auto before = graphs->grpGraph(0)->model().Series(1);
        graphs->mSubToolClick("SpeedOverTorque");
        QVERIFY(!gbTorqueOverSpeed);
        const auto after = graphs->grpGraph(0)->model().Series(1);
        // Turning the graph swaps the coordinates: a point (x, y) becomes (y, x). Point 5 stands
        // for the curve.
        QCOMPARE(after[5].x, before[5].y);
        QCOMPARE(after[5].y, before[5].x);
        for (GraphsWindow* w : {static_cast<GraphsWindow*>(graphs.get()), static_cast<GraphsWindow*>(second.get())}) {
            QVERIFY(w->ActiveBar1()->toolChecked("MnuBand1", "SpeedOverTorque"));
            QVERIFY(!w->ActiveBar1()->toolChecked("MnuBand1", "TorqueOverSpeed"));
        }
        // Turning back is more than a second check: gbTorqueOverSpeed is global and init() does
        // not reset it, so the next tests would start with the turned graph.
        graphs->mSubToolClick("TorqueOverSpeed");
        QVERIFY(gbTorqueOverSpeed);
        QVERIFY(second->ActiveBar1()->toolChecked("MnuBand1", "TorqueOverSpeed"));
    }

    // The profile window's S-curve tool reaches the graph window; the same state again draws
    // nothing.
    void profileSCurveToolSwitchesTheGraphWindow() {
        // With the torque view shown, the S-curve change is drawn in chart 1, whose draws are
        // counted.
        graphs->mSubToolClick("vseTorque");
        const int draws = graphs->grpGraph(1)->model().DrawCount();
        profile->mSubToolClick("vseJerkLimitation");
        QVERIFY(graphs->mbJerkLimitation());
        QVERIFY(graphs->ActiveBar1()->toolChecked("vseTools", "vseJerkLimitation"));
        // Exactly one more draw: the change must arrive, but not be drawn twice on its way between
        // the windows.
        QCOMPARE(graphs->grpGraph(1)->model().DrawCount(), draws + 1);
        graphs->mSubSetJerkLimitation(true);
        QCOMPARE(graphs->grpGraph(1)->model().DrawCount(), draws + 1);
        profile->mSubToolClick("vseJerkLimitation");
        QVERIFY(!graphs->mbJerkLimitation());
    }

    // A unit change redraws the view the tools show, in the new units.
    void unitChangeRedrawsTheShownView() {
        const QString before = graphs->lblLegend(2)->text();
        // The unit is global. It is put back before the first check, so that a failure cannot
        // leave the later tests in the other unit.
        const int16_t saved = gnMTorque;
        // Picks a unit that differs from the current one: 1 becomes 0, anything else becomes 1.
        gnMTorque = gnMTorque == 1 ? 0 : 1;
        graphs->mSubDisplayPerformanceGraph(PerformanceMode::Screen, SafetyChoice::AsTool, gbTorqueOverSpeed,
                                            LegendChoice::Panel);
        const QString after = graphs->lblLegend(2)->text();
        gnMTorque = saved;
        QVERIFY2(before != after, qPrintable(after));
        // section() splits at the spaces and counts from the end: of the words a b c d e it takes
        // b. In this row that is the torque unit, which the axis title must show as well. The
        // chart still has the other unit, because restoring gnMTorque draws nothing.
        QCOMPARE(QString::fromStdString(graphs->grpGraph(0)->model().LeftTitle), after.section(' ', -4, -4));

        graphs->mSubToolClick("vseVelocity");
        // The same call as above, but now the velocity view is on: the tools decide what is drawn,
        // so the time chart has to stay and the legend must not come back.
        graphs->mSubDisplayPerformanceGraph(PerformanceMode::Screen, SafetyChoice::AsTool, gbTorqueOverSpeed,
                                            LegendChoice::Panel);
        QVERIFY(graphs->grpGraph(1)->isVisibleTo(graphs.get()));
        QVERIFY(!graphs->vseLegend()->isVisibleTo(graphs.get()));
        QCOMPARE(QString::fromStdString(graphs->grpGraph(1)->model().GraphTitle),
                 ui::text(kTextAxisNumber) + " 1 - " + ui::text(kTextVelocityGraph));
    }

    void closeMinimisesTheWindow() {
        graphs->show();
        // Closing only minimises the window. It stays loaded, so the pointer in gfrmGraphs remains
        // usable.
        graphs->close();
        QVERIFY(graphs->isMinimized());
        QVERIFY(graphs->mbLoaded());
    }

    void linearWindowShowsForcesAndTheForceGraph() {
        linearProfile = std::make_unique<frmLinearProfile>();
        linearProfile->setTag("2");
        linearProfile->Form_Activate();
        linearGraphs = std::make_unique<frmLinearGraphs>();
        linearGraphs->setTag("2");
        // The linear windows stand at index 1 as well, although their Tag is 2: the axis comes
        // from the Tag, as the title checked at the end shows.
        gfrmLinearProfile = {nullptr, linearProfile.get()};
        gfrmLinearGraphs = {nullptr, linearGraphs.get()};
        linearGraphs->Form_Activate();
        // Rows 2 and 3 are the demand rows, as in the rotary window, but named as forces.
        QVERIFY(linearGraphs->lblLegend(2)->text().startsWith(ui::text(kTextApplicationPeakForce)));
        QVERIFY(linearGraphs->lblLegend(3)->text().startsWith(ui::text(kTextApplicationRmsForce)));
        QCOMPARE(linearGraphs->grpGraph(0)->model().NumSets(), 4);
        // The tool keeps its rotary name in the linear window; only the texts speak of force.
        linearGraphs->mSubToolClick("vseTorque");
        QCOMPARE(QString::fromStdString(linearGraphs->grpGraph(1)->model().GraphTitle),
                 ui::text(kTextAxisNumber) + " 2 - " + ui::text(kTextForceGraph));
    }
};

QTEST_MAIN(TestGraphsWindow)
#include "test_graphs_window.moc"
