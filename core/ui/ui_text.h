#pragma once
// The texts and unit choices of the windows as Qt strings: one helper for every window and
// dialog instead of a local copy in each.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

// The string-table text of an id, in the chosen language.
QString text(int16_t nTextID);
// A UTF-8 string of the engine.
inline QString qs(const std::string& s) { return QString::fromStdString(s); }

// The units a unit cell or drop-down offers for a unit type (mnFctGetUnitsOfType), in list
// order: their texts and ids side by side.
struct UnitChoices {
    QStringList texts;
    std::vector<int16_t> ids;

    // The id of the choice with that text; -1 when not offered.
    int16_t mnIdOf(const QString& unitText) const;
};
UnitChoices mFctUnitChoices(int16_t nUnitType);

}  // namespace ui
