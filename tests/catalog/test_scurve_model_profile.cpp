// The profile an S-curve axis hands to the motor model: each S-curve segment as its ramps and
// middle, with the RMS-equivalent torque of each ramp and the peak torque held in the middle, so
// that the model heats the motor as the torque course does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "catalog/linear_search.h"
#include "catalog/motor_model_binding.h"
#include "catalog/rotary_search.h"
#include "motormodel/motor_model_fixture.h"
#include "recording_model.h"
#include "search_catalogs.h"
#include "search_fixture.h"

using namespace search_test;
using calc_test::kOunceInch;

namespace {

// The search fixture's rotary axis: 0 -> 600 rpm in 0.05 s (200 rev/s²), 0.2 s at speed, down in
// 0.05 s, 0.2 s dwell, no friction; here with jerk share 50 % on.
class ScurveProfile : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        BuildRotaryAxis();
        Axis(kRotaryAxis).JerkLimitation = 50;
        Axis(kRotaryAxis).JerkLimitationActive = true;
    }
    MotorModelBinding make() {
        auto fake = std::make_unique<RecordingModel>();
        model = fake.get();
        return MotorModelBinding(true, kRotaryAxis, std::move(fake));
    }
    RecordingModel* model = nullptr;
};

TEST_F(ScurveProfile, EachSegmentGoesAsItsRampsAndMiddle) {
    MotorModelBinding binding = make();
    int16_t axis = kRotaryAxis;
    binding.DLLSubSendTSProfile(axis);
    const RecordingModel::Call* call = model->last("setArrays");
    ASSERT_NE(call, nullptr);
    ASSERT_EQ(call->numbers.size(), 4u * 21 + 1);
    // L = 2pi x 200 x 1e-4 N·m in oz-in; share 50: peak 4/3 L held over the middle 0.025 s, ramps
    // of 0.0125 s with the RMS of a linear course from 0 to the peak, 4/3 L / sqrt(3). The ramp
    // reaches 1/6 of the speed change (0.125 of the shape's integral 0.75): 100 rpm, the middle
    // ends at 500 rpm. Pieces: 3 + cruise + 3 + dwell, the end mark at 8.
    const double L = kTwoPi * 200 * kLoadInertia / kOunceInch;
    const double peak = 4 * L / 3;
    const double ramp = peak / std::sqrt(3.0);
    const std::vector<double> torque = {ramp, peak, ramp, 0, -ramp, -peak, -ramp, 0, 0};
    const std::vector<double> time = {0.0125, 0.025, 0.0125, 0.2, 0.0125, 0.025, 0.0125, 0.2, 0};
    const std::vector<double> vi = {0, 100, 500, 600, 600, 500, 100, 0, 0};
    const std::vector<double> vf = {100, 500, 600, 600, 500, 100, 0, 0, 0};
    for (std::size_t k = 0; k < torque.size(); ++k) {
        EXPECT_NEAR(call->numbers[k], torque[k], 1e-9) << "torque " << k;
        EXPECT_NEAR(call->numbers[21 + k], time[k], 1e-12) << "time " << k;
        EXPECT_NEAR(call->numbers[42 + k], vi[k], 1e-9) << "start speed " << k;
        EXPECT_NEAR(call->numbers[63 + k], vf[k], 1e-9) << "end speed " << k;
    }
    // ∫ T² dt of the pieces is the course's: 2 x (4/3 L)² x (1 - 1/3) x 0.05 = 2 x L² x 32/27 x 0.05.
    double squares = 0;
    for (std::size_t k = 0; k < 8; ++k) squares += call->numbers[k] * call->numbers[k] * call->numbers[21 + k];
    EXPECT_NEAR(squares, 2 * L * L * 32.0 / 27 * 0.05, 1e-9 * L * L);

    // Without the S-curve every segment goes as it is, the peak torque held.
    Axis(kRotaryAxis).JerkLimitationActive = false;
    binding.DLLSubSendTSProfile(axis);
    EXPECT_NEAR(model->last("setArrays")->numbers[0], L, 1e-9);
    EXPECT_EQ(model->last("setArrays")->numbers[4], 0);  // the end mark after four segments
}

TEST_F(ScurveProfile, LinearSegmentsCarryTheFrictionInEveryPiece) {
    // The fixture's linear axis: 8 kg held as a weight (m = 8 x 9.80665 / 9.8067), 10 N friction,
    // 0 -> 1 m/s in 0.1 s (10 m/s²), 0.3 s at speed, down in 0.1 s, 0.4 s dwell; share 50.
    // Up: c = 10, swing D = 4/3 x 10 m; ramp sqrt(c² + c D + D²/3), middle c + D. Down: c = 10,
    // D = -4/3 x 10 m. Speeds in m/s: the ramp ends at 1/6, the middle at 5/6.
    BuildLinearAxis();
    Axis(kLinearAxis).JerkLimitation = 50;
    Axis(kLinearAxis).JerkLimitationActive = true;
    auto fake = std::make_unique<RecordingModel>();
    RecordingModel* linear = fake.get();
    MotorModelBinding binding(false, kLinearAxis, std::move(fake));
    int16_t axis = kLinearAxis;
    binding.DLLSubSendFSProfile(axis);
    const RecordingModel::Call* call = linear->last("setArrays");
    ASSERT_NE(call, nullptr);
    const double m = 8 * 9.80665 / 9.8067;
    const double D = 4.0 / 3 * 10 * m;
    const auto ramp = [](double c, double d) { return std::sqrt(c * c + c * d + d * d / 3); };
    const std::vector<double> force = {ramp(10, D), 10 + D, ramp(10, D), 10, -ramp(10, -D), 10 - D, -ramp(10, -D), 0};
    const std::vector<double> vf = {1.0 / 6, 5.0 / 6, 1, 1, 5.0 / 6, 1.0 / 6, 0, 0};
    for (std::size_t k = 0; k < force.size(); ++k) {
        EXPECT_NEAR(call->numbers[k], force[k], 1e-9) << "force " << k;
        EXPECT_NEAR(call->numbers[63 + k], vf[k], 1e-12) << "end speed " << k;
    }
    EXPECT_EQ(call->numbers[8], 0);  // the end mark
}

// A share far below any the percent box takes (1e-200 %, as a file may hold it) hands the model
// the profile of share 0: every segment as it is, every value a number, rotary and linear.
TEST_F(ScurveProfile, VanishingShareHandsOverTheProfileOfShareZero) {
    BuildLinearAxis();
    for (const bool rotary : {true, false}) {
        SCOPED_TRACE(rotary ? "rotary" : "linear");
        const int16_t number = rotary ? kRotaryAxis : kLinearAxis;
        const auto prepared = [&](double share) {
            Axis(number).JerkLimitation = share;
            Axis(number).JerkLimitationActive = true;
            MotorModelBinding binding(rotary, number, std::make_unique<RecordingModel>());
            std::string failure;
            EXPECT_TRUE(binding.mbFctPrepareProfile(number, failure)) << failure;
            std::vector<std::vector<double>> arrays;
            for (const auto& a : {binding.PreparedTorques(), binding.PreparedTimes(), binding.PreparedStartSpeeds(),
                                  binding.PreparedEndSpeeds()})
                arrays.emplace_back(a.begin(), a.end());
            return arrays;
        };
        const std::vector<std::vector<double>> zero = prepared(0);
        // Share 0, rotary: 2pi x 200 x 1e-4 N·m in oz-in up and -that down over 0.05 s, 0 at speed
        // and at rest; the end mark after four segments.
        if (rotary) {
            const double L = kTwoPi * 200 * kLoadInertia / kOunceInch;
            EXPECT_NEAR(zero[0][0], L, 1e-9);
            EXPECT_NEAR(zero[0][2], -L, 1e-9);
            EXPECT_EQ(zero[1][0], 0.05);
            EXPECT_EQ(zero[1][4], 0);
        }
        const std::vector<std::vector<double>> tiny = prepared(1e-200);
        EXPECT_EQ(tiny, zero);
        for (const std::vector<double>& a : tiny)
            for (double v : a) EXPECT_TRUE(std::isfinite(v));
    }
}

// The searches of the fixture catalogs with a share of 1e-200 % find what they find at share 0.
class VanishingShareSearch : public SearchCatalogs {
protected:
    static void Share(int16_t axis, double share) {
        Axis(axis).JerkLimitation = share;
        Axis(axis).JerkLimitationActive = true;
    }
};

TEST_F(VanishingShareSearch, FindsTheMotorsOfShareZero) {
    const auto servos = [this](double share) {
        Share(kRotaryAxis, share);
        MotorModelBinding binding(true, kRotaryAxis);
        RotarySearchArguments a = rotary("CorvaneServos.UDB", "CSM");
        std::vector<RotaryCandidateRecord> c;
        mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, a, c, binding);
        return c;
    };
    const auto linears = [this](double share) {
        Share(kLinearAxis, share);
        MotorModelBinding binding(false, kLinearAxis);
        LinearSearchArguments a = linear();
        std::vector<LinearCandidateRecord> c;
        mnFctSearchLinearMotors(gsUserDatabases, goUserDatabases, a, c, binding);
        return c;
    };
    // Share 0 finds CSM-A on CDA-230-03 and CLF-A on CDA-230-06 (see the searches' tests), each
    // passing the model; the servo's peak demand 2pi x 200 x (1e-4 + 2.6e-5) N·m, as without the
    // S-curve.
    const std::vector<RotaryCandidateRecord> rotaryZero = servos(0);
    ASSERT_EQ(rotaryZero.size(), 2u);
    EXPECT_TRUE(rotaryZero[0].Passed && rotaryZero[0].PretestOk && rotaryZero[0].ThermalOk);
    EXPECT_NEAR(rotaryZero[0].PeakDemand, AccelerationTorque(2.6e-5), 1e-12);
    EXPECT_EQ(servos(1e-200), rotaryZero);
    const std::vector<LinearCandidateRecord> linearZero = linears(0);
    ASSERT_EQ(linearZero.size(), 2u);
    EXPECT_TRUE(linearZero[0].Passed && linearZero[0].PretestOk && linearZero[0].ThermalOk);
    EXPECT_EQ(linears(1e-200), linearZero);
}

// The S-curve course by hand: the acceleration rises linearly over r = p/2 T, holds the peak and
// falls over r; the speed is the integral. Values at time t of a segment of T from v0 to v1.
struct Course {
    double T, r, v0, v1;
    double shape(double t) const { return t < r ? t / r : (t > T - r ? (T - t) / r : 1); }
    double integral(double t) const {  // of the shape from 0 to t
        if (t <= r) return t * t / (2 * r);
        if (t <= T - r) return r / 2 + (t - r);
        return (T - r) - (T - t) * (T - t) / (2 * r);
    }
    double speed(double t) const { return v0 + (v1 - v0) * integral(t) / (T - r); }
};

// The fictional servo CX-40 of the motor model's tests on its drive SD-5, with these arrays: the
// peak rise of the winding over the ambient (40 °C) in the thermal check.
class Servo : public motormodel_test::MotorModelTest {
public:
    void TestBody() override {}
    double PeakWindingRise(const std::vector<double>& torque, const std::vector<double>& time,
                           const std::vector<double>& vi, const std::vector<double>& vf) {
        SetUp();
        SendServo();
        SendDrive();
        check.setArrays(torque, time, vi, vf, 1, "Rotary");
        motor.PretestLimits();
        thermal.IsThermallyStable();
        std::vector<double> tw, tc, t;
        thermal.getTemperatureArrays(tw, tc, t);
        TearDown();
        return *std::max_element(tw.begin(), tw.end()) - 40;
    }
};

double PeakWindingRise(const std::vector<double>& torque, const std::vector<double>& time,
                       const std::vector<double>& vi, const std::vector<double>& vf) {
    Servo servo;
    return servo.PeakWindingRise(torque, time, vi, vf);
}

TEST_F(ScurveProfile, ModelHeatsTheMotorAsTheFinelyExpandedCourse) {
    // Twenty times the load inertia, so that the load's torque heats the winding: L = 2pi x 200 x
    // 2e-3 = 2.5133 N·m (355.9 oz-in), peak 4/3 L.
    Axis(kRotaryAxis).LoadParameters[0] = calc_test::Quantity(20 * kLoadInertia, 13, 59);
    MotorModelBinding binding = make();
    std::string failure;
    ASSERT_TRUE(binding.mbFctPrepareProfile(kRotaryAxis, failure)) << failure;
    std::vector<double> torque(binding.PreparedTorques().begin(), binding.PreparedTorques().end());
    std::vector<double> time(binding.PreparedTimes().begin(), binding.PreparedTimes().end());
    std::vector<double> vi(binding.PreparedStartSpeeds().begin(), binding.PreparedStartSpeeds().end());
    std::vector<double> vf(binding.PreparedEndSpeeds().begin(), binding.PreparedEndSpeeds().end());
    const double pieces = PeakWindingRise(torque, time, vi, vf);

    // By hand: each ramp segment in 2000 slices with the course's torque at the slice's middle
    // and its speeds at the slice's ends; the cruise and the dwell as they are.
    const double peak = 4.0 / 3 * kTwoPi * 200 * 20 * kLoadInertia / kOunceInch;
    std::vector<double> fT, ft, fvi, fvf, hT, ht, hvi, hvf;
    const auto add = [](std::vector<double>& T, std::vector<double>& t, std::vector<double>& a, std::vector<double>& b,
                        double torque, double time, double v0,
                        double v1) { T.push_back(torque), t.push_back(time), a.push_back(v0), b.push_back(v1); };
    const Course up{0.05, 0.0125, 0, 600}, down{0.05, 0.0125, 600, 0};
    const int n = 2000;
    for (const auto& [course, sign] : {std::pair{up, 1.0}, std::pair{down, -1.0}}) {
        for (int k = 0; k < n; ++k) {
            const double t0 = course.T * k / n, t1 = course.T * (k + 1) / n;
            add(fT, ft, fvi, fvf, sign * peak * course.shape((t0 + t1) / 2), t1 - t0, course.speed(t0),
                course.speed(t1));
        }
        add(hT, ht, hvi, hvf, sign * peak, 0.05, course.v0, course.v1);  // the peak held over the segment
        const double v = course.v1;
        add(fT, ft, fvi, fvf, 0, 0.2, v, v);
        add(hT, ht, hvi, hvf, 0, 0.2, v, v);
    }
    add(fT, ft, fvi, fvf, 0, 0, 0, 0);
    add(hT, ht, hvi, hvf, 0, 0, 0, 0);
    const double fine = PeakWindingRise(fT, ft, fvi, fvf);
    const double held = PeakWindingRise(hT, ht, hvi, hvf);
    ASSERT_GT(fine, 1);  // the load heats the winding by more than a degree
    EXPECT_NEAR(pieces, fine, 0.01 * fine);
    EXPECT_GT(held, 1.05 * fine);  // holding the peak over the segment heats too much
}

}  // namespace
