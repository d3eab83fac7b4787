#pragma once
// The Units Setups the window tests run in (metric, English and a mixed one of each) and the
// reading of a shown "number unit" back into the basic unit of its type.
#include <QString>

#include <cmath>
#include <cstdint>
#include <string>

#include "calc/unit_system_change.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/units.h"

// A Units Setup: the system and the chosen position of each quantity (-1: the default).
struct UnitSetup {
    const char* name;
    int16_t units;
    int16_t torque = -1, inertia = -1, force = -1, linearVelocity = -1;
};
inline const UnitSetup kSetups[] = {
    {"metric", 1},
    {"English", 0},
    // oz·in, oz·in², ozf, ft/min
    {"English mixed", 0, 1, 4, 1, 2},
    // N·cm, g·cm², kN, m/s
    {"metric mixed", 1, 1, 1, 1, 0},
};

// The setup chosen and every axis converted into it.
inline void applySetup(const UnitSetup& s) {
    gnUnits = s.units;
    (s.units == 1 ? gnMTorque : gnEETorque) = s.torque;
    (s.units == 1 ? gnMInertia : gnEEInertia) = s.inertia;
    (s.units == 1 ? gnMUnitType23 : gnEEUnitType23) = s.force;
    (s.units == 1 ? gnMLinearVelocity : gnEELinearVelocity) = s.linearVelocity;
    mSubConvertAllAxesUnits();
}

// A shown "number unit" in the basic unit of its type (N·m, N, rev/s, mm/s, kg·m²).
inline double shownInBasicUnits(const QString& shown, int16_t type) {
    const QString text = shown.trimmed();
    const int space = text.indexOf(' ');
    if (space < 0) return std::nan("");
    bool ok = false;
    const double value = text.left(space).toDouble(&ok);
    if (!ok) return std::nan("");
    const std::string unit = text.mid(space + 1).trimmed().toStdString();
    for (const UnitListRecord& u : gUnitList)
        if (u.Text == unit && u.Type == type) return value * mdFctGetBasicUnitFactor(type, u.ID);
    return std::nan("");
}
