#pragma once
// Rules of the mechanism and load panels that need no screen: which rows carry a pick list,
// the help page and the conversion hint of a mechanism type, the load types of the load-type
// list, the number a pick takes from a reference table row, where the pick-list panel goes,
// and the cursor moves of the parameter grids.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/reference_tables.h"

namespace design {

// The pick lists: none, friction coefficient, material density, efficiency.
enum PickKind : int16_t { kPickNone = 0, kPickCoefficient = 1, kPickDensity = 2, kPickEfficiency = 3 };

// The list of parameter p (from 0) of a mechanism type.
int16_t mnFctMechanismPickKind(int16_t mechanismId, int16_t p);
// The list of a load-grid row (from 1) for the entry shown in the load-type list.
int16_t mnFctLoadPickKind(bool rotary, int listPosition, int row);

// The help topic of a mechanism type ("MechanismsParameters.htm" for the types without a page).
std::string msFctMechanismHelpPage(int16_t mechanismId);
// The extra text of the refused rotary/linear unit change: 141 pitch/lead, 142 motor pulley
// diameter, 473 drive roller diameter, 0 none.
int16_t mnFctConversionHintText(int16_t mechanismId);

// Load types of the load-type list: the type of an entry (-1 for rotary "None"; -2 for no
// entry), and the entry of a stored type (-1: the rotary list stays as it is).
int16_t mnFctLoadTypeOfEntry(bool rotary, int position);
int mnFctLoadEntryOfType(bool rotary, int16_t loadType);
// The entry the list snaps back to on a carrier axis.
inline int mnFctStackingLoadEntry(bool rotary) { return rotary ? 1 : 0; }

// The number of a pick-list cell: the whole number it holds after any leading marker ("~90"
// gives 90, "0.1234" gives 0.1234); nullopt when it holds none.
std::optional<double> mFctPickNumber(const std::string& text);
// The value a pick writes into a row whose unit is rowUnit. Coefficient and efficiency: column 1.
// Density: column 1 (g/cm³, unit 62) in the metric system (units 1), else column 2 (lb/in³, unit
// 63), converted into rowUnit by factor (the conversion factor from that unit to rowUnit).
// nullopt for a row without the column or without a number.
struct PickSource {
    int16_t unitID = -1;  // the table's unit of the taken column, -1 for none
    int column = 1;
};
PickSource mFctPickSource(int16_t kind, int16_t unitSystem);
std::optional<double> mFctPickValue(int16_t kind, const ReferenceTableRow& row, int16_t unitSystem, double factor);

// Where the pick-list panel goes, in twips of the window: the grid's top in the window, the
// header row's height, the row and the first visible row (mechanism grid only; the load grid's
// list starts at the grid's top), the large-screen flag and the window's inner height.
struct PickListPlace {
    int top = 0;
    int height = 0;
};
PickListPlace mFctPickListPlace(bool mechanismGrid, int gridTop, int headerHeight, int row, int topRow,
                                bool largeScreen, int innerHeight);
// The list's own height inside a panel of that height.
int mnFctPickListHeight(int16_t kind, int panelHeight);

// The rows a parameter grid is laid out for: the designed number, or the record's count when
// it holds more, so that every parameter has a row.
inline int32_t mnFctGridRowsFor(int32_t count, int32_t designed) { return count > designed ? count : designed; }

// The cursor after a row or column change of the mechanism or load grid: columns 0 and 1 move
// to column 2, a row below the rows in use to the last row in use (row 1 when none is in use).
struct PanelCell {
    int row = 0;
    int col = 0;
};
PanelCell mFctPanelCursor(int row, int col, int rowsInUse);
// Enter: the row after it (row 1 from the last row in use or below), the column (column 3
// returns to 2 after an edit), and whether the grid scrolls to the top.
struct PanelEnter {
    int row = 1;
    int col = 2;
    bool toTop = false;
};
PanelEnter mFctPanelEnter(int row, int col, bool inEditor, int rowsInUse);

}  // namespace design
