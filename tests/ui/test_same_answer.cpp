// One answer whatever the units and whatever the road: the selection windows driven as a user
// drives them (Auto Select, the candidate view, "Use Selected Motor") under metric, English and
// two mixed Units Setups, over the sample axes and a hand-worked axis, their figures converted back
// with their shown units and compared with each other, with the report and with values worked out
// by hand; and gear motors judged at their motor shaft by every road.
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calc/axis_checks.h"
#include "calc/motor_check.h"
#include "calc/rotary_axis.h"
#include "calc/selection_values.h"
#include "calc/unit_system_change.h"
#include "catalog/candidate_records.h"
#include "catalog/motor_from_candidate.h"
#include "catalog/motor_model_binding.h"
#include "catalog/search_runs.h"
#include "catalog/selected_motor_check.h"
#include "core/message_box.h"
#include "core/message_system.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/unit_codes.h"
#include "core/units.h"
#include "design/frmAnalysis.h"
#include "fills/performance_plot.h"
#include "platform/view/page_model.h"
#include "report/logic/report_body.h"
#include "report/logic/report_writer.h"
#include "selection/frmLinearSelect.h"
#include "selection/frmSelect.h"
#include "shell/window_arrays.h"
#include "support/sample_axes.h"
#include "support/shown_values.h"
#include "support/unit_setups.h"

using shipped_test::applySetup;
using shipped_test::kLinearAxis;
using shipped_test::kRotaryAxis;
using shipped_test::kSetups;
using shipped_test::shownInBasicUnits;
using shipped_test::UnitSetup;

namespace {

constexpr int16_t kHandAxis = 3;
constexpr double kTwoPi = 6.28318530717958;

struct SilentMessages : MessagePresenter, PlainMessageBoxPresenter {
    std::vector<std::string> said;
    int16_t mnFctShowModal(const MessageLayout& layout) override {
        said.push_back(layout.sMessage);
        return kAnswerOK;
    }
    int16_t mnFctShow(const std::string&, int32_t, const std::string&) override { return 1; }
};

// The ratio of "<number> : 1".
double ratioOf(const QString& shown) {
    const QString t = shown.section(':', 0, 0).trimmed();
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : std::nan("");
}

double percentOf(const QString& shown) {
    QString t = shown;
    t.remove('%');
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    return ok ? v : std::nan("");
}

bool near(double a, double b, double relative = 2e-3) {
    return std::isfinite(a) && std::isfinite(b) && std::fabs(a - b) <= relative * std::max(std::fabs(a), std::fabs(b));
}

std::string cell(QTableWidget* grid, int row, int col) {
    QTableWidgetItem* item = grid->item(row - 1, col);
    return item != nullptr ? item->text().toStdString() : std::string();
}

// The hand-worked axis of the unit tables: 1 kg·cm² = 1e-4 kg·m² driven directly, 0 -> 3000 rpm
// (50 rev/s) in 0.1 s, 0.3 s at 3000 rpm, back to 0 in 0.1 s, 0.5 s dwell.
const shipped_test::Move kHandMoves[] = {
    {0, 3000, 0.1, 30000, 2.5}, {3000, 3000, 0.3, 0, 15}, {3000, 0, 0.1, -30000, 2.5}, {0, 0, 0.5, 0, 0}};

// What a window shows of one axis, in basic units.
struct Shown {
    double speed = 0, rated = 0, peak = 0;  // required: cells 0 to 2
    std::vector<std::string> rows;          // verdict, product key, drive, voltage of every row
    std::string optimum;
    // The optimum in the candidate view and in "Use Selected Motor": required with the motor,
    // available, percentages.
    double candidateRated = 0, candidatePeak = 0, selectedRated = 0, selectedPeak = 0;
    double availableRated = 0, availablePeak = 0, selectedAvailableRated = 0, selectedAvailablePeak = 0;
    double percent[3] = {0, 0, 0}, selectedPercent[3] = {0, 0, 0};
    std::string mark;
    int candidatePretest = -1, selectedPretest = -1;  // the pretest and thermal mark of both views
    // The report's requirement lines: rotary without the motor, then with it (system data); linear
    // with the motor's forcer.
    double reportRms = 0, reportPeak = 0, reportMotorRms = 0, reportMotorPeak = 0;
};

}  // namespace

class TestSameAnswer : public QObject {
    Q_OBJECT
    SilentMessages messages;

    void reopenProgram() {
        const char* dir = std::getenv("CORVANE_PROGRAM_DIR");
        QVERIFY(dir != nullptr);
        QVERIFY(shipped_test::mbFctLoadShippedProgram(dir));
        gsDecimalSeparator = ".";
    }

    static std::unique_ptr<SelectWindow> openWindow(int16_t axis, bool rotary) {
        std::unique_ptr<SelectWindow> w;
        if (rotary)
            w = std::make_unique<frmSelect>();
        else
            w = std::make_unique<frmLinearSelect>();
        w->setTag(QString::number(axis));
        w->Form_Activate();
        return w;
    }

    static std::vector<std::string> reportLines(bool rotary, int16_t axis) {
        report::ReportRun run;
        run.Axis = axis;
        run.Tag = std::to_string(axis);
        run.Date = "12-19-2026";
        platform::view::PageDocument doc;
        doc.StartDoc();
        report::ReportWriter w(&doc);
        report::mSubCalcAxisForReport(rotary, axis);
        report::mSubBuildAxisReport(w, rotary, run);
        doc.EndDoc();
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t p; (p = w.msReportCopy.find("\r\n", start)) != std::string::npos; start = p + 2)
            lines.push_back(w.msReportCopy.substr(start, p - start));
        return lines;
    }

    // The value of the first report line from `from` on with the label at column 8, in basic units.
    static double reportValue(const std::vector<std::string>& lines, const std::string& label, int16_t type,
                              const std::string& from = {}) {
        bool reached = from.empty();
        for (const std::string& line : lines)
            if (!reached)
                reached = line == from;
            else if (line.rfind(std::string(8, ' ') + label + " ", 0) == 0 && line.size() > 51)
                return shownInBasicUnits(QString::fromStdString(line.substr(38, 13)).trimmed() + " " +
                                             QString::fromStdString(line.substr(51)).trimmed(),
                                         type);
        return std::nan("");
    }

    // What the analysis of the axis says.
    static std::string analysisOf(int16_t axis, bool rotary) {
        frmAnalysis analysis(axis, rotary);
        analysis.show();
        const std::string text = analysis.txtAnalysis()->toPlainText().toStdString();
        analysis.close();
        return text;
    }

    // The reflected load inertia a ratio-10 gear motor of 5.5e-6 kg·m² sees of 100 kg·cm²:
    // 0.01 / 10² + 5.5e-6 = 1.055e-4 kg·m².
    static constexpr double kGearReflected = 1.055e-4;

    // The search of the picked ratio-10 gear servo CSP-060-064-G10-230 for the hand-worked axis;
    // pair becomes its candidate on CDA-230-03. False when that pair is not listed.
    static bool searchGearServo(MotorModelBinding& binding, RotaryCandidateRecord& pair) {
        SelectionRunSettings settings;
        settings.PickDatabase = kServoCatalog;
        settings.PickManufacturer = "Corvane";
        settings.PickFamily = "CSP";
        settings.PickProductKey = "CSP-060-064-G10-230";
        RotarySelectionState state;
        SelectionRunReport report;
        mSubSearchPickedMotor(binding, settings, state, report);
        bool found = false;
        for (std::size_t k = 0; k + 1 < state.Candidates.size(); ++k)
            if (state.Candidates[k].DriveName == "CDA-230-03") {
                pair = state.Candidates[k];
                found = true;
            }
        return found;
    }

    // Auto Select in the window, as a user runs it, and what it shows.
    Shown run(int16_t axis, bool rotary) {
        Shown s;
        std::unique_ptr<SelectWindow> w = openWindow(axis, rotary);
        const int16_t force = rotary ? 12 : 23, speed = rotary ? 5 : 6;
        w->mSubUpdateReqOverviewTable();
        s.speed = shownInBasicUnits(w->lblData(0)->text(), speed);
        s.rated = shownInBasicUnits(w->lblData(1)->text(), force);
        s.peak = shownInBasicUnits(w->lblData(2)->text(), force);
        w->ActiveBar1_ToolClick("vseToolAutoSelect");
        const int16_t n = w->candidates().Count();
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= 4; ++c) s.rows.push_back(cell(w->vsfMotorList(), r, c));
        const int16_t k = w->mnOptimumMotor();
        if (k < 0) return s;
        s.optimum = w->candidates().ProductKey(k) + " " + msFctGetDrive(axis);
        // The list shows the optimum's row: the candidate view.
        s.candidateRated = shownInBasicUnits(w->lblData(1)->text(), force);
        s.candidatePeak = shownInBasicUnits(w->lblData(2)->text(), force);
        s.availableRated = shownInBasicUnits(w->lblData(4)->text(), force);
        s.availablePeak = shownInBasicUnits(w->lblData(5)->text(), force);
        for (int i = 0; i < 3; ++i) s.percent[i] = percentOf(w->lblData(6 + i)->text());
        s.candidatePretest = w->imgResult(1)->property("check").toInt();
        // "Use Selected Motor" re-tests the motor taken into the axis.
        w->optSelection(0)->setChecked(true);
        s.selectedRated = shownInBasicUnits(w->lblData(1)->text(), force);
        s.selectedPeak = shownInBasicUnits(w->lblData(2)->text(), force);
        s.selectedAvailableRated = shownInBasicUnits(w->lblData(4)->text(), force);
        s.selectedAvailablePeak = shownInBasicUnits(w->lblData(5)->text(), force);
        for (int i = 0; i < 3; ++i) s.selectedPercent[i] = percentOf(w->lblData(6 + i)->text());
        s.mark = cell(w->vsfMotorList(), 1, 1);
        s.selectedPretest = w->imgResult(1)->property("check").toInt();
        w.reset();
        const std::vector<std::string> lines = reportLines(rotary, axis);
        s.reportRms = reportValue(lines, rotary ? "RMS Torque" : "RMS Force", force);
        s.reportPeak = reportValue(lines, rotary ? "Peak Torque" : "Peak Force", force);
        if (rotary) {
            const std::string system = "    System Data (incl. Rotor Inertia) :";
            s.reportMotorRms = reportValue(lines, "RMS Torque", force, system);
            s.reportMotorPeak = reportValue(lines, "Peak Torque", force, system);
        } else {
            s.reportMotorRms = s.reportRms;
            s.reportMotorPeak = s.reportPeak;
        }
        return s;
    }

private slots:
    void initTestCase() {
        mSubSetMessagePresenter(&messages);
        mSubSetPlainMessageBoxPresenter(&messages);
        mSubCreateWindowArrays();
    }
    void cleanupTestCase() {
        mSubSetMessagePresenter(nullptr);
        mSubSetPlainMessageBoxPresenter(nullptr);
        shipped_test::mSubUnloadShippedProgram();
    }

    // Every setup gives the same list, verdicts, optimum and requirements, the candidate view and
    // "Use Selected Motor" agree on the optimum, and the report's requirement lines are the
    // window's. By hand (safety factor 1):
    // - hand-worked axis: 2π x 500 rev/s² x 1e-4 kg·m² = 0.3141593 N·m while accelerating and
    //   braking (0.1 s each in 1 s): RMS 0.3141593 x √0.2 = 0.1404963 N·m, peak 0.3141593 N·m,
    //   speed 50 rev/s;
    // - linear sample axis: 8 kg at 10 m/s² with 10 N friction: 90 N (0.1 s), 10 N (0.3 s),
    //   -80 + 10 = -70 N (0.1 s), 0 (0.4 s): RMS √((8100 x 0.1 + 100 x 0.3 + 4900 x 0.1) / 0.9) =
    //   38.44188 N, peak 90 N, speed 1000 mm/s.
    void sameAnswerInEveryUnitSetup() {
        struct Axis {
            int16_t number;
            bool rotary;
            double speed, rms, peak;  // by hand; 0: not worked out here
        };
        const Axis axes[] = {{kRotaryAxis, true, 0, 0, 0},
                             {kLinearAxis, false, 1000, 38.44188, 90},
                             {kHandAxis, true, 50, 0.1404963, 0.3141593}};
        std::map<int16_t, Shown> first;
        for (const UnitSetup& setup : kSetups) {
            reopenProgram();
            shipped_test::buildHandAxis(kHandAxis, 1, 0, kHandMoves);
            applySetup(setup);
            for (const Axis& a : axes) {
                const std::string where = std::string(setup.name) + ", axis " + std::to_string(a.number);
                const Shown s = run(a.number, a.rotary);
                QVERIFY2(!s.rows.empty() && !s.optimum.empty(), where.c_str());
                // "Show Motors Matching Requirements" lists no failed pair.
                for (std::size_t r = 0; r < s.rows.size(); r += 4)
                    QVERIFY2(s.rows[r] != msFctGetResText(kTextMarkFailed),
                             (where + ": row " + std::to_string(r / 4 + 1)).c_str());
                if (a.speed != 0) {
                    QVERIFY2(near(s.speed, a.speed), (where + ": speed").c_str());
                    QVERIFY2(near(s.rated, a.rms * gdMinTorqueFactor), (where + ": rated").c_str());
                    QVERIFY2(near(s.peak, a.peak * gdMinTorqueFactor), (where + ": peak").c_str());
                }
                // The report's lines are the window's requirements.
                if (a.rotary) {
                    QVERIFY2(near(s.reportRms * gdMinTorqueFactor, s.rated), (where + ": report RMS").c_str());
                    QVERIFY2(near(s.reportPeak * gdMinTorqueFactor, s.peak), (where + ": report peak").c_str());
                }
                QVERIFY2(near(s.reportMotorRms * gdMinTorqueFactor, s.selectedRated),
                         (where + ": report RMS with the motor").c_str());
                QVERIFY2(near(s.reportMotorPeak * gdMinTorqueFactor, s.selectedPeak),
                         (where + ": report peak with the motor").c_str());
                // The candidate view and "Use Selected Motor" show the optimum alike.
                QVERIFY2(near(s.candidateRated, s.selectedRated), (where + ": rated with the motor").c_str());
                QVERIFY2(near(s.candidatePeak, s.selectedPeak), (where + ": peak with the motor").c_str());
                QVERIFY2(near(s.availableRated, s.selectedAvailableRated), (where + ": available rated").c_str());
                QVERIFY2(near(s.availablePeak, s.selectedAvailablePeak), (where + ": available peak").c_str());
                for (int i = 0; i < 3; ++i)
                    QVERIFY2(near(s.percent[i], s.selectedPercent[i]),
                             (where + ": percentage " + std::to_string(i)).c_str());
                QVERIFY2(s.mark == msFctGetResText(kTextOkButton), (where + ": mark " + s.mark).c_str());
                QVERIFY2(s.candidatePretest == s.selectedPretest, (where + ": pretest and thermal mark").c_str());
                auto [it, added] = first.try_emplace(a.number, s);
                if (added) continue;
                const Shown& m = it->second;
                QVERIFY2(s.optimum == m.optimum, (where + ": optimum " + s.optimum + " / " + m.optimum).c_str());
                QVERIFY2(s.rows.size() == m.rows.size(), (where + ": rows").c_str());
                for (std::size_t r = 0; r < s.rows.size(); ++r)
                    if (r % 4 != 3)  // the voltage column may carry a unit-free number only
                        QVERIFY2(s.rows[r] == m.rows[r], (where + ": row " + std::to_string(r / 4 + 1)).c_str());
                QVERIFY2(near(s.speed, m.speed) && near(s.rated, m.rated) && near(s.peak, m.peak),
                         (where + ": requirement").c_str());
                QVERIFY2(near(s.selectedRated, m.selectedRated) && near(s.selectedPeak, m.selectedPeak),
                         (where + ": requirement with the motor").c_str());
                for (int i = 0; i < 3; ++i)
                    QVERIFY2(near(s.selectedPercent[i], m.selectedPercent[i]),
                             (where + ": percentage " + std::to_string(i)).c_str());
            }
        }
    }

    // A linear pair whose rated force is below its RMS demand reads "Force ?" and is not the
    // optimum, in its row and as the selected motor; Select and Analyze say it misses the rated
    // force, the optimum meets everything.
    // The axis: 30 lb = 13.607771 kg with 2 lbf = 8.896443 N friction, 0 -> 40 in/s = 1016 mm/s
    // in 0.1 s (10.16 m/s²), 0.3 s at speed, down in 0.1 s, 0.5 s dwell. With CLU-050-120-230
    // (forcer 0.7 kg, friction 4 N): m = 14.307771 kg, friction 12.896443 N; 14.307771 x 10.16 =
    // 145.36695 N: 158.26340 N (0.1 s), 12.89644 N (0.3 s), -132.47051 N (0.1 s), 0 (0.5 s):
    // RMS √((2504.73 + 49.895 + 1754.84) / 1.0) = 65.6465 N (14.758 lbf), peak 158.2634 N. The
    // model rates the pair on CDA-230-03 at about 61.4 N (13.81 lbf) continuous: 93.6 %.
    void linearPairBelowItsRatedForceIsQueried() {
        const shipped_test::Move moves[] = {
            {0, 1016, 0.1, 10160, 50.8}, {1016, 1016, 0.3, 0, 304.8}, {1016, 0, 0.1, -10160, 50.8}, {0, 0, 0.5, 0, 0}};
        for (const UnitSetup& setup : kSetups) {
            const std::string where = setup.name;
            reopenProgram();
            mSubSetLoadParameterValue(kLinearAxis, 0, 13.607771);
            mSubSetLoadParameterValue(kLinearAxis, 1, 8.896443);
            shipped_test::setProfile(kLinearAxis, moves, true);
            applySetup(setup);
            std::unique_ptr<SelectWindow> w = openWindow(kLinearAxis, false);
            w->ActiveBar1_ToolClick("vseToolAutoSelect");
            const int16_t n = w->candidates().Count();
            int row = 0;
            for (int r = 1; r <= n && row == 0; ++r)
                if (cell(w->vsfMotorList(), r, 2) == "CLU-050-120-230" && cell(w->vsfMotorList(), r, 3) == "CDA-230-03")
                    row = r;
            QVERIFY2(row > 0, (where + ": the pair is listed").c_str());
            QCOMPARE(cell(w->vsfMotorList(), row, 1), std::string("Force ?"));
            const int16_t k = w->mnFctCandidateAtRow(row);
            const int16_t optimum = w->mnOptimumMotor();
            QVERIFY2(optimum >= 0 && optimum != k, (where + ": optimum").c_str());
            QCOMPARE(cell(w->vsfMotorList(), w->candidates().mnFctRowOf(optimum) + 1, 1),
                     msFctGetResText(kTextOkButton));
            // Auto Select took the optimum, which meets every requirement.
            QCOMPARE(msFctGetMotorProductKey(kLinearAxis), w->candidates().ProductKey(optimum));
            std::string analysis = analysisOf(kLinearAxis, false);
            QVERIFY2(analysis.find(msFctGetResText(kTextMeetsAll)) != std::string::npos,
                     (where + ": optimum's analysis " + analysis).c_str());

            // The candidate view of the pair: its demand as worked out, its rated force short.
            w->vsfMotorList()->setCurrentCell(row - 1, 0);
            const double rated = shownInBasicUnits(w->lblData(4)->text(), 23);
            QVERIFY2(near(shownInBasicUnits(w->lblData(1)->text(), 23), 65.6465),
                     (where + ": RMS demand " + w->lblData(1)->text().toStdString()).c_str());
            QVERIFY2(near(shownInBasicUnits(w->lblData(2)->text(), 23), 158.2634),
                     (where + ": peak demand " + w->lblData(2)->text().toStdString()).c_str());
            QVERIFY2(near(rated, 61.43, 5e-3), (where + ": rated " + w->lblData(4)->text().toStdString()).c_str());
            QVERIFY2(near(percentOf(w->lblData(7)->text()), rated / 65.6465 * 100, 5e-3),
                     (where + ": rated percentage " + w->lblData(7)->text().toStdString()).c_str());
            QCOMPARE(w->lblData(7)->palette().color(QPalette::WindowText), QColor(255, 0, 0));

            // Select takes the pair and warns that it misses the rated force; Analyze says so too.
            messages.said.clear();
            w->ActiveBar1_ToolClick("vseToolSelect");
            QCOMPARE(msFctGetMotorProductKey(kLinearAxis), std::string("CLU-050-120-230"));
            QVERIFY2(messages.said.size() == 1 &&
                         messages.said.front().find(msFctGetResText(kTextRatedForce)) != std::string::npos,
                     (where + ": Select's warning").c_str());
            analysis = analysisOf(kLinearAxis, false);
            QVERIFY2(analysis.find(msFctGetResText(kTextRatedForce)) != std::string::npos,
                     (where + ": the pair's analysis " + analysis).c_str());
            // Every other listed pair reads as before: "OK" when it passed.
            for (int r = 1; r <= n; ++r) {
                const selection::OverviewCandidate c = w->candidates().OverviewValues(w->mnFctCandidateAtRow(r));
                const bool below = c.Rated < gdMinTorqueFactor * c.RmsDemand;
                QCOMPARE(cell(w->vsfMotorList(), r, 1),
                         below ? std::string("Force ?") : msFctGetResText(kTextOkButton));
            }
            // "Use Selected Motor" marks the pair as its row did, its rated force red.
            w->optSelection(0)->setChecked(true);
            QCOMPARE(cell(w->vsfMotorList(), 1, 1), std::string("Force ?"));
            QVERIFY2(near(percentOf(w->lblData(7)->text()), rated / 65.6465 * 100, 5e-3),
                     (where + ": selected rated percentage " + w->lblData(7)->text().toStdString()).c_str());
            QCOMPARE(w->lblData(7)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        }
    }

    // The hand-worked axis with a jerk share of 50 % on: each ramp peaks at 2a / (2 - 0.5) = 4/3 a,
    // 0.3141593 x 4/3 = 0.4188790 N·m; the RMS is that of the torque course, ∫T² dt per ramp =
    // 0.3141593² x 0.1 x k with k = 4 (1 - 1/3) / 1.5² = 32/27: RMS = 0.3141593 x √(0.2 x 32/27)
    // = 0.1529546 N·m (holding the peak over each ramp would give 0.4188790 x √0.2 = 0.1873284).
    // The overview, the candidate view, "Use Selected Motor" and the report show it alike in
    // every Units Setup above.
    void sCurveRmsIsThatOfTheTorqueCourse() {
        const double rms = 0.1529546, peak = 0.4188790;
        for (const UnitSetup& setup : kSetups) {
            reopenProgram();
            shipped_test::buildHandAxis(kHandAxis, 1, 0, kHandMoves);
            mSubSetAxisJerkLimitation(kHandAxis, 50, true);
            applySetup(setup);
            const std::string where = setup.name;
            const Shown s = run(kHandAxis, true);
            QVERIFY2(!s.optimum.empty(), where.c_str());
            QVERIFY2(near(s.speed, 50), (where + ": speed").c_str());
            QVERIFY2(near(s.rated, rms * gdMinTorqueFactor), (where + ": rated").c_str());
            QVERIFY2(near(s.peak, peak * gdMinTorqueFactor), (where + ": peak").c_str());
            QVERIFY2(near(s.reportRms, rms), (where + ": report RMS").c_str());
            QVERIFY2(near(s.reportPeak, peak), (where + ": report peak").c_str());
            QVERIFY2(near(s.candidateRated, s.selectedRated), (where + ": rated with the motor").c_str());
            QVERIFY2(near(s.reportMotorRms * gdMinTorqueFactor, s.selectedRated),
                     (where + ": report RMS with the motor").c_str());
        }
    }

    // The linear sample axis with a jerk share of 50 %: 8 kg at a mean 10 m/s² with 10 N friction,
    // peak acceleration 10 x 4/3: 10 + 8 x 13.333333 = 116.66667 N. Per ramp segment of 0.1 s,
    // ∫F² dt = m²a²T k + 2 m c a T + c²T with k = 32/27: 6400 x 0.1 x 32/27 = 758.51852, 2 x 8 x 10
    // x 10 x 0.1 = 160, 100 x 0.1 = 10: 928.51852 accelerating, 608.51852 braking (the friction
    // against the braking force); 100 x 0.3 = 30 at speed: RMS √(1567.03704 / 0.9) = 41.72712 N
    // (38.44188 N without the S-curve), speed 1000 mm/s, in every Units Setup.
    void linearSCurveRmsIsThatOfTheForceCourse() {
        for (const UnitSetup& setup : kSetups) {
            reopenProgram();
            mSubSetAxisJerkLimitation(kLinearAxis, 50, true);
            applySetup(setup);
            const std::string where = setup.name;
            const Shown s = run(kLinearAxis, false);
            QVERIFY2(!s.optimum.empty(), where.c_str());
            QVERIFY2(near(s.speed, 1000), (where + ": speed").c_str());
            QVERIFY2(near(s.rated, 41.72712 * gdMinTorqueFactor), (where + ": rated").c_str());
            QVERIFY2(near(s.peak, 116.66667 * gdMinTorqueFactor), (where + ": peak").c_str());
            QVERIFY2(near(s.candidateRated, s.selectedRated), (where + ": rated with the motor").c_str());
            QVERIFY2(near(s.reportMotorRms * gdMinTorqueFactor, s.selectedRated),
                     (where + ": report RMS with the motor").c_str());
        }
    }

    // A row left empty (all five values 0), first or after the dwell, in the sample axes made
    // demanding: a dwell of 0.5 s, 0 -> v in 0.05 s, 1 s at v, back to 0 in 0.05 s; rotary v = 2000
    // rpm at the screw (a ramp travels 2000 / 60 / 2 x 0.05 rev), linear 3000 mm/s (75 mm a ramp,
    // 3000 mm at speed). The row adds no time, so Auto Select shows the requirements, lists the
    // motors with their verdicts and takes the optimum as without the row, with and without the
    // S-curve, in every Units Setup above. The motor model refuses pairs of this profile that a
    // profile cut at the row would pass; with the row first it would test none.
    void rowOfZeroTimeLeavesTheSelection() {
        const double ramp = 2000.0 / 60 / 2 * 0.05;
        const std::vector<shipped_test::Move> rotaryMoves = {{0, 0, 0.5, 0, 0},
                                                             {0, 2000, 0.05, 40000, ramp},
                                                             {2000, 2000, 1, 0, 2000.0 / 60},
                                                             {2000, 0, 0.05, -40000, ramp}};
        const std::vector<shipped_test::Move> linearMoves = {
            {0, 0, 0.5, 0, 0}, {0, 3000, 0.05, 60000, 75}, {3000, 3000, 1, 0, 3000}, {3000, 0, 0.05, -60000, 75}};
        for (const UnitSetup& setup : kSetups) {
            for (const bool rotary : {true, false}) {
                for (const double share : {0.0, 50.0}) {
                    const int16_t axis = rotary ? kRotaryAxis : kLinearAxis;
                    Shown without;
                    for (const int at : {-1, 0, 1}) {
                        const std::string where = std::string(setup.name) + (rotary ? ", rotary" : ", linear") +
                                                  (share > 0 ? ", S-curve" : "") +
                                                  (at < 0    ? ", no row"
                                                   : at == 0 ? ", first row"
                                                             : ", row after the dwell");
                        reopenProgram();
                        std::vector<shipped_test::Move> moves = rotary ? rotaryMoves : linearMoves;
                        if (at >= 0) moves.insert(moves.begin() + at, shipped_test::Move{0, 0, 0, 0, 0});
                        shipped_test::setProfile(axis, moves, !rotary);
                        mSubSetAxisJerkLimitation(axis, share, share > 0);
                        applySetup(setup);
                        const Shown s = run(axis, rotary);
                        if (at < 0) {
                            QVERIFY2(!s.rows.empty() && !s.optimum.empty(), where.c_str());
                            without = s;
                            continue;
                        }
                        QVERIFY2(s.rows == without.rows, (where + ": rows").c_str());
                        QVERIFY2(s.optimum == without.optimum, (where + ": optimum " + s.optimum).c_str());
                        QVERIFY2(
                            near(s.speed, without.speed) && near(s.rated, without.rated) && near(s.peak, without.peak),
                            (where + ": requirements").c_str());
                        QVERIFY2(
                            near(s.selectedRated, without.selectedRated) && near(s.selectedPeak, without.selectedPeak),
                            (where + ": requirements with the motor").c_str());
                        QVERIFY2(s.mark == without.mark && s.selectedPretest == without.selectedPretest,
                                 (where + ": the selected motor's marks").c_str());
                    }
                }
            }
        }
    }

    // A ratio-10 gear servo (CSP-060-064-G10-230 on CDA-230-03: rated 0.641 and peak 2.05 N·m,
    // 5000 rpm, rotor 2.6e-5 and gear 5.5e-6 kg·m², all at the motor shaft) on a direct load of
    // 100 kg·cm², safety factor 1.5, judged alike by the search, the re-test, the motor check,
    // "Use Selected Motor", the graph and the report, in every Units Setup above. At the motor
    // shaft the inertia is 0.01 / 10² + 2.6e-5 + 5.5e-6 = 1.315e-4 kg·m²; an output acceleration
    // of 50 rev/s² is 500 rev/s² there: 2π x 500 x 1.315e-4 = 0.4131194 N·m.
    // - fits: 0 -> 300 rpm in 0.1 s, 0.3 s, back in 0.1 s, 0.5 s dwell: motor 3000 rpm, RMS
    //   0.4131194 x √0.2 = 0.1847526, peak 0.4131194 N·m; speed 5000 / 3000 = 166.67 %, rated
    //   0.641 / (1.5 x 0.1847526) = 231.30 %, peak 2.05 / (1.5 x 0.4131194) = 330.82 %;
    // - speed only: 0 -> 600 rpm in 0.2 s, 0.3 s, back in 0.2 s, 0.3 s dwell: motor 6000 rpm
    //   (83.33 %), RMS 0.4131194 x √0.4 = 0.2612800 (163.55 %), peak as above (330.82 %);
    // - RMS torque only: the first profile with a steady 6 N·m at the output, 0.6 N·m at the
    //   motor while moving: 1.0131194 (0.1 s), 0.6 (0.3 s), 0.1868806 (0.1 s), 0: RMS
    //   √(0.1026411 + 0.108 + 0.0034924) = 0.4627456 (92.35 %), peak 1.0131194 (134.90 %).
    // The report reflects the load through the gearhead: 100 / 10² = 1 kg·cm², with the gear
    // 1.055 kg·cm², over the rotor's 0.26 kg·cm²: 4.0577.
    void gearMotorJudgedAtItsMotorShaft() {
        struct Case {
            const char* name;
            double steadyTorque;
            std::vector<shipped_test::Move> moves;
            bool fits;
            double motorRpm, rms, peak;
            double percent[3];  // speed, and rated and peak with the catalog's ratings
            int16_t finding;    // the motor check's one finding (0: meets all)
            double share = 0;   // the S-curve's jerk share, percent (0: off)
        };
        const std::vector<shipped_test::Move> quick = {
            {0, 300, 0.1, 3000, 0.25}, {300, 300, 0.3, 0, 1.5}, {300, 0, 0.1, -3000, 0.25}, {0, 0, 0.5, 0, 0}};
        const std::vector<shipped_test::Move> fast = {
            {0, 600, 0.2, 3000, 1}, {600, 600, 0.3, 0, 3}, {600, 0, 0.2, -3000, 1}, {0, 0, 0.3, 0, 0}};
        const Case cases[] = {
            {"fits", 0, quick, true, 3000, 0.1847526, 0.4131194, {166.67, 231.30, 330.82}, 0},
            {"speed", 0, fast, false, 6000, 0.2612800, 0.4131194, {83.33, 163.55, 330.82}, kTextSpeed},
            {"RMS torque", 6, quick, false, 3000, 0.4627456, 1.0131194, {166.67, 92.35, 134.90}, kTextRatedTorque},
            // The quick move with an S-curve of 50 %: the peak 0.4131194 x 4/3 = 0.5508259 N·m, the
            // RMS 0.1847526 x √(32/27) = 0.2011332 N·m; 0.641 / (1.5 x 0.2011332) = 212.46 %,
            // 2.05 / (1.5 x 0.5508259) = 248.11 %.
            {"fits, S-curve", 0, quick, true, 3000, 0.2011332, 0.5508259, {166.67, 212.46, 248.11}, 0, 50},
        };
        for (const UnitSetup& setup : kSetups) {
            for (const Case& c : cases) {
                const std::string where = std::string(c.name) + ", " + setup.name;
                reopenProgram();
                shipped_test::buildHandAxis(kHandAxis, 100, c.steadyTorque, c.moves);
                if (c.share > 0) mSubSetAxisJerkLimitation(kHandAxis, c.share, true);
                gdMinTorqueFactor = 1.5;
                applySetup(setup);
                std::string setupText;
                QVERIFY2(mbFctCheckRotaryAxisSetup(kHandAxis, setupText), (where + ": " + setupText).c_str());

                // The search of the picked motor.
                MotorModelBinding binding(true, kHandAxis);
                RotaryCandidateRecord pair;
                QVERIFY2(searchGearServo(binding, pair), (where + ": the pair is listed").c_str());
                const RotaryCandidateRecord* found = &pair;
                QVERIFY2(found->Passed == c.fits, (where + ": search verdict").c_str());
                QVERIFY2(found->SpeedOk == (c.motorRpm <= 5000), (where + ": search speed").c_str());
                QVERIFY2(near(found->RmsDemand, c.rms) && near(found->PeakDemand, c.peak),
                         (where + ": search demand").c_str());
                if (c.fits)
                    QVERIFY2(found->WithinTorqueFactors && found->WithinInertiaWarning, (where + ": rating").c_str());
                mSubSetMotorFromRotaryResult(kHandAxis, pair, false);

                // The re-test of the motor taken into the axis.
                QVERIFY2(mbFctRetestSelectedMotor(true, kHandAxis, binding), (where + ": re-test ran").c_str());
                QVERIFY2(gSelectedMotorCheck.front().Passed == c.fits, (where + ": re-test verdict").c_str());
                QVERIFY2(near(gSelectedMotorCheck.front().RmsDemand, c.rms), (where + ": re-test demand").c_str());

                // The motor check.
                std::string findings;
                mnFctCheckRotaryMotor(kHandAxis, findings, 0, false, 1);
                if (c.finding == 0) {
                    QVERIFY2(findings.find(msFctGetResText(kTextMeetsAll)) != std::string::npos,
                             (where + ": check " + findings).c_str());
                } else {
                    QVERIFY2(findings.find(msFctGetResText(c.finding)) != std::string::npos,
                             (where + ": check " + findings).c_str());
                    const int16_t other = c.finding == kTextSpeed ? kTextRatedTorque : kTextSpeed;
                    QVERIFY2(findings.find(msFctGetResText(other)) == std::string::npos,
                             (where + ": check " + findings).c_str());
                }

                // "Use Selected Motor" in the window.
                {
                    std::unique_ptr<SelectWindow> w = openWindow(kHandAxis, true);
                    // The axis's motor shows in "Use Selected Motor"; the comparison runs from
                    // the next activation on.
                    QVERIFY(w->optSelection(0)->isChecked());
                    w->Form_Activate();
                    // The model's ratings at standstill are the catalog's within half a per cent;
                    // the percentages are theirs over the demand worked out above.
                    const double rated = shownInBasicUnits(w->lblData(4)->text(), 12);
                    const double peak = shownInBasicUnits(w->lblData(5)->text(), 12);
                    QVERIFY2(near(rated, 0.641, 5e-3) && near(peak, 2.05, 5e-3), (where + ": ratings").c_str());
                    const double expected[3] = {c.percent[0], rated / (1.5 * c.rms) * 100, peak / (1.5 * c.peak) * 100};
                    for (int i = 0; i < 3; ++i)
                        QVERIFY2(near(percentOf(w->lblData(6 + i)->text()), expected[i], 1e-3) &&
                                     near(percentOf(w->lblData(6 + i)->text()), c.percent[i], 5e-3),
                                 (where + ": percentage " + std::to_string(i) + " " +
                                  w->lblData(6 + i)->text().toStdString())
                                     .c_str());
                    const std::string mark = cell(w->vsfMotorList(), 1, 1);
                    QVERIFY2((mark == msFctGetResText(kTextOkButton)) == c.fits, (where + ": mark " + mark).c_str());
                    QVERIFY2(near(shownInBasicUnits(w->lblData(1)->text(), 12), c.rms * 1.5),
                             (where + ": required rated").c_str());
                    // The required speed and the reflected inertia at the motor shaft, as the
                    // percentage and the ratio beside them.
                    QVERIFY2(near(shownInBasicUnits(w->lblData(0)->text(), 5) * 60, c.motorRpm),
                             (where + ": required speed " + w->lblData(0)->text().toStdString()).c_str());
                    QVERIFY2(near(shownInBasicUnits(w->lblData(10)->text(), 13), kGearReflected),
                             (where + ": reflected inertia " + w->lblData(10)->text().toStdString()).c_str());
                    QVERIFY2(near(ratioOf(w->lblData(11)->text()), kGearReflected / 2.6e-5, 1e-3),
                             (where + ": ratio " + w->lblData(11)->text().toStdString()).c_str());
                }

                // The graph's demand, drawn at the motor shaft with the curves.
                platform::view::ChartModel chart;
                fills::PerformancePlotOptions options;
                options.IncludeSafetyFactor = false;
                const fills::PerformanceCurveSource source{&binding, fills::mFctCurveCatalogs(true)};
                const fills::PerformancePlotValues v =
                    fills::mSubUpdatePerformanceGraph(chart, true, kHandAxis, source, options);
                const double toRpm = mdFctGetConversionFactor(v.SpeedUnit, kRpmUnit);
                const double toNm = mdFctGetBasicUnitFactor(kUnitTypeTorque, v.TorqueUnit);
                QVERIFY2(near(v.PeakSpeed * toRpm, c.motorRpm) && near(v.RmsSpeed * toRpm, c.motorRpm),
                         (where + ": graph speeds").c_str());
                QVERIFY2(near(v.PeakTorque * toNm, c.peak) && near(v.RmsTorque * toNm, c.rms),
                         (where + ": graph torques").c_str());
                QVERIFY2(chart.BottomTitle.find(msFctGetResText(kTextAtTheMotorShaft)) != std::string::npos,
                         (where + ": graph axis " + chart.BottomTitle).c_str());

                // The report's gear lines.
                const std::vector<std::string> lines = reportLines(true, kHandAxis);
                const double toKgCm2 = 1e4;
                QVERIFY2(near(reportValue(lines, "Refl. Load Inertia At Motor", 13) * toKgCm2, 1),
                         (where + ": reflected load").c_str());
                QVERIFY2(near(reportValue(lines, "Total Load Inertia At Motor", 13) * toKgCm2, 1.055),
                         (where + ": total load").c_str());

                // The gear motor's row of a servo search of the active products too, all pairs
                // shown: the candidate view's cells at the motor shaft too.
                {
                    std::unique_ptr<SelectWindow> w = openWindow(kHandAxis, true);
                    w->optSelection(1)->setChecked(true);
                    w->optShowMode(0)->setChecked(true);
                    w->ActiveBar1_ToolClick("P_Active");
                    int16_t servo = 2;
                    static_cast<frmSelect*>(w.get())->mSubSetMotorTechnology(servo);
                    w->ActiveBar1_ToolClick("vseToolAutoSelect");
                    int row = 0;
                    for (int r = 1; r <= w->candidates().Count() && row == 0; ++r)
                        if (cell(w->vsfMotorList(), r, 2) == "CSP-060-064-G10-230" &&
                            cell(w->vsfMotorList(), r, 3) == "CDA-230-03")
                            row = r;
                    QVERIFY2(row > 0, (where + ": the gear motor is listed").c_str());
                    w->vsfMotorList()->setCurrentCell(row - 1, 0);
                    QVERIFY2(near(shownInBasicUnits(w->lblData(0)->text(), 5) * 60, c.motorRpm),
                             (where + ": candidate's required speed " + w->lblData(0)->text().toStdString()).c_str());
                    QVERIFY2(near(percentOf(w->lblData(6)->text()), c.percent[0], 1e-2),
                             (where + ": candidate's speed percentage").c_str());
                    QVERIFY2(
                        near(shownInBasicUnits(w->lblData(10)->text(), 13), kGearReflected),
                        (where + ": candidate's reflected inertia " + w->lblData(10)->text().toStdString()).c_str());
                    QVERIFY2(near(ratioOf(w->lblData(11)->text()), kGearReflected / 2.6e-5, 1e-3),
                             (where + ": candidate's ratio " + w->lblData(11)->text().toStdString()).c_str());
                    // A direct motor's row keeps the chain's figures: 300 or 600 rpm, 1e-2 kg·m².
                    int direct = 0;
                    for (int r = 1; r <= w->candidates().Count() && direct == 0; ++r)
                        if (cell(w->vsfMotorList(), r, 2).find("-G") == std::string::npos) direct = r;
                    QVERIFY2(direct > 0, (where + ": a direct motor is listed").c_str());
                    w->vsfMotorList()->setCurrentCell(direct - 1, 0);
                    QVERIFY2(near(shownInBasicUnits(w->lblData(0)->text(), 5) * 60, c.motorRpm / 10),
                             (where + ": direct motor's required speed").c_str());
                    QVERIFY2(near(shownInBasicUnits(w->lblData(10)->text(), 13), 1e-2),
                             (where + ": direct motor's reflected inertia").c_str());
                }
            }
        }
    }

    // A segment through zero speed with the S-curve of 30 % and friction: its peak is that of the
    // torque course on both sides of the zero, as the RMS integrates it. The hand-worked axis with a
    // gear reducer 1:1 of 0.1 N·m friction: 0 -> 3000 rpm in 0.3 s, 3000 -> -1000 rpm in 0.1 s,
    // -1000 -> 0 in 0.1 s, 0.5 s dwell. The middle segment's mean -666.67 rev/s² peaks at
    // -666.67 x 2 / 1.7 = -784.3137 rev/s²: 2π x 1e-4 x 784.3137 = 0.4927990 N·m. Zero speed comes at
    // 3/4 of the velocity change, 0.06375 s in (the middle: ramps of 0.015 s), so the course holds
    // 0.1 - 0.4927990 = -0.3927990 N·m (the friction of the larger speed's direction, the value the
    // peak kept) and then -0.1 - 0.4927990 = -0.5927990 N·m: peak 0.5927990 N·m. The outer segments
    // peak at 0.1 + 0.2463995 / 2 and below.
    // With the ratio-10 gear servo CSP-060-064-G10-230 of gearMotorJudgedAtItsMotorShaft on the
    // 100 kg·cm² load, friction 1 N·m, the same moves a tenth as fast: at the motor shaft 1.315e-4
    // kg·m² at the same -784.3137 rev/s², 2π x 1.315e-4 x 784.3137 = 0.6480307 N·m, friction 0.1:
    // peak 0.1 + 0.6480307 = 0.7480307 N·m (0.5480307 on the side before the zero).
    void sCurvePeakThroughZeroSpeedIsThatOfTheCourse() {
        const auto build = [](double inertia, double friction, double scale) {
            // rpm, s, rpm/s, rev.
            const std::vector<shipped_test::Move> moves = {
                {0, 3000 * scale, 0.3, 10000 * scale, 7.5 * scale},
                {3000 * scale, -1000 * scale, 0.1, -40000 * scale, 5.0 / 3 * scale},
                {-1000 * scale, 0, 0.1, 10000 * scale, -5.0 / 6 * scale},
                {0, 0, 0.5, 0, 0}};
            shipped_test::buildHandAxis(kHandAxis, inertia, 0, moves);
            mSubAppendMechanism(kHandAxis, kMechCorvaneGear);
            // Ratio 1, inertia kg·cm², friction N·m, efficiency 100 %.
            const double gear[] = {1, 0, friction, 100};
            for (int16_t p = 0; p < 4; ++p) mSubSetMechanismParameterValue(kHandAxis, 0, p, gear[p]);
            mSubSetAxisJerkLimitation(kHandAxis, 30, true);
        };
        for (const UnitSetup& setup : kSetups) {
            const std::string where = setup.name;
            reopenProgram();
            build(1, 0.1, 1);
            applySetup(setup);
            const Shown s = run(kHandAxis, true);
            QVERIFY2(!s.optimum.empty(), where.c_str());
            QVERIFY2(near(s.peak, 0.5927990 * gdMinTorqueFactor), (where + ": peak").c_str());
            QVERIFY2(near(s.reportPeak, 0.5927990), (where + ": report peak").c_str());
            QVERIFY2(near(s.candidatePeak, s.selectedPeak), (where + ": peak with the motor").c_str());
            QVERIFY2(near(s.reportMotorPeak * gdMinTorqueFactor, s.selectedPeak),
                     (where + ": report peak with the motor").c_str());

            // The gear motor taken into the axis, shown by "Use Selected Motor" and the report.
            reopenProgram();
            build(100, 1, 0.1);
            gdMinTorqueFactor = 1.5;
            applySetup(setup);
            MotorModelBinding binding(true, kHandAxis);
            RotaryCandidateRecord pair;
            QVERIFY2(searchGearServo(binding, pair), (where + ": the pair is listed").c_str());
            QVERIFY2(near(pair.PeakDemand, 0.7480307), (where + ": search peak").c_str());
            mSubSetMotorFromRotaryResult(kHandAxis, pair, false);
            {
                std::unique_ptr<SelectWindow> w = openWindow(kHandAxis, true);
                QVERIFY(w->optSelection(0)->isChecked());
                w->Form_Activate();
                QVERIFY2(near(shownInBasicUnits(w->lblData(2)->text(), 12), 0.7480307 * 1.5),
                         (where + ": required peak " + w->lblData(2)->text().toStdString()).c_str());
            }
            const std::vector<std::string> lines = reportLines(true, kHandAxis);
            QVERIFY2(near(reportValue(lines, "Peak Torque", 12, "    System Data (incl. Rotor Inertia) :"), 0.7480307),
                     (where + ": report peak with the gear motor").c_str());
        }
    }
};

QTEST_MAIN(TestSameAnswer)
#include "test_same_answer.moc"
