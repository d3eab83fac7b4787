/*
 * Converts engine texts and unit lists to Qt strings.
 */
#include "core/ui/ui_text.h"

#include "core/settings_database.h"
#include "core/texts.h"
#include "core/units.h"

namespace ui {

QString text(int16_t nTextID) { return QString::fromStdString(msFctGetResText(nTextID)); }

// Where two units share a text, the id of the first is returned.
int16_t UnitChoices::mnIdOf(const QString& unitText) const {
    const auto i = texts.indexOf(unitText);
    return i < 0 ? int16_t{-1} : ids[static_cast<std::size_t>(i)];
}

UnitChoices mFctUnitChoices(int16_t nUnitType) {
    UnitChoices choices;
    std::vector<int16_t> positions;
    mnFctGetUnitsOfType(nUnitType, positions);
    for (int16_t p : positions) {
        // A position outside the list is skipped for both lists, which keeps texts and ids at
        // equal indexes.
        if (p < 0 || static_cast<std::size_t>(p) >= gUnitList.size()) continue;
        const auto& unit = gUnitList[static_cast<std::size_t>(p)];
        choices.texts << qs(unit.Text);
        choices.ids.push_back(unit.ID);
    }
    return choices;
}

}  // namespace ui
