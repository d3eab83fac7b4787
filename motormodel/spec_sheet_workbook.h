#pragma once
// The spec-sheet workbook held in memory while it is built, and its saving as an .xlsx file
// (libxlsxwriter). Sheets keep their order; cells are addressed as in the sheet ("B5": column
// letter, row counted from 1).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Dynastrel_V4::specsheet {

// Cell looks; each becomes one cell format of the saved workbook.
enum class Style : uint8_t {
    Normal,
    Title,       // sheet title
    Subtitle,    // motor name under the title
    Note,        // explanatory text
    Section,     // heading above a table
    ColumnHead,  // column headings of a table
    Group,       // group label in column A
    Label,       // row label of a summary table
    Value,       // number as given, or text
    Value1,      // number with one decimal
    Value2,      // number with two decimals
    Value3,      // number with three decimals
    Unit,
    Description,
    Index,  // point number of the curve table
};

struct Cell {
    std::variant<std::monostate, double, std::string> value;  // for a formula: its result
    std::string formula;                                      // without "=", empty for a plain value
    Style style = Style::Normal;
};

struct ChartSeries {
    std::string name;
    std::string categories;  // "=TSData1!$B$5:$B$44"
    std::string values;
    uint32_t color = 0;
};

// A scatter chart with straight lines, placed with its top left corner on a cell.
struct Chart {
    std::string title, xAxis, yAxis;
    std::vector<ChartSeries> series;
    char column = 'A';
    int row = 1;
    double xScale = 1, yScale = 1;
};

class Sheet {
public:
    explicit Sheet(std::string name) : mName(std::move(name)) {}

    const std::string& Name() const { return mName; }
    void Rename(std::string name) { mName = std::move(name); }

    // Values keep the cell's style. An empty text clears the cell; a number that is not finite
    // is kept as the text "#NUM!".
    void Write(char column, int row, double value);
    void Write(char column, int row, const std::string& text);
    void Write(char column, int row, const char* text) { Write(column, row, std::string(text)); }
    void WriteFormula(char column, int row, const std::string& formula, const Cell& result);
    void SetStyle(char column, int row, Style style);
    void WriteStyled(char column, int row, const std::string& text, Style style);
    const Cell* Find(char column, int row) const;
    const std::map<std::pair<int, int>, Cell>& Cells() const { return mCells; }  // (row, column), 0-based

    void SetColumnWidth(char column, double width) { mWidths[column] = width; }
    const std::map<char, double>& ColumnWidths() const { return mWidths; }
    void AddChart(Chart chart) { mCharts.push_back(std::move(chart)); }
    const std::vector<Chart>& Charts() const { return mCharts; }

    bool hidden = false;
    int frozenRows = 0;  // rows kept in view at the top
    bool landscape = false;
    bool onePage = false;  // print on one page (else one page wide)

private:
    Cell& At(char column, int row);

    std::string mName;
    std::map<std::pair<int, int>, Cell> mCells;
    std::map<char, double> mWidths;
    std::vector<Chart> mCharts;
};

// Why a save failed.
enum class SaveFailure {
    None,
    FileOpen,  // the file is open in a spreadsheet program (its lock file is present)
    NoName,    // no file name
    IsFolder,  // the name is that of a folder
    NoFolder,  // the folder does not exist
    NameTooLong,
    InvalidName,
    ReadOnlyFile,  // the file exists and may not be written
    Permission,    // the folder may not be written
    ReadOnlyDisk,
    DiskFull,
    WriterFailed,  // the workbook could not be formed
    Other,
};

struct SaveResult {
    SaveFailure failure = SaveFailure::None;
    std::string detail;  // system or writer text of the failure
    bool Ok() const { return failure == SaveFailure::None; }
};

// The failure that a system error number of a file operation means.
SaveFailure SaveFailureFromErrno(int error);

// The three lines of the message box for a failed save of path, joined by CR LF.
std::string SaveFailureMessage(const SaveResult& result, const std::string& path, const std::string& program);

class Workbook {
public:
    // Inserts a sheet in front of sheet position (0-based; at the end when beyond).
    Sheet& InsertSheet(size_t position, const std::string& name);
    Sheet* Find(const std::string& name);
    const Sheet* Find(const std::string& name) const;
    Sheet& Get(const std::string& name);  // raises MotorModelError when there is no such sheet
    size_t SheetCount() const { return mSheets.size(); }
    const Sheet& SheetAt(size_t i) const { return *mSheets[i]; }
    Sheet& SheetAt(size_t i) { return *mSheets[i]; }

    // The sheet shown when the workbook is opened.
    void Activate(const std::string& name) { mActive = name; }
    const std::string& Active() const { return mActive; }

    std::string title, subject;  // document properties

    // Writes the workbook to path. An existing file is replaced only once the new one is
    // complete; on failure it stays as it was and nothing is left behind.
    SaveResult Save(const std::string& path) const;

private:
    SaveResult WriteXlsx(const std::string& path) const;

    std::vector<std::unique_ptr<Sheet>> mSheets;
    std::string mActive;
};

}  // namespace Dynastrel_V4::specsheet
