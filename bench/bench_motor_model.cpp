// One motor-drive pair tested as the catalog search tests it: motor, thermal and saturation data,
// drive, profile, pretest, profile-point check, thermal check, continuous and peak torque (force)
// at standstill. Reports the time per pair and the saturation evaluations per pair; the SCurve
// cases hand the same cycle over as an S-curve axis does (each move as its ramps and middle).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/scurve.h"
#include "motormodel/motor_model_acx.h"

using namespace Dynastrel_V4;

namespace {

// Profile arrays as the host builds them: 21 entries (more for the pieces of an S-curve), the
// end marked by a zero entry.
struct Profile {
    std::vector<double> torque = std::vector<double>(21), time = std::vector<double>(21), vi = std::vector<double>(21),
                        vf = std::vector<double>(21);
};

// n segments (n <= 20) of a pick-and-place cycle: accelerate, run, decelerate, dwell, with the
// speed and load changing from move to move.
Profile MakeProfile(int n, bool linear) {
    Profile p;
    const double vmax = linear ? 2.0 : 3000.0;
    const double load = linear ? 60.0 : 90.0;
    for (int k = 0; k < n; ++k) {
        const int move = k / 4;
        const double v = vmax * (1.0 - 0.15 * move);
        const double t = load * (1.0 + 0.1 * move);
        const size_t i = static_cast<size_t>(k);
        switch (k % 4) {
            case 0:  // accelerate
                p.torque[i] = t * 1.6;
                p.time[i] = 0.08;
                p.vi[i] = 0;
                p.vf[i] = v;
                break;
            case 1:  // run
                p.torque[i] = t;
                p.time[i] = 0.30;
                p.vi[i] = v;
                p.vf[i] = v;
                break;
            case 2:  // decelerate
                p.torque[i] = -t * 0.6;
                p.time[i] = 0.08;
                p.vi[i] = v;
                p.vf[i] = 0;
                break;
            default:  // dwell
                p.torque[i] = t * 0.2;
                p.time[i] = 0.25;
                p.vi[i] = 0;
                p.vf[i] = 0;
                break;
        }
    }
    return p;
}

// The same cycle with a jerk share of 50 %: each move up or down goes as the pieces of its
// S-curve course (its torque at the peak as above, the run's torque without acceleration), as
// the host hands it over.
Profile MakeScurveProfile(int n, bool linear) {
    const Profile plain = MakeProfile(n, linear);
    Profile p;
    for (std::vector<double>* a : {&p.torque, &p.time, &p.vi, &p.vf}) a->clear();
    std::vector<ScurvePiece> pieces;
    for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
        const double run = i % 4 == 0 ? plain.torque[i + 1] : (i % 4 == 2 ? plain.torque[i - 1] : plain.torque[i]);
        const ScurveCourse course = mFctMakeScurveCourse(plain.vi[i], plain.vf[i], plain.time[i], 50, plain.torque[i],
                                                         [run](double, double) { return run; });
        pieces.clear();
        mSubGetScurvePieces(course, pieces);
        for (const ScurvePiece& piece : pieces) {
            p.torque.push_back(piece.Value);
            p.time.push_back(piece.End - piece.Start);
            p.vi.push_back(plain.vi[i] + (plain.vf[i] - plain.vi[i]) * piece.FromFraction);
            p.vf.push_back(plain.vi[i] + (plain.vf[i] - plain.vi[i]) * piece.ToFraction);
        }
    }
    const size_t size = std::max<size_t>(21, p.torque.size() + 1);
    for (std::vector<double>* a : {&p.torque, &p.time, &p.vi, &p.vf}) a->resize(size, 0.0);
    return p;
}

void SendRotaryMotor(MotorModelACX& control) {
    MotorTSModel& m = *control.DLLMotor();
    MotorThermalModel& th = *control.DLLThermalModel();
    // Catalog values converted as the host converts them.
    const double inertia = 1.2e-4;                    // kg*m^2
    const double rthWinding = 0.35, rthMotor = 0.75;  // degC/W
    m.SetMotorParameters(0.40, 2.4, (6.6 + 5.4) / 2000, 400, inertia * 141.612, rthWinding + rthMotor, rthWinding, 1.2,
                         3.0, 155, 40, 5000.0 / 60 * 60, 8, 1, 0, 100, 3.0, 0, 3, 3, 20, "Rotary");
    m.SetMotFeedbackComp(true, true, false, false, false, false);
    th.SetThermalControls(true, false);
    th.SetThermalParameters(rthWinding + rthMotor, rthWinding, 1.5 * 60, 25 * 60);
    th.SetTemperatureLimits(155, 40, 155, 110, -20);
    th.SetThermalConditions(0, 0, 0, 0, 40);
    th.SetDtRatio(20);
    m.SetMagneticSaturationParms(6, 12, 18, 10, 20, 60, 60);
}

void SendLinearMotor(MotorModelACX& control) {
    MotorTSModel& m = *control.DLLMotor();
    MotorThermalModel& th = *control.DLLThermalModel();
    std::string type = "Linear";
    m.SetMotorParameters(60, 4.0, (11.0 + 9.0) / 2000, 400, 2.5, 0.4 + 0.5, 0.4, 4.0, 10.0, 130, 40, 4.0, 32, 1, 0, 100,
                         2.5, 0, 3, 3, 20, type);
    m.SetMotFeedbackComp(true, false, false, false, true, false);
    th.SetThermalControls(true, false);
    th.SetThermalParameters(0.4 + 0.5, 0.4, 1.0 * 60, 15 * 60);
    th.SetTemperatureLimits(130, 40, 130, 100, -10);
    th.SetThermalConditions(0, 0, 0, 0, 40);
    th.SetDtRatio(20);
    m.SetMotorTypeString(type);
    m.SetMagneticSaturationParms(4, 8, 12, 8, 18, 100, 100);
}

void SendDrive(MotorModelACX& control, std::string& vlModel) {
    MotorTSModel& m = *control.DLLMotor();
    m.SetDriveVLModelString(vlModel);
    m.SetDriveParameters(325, 400, 90, 10.0 * 1000, 5, 15, 1500, 4500);
    m.SetAmpFeedbackComp(true, true, true, true, true, false);
    m.SetDriveVLModelString(vlModel);
}

void RunPair(benchmark::State& state, bool linear, bool sCurve = false) {
    const int segments = static_cast<int>(state.range(0));
    MotorModelACX control;
    const Profile profile = sCurve ? MakeScurveProfile(segments, linear) : MakeProfile(segments, linear);
    std::string vlModel = "Sine";
    std::string messages;
    MotorTSModel& m = *control.DLLMotor();
    m.ResetSaturationEvaluationCount();
    long long pairs = 0;
    bool passed = true;
    for (auto _ : state) {
        if (linear) {
            SendLinearMotor(control);
        } else {
            SendRotaryMotor(control);
        }
        SendDrive(control, vlModel);
        control.DLLPerformanceCheck()->setArrays(profile.torque, profile.time, profile.vi, profile.vf, 1.0,
                                                 linear ? "Linear" : "Rotary");
        bool ok = m.PretestLimits();
        m.GetMessages(messages);
        ok = control.DLLPerformanceCheck()->VerifyTSPoints() && ok;
        ok = control.DLLThermalModel()->IsThermallyStable() && ok;
        m.GetMessages(messages);
        const double cont = linear ? m.GetContForce(0, 0) : m.GetContTorque(0, 0);
        const double peak = linear ? m.GetPeakForce(0, 0) : m.GetPeakTorque(0, 0);
        benchmark::DoNotOptimize(cont);
        benchmark::DoNotOptimize(peak);
        passed = passed && ok;
        ++pairs;
    }
    state.counters["sat_evals_per_pair"] =
        benchmark::Counter(static_cast<double>(m.GetSaturationEvaluationCount()) / static_cast<double>(pairs));
    state.counters["pair_passes"] = passed ? 1 : 0;
    state.SetItemsProcessed(pairs);
}

void BM_RotaryPair(benchmark::State& state) { RunPair(state, false); }

void BM_LinearPair(benchmark::State& state) { RunPair(state, true); }

void BM_RotaryPairSCurve(benchmark::State& state) { RunPair(state, false, true); }

void BM_LinearPairSCurve(benchmark::State& state) { RunPair(state, true, true); }

}  // namespace

BENCHMARK(BM_RotaryPair)->Arg(6)->Arg(12)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LinearPair)->Arg(6)->Arg(12)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RotaryPairSCurve)->Arg(6)->Arg(12)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LinearPairSCurve)->Arg(6)->Arg(12)->Arg(20)->Unit(benchmark::kMicrosecond);
