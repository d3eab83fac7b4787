// The requirements overview of the selection windows and the comparison of the axis's selected
// motor, over the shipped program folder and its sample axes.
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "calc/axis_data.h"
#include "calc/mechanism_chain.h"
#include "calc/motion_segments.h"
#include "catalog/candidate_records.h"
#include "core/message_box.h"
#include "core/message_system.h"
#include "core/progress.h"
#include "core/settings.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/unit_codes.h"
#include "platform/qt/tool_bands.h"
#include "profile/frmLinearProfile.h"
#include "profile/frmProfile.h"
#include "selection/frmLinearSelect.h"
#include "selection/frmSelect.h"
#include "selection/logic/overview_rules.h"
#include "selection/select_services.h"
#include "shell/frmOptions.h"
#include "shell/window_arrays.h"
#include "support/sample_axes.h"
#include "support/select_windows.h"
#include "support/shown_values.h"
#include "support/unit_setups.h"
#include "windows/window_slots.h"

using shipped_test::applySetup;
using shipped_test::kLinearAxis;
using shipped_test::kRotaryAxis;
using shipped_test::kSetups;
using shipped_test::shownInBasicUnits;
using shipped_test::UnitSetup;

namespace {

struct SilentMessages : MessagePresenter, PlainMessageBoxPresenter {
    std::vector<std::string> shown;
    int16_t mnFctShowModal(const MessageLayout& layout) override {
        shown.push_back(layout.sMessage);
        return kAnswerOK;
    }
    int16_t mnFctShow(const std::string&, int32_t, const std::string&) override { return 1; }
};

QString cell(QTableWidget* grid, int row, int col) {
    QTableWidgetItem* item = grid->item(row - 1, col);
    return item != nullptr ? item->text() : QString();
}

QColor textColor(QLabel* label) { return label->palette().color(QPalette::WindowText); }

QString resText(int16_t id) { return QString::fromStdString(msFctGetResText(id)); }

int checkOf(QLabel* image) { return image->property("check").toInt(); }

}  // namespace

class TestSelectOverview : public QObject {
    Q_OBJECT
    SilentMessages messages;
    std::unique_ptr<SelectWindow> w;

    void open(bool rotaryWindow) {
        w.reset();
        w = mFctOpenSampleSelectWindow(rotaryWindow);
    }
    void reopenProgram() {
        const char* dir = std::getenv("CORVANE_PROGRAM_DIR");
        QVERIFY(dir != nullptr);
        QVERIFY(shipped_test::mbFctLoadShippedProgram(dir));
        gsDecimalSeparator = ".";
    }
    static AxisRecord& Axis(int16_t n) { return *mFctFindAxis(n); }
    // The rotary window after Auto Select, switched to the axis's selected motor (its key).
    void openOnTheSelectedMotor(std::string& key) {
        open(true);
        w->ActiveBar1_ToolClick("vseToolAutoSelect");
        key = msFctGetMotorProductKey(kRotaryAxis);
        QVERIFY(!key.empty());
        w->optSelection(0)->setChecked(true);
        QVERIFY(!gSelectedMotorCheck.empty());
    }

private slots:
    void initTestCase() {
        mSubSetMessagePresenter(&messages);
        mSubSetPlainMessageBoxPresenter(&messages);
        mSubCreateWindowArrays();
    }
    void init() { reopenProgram(); }
    void cleanupTestCase() {
        w.reset();
        mSubSetMessagePresenter(nullptr);
        mSubSetPlainMessageBoxPresenter(nullptr);
        shipped_test::mSubUnloadShippedProgram();
    }

    // The marks' labels show one ampersand; the settings frame reads the same in both windows.
    void textsWithoutInternals() {
        for (bool rotaryWindow : {true, false}) {
            open(rotaryWindow);
            QStringList labels;
            for (QLabel* l : w->findChildren<QLabel*>()) labels << l->text().trimmed();
            QVERIFY(labels.contains("Pretest & Thermal"));
            for (const QString& l : labels) QVERIFY2(!l.contains("&&"), qPrintable(l));
            auto* servo = w->findChild<QGroupBox*>("fraServo");
            QVERIFY(servo != nullptr);
            QCOMPARE(servo->title(), QString(" DC Servo Brushless - Settings "));
        }
    }

    // Before any search the motor columns are blank while the demand is shown; the linear window
    // has no inertia cells.
    void emptyViewShowsTheDemandOnly() {
        for (bool rotaryWindow : {true, false}) {
            open(rotaryWindow);
            w->mSubUpdateReqOverviewTable();
            for (int k : {3, 4, 5}) QCOMPARE(w->lblData(k)->text(), QString("-"));
            for (int k : {6, 7, 8}) QCOMPARE(w->lblData(k)->text(), QString());
            for (int k : {0, 1, 2}) QVERIFY(!w->lblData(k)->text().isEmpty());
            QVERIFY(w->imgResult(0)->pixmap().isNull());
            QCOMPARE(w->lblData(9) != nullptr, rotaryWindow);
            QCOMPARE(w->lblData(11) != nullptr, rotaryWindow);
        }
    }

    // The optimum of a servo search meets every requirement: its percentages are green or olive,
    // both marks ticked; a row below the list gives the empty view again.
    void candidateViewOfTheOptimum() {
        open(true);
        w->ActiveBar1_ToolClick("vseToolAutoSelect");
        QVERIFY(w->candidates().Count() > 0);
        const QColor green(0, 128, 0), olive(128, 128, 0);
        for (int k : {6, 7, 8}) {
            QVERIFY2(w->lblData(k)->text().endsWith(" %"), qPrintable(w->lblData(k)->text()));
            const QColor c = textColor(w->lblData(k));
            QVERIFY(c == green || c == olive);
        }
        QVERIFY(w->lblData(4)->text() != "-");
        QVERIFY(w->lblData(11)->text().endsWith(" : 1"));
        // Steppers show no pretest and thermal mark; every other optimum passed both.
        const bool stepper = w->candidates().OverviewValues(w->mnOptimumMotor()).MotorType == 15;
        QCOMPARE(checkOf(w->imgResult(1)), int(stepper ? selection::CheckImage::None : selection::CheckImage::Checked));
        w->vsfMotorList()->setCurrentCell(w->candidates().Count() + 1, 0);
        QCOMPARE(w->lblData(3)->text(), QString("-"));
        QCOMPARE(w->lblData(6)->text(), QString());
    }

    // The motor's cells keep the decimals of their size, in the unit chosen for their quantity:
    // metric, English and English with oz·in² chosen for inertias.
    void overviewCellsKeepTheDecimalsOfTheirSize() {
        std::string key;
        openOnTheSelectedMotor(key);
        if (QTest::currentTestFailed()) return;
        MotorRecord motor;
        mnFctGetMotorRecord(kRotaryAxis, motor);
        QCOMPARE(QString::fromStdString(motor.Parameters[0].UnitText), QString("rpm"));
        QCOMPARE(QString::fromStdString(motor.Parameters[3].UnitText), QString("kg·cm²"));
        motor.Parameters[0].Data = 7999.98;
        motor.Parameters[3].Data = 0.853950896;
        mSubSetMotorRecord(kRotaryAxis, motor, false);
        struct Case {
            const char* name;
            int16_t units, eeInertia;
            const char* inertia;
        };
        const Case cases[] = {
            {"metric", 1, -1, "0.853950896 kg·cm²"},
            // 0.853950896 kg·cm² / 2.926396534 kg·cm² per lb·in² = 0.291809700 lb·in²
            {"English", 0, -1, "0.2918097 lb·in²"},
            // 0.2918097004 lb·in² x 16 = 4.66895521 oz·in², four decimals from 1 up
            {"English, oz·in²", 0, 4, "4.669 oz·in²"},
        };
        for (const Case& c : cases) {
            gnUnits = c.units;
            gnEEInertia = c.eeInertia;
            w->mSubUpdateReqOverviewTable();
            // Rotary speeds have no unit system: rpm in each.
            QCOMPARE(w->lblData(3)->text(), QString("7999.98 rpm"));
            QVERIFY2(w->lblData(9)->text() == QString(c.inertia), qPrintable(w->lblData(9)->text()));
            // The longer number is shown whole.
            w->show();
            QCoreApplication::processEvents();
            QLabel* inertia = w->lblData(9);
            QVERIFY2(inertia->contentsRect().width() >= inertia->fontMetrics().horizontalAdvance(inertia->text()),
                     c.name);
        }
        gnUnits = 1;
        gnEEInertia = -1;
    }

    // The direct drives never meet the motor model, so they show no pretest and thermal mark: on
    // every candidate's row of a direct-drive search (all pairs shown) and as the selected motor.
    void directDriveShowsNoPretestMark() {
        open(true);
        int16_t directDrive = 3;
        static_cast<frmSelect*>(w.get())->mSubSetMotorTechnology(directDrive);
        w->optShowMode(0)->setChecked(true);
        w->ActiveBar1_ToolClick("vseToolAutoSelect");
        const int16_t n = w->candidates().Count();
        QVERIFY(n > 0);
        for (int r = 1; r <= n; ++r) {
            w->vsfMotorList()->setCurrentCell(r - 1, 0);
            QCOMPARE(w->candidates().OverviewValues(w->mnFctCandidateAtRow(r)).MotorType, int16_t(200));
            QVERIFY2(w->lblData(4)->text() != "-", qPrintable(cell(w->vsfMotorList(), r, 2)));
            QCOMPARE(checkOf(w->imgResult(1)), int(selection::CheckImage::None));
        }
        w->vsfMotorList()->setCurrentCell(0, 0);
        w->ActiveBar1_ToolClick("vseToolSelect");
        QCOMPARE(mnFctGetMotorIdentifier(kRotaryAxis), int16_t(200));
        w->optSelection(0)->setChecked(true);
        QVERIFY(!gSelectedMotorCheck.empty());
        QCOMPARE(gSelectedMotorCheck.front().MotorTypeID, int16_t(200));
        QCOMPARE(checkOf(w->imgResult(1)), int(selection::CheckImage::None));
    }

    // Switching to the selected motor re-tests it into the check record and writes row 1; a motor
    // in no catalog is marked "Not Found" and leaves no record behind.
    void comparisonOfTheSelectedMotor() {
        std::string key;
        openOnTheSelectedMotor(key);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(gSelectedMotorCheck.front().ProductKey, key);
        QCOMPARE(cell(w->vsfMotorList(), 1, 1), resText(kTextOkButton));
        QCOMPARE(cell(w->vsfMotorList(), 1, 2), QString::fromStdString(key));
        QCOMPARE(cell(w->vsfMotorList(), 1, 3), QString::fromStdString(msFctGetDrive(kRotaryAxis)));
        QVERIFY(w->lblData(6)->text().endsWith(" %"));

        Axis(kRotaryAxis).MotorProductKey = "NO-SUCH-MOTOR";
        w->mSubUpdateReqOverviewTable();
        QCOMPARE(cell(w->vsfMotorList(), 1, 1), resText(kTextMarkNotFound));
        QVERIFY(gSelectedMotorCheck.empty());
        // The report's call leaves the list as it is.
        w->vsfMotorList()->item(0, 1)->setText("x");
        w->mSubCompareSelectedMotor(kRotaryAxis, false);
        QCOMPARE(cell(w->vsfMotorList(), 1, 1), QString("x"));
    }

    // Calculate on "Use Selected Motor" empties the list but keeps its rows (the header and 23
    // empty ones): row 1 stays current with the comparison of the axis's motor, and the overview
    // keeps showing that motor instead of dashes.
    void calculateOnTheSelectedMotorKeepsItShown() {
        for (bool rotaryWindow : {true, false}) {
            const int16_t n = rotaryWindow ? kRotaryAxis : kLinearAxis;
            reopenProgram();
            open(rotaryWindow);
            w->ActiveBar1_ToolClick("vseToolAutoSelect");
            const std::string key = msFctGetMotorProductKey(n);
            QVERIFY(!key.empty());
            w->optSelection(0)->setChecked(true);
            const QString available = w->lblData(4)->text();
            QVERIFY(available != "-");
            w->ActiveBar1_ToolClick("vseToolCalculate");
            QVERIFY(w->optSelection(0)->isChecked());
            QCOMPARE(w->vsfMotorList()->rowCount(), 23);
            QCOMPARE(w->mnFctCurrentRow(), 1);
            QCOMPARE(cell(w->vsfMotorList(), 1, 2), QString::fromStdString(key));
            QCOMPARE(cell(w->vsfMotorList(), 2, 2), QString());
            QCOMPARE(w->lblData(4)->text(), available);
            QCOMPARE(msFctGetMotorProductKey(n), key);
        }
    }

    // In "Use Selected Motor" the motor is re-tested once per change of its axis or of the options,
    // not on every refresh; a refresh puts this axis's result back into the shared record.
    void reTestRunsOncePerChange() {
        open(true);
        w->ActiveBar1_ToolClick("vseToolAutoSelect");
        int accesses = 0;
        const QString accessing = resText(kTextAccessingDatabases);
        gSelectionServices().StatusText = [&](const QString& text) { accesses += text == accessing ? 1 : 0; };
        w->optSelection(0)->setChecked(true);
        QCOMPARE(accesses, 1);
        const std::string key = gSelectedMotorCheck.front().ProductKey;
        gSelectedMotorCheck.clear();  // another axis's re-test, as the report makes it
        w->mSubUpdateReqOverviewTable();
        w->Form_Activate();
        QCOMPARE(accesses, 1);
        QVERIFY(!gSelectedMotorCheck.empty());
        QCOMPARE(gSelectedMotorCheck.front().ProductKey, key);
        Axis(kRotaryAxis).AmbTemp += 5;
        w->mSubUpdateReqOverviewTable();
        QCOMPARE(accesses, 2);
        ++gnSelectionRetestGeneration;
        w->mSubUpdateReqOverviewTable();
        QCOMPARE(accesses, 3);
        gSelectionServices().StatusText = nullptr;
    }

    // A re-test that fails (a gearbox whose ratio became 0: the chain cannot divide by it) is told
    // once per change, naming the axis; the motor shows as not found, the record is emptied and
    // the axis keeps its motor.
    void failedReTestIsToldAndShowsNotFound() {
        std::string key;
        openOnTheSelectedMotor(key);
        if (QTest::currentTestFailed()) return;
        messages.shown.clear();
        mSubSetMechanismParameterValue(kRotaryAxis, 0, 2, 0);  // the gearbox's ratio
        w->mSubUpdateReqOverviewTable();
        QCOMPARE(messages.shown.size(), std::size_t(1));
        const std::string& said = messages.shown.front();
        QVERIFY2(said.find(msFctGetResText(kTextCommandFailed)) != std::string::npos, said.c_str());
        QVERIFY2(said.find(msFctGetResText(kTextAxisNumber) + std::to_string(kRotaryAxis)) != std::string::npos,
                 said.c_str());
        QCOMPARE(cell(w->vsfMotorList(), 1, 1), resText(kTextMarkNotFound));
        QVERIFY(gSelectedMotorCheck.empty());
        QCOMPARE(msFctGetMotorProductKey(kRotaryAxis), key);
        w->mSubUpdateReqOverviewTable();  // nothing changed: not told again
        QCOMPARE(messages.shown.size(), std::size_t(1));
    }

    // A motor typed by hand (values, no catalog names) is the axis's motor: on the user's return
    // the window keeps "Use Selected Motor" offered, and that tool shows the motor's values in
    // every Units Setup and compares it (it is in no catalog: "Not Found"). A motor with neither
    // names nor values is no motor: the tool is disabled and the window turns to the catalog.
    // Rotary: 3000 rpm = 50 rev/s, rated 1.5 N·m, peak 4.5 N·m, rotor 0.8 kg·cm² = 8e-5 kg·m².
    // Linear: 2000 mm/s, rated 120 N, peak 360 N.
    void handTypedMotorIsTheSelectedMotor() {
        // The overview cell, the motor parameter, the unit type, the value typed (metric) and SI.
        struct Value {
            int cell;
            std::size_t parameter;
            int16_t type;
            double typed, basic;
        };
        const Value rotaryValues[] = {
            {3, 0, 5, 3000, 50}, {4, 1, 12, 1.5, 1.5}, {5, 2, 12, 4.5, 4.5}, {9, 3, 13, 0.8, 8e-5}};
        const Value linearValues[] = {{3, 0, 6, 2000, 2000}, {4, 1, 23, 120, 120}, {5, 2, 23, 360, 360}};
        for (bool rotaryWindow : {true, false}) {
            const int16_t n = rotaryWindow ? kRotaryAxis : kLinearAxis;
            const std::span<const Value> values =
                rotaryWindow ? std::span<const Value>(rotaryValues) : std::span<const Value>(linearValues);
            for (const UnitSetup& setup : kSetups) {
                const QString what = QString("%1 window, %2").arg(rotaryWindow ? "rotary" : "linear", setup.name);
                reopenProgram();
                open(rotaryWindow);
                QVERIFY(w->optSelection(1)->isChecked());
                MotorRecord motor;
                mSubFillMotorRecord(motor, rotaryWindow ? kMotorGeneric : kMotorLinear);
                for (const Value& v : values) motor.Parameters[v.parameter].Data = v.typed;
                mSubSetMotorRecord(n, motor, false);
                QVERIFY(msFctGetMotorProductKey(n).empty());
                applySetup(setup);

                w->Form_Activate();
                QVERIFY2(w->ActiveBar1()->toolEnabled(SelectWindow::kBottomBand, "vseSelectedMotor"), qPrintable(what));
                w->ActiveBar1_ToolClick("vseSelectedMotor");
                QVERIFY2(w->optSelection(0)->isChecked(), qPrintable(what));
                for (const Value& v : values) {
                    const QString shown = w->lblData(v.cell)->text();
                    QVERIFY2(std::fabs(shownInBasicUnits(shown, v.type) - v.basic) <= 1e-3 * v.basic,
                             qPrintable(what + ": cell " + QString::number(v.cell) + " " + shown));
                }
                QCOMPARE(cell(w->vsfMotorList(), 1, 1), resText(kTextMarkNotFound));
                QCOMPARE(cell(w->vsfMotorList(), 1, 2), QString());

                // Neither names nor values: no motor.
                mSubResetAxisMotor(n);
                w->Form_Activate();
                const platform::qt::ToolBands* tools = w->ActiveBar1();
                QVERIFY2(!tools->toolEnabled(SelectWindow::kBottomBand, "vseSelectedMotor"), qPrintable(what));
                QVERIFY2(tools->toolChecked(SelectWindow::kBottomBand, "vseAccessCatalog"), qPrintable(what));
                QVERIFY2(tools->toolEnabled(SelectWindow::kBottomBand, "vseToolAutoSelect"), qPrintable(what));
                QCOMPARE(w->lblData(4)->text(), QString("-"));
            }
        }
    }

    // A linear comparison without a match clears the record instead of keeping another axis's.
    void linearComparisonWithoutMatchClearsTheRecord() {
        open(false);
        w->ActiveBar1_ToolClick("vseToolAutoSelect");
        QVERIFY(!msFctGetMotorProductKey(kLinearAxis).empty());
        w->optSelection(0)->setChecked(true);
        QVERIFY(!gLinearSelectedMotorCheck.empty());
        Axis(kLinearAxis).MotorProductFamily = "NoFamily";
        w->mSubCompareSelectedMotor(kLinearAxis, true);
        QVERIFY(gLinearSelectedMotorCheck.empty());
        QCOMPARE(cell(w->vsfMotorList(), 1, 1), resText(kTextMarkNotFound));
    }

    // Clear Profile in the profile window, then back to the selection window: the overview shows
    // the demand of the cleared profile, in the candidate view of the optimum and in the view of
    // the selected motor. A profile without any segment has no motion and so no demand: speed 0,
    // RMS and peak torque (force) 0, whatever the motor. Its margins divide by 0: none, "-".
    void clearedProfileIsTheDemandShown() {
        for (bool rotaryWindow : {true, false}) {
            const int16_t n = rotaryWindow ? kRotaryAxis : kLinearAxis;
            const int16_t speedType = rotaryWindow ? 5 : 6;
            const int16_t forceType = rotaryWindow ? 12 : 23;
            for (const UnitSetup& setup : kSetups) {
                for (bool candidateView : {true, false}) {
                    const QString what = QString("%1 window, %2, %3")
                                             .arg(rotaryWindow ? "rotary" : "linear", setup.name,
                                                  candidateView ? "candidate" : "selected motor");
                    reopenProgram();
                    applySetup(setup);
                    open(rotaryWindow);
                    w->ActiveBar1_ToolClick("vseToolAutoSelect");
                    QVERIFY2(w->candidates().Count() > 0, qPrintable(what));
                    if (!candidateView) w->optSelection(0)->setChecked(true);
                    QVERIFY2(shownInBasicUnits(w->lblData(1)->text(), forceType) > 0, qPrintable(what));

                    std::unique_ptr<ProfileWindow> profile;
                    if (rotaryWindow)
                        profile = std::make_unique<frmProfile>();
                    else
                        profile = std::make_unique<frmLinearProfile>();
                    profile->setTag(QString::number(n));
                    profile->Form_Activate();
                    profile->ActiveBar1()->clickTool("vseVelocityTools", "vseVelocityClear");
                    QVERIFY2(mnFctGetNumberOfMotionSegments(n) == 0, qPrintable(what));
                    w->Form_Activate();

                    const std::pair<int, int16_t> demand[] = {{0, speedType}, {1, forceType}, {2, forceType}};
                    for (const auto& [k, type] : demand) {
                        const QString shown = w->lblData(k)->text();
                        QVERIFY2(shownInBasicUnits(shown, type) == 0,
                                 qPrintable(what + ": cell " + QString::number(k) + " " + shown));
                    }
                    for (int k : {6, 7, 8})
                        QVERIFY2(w->lblData(k)->text() == "-",
                                 qPrintable(what + ": cell " + QString::number(k) + " " + w->lblData(k)->text()));
                }
            }
        }
    }

    // The options dialog refreshes the open linear windows as well as the rotary ones.
    void optionsRefreshBothKinds() {
        frmLinearSelect linear;
        linear.setTag(QString::number(kLinearAxis));
        QStringList seen;
        connect(&linear, &AxisWindow::refreshed, this, [&seen](const QString& op) { seen << op; });
        gfrmLinearSelect.resize(2);
        gfrmLinearSelect[1] = &linear;
        gLinearSelectSlots.resize(2);
        gLinearSelectSlots[1].SlotState = 0;
        frmOptions::mSubUpdateAllReqOverviewTables();
        gfrmLinearSelect[1] = nullptr;
        QCOMPARE(seen, QStringList{"mSubUpdateReqOverviewTable"});
    }
};

QTEST_MAIN(TestSelectOverview)
#include "test_select_overview.moc"
