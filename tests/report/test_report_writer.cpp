// The report writer: columns and modes, emphasis for one line, the text copy and the captured
// lines, wrapped texts, the title block and the page header.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "platform/view/page_model.h"
#include "report/logic/report_writer.h"

using namespace report;
using platform::view::PageDocument;

namespace {

// Writes report lines through a ReportWriter and reads them back from its two outputs, the page
// document and the plain text copy. Text gathers in a pending line until a write in end-line mode
// sends it out, and the writer's flags together with the global font size and text colour shape
// the result. The fixture resets the settings around its tests because those globals outlive a
// single test. The last test checks formatting helpers that need no writer.
class ReportWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        mSubResetSettings();
        gnReportFontSize = 10;
        gnReportTextColor = 0;
        doc.StartDoc();
    }
    void TearDown() override { mSubResetSettings(); }
    std::vector<std::string> copyLines() const {
        std::vector<std::string> lines;
        std::string s = w.msReportCopy;
        // Each pass takes off one line with its CR LF. What remains after the last pair is text
        // without a line end, which fails the check below.
        for (std::size_t p; (p = s.find("\r\n")) != std::string::npos; s.erase(0, p + 2))
            lines.push_back(s.substr(0, p));
        EXPECT_TRUE(s.empty()) << "every copied line ends with CR LF";
        return lines;
    }
    PageDocument doc;
    ReportWriter w{&doc};
};

}  // namespace

TEST_F(ReportWriterTest, ItemsStandAtTheirColumnsOrDirectlyAfterLongerText) {
    // The gap is the target column less the columns already used: "Velocity" ends at 16, so 22
    // spaces lead to 38. An item whose column is already reached or passed follows without a
    // space.
    struct Case {
        std::vector<std::pair<int16_t, std::string>> items;
        std::string line;
    } cases[] = {
        {{{8, "Velocity"}, {38, "1200"}, {51, "rpm"}},
         std::string(8, ' ') + "Velocity" + std::string(22, ' ') + "1200" + std::string(9, ' ') + "rpm"},
        {{{4, "Load Parameters"}, {4, " :"}}, "    Load Parameters :"},
        {{{8, std::string(30, 'L')}, {38, "5"}}, std::string(8, ' ') + std::string(30, 'L') + "5"},
        {{{38, "1234567890123"}, {51, "mm"}}, std::string(38, ' ') + "1234567890123mm"},
        {{{0, ""}}, ""},
        // Columns count characters: "°" and "²" are one column each.
        {{{8, "Temp. [°C]"}, {38, "1"}, {51, "kg·cm²"}},
         std::string(8, ' ') + "Temp. [°C]" + std::string(20, ' ') + "1" + std::string(12, ' ') + "kg·cm²"},
    };
    for (const Case& c : cases) {
        // The last item ends the line and those before it are appended, so a case with one item
        // makes no append at all. The cases share one writer, and a line left pending would spill
        // into the next case.
        for (std::size_t i = 0; i + 1 < c.items.size(); ++i) w.Write(c.items[i].first, c.items[i].second, kModeAppend);
        w.Write(c.items.back().first, c.items.back().second, kModeEndLine);
    }
    std::vector<std::string> expected;
    for (const Case& c : cases) expected.push_back(c.line);
    EXPECT_EQ(copyLines(), expected);
    EXPECT_EQ(doc.AllLines(), expected);
}

TEST_F(ReportWriterTest, ModesResetAppendEndAndLeaveTheLine) {
    w.Write(8, "dropped", kModeAppend);
    w.Write(0, "", kModeReset);
    w.Write(8, "a", kModeAppend);
    w.Write(8, "b", kModeEndReport);  // nothing, the pending line stays
    w.Write(8, "c", 7);               // an unknown mode does nothing either
    EXPECT_EQ(w.PendingLine(), "        a");
    w.Write(12, "d", kModeEndLine);
    EXPECT_EQ(copyLines(), (std::vector<std::string>{"        a   d"}));
    EXPECT_EQ(w.PendingLine(), "");
}

TEST_F(ReportWriterTest, TextIdsReplaceTheTextAndDoubledAmpersandsCollapse) {
    std::string text = "ignored";
    w.mSubWriteReportLine(8, text, 347, kModeEndLine);
    EXPECT_EQ(text, "Motor & Drive");
    // Four ampersands come down to one, so halving them once would not be enough.
    w.Write(0, "a&&&&b", kModeEndLine);
    EXPECT_EQ(copyLines(), (std::vector<std::string>{"        Motor & Drive", "a&b"}));
}

TEST_F(ReportWriterTest, EmphasisAndColourHoldForOneLineOfTheDocumentOnly) {
    w.mbBold = true;
    w.mbItalic = true;
    gnReportTextColor = 255;
    w.Write(4, "Heading", kModeEndLine);
    // The test sets the colour back itself but not the flags: that they are false at the end is
    // the writer's doing.
    gnReportTextColor = 0;
    w.Write(4, "Next", kModeEndLine);
    const auto& t = doc.page(1)->Texts;
    ASSERT_EQ(t.size(), 2u);
    EXPECT_TRUE(t[0].Bold && t[0].Italic);
    EXPECT_EQ(t[0].Color, 255);
    EXPECT_FALSE(t[1].Bold || t[1].Italic);
    EXPECT_EQ(t[1].Color, 0);
    EXPECT_FALSE(w.mbBold || w.mbItalic);
}

TEST_F(ReportWriterTest, ColumnMinusOneAndCapturedLinesStayOutOfTheCopy) {
    w.Write(-1, "preview only", kModeEndLine);
    w.mbCaptureLines = true;
    for (int i = 0; i < 12; ++i) w.Write(0, "line " + std::to_string(i), kModeEndLine);
    w.mbCaptureLines = false;
    EXPECT_EQ(w.msReportCopy, "");
    EXPECT_EQ(w.mnCapturedLineCount, 12);
    EXPECT_EQ(w.msCapturedLines[0], "line 0");
    EXPECT_EQ(w.msCapturedLines[10], "line 10");
    EXPECT_EQ(doc.AllLines().size(), 13u);
    EXPECT_EQ(doc.AllLines()[12], "line 11");
}

TEST_F(ReportWriterTest, WrappedTextBreaksAtTheLastSpaceBeforeTheWidth) {
    // 100 characters, words of 9 letters: spaces at positions (from 1) 10, 20, ..., 90; the last
    // one below 80 is at 70.
    std::string text;
    for (int i = 0; i < 10; ++i) text += std::string(9, char('a' + i)) + (i < 9 ? " " : "x");
    ASSERT_EQ(text.size(), 100u);
    std::string copy = text;
    // The call uses up its argument, hence the copy. The space at position 80 does not serve as
    // the break, which must lie below the width. The rest keeps a leading space in the string and
    // loses it only when it is written.
    w.mSubWriteWrappedText(copy, 255, true);
    EXPECT_EQ(copyLines(), (std::vector<std::string>{"", text.substr(0, 69), text.substr(70)}));
    EXPECT_EQ(copy, " " + text.substr(70));
    EXPECT_EQ(doc.page(1)->Texts[1].Color, 255);
    EXPECT_EQ(gnReportTextColor, 0);

    // Font size 12: 65 wide; the last space below 65 is at 60.
    w.msReportCopy.clear();
    gnReportFontSize = 12;
    copy = text;
    w.mSubWriteWrappedText(copy, 0, false);
    EXPECT_EQ(copyLines(), (std::vector<std::string>{text.substr(0, 59), text.substr(60)}));
}

TEST_F(ReportWriterTest, WrappedTextWithoutASpaceIsCutAtTheWidth) {
    std::string word(170, 'w');
    w.mSubWriteWrappedText(word, 0, false);
    EXPECT_EQ(copyLines(),
              (std::vector<std::string>{std::string(80, 'w'), std::string(80, 'w'), std::string(10, 'w')}));
    // A text whose only space is its first character.
    w.msReportCopy.clear();
    // The leading space cannot serve as a break, since breaking there would take nothing off the
    // text. The cut falls at 80 characters, and trimming the space leaves 79.
    std::string lead = " " + std::string(99, 'x');
    w.mSubWriteWrappedText(lead, 0, false);
    EXPECT_EQ(copyLines(), (std::vector<std::string>{std::string(79, 'x'), std::string(20, 'x')}));
}

TEST_F(ReportWriterTest, ShortWrappedTextIsOneTrimmedLineAndLineBreaksStay) {
    std::string text = "  Warning : Insufficient load parameters.\r\n";
    w.mSubWriteWrappedText(text, 255, true);
    // The CR LF inside the text stays and the line gets its own as well, hence the empty line
    // after the warning. The one before it comes from the true argument.
    EXPECT_EQ(w.msReportCopy, "\r\nWarning : Insufficient load parameters.\r\n\r\n");
    EXPECT_EQ(doc.AllLines(), (std::vector<std::string>{"", "Warning : Insufficient load parameters.", ""}));
}

TEST_F(ReportWriterTest, TitleBlockIsSixEmptyLinesTheNoticeAndAnEmptyLine) {
    w.mSubWriteReportTitle();
    EXPECT_EQ(copyLines(),
              (std::vector<std::string>{"", "", "", "", "", "", msFctGetResText(kTextCopyrightStatement), ""}));
}

TEST_F(ReportWriterTest, PageHeaderCentresThePictureAndRulesUnderIt) {
    // A4 11906 wide, right margin 600: w = 11906 - 720 - 600 = 10586; centre 720 + 5293.
    w.mSubSetReportPageHeader(7200, 960, "ReportHeader");
    const auto& page = *doc.page(1);
    EXPECT_EQ(page.Pictures,
              (std::vector<platform::view::PagePicture>{{6013 - 3600, 720, 6013 + 3600, 1680, "ReportHeader"}}));
    // The rule lies 100 below the picture and reaches 50 past the text on both sides: 1650 - 50 to
    // 11306 + 50. The picture is centred from the margin of 720, not from the 1650 that the call
    // leaves for the text.
    EXPECT_EQ(page.Rules, (std::vector<platform::view::PageRule>{{1600, 1780, 11356, 1780}}));
    EXPECT_EQ(doc.LeftMargin(), 1650);
}

TEST(ReportValues, ZeroFormatsAsZeroAndPaddingNeverCuts) {
    std::string unit;
    EXPECT_EQ(msFctFormatReportValue(0, 12, 55, unit, "M"), "0");
    EXPECT_EQ(msFctPadToColumn("abc", 5), "abc  ");
    EXPECT_EQ(msFctPadToColumn("abcdef", 5), "abcdef");
    // A negative column asks for no padding and returns the text as it is.
    EXPECT_EQ(msFctPadToColumn("abc", -1), "abc");
}
