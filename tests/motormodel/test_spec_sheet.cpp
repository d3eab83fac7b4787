// Spec-sheet export: the written workbooks are unzipped and their sheet XML read back.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "motor_model_fixture.h"
#include "motormodel/spec_sheet.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"
#include "support/zip_reader.h"

namespace motormodel_test {
namespace {

namespace fs = std::filesystem;

// ---- Reading an .xlsx file -------------------------------------------------------------------

using test_zip::Unzip;

// Turns the five named XML entities back into characters. "&amp;" comes last in the table because
// its result may complete another entity: the stored "&amp;lt;" stands for the text "&lt;", and
// handling "&amp;" first would turn it into "<".
std::string Unescape(std::string s) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [from, to] : entities) {
        // The search resumes one character after the replacement, so a character just produced is
        // not read again: "&amp;amp;" becomes "&amp;" and stays so. Numeric references such as
        // "&#10;" are not in the table and pass through unchanged.
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1)) {
            s.replace(at, std::string(from).size(), to);
        }
    }
    return s;
}

// Reads one attribute from the text of a start tag. A missing attribute gives the empty string,
// which ReadXlsx relies on: a sheet without "state" counts as visible and a view without
// "activeTab" as tab 0.
std::string Attr(const std::string& tag, const std::string& name) {
    // The leading blank and the trailing equals sign make the match a whole attribute name.
    // Without them "t" or "r" would also match inside longer names or values of the same tag.
    const std::string key = " " + name + "=\"";
    const size_t at = tag.find(key);
    if (at == std::string::npos) {
        return {};
    }
    const size_t start = at + key.size();
    return Unescape(tag.substr(start, tag.find('"', start) - start));
}

// Text between <name ...> and </name> from position at; nullopt when the element is missing.
std::optional<std::string> Element(const std::string& xml, const std::string& name, size_t at = 0,
                                   size_t end = std::string::npos) {
    // A plain search for "<" plus the name also hits longer names, such as "<font" when "f" is
    // wanted. The loop moves on until the name is followed by ">", a blank or "/".
    size_t open = xml.find("<" + name, at);
    while (open != std::string::npos && open < end) {
        const char next = xml[open + name.size() + 1];
        if (next == '>' || next == ' ' || next == '/') {
            break;
        }
        open = xml.find("<" + name, open + 1);
    }
    // The limit matters for optional elements. A cell without a formula would otherwise be given
    // the formula of a later cell, since the search runs over the XML of the whole sheet.
    if (open == std::string::npos || open >= end) {
        return std::nullopt;
    }
    const size_t close = xml.find('>', open);
    // A self-closed element has no end tag, so it is answered here with an empty string; looking
    // for the end tag would run on into later elements. The caller can still tell it from a
    // missing one, which gives nullopt.
    if (xml[close - 1] == '/') {
        return std::string();
    }
    const size_t stop = xml.find("</" + name + ">", close);
    return Unescape(xml.substr(close + 1, stop - close - 1));
}

// All <t> texts inside one shared string.
std::string JoinTexts(const std::string& si) {
    // A shared string with mixed formatting is split into runs, each with its own <t>. The pieces
    // are joined in file order, so "CX" and "-40" in two runs read as "CX-40".
    std::string text;
    for (size_t at = si.find("<t"); at != std::string::npos; at = si.find("<t", at + 1)) {
        const char next = si[at + 2];
        // Skips longer tag names that begin with t. A self-closed <t/> is skipped as well: it
        // holds no text, and it has no "</t>" of its own at which the substring below could stop.
        if (next != '>' && next != ' ') {
            continue;
        }
        const size_t close = si.find('>', at);
        text += si.substr(close + 1, si.find("</t>", close) - close - 1);
    }
    return Unescape(text);
}

// One cell as read from the sheet XML. The flag decides which field counts: value is meaningful
// when number is true, otherwise text holds the content. A blank cell keeps the defaults, and a
// formula cell carries its stored result beside the formula.
struct XCell {
    bool number = false;
    double value = 0;
    std::string text;
    std::string formula;
};

// One worksheet, with its cells keyed by reference such as "B31". The raw XML is kept too, for
// checks on elements that are not cells, such as the drawing link. The map sorts references as
// text, so "B10" comes before "B5".
struct XSheet {
    std::string name;
    bool hidden = false;
    std::string xml;
    std::map<std::string, XCell> cells;

    // Returns null when the sheet XML has no such cell. The pointer refers into the map and is
    // valid as long as this sheet exists.
    const XCell* Find(const std::string& ref) const {
        const auto it = cells.find(ref);
        return it == cells.end() ? nullptr : &it->second;
    }
    // The text of a cell; empty for a missing or blank one.
    std::string Text(const std::string& ref) const {
        const XCell* c = Find(ref);
        return c != nullptr && !c->number ? c->text : std::string();
    }
    // A cell counts as empty when it is missing or when it has no number, text or formula. A
    // formula whose result is the empty text is therefore not empty, and neither is a number cell
    // holding 0.
    bool Empty(const std::string& ref) const {
        const XCell* c = Find(ref);
        return c == nullptr || (!c->number && c->text.empty() && c->formula.empty());
    }
    double Number(const std::string& ref) const {
        const XCell* c = Find(ref);
        if (c == nullptr || !c->number) {
            // The failure is recorded without ending the test, so the remaining cells are still
            // checked. The odd return value then makes a comparison with an expected number fail
            // as well, where 0 could match by chance.
            ADD_FAILURE() << name << "!" << ref << " holds no number";
            return -123456789;
        }
        return c->value;
    }
};

// The workbook as the tests see it: the sheets in tab order, hidden ones included, and the XML of
// each chart. References obtained through the index operator point into the sheets vector and end
// with the workbook.
struct XWorkbook {
    std::vector<XSheet> sheets;
    int activeTab = 0;
    std::vector<std::string> charts;  // chart XML

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const XSheet& s : sheets) {
            names.push_back(s.name);
        }
        return names;
    }
    const XSheet& operator[](const std::string& name) const {
        for (const XSheet& s : sheets) {
            if (s.name == name) {
                return s;
            }
        }
        // A missing sheet raises an exception instead of returning an empty sheet, because checks
        // such as Empty would pass on an empty one.
        throw std::runtime_error("no sheet " + name);
    }
};

// Unpacks the file and follows its internal links: sheet names come from the workbook part, their
// file names from the relationship part, and cell texts from the shared string table. Both lookup
// tables must be filled before the sheet loop, which resolves each sheet and each text cell
// through them.
XWorkbook ReadXlsx(const std::string& path) {
    auto files = test_zip::Unzip(path);
    std::vector<std::string> shared;
    const std::string& sst = files["xl/sharedStrings.xml"];
    // Cells refer to shared strings by their position in this table, so each entry is appended,
    // even an empty one. Skipping one would shift the texts that follow it.
    for (size_t at = sst.find("<si>"); at != std::string::npos; at = sst.find("<si>", at + 1)) {
        shared.push_back(JoinTexts(sst.substr(at, sst.find("</si>", at) - at)));
    }
    std::map<std::string, std::string> targets;
    const std::string& rels = files["xl/_rels/workbook.xml.rels"];
    // The blank after the name keeps the enclosing <Relationships> element out. The same trick
    // separates "<sheet " from "<sheets>" and "<c " from "<cols>" and "<col " further down.
    for (size_t at = rels.find("<Relationship "); at != std::string::npos; at = rels.find("<Relationship ", at + 1)) {
        const std::string tag = rels.substr(at, rels.find('>', at) - at);
        targets[Attr(tag, "Id")] = Attr(tag, "Target");
    }
    XWorkbook book;
    const std::string& wb = files["xl/workbook.xml"];
    // The 300 characters are a window wide enough to reach the attribute, not the exact tag.
    // Without a <workbookView> element the substring call throws, since its start would lie past
    // the end.
    const std::string view = wb.substr(wb.find("<workbookView"), 300);
    const std::string tab = Attr(view, "activeTab");
    book.activeTab = tab.empty() ? 0 : std::stoi(tab);
    for (size_t at = wb.find("<sheet "); at != std::string::npos; at = wb.find("<sheet ", at + 1)) {
        const std::string tag = wb.substr(at, wb.find('>', at) - at);
        XSheet sheet;
        sheet.name = Attr(tag, "name");
        sheet.hidden = Attr(tag, "state") == "hidden";
        // The sheet list gives a relationship id, not a file name. The id leads to a target
        // relative to the xl folder, so "worksheets/sheet1.xml" becomes
        // "xl/worksheets/sheet1.xml".
        sheet.xml = files["xl/" + targets[Attr(tag, "r:id")]];
        const std::string& x = sheet.xml;
        for (size_t c = x.find("<c "); c != std::string::npos; c = x.find("<c ", c + 1)) {
            const size_t close = x.find('>', c);
            const std::string head = x.substr(c, close - c + 1);
            const std::string type = Attr(head, "t");
            XCell cell;
            // The head includes the closing ">", so a "/" just before it marks a self-closed cell,
            // one with formatting but no content. Such a cell has no "</c>", and searching for one
            // would take in the next cell. It is still stored below, as a blank.
            if (head[head.size() - 2] != '/') {
                const size_t end = x.find("</c>", close);
                cell.formula = Element(x, "f", close, end).value_or("");
                const std::string v = Element(x, "v", close, end).value_or("");
                // The type attribute tells how to read <v>: "s" is an index into the shared
                // strings, "str" the text result of a formula and "e" an error code. Inline
                // strings hold their text in <t> elements instead. Without one of these types a
                // non-empty value is read as a number.
                if (type == "s") {
                    cell.text = shared.at(static_cast<size_t>(std::stoi(v)));
                } else if (type == "str" || type == "e") {
                    cell.text = v;
                } else if (type == "inlineStr") {
                    cell.text = JoinTexts(x.substr(close, end - close));
                } else if (!v.empty()) {
                    cell.number = true;
                    // from_chars ignores the locale and gives the double nearest to the decimal
                    // text. The tests need this, as they compare numbers to about twelve digits
                    // and in places exactly.
                    std::from_chars(v.data(), v.data() + v.size(), cell.value);
                }
            }
            sheet.cells[Attr(head, "r")] = cell;
        }
        book.sheets.push_back(std::move(sheet));
    }
    for (const auto& [name, content] : files) {
        // The prefix picks the chart parts themselves; other entries below xl/charts, such as the
        // relationship files in its _rels folder, do not begin with it.
        if (name.rfind("xl/charts/chart", 0) == 0) {
            book.charts.push_back(content);
        }
    }
    return book;
}

// ---- Fixture ---------------------------------------------------------------------------------

std::string Ref(char column, int row) { return std::string(1, column) + std::to_string(row); }

using Expected = std::variant<double, std::string>;

// An expected cell. The variant's type chooses the check in ExpectCells, so a number stored as
// text fails even when it looks the same on the sheet.
struct CellCase {
    const char* ref;
    Expected value;
};

// Checks a list of cells of one sheet. The failures are not fatal, so one run reports each wrong
// cell, with the sheet name and the reference.
void ExpectCells(const XSheet& sheet, const std::vector<CellCase>& cases) {
    for (const CellCase& c : cases) {
        if (const double* d = std::get_if<double>(&c.value)) {
            EXPECT_TRUE(Near(sheet.Number(c.ref), *d, 1e-12)) << sheet.name << "!" << c.ref;
        } else {
            const std::string& text = std::get<std::string>(c.value);
            // An empty expected text demands a cell without any content, formulas included.
            // Comparing Text with "" would not do: it also returns "" for a number cell, so a
            // stray number would go unnoticed.
            if (text.empty()) {
                EXPECT_TRUE(sheet.Empty(c.ref)) << sheet.name << "!" << c.ref;
            } else {
                EXPECT_EQ(sheet.Text(c.ref), text) << sheet.name << "!" << c.ref;
            }
        }
    }
}

class SpecSheetTest : public MotorModelTest {
protected:
    // Fills the descriptive data that the model does not calculate with. In argument order it
    // lands in DriveData1!B5 and then in MotorData1 at B5, B6, B27, B9, B10, B28, B29, B30 and
    // B17. The motor name is the parameter because the family tests tell their blocks apart by it.
    void Reference(const std::string& name = "CX-40") {
        motor.SetReferenceParameters("SD-5", name, "W3", "Heat sink 10x10x0.25 in", 0.0066, 0.0054, 3.1, 0.8, 0.002,
                                     180);
    }
    // The first ten values describe the original winding and fill F6 to F15. The other nine
    // describe the scaled one and fill F16 to F24; there is no scaled motor name, hence one value
    // fewer.
    void Scaling() {
        motor.SetRefScalingParmeters(120, 21, "CX-40-W1", 0.42, 2, 3, 1.5, 0.35, "Wye", "Round", 96, 20, 0.44, 2, 4,
                                     1.8, 0.4, "Delta", "Flat");
    }
    // Saves to the test folder and reads the result back, so the tests see what is really in the
    // file. It uses the model's state at the moment of the call; parameters must be set before.
    XWorkbook Export(const std::string& name = "sheet.xlsx") {
        EXPECT_TRUE(motor.ExportExcelSpecSheet(dir.file(name)));
        return ReadXlsx(dir.file(name));
    }
    // Files of the test folder other than those named.
    std::vector<std::string> Leftovers(const std::vector<std::string>& known) const {
        // Lists what a save left behind. The tests use it after failed or abandoned exports to
        // show that neither a partial workbook nor a temporary file remains. Subfolders are listed
        // by name but not searched.
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(dir.path())) {
            const std::string n = e.path().filename().string();
            if (std::find(known.begin(), known.end(), n) == known.end()) {
                left.push_back(n);
            }
        }
        return left;
    }

    TempDir dir;
};

// The texts that the motor sheet shows in columns C and D for a rotary motor, rows 5 to 43.
const std::vector<CellCase> kRotaryTexts = {
    {"C5", ""},
    {"D5", "Motor Description"},
    {"C6", ""},
    {"D6", "Winding Number"},
    {"C7", "Volts/Rad/s"},
    {"D7", "Motor lead to lead voltage constant"},
    {"C8", "Ohms"},
    {"D8", "Cold lead to lead Resistance of the motor"},
    {"C9", "Henries"},
    {"D9", "Maxmimum Lead to lead Inductance of the motor"},
    {"C10", "Henries"},
    {"D10", "Minimum Lead to lead Inductance of the motor"},
    {"C11", "oz*in*sec^2"},
    {"D11", "Motor rotor Inertia"},
    {"C12", "Volts"},
    {"D12", "Motor maximum rated voltage"},
    {"C13", "deg C/Watt"},
    {"D13", "Thermal Resistance from Wind to Amb"},
    {"C14", "deg C/Watt"},
    {"D14", "Thermal Resistance from wind to case"},
    {"C15", "oz*in/KRPM"},
    {"D15", "Rotor Viscous Damping"},
    {"C16", "oz*in"},
    {"D16", "Rotor Dynamic Friction"},
    {"C17", "Deg C"},
    {"D17", "Max Winding Temperature"},
    {"C18", "Deg C"},
    {"D18", "Rated Winding Temperature"},
    {"C19", "Deg C"},
    {"D19", "Ambient Air Temp around motor."},
    {"C20", "RPM"},
    {"D20", "Maximum Shaft Speed Mechical Limit"},
    {"C21", "unitless"},
    {"D21", "Number of magnet poles on the rotor"},
    {"C22", "unitless"},
    {"D22", "Determines if the friction and damping derates the motor"},
    {"C23", "unitless"},
    {"D23", "The Ration of Peak to Cont Torque"},
    {"C24", "Watts"},
    {"D24", "Losses in the case due to the fail-safe Brake"},
    {"C25", "Seconds"},
    {"D25", "Motor time constant"},
    {"C26", "Seconds"},
    {"D26", "Winding time constant"},
    {"C27", ""},
    {"D27", "Motor Thermal Test Condition"},
    {"C28", "Lbs"},
    {"D28", "Motor Only Weight"},
    {"C29", "Lbs"},
    {"D29", "Additional Weight if Equipted with Brake"},
    {"C30", "oz*in*sec^2"},
    {"D30", "Additional Inertia if Equipted with Brake"},
    {"C31", "Oz*in"},
    {"D31", "Stall Torque"},
    {"C32", "Oz*in"},
    {"D32", "Peak Torque"},
    {"C33", "Amps Six State"},
    {"D33", "Cont Stall Current"},
    {"C34", "Amps Six State"},
    {"D34", "Peak Current"},
    {"C35", "RPM"},
    {"D35", "Rated Speed"},
    {"C36", "Oz*in"},
    {"D36", "Rated Torque"},
    {"C37", "Watts"},
    {"D37", "Rated Power"},
    {"C38", "Amps Sine Peak"},
    {"D38", "Rated Current"},
    {"C39", "deg C"},
    {"D39", "Temp of Winding at Rated TS"},
    {"C40", "deg C"},
    {"D40", "Temp of Case at Rated TS"},
    {"B41", "Not Implemented"},
    {"C41", "Seconds"},
    {"D41", "The Max time at 2x Rated Current Starting at 60c"},
    {"B42", "Not Implemented"},
    {"C42", "Seconds"},
    {"D42", "The Max time at 3x Rated Current Starting at 60c"},
    {"C43", "Volt Limit Type"},
    {"D43", "Servo Motor Torque-Speed and Thermal Model by KVD"},
};

// The values of Scaling in argument order, with unit and description beside each. Texts are
// compared character by character, so the capital L of "unitLess" in G18 counts.
const std::vector<CellCase> kScalingBlock = {
    {"F6", 120.0},      {"G6", "unitless"},  {"H6", "The Original Number of turns of wire per Phase"},
    {"F7", 21.0},       {"G7", "AWG"},       {"H7", "The Original Effective Wire Guage"},
    {"F8", "CX-40-W1"}, {"G8", "text"},      {"H8", "The Original Motor Name"},
    {"F9", 0.42},       {"G9", "unitless"},  {"H9", "The Original Slot Fill Calculation"},
    {"F10", 2.0},       {"G10", "unitless"}, {"H10", "The Original number of wire insulation Layers"},
    {"F11", 3.0},       {"G11", "unitless"}, {"H11", "The Original number of wire in hand for the winding"},
    {"F12", 1.5},       {"G12", "unitless"}, {"H12", "The Original Length of the stator Stack"},
    {"F13", 0.35},      {"G13", "unitless"}, {"H13", "The Original Length of the Endturn"},
    {"F14", "Wye"},     {"G14", "unitless"}, {"H14", "The Original Phase Orientation"},
    {"F15", "Round"},   {"G15", "unitless"}, {"H15", "The Original Wire Bundle Orientation"},
    {"F16", 96.0},      {"G16", "unitless"}, {"H16", "The Scaled Number of turns of wire per Phase"},
    {"F17", 20.0},      {"G17", "AWG"},      {"H17", "The Scaled Effective Wire Guage"},
    {"F18", 0.44},      {"G18", "unitLess"}, {"H18", "The Scaled Slot Fill Calculation"},
    {"F19", 2.0},       {"G19", "unitless"}, {"H19", "The Scaled Number of wire insulation Layers"},
    {"F20", 4.0},       {"G20", "unitless"}, {"H20", "The Scaled number of wire in hand for the winding"},
    {"F21", 1.8},       {"G21", "unitless"}, {"H21", "The Scaled Length of the stator Stack"},
    {"F22", 0.4},       {"G22", "unitless"}, {"H22", "The Scaled Length of the Endturn"},
    {"F23", "Delta"},   {"G23", "unitless"}, {"H23", "The Scaled Phase Orientation"},
    {"F24", "Flat"},    {"G24", "unitless"}, {"H24", "The Scaled Wire Bundle Orientation"},
};

// The drive that PreparedServo sets up, with the model name from Reference in B5; a test using
// this list needs both calls. C5 is a single blank, which ExpectCells treats as a text to be
// matched and not as an empty cell.
const std::vector<CellCase> kDriveSheet = {
    {"B5", "SD-5"},
    {"C5", " "},
    {"D5", "Amplifier Model Number"},
    {"B6", 325.0},
    {"C6", "Volts DC"},
    {"D6", "Amplifier Bus Voltage"},
    {"B7", 400.0},
    {"C7", "Volts DC"},
    {"D7", "Amplifier Max Bus Voltage"},
    {"B8", 90.0},
    {"C8", "Volts DC"},
    {"D8", "Amplifier Min Bus Voltage"},
    {"B9", 10000.0},
    {"C9", "Hz"},
    {"D9", "Amplifier Switching Freqency"},
    {"B10", 5.0},
    {"C10", "Amps Peak of Sine"},
    {"D10", "Continous Amplifier Current"},
    {"B11", 15.0},
    {"C11", "Amps Peak of Sine"},
    {"D11", "Peak Amplifier Current"},
};

// ---- Rotary, linear and drive sheets --------------------------------------------------------

TEST_F(SpecSheetTest, RotaryMotorSheetHoldsParametersReferenceAndScalingData) {
    PreparedServo();
    Reference();
    Scaling();
    const XWorkbook book = Export();
    const XSheet& m = book["MotorData1"];

    // Here two sources meet. B5, B6, B9, B10, B17 and B27 to B30 come from Reference, the other
    // values from the motor and drive setup. Rows 31 to 40 are left out because they are computed;
    // the next test compares them with the model.
    ExpectCells(m, {{"B5", "CX-40"},
                    {"B6", "W3"},
                    {"B7", 0.40},
                    {"B8", 2.4},
                    {"B9", 0.0066},
                    {"B10", 0.0054},
                    {"B11", 0.017},
                    {"B12", 400.0},
                    {"B13", 1.1},
                    {"B14", 0.35},
                    {"B15", 1.2},
                    {"B16", 3.0},
                    {"B17", 180.0},
                    {"B18", 155.0},
                    {"B19", 40.0},
                    {"B20", 5000.0},
                    {"B21", 8.0},
                    {"B22", 1.0},
                    {"B23", 3.0},
                    {"B24", 0.0},
                    {"B25", 1500.0},
                    {"B26", 90.0},
                    {"B27", "Heat sink 10x10x0.25 in"},
                    {"B28", 3.1},
                    {"B29", 0.8},
                    {"B30", 0.002},
                    {"B43", "Digital"}});
    ExpectCells(m, kRotaryTexts);
    ExpectCells(m, kScalingBlock);
    ExpectCells(book["DriveData1"], kDriveSheet);
}

// Compares the computed rows with the model's own getters instead of fixed numbers. It thus checks
// the row assignment and the unit conversion, not the motor calculation itself.
TEST_F(SpecSheetTest, RotaryStallAndRatedRowsConvertTheModelValues) {
    PreparedServo();
    Reference();
    const XWorkbook book = Export();
    const XSheet& m = book["MotorData1"];

    // Stall values at speed 0; currents from sine peak to six-state (x 1.732050808 / 2).
    EXPECT_TRUE(Near(m.Number("B31"), motor.GetContTorque(0, 0), 1e-12));
    EXPECT_TRUE(Near(m.Number("B32"), motor.GetPeakTorque(0, 0), 1e-12));
    // A sine-peak current of 10 A is 8.66 A six-state. The factor has to be the rounded
    // 1.732050808: the exact root of 3 differs from it by about 2.5 parts in 10^10, far more than
    // the tolerance of 1e-12.
    EXPECT_TRUE(Near(m.Number("B33"), motor.GetContCurrent(0, 0) * 1.732050808 / 2, 1e-12));
    EXPECT_TRUE(Near(m.Number("B34"), motor.GetPeakCurrent(0, 0) * 1.732050808 / 2, 1e-12));
    // Rated point of the fill: rad/s to rpm with 30 / 3.1415927, not 30 / pi.
    EXPECT_TRUE(Near(m.Number("B35"), motor.mdblRatedSpeed * 30 / 3.1415927, 1e-13));
    // Shows that the check above can tell the two constants apart. They differ by about 1.5 parts
    // in 10^8, which at 3000 rpm is some 4e-5 rpm, well above the 1e-6 asked for here.
    EXPECT_GT(std::fabs(m.Number("B35") - motor.mdblRatedSpeed * 30 / M_PI), 1e-6);
    EXPECT_TRUE(Near(m.Number("B36"), motor.GetTrated(), 1e-12));
    EXPECT_TRUE(Near(m.Number("B37"), motor.GetRatedPoint().mdblRatedPower, 1e-12));
    EXPECT_TRUE(Near(m.Number("B38"), motor.GetIrated(), 1e-12));
    EXPECT_TRUE(Near(m.Number("B39"), motor.GetRatedPoint().mdblRatedTw, 1e-12));
    EXPECT_TRUE(Near(m.Number("B40"), motor.GetRatedPoint().mdblRatedTc, 1e-12));
    // The comparisons above would also hold if both sides were zero, so this line makes sure that
    // a rated point was really found.
    EXPECT_GT(m.Number("B37"), 0);

    // The curve: 40 points, speeds in rpm, i x 5000 / 38 (the peak curve reaches the maximum speed).
    const XSheet& c = book["TSData1"];
    // Point i stands in row i + 5, so the forty points fill rows 5 to 44. Point 38 lies at 5000
    // rpm and the last one, 39, a step beyond it at about 5131.6 rpm.
    for (int i = 0; i < 40; ++i) {
        EXPECT_TRUE(Near(c.Number(Ref('B', i + 5)), i * 5000.0 / 38, 1e-12)) << i;
        EXPECT_TRUE(Near(c.Number(Ref('C', i + 5)), motor.GetContTorqPoint(static_cast<int16_t>(i)), 1e-12)) << i;
        EXPECT_TRUE(Near(c.Number(Ref('D', i + 5)), motor.GetPeakTorqPoint(static_cast<int16_t>(i)), 1e-12)) << i;
    }
    // The row after the last point must be blank, which shows that no forty-first point is
    // written.
    EXPECT_TRUE(c.Empty("B45") && c.Empty("C45") && c.Empty("D45"));
    EXPECT_EQ(c.Text("B4"), "RPM");
}

// The linear sheet keeps the row layout of the rotary one, so the formulas of the spec sheet can
// name the same cells. What changes are units and labels, and row 43 loses its voltage limit type.
TEST_F(SpecSheetTest, LinearMotorSheetDiffersInItsOwnRowsOnly) {
    SendLinear();
    motor.PretestLimits();
    Reference("LX-2");
    const XWorkbook book = Export();
    const XSheet& m = book["MotorData1"];

    // The empty texts for B43 and C43 are real checks: both cells must be without content, while
    // the description in D43 remains the same as for a rotary motor.
    ExpectCells(m, {{"B5", "LX-2"},
                    {"B7", 60.0},
                    {"C7", "Volts/M/s"},
                    {"D7", "Motor lead to lead voltage constant"},
                    {"B11", 2.5},
                    {"C11", "Kg"},
                    {"D11", "Total Mass of Forcer"},
                    {"B15", 4.0},
                    {"C15", "N/m/s"},
                    {"D15", "Rotor Viscous Damping"},
                    {"B16", 10.0},
                    {"C16", "N"},
                    {"D16", "Dynamic Friction"},
                    {"B20", 4.0},
                    {"C20", "m/s"},
                    {"D20", "Maximum Forcer Speed Mechical Limit"},
                    {"B21", 32.0},
                    {"C21", "Magnet Pitch"},
                    {"D21", "Magnet Pitch"},
                    {"B23", 2.5},
                    {"C23", "unitless"},
                    {"D23", "The Ratio of Peak to Cont Torque"},
                    {"B24", 0.0},
                    {"C24", "n/s"},
                    {"D24", "n/a"},
                    {"B25", 900.0},
                    {"C25", "Seconds"},
                    {"D25", "Motor Case time constant"},
                    {"B26", 60.0},
                    {"D26", "Winding time constant"},
                    {"B28", 3.1},
                    {"C28", "lbs/ft"},
                    {"D28", "Weight of Magnet Bar"},
                    {"B29", 0.8},
                    {"C29", "n/a"},
                    {"D29", "n/a"},
                    {"B30", 0.002},
                    {"C30", "n/a"},
                    {"D30", "n/a"},
                    {"C31", "N"},
                    {"D31", "Stall Force"},
                    {"C32", "N"},
                    {"D32", "Peak Force"},
                    {"C33", "Amps Six State"},
                    {"D33", "Cont Stall Current"},
                    {"C35", "m/s"},
                    {"D35", "Rated Speed"},
                    {"C36", "N"},
                    {"D36", "Rated Force"},
                    {"C37", "Watts"},
                    {"D37", "Rated Power"},
                    {"D40", "Temp of Case at Rated TS"},
                    {"B43", ""},
                    {"C43", ""},
                    {"D43", "Servo Motor Torque-Speed and Thermal Model by KVD"}});
    // A linear motor is read through the force getters, where the rotary test uses the torque
    // getters; the sheet rows are the same.
    EXPECT_TRUE(Near(m.Number("B31"), motor.GetContForce(0, 0), 1e-12));
    EXPECT_TRUE(Near(m.Number("B32"), motor.GetPeakForce(0, 0), 1e-12));
    EXPECT_TRUE(Near(m.Number("B35"), motor.mdblRatedSpeed, 1e-12));  // m/s as stored
    EXPECT_TRUE(Near(m.Number("B36"), motor.GetTrated(), 1e-12));

    // Speeds unconverted: i x 4 / 38 m/s.
    const XSheet& c = book["TSData1"];
    // Point 38 lies at the maximum speed of 4 m/s and point 39 at about 4.105 m/s. A conversion to
    // rpm would show at once, as it multiplies by about 9.55.
    for (int i = 0; i < 40; ++i) {
        EXPECT_TRUE(Near(c.Number(Ref('B', i + 5)), i * 4.0 / 38, 1e-12)) << i;
        EXPECT_TRUE(Near(c.Number(Ref('D', i + 5)), motor.GetPeakTorqPoint(static_cast<int16_t>(i)), 1e-12)) << i;
    }
    EXPECT_EQ(c.Text("B4"), "m/s");
    EXPECT_EQ(c.Text("C3"), "Continuous Force");
}

// Without reference data, texts are left blank but numbers are written as 0. The difference
// matters to the check: Number reports a failure for a missing cell, so the zeros must really be
// in the file.
TEST_F(SpecSheetTest, ReferenceCellsBeforeAnyReferenceDataAreEmptyOrZero) {
    PreparedServo();
    const XWorkbook book = Export();
    const XSheet& m = book["MotorData1"];
    for (const char* ref : {"B5", "B6", "B27", "F8", "F14", "F15", "F23", "F24"}) {
        EXPECT_TRUE(m.Empty(ref)) << ref;
    }
    for (const char* ref : {"B9", "B10", "B17", "B28", "B29", "B30", "F6", "F7", "F13", "F22"}) {
        EXPECT_EQ(m.Number(ref), 0.0) << ref;
    }
    EXPECT_TRUE(book["DriveData1"].Empty("B5"));
    // The label is written even though the value beside it is blank, so the sheet keeps its shape.
    EXPECT_EQ(book["DriveData1"].Text("D5"), "Amplifier Model Number");
}

TEST_F(SpecSheetTest, VoltageLimitTypeRowNamesTheDriveModel) {
    struct Case {
        const char* keyword;  // nullptr: an invalid model number
        const char* shown;
    };
    // The first two cases go through the keyword of the drive. The third needs a number that no
    // keyword gives, so it sends "SINE" first and then overwrites the model number with 2; in the
    // reverse order the keyword would have the last word.
    for (const Case& c : {Case{"SINE", "Digital"}, Case{"ANALOG", "Analog"}, Case{nullptr, "Error"}}) {
        SendServo();
        SendDrive(325, 5, 15, c.keyword != nullptr ? c.keyword : "SINE");
        if (c.keyword == nullptr) {
            motor.SetDriveVLModelInt(2);
        }
        motor.PretestLimits();
        const std::string name = std::string(c.shown) + ".xlsx";
        ASSERT_TRUE(motor.ExportExcelSpecSheet(dir.file(name))) << c.shown;
        // The sheet is copied on purpose. ReadXlsx returns a temporary workbook, and a reference
        // into it would dangle after this statement.
        const XSheet m = ReadXlsx(dir.file(name))["MotorData1"];
        EXPECT_EQ(m.Text("B43"), c.shown);
        EXPECT_EQ(m.Text("C43"), "Volt Limit Type");
    }
}

// The type 5 is neither rotary nor linear, and the parts of the export fall back differently. The
// motor sheet and the speed conversion take the rotary form, while the curve heading and the title
// of the notes take the linear one.
TEST_F(SpecSheetTest, MotorOfNeitherKindGetsLinearHeadingsAndTheRotarySheet) {
    PreparedServo();
    motor.SetMotorTypeInt(5);
    notifier.boxes.clear();
    const XWorkbook book = Export();
    EXPECT_EQ(book["MotorData1"].Text("C7"), "Volts/Rad/s");
    EXPECT_EQ(book["MotorData1"].Text("C43"), "Volt Limit Type");
    EXPECT_EQ(book["TSData1"].Text("C3"), "Continuous Force");
    // Row 43 holds point 38, since point i stands in row i + 5.
    EXPECT_TRUE(Near(book["TSData1"].Number("B43"), motor.GetSpeedPoint(38) * 30 / 3.1415927, 1e-12));  // rpm
    EXPECT_EQ(book["Notes"].Text("A1"), "Linear Motor Spec Sheets");
}

// ---- Workbook, spec sheet and hidden sheets --------------------------------------------------

TEST_F(SpecSheetTest, SingleExportWritesOneBlockInFrontOfTheNotesAndHidesOnRequest) {
    PreparedServo();
    Reference();
    for (const bool hide : {false, true}) {
        motor.mbolHideSheets = hide;
        const std::string path = dir.file(hide ? "hidden.xlsx" : "shown.xlsx");
        // An older file already stands at the target. It is plain text, so reading the workbook
        // back succeeds only if the export has replaced it.
        dir.write(hide ? "hidden.xlsx" : "shown.xlsx", "an older file");
        ASSERT_TRUE(motor.ExportExcelSpecSheet(path));
        const XWorkbook book = ReadXlsx(path);
        EXPECT_EQ(book.Names(), (std::vector<std::string>{"Specs1", "MotorData1", "DriveData1", "TSData1", "Notes"}));
        for (const XSheet& s : book.sheets) {
            // Hiding concerns the three data sheets. The spec sheet and the notes must stay
            // visible in both passes.
            const bool data = s.name != "Specs1" && s.name != "Notes";
            EXPECT_EQ(s.hidden, hide && data) << s.name;
        }
        EXPECT_EQ(book.activeTab, 0);
        // The spec sheet names the curve sheet of its own block in J7. The family test checks the
        // same cell for the numbers 2 and 3.
        EXPECT_EQ(book["Specs1"].Text("J7"), "TSData1");
        EXPECT_EQ(motor.GetFamilyIndex(), 0);  // the single export leaves the family bookkeeping alone
    }
    EXPECT_TRUE(notifier.boxes.empty());
}

// Each linked cell stores a formula and its last result. A viewer that does not recalculate shows
// the stored result, so both must agree with the data sheet.
TEST_F(SpecSheetTest, SpecSheetShowsTheDataSheetsThroughFormulasWithTheirResults) {
    PreparedServo();
    Reference();
    const XWorkbook book = Export();
    const XSheet& specs = book["Specs1"];

    // Every link to a data sheet carries the value of the cell it names (0 for an empty number
    // cell, the empty text for an empty text cell).
    const std::regex link(R"(^'(\w+)'!([A-Z]+[0-9]+)(&"")?$)");
    for (const auto& [ref, cell] : specs.cells) {
        std::smatch m;
        if (!std::regex_match(cell.formula, m, link)) {
            continue;
        }
        const XCell* source = book[m[1].str()].Find(m[2].str());
        // The ending marks a text link. A plain reference to a blank cell evaluates to 0 in a
        // spreadsheet; joining it with the empty text gives an empty text instead.
        if (m[3].matched) {
            EXPECT_FALSE(cell.number) << ref;
            EXPECT_EQ(cell.text, source != nullptr ? source->text : "") << ref << " " << cell.formula;
        } else {
            EXPECT_TRUE(cell.number) << ref;
            EXPECT_EQ(cell.value, source != nullptr && source->number ? source->value : 0.0)
                << ref << " " << cell.formula;
        }
    }

    // The labels stand beside the cells they name.
    const std::map<std::string, std::string> labelled = {
        {"Continuous Stall Torque", "'MotorData1'!B31"}, {"Rated Speed", "'MotorData1'!B35"},
        {"Rotor Inertia", "'MotorData1'!B11"},           {"Winding Time Constant", "'MotorData1'!B26"},
        {"Motor Time Constant", "'MotorData1'!B25"},     {"Minimum Bus Voltage", "'DriveData1'!B8"},
        {"Voltage Limit Type", "'MotorData1'!B43&\"\""}};
    for (const auto& [label, formula] : labelled) {
        std::string found;
        for (const auto& [ref, cell] : specs.cells) {
            // The formula must be empty so that a linked cell showing the same words is not taken
            // for the label.
            if (cell.text == label && cell.formula.empty()) {
                // The value stands one column to the right of its label: a label in B10 leads to
                // C10. This works on the first letter alone and so needs a single-letter column.
                const char value = static_cast<char>(ref[0] + 1);
                found = specs.Find(value + ref.substr(1))->formula;
            }
        }
        // If the label is not on the sheet, found stays empty and the comparison fails under that
        // label's name.
        EXPECT_EQ(found, formula) << label;
    }
    EXPECT_EQ(specs.Text("B2"), "CX-40");
    EXPECT_EQ(specs.Text("B3"), "Winding: W3    Drive: SD-5");
}

TEST_F(SpecSheetTest, CurveSheetAndSpecSheetChartTheCurvePoints) {
    PreparedServo();
    const XWorkbook book = Export();
    // One chart is expected for the curve sheet and one for the spec sheet. The count ends the
    // test when wrong, because the loop below would pass without any check on an empty list.
    ASSERT_EQ(book.charts.size(), 2u);
    for (const std::string& chart : book.charts) {
        // The ranges cover rows 5 to 44, the forty points: speed in B, continuous curve in C, peak
        // curve in D. They must move together with the rows written to the curve sheet.
        for (const char* range : {"'TSData1'!$B$5:$B$44", "'TSData1'!$C$5:$C$44", "'TSData1'!$D$5:$D$44"}) {
            EXPECT_NE(chart.find(range), std::string::npos) << range;
        }
    }
    // A chart part alone is not displayed. The drawing element in the sheet XML is what ties it to
    // a sheet.
    EXPECT_NE(book["TSData1"].xml.find("<drawing "), std::string::npos);
    EXPECT_NE(book["Specs1"].xml.find("<drawing "), std::string::npos);
}

// ---- Family workbook -------------------------------------------------------------------------

TEST_F(SpecSheetTest, FamilyOfThreeMotorsHasThreeBlocksInOrder) {
    // Builds one workbook from three exports of the same motor object, changing name and voltage
    // constant in between. The values read back show that each block holds the data of its own
    // export and is not touched by later changes.
    PreparedServo();
    motor.mbolHideSheets = true;
    motor.OpenExcelFamSpecSheet();
    const std::vector<std::string> names = {"CX-41", "CX-42", "CX-43"};
    for (size_t k = 0; k < names.size(); ++k) {
        Reference(names[k]);
        motor.SetMotorParameters(0.40 + 0.1 * static_cast<double>(k), 2.4, 0.006, 400, 0.017, 1.1, 0.35, 1.2, 3.0, 155,
                                 40, 5000, 8, 1, 0, 100, 3.0, 0, 3, 3, 20, "Rotary");
        ASSERT_TRUE(motor.ExportExcelFamSpecSheet()) << k;
        // The index is the number of the next block: it goes from 1 after opening to 2, 3 and 4.
        // Closing sets it back to 0, which means that no family is in progress.
        EXPECT_EQ(motor.GetFamilyIndex(), static_cast<int16_t>(k + 2));
    }
    motor.CloseExcelFamSpecSheet(dir.file("family.xlsx"));
    EXPECT_EQ(motor.GetFamilyIndex(), 0);
    EXPECT_FALSE(motor.HasFamilyWorkbook());

    const XWorkbook book = ReadXlsx(dir.file("family.xlsx"));
    EXPECT_EQ(book.Names(), (std::vector<std::string>{"Specs1", "MotorData1", "DriveData1", "TSData1", "Specs2",
                                                      "MotorData2", "DriveData2", "TSData2", "Specs3", "MotorData3",
                                                      "DriveData3", "TSData3", "Notes"}));
    for (int n = 1; n <= 3; ++n) {
        const std::string num = std::to_string(n);
        EXPECT_EQ(book["MotorData" + num].Text("B5"), names[static_cast<size_t>(n - 1)]);
        // The voltage constants are 0.40, 0.50 and 0.60, one for each block in export order.
        EXPECT_TRUE(Near(book["MotorData" + num].Number("B7"), 0.40 + 0.1 * (n - 1), 1e-12));
        EXPECT_EQ(book["Specs" + num].Text("J7"), "TSData" + num);
        EXPECT_EQ(book["Specs" + num].Text("B2"), names[static_cast<size_t>(n - 1)]);
        EXPECT_FALSE(book["Specs" + num].hidden);
        for (const char* kind : {"MotorData", "DriveData", "TSData"}) {
            EXPECT_TRUE(book[kind + num].hidden) << kind << n;
        }
    }
    // The notes exist once, behind the last block, however many motors the family has.
    EXPECT_FALSE(book["Notes"].hidden);
    EXPECT_TRUE(notifier.boxes.empty());
}

TEST_F(SpecSheetTest, CloseWithoutNameSavesNothingAndEndsTheFamily) {
    PreparedServo();
    motor.OpenExcelFamSpecSheet();
    ASSERT_TRUE(motor.ExportExcelFamSpecSheet());
    ASSERT_TRUE(motor.ExportExcelFamSpecSheet());
    // An empty name means giving up the family: it is discarded without a file. A path that cannot
    // be written is treated differently, as the last test shows.
    motor.CloseExcelFamSpecSheet("");
    EXPECT_EQ(motor.GetFamilyIndex(), 0);
    EXPECT_FALSE(motor.HasFamilyWorkbook());
    EXPECT_TRUE(Leftovers({}).empty());

    // The next export begins a new family.
    ASSERT_TRUE(motor.ExportExcelFamSpecSheet());
    motor.CloseExcelFamSpecSheet(dir.file("one.xlsx"));
    EXPECT_EQ(ReadXlsx(dir.file("one.xlsx")).Names(),
              (std::vector<std::string>{"Specs1", "MotorData1", "DriveData1", "TSData1", "Notes"}));
}

TEST_F(SpecSheetTest, SingleExportDuringAFamilyLeavesTheFamilyAsItWas) {
    PreparedServo();
    motor.OpenExcelFamSpecSheet();
    Reference("FAM-A");
    ASSERT_TRUE(motor.ExportExcelFamSpecSheet());

    // The flag is on during the single export and off again before the next family block, so
    // hidden sheets in one file and visible ones in the other show that the two workbooks are
    // separate.
    motor.mbolHideSheets = true;
    Reference("SINGLE-B");
    ASSERT_TRUE(motor.ExportExcelSpecSheet(dir.file("single.xlsx")));
    EXPECT_EQ(motor.GetFamilyIndex(), 2);
    EXPECT_TRUE(motor.HasFamilyWorkbook());

    motor.mbolHideSheets = false;
    Reference("FAM-C");
    ASSERT_TRUE(motor.ExportExcelFamSpecSheet());
    motor.CloseExcelFamSpecSheet(dir.file("family.xlsx"));

    const XWorkbook single = ReadXlsx(dir.file("single.xlsx"));
    EXPECT_EQ(single.Names(), (std::vector<std::string>{"Specs1", "MotorData1", "DriveData1", "TSData1", "Notes"}));
    EXPECT_EQ(single["MotorData1"].Text("B5"), "SINGLE-B");
    EXPECT_TRUE(single["MotorData1"].hidden);
    const XWorkbook family = ReadXlsx(dir.file("family.xlsx"));
    // Two blocks of four sheets and the notes make nine. A third block would mean that the single
    // export had slipped into the family.
    EXPECT_EQ(family.Names().size(), 9u);
    EXPECT_EQ(family["MotorData1"].Text("B5"), "FAM-A");
    EXPECT_EQ(family["MotorData2"].Text("B5"), "FAM-C");
    EXPECT_FALSE(family["MotorData1"].hidden);
}

// Separates a failure while filling the sheets from a failure while saving. Filling returns false
// without a message box and gives up the whole family workbook; saving shows a box and keeps the
// workbook.
TEST_F(SpecSheetTest, FailedWriterReturnsFalseSilentlyAndEndsTheFamily) {
    PreparedServo();
    motor.SetMotorThermalModel(nullptr);  // the motor sheet reads the thermal time constants
    EXPECT_FALSE(motor.ExportExcelSpecSheet(dir.file("x.xlsx")));

    motor.OpenExcelFamSpecSheet();
    EXPECT_FALSE(motor.ExportExcelFamSpecSheet());
    // The index stays where it was and does not return to 0. This is what keeps the following
    // export from starting a new family by itself, even with the thermal model restored; it takes
    // OpenExcelFamSpecSheet or a close to begin again.
    EXPECT_EQ(motor.GetFamilyIndex(), 1);
    motor.SetMotorThermalModel(&thermal);
    EXPECT_FALSE(motor.ExportExcelFamSpecSheet());  // still ended
    EXPECT_EQ(motor.GetFamilyIndex(), 1);

    // A failure after good blocks loses them as well; closing then saves nothing.
    motor.OpenExcelFamSpecSheet();
    ASSERT_TRUE(motor.ExportExcelFamSpecSheet());
    motor.SetMotorThermalModel(nullptr);
    EXPECT_FALSE(motor.ExportExcelFamSpecSheet());
    EXPECT_EQ(motor.GetFamilyIndex(), 2);
    motor.SetMotorThermalModel(&thermal);
    // A valid file name is given, but there is no workbook left to save. The call just resets the
    // index, and the check of the folder below confirms that no file appeared.
    motor.CloseExcelFamSpecSheet(dir.file("family.xlsx"));
    EXPECT_EQ(motor.GetFamilyIndex(), 0);

    EXPECT_TRUE(Leftovers({}).empty());
    EXPECT_TRUE(notifier.boxes.empty());
}

// ---- Failed saves ----------------------------------------------------------------------------

const char* const kLine2 = "\r\nThis is preventing CorvaneAxiplan from Saving your file.\r\n";

// Each case makes a different check fail before the file is replaced. The message has three parts:
// the reason, the fixed middle line and advice that fits the reason.
TEST_F(SpecSheetTest, FailedSaveNamesTheReasonAndLeavesTheFolderAsItWas) {
    PreparedServo();
    // Common file systems allow 255 bytes for one name, so 300 characters are too many whatever
    // the folder.
    const std::string longName(300, 'n');
    fs::create_directory(dir.file("sub"));
    // The name of this lock file is built from the document's name, with ".~lock." in front and
    // "#" behind. Its presence alone makes open.xlsx count as open; no process holds the file.
    dir.write(".~lock.open.xlsx#", "lock");
    dir.write("open.xlsx", "in use");
    // The folder itself stays writable. Replacing a file by renaming another over it needs rights
    // on the folder and not on the file, so the read-only mode has to be respected expressly.
    dir.write("readonly.xlsx", "kept");
    ::chmod(dir.file("readonly.xlsx").c_str(), 0444);

    struct Case {
        std::string path;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"", std::string("No file name was given.") + kLine2 + "Please give a file name and try again."},
        {dir.file("none/x.xlsx"), "The folder \"" + dir.file("none") + "\" does not exist." + kLine2 +
                                      "Please choose an existing folder and try again."},
        {dir.file("sub"), "\"" + dir.file("sub") + "\" is the name of a folder." + kLine2 +
                              "Please choose another file name and try again."},
        {dir.file(longName), "The file name \"" + dir.file(longName) + "\" is too long." + kLine2 +
                                 "Please choose a shorter file name and try again."},
        {dir.file("open.xlsx"),
         std::string("A file of the same name is already open.") + kLine2 + "Please close the file and try again."},
        {dir.file("readonly.xlsx"), "The file \"" + dir.file("readonly.xlsx") + "\" is read-only." + kLine2 +
                                        "Please choose another file name and try again."},
    };
    for (const Case& c : cases) {
        // Cleared for each path, so that the count of one below means exactly one box for this
        // attempt.
        notifier.boxes.clear();
        EXPECT_FALSE(motor.ExportExcelSpecSheet(c.path)) << c.path;
        ASSERT_EQ(notifier.boxes.size(), 1u) << c.path;
        EXPECT_EQ(notifier.boxes[0].text, c.text);
        EXPECT_EQ(notifier.boxes[0].title, "Error");
        EXPECT_EQ(notifier.boxes[0].style, kMsgBoxCritical);
    }
    // The two existing files must keep their content: a failed save may not empty or replace its
    // target.
    EXPECT_EQ(dir.read("open.xlsx"), "in use");
    EXPECT_EQ(dir.read("readonly.xlsx"), "kept");
    EXPECT_TRUE(Leftovers({"sub", ".~lock.open.xlsx#", "open.xlsx", "readonly.xlsx"}).empty());
}

TEST_F(SpecSheetTest, FailedSaveInAFolderWithoutWritePermission) {
    fs::create_directory(dir.file("locked"));
    // An administrator is not bound by permission bits and could write into the locked folder. The
    // body therefore runs as an ordinary user.
    unprivileged::RunAsOrdinaryUser(dir.path(), [&] {
        ::chmod(dir.file("locked").c_str(), 0555);
        // Asks the system whether the mode has any effect and skips if writing is still allowed.
        // The skip leaves the lambda, not the enclosing function, which has nothing more to do
        // after it.
        if (::access(dir.file("locked").c_str(), W_OK) == 0) {
            GTEST_SKIP() << "permissions are not enforced for this user";
        }
        PreparedServo();
        EXPECT_FALSE(motor.ExportExcelSpecSheet(dir.file("locked/x.xlsx")));
        ASSERT_EQ(notifier.boxes.size(), 1u);
        EXPECT_EQ(notifier.boxes[0].text, "You have no permission to write into the folder \"" + dir.file("locked") +
                                              "\"." + kLine2 + "Please choose another folder and try again.");
    });
}

// Tests the translation of system errors directly, because a full or read-only disk is hard to
// bring about in a test folder.
TEST(SpecSheetSaveFailure, SystemErrorsNameTheirReason) {
    using specsheet::SaveFailure;
    // Several errors may share one reason: EPERM is reported like EACCES, and an exhausted quota
    // like a full disk. An error without a reason of its own, such as EIO, falls to Other.
    const std::vector<std::pair<int, SaveFailure>> cases = {
        {EACCES, SaveFailure::Permission},        {EPERM, SaveFailure::Permission}, {EROFS, SaveFailure::ReadOnlyDisk},
        {ENOSPC, SaveFailure::DiskFull},          {EDQUOT, SaveFailure::DiskFull},  {ENOENT, SaveFailure::NoFolder},
        {ENAMETOOLONG, SaveFailure::NameTooLong}, {EIO, SaveFailure::Other}};
    for (const auto& [error, failure] : cases) {
        EXPECT_EQ(specsheet::SaveFailureFromErrno(error), failure) << error;
    }
    // The system's own wording is passed in but does not appear in this message, which names the
    // full path. The message for a read-only disk names the folder, so "/data/a.xlsx" is shortened
    // to "/data".
    EXPECT_EQ(specsheet::SaveFailureMessage({SaveFailure::DiskFull, "No space left on device"}, "/data/a.xlsx",
                                            "CorvaneAxiplan"),
              std::string("There is not enough space on the disk to save \"/data/a.xlsx\".") + kLine2 +
                  "Please free some disk space or choose another disk and try again.");
    EXPECT_EQ(specsheet::SaveFailureMessage({SaveFailure::ReadOnlyDisk, ""}, "/data/a.xlsx", "CorvaneAxiplan"),
              std::string("The disk of the folder \"/data\" is read-only.") + kLine2 +
                  "Please choose another folder and try again.");
}

// A family may be the work of many exports, so a failed save must not lose it. The workbook and
// the index stay as they were, and a second close with a usable path writes all three blocks.
TEST_F(SpecSheetTest, FailedFamilySaveKeepsTheFamilyForASecondTry) {
    PreparedServo();
    motor.OpenExcelFamSpecSheet();
    for (const char* name : {"CX-41", "CX-42", "CX-43"}) {
        Reference(name);
        ASSERT_TRUE(motor.ExportExcelFamSpecSheet());
    }
    motor.CloseExcelFamSpecSheet(dir.file("none/family.xlsx"));
    ASSERT_EQ(notifier.boxes.size(), 1u);
    // The first eleven characters are enough to recognise the reason; the full text is compared in
    // the test of failed single saves.
    EXPECT_EQ(notifier.boxes[0].text.substr(0, 11), "The folder ");
    EXPECT_EQ(motor.GetFamilyIndex(), 4);
    EXPECT_TRUE(motor.HasFamilyWorkbook());

    motor.CloseExcelFamSpecSheet(dir.file("family.xlsx"));
    // Still one box, the one from the first attempt: the successful save adds none.
    EXPECT_EQ(notifier.boxes.size(), 1u);
    EXPECT_EQ(motor.GetFamilyIndex(), 0);
    const XWorkbook book = ReadXlsx(dir.file("family.xlsx"));
    EXPECT_EQ(book.Names().size(), 13u);
    EXPECT_EQ(book["MotorData3"].Text("B5"), "CX-43");
}

}  // namespace
}  // namespace motormodel_test
