#pragma once
// One point of a speed-torque (or speed-force) curve, read from a catalog or sampled from the
// motor model. Self-contained, so that every module that checks demand against a curve can use it.
//
// A curve is a std::vector<CurvePointRecord> whose points are elements 0 to n - 1 and whose last
// element n is an all-zero spare; n, the upper index, is the number of points.
#include <cstdint>

struct CurvePointRecord {
    double Speed = 0;  // in the unit SpeedUnitID
    int16_t SpeedUnitID = 0;
    double Torque = 0;         // torque in rotary curves, force in linear curves
    int16_t TorqueUnitID = 0;  // unit of Torque (or of the force)

    // The names of fields 3 and 4 in linear curves.
    double& Force() { return Torque; }
    double Force() const { return Torque; }
    int16_t& ForceUnitID() { return TorqueUnitID; }
    int16_t ForceUnitID() const { return TorqueUnitID; }

    bool operator==(const CurvePointRecord&) const = default;
};
