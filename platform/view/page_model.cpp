/*
 * Builds pages by appending to the last one: text lines advance a vertical position, while
 * pictures and rules use given coordinates and leave it alone. TextLine splits its text at line
 * breaks and addLine places each piece, opening a page on overflow. Adding anything to an empty
 * document starts it through current(). Each line copies the font and colour in force, so these
 * must be set beforehand.
 */
#include "platform/view/page_model.h"

namespace platform::view {

PageSetup mFctPageSetup(PaperSize paper) {
    PageSetup setup;
    if (paper == PaperSize::Letter) {
        setup.Width = 12240;
        setup.Height = 15840;
    }
    return setup;
}

int mnFctLinePitch(int fontSize) {
    if (fontSize < 1) fontSize = 1;
    // Multiplying before dividing keeps the fraction in whole numbers: size 10 gives 10 * 20 * 6 /
    // 5 = 240 twips.
    return fontSize * kTwipsPerPoint * 6 / 5;
}

RunningText mFctRunningText(const std::string& pattern, int pageNumber) {
    std::string text = pattern;
    const std::string number = std::to_string(pageNumber);
    for (std::size_t p = text.find("%d"); p != std::string::npos; p = text.find("%d", p + number.size()))
        text.replace(p, 2, number);
    RunningText parts;
    std::string* target[] = {&parts.Left, &parts.Centre, &parts.Right};
    std::size_t part = 0;
    for (char c : text) {
        // Only the first two bars split; "a|b|c|d" leaves "c|d" on the right.
        if (c == '|' && part < 2)
            ++part;
        else
            *target[part] += c;
    }
    return parts;
}

void PageDocument::StartDoc() {
    mPages.assign(1, Page{});
    mnCurrentY = mSetup.TopMargin;
    mbEnded = false;
}

Page& PageDocument::current() {
    if (mPages.empty()) StartDoc();
    return mPages.back();
}

void PageDocument::NewPage() {
    current();
    mPages.emplace_back();
    mnCurrentY = mSetup.TopMargin;
}

void PageDocument::addLine(const std::string& text) {
    const int pitch = mnFctLinePitch(FontSize);
    // This must precede the overflow check, as starting a document resets the vertical position.
    // With the default setup and size 10, the 64th line starts at 15840 and the next would end at
    // 16320, past 16118, so it opens a page.
    current();
    // A page takes at least one line, whatever the margins.
    if (mnCurrentY + pitch > mSetup.Height - mSetup.BottomMargin && mnCurrentY > mSetup.TopMargin) NewPage();
    mPages.back().Texts.push_back(
        PageText{mSetup.LeftMargin, mnCurrentY, text, FontSize, FontBold, FontItalic, FontUnderline, TextColor});
    mnCurrentY += pitch;
}

void PageDocument::TextLine(const std::string& text) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        addLine(text.substr(start, i - start));
        // CR LF counts as one break, so the LF is skipped.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    addLine(text.substr(start));
}

void PageDocument::DrawPicture(const std::string& picture) {
    current().Pictures.push_back(PagePicture{PictureLeft, PictureTop, PictureRight, PictureBottom, picture});
}

void PageDocument::DrawLine(int x1, int y1, int x2, int y2) { current().Rules.push_back(PageRule{x1, y1, x2, y2}); }

const Page* PageDocument::page(int n) const {
    if (n < 1 || n > PageCount()) return nullptr;
    return &mPages[static_cast<std::size_t>(n - 1)];
}

std::vector<std::string> PageDocument::AllLines() const {
    std::vector<std::string> lines;
    for (const Page& p : mPages)
        for (const PageText& t : p.Texts) lines.push_back(t.Text);
    return lines;
}

}  // namespace platform::view
