#pragma once
// The report page model: a document of pages, each holding text lines, pictures and straight
// rules placed in twips (1/1440 inch), with margins and two running texts. Text lines flow from
// the current vertical position down the page at a fixed pitch per font size, and a line that
// would cross the bottom margin starts a new page, so that paging is the same on every machine.
// A painter draws the pages; the model knows nothing of a screen or a printer.
#include <cstdint>
#include <string>
#include <vector>

namespace platform::view {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPoint = 20;

enum class PaperSize { A4 = 0, Letter = 1 };

// Page size and margins in twips.
struct PageSetup {
    int Width = 11906;
    int Height = 16838;
    int LeftMargin = 720;
    int TopMargin = 720;
    int RightMargin = 600;
    int BottomMargin = 720;
};
// A4 (210 x 297 mm) or Letter (8.5 x 11 in) with the report's margins.
PageSetup mFctPageSetup(PaperSize paper);

// The distance from one text line to the next: 1.2 times the font size.
int mnFctLinePitch(int fontSize);

// One text line: its top-left corner, its font and its colour (0xBBGGRR as the settings keep it).
struct PageText {
    int X = 0;
    int Y = 0;
    std::string Text;
    int FontSize = 10;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int32_t Color = 0;
    bool operator==(const PageText&) const = default;
};

// A picture, named by its key, drawn into a rectangle.
struct PagePicture {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    std::string Picture;
    bool operator==(const PagePicture&) const = default;
};

struct PageRule {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool operator==(const PageRule&) const = default;
};

struct Page {
    std::vector<PageText> Texts;
    std::vector<PagePicture> Pictures;
    std::vector<PageRule> Rules;
};

// A running text split at its vertical bars into left, centre and right parts, "%d" replaced by
// the page number.
struct RunningText {
    std::string Left, Centre, Right;
    bool operator==(const RunningText&) const = default;
};
RunningText mFctRunningText(const std::string& pattern, int pageNumber);

class PageDocument {
public:
    // A new, empty document of one page; the text starts at the top margin. The page setup,
    // running texts, font and colour stay.
    void StartDoc();
    // Ends the document: the page count is final.
    void EndDoc() { mbEnded = true; }
    bool Ended() const { return mbEnded; }

    void SetPageSetup(const PageSetup& setup) { mSetup = setup; }
    const PageSetup& Setup() const { return mSetup; }
    int PageWidth() const { return mSetup.Width; }
    int PageHeight() const { return mSetup.Height; }
    int LeftMargin() const { return mSetup.LeftMargin; }
    void SetLeftMargin(int twips) { mSetup.LeftMargin = twips; }
    int TopMargin() const { return mSetup.TopMargin; }
    int RightMargin() const { return mSetup.RightMargin; }
    int BottomMargin() const { return mSetup.BottomMargin; }

    // Font and colour of the lines written next.
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    int FontSize = 10;
    int32_t TextColor = 0;

    // Adds the text as the next line at the left margin; a line break (CR LF, LF or CR) inside
    // it starts a further line. A line that does not fit above the bottom margin goes to a new
    // page. A text line before StartDoc starts the document.
    void TextLine(const std::string& text);
    // What follows starts at the top margin of a new page.
    void NewPage();
    int CurrentY() const { return mnCurrentY; }
    void SetCurrentY(int twips) { mnCurrentY = twips; }

    // The picture rectangle and the picture drawn into it on the current page.
    int PictureLeft = 0, PictureTop = 0, PictureRight = 0, PictureBottom = 0;
    void DrawPicture(const std::string& picture);
    void DrawLine(int x1, int y1, int x2, int y2);

    // The running texts: the header above the top margin, the footer below the bottom margin.
    std::string Header;
    std::string Footer;

    int PageCount() const { return static_cast<int>(mPages.size()); }
    // Page n, counted from 1; nullptr outside the document.
    const Page* page(int n) const;
    const std::vector<Page>& Pages() const { return mPages; }
    // Every text of the document, one line per text line, pages in order.
    std::vector<std::string> AllLines() const;

private:
    Page& current();
    void addLine(const std::string& text);

    PageSetup mSetup;
    std::vector<Page> mPages;
    int mnCurrentY = 720;
    bool mbEnded = false;
};

}  // namespace platform::view
