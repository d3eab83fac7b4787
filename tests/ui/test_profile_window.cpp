// The motion profile windows driven through their grids and tools, over the shipped settings
// database: quick setup in both modes, segment edits with the end-velocity hand-over, key
// refusals, unit changes, the motion-mode switch, S-curve on and off, graph points, and what the
// other windows of the axis are told of a profile edit and take from one written elsewhere.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/axis_data.h"
#include "calc/axis_records.h"
#include "calc/axis_store.h"
#include "calc/linear_force.h"
#include "calc/mechanism_chain.h"
#include "calc/motion_segments.h"
#include "calc/profile_sampling.h"
#include "calc/quick_setup.h"
#include "calc/rotary_axis.h"
#include "core/message_system.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "graphs/frmGraphs.h"
#include "platform/qt/chart_view.h"
#include "platform/qt/parameter_grid.h"
#include "platform/qt/tool_bands.h"
#include "profile/frmLinearProfile.h"
#include "profile/frmProfile.h"
#include "windows/axis_notifier.h"

using platform::qt::ParameterGrid;
using platform::view::ChartPoint;

namespace {

struct RecordingMessages : MessagePresenter {
    std::vector<MessageLayout> shown;
    int16_t mnFctShowModal(const MessageLayout& layout) override {
        shown.push_back(layout);
        return kAnswerOK;
    }
};

// Types keys into a cell as the user would: the edit opens, each key passes the filter, Enter
// ends it.
QString typeInto(ParameterGrid* grid, int row, int col, const QString& keys) {
    grid->setCurrentCell(row - 1, col);
    grid->mSubStartEdit();
    if (!grid->isEditing()) return QStringLiteral("<no edit>");
    for (QChar k : keys) grid->mSubTypeKey(QString(k));
    const QString typed = grid->EditText();
    grid->mSubCommitEdit();
    return typed;
}

std::vector<ChartPoint> points(platform::qt::ChartView* view) { return view->model().Series(1); }

}  // namespace

class TestProfileWindow : public QObject {
    Q_OBJECT
    RecordingMessages messages;
    std::unique_ptr<ProfileWindow> w;

    frmProfile* rotary() { return static_cast<frmProfile*>(w.get()); }

    // leadMillimetres > 0: the chain ends in a leadscrew of that lead (mm/rev).
    void open(bool rotaryAxis, double leadMillimetres = 0) {
        w.reset();
        mSubResetAxisStoreState();
        mSubResetMechanismChainState();
        mSubAddAxis(1, rotaryAxis ? -1 : 1);
        if (leadMillimetres > 0) {
            mSubAppendMechanism(1, 5);
            mSubSetMechanismParameterValue(1, 0, 3, leadMillimetres);
        }
        if (rotaryAxis)
            w = std::make_unique<frmProfile>();
        else
            w = std::make_unique<frmLinearProfile>();
        w->setTag("1");
        w->Form_Activate();
        messages.shown.clear();
    }
    static AxisRecord& Axis(int16_t n) { return gAxes[static_cast<std::size_t>(mnFctGetAxisIndex(n))]; }

private slots:
    void initTestCase() {
        const char* program = std::getenv("CORVANE_PROGRAM_DIR");
        QVERIFY(program != nullptr);
        gsSettingsDatabase = (std::filesystem::path(program) / "Corvane.Mdb").string();
        mSubResetSettingsDatabase();
        gnUnits = 1;
        QVERIFY(mbFctOpenSettingsDatabase());
        QVERIFY(mbFctLoadUnitList());
        QVERIFY(mbFctLoadConversionFactors());
        QVERIFY(mbFctLoadParameterSetup());
        gsDecimalSeparator.assign(1, '.');
        gbJerkLimitation = true;
        mSubSetMessagePresenter(&messages);
    }
    void cleanupTestCase() {
        w.reset();
        mSubSetMessagePresenter(nullptr);
        mSubCloseSettingsDatabase();
    }

    // Triangular: velocity and total time give two ramps of half the time each; the graph
    // runs through (0, 0), (1, 600), (2, 0) and drops the empty segments at time 2.
    void triangularQuickSetupBuildsTwoRamps() {
        open(true);
        ParameterGrid* q = w->vsfQuickSetup();
        QCOMPARE(q->TextMatrix(0, 1), QString("Data Entry"));
        QVERIFY(!w->mbQuickSetupComplete());
        typeInto(q, 1, 1, "600");
        QVERIFY(!w->mbQuickSetupComplete());
        typeInto(q, 2, 1, "2");
        QVERIFY(w->mbQuickSetupComplete());
        QCOMPARE(q->toolTip(), QString("Quick Setup Complete"));
        QCOMPARE(q->TextMatrix(1, 3), QString("rev/s"));
        QCOMPARE(q->TextMatrix(3, 3), QString("rev"));
        QCOMPARE(q->TextMatrix(3, 2), QString("600"));  // 600 rev/s x 2 s / 2
        ParameterGrid* s = w->vsfVelProfile();
        // Segment 0: 0 -> 600 in 1 s; segment 1: 600 -> 0 in 1 s (rows 8 to 14).
        QCOMPARE(s->TextMatrix(2, 3), QString("600"));
        QCOMPARE(s->TextMatrix(3, 3), QString("1"));
        QCOMPARE(s->TextMatrix(8, 3), QString("600"));
        QCOMPARE(s->TextMatrix(9, 3), QString("0"));
        QCOMPARE(s->TextMatrix(10, 3), QString("1"));
        std::vector<ChartPoint> expected = {{0, 0}, {1, 600}, {2, 0}};
        for (int i = 0; i < 23; ++i) expected.push_back({2, 0});
        QCOMPARE(points(w->grpVelocity()), expected);
        QCOMPARE(QString::fromStdString(w->grpVelocity()->model().LeftTitle), s->TextMatrix(1, 4));
        QCOMPARE(QString::fromStdString(w->grpVelocity()->model().BottomTitle), QString("s"));
    }

    // Trapezoidal: one ramp time fills the other; the move has a constant-velocity segment.
    void trapezoidalQuickSetupFillsTheSymmetricRamp() {
        open(true);
        w->cboProfileMode()->setCurrentIndex(1);
        ParameterGrid* q = w->vsfQuickSetup();
        QCOMPARE(q->TextMatrix(6, 0).isEmpty(), false);
        typeInto(q, 1, 1, "600");
        typeInto(q, 4, 1, "0.5");
        QCOMPARE(q->TextMatrix(5, 1), QString("0.5"));
        typeInto(q, 2, 1, "2");
        QVERIFY(w->mbQuickSetupComplete());
        QCOMPARE(q->TextMatrix(3, 2), QString("900"));  // (2 - 1) x 600 + 600 x 0.5 rev
        std::vector<ChartPoint> expected = {{0, 0}, {0.5, 600}, {1.5, 600}, {2, 0}};
        for (int i = 0; i < 22; ++i) expected.push_back({2, 0});
        QCOMPARE(points(w->grpVelocity()), expected);
        // Incomplete again: the segments stay.
        typeInto(q, 5, 1, "0");
        QVERIFY(!w->mbQuickSetupComplete());
        QCOMPARE(points(w->grpVelocity()), expected);
    }

    // An end velocity is handed on to the next segment's start, before and after solving.
    void segmentEditHandsTheEndVelocityOn() {
        open(true);
        ParameterGrid* s = w->vsfVelProfile();
        QCOMPARE(typeInto(s, 2, 2, "100"), QString("100"));
        QCOMPARE(s->TextMatrix(8, 2), QString("100"));
        ParameterRecord start;
        mSubGetSegmentParameter(1, 1, kSegParamStartVelocity, start);
        QCOMPARE(start.Data, 100.0);
        typeInto(s, 3, 2, "2");
        QCOMPARE(s->TextMatrix(5, 3), QString("100"));  // distance (0 + 100) / 2 x 2
        QCOMPARE(s->TextMatrix(4, 3), QString("50"));   // acceleration 100 / 2
        // Segment 1 starts at 100 but has nothing else: unsolved, it ends at 0 at once.
        std::vector<ChartPoint> expected = {{0, 0}, {2, 100}};
        for (int i = 0; i < 24; ++i) expected.push_back({2, 0});
        QCOMPARE(points(w->grpVelocity()), expected);
        // The last segment hands nothing on.
        typeInto(s, 24 * 7 + 2, 2, "5");
        ParameterRecord last;
        mSubGetSegmentParameter(1, 24, kSegParamEndVelocity, last);
        QCOMPARE(last.Data, 5.0);
    }

    void keysARowRefuses() {
        open(true);
        ParameterGrid* s = w->vsfVelProfile();
        const struct {
            int row;
            const char* keys;
            const char* typed;
        } cases[] = {
            {3, "-2", "2"},        // no minus in a time row
            {2, "-2", "-2"},       // a velocity takes one at the start
            {2, "2-", "2"},        // not after a digit
            {3, "1a2", "12"},      // no letters
            {3, "1.2.5", "1.25"},  // one separator
        };
        for (const auto& c : cases) QCOMPARE(typeInto(s, c.row, 2, c.keys), QString(c.typed));
        ParameterGrid* q = w->vsfQuickSetup();
        QCOMPARE(typeInto(q, 1, 1, "-5"), QString("-5"));
        QCOMPARE(typeInto(q, 1, 1, "5-"), QString("5"));
        // The cursor leaves the Calculated column and the rows beyond the triangular four.
        q->setCurrentCell(0, 2);
        QCOMPARE(q->Col(), 1);
        q->setCurrentCell(5, 1);
        QCOMPARE(q->Row(), 4);
        // The segment table keeps the cursor off start velocities and below the last row.
        s->setCurrentCell(7, 2);
        QCOMPARE(s->Row(), 9);
        s->setCurrentCell(3, 0);
        QCOMPARE(s->Col(), 2);
    }

    // A unit change converts the stored value so that the quantity stays.
    void unitChangeKeepsThePhysicalValue() {
        open(true);
        ParameterGrid* q = w->vsfQuickSetup();
        typeInto(q, 2, 1, "2");
        q->setCurrentCell(1, 3);
        q->mSubStartEdit();
        QVERIFY(q->isEditing());
        q->setEditText("ms");
        q->mSubCommitEdit();
        QCOMPARE(q->TextMatrix(2, 3), QString("ms"));
        QCOMPARE(q->TextMatrix(2, 1), QString("2000"));
        ParameterRecord total;
        mSubGetQuickSetupParameter(1, 1, total);
        QCOMPARE(total.Data, 2000.0);
    }

    // Without a conversion the rotary window refuses linear motion with message 2010.
    void motionModeSwitchAsksWithoutAConversion() {
        open(true);
        w->ActiveBar1()->clickTool("vseVelocityTools", "vseVelocityLinear");
        QCOMPARE(static_cast<int>(messages.shown.size()), 1);
        QVERIFY(QString::fromStdString(messages.shown[0].sCaption).contains("2010"));
        QCOMPARE(mnFctGetMotionMode(1), int16_t{0});
        QVERIFY(w->optMotionMode(0)->isChecked());
        QVERIFY(w->ActiveBar1()->toolChecked("vseVelocityTools", "vseVelocityRotary"));
        QVERIFY(!w->ActiveBar1()->toolChecked("vseVelocityTools", "vseVelocityLinear"));
        // The mode the axis has changes nothing, and asks nothing.
        w->ActiveBar1()->clickTool("vseVelocityTools", "vseVelocityRotary");
        QCOMPARE(static_cast<int>(messages.shown.size()), 1);
    }

    // At the motor shaft the velocity shows in rpm, with and without the S-curve; without a
    // chain result the speed ratio is 1, so 600 rev/s at the load is 36000 rpm.
    void velocityAtMotorShaftInRpm() {
        open(true);
        ParameterGrid* q = w->vsfQuickSetup();
        typeInto(q, 1, 1, "600");
        typeInto(q, 2, 1, "2");
        w->chkVelocity()->click();
        QVERIFY(!w->ActiveBar1()->toolEnabled("vseVelocityTools", "vseVelocityLinear"));
        QVERIFY(!w->optMotionMode(1)->isEnabled());
        const auto& model = w->grpVelocity()->model();
        QCOMPARE(QString::fromStdString(model.LeftTitle), QString("rpm"));
        QCOMPARE(points(w->grpVelocity())[1], (ChartPoint{1, 36000}));
        w->ActiveBar1()->clickTool("vseVelocityTools", "vseJerkLimitation");
        QCOMPARE(QString::fromStdString(model.LeftTitle), QString("rpm"));
        QCOMPARE(model.YAxisMax, 36000.0);
        w->chkVelocity()->click();
        QCOMPARE(QString::fromStdString(model.LeftTitle), w->vsfVelProfile()->TextMatrix(1, 4));
        QVERIFY(w->ActiveBar1()->toolEnabled("vseVelocityTools", "vseVelocityLinear"));
        // The pop-up item Dummy toggles the box in the rotary window.
        w->ActiveBar1()->clickTool("MnuBand1", "Dummy");
        QVERIFY(w->chkVelocity()->isChecked());
    }

    // A gear motor's "Velocity at Motor Shaft" is at its motor shaft, as its torque graph: a quick
    // setup of 25 rev/s (1500 rpm) in 2 s rises to 1500 rpm in 1 s at the chain's drive shaft (no
    // chain: ratio 1) and behind a ratio-5 gearhead to 5 x 1500 = 7500 rpm; the acceleration
    // 1500 rpm/s is 7500 rpm/s there, the distance 25 rev/s x 1 s / 2 = 12.5 rev is 62.5 rev. With a
    // full S-curve the peak is the same and halfway up the ramp (0.5 s) the velocity is half of it.
    // A direct motor (ratio 0) and no motor keep the drive shaft's figures; metric and English
    // alike (the motor shaft shows rpm in both).
    void gearMotorVelocityAtItsMotorShaft() {
        const struct {
            const char* name;
            bool motor;
            double ratio, factor;
        } cases[] = {{"ratio 5", true, 5, 5}, {"direct", true, 0, 1}, {"no motor", false, 0, 1}};
        const auto near = [](double a, double b) { return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(b)); };
        for (const int16_t units : {int16_t{1}, int16_t{0}}) {
            for (const auto& c : cases) {
                const QByteArray where = QByteArray(c.name) + (units == 1 ? ", metric" : ", English");
                gnUnits = units;
                open(true);
                if (c.motor) {
                    // A servo of the catalogue's rows with its gearhead (gear inertia 1 kg·cm²).
                    MotorRecord m;
                    m.MotorIdentifier = 11;
                    m.MotorDataNumber = mnFctFillParametersFromCatalogue(11, m.Parameters);
                    m.Parameters[kMotorParamGearRatio].Data = c.ratio;
                    m.Parameters[kMotorParamGearInertia].Data = 1;
                    mSubSetMotorRecord(1, m, false);
                    w->Form_Activate();
                }
                ParameterGrid* q = w->vsfQuickSetup();
                QCOMPARE(q->TextMatrix(1, 3), QString("rev/s"));
                typeInto(q, 1, 1, "25");
                typeInto(q, 2, 1, "2");
                w->chkVelocity()->click();
                const double peak = 1500 * c.factor;
                const auto plain = points(w->grpVelocity());
                QVERIFY2(plain.size() > 2 && plain[1].x == 1 && near(plain[1].y, peak), where);
                std::vector<double> shaft;
                rotary()->mSubGetMotorShaftProfile(shaft);
                QVERIFY2(shaft.size() > 10, where);
                const double rise[5] = {0, peak, 1, peak, 12.5 * c.factor};  // rpm, rpm, s, rpm/s, rev
                const double fall[5] = {peak, 0, 1, peak, 12.5 * c.factor};
                for (int k = 0; k < 5; ++k)
                    QVERIFY2(near(shaft[static_cast<std::size_t>(k)], rise[k]) &&
                                 near(std::abs(shaft[static_cast<std::size_t>(5 + k)]), fall[k]),
                             where + " value " + QByteArray::number(k));
                w->vseJerkInput()->setText("0");
                w->ActiveBar1()->clickTool("vseVelocityTools", "vseJerkLimitation");
                QVERIFY(w->mbJerkLimitationActive());
                QVERIFY2(near(w->grpVelocity()->model().YAxisMax, peak), where);
                bool half = false;
                for (const auto& p : points(w->grpVelocity()))
                    if (std::abs(p.x - 0.5) < 1e-6) half = near(p.y, peak / 2);
                QVERIFY2(half, where + " halfway");
                w->ActiveBar1()->clickTool("vseVelocityTools", "vseJerkLimitation");
                QVERIFY(!w->mbJerkLimitationActive());
            }
        }
        gnUnits = 1;
    }

    // A chain ending in a leadscrew with a lead: an empty profile turns linear at the first
    // activation; a switch converts the quick setup through the lead (10 rev/s x 5 mm = 0.05 m/s).
    void motionModeSwitchConvertsThroughTheLead() {
        open(true, 5);
        QCOMPARE(mnFctGetMotionMode(1), int16_t{1});
        QVERIFY(w->optMotionMode(1)->isChecked());
        QVERIFY(w->ActiveBar1()->toolChecked("vseVelocityTools", "vseVelocityLinear"));
        ParameterGrid* q = w->vsfQuickSetup();
        QCOMPARE(q->TextMatrix(1, 3), QString("m/s"));
        w->ActiveBar1()->clickTool("MnuBand1", "RotaryMotion");
        QCOMPARE(mnFctGetMotionMode(1), int16_t{0});
        QVERIFY(w->ActiveBar1()->toolChecked("vseVelocityTools", "vseVelocityRotary"));
        QCOMPARE(q->TextMatrix(1, 3), QString("rev/s"));
        typeInto(q, 1, 1, "10");
        typeInto(w->vsfVelProfile(), 2, 2, "10");
        w->ActiveBar1()->clickTool("vseVelocityTools", "vseVelocityLinear");
        QVERIFY(messages.shown.empty());
        QCOMPARE(mnFctGetMotionMode(1), int16_t{1});
        QCOMPARE(q->TextMatrix(1, 1), QString("0.05"));
        QCOMPARE(q->TextMatrix(1, 3), QString("m/s"));
        QCOMPARE(w->vsfVelProfile()->TextMatrix(2, 2), QString("0.05"));
        QCOMPARE(w->vsfVelProfile()->TextMatrix(2, 4), QString("m/s"));
    }

    // The linear window switches an empty linear-motor axis to linear motion at once.
    void linearWindowTakesLinearMotion() {
        open(false);
        QCOMPARE(mnFctGetMotionMode(1), int16_t{1});
        QVERIFY(w->optMotionMode(1)->isChecked());
        QVERIFY(!w->chkVelocity()->isVisibleTo(w.get()));
        QCOMPARE(w->vsfVelProfile()->Rows(), 151);
        QCOMPARE(w->vsfVelProfile()->TextMatrix(145, 0), QString("25"));
        // A rule closes each segment's block of six rows.
        for (int row : {6, 12, 150}) QVERIFY(w->vsfVelProfile()->CellRule(row, 2));
        for (int row : {1, 5, 7, 149}) QVERIFY(!w->vsfVelProfile()->CellRule(row, 2));
    }

    // A linear profile stored in metric units, opened in an English application (also with
    // in/min chosen for linear speeds): the segment grid, the quick setup and the velocity graph
    // show the values as stored, each with its own unit; a typed value is taken in that unit.
    void segmentsShowTheStoredUnits() {
        open(false);
        ParameterRecord v, a, d;
        mSubGetSegmentParameter(1, 0, kSegParamEndVelocity, v);
        mSubGetSegmentParameter(1, 0, kSegParamAcceleration, a);
        mSubGetSegmentParameter(1, 0, kSegParamDistance, d);
        QCOMPARE(QString::fromStdString(v.UnitText), QString("m/s"));
        QCOMPARE(QString::fromStdString(a.UnitText), QString("m/s²"));
        QCOMPARE(QString::fromStdString(d.UnitText), QString("m"));
        w.reset();
        mSubSetSegmentParameterValue(1, 0, kSegParamEndVelocity, 0.254);  // 0.254 m/s
        mSubSetSegmentParameterValue(1, 0, kSegParamTime, 1);
        struct English {
            English() { gnUnits = 0; }
            ~English() {
                gnUnits = 1;
                gnEELinearVelocity = 0;
            }
        } english;
        for (int16_t speedPosition : {0, 1}) {
            gnEELinearVelocity = speedPosition;
            w = std::make_unique<frmLinearProfile>();
            w->setTag("1");
            w->Form_Activate();
            ParameterGrid* s = w->vsfVelProfile();
            QCOMPARE(s->TextMatrix(2, 2), QString("0.254"));
            QCOMPARE(s->TextMatrix(2, 4), QString("m/s"));
            QCOMPARE(w->vsfQuickSetup()->TextMatrix(1, 3), QString("m/s"));
            // 0.254 m/s reached in 1 s: 0.254 m/s², distance 0.254 x 1 / 2 = 0.127 m.
            QCOMPARE(s->TextMatrix(4, 3), QString("0.254"));
            QCOMPARE(s->TextMatrix(4, 4), QString("m/s²"));
            QCOMPARE(s->TextMatrix(5, 3), QString("0.127"));
            QCOMPARE(s->TextMatrix(5, 4), QString("m"));
            QCOMPARE(QString::fromStdString(w->grpVelocity()->model().LeftTitle), QString("m/s"));
            const ChartPoint end = points(w->grpVelocity()).at(1);
            QCOMPARE(end.x, 1.0);
            // The chart holds its points in single precision.
            QVERIFY2(qAbs(end.y - 0.254) < 1e-7, qPrintable(QString::number(end.y, 'g', 17)));
        }
        // 0.508 typed into the m/s row: 0.508 m/s stored.
        ParameterGrid* s = w->vsfVelProfile();
        typeInto(s, 2, 2, "0.508");
        mSubGetSegmentParameter(1, 0, kSegParamEndVelocity, v);
        QCOMPARE(v.Data, 0.508);
        QCOMPARE(QString::fromStdString(v.UnitText), QString("m/s"));
        QCOMPARE(s->TextMatrix(2, 2), QString("0.508"));
    }

    // No label or value of the grids is cut, in a window of the smallest and of a large size:
    // each column is at least as wide as its widest text ("Load Weight Is Applied" and
    // "Thrust Forces Are Applied" of the linear segments included).
    void gridTextsAreNotCut() {
        for (const QSize size : {QSize(640, 420), QSize(1400, 900)}) {
            open(false);
            w->resize(size);
            w->show();
            QCoreApplication::processEvents();
            typeInto(w->vsfVelProfile(), 2, 2, "123456.7");
            typeInto(w->vsfVelProfile(), 3, 2, "0.001");
            for (ParameterGrid* g : {w->vsfVelProfile(), w->vsfQuickSetup()}) {
                const std::vector<int> needed = g->mnFctNeededWidths();
                for (int c = 0; c < g->columnCount(); ++c)
                    QVERIFY2(g->columnWidth(c) >= needed[static_cast<std::size_t>(c)],
                             qPrintable(QString("%1 column %2: %3 < %4")
                                            .arg(g->objectName())
                                            .arg(c)
                                            .arg(g->columnWidth(c))
                                            .arg(needed[static_cast<std::size_t>(c)])));
            }
            QVERIFY(w->vsfVelProfile()->TextMatrix(6, 1).startsWith("Load Weight Is A"));
            w->hide();
        }
    }

    // An axis in linear motion without a quick setup gets one in linear units.
    void newQuickSetupOfALinearProfileIsLinear() {
        w.reset();
        mSubResetAxisStoreState();
        mSubAddAxis(1, 1);
        mSubInitMotionSegments(1);
        mSubSetSegmentParameterValue(1, 0, kSegParamEndVelocity, 1);
        mSubSetSegmentParameterValue(1, 0, kSegParamTime, 1);
        mSubSetMotionMode(1, 1);
        Axis(1).QuickSetupDefined = false;
        w = std::make_unique<frmLinearProfile>();
        w->setTag("1");
        w->Form_Activate();
        QCOMPARE(w->vsfQuickSetup()->TextMatrix(1, 3), QString("m/s"));
        QCOMPARE(w->vsfQuickSetup()->TextMatrix(3, 3), QString("m"));
        QCOMPARE(mnFctGetMotionMode(1), int16_t{1});
    }

    // S-curve on: the velocity graph follows the sampled S-curve; off: the plain ramps again.
    void sCurveToggleChangesTheSeries() {
        open(true);
        ParameterGrid* q = w->vsfQuickSetup();
        typeInto(q, 1, 1, "600");
        typeInto(q, 2, 1, "2");
        const auto plain = points(w->grpVelocity());
        w->vseJerkInput()->setText("0");
        w->ActiveBar1()->clickTool("vseVelocityTools", "vseJerkLimitation");
        QVERIFY(w->mbJerkLimitationActive());
        QCOMPARE(w->vseJerkInput()->text(), QString("100"));
        bool active = false;
        QCOMPARE(mdFctGetJerkLimitation(1, active), 100.0);
        QVERIFY(active);
        const auto curved = points(w->grpVelocity());
        QVERIFY(curved.size() > plain.size());
        QCOMPARE(curved.front().y, 0.0);
        // Halfway up the first ramp of a full S-curve the velocity is half the peak.
        bool half = false;
        for (const auto& p : curved)
            if (std::abs(p.x - 0.5) < 1e-6) half = std::abs(p.y - 300) < 1e-3;
        QVERIFY(half);
        // Every point is a boundary of the engine's samples: their end velocities at their end times.
        std::vector<double> samples;
        mSubGetProfilePoints(1, samples, false, false);
        QCOMPARE(curved.size(), samples.size() / 5 + 1);
        double t = 0;
        for (std::size_t k = 0; k + 1 < curved.size(); ++k) {
            t += static_cast<float>(samples[5 * k + 2]);
            QVERIFY(std::abs(curved[k + 1].x - t) < 1e-4);
            QVERIFY(std::abs(curved[k + 1].y - static_cast<float>(samples[5 * k + 1])) < 1e-3);
        }
        // The percentage box: a fourth character is cut, above 100 is taken as 100.
        w->vseJerkInput()->setText("");
        QTest::keyClicks(w->vseJerkInput(), "1500");
        QCOMPARE(w->vseJerkInput()->text(), QString("150"));
        QTest::keyClick(w->vseJerkInput(), Qt::Key_Return);
        QCOMPARE(w->vseJerkInput()->text(), QString("100"));
        w->vseJerkInput()->setText("");
        QTest::keyClicks(w->vseJerkInput(), "40");
        QTest::keyClick(w->vseJerkInput(), Qt::Key_Return);
        QCOMPARE(mdFctGetJerkLimitation(1, active), 40.0);
        w->ActiveBar1()->clickTool("vseVelocityTools", "vseJerkLimitation");
        QVERIFY(!w->mbJerkLimitationActive());
        QVERIFY(!w->vseJerkInput()->isEnabled());
        QCOMPARE(mdFctGetJerkLimitation(1, active), 40.0);
        QVERIFY(!active);
        QCOMPARE(points(w->grpVelocity()), plain);
    }

    // With a comma as decimal separator: the stored 12.5 % shows as "12,5", editing the box
    // writes it as "12.5" and taking it over keeps 12.5; "100.5" is above 100 and becomes "100".
    void sCurvePercentageWithACommaSeparator() {
        struct CommaSeparator {
            CommaSeparator() { gsDecimalSeparator.assign(1, ','); }
            ~CommaSeparator() { gsDecimalSeparator.assign(1, '.'); }
        } comma;
        open(true);
        mSubSetAxisJerkLimitation(1, 12.5, true);
        w->Form_Activate();
        QLineEdit* box = w->vseJerkInput();
        QCOMPARE(box->text(), QString("12,5"));
        QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(box, &focusIn);
        QCOMPARE(box->text(), QString("12.5"));
        QTest::keyClick(box, Qt::Key_Return);
        bool active = false;
        QCOMPARE(mdFctGetJerkLimitation(1, active), 12.5);
        QVERIFY(active);
        box->setText("100.5");
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->text(), QString("100"));
        QCOMPARE(mdFctGetJerkLimitation(1, active), 100.0);
    }

    // A stored 12.5 % (as from a file) in the shown window: a click into the box, then a key
    // that leaves the text as it was keeps the box at "12.5" and 12.5 stored, also once the box
    // has lost the focus; typed "15" and Return store 15. The keys reach the focused box as the
    // running program delivers them, press and release.
    void sCurvePercentageKeptByKeysThatChangeNothing() {
        struct Case {
            char separator;
            Qt::Key key;
        };
        const Case cases[] = {{'.', Qt::Key_Return}, {',', Qt::Key_Return}, {'.', Qt::Key_Enter}, {'.', Qt::Key_Tab},
                              {',', Qt::Key_Tab},    {'.', Qt::Key_Left},   {'.', Qt::Key_Right}, {',', Qt::Key_Up},
                              {'.', Qt::Key_Down},   {'.', Qt::Key_Home},   {'.', Qt::Key_End}};
        struct Separator {
            explicit Separator(char c) { gsDecimalSeparator.assign(1, c); }
            ~Separator() { gsDecimalSeparator.assign(1, '.'); }
        };
        bool active = false;
        const auto clickIntoBox = [this]() -> QWidget* {
            open(true);
            mSubSetAxisJerkLimitation(1, 12.5, true);
            w->Form_Activate();
            w->show();
            QApplication::setActiveWindow(w.get());
            if (!QTest::qWaitForWindowActive(w.get())) return nullptr;
            QTest::mouseClick(w->vseJerkInput(), Qt::LeftButton);
            return QApplication::focusWidget();
        };
        for (const Case& c : cases) {
            const Separator separator(c.separator);
            const QString what = QString("'%1', key %2").arg(c.separator).arg(c.key, 0, 16);
            QWidget* focused = clickIntoBox();
            QVERIFY2(focused == w->vseJerkInput(), qPrintable(what));
            QCOMPARE(w->vseJerkInput()->text(), QString("12.5"));
            QTest::keyClick(focused, c.key);
            QVERIFY2(w->vseJerkInput()->text() == "12.5", qPrintable(what + ": " + w->vseJerkInput()->text()));
            w->vsfQuickSetup()->setFocus();
            QVERIFY2(mdFctGetJerkLimitation(1, active) == 12.5, qPrintable(what));
            QVERIFY(active);
            w->hide();
        }
        QWidget* focused = clickIntoBox();
        QVERIFY(focused == w->vseJerkInput());
        QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused, "15");
        QTest::keyClick(focused, Qt::Key_Return);
        QCOMPARE(w->vseJerkInput()->text(), QString("15"));
        w->vsfQuickSetup()->setFocus();
        QCOMPARE(mdFctGetJerkLimitation(1, active), 15.0);
        w->hide();
    }

    // Force of a 10 kg load on a horizontal linear-motor axis: plain steps of 10 N up and down
    // for 1 m/s in 1 s. A full S-curve ramps the acceleration linearly to 2 m/s² at the middle of
    // the ramp; each of its 100 samples holds the mean of its hundredth of the ramp, so the
    // samples next to the middle hold 4 x 0.495 = 1.98 m/s², that is 19.8 N.
    void forceGraphPlainAndSCurve() {
        open(false);
        QVERIFY(mbFctSetLoadType(1, 25));
        mSubSetLoadParameterValue(1, 0, 10);
        ParameterGrid* q = w->vsfQuickSetup();
        QCOMPARE(q->TextMatrix(1, 3), QString("m/s"));
        typeInto(q, 1, 1, "1");
        typeInto(q, 2, 1, "2");
        auto* force = static_cast<frmLinearProfile*>(w.get())->grpSecond();
        QCOMPARE(QString::fromStdString(force->model().LeftTitle), QString("N"));
        const auto plain = points(force);
        QCOMPARE(static_cast<int>(plain.size()), 4);
        const ChartPoint expected[] = {{0, 10}, {1, 10}, {1, -10}, {2, -10}};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(plain[static_cast<std::size_t>(i)].x, expected[i].x);
            QVERIFY(std::abs(plain[static_cast<std::size_t>(i)].y - expected[i].y) < 1e-4);
        }
        w->vseJerkInput()->setText("0");
        w->ActiveBar1()->clickTool("vseVelocityTools", "vseJerkLimitation");
        const auto curved = points(force);
        QVERIFY(curved.size() > plain.size());
        double peak = 0;
        for (const auto& p : curved) peak = std::max(peak, p.y);
        QVERIFY2(std::abs(peak - 19.8) < 1e-3, qPrintable(QString::number(peak)));
        // The forcer's mass and friction count only with the box ticked; without a motor they add nothing.
        w->chkTorque()->click();
        QCOMPARE(points(force).size(), curved.size());
    }

    // With the segments' time in ms both force graphs run over the same 2000 ms: the S-curve
    // series, solved in seconds, is shown in the unit the time axis names.
    void sCurveTimeInTheSegmentsTimeUnit() {
        const int16_t chosen = gnUnitType22;
        gnUnitType22 = 1;  // ms
        open(false);
        QVERIFY(mbFctSetLoadType(1, 25));
        mSubSetLoadParameterValue(1, 0, 10);
        ParameterGrid* q = w->vsfQuickSetup();
        QCOMPARE(q->TextMatrix(2, 3), QString("ms"));
        typeInto(q, 1, 1, "1");
        typeInto(q, 2, 1, "2000");
        auto* force = static_cast<frmLinearProfile*>(w.get())->grpSecond();
        QCOMPARE(QString::fromStdString(force->model().BottomTitle), QString("ms"));
        QCOMPARE(points(force).back().x, 2000.0);
        w->vseJerkInput()->setText("0");
        w->ActiveBar1()->clickTool("vseVelocityTools", "vseJerkLimitation");
        const auto curved = points(force);
        QVERIFY(curved.size() > 4);
        QVERIFY2(std::abs(curved.back().x - 2000) < 1e-3, qPrintable(QString::number(curved.back().x)));
        gnUnitType22 = chosen;
    }

    // Switching the S-curve in the window is a Profile change of its axis, from the window: the
    // graph window of that axis takes the S-curve state, the one of another axis keeps its own.
    void sCurveSwitchReachesTheGraphWindowOfItsAxis() {
        open(true);
        mSubAddAxis(2, -1);
        frmGraphs same, other;
        same.setTag("1");
        other.setTag("2");
        std::vector<std::tuple<int16_t, AxisChange, const QObject*>> told;
        const QMetaObject::Connection listening = QObject::connect(
            &gAxisNotifier(), &AxisNotifier::axisChanged,
            [&told](int16_t n, AxisChange what, const QObject* source) { told.emplace_back(n, what, source); });
        const auto toggle = [this] { w->ActiveBar1()->clickTool("vseVelocityTools", "vseJerkLimitation"); };
        toggle();
        const decltype(told) once = {{int16_t{1}, AxisChange::Profile, w.get()}};
        QCOMPARE(told, once);
        QVERIFY(w->mbJerkLimitationActive());
        QVERIFY(same.mbJerkLimitation());
        QVERIFY(!other.mbJerkLimitation());
        told.clear();
        toggle();
        QCOMPARE(told, once);
        QVERIFY(!same.mbJerkLimitation());
        QObject::disconnect(listening);
    }

    // A segment edit and a quick setup that builds the segments are Profile changes of the axis.
    void profileEditsNotifyTheirAxis() {
        open(true);
        std::vector<std::pair<int16_t, AxisChange>> told;
        const QMetaObject::Connection listening =
            QObject::connect(&gAxisNotifier(), &AxisNotifier::axisChanged,
                             [&told](int16_t n, AxisChange what, const QObject*) { told.emplace_back(n, what); });
        const std::vector<std::pair<int16_t, AxisChange>> once = {{int16_t{1}, AxisChange::Profile}};
        typeInto(w->vsfVelProfile(), 2, 2, "100");
        QCOMPARE(told, once);
        told.clear();
        typeInto(w->vsfQuickSetup(), 1, 1, "600");
        QCOMPARE(told, once);  // incomplete: the quick setup's input is written
        told.clear();
        typeInto(w->vsfQuickSetup(), 2, 1, "2");
        QCOMPARE(told, once);
        QObject::disconnect(listening);
    }

    // A profile converted to rotary motion elsewhere (the design window before a linear device
    // goes) and told as a Profile change: the window shows rotary motion and the rotary units,
    // with the physical values kept (10 rev/s through a 5 mm lead are 0.05 m/s).
    void profileWrittenElsewhereIsShownAnew() {
        open(true, 5);
        typeInto(w->vsfQuickSetup(), 1, 1, "0.05");
        typeInto(w->vsfVelProfile(), 2, 2, "0.05");
        QVERIFY(w->optMotionMode(1)->isChecked());
        mSubConvertQuickSetupUnits(1);
        mSubConvertMotionSegmentUnits(1);
        mSubSetMotionMode(1, 0);
        mSubNotifyAxisChanged(1, AxisChange::Profile);
        QVERIFY(messages.shown.empty());
        QVERIFY(w->optMotionMode(0)->isChecked());
        QVERIFY(w->ActiveBar1()->toolChecked("vseVelocityTools", "vseVelocityRotary"));
        QVERIFY(!w->ActiveBar1()->toolChecked("vseVelocityTools", "vseVelocityLinear"));
        QCOMPARE(w->vsfQuickSetup()->TextMatrix(1, 1), QString("10"));
        QCOMPARE(w->vsfQuickSetup()->TextMatrix(1, 3), QString("rev/s"));
        QCOMPARE(w->vsfVelProfile()->TextMatrix(2, 2), QString("10"));
        QCOMPARE(w->vsfVelProfile()->TextMatrix(2, 4), QString("rev/s"));
        QCOMPARE(QString::fromStdString(w->grpVelocity()->model().LeftTitle), QString("rev/s"));
    }

    // Clear profile keeps the motion and profile modes, empties the quick setup and segments.
    void clearProfileEmptiesBoth() {
        open(true);
        w->cboProfileMode()->setCurrentIndex(1);
        typeInto(w->vsfQuickSetup(), 1, 1, "600");
        typeInto(w->vsfVelProfile(), 2, 2, "100");
        w->ActiveBar1()->clickTool("MnuBand1", "ClearProfile");
        QVERIFY(mbFctIsProfileEmpty(1));
        QVERIFY(mbFctIsQuickSetupEmpty(1));
        QCOMPARE(mnFctGetQuickSetupMode(1), int16_t{1});
        QCOMPARE(w->vsfQuickSetup()->TextMatrix(1, 1), QString("0"));
        QCOMPARE(w->vsfVelProfile()->TextMatrix(2, 2), QString("0"));
    }
};

QTEST_MAIN(TestProfileWindow)
#include "test_profile_window.moc"
