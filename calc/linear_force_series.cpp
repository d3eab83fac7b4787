/*
 * Computes a force and a duration for each sample point of a linear axis's profile, using the same
 * force rule as the per-segment calculation. Loads are fetched per segment and matched to points
 * through segmentOfPoint; results are built in local arrays and handed over at the end.
 */
#include "calc/linear_force_series.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "calc/axis_checks.h"
#include "calc/axis_store.h"
#include "calc/linear_force.h"
#include "calc/profile_sampling.h"
#include "calc/rotary_torque_series.h"
#include "calc/segment_solver.h"

void mSubGetLinearForceProfile(int16_t number, std::vector<double>& forces, std::vector<double>& durations,
                               int16_t& forceUnit, bool includeForcer) {
    // The early returns leave these single zeros and don't touch forceUnit.
    forces.assign(1, 0.0);
    durations.assign(1, 0.0);
    if (mFctFindAxis(number) == nullptr) return;
    std::string report;
    if (!mbFctCheckLinearAxisSetup(number, report)) return;

    std::vector<double> masses, frictions;
    mSubGetLinearSegmentLoads(number, masses, frictions, includeForcer);
    std::vector<double> points;
    std::vector<int16_t> segmentOfPoint;
    mSubGetLinearProfilePoints(number, points, true, segmentOfPoint);
    double factor = 1;
    const int16_t unit = mnFctGetDisplayForceUnit(factor);

    // One element of points lies beyond the last point's values. Three points give m = 3 and four
    // entries each in f and d, the last 0.
    const std::size_t m = (points.size() - 1) / kSegValueCount;
    std::vector<double> f(m + 1, 0.0);
    std::vector<double> d(m + 1, 0.0);
    const AxisRecord& axis = *mFctFindAxis(number);
    LinearForceInput in;
    in.Angle = mdFctGetLinearMountingAngle(number);
    in.BrakeAtStandstill = axis.BrakeAppliedAtZeroSpeed;
    for (std::size_t p = 0; p < m; ++p) {
        const std::size_t j = kSegValueCount * p;
        const int16_t k = mnFctGetSegmentOfProfilePoint(segmentOfPoint, static_cast<int16_t>(p));
        // A point without a known segment keeps the loads of the point before it.
        if (k >= 0 && static_cast<std::size_t>(k) + 1 < masses.size()) {
            in.Mass = masses[static_cast<std::size_t>(k)];
            in.FrictionForce = frictions[static_cast<std::size_t>(k)];
        }
        in.StartVelocity = points[j + kSegStartVelocity];
        in.EndVelocity = points[j + kSegEndVelocity];
        in.Acceleration = std::fabs(points[j + kSegAcceleration]);
        // The rule gives N; factor takes it to the unit reported in forceUnit.
        f[p] = mdFctCalcLinearMotorForce(in) * factor;
        d[p] = points[j + kSegTime];
    }
    forces.swap(f);
    durations.swap(d);
    forceUnit = unit;
}
