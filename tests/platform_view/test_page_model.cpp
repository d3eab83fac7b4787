// The page model's flow: lines per page at the fixed pitch, line breaks inside a text, running
// texts, and what a page keeps of the font, pictures and rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/view/page_model.h"

using namespace platform::view;

namespace {
// Builds a finished document of numbered lines; each text is its line number from 1, so a test can
// tell which line landed where. The paper is set before StartDoc, and the font size before the
// first line, because it decides the pitch.
PageDocument documentOf(PaperSize paper, int fontSize, int lines) {
    PageDocument doc;
    doc.SetPageSetup(mFctPageSetup(paper));
    doc.StartDoc();
    doc.FontSize = fontSize;
    for (int i = 0; i < lines; ++i) doc.TextLine(std::to_string(i + 1));
    doc.EndDoc();
    return doc;
}
}  // namespace

TEST(PageModel, LinesFlowOntoNewPagesAtTheFixedPitch) {
    // A4: 16838 - 720 - 720 = 15398 twips of text; 10 pt lines are 240 apart: 64 per page.
    // Letter: 15840 - 1440 = 14400, exactly 60 lines. 12 pt: 288 apart, 53 per A4 page.
    struct Case {
        PaperSize paper;
        int fontSize, lines, pages, lastPageLines;
    } cases[] = {
        {PaperSize::A4, 10, 1, 1, 1},   {PaperSize::A4, 10, 64, 1, 64},     {PaperSize::A4, 10, 65, 2, 1},
        {PaperSize::A4, 10, 129, 3, 1}, {PaperSize::Letter, 10, 60, 1, 60}, {PaperSize::Letter, 10, 121, 3, 1},
        {PaperSize::A4, 12, 53, 1, 53}, {PaperSize::A4, 12, 54, 2, 1},
    };
    // The cases pair a full page with one line more: 64 lines fit one A4 page at 10 pt, the 65th
    // opens page 2, and 129 = 2 * 64 + 1 leaves one line on page 3.
    for (const Case& c : cases) {
        const PageDocument doc = documentOf(c.paper, c.fontSize, c.lines);
        // Has to stop the test on a mismatch, since page() returns null for a page that does not
        // exist and the next line dereferences it.
        ASSERT_EQ(doc.PageCount(), c.pages) << c.lines;
        EXPECT_EQ(static_cast<int>(doc.page(c.pages)->Texts.size()), c.lastPageLines) << c.lines;
    }
}

TEST(PageModel, EveryPageStartsAtTheTopMarginAndLinesStandAtTheLeftMargin) {
    const PageDocument doc = documentOf(PaperSize::A4, 10, 66);
    const Page* second = doc.page(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Texts[0], (PageText{720, 720, "65", 10, false, false, false, 0}));
    EXPECT_EQ(second->Texts[1].Y, 960);
    EXPECT_EQ(doc.page(1)->Texts[63].Y, 720 + 63 * 240);
    // Pages count from 1; 0 and numbers past the last give null.
    EXPECT_EQ(doc.page(3), nullptr);
    EXPECT_EQ(doc.page(0), nullptr);
}

TEST(PageModel, LineBreaksInsideATextMakeFurtherLinesAndKeepTheFont) {
    PageDocument doc;
    doc.StartDoc();
    doc.SetLeftMargin(1650);
    doc.SetCurrentY(2000);
    doc.FontBold = true;
    doc.TextColor = 255;
    // Four breaks make five lines: "\r\n", "\n", a lone "\r" and "\r\n" each count as one. The
    // text ends with a break, so the last line is empty and still takes up its height.
    doc.TextLine("a\r\nb\nc\r\r\n");
    const std::vector<PageText>& t = doc.page(1)->Texts;
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(doc.AllLines(), (std::vector<std::string>{"a", "b", "c", "", ""}));
    EXPECT_EQ(t[4], (PageText{1650, 2000 + 4 * 240, "", 10, true, false, false, 255}));
    EXPECT_EQ(doc.CurrentY(), 2000 + 5 * 240);
}

TEST(PageModel, PicturesAndRulesStayOnThePageTheyWereDrawnOn) {
    PageDocument doc;
    doc.StartDoc();
    // DrawPicture takes its rectangle from these four properties, so they have to be set before
    // the call.
    doc.PictureLeft = 10, doc.PictureTop = 20, doc.PictureRight = 30, doc.PictureBottom = 40;
    doc.DrawPicture("Header");
    doc.NewPage();
    doc.DrawLine(1, 2, 3, 4);
    EXPECT_EQ(doc.PageCount(), 2);
    EXPECT_EQ(doc.page(1)->Pictures, (std::vector<PagePicture>{{10, 20, 30, 40, "Header"}}));
    EXPECT_TRUE(doc.page(1)->Rules.empty());
    EXPECT_EQ(doc.page(2)->Rules, (std::vector<PageRule>{{1, 2, 3, 4}}));
    // Drawing a rule does not move the text position, which is still at the top of the new page.
    EXPECT_EQ(doc.CurrentY(), doc.TopMargin());
    // A new document drops the pages.
    doc.StartDoc();
    EXPECT_EQ(doc.PageCount(), 1);
    EXPECT_TRUE(doc.page(1)->Rules.empty());
}

TEST(PageModel, RunningTextsSplitAtBarsAndNumberThePage) {
    EXPECT_EQ(mFctRunningText("Application Report Generator||Page %d", 12),
              (RunningText{"Application Report Generator", "", "Page 12"}));
    EXPECT_EQ(mFctRunningText("Title - Version 1.0", 3), (RunningText{"Title - Version 1.0", "", ""}));
    // Only the first two bars split the text, so a third stays in the right part, "x|y". Each %d
    // becomes the page number, hence "2 of 2".
    EXPECT_EQ(mFctRunningText("|%d of %d|x|y", 2), (RunningText{"", "2 of 2", "x|y"}));
}
