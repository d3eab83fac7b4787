#pragma once
// The reading of a shown "number unit" back into the basic unit of its type.
#include <QString>

#include <cmath>
#include <cstdint>
#include <string>

#include "core/settings_database.h"
#include "core/units.h"

namespace shipped_test {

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

}  // namespace shipped_test
