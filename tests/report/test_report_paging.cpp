// The preview's zoom steps and bounds, the paging tools' states and the page label.
#include <gtest/gtest.h>

#include "report/logic/report_paging.h"

using namespace report;

// Puts a PreviewState through the paging functions and checks the page, zoom and enabled tools it
// ends up with. A build takes the page count and puts page and zoom back to their starting values,
// a tool then changes one of them, and mSubKeepView brings back an earlier view, so it has to come
// after the build. The page label is formed apart from this state.
TEST(ReportPaging, ZoomStepsByFiveWithinItsBounds) {
    struct Case {
        double from;
        int tool;
        double to;
    } cases[] = {{190, kZoomIn, 195}, {195, kZoomIn, 195}, {193, kZoomIn, 198},    {10, kZoomOut, 5},
                 {5, kZoomOut, 5},    {7, kZoomOut, 2},    {150, kZoomDefault, 70}};
    // The bound is tested on the zoom before the step, not on the result: 193 is below 195 and
    // goes to 198, 7 is above 5 and goes to 2, while 195 and 5 stay.
    for (const Case& c : cases) {
        PreviewState s;
        s.Zoom = c.from;
        mSubSetPreviewView(s, c.tool, false);
        EXPECT_EQ(s.Zoom, c.to) << c.from << " " << c.tool;
    }
    PreviewState s;
    mSubSetPreviewView(s, kZoomDefault, true);
    EXPECT_EQ(s.Zoom, 95);
}

TEST(ReportPaging, ToolsFollowThePageShown) {
    PreviewState s;
    s.Zoom = 120;
    mSubPreviewBuilt(s, 3, false);
    EXPECT_EQ(s.Zoom, 70);
    EXPECT_TRUE(s.ZoomTools && s.NextLast && !s.PrevFirst);
    s.Zoom = 85;
    struct Step {
        int tool, page;
        bool prevFirst, nextLast;
    } steps[] = {{kNextPage, 2, true, true},  {kNextPage, 3, true, false},  {kNextPage, 3, true, false},
                 {kPrevPage, 2, true, true},  {kFirstPage, 1, false, true}, {kPrevPage, 1, false, true},
                 {kLastPage, 3, true, false}, {9, 3, true, false}};
    // The steps share one state, so each starts on the page where the one before it ended, and
    // their order matters. The unknown tool 9 changes nothing.
    for (const Step& t : steps) {
        mSubSetPreviewView(s, t.tool, false);
        EXPECT_EQ(s.Page, t.page) << t.tool;
        EXPECT_EQ(s.PrevFirst, t.prevFirst) << t.tool;
        EXPECT_EQ(s.NextLast, t.nextLast) << t.tool;
    }
    EXPECT_EQ(s.Zoom, 85);  // paging keeps the zoom

    mSubPreviewBuilt(s, 1, false);
    EXPECT_TRUE(s.ZoomTools && !s.NextLast && !s.PrevFirst);
    mSubPreviewBuilt(s, 0, false);
    EXPECT_FALSE(s.ZoomTools || s.NextLast || s.PrevFirst);
}

// A rebuilt preview goes back to the page and zoom shown before, within its new page count.
TEST(ReportPaging, RebuildKeepsThePageShown) {
    struct Case {
        int count, page;
        int shown;
        bool prevFirst, nextLast;
    } cases[] = {{5, 3, 3, true, true}, {5, 5, 5, true, false}, {2, 4, 2, true, false}, {1, 3, 1, false, false}};
    for (const Case& c : cases) {
        PreviewState s;
        mSubPreviewBuilt(s, c.count, false);
        // The wanted page is cut to the page count: page 4 of 2 shows page 2.
        mSubKeepView(s, c.page, 120);
        EXPECT_EQ(s.Page, c.shown) << c.count << " " << c.page;
        EXPECT_EQ(s.Zoom, 120);
        EXPECT_EQ(s.PrevFirst, c.prevFirst) << c.count << " " << c.page;
        EXPECT_EQ(s.NextLast, c.nextLast) << c.count << " " << c.page;
    }
    // A failed rebuild with no pages keeps the state it has.
    PreviewState none;
    mSubPreviewBuilt(none, 0, false);
    mSubKeepView(none, 3, 120);
    EXPECT_EQ(none.Page, 1);
    EXPECT_EQ(none.Zoom, 70);
}

// The page number replaces the middle one of the three spaces, and the total and two spaces go at
// the end.
TEST(ReportPaging, PageLabelReadsPageNOfMAtAnyCount) {
    EXPECT_EQ(msFctPageLabel("Page   of ", 3, 12), "Page 3 of 12  ");
    EXPECT_EQ(msFctPageLabel("Page   of ", 1, 1), "Page 1 of 1  ");
    EXPECT_EQ(msFctPageLabel("Page   of ", 12, 12), "Page 12 of 12  ");
    EXPECT_EQ(msFctPageLabel("Page   of ", 105, 120), "Page 105 of 120  ");
}
