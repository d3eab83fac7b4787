/*
 * Holds sheets of cells, styles and charts in memory and turns them into an xlsx file through
 * libxlsxwriter. Writers fill cells by column letter and row counted from 1; nothing reaches the
 * disk until Save is called. Save checks the name, the folder and an existing file, has WriteXlsx
 * form the workbook in a scratch file, and lets PlaceFile put the finished bytes beside the target
 * and rename them over it. An existing workbook thus stays whole until the new one is complete.
 * Failures come back as a SaveResult, which SaveFailureMessage turns into text for the user.
 */
#include "motormodel/spec_sheet_workbook.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "motormodel/motor_model_error.h"

namespace Dynastrel_V4::specsheet {

namespace fs = std::filesystem;

namespace {

// Single letters only, so a sheet has at most the 26 columns A to Z here; F gives 5.
int ColumnIndex(char column) {
    if (column < 'A' || column > 'Z') {
        detail::RaiseInvalidArgument();
    }
    return column - 'A';
}

std::string SystemText(int error) { return std::strerror(error); }

// Takes the error number by value, so calls made while the result is formed cannot change it.
SaveResult FromErrno(int error) { return {SaveFailureFromErrno(error), SystemText(error)}; }

// A bare file name has no parent part and means the current folder, which is written as a dot so
// that messages have something to name.
std::string FolderOf(const std::string& path) {
    const std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? std::string(".") : folder;
}

// ---- Cell formats --------------------------------------------------------------------------

constexpr lxw_color_t kInk = 0x1F3864;       // dark blue of titles and headings
constexpr lxw_color_t kGrey = 0x595959;      // units and notes
constexpr lxw_color_t kRule = 0xBFBFBF;      // thin rules between table rows
constexpr lxw_color_t kHeadFill = 0xDCE6F1;  // column heading background
// Index has to stay the last enumerator. A style added after it would have no slot in the format
// array, and WriteXlsx uses the style as an index into that array.
constexpr size_t kStyleCount = static_cast<size_t>(Style::Index) + 1;

// The common base of table cells. The cases below call it first and then add what differs.
void TableCell(lxw_format* f) {
    format_set_bottom(f, LXW_BORDER_THIN);
    format_set_bottom_color(f, kRule);
    format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
}

// Makes one format for each style, to be shared by all sheets of the workbook. The formats belong
// to the workbook and go when it is closed, so the array must not be used after that.
std::array<lxw_format*, kStyleCount> MakeFormats(lxw_workbook* wb) {
    std::array<lxw_format*, kStyleCount> formats{};
    // Slot 0 stays null, which the library takes as the default format and WriteCell takes as a
    // sign that an empty cell needs no entry.
    for (size_t i = 1; i < kStyleCount; ++i) {
        lxw_format* f = workbook_add_format(wb);
        switch (static_cast<Style>(i)) {
            case Style::Title:
                format_set_bold(f);
                format_set_font_size(f, 16);
                format_set_font_color(f, kInk);
                break;
            case Style::Subtitle:
                format_set_bold(f);
                format_set_font_size(f, 13);
                break;
            case Style::Note:
                format_set_italic(f);
                format_set_font_color(f, kGrey);
                break;
            case Style::Section:
                format_set_bold(f);
                format_set_font_size(f, 12);
                format_set_font_color(f, kInk);
                format_set_bottom(f, LXW_BORDER_MEDIUM);
                format_set_bottom_color(f, kInk);
                break;
            case Style::ColumnHead:
                format_set_bold(f);
                format_set_bg_color(f, kHeadFill);
                format_set_bottom(f, LXW_BORDER_THIN);
                format_set_bottom_color(f, kInk);
                format_set_text_wrap(f);
                format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
                break;
            case Style::Group:
                format_set_bold(f);
                format_set_font_color(f, kInk);
                format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
                break;
            case Style::Label:
            case Style::Description: TableCell(f); break;
            // No number format is set, so a number shows with the digits it has.
            case Style::Value: TableCell(f); break;
            case Style::Value1:
                TableCell(f);
                // The three numbered styles differ just in decimals: 1234.5 shows as 1,234.5 here,
                // 1,234.50 with Value2 and 1,234.500 with Value3.
                format_set_num_format(f, "#,##0.0");
                break;
            case Style::Value2:
                TableCell(f);
                format_set_num_format(f, "#,##0.00");
                break;
            case Style::Value3:
                TableCell(f);
                format_set_num_format(f, "#,##0.000");
                break;
            case Style::Unit:
                TableCell(f);
                format_set_font_color(f, kGrey);
                format_set_indent(f, 1);
                break;
            case Style::Index:
                TableCell(f);
                format_set_font_color(f, kGrey);
                // Centres the text across the cell; the library keeps vertical alignment
                // separately, so the setting from TableCell remains.
                format_set_align(f, LXW_ALIGN_CENTER);
                break;
            case Style::Normal: break;
        }
        formats[i] = f;
    }
    return formats;
}

// The chart belongs to the workbook from the moment it is added, so the early returns have nothing
// to free.
lxw_error AddChart(lxw_workbook* wb, lxw_worksheet* ws, const Chart& c) {
    // A scatter chart places points by their speed value. A line chart would space them evenly
    // whatever the speeds are.
    lxw_chart* chart = workbook_add_chart(wb, LXW_CHART_SCATTER_STRAIGHT);
    if (chart == nullptr) {
        return LXW_ERROR_MEMORY_MALLOC_FAILED;
    }
    for (const ChartSeries& s : c.series) {
        // For a scatter chart the categories are the x values. Both strings are ranges that begin
        // with =, as Range builds them.
        lxw_chart_series* series = chart_add_series(chart, s.categories.c_str(), s.values.c_str());
        if (series == nullptr) {
            return LXW_ERROR_MEMORY_MALLOC_FAILED;
        }
        chart_series_set_name(series, s.name.c_str());
        // Starts from zero so that the fields not set here keep the library's defaults.
        lxw_chart_line line{};
        line.color = s.color;
        line.width = 2.25f;
        chart_series_set_line(series, &line);
    }
    chart_title_set_name(chart, c.title.c_str());
    lxw_chart_font titleFont{};
    titleFont.size = 12;
    titleFont.bold = LXW_TRUE;
    chart_title_set_name_font(chart, &titleFont);
    chart_axis_set_name(chart->x_axis, c.xAxis.c_str());
    chart_axis_set_name(chart->y_axis, c.yAxis.c_str());
    // Both axes start at zero, so standstill lies on the left edge and the heights of the curves
    // can be compared by eye.
    chart_axis_set_min(chart->x_axis, 0);
    chart_axis_set_min(chart->y_axis, 0);
    chart_axis_major_gridlines_set_visible(chart->x_axis, LXW_TRUE);
    chart_legend_set_position(chart, LXW_CHART_LEGEND_BOTTOM);
    lxw_chart_options options{};
    options.x_scale = c.xScale;
    options.y_scale = c.yScale;
    // The library counts rows and columns from 0: a chart at F3 goes to row 2, column 5.
    return worksheet_insert_chart_opt(ws, static_cast<lxw_row_t>(c.row - 1),
                                      static_cast<lxw_col_t>(ColumnIndex(c.column)), chart, &options);
}

// A formula takes precedence over a value, which then serves as its stored result. Programs that
// show a file without recalculating display that result, so it has to be written with the type it
// has.
lxw_error WriteCell(lxw_worksheet* ws, lxw_row_t row, lxw_col_t col, const Cell& cell, lxw_format* format) {
    if (!cell.formula.empty()) {
        const std::string formula = "=" + cell.formula;
        if (const double* v = std::get_if<double>(&cell.value)) {
            return worksheet_write_formula_num(ws, row, col, formula.c_str(), format, *v);
        }
        if (const std::string* s = std::get_if<std::string>(&cell.value)) {
            return worksheet_write_formula_str(ws, row, col, formula.c_str(), format, s->c_str());
        }
        return worksheet_write_formula(ws, row, col, formula.c_str(), format);
    }
    if (const double* v = std::get_if<double>(&cell.value)) {
        return worksheet_write_number(ws, row, col, *v, format);
    }
    if (const std::string* s = std::get_if<std::string>(&cell.value)) {
        return worksheet_write_string(ws, row, col, s->c_str(), format);
    }
    // An empty cell is written only for the sake of its format, such as the rule under a table
    // row.
    return format != nullptr ? worksheet_write_blank(ws, row, col, format) : LXW_NO_ERROR;
}

// A fresh file in folder under a name of our own, created with the usual permissions.
int CreateUniqueFile(const fs::path& folder, std::string& name, int& error) {
    // The counter changes with each attempt, so two calls at the same clock reading still try
    // different names. Process number and clock keep apart the names of different runs.
    static unsigned counter = 0;
    const auto seed = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, "%x%x%x", static_cast<unsigned>(::getpid()), seed, ++counter);
        name = (folder / (std::string(".dynastrel-") + suffix + ".part")).string();
        // O_EXCL makes the call fail if the name is taken, so no existing file is opened or
        // overwritten. The mode 0666 is reduced by the process's umask, as for any newly saved
        // file.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return fd;
        }
        // Only a name already taken is worth another attempt. A missing folder or a lack of
        // permission would fail the same way again.
        if (errno != EEXIST) {
            error = errno;
            return -1;
        }
    }
    error = EEXIST;
    return -1;
}

// One write may take just part of the bytes. If the first of 10000 bytes' writes takes 4096, the
// next starts at offset 4096. A call interrupted by a signal is repeated without counting as a
// failure.
bool WriteAll(int fd, const std::string& bytes, int& error) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Puts bytes in place as path: written beside it first, then renamed over it.
SaveResult PlaceFile(const std::string& bytes, const std::string& path, const struct stat* existing) {
    // The part file must lie in the target's own folder, because rename works only within one file
    // system.
    const fs::path folder = fs::path(path).parent_path().empty() ? fs::path(".") : fs::path(path).parent_path();
    std::string part;
    int error = 0;
    const int fd = CreateUniqueFile(folder, part, error);
    if (fd < 0) {
        return FromErrno(error);
    }
    bool ok = WriteAll(fd, bytes, error);
    // A replaced file keeps its permissions: the mask drops the file type bits, so 0100640 becomes
    // 0640. Without this the new file would have the usual permissions instead. For a new file
    // existing is null and the step is skipped.
    if (ok && existing != nullptr && ::fchmod(fd, existing->st_mode & 07777) != 0) {
        ok = false;
        error = errno;
    }
    // The data must be on the disk before the rename. Otherwise a crash could leave the final name
    // on an incomplete file.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = errno;
    }
    // The descriptor is closed after a failure too, but the first error is the one reported. Some
    // write errors show up only on closing, so this result counts.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // The rename replaces the target in one step; a reader finds either the old workbook or the
    // new one.
    if (ok && std::rename(part.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    // The error was saved earlier, because removing the part file may change errno.
    if (!ok) {
        ::unlink(part.c_str());
        return FromErrno(error);
    }
    return {};
}

}  // namespace

// ---- Sheet -----------------------------------------------------------------------------------

Cell& Sheet::At(char column, int row) {
    // 1048576 is the row limit of the xlsx format. Rows count from 1 here but from 0 in the key,
    // so B5 is stored under {4, 1}. A cell not used before is created, which is why lookups that
    // must not add cells go through Find.
    if (row < 1 || row > 1048576) {
        detail::RaiseInvalidArgument();
    }
    return mCells[{row - 1, ColumnIndex(column)}];
}

void Sheet::Write(char column, int row, double value) {
    Cell& c = At(column, row);
    // An old formula has to go, since WriteCell would write it in place of the new value. The
    // style stays, so styling and filling can happen in either order.
    c.formula.clear();
    // The file format has no number for NaN or infinity, so a text takes its place.
    if (std::isfinite(value)) {
        c.value = value;
    } else {
        c.value = std::string("#NUM!");
    }
}

void Sheet::Write(char column, int row, const std::string& text) {
    Cell& c = At(column, row);
    c.formula.clear();
    // Empty text leaves an empty cell, which a link treats like one that was not filled; the style
    // remains.
    if (text.empty()) {
        c.value = std::monostate{};
    } else {
        c.value = text;
    }
}

// The formula is given without its leading =. Only the value of result is used; its style and
// formula are ignored.
void Sheet::WriteFormula(char column, int row, const std::string& formula, const Cell& result) {
    Cell& c = At(column, row);
    c.formula = formula;
    c.value = result.value;
}

void Sheet::SetStyle(char column, int row, Style style) { At(column, row).style = style; }

void Sheet::WriteStyled(char column, int row, const std::string& text, Style style) {
    Write(column, row, text);
    SetStyle(column, row, style);
}

// Does no range check: a place outside the sheet is simply not found and gives nullptr. A cell
// that was styled but not filled is found, so callers must also look at its value.
const Cell* Sheet::Find(char column, int row) const {
    const auto it = mCells.find({row - 1, column - 'A'});
    return it == mCells.end() ? nullptr : &it->second;
}

// ---- Workbook --------------------------------------------------------------------------------

Sheet& Workbook::InsertSheet(size_t position, const std::string& name) {
    if (position > mSheets.size()) {
        position = mSheets.size();
    }
    // Sheets are held by pointer, so a reference returned here stays valid when later insertions
    // move the list. AddBlockSheets depends on that.
    auto it = mSheets.insert(mSheets.begin() + static_cast<std::ptrdiff_t>(position), std::make_unique<Sheet>(name));
    return **it;
}

Sheet* Workbook::Find(const std::string& name) {
    for (auto& s : mSheets) {
        if (s->Name() == name) {
            return s.get();
        }
    }
    return nullptr;
}

// The cast lets both versions share one search, which changes nothing in the workbook.
const Sheet* Workbook::Find(const std::string& name) const { return const_cast<Workbook*>(this)->Find(name); }

// For sheets that must exist. A missing one is an error here, while Find reports it as nullptr.
Sheet& Workbook::Get(const std::string& name) {
    Sheet* s = Find(name);
    if (s == nullptr) {
        detail::RaiseSubscriptOutOfRange();
    }
    return *s;
}

// Writes the whole workbook to path, replacing what is there, so Save passes a scratch file and
// not the user's file. The first error is kept and later ones are dropped, as they may just follow
// from it.
SaveResult Workbook::WriteXlsx(const std::string& path) const {
    lxw_workbook* wb = workbook_new(path.c_str());
    if (wb == nullptr) {
        return {SaveFailure::WriterFailed, "the workbook could not be created"};
    }
    std::string author = "CorvaneAxiplan";
    // The library's fields are plain char pointers, hence the casts.
    lxw_doc_properties properties{};
    properties.title = const_cast<char*>(title.c_str());
    properties.subject = const_cast<char*>(subject.c_str());
    properties.author = author.data();
    workbook_set_properties(wb, &properties);

    const auto formats = MakeFormats(wb);
    lxw_error err = LXW_NO_ERROR;
    lxw_worksheet* active = nullptr;
    std::vector<lxw_worksheet*> hidden;
    for (const auto& sheet : mSheets) {
        lxw_worksheet* ws = workbook_add_worksheet(wb, sheet->Name().c_str());
        if (ws == nullptr) {
            // The library gives no reason with a null sheet, so this error stands for other
            // refusals of a name as well. The loop ends, but the workbook must still be closed
            // below.
            err = LXW_ERROR_SHEETNAME_ALREADY_USED;
            break;
        }
        for (const auto& [column, width] : sheet->ColumnWidths()) {
            const auto c = static_cast<lxw_col_t>(ColumnIndex(column));
            worksheet_set_column(ws, c, c, width, nullptr);
        }
        for (const auto& [at, cell] : sheet->Cells()) {
            const lxw_error e = WriteCell(ws, static_cast<lxw_row_t>(at.first), static_cast<lxw_col_t>(at.second), cell,
                                          formats[static_cast<size_t>(cell.style)]);
            if (e != LXW_NO_ERROR && err == LXW_NO_ERROR) {
                err = e;
            }
        }
        for (const Chart& chart : sheet->Charts()) {
            const lxw_error e = AddChart(wb, ws, chart);
            if (e != LXW_NO_ERROR && err == LXW_NO_ERROR) {
                err = e;
            }
        }
        if (sheet->frozenRows > 0) {
            // The number of rows above the split equals the index of the first row that scrolls:
            // with 4, rows 1 to 4 stay.
            worksheet_freeze_panes(ws, static_cast<lxw_row_t>(sheet->frozenRows), 0);
        }
        if (sheet->landscape) {
            worksheet_set_landscape(ws);
        }
        // One page wide; a height of 0 lets the sheet run to as many pages as it needs.
        worksheet_fit_to_pages(ws, 1, sheet->onePage ? 1 : 0);
        // Hidden sheets cannot become active. The first visible sheet is the fallback and gives
        // way to the sheet named in mActive: with A, B and C visible and B named, A is chosen
        // first and then replaced by B.
        if (sheet->hidden) {
            hidden.push_back(ws);
        } else if (active == nullptr || sheet->Name() == mActive) {
            active = ws;
        }
    }
    // A spreadsheet needs a visible active sheet, so one is activated before the others are
    // hidden.
    if (err == LXW_NO_ERROR) {
        if (active != nullptr) {
            worksheet_activate(active);
        }
        for (lxw_worksheet* ws : hidden) {
            worksheet_hide(ws);
        }
    }
    // Closing writes the file and frees the workbook with its sheets, formats and charts, so it
    // happens after an error as well. Its own error counts if there was none before.
    const lxw_error closed = workbook_close(wb);
    if (err == LXW_NO_ERROR) {
        err = closed;
    }
    if (err != LXW_NO_ERROR) {
        return {SaveFailure::WriterFailed, lxw_strerror(err)};
    }
    return {};
}

// The checks run from the name to the folder to the existing file, so that the user gets the most
// fitting reason before any work is done. The target itself is not touched before the final rename
// in PlaceFile.
SaveResult Workbook::Save(const std::string& path) const {
    if (path.empty()) {
        return {SaveFailure::NoName, {}};
    }
    const fs::path target(path);
    const std::string name = target.filename().string();
    // A path that ends in a slash has an empty file name and can only mean a folder.
    if (name.empty() || name == "." || name == "..") {
        return {SaveFailure::IsFolder, {}};
    }
    // Lengths are in bytes. NAME_MAX leaves out the closing null and PATH_MAX includes it, hence >
    // for one and >= for the other: a name of exactly NAME_MAX bytes passes, a path of exactly
    // PATH_MAX does not.
    if (name.size() > NAME_MAX || path.size() >= PATH_MAX) {
        return {SaveFailure::NameTooLong, {}};
    }
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) {
        return FromErrno(errno);
    }
    if (!S_ISDIR(st.st_mode)) {
        // A parent that is a plain file is reported like a missing folder.
        return FromErrno(ENOTDIR);
    }
    // Lock files that spreadsheet programs keep beside a workbook they have open.
    std::error_code ec;
    // For motor.xlsx the names are .~lock.motor.xlsx# and ~$motor.xlsx. If the check itself fails,
    // it counts as no lock, and the save goes on.
    if (fs::exists(folder / (".~lock." + name + "#"), ec) || fs::exists(folder / ("~$" + name), ec)) {
        return {SaveFailure::FileOpen, {}};
    }
    struct stat existing {};
    // A failed stat counts as a new file; a real obstacle then shows up when PlaceFile writes into
    // the folder.
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode)) {
            return {SaveFailure::IsFolder, {}};
        }
        // A rename needs rights on the folder, not on the file, so a read-only file would be
        // replaced without this test. The mode bits are tested apart from access, which succeeds
        // for root even when no write bit is set.
        if ((existing.st_mode & 0222) == 0) {
            return {SaveFailure::ReadOnlyFile, {}};
        }
        if (::access(path.c_str(), W_OK) != 0) {
            // Reported as a read-only file, because the message for Permission would blame the
            // folder.
            return errno == EACCES || errno == EPERM ? SaveResult{SaveFailure::ReadOnlyFile, SystemText(errno)}
                                                     : FromErrno(errno);
        }
    }

    // The workbook is formed in a scratch file of the system's temporary folder.
    std::string scratch = (fs::temp_directory_path(ec) / "dynastrel-xlsx-XXXXXX").string();
    // mkstemp creates the file and puts the real name into the string. The library opens the file
    // by name, so the descriptor is not needed further.
    const int fd = ::mkstemp(scratch.data());
    if (fd < 0) {
        return {SaveFailure::WriterFailed, "no temporary file: " + SystemText(errno)};
    }
    ::close(fd);
    SaveResult result = WriteXlsx(scratch);
    if (result.Ok()) {
        std::ifstream in(scratch, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Catches a scratch file that could not be opened, which would otherwise be saved as an
        // empty workbook.
        if (!in.good() && !in.eof()) {
            result = {SaveFailure::WriterFailed, "the temporary file could not be read"};
        } else {
            // The scratch file may lie on another file system than the target, so its bytes are
            // copied rather than the file renamed.
            result = PlaceFile(bytes, path, exists ? &existing : nullptr);
        }
    }
    ::unlink(scratch.c_str());
    return result;
}

// ---- Failures --------------------------------------------------------------------------------

SaveFailure SaveFailureFromErrno(int error) {
    // Several system errors share one reason where the user's remedy is the same: a full disk, a
    // used-up quota and a file too large all call for other space. An error not listed becomes
    // Other, whose message shows the system's text.
    switch (error) {
        case 0: return SaveFailure::None;
        case EACCES:
        case EPERM: return SaveFailure::Permission;
        case EROFS: return SaveFailure::ReadOnlyDisk;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return SaveFailure::DiskFull;
        case ENOENT:
        case ENOTDIR: return SaveFailure::NoFolder;
        case EISDIR: return SaveFailure::IsFolder;
        case ENAMETOOLONG: return SaveFailure::NameTooLong;
        case EINVAL:
        case EILSEQ: return SaveFailure::InvalidName;
        case ETXTBSY:
        case EBUSY: return SaveFailure::FileOpen;
        default: return SaveFailure::Other;
    }
}

// Success gives an empty string. The detail of the result appears for WriterFailed and Other; the
// remaining reasons speak for themselves. The switch has no default, so a compiler can warn when a
// new failure has no text here.
std::string SaveFailureMessage(const SaveResult& result, const std::string& path, const std::string& program) {
    const std::string quoted = "\"" + path + "\"";
    const std::string folder = "\"" + FolderOf(path) + "\"";
    std::string reason, advice;
    switch (result.failure) {
        case SaveFailure::None: return {};
        case SaveFailure::FileOpen:
            reason = "A file of the same name is already open.";
            advice = "Please close the file and try again.";
            break;
        case SaveFailure::NoName:
            reason = "No file name was given.";
            advice = "Please give a file name and try again.";
            break;
        case SaveFailure::IsFolder:
            reason = quoted + " is the name of a folder.";
            advice = "Please choose another file name and try again.";
            break;
        case SaveFailure::NoFolder:
            reason = "The folder " + folder + " does not exist.";
            advice = "Please choose an existing folder and try again.";
            break;
        case SaveFailure::NameTooLong:
            reason = "The file name " + quoted + " is too long.";
            advice = "Please choose a shorter file name and try again.";
            break;
        case SaveFailure::InvalidName:
            reason = "The file name " + quoted + " is not valid.";
            advice = "Please choose another file name and try again.";
            break;
        case SaveFailure::ReadOnlyFile:
            reason = "The file " + quoted + " is read-only.";
            advice = "Please choose another file name and try again.";
            break;
        case SaveFailure::Permission:
            reason = "You have no permission to write into the folder " + folder + ".";
            advice = "Please choose another folder and try again.";
            break;
        case SaveFailure::ReadOnlyDisk:
            reason = "The disk of the folder " + folder + " is read-only.";
            advice = "Please choose another folder and try again.";
            break;
        case SaveFailure::DiskFull:
            reason = "There is not enough space on the disk to save " + quoted + ".";
            advice = "Please free some disk space or choose another disk and try again.";
            break;
        case SaveFailure::WriterFailed:
            reason = "The workbook could not be formed (" + result.detail + ").";
            advice = "Please try again.";
            break;
        case SaveFailure::Other:
            reason = "The file " + quoted + " could not be saved (" + result.detail + ").";
            advice = "Please try again.";
            break;
    }
    // Reason, effect and advice each take a line, separated by carriage return and line feed.
    return reason + "\r\nThis is preventing " + program + " from Saving your file.\r\n" + advice;
}

}  // namespace Dynastrel_V4::specsheet
