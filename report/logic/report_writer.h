#pragma once
// The report's writing primitives: fixed-column lines built item by item and sent, finished, to
// the page document and to the plain text copy of the report; long texts broken into lines; the
// title block and the page header. One writer per report window; one report is written at a
// time.
//
// Columns: 0 empty lines and wrapped texts, 4 headings, 8 labels, 38 values, 51 unit texts; -1
// an item appended with no spaces before it, whose finished line is not copied to the text copy.
// Modes: 0 drops the pending line, 1 appends the item, 2 appends it and sends the line, 3 and
// every other mode do nothing.
#include <array>
#include <cstdint>
#include <string>

namespace platform::view {
class PageDocument;
}

namespace report {

inline constexpr int16_t kColumnText = 0;
inline constexpr int16_t kColumnHeading = 4;
inline constexpr int16_t kColumnLabel = 8;
inline constexpr int16_t kColumnValue = 38;
inline constexpr int16_t kColumnUnit = 51;
inline constexpr int16_t kColumnNoCopy = -1;

inline constexpr int16_t kModeReset = 0;
inline constexpr int16_t kModeAppend = 1;
inline constexpr int16_t kModeEndLine = 2;
inline constexpr int16_t kModeEndReport = 3;

inline constexpr int32_t kReportRed = 255;

// The steps of a report that failed and were passed over (the report goes on, their lines left
// out or reading "-"): how many, and the first one's description, for the window to say once.
struct SkippedSteps {
    int Count = 0;
    std::string First;
    void Note(const std::string& what) {
        if (Count++ == 0) First = what;
    }
    void Take(const SkippedSteps& other) {
        if (other.Count > 0 && Count == 0) First = other.First;
        Count += other.Count;
    }
};
inline constexpr int kCapturedLineSlots = 11;

// The line followed by as many spaces as make it column characters long; unchanged when it is
// that long already or the column is negative.
std::string msFctPadToColumn(const std::string& line, int16_t column);

// The value converted from its stored unit into the display unit of the unit type in the unit
// class ("M", "EE" or "NA"), as number text; unitText receives the display unit's text.
std::string msFctFormatReportValue(double value, int16_t unitType, int16_t storedUnitId, std::string& unitText,
                                   const std::string& unitClass);

// "M" when the metric unit system is chosen, else "EE".
std::string msFctReportUnitClass();

class ReportWriter {
public:
    // Lines go to doc when it is set.
    explicit ReportWriter(platform::view::PageDocument* doc = nullptr) : mDoc(doc) {}
    void SetDocument(platform::view::PageDocument* doc) { mDoc = doc; }

    // The item is the text, or the text of textId when it is not 0 (the caller's variable then
    // holds it); every "&&" in it becomes "&".
    void mSubWriteReportLine(int16_t column, std::string& text, int16_t textId, int16_t mode);
    // The same for a text the caller does not keep.
    void Write(int16_t column, std::string text, int16_t mode) { mSubWriteReportLine(column, text, 0, mode); }
    void WriteText(int16_t column, int16_t textId, int16_t mode) {
        std::string text;
        mSubWriteReportLine(column, text, textId, mode);
    }

    // The text as lines at column 0 in the colour, after an empty line when blankLineFirst is
    // set: 80 characters wide at a report font size up to 10, else 65; a line breaks at the last
    // space before the width, and a word with no space before the width is cut at the width.
    // On return text holds the last piece.
    void mSubWriteWrappedText(std::string& text, int32_t colour, bool blankLineFirst);
    // Six empty lines, the notice line (kTextCopyrightStatement), one empty line.
    void mSubWriteReportTitle();
    // The header picture (width and height in twips) centred between the margins at the top
    // margin, the text margin at 1650 twips and a rule 100 twips under the picture.
    void mSubSetReportPageHeader(int pictureWidth, int pictureHeight, const std::string& picture);

    // Form-level state of the report window.
    bool mbBold = false;
    bool mbItalic = false;
    bool mbCaptureLines = false;
    int16_t mnCapturedLineCount = 0;
    std::array<std::string, kCapturedLineSlots> msCapturedLines{};
    // The plain text copy of the report: every copied line followed by CR LF.
    std::string msReportCopy;
    const std::string& PendingLine() const { return msPendingLine; }

    // Failures of the page document since the last ClearPrintErrors: their number and the first
    // one's description.
    int mnPrintErrors = 0;
    std::string msFirstPrintError;
    void ClearPrintErrors() {
        mnPrintErrors = 0;
        msFirstPrintError.clear();
    }
    // The report's steps that failed since the window last cleared them.
    SkippedSteps Skipped;

private:
    void mSubPrintPreviewLine(const std::string& line);
    void sendLine(int16_t column, const std::string& line);

    platform::view::PageDocument* mDoc = nullptr;
    std::string msPendingLine;
};

}  // namespace report
