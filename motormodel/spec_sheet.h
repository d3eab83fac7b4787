#pragma once
// Spec-sheet workbooks of MotorTSModel: the sheet names of a motor's block and the layout of the
// sheets around the cells that the model's sheet writers fill (titles, headings, formats, column
// widths, the summary on the spec sheet and the curve charts). The layout lives here in code; no
// template workbook is read.
//
// A workbook holds one block of four sheets per motor, "Specs", "MotorData", "DriveData" and
// "TSData" each followed by the block number n (1, 2, ...), in front of the workbook's own
// "Notes" sheet.
#include <memory>
#include <string>

#include "motormodel/spec_sheet_workbook.h"

namespace Dynastrel_V4::specsheet {

// The program named in the save failure messages.
inline constexpr const char* kProgramName = "CorvaneAxiplan";
inline constexpr const char* kErrorTitle = "Error";
inline constexpr const char* kNotesSheet = "Notes";
// The curve sheet's points: rows 5 to 44.
inline constexpr int kFirstDataRow = 5;
inline constexpr int kCurvePointRows = 40;

struct BlockNames {
    explicit BlockNames(int n);
    std::string specs, motor, drive, curve;
};

// Headings and formats for a rotary or a linear motor.
enum class Kind { Rotary, Linear };

// A new workbook with its own notes sheet and no block yet.
std::unique_ptr<Workbook> NewWorkWorkbook(Kind kind);

// Adds the four sheets of block n, with their headings, formats and column widths, in front of
// sheet 4 n - 3 (counted from 1), that is behind the blocks 1 to n - 1.
void AddBlockSheets(Workbook& book, int n, Kind kind);

// Fills the spec sheet of a block: its tables link to the filled data sheets (formulas, with
// their results), and the torque-speed chart.
void LayoutSpecSheet(Workbook& book, const BlockNames& names, Kind kind);

// Hides (or shows again) the motor, drive and curve sheets of blocks 1 to last - 1; hiding them
// makes the first sheet the one shown.
void mSubHideDataSheets(Workbook& book, int last, bool hidden = true);

}  // namespace Dynastrel_V4::specsheet
