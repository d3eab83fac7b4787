/*
 * Builds report lines item by item and sends each finished one to the page document and to a text
 * copy. Items are padded into one pending line; the mode that ends the line sends it, clears it
 * and drops bold and italic, so callers set those flags again for the next line. Font size and
 * text colour come from shared settings, read at the moment a line is sent. Wrapped texts and the
 * title take the same path, while the page header is drawn straight on the document.
 */
#include "report/logic/report_writer.h"

#include <exception>

#include "calc/report_values.h"
#include "core/number_helpers.h"
#include "core/settings.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "platform/view/page_model.h"

namespace report {

namespace {
constexpr int kHeaderMargin = 720;
constexpr int kTextMargin = 1650;

std::string trimSpaces(const std::string& s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Characters, not bytes: a unit text such as "kg·cm²" takes one column per character.
int characterCount(const std::string& s) {
    int n = 0;
    // A UTF-8 continuation byte has the top bits 10, so only first bytes count: "cm²" has four
    // bytes and gives 3.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The byte length of the first `characters` characters.
std::size_t bytesOf(const std::string& s, std::size_t characters) {
    std::size_t i = 0;
    for (std::size_t seen = 0; i < s.size(); ++i) {
        // Stops on the first byte of the next character, so a cut never splits one: for "m²x" and
        // 2 characters the result is 3 bytes. A shorter text gives its whole length.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && seen++ == characters) break;
    }
    return i;
}
}  // namespace

std::string msFctPadToColumn(const std::string& line, int16_t column) {
    // A line of 20 characters taken to column 38 gets 18 spaces.
    const int n = column - characterCount(line);
    return n >= 1 ? line + std::string(static_cast<std::size_t>(n), ' ') : line;
}

std::string msFctFormatReportValue(double value, int16_t unitType, int16_t storedUnitId, std::string& unitText,
                                   const std::string& unitClass) {
    return msFctFormatValueWithUnit(value, unitType, storedUnitId, unitText, unitClass);
}

std::string msFctReportUnitClass() { return gnUnits == 1 ? "M" : "EE"; }

void ReportWriter::mSubWriteReportLine(int16_t column, std::string& text, int16_t textId, int16_t mode) {
    if (textId != 0) text = msFctGetResText(textId);
    // Done before the item joins the line, so that the padding of later items counts "&&" as the
    // single character it prints.
    text = msFctFixAmpersands(text);
    switch (mode) {
        case kModeReset: msPendingLine.clear(); break;
        case kModeAppend: msPendingLine = msFctPadToColumn(msPendingLine, column) + text; break;
        case kModeEndLine:
            msPendingLine = msFctPadToColumn(msPendingLine, column) + text;
            sendLine(column, msPendingLine);
            mbBold = false;
            mbItalic = false;
            msPendingLine.clear();
            break;
        default: break;
    }
}

void ReportWriter::sendLine(int16_t column, const std::string& line) {
    mSubPrintPreviewLine(line);
    // The column tested is that of the item that ended the line, not of the items before it.
    if (column == kColumnNoCopy) return;
    if (mbCaptureLines) {
        // Only eleven places; a further line is lost, the count still grows.
        if (mnCapturedLineCount >= 0 && mnCapturedLineCount < kCapturedLineSlots)
            msCapturedLines[static_cast<std::size_t>(mnCapturedLineCount)] = line;
        ++mnCapturedLineCount;
    } else {
        msReportCopy += line + "\r\n";
    }
}

void ReportWriter::mSubPrintPreviewLine(const std::string& line) {
    if (mDoc == nullptr) return;
    try {
        mDoc->FontBold = mbBold;
        mDoc->FontItalic = mbItalic;
        mDoc->FontUnderline = false;
        mDoc->FontSize = gnReportFontSize;
        mDoc->TextColor = gnReportTextColor;
        mDoc->TextLine(line);
    } catch (const std::exception& e) {
        // The exception ends here, so sendLine still copies the line when the page document fails.
        if (mnPrintErrors++ == 0) msFirstPrintError = e.what();
    }
}

void ReportWriter::mSubWriteWrappedText(std::string& text, int32_t colour, bool blankLineFirst) {
    const int32_t kept = gnReportTextColor;
    // mSubPrintPreviewLine takes its colour from this shared setting, so it is changed for the
    // loop and put back at the end.
    gnReportTextColor = colour;
    const std::size_t width = gnReportFontSize <= 10 ? 80 : 65;
    if (blankLineFirst) Write(kColumnText, "", kModeEndLine);
    while (static_cast<std::size_t>(characterCount(text)) > width) {
        // The last space at a position (from 1) below the width; p counts from 1.
        const std::size_t limit = bytesOf(text, width - 1);
        std::size_t p = 0;
        for (std::size_t i = 0; i < limit; ++i)
            if (text[i] == ' ') p = i + 1;
        // At p = 1 the only space leads the text, and breaking there would remove nothing and loop
        // for ever. Otherwise the rest starts with the break space, which trimSpaces drops when
        // that piece is written.
        if (p > 1) {
            Write(kColumnText, trimSpaces(text.substr(0, p - 1)), kModeEndLine);
            text = text.substr(p - 1);
        } else {
            // No place to break: the word is cut at the width, so that the loop ends.
            const std::size_t cut = bytesOf(text, width);
            Write(kColumnText, trimSpaces(text.substr(0, cut)), kModeEndLine);
            text = text.substr(cut);
        }
    }
    if (!text.empty()) Write(kColumnText, trimSpaces(text), kModeEndLine);
    gnReportTextColor = kept;
}

void ReportWriter::mSubWriteReportTitle() {
    for (int i = 0; i < 6; ++i) Write(kColumnText, "", kModeEndLine);
    WriteText(kColumnText, kTextCopyrightStatement, kModeEndLine);
    Write(kColumnText, "", kModeEndLine);
}

void ReportWriter::mSubSetReportPageHeader(int pictureWidth, int pictureHeight, const std::string& picture) {
    if (mDoc == nullptr) return;
    platform::view::PageDocument& doc = *mDoc;
    doc.SetLeftMargin(kHeaderMargin);
    const int w = doc.PageWidth() - doc.LeftMargin() - doc.RightMargin();
    doc.PictureLeft = doc.LeftMargin() + w / 2 - pictureWidth / 2;
    doc.PictureRight = doc.PictureLeft + pictureWidth;
    doc.PictureTop = doc.TopMargin();
    doc.PictureBottom = doc.PictureTop + pictureHeight;
    doc.DrawPicture(picture);
    // Set only after the picture is placed, since the centring above uses the header margin.
    doc.SetLeftMargin(kTextMargin);
    doc.DrawLine(kTextMargin - 50, doc.PictureBottom + 100, doc.PageWidth() - doc.RightMargin() + 50,
                 doc.PictureBottom + 100);
}

}  // namespace report
