#include "calc/nip_roll.h"

#include <gtest/gtest.h>

#include "calc/chain_walk.h"
#include "calc/mechanism_values.h"
#include "calc_fixture.h"

// Hand arithmetic: rho' = density x 9.81e-6, 2g = 19613.4, pi = 3.14159265358979.

namespace {

using calc_test::Dim;
using calc_test::ExpectClose;
using calc_test::Mechanism;
using calc_test::Plain;

constexpr double kTwoPi = 2 * 3.14159265358979;

// Drive roller d outer1 / inner1, 200 long, density 7.85; n driven rollers d outer2 / 20,
// 200 long, density 2.7; web tension 30 N; friction 0.5 N·m at the shaft.
MechanismRecord NipRoll(double outer1, double inner1, double n, double outer2) {
    return Mechanism(kMechNipRoll, {Dim(outer1), Dim(inner1), Dim(200), Dim(7.85), Plain(n), Dim(outer2), Dim(20),
                                    Dim(200), Dim(2.7), Dim(30), Dim(0.5)});
}

class NipRollStep : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        mSubAddAxis(1, kRotaryAxisKind);
    }
};

// Drive roller d 100 / 40: W1 = 200 x 7.70085e-5 x (2500 - 400) x pi = 101.6103219029 N,
// J1 = (2500 + 400) x W1 / 2g = 15.0239088337. Driven d 60 / 20: W2 = 2.7 x 9.81e-6 x 200 x
// (900 - 100) x pi = 13.3138183385 N, J2 = 1000 x W2 / 2g = 0.6788123598; i = 30 / 50 = 0.6.
constexpr double kJ1 = 15.023908833670578, kJ2 = 0.6788123598407844;

TEST_F(NipRollStep, ReflectsThroughTheRollersAndPassesOnlyItsOwnTorque) {
    const struct {
        const char* name;
        MechanismRecord mechanism;
        bool loadFlag;
        double inertia, own, torque;
    } cases[] = {
        // (2 x J2 + 40) / 0.36 + J1; own 2 x J2 / 0.36 + J1; T = 50 x 30 + 500.
        {"two driven rollers", NipRoll(100, 40, 2, 60), true, 129.90619972167494, 18.795088610563827, 2000},
        {"without the load side", NipRoll(100, 40, 2, 60), false, 18.795088610563827, 18.795088610563827, 2000},
        {"no driven roller", NipRoll(100, 40, 0, 60), true, kJ1 + 40 / 0.36, kJ1, 2000},
        // Equal outer diameters, i = 1: driven d 100 / 20 gives J2 = 5.2947364068.
        {"equal diameters", NipRoll(100, 40, 2, 100), true, 2 * 5.294736406758118 + 40 + kJ1,
         2 * 5.294736406758118 + kJ1, 2000},
        // No drive roller: i = 1, no weight of its own, T = 0 x 30 + 500.
        {"no drive roller diameter", NipRoll(0, 0, 2, 60), true, 2 * kJ2 + 40, 2 * kJ2, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AxisRecord& axis = Axis(1);
        axis.NumberOfMechanisms = 1;
        axis.Mechanisms[0] = c.mechanism;
        calc_test::SetChainTotals(3000, 800, 40, 12, 20);
        mSubCalcMechanismStep(axis, 0, c.loadFlag, true);
        EXPECT_EQ(gdChainSpeed, 12);
        EXPECT_EQ(gdChainAcceleration, 20);
        ExpectClose(gdChainInertia, c.inertia, "inertia");
        ExpectClose(gdChainLoadTorque, c.torque, "own torque only");
        ExpectClose(gdChainFrictionTorque, 500, "the shaft friction");
        const auto& results = axis.Mechanisms[0].Results;
        EXPECT_EQ(results[0].Value, 12);
        ExpectClose(results[1].Value, c.inertia / 1000, "result inertia");
        ExpectClose(results[2].Value, c.torque / 1000, "result load torque");
        // The incoming 3000 enters the total torque only, and only with the load side.
        const double incoming = c.loadFlag ? 3000 : 0;
        ExpectClose(results[3].Value, (c.torque + incoming + kTwoPi * 20 * c.inertia) / 1000, "result total");
        ExpectClose(results[4].Value, c.own / 1000, "result own inertia");
        ExpectClose(results[4].Value, mdFctCalcNipRollInertia(c.mechanism), "the mechanism value");
    }
}

}  // namespace
