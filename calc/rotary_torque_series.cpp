/*
 * Builds a torque curve over time by treating each sampled profile point as a short stretch of
 * constant acceleration. The chain supplies one inertia, load torque and friction torque per
 * motion segment, and the segment list that comes with the samples tells which set a point uses.
 * Each point then goes through mSubToMotorShaft and mdFctCalcShaftTorque, the same steps the
 * segment calculation takes, and is converted to the display unit.
 */
#include "calc/rotary_torque_series.h"

#include <cmath>
#include <cstddef>

#include "calc/axis_checks.h"
#include "calc/axis_store.h"
#include "calc/calc_error.h"
#include "calc/chain_walk.h"
#include "calc/gear_motor.h"
#include "calc/profile_sampling.h"
#include "calc/rotary_axis.h"
#include "calc/segment_solver.h"

int16_t mnFctGetSegmentOfProfilePoint(const std::vector<int16_t>& segmentOfPoint, int16_t p) {
    if (p < 0 || static_cast<std::size_t>(p) >= segmentOfPoint.size()) return -1;
    return segmentOfPoint[static_cast<std::size_t>(p)];
}

// Samples the whole profile again for a single answer; a loop over many points should sample once
// and use the overload that takes the list.
int16_t mnFctGetSegmentOfProfilePoint(int16_t number, int16_t p) {
    if (mFctFindAxis(number) == nullptr) return -1;
    std::vector<double> points;
    std::vector<int16_t> segmentOfPoint;
    mSubGetProfilePoints(number, points, true, true, segmentOfPoint);
    return mnFctGetSegmentOfProfilePoint(segmentOfPoint, p);
}

void mSubGetRotaryTorqueProfile(int16_t number, std::vector<double>& torques, std::vector<double>& durations,
                                int16_t& torqueUnit, bool withMotor) {
    // The result for every early return and failure is set up first, so those paths need no
    // further work.
    torques.assign(1, 0.0);
    durations.assign(1, 0.0);
    if (mFctFindAxis(number) == nullptr) return;
    try {
        if (!mbFctIsRotaryAxisComplete(number)) return;
        const double eta = mdFctGetChainEfficiency(number);
        std::vector<double> inertias, loadTorques, frictionTorques;
        mSubCalcSegmentChainValues(number, inertias, loadTorques, frictionTorques);
        mSubCalcMechanismChain(number);
        // Read after the chain walk, which writes into the axis record.
        const AxisRecord& axis = *mFctFindAxis(number);
        const double motorInertia = mdFctGetMotorInertia(axis, withMotor);
        const MotorGear gear = withMotor ? mFctGetAxisMotorGear(axis) : MotorGear{};

        std::vector<double> points;
        std::vector<int16_t> segmentOfPoint;
        mSubGetProfilePoints(number, points, true, true, segmentOfPoint);
        double factor = 1;
        const int16_t unit = mnFctGetDisplayTorqueUnit(factor);

        // The point list ends with one extra element: 3 points take 3 × kSegValueCount + 1 values,
        // and m is 3.
        const std::size_t m = (points.size() - 1) / kSegValueCount;
        std::vector<double> t(m + 1, 0.0);
        std::vector<double> d(m + 1, 0.0);
        ShaftTorqueInput in;
        in.Efficiency = eta;
        in.Angle = mdFctGetLastMechanismParameter(number);
        in.BrakeAtStandstill = axis.BrakeAppliedAtZeroSpeed;
        for (std::size_t p = 0; p < m; ++p) {
            const std::size_t j = kSegValueCount * p;
            const int16_t k = mnFctGetSegmentOfProfilePoint(segmentOfPoint, static_cast<int16_t>(p));
            // The chain arrays hold one closing element: with 2 segments their size is 3, so k = 1
            // is known and k = 2 is not. An unknown point gets no load and no chain inertia.
            const bool known = k >= 0 && static_cast<std::size_t>(k) + 1 < inertias.size();
            // The samples are already speeds at the shaft, so no load-to-shaft ratio is applied
            // here.
            in.StartVelocity = points[j + kSegStartVelocity];
            in.EndVelocity = points[j + kSegEndVelocity];
            in.Acceleration = std::fabs(points[j + kSegAcceleration]);
            in.Inertia = known ? inertias[static_cast<std::size_t>(k)] : 0;
            in.LoadTorque = known ? loadTorques[static_cast<std::size_t>(k)] : 0;
            in.FrictionTorque = known ? frictionTorques[static_cast<std::size_t>(k)] : 0;
            // Works on in directly, which is why the values above are assigned for each point,
            // known or not.
            mSubToMotorShaft(gear, motorInertia, in);
            t[p] = mdFctCalcShaftTorque(in) * factor;
            d[p] = points[j + kSegTime];
        }
        // The outputs are replaced only once all points are done, and torqueUnit is set with them.
        torques.swap(t);
        durations.swap(d);
        torqueUnit = unit;
    } catch (const CalculationError&) {
        torques.assign(1, 0.0);
        durations.assign(1, 0.0);
    }
}
