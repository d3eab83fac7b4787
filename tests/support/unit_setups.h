#pragma once
// The Units Setups the tests run their figures through: metric, English and two mixed ones, each
// applied as the Units Setup dialog applies it (the system, the chosen unit of each quantity, and
// every axis converted). Free of any test framework.
#include <cstdint>

#include "calc/unit_system_change.h"
#include "core/settings.h"

namespace shipped_test {

// A Units Setup: the system and the chosen position of each quantity (-1: the default).
struct UnitSetup {
    const char* name;
    int16_t units;
    int16_t torque = -1, inertia = -1, force = -1, linearVelocity = -1;
};
inline constexpr UnitSetup kSetups[] = {
    {"metric", 1},
    {"English", 0},
    // oz·in, oz·in², ozf, ft/min
    {"English mixed", 0, 1, 4, 1, 2},
    // N·cm, g·cm², kN, m/s
    {"metric mixed", 1, 1, 1, 1, 0},
};

inline void applySetup(const UnitSetup& s) {
    gnUnits = s.units;
    (s.units == 1 ? gnMTorque : gnEETorque) = s.torque;
    (s.units == 1 ? gnMInertia : gnEEInertia) = s.inertia;
    (s.units == 1 ? gnMUnitType23 : gnEEUnitType23) = s.force;
    (s.units == 1 ? gnMLinearVelocity : gnEELinearVelocity) = s.linearVelocity;
    mSubConvertAllAxesUnits();
}

}  // namespace shipped_test
