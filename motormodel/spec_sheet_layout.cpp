// Layout of the spec-sheet workbook: everything but the cells that the model's writers fill.
#include <cstdio>
#include <string>
#include <vector>

#include "motormodel/spec_sheet.h"

namespace Dynastrel_V4::specsheet {

namespace {

// Both charts of a block come from CurveChart, so these colours keep a curve looking the same on
// the curve sheet and on the spec sheet.
constexpr uint32_t kContinuousColour = 0x1F77B4;
constexpr uint32_t kPeakColour = 0xC00000;

// Single quotes let the name stand before the ! of a reference, as in 'MotorData1'!B5. The name
// must hold no apostrophe, which would end the quotes early; the names from BlockNames have none.
std::string Quoted(const std::string& sheet) { return "'" + sheet + "'"; }

// Absolute range of one column over the data rows of a curve sheet. It carries its own leading =,
// because chart series are passed to the library as they are, while WriteCell adds the = of cell
// formulas. Both ends are included, hence the - 1: data of 40 rows beginning in row 5 would end in
// row 44.
std::string Range(const std::string& sheet, char column) {
    return "=" + Quoted(sheet) + "!$" + column + "$" + std::to_string(kFirstDataRow) + ":$" + column + "$" +
           std::to_string(kFirstDataRow + kCurvePointRows - 1);
}

// Builds the chart as plain data that refers to the curve sheet by cell ranges, so it can be made
// before the points are filled in and follows later changes to them. The curve sheet and the spec
// sheet use the same chart and differ just in anchor cell and scale. The anchor is a column letter
// and a row counted from 1.
Chart CurveChart(const BlockNames& names, Kind kind, char column, int row, double xScale, double yScale) {
    const bool linear = kind == Kind::Linear;
    Chart c;
    c.title = linear ? "Force-Speed Curve" : "Torque-Speed Curve";
    c.xAxis = linear ? "Speed (m/s)" : "Speed (RPM)";
    c.yAxis = linear ? "Force (N)" : "Torque (oz*in)";
    // Both series take column B, the speed, as their x values; column C holds the continuous
    // values and D the peak values. This must agree with the column heads set in LayoutCurveSheet.
    c.series.push_back({linear ? "Continuous Force" : "Continuous Torque", Range(names.curve, 'B'),
                        Range(names.curve, 'C'), kContinuousColour});
    c.series.push_back(
        {linear ? "Peak Force" : "Peak Torque", Range(names.curve, 'B'), Range(names.curve, 'D'), kPeakColour});
    c.column = column;
    c.row = row;
    c.xScale = xScale;
    c.yScale = yScale;
    return c;
}

// Styles of a table of value, unit and description cells.
void StyleTable(Sheet& s, char value, int first, int last, Style valueStyle = Style::Value) {
    // The last row is included. SetStyle creates a cell that does not exist yet, so rows that stay
    // without a value still get their rules when the workbook is written.
    for (int row = first; row <= last; ++row) {
        s.SetStyle(value, row, valueStyle);
        s.SetStyle(static_cast<char>(value + 1), row, Style::Unit);
        s.SetStyle(static_cast<char>(value + 2), row, Style::Description);
    }
}

// Fills rows 3 and 4 over three columns, which is why tables on the data sheets start below row 4.
// The section text goes into the first column; the other two get just the style, so that the line
// under the heading runs across the whole table.
void Headings(Sheet& s, char first, const char* section) {
    s.WriteStyled(first, 3, section, Style::Section);
    s.SetStyle(static_cast<char>(first + 1), 3, Style::Section);
    s.SetStyle(static_cast<char>(first + 2), 3, Style::Section);
    s.WriteStyled(first, 4, "Value", Style::ColumnHead);
    s.WriteStyled(static_cast<char>(first + 1), 4, "Unit", Style::ColumnHead);
    s.WriteStyled(static_cast<char>(first + 2), 4, "Description", Style::ColumnHead);
}

// The row numbers here are a contract with the item lists further down, which fetch values from
// column B and units from column C by row. Moving a row means changing its entry there, the groups
// below and the special number styles together.
void LayoutMotorSheet(Sheet& s, Kind kind) {
    s.WriteStyled('A', 1, kind == Kind::Linear ? "Linear Motor Data" : "Motor Data", Style::Title);
    s.WriteStyled('A', 2,
                  "Model parameters as sent to the motor model, reference data, and the values the model "
                  "computes at stall and at the rated point.",
                  Style::Note);
    // The motor table takes columns B to D and the winding table F to H. That leaves A for the
    // group names and E as a narrow gap, so these two get the heading style separately below.
    Headings(s, 'B', "Motor");
    Headings(s, 'F', "Winding Scaling");
    s.SetStyle('A', 4, Style::ColumnHead);
    s.SetStyle('E', 4, Style::ColumnHead);

    StyleTable(s, 'B', 5, 43);
    // These styles replace the ones StyleTable has just set, so they must come after it. Computed
    // values get a fixed number of decimals, while parameters keep the general format and show the
    // digits they were given.
    for (int row : {31, 32, 33, 34, 36, 37, 38}) {
        s.SetStyle('B', row, Style::Value2);
    }
    // Row 35 holds the rated speed. In m/s it is a small number and needs three decimals: 1.234
    // would show as 1.2 with the single decimal that suits RPM. Table makes the same choice for
    // the spec sheet.
    s.SetStyle('B', 35, kind == Kind::Linear ? Style::Value3 : Style::Value1);
    s.SetStyle('B', 39, Style::Value1);
    s.SetStyle('B', 40, Style::Value1);
    StyleTable(s, 'F', 6, 24);

    // A group name stands beside the first row of its group and holds until the next one, so Model
    // Data covers rows 7 to 30.
    const std::vector<std::pair<int, const char*>> groups = {{5, "Identity"},     {7, "Model Data"}, {31, "At Stall"},
                                                             {35, "Rated Point"}, {41, "Overload"},  {43, "Model"}};
    for (const auto& [row, text] : groups) {
        s.WriteStyled('A', row, text, Style::Group);
    }

    s.SetColumnWidth('A', 13);
    s.SetColumnWidth('B', 17);
    s.SetColumnWidth('C', 17);
    s.SetColumnWidth('D', 55);
    s.SetColumnWidth('E', 2);
    s.SetColumnWidth('F', 15);
    s.SetColumnWidth('G', 10);
    s.SetColumnWidth('H', 50);
    // Title, note, section and column heads stay in view while the table scrolls.
    s.frozenRows = 4;
    s.landscape = true;
}

// Works like the motor sheet with one table in rows 5 to 11. kDrive reads these rows by number, so
// its entries must follow a change of order here.
void LayoutDriveSheet(Sheet& s) {
    s.WriteStyled('A', 1, "Drive Data", Style::Title);
    s.WriteStyled('A', 2, "Drive parameters as sent to the motor model.", Style::Note);
    Headings(s, 'B', "Drive");
    s.SetStyle('A', 4, Style::ColumnHead);
    StyleTable(s, 'B', 5, 11);
    const std::vector<std::pair<int, const char*>> groups = {
        {5, "Identity"}, {6, "Bus Voltage"}, {9, "Switching"}, {10, "Current"}};
    for (const auto& [row, text] : groups) {
        s.WriteStyled('A', row, text, Style::Group);
    }
    s.SetColumnWidth('A', 13);
    s.SetColumnWidth('B', 17);
    s.SetColumnWidth('C', 19);
    s.SetColumnWidth('D', 44);
    s.frozenRows = 4;
}

// Writes the headings, the point numbers and the chart; columns B to D get styles but no values
// here. The heads take two rows, name and unit, instead of the section and column heads that
// Headings would write.
void LayoutCurveSheet(Sheet& s, const BlockNames& names, Kind kind) {
    const bool linear = kind == Kind::Linear;
    s.WriteStyled('A', 1, linear ? "Force-Speed Curve Data" : "Torque-Speed Curve Data", Style::Title);
    s.WriteStyled('A', 2, "Continuous and peak values from standstill over the useful speed range.", Style::Note);
    s.WriteStyled('A', 3, "Point", Style::ColumnHead);
    s.WriteStyled('B', 3, "Speed", Style::ColumnHead);
    s.WriteStyled('C', 3, linear ? "Continuous Force" : "Continuous Torque", Style::ColumnHead);
    s.WriteStyled('D', 3, linear ? "Peak Force" : "Peak Torque", Style::ColumnHead);
    s.SetStyle('A', 4, Style::ColumnHead);
    s.WriteStyled('B', 4, linear ? "m/s" : "RPM", Style::ColumnHead);
    s.WriteStyled('C', 4, linear ? "N" : "oz*in", Style::ColumnHead);
    s.WriteStyled('D', 4, linear ? "N" : "oz*in", Style::ColumnHead);
    // The rows styled here are the ones that Range gives to the chart, since both use
    // kFirstDataRow and kCurvePointRows. Point numbers count from 1.
    for (int i = 0; i < kCurvePointRows; ++i) {
        const int row = kFirstDataRow + i;
        s.SetStyle('A', row, Style::Index);
        s.Write('A', row, static_cast<double>(i + 1));
        s.SetStyle('B', row, linear ? Style::Value3 : Style::Value1);
        s.SetStyle('C', row, Style::Value2);
        s.SetStyle('D', row, Style::Value2);
    }
    s.SetColumnWidth('A', 8);
    s.SetColumnWidth('B', 14);
    s.SetColumnWidth('C', 19);
    s.SetColumnWidth('D', 19);
    // Column F leaves E free between the table in A to D and the chart.
    s.AddChart(CurveChart(names, kind, 'F', 3, 1.6, 1.8));
    s.frozenRows = 4;
    s.landscape = true;
    s.onePage = true;
}

// ---- Spec sheet ------------------------------------------------------------------------------

struct Item {
    // The label for rotary motors. Label and value are separate matters: both kinds read the same
    // source row, so row 11 is Rotor Inertia for one and Forcer Mass for the other.
    const char* rotary;
    const char* linear;  // nullptr: shown for rotary motors only
    bool drive;          // from the drive sheet, else from the motor sheet
    // Row in the source sheet, not in the spec sheet, where the place follows from the order of
    // the list.
    int row;
    Style style;
    // Set for cells that hold words. The link then yields text, and an empty source shows as blank
    // instead of 0.
    bool text = false;
    // Cleared where there is no unit to show; the unit cell is then styled but not linked.
    bool unit = true;
};

// List order is display order, so the maximum speed from row 20 can close the table. The 11
// entries fill rows 7 to 17 of the spec sheet, and the heading of the table below stands in row
// 19: a thirteenth entry would run into it.
const std::vector<Item> kPerformance = {
    {"Continuous Stall Torque", "Continuous Stall Force", false, 31, Style::Value2},
    {"Peak Stall Torque", "Peak Stall Force", false, 32, Style::Value2},
    {"Continuous Stall Current", "Continuous Stall Current", false, 33, Style::Value2},
    {"Peak Current", "Peak Current", false, 34, Style::Value2},
    {"Rated Speed", "Rated Speed", false, 35, Style::Value1},
    {"Rated Torque", "Rated Force", false, 36, Style::Value2},
    {"Rated Power", "Rated Power", false, 37, Style::Value2},
    {"Rated Current", "Rated Current", false, 38, Style::Value2},
    {"Winding Temperature at Rated Point", "Winding Temperature at Rated Point", false, 39, Style::Value1},
    {"Case Temperature at Rated Point", "Case Temperature at Rated Point", false, 40, Style::Value1},
    {"Maximum Speed", "Maximum Speed", false, 20, Style::Value},
};

// Stands beside the performance table and has the same room, rows 7 to 18, of which its 11 entries
// use all but the last.
const std::vector<Item> kConstants = {
    {"Voltage Constant (lead to lead)", "Voltage Constant (lead to lead)", false, 7, Style::Value},
    {"Resistance (lead to lead, cold)", "Resistance (lead to lead, cold)", false, 8, Style::Value},
    {"Inductance, maximum", "Inductance, maximum", false, 9, Style::Value},
    {"Inductance, minimum", "Inductance, minimum", false, 10, Style::Value},
    {"Rotor Inertia", "Forcer Mass", false, 11, Style::Value},
    {"Maximum Rated Voltage", "Maximum Rated Voltage", false, 12, Style::Value},
    {"Magnet Poles", "Magnet Pitch", false, 21, Style::Value},
    {"Peak to Continuous Ratio", "Peak to Continuous Ratio", false, 23, Style::Value},
    {"Viscous Damping", "Viscous Damping", false, 15, Style::Value},
    {"Friction", "Dynamic Friction", false, 16, Style::Value},
    {"Motor Weight", "Magnet Bar Weight", false, 28, Style::Value},
};

// Starts in row 20 and must end before the curve heading in row 30, which leaves room for ten
// entries. Rotary motors use nine rows; linear motors use seven, as the two brake entries are
// skipped.
const std::vector<Item> kThermal = {
    {"Thermal Resistance Winding to Ambient", "Thermal Resistance Winding to Ambient", false, 13, Style::Value},
    {"Thermal Resistance Winding to Case", "Thermal Resistance Winding to Case", false, 14, Style::Value},
    {"Winding Time Constant", "Winding Time Constant", false, 26, Style::Value},
    {"Motor Time Constant", "Motor Case Time Constant", false, 25, Style::Value},
    {"Maximum Winding Temperature", "Maximum Winding Temperature", false, 17, Style::Value},
    {"Rated Winding Temperature", "Rated Winding Temperature", false, 18, Style::Value},
    {"Ambient Temperature", "Ambient Temperature", false, 19, Style::Value},
    {"Brake Weight", nullptr, false, 29, Style::Value},
    {"Brake Inertia", nullptr, false, 30, Style::Value},
};

// The last entry is shown among the drive data but read from the motor sheet, as its drive flag is
// false. The first and last entries are words without a unit, so they set text and clear unit.
const std::vector<Item> kDrive = {
    {"Drive", "Drive", true, 5, Style::Value, true, false},
    {"Bus Voltage", "Bus Voltage", true, 6, Style::Value},
    {"Maximum Bus Voltage", "Maximum Bus Voltage", true, 7, Style::Value},
    {"Minimum Bus Voltage", "Minimum Bus Voltage", true, 8, Style::Value},
    {"Continuous Current", "Continuous Current", true, 10, Style::Value},
    {"Peak Current", "Peak Current", true, 11, Style::Value},
    {"Switching Frequency", "Switching Frequency", true, 9, Style::Value},
    {"Voltage Limit Type", nullptr, false, 43, Style::Value, true, false},
};

// Gives the text that joining the cell to a string would give in a formula, so that the stored
// results match what a recalculation shows. A missing cell and an empty one both give an empty
// string.
std::string TextOf(const Cell* c) {
    if (c == nullptr) {
        return {};
    }
    if (const std::string* s = std::get_if<std::string>(&c->value)) {
        return *s;
    }
    if (const double* d = std::get_if<double>(&c->value)) {
        // As a spreadsheet turns a number into text in a formula: general format.
        char buf[32];
        // Fifteen significant digits hide binary rounding: 0.1 becomes 0.1 and 24.0 becomes 24.
        std::snprintf(buf, sizeof buf, "%.15G", *d);
        return buf;
    }
    return {};
}

// Writes into the spec sheet a formula that shows the cell of a data sheet, with its result.
void Link(Sheet& specs, char column, int row, const Sheet& source, char sourceColumn, int sourceRow, bool text,
          Style style) {
    // Gives for instance 'MotorData1'!B31, without a leading =, which WriteCell adds.
    const std::string ref = Quoted(source.Name()) + "!" + sourceColumn + std::to_string(sourceRow);
    // The source is read at this moment to form the stored result, so it must be filled before the
    // link is made. A later change reaches the spec sheet only when the spreadsheet recalculates.
    const Cell* c = source.Find(sourceColumn, sourceRow);
    Cell result;
    if (text) {
        result.value = TextOf(c);
        // Joining an empty string turns the reference into text, and an empty source cell then
        // gives an empty text.
        specs.WriteFormula(column, row, ref + "&\"\"", result);
    } else {
        // The value passes on with its type, so a text in a number's place, such as the #NUM! that
        // Write stores, stays text.
        if (c != nullptr && !std::holds_alternative<std::monostate>(c->value)) {
            result.value = c->value;
        } else {
            result.value = 0.0;  // a reference to an empty cell shows 0
        }
        specs.WriteFormula(column, row, ref, result);
    }
    specs.SetStyle(column, row, style);
}

// Writes one row for each item shown, with label, value and unit in three neighbouring columns.
// The section heading goes into the row above firstRow, so that row must be free too: a table at
// 20 also takes row 19.
void Table(Sheet& specs, char labelColumn, int firstRow, const char* section, const std::vector<Item>& items,
           const Sheet& motor, const Sheet& drive, Kind kind) {
    const char valueColumn = static_cast<char>(labelColumn + 1);
    const char unitColumn = static_cast<char>(labelColumn + 2);
    specs.WriteStyled(labelColumn, firstRow - 1, section, Style::Section);
    specs.SetStyle(valueColumn, firstRow - 1, Style::Section);
    specs.SetStyle(unitColumn, firstRow - 1, Style::Section);
    int row = firstRow;
    for (const Item& item : items) {
        const bool linear = kind == Kind::Linear;
        // Skipping before row is advanced closes the gap, so the items that follow move up for
        // linear motors.
        if (linear && item.linear == nullptr) {
            continue;
        }
        const Sheet& source = item.drive ? drive : motor;
        specs.WriteStyled(labelColumn, row, linear ? item.linear : item.rotary, Style::Label);
        Style style = item.style;
        // Row 35 means the rated speed on the motor sheet alone, hence the test of the drive flag.
        // The item lists serve both kinds and hold the style for RPM.
        if (item.row == 35 && !item.drive && linear) {
            style = Style::Value3;
        }
        Link(specs, valueColumn, row, source, 'B', item.row, item.text, style);
        if (item.unit) {
            // Units are linked as text, so a value without a unit gets a blank cell and not a 0.
            Link(specs, unitColumn, row, source, 'C', item.row, true, Style::Unit);
        } else {
            specs.SetStyle(unitColumn, row, Style::Unit);
        }
        ++row;
    }
}

}  // namespace

// For n = 2 the names are Specs2, MotorData2, DriveData2 and TSData2. Sheets are looked up and
// formulas are written by these names, so they must be formed here and nowhere else.
BlockNames::BlockNames(int n)
    : specs("Specs" + std::to_string(n)),
      motor("MotorData" + std::to_string(n)),
      drive("DriveData" + std::to_string(n)),
      curve("TSData" + std::to_string(n)) {}

// The new workbook holds just the notes sheet. AddBlockSheets later inserts the blocks in front of
// it, so it stays the last tab.
std::unique_ptr<Workbook> NewWorkWorkbook(Kind kind) {
    auto book = std::make_unique<Workbook>();
    const bool linear = kind == Kind::Linear;
    book->title = linear ? "Linear Motor Spec Sheets" : "Motor Spec Sheets";
    book->subject = "Motor and drive data sheets";
    Sheet& notes = book->InsertSheet(0, kNotesSheet);
    notes.WriteStyled('A', 1, book->title, Style::Title);
    notes.WriteStyled('A', 2, std::string("Written by ") + kProgramName + " with the motor model library Dynastrel_V4.",
                      Style::Note);
    notes.WriteStyled('A', 4, "Sheets of each motor", Style::Section);
    notes.SetStyle('B', 4, Style::Section);
    // The 40 in the last text is written out and does not follow kCurvePointRows. The four entries
    // fill rows 5 to 8, above the fixed lines in rows 10 and 11.
    const std::vector<std::pair<const char*, const char*>> sheets = {
        {"Specs n", "Data sheet: performance, motor constants, thermal and drive data, and the curve."},
        {"MotorData n", "Motor parameters, reference data, values at stall and at the rated point, winding scaling."},
        {"DriveData n", "Drive parameters."},
        {"TSData n", linear ? "Continuous and peak force over speed, 40 points."
                            : "Continuous and peak torque over speed, 40 points."},
    };
    int row = 5;
    for (const auto& [name, text] : sheets) {
        notes.WriteStyled('A', row, name, Style::Label);
        notes.WriteStyled('B', row, text, Style::Description);
        ++row;
    }
    notes.WriteStyled('A', 10, "n is the number of the motor in this workbook, counted from 1.", Style::Note);
    notes.WriteStyled('A', 11,
                      linear ? "Force in N, speed in m/s; every value is followed by its unit."
                             : "Torque in oz*in, speed in RPM; every value is followed by its unit.",
                      Style::Note);
    notes.SetColumnWidth('A', 16);
    notes.SetColumnWidth('B', 90);
    return book;
}

// A block is four sheets in fixed order, so block n starts at position 4n - 4: block 1 at 0, block
// 2 at 4. Blocks must be added in the order 1, 2, 3. InsertSheet moves a position past the end
// back to the end, so a block added too early would land behind the notes sheet.
void AddBlockSheets(Workbook& book, int n, Kind kind) {
    const BlockNames names(n);
    size_t at = static_cast<size_t>(4 * n - 4);
    // The spec sheet gets its title and widths here, but its links wait for LayoutSpecSheet, which
    // needs filled data sheets.
    Sheet& specs = book.InsertSheet(at++, names.specs);
    LayoutMotorSheet(book.InsertSheet(at++, names.motor), kind);
    LayoutDriveSheet(book.InsertSheet(at++, names.drive));
    LayoutCurveSheet(book.InsertSheet(at, names.curve), names, kind);

    specs.WriteStyled('B', 1, kind == Kind::Linear ? "Linear Motor Data Sheet" : "Motor Data Sheet", Style::Title);
    specs.WriteStyled('I', 7, "Curve data sheet", Style::Note);
    specs.SetStyle('J', 7, Style::Label);
    // Two groups of label, value and unit, B to D and F to H, with E as the gap; they match the
    // columns passed to Table.
    const std::vector<std::pair<char, double>> widths = {{'A', 2},  {'B', 32}, {'C', 11}, {'D', 17}, {'E', 3},
                                                         {'F', 30}, {'G', 11}, {'H', 17}, {'I', 15}, {'J', 11}};
    for (const auto& [column, width] : widths) {
        specs.SetColumnWidth(column, width);
    }
    specs.onePage = true;
}

// Runs after AddBlockSheets has made the block and after the motor and drive sheets have been
// filled, because the result stored with each formula is taken from their present cells.
void LayoutSpecSheet(Workbook& book, const BlockNames& names, Kind kind) {
    Sheet& specs = book.Get(names.specs);
    const Sheet& motor = book.Get(names.motor);
    const Sheet& drive = book.Get(names.drive);
    const std::string m = Quoted(names.motor);
    const std::string d = Quoted(names.drive);

    Link(specs, 'B', 2, motor, 'B', 5, true, Style::Subtitle);
    Cell line;
    // Text and formula are two forms of the same line and must agree down to the spaces, or the
    // line would change when the spreadsheet recalculates.
    line.value = "Winding: " + TextOf(motor.Find('B', 6)) + "    Drive: " + TextOf(drive.Find('B', 5));
    specs.WriteFormula('B', 3, "\"Winding: \"&" + m + "!B6&\"    Drive: \"&" + d + "!B5", line);
    specs.SetStyle('B', 3, Style::Note);
    // The cell can be used again, since WriteFormula copies its value.
    line.value = "Thermal test condition: " + TextOf(motor.Find('B', 27));
    specs.WriteFormula('B', 4, "\"Thermal test condition: \"&" + m + "!B27", line);
    specs.SetStyle('B', 4, Style::Note);

    // Four tables in a grid: columns B and F, with first rows 7 and 20.
    Table(specs, 'B', 7, "Performance", kPerformance, motor, drive, kind);
    Table(specs, 'F', 7, "Motor Constants", kConstants, motor, drive, kind);
    Table(specs, 'B', 20, "Thermal", kThermal, motor, drive, kind);
    Table(specs, 'F', 20, "Drive", kDrive, motor, drive, kind);

    specs.WriteStyled('B', 30, kind == Kind::Linear ? "Force-Speed Curve" : "Torque-Speed Curve", Style::Section);
    for (char c = 'C'; c <= 'H'; ++c) {
        specs.SetStyle(c, 30, Style::Section);
    }
    // The chart is anchored in row 32 and must end above row 63, where the last note stands, so
    // its height scale cannot grow freely.
    specs.AddChart(CurveChart(names, kind, 'B', 32, 1.75, 2.0));
    Link(specs, 'B', 63, motor, 'D', 43, true, Style::Note);
}

// The block numbered last is left out: with last = 3, blocks 1 and 2 change, and with last = 1
// none does. The spec sheets stay as they are. Passing false for hidden shows the data sheets
// again.
void mSubHideDataSheets(Workbook& book, int last, bool hidden) {
    for (int i = 1; i <= last - 1; ++i) {
        const BlockNames names(i);
        book.Get(names.motor).hidden = hidden;
        book.Get(names.drive).hidden = hidden;
        book.Get(names.curve).hidden = hidden;
    }
    // The active sheet may be one of those just hidden, so the first tab takes over; in a workbook
    // built in block order that is a spec sheet.
    if (hidden && book.SheetCount() > 0) {
        book.Activate(book.SheetAt(0).Name());
    }
}

}  // namespace Dynastrel_V4::specsheet
