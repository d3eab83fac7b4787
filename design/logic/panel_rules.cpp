/*
 * Answers the questions the mechanism and load panels have about their grids, from plain numbers
 * and without any widget. One constant table per mechanism type supplies pick lists, help page and
 * conversion hint; a type missing from it falls back to no list, the general page and no hint. A
 * pick goes from the kind to a source column, then to the number in that cell, and for densities
 * through a conversion factor. The remaining functions compute panel places and cursor moves.
 */
#include "design/logic/panel_rules.h"

#include "calc/axis_records.h"
#include "core/text_ids.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace design {

namespace {

struct MechanismFacts {
    int16_t id;
    const char* page;
    int16_t hint;
    std::vector<std::pair<int16_t, int16_t>> lists;  // parameter index, kind
};

// Built on the first call and kept until the program ends, so pointers to its entries stay valid.
// The parameter indexes count from 0 while grid rows count from 1: index 3 is row 4.
const std::vector<MechanismFacts>& facts() {
    static const std::vector<MechanismFacts> table = {
        {kMechBeltPulley, "BeltPulley.htm", 0, {{3, kPickDensity}, {8, kPickDensity}, {10, kPickEfficiency}}},
        {kMechConveyor, "Conveyor.htm", kTextEnterMotorPulleyFirst, {{6, kPickCoefficient}, {7, kPickEfficiency}}},
        {kMechCoupling, "MechanismsParameters.htm", 0, {{4, kPickDensity}}},
        {kMechDisk, "Disk.htm", 0, {{3, kPickDensity}}},
        {kMechGearbox, "Gearbox.htm", 0, {{0, kPickEfficiency}}},
        {kMechLeadscrew,
         "Leadscrew.htm",
         kTextEnterPitchFirst,
         {{2, kPickDensity}, {4, kPickEfficiency}, {5, kPickCoefficient}}},
        {kMechRackPinion,
         "RackPinion.htm",
         kTextEnterPitchFirst,
         {{4, kPickDensity}, {6, kPickEfficiency}, {7, kPickCoefficient}}},
        {kMechRotaryTable, "RotaryTable.htm", 0, {{0, kPickEfficiency}, {3, kPickCoefficient}, {6, kPickDensity}}},
        {kMechNipRoll, "MechanismsParameters.htm", kTextEnterDriveRollerFirst, {{3, kPickDensity}, {8, kPickDensity}}},
        {kMechWinder1, "MechanismsParameters.htm", 0, {{3, kPickDensity}, {8, kPickDensity}}},
        {kMechWinder2, "MechanismsParameters.htm", 0, {{3, kPickDensity}, {8, kPickDensity}}},
        {kMechGeneric, "Generic.htm", 0, {}},
        {kMechCorvaneGear, "MechanismsParameters.htm", 0, {{3, kPickEfficiency}}},
        {kMechCorvaneActuator,
         "MechanismsParameters.htm",
         kTextEnterPitchFirst,
         {{4, kPickEfficiency}, {5, kPickCoefficient}}},
    };
    return table;
}

const MechanismFacts* factsOf(int16_t id) {
    for (const MechanismFacts& f : facts())
        if (f.id == id) return &f;
    return nullptr;
}

}  // namespace

int16_t mnFctMechanismPickKind(int16_t mechanismId, int16_t p) {
    const MechanismFacts* f = factsOf(mechanismId);
    if (f == nullptr) return kPickNone;
    for (const auto& [index, kind] : f->lists)
        if (index == p) return kind;
    return kPickNone;
}

// The rotary list has the "None" entry at position 0, which moves its shapes one position up
// compared with the linear list.
int16_t mnFctLoadPickKind(bool rotary, int listPosition, int row) {
    // The solid cylinder's density is its third row, the hollow cylinder's and the block's the fourth.
    const int cylinder = rotary ? 2 : 1;
    if (listPosition == cylinder) return row == 3 ? kPickDensity : kPickNone;
    if (listPosition == cylinder + 1 || listPosition == cylinder + 2) return row == 4 ? kPickDensity : kPickNone;
    return kPickNone;
}

std::string msFctMechanismHelpPage(int16_t mechanismId) {
    const MechanismFacts* f = factsOf(mechanismId);
    return f != nullptr ? f->page : "MechanismsParameters.htm";
}

int16_t mnFctConversionHintText(int16_t mechanismId) {
    const MechanismFacts* f = factsOf(mechanismId);
    return f != nullptr ? f->hint : 0;
}

// Rotary position 1 gives kFirstRotaryLoad, linear position 0 gives kFirstLinearLoad. A position
// outside the list gives -2, because -1 is already the answer for "None".
int16_t mnFctLoadTypeOfEntry(bool rotary, int position) {
    if (rotary) {
        if (position == 0) return kLoadNone;
        if (position >= 1 && position <= kLastRotaryLoad - kFirstRotaryLoad + 1)
            return static_cast<int16_t>(kFirstRotaryLoad - 1 + position);
        return -2;
    }
    if (position >= 0 && position <= kLastLinearLoad - kFirstLinearLoad)
        return static_cast<int16_t>(kFirstLinearLoad + position);
    return -2;
}

int mnFctLoadEntryOfType(bool rotary, int16_t loadType) {
    if (rotary) {
        if (loadType == kLoadNone) return 0;
        if (loadType >= kFirstRotaryLoad && loadType <= kLastRotaryLoad) return loadType - kFirstRotaryLoad + 1;
        return -1;
    }
    // The first linear type and every type outside the linear range both end at entry 0, so unlike
    // the rotary branch this one has no -1 answer.
    if (loadType > kFirstLinearLoad && loadType <= kLastLinearLoad) return loadType - kFirstLinearLoad;
    return 0;
}

// Everything before the first digit or dot is skipped, a minus sign included, so the result is not
// negative. Parsing stops at the first character that cannot continue the number: "~90 %" gives 90
// and "0.1-0.3" gives 0.1. A number too large for a double gives nullopt.
std::optional<double> mFctPickNumber(const std::string& text) {
    std::size_t start = 0;
    while (start < text.size() && !(std::isdigit(static_cast<unsigned char>(text[start])) || text[start] == '.'))
        ++start;
    if (start >= text.size()) return std::nullopt;
    // ".47" is read as 0.47.
    const std::string number = (text[start] == '.' ? std::string("0") : std::string()) + text.substr(start);
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || end == number.data()) return std::nullopt;
    return value;
}

PickSource mFctPickSource(int16_t kind, int16_t unitSystem) {
    if (kind == kPickDensity) return unitSystem == 1 ? PickSource{62, 1} : PickSource{63, 2};
    return PickSource{-1, 1};
}

std::optional<double> mFctPickValue(int16_t kind, const ReferenceTableRow& row, int16_t unitSystem, double factor) {
    if (kind == kPickNone) return std::nullopt;
    const PickSource source = mFctPickSource(kind, unitSystem);
    const auto column = static_cast<std::size_t>(source.column);
    // A row may be shorter than the column asked for, and a cell may be empty, so both are tested
    // before the cell is read.
    if (column >= row.size() || !row[column]) return std::nullopt;
    const std::optional<double> value = mFctPickNumber(*row[column]);
    if (!value) return std::nullopt;
    // Only densities use the factor: a cell of 7.85 with factor 1000 gives 7850, while an
    // efficiency of 90 stays 90 whatever factor is passed.
    return kind == kPickDensity ? *value * factor : *value;
}

// With a grid top of 1000, header height 300, row 4 and top row 2, the list starts at 1000 + 4 *
// 300 = 2200, just under the row. On a small screen it wants 1630; an inner height of 4000 sets
// the limit at 3580, so the height is cut to 1380.
PickListPlace mFctPickListPlace(bool mechanismGrid, int gridTop, int headerHeight, int row, int topRow,
                                bool largeScreen, int innerHeight) {
    PickListPlace place;
    place.top = gridTop;
    if (mechanismGrid) place.top += (row - topRow + 2) * headerHeight;
    place.height = (largeScreen ? 7 : 5) * headerHeight + 130;
    const int limit = innerHeight - 420;
    // The minimum of 800 wins over the limit when little room is left below the row.
    if (place.top + place.height > limit) place.height = std::max(limit - place.top, 800);
    return place;
}

int mnFctPickListHeight(int16_t kind, int panelHeight) { return panelHeight - (kind == kPickCoefficient ? 135 : 120); }

// Only rows past the last used one are moved; a row of 0 or less is returned as it came.
PanelCell mFctPanelCursor(int row, int col, int rowsInUse) {
    PanelCell cell{row, col};
    if (cell.col < 2) cell.col = 2;
    if (cell.row > rowsInUse) cell.row = std::max(rowsInUse, 1);
    return cell;
}

PanelEnter mFctPanelEnter(int row, int col, bool inEditor, int rowsInUse) {
    PanelEnter move;
    if (row >= rowsInUse) {
        move.row = 1;
        move.toTop = true;
    } else {
        move.row = row + 1;
    }
    // Column 3 leads back to 2 only after an edit; without one the cursor goes down within column
    // 3.
    move.col = inEditor && col == 3 ? 2 : std::max(col, 2);
    return move;
}

}  // namespace design
