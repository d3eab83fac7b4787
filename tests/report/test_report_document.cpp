// The report document: trimming the text, the save dialog's name and folder, the choice of the
// file (reserved name, cancel, replacing), and the document's sequence of blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "report/logic/report_document.h"

using namespace report;

// Table-driven checks feed fixed inputs to the text and path helpers and compare exact strings.
// The file choice is then run against lambdas that stand in for the dialog, the file lookup and
// the questions, so its control flow shows in counters and recorded calls. The last test compares
// whole block lists, where order counts as much as content. Paths are plain strings throughout,
// and each test builds its own data, so the tests can run in any order.
TEST(ReportDocument, TrimCrLfDropsLineBreaksAtBothEndsOnly) {
    const std::pair<std::string, std::string> cases[] = {
        {"\r\n\r\nA\r\n B\r\n\r\n\r\n", "A\r\n B"}, {"\n\rtext\r", "text"}, {"\r\n\n\r", ""}, {"", ""}, {" x ", " x "},
    };
    // The "\n\rtext\r" row shows that single characters are stripped in either order, not just
    // "\r\n" pairs. Spaces are kept, as is the break between A and B.
    for (const auto& [in, out] : cases) EXPECT_EQ(msFctTrimCrLf(in), out) << in;
}

TEST(ReportDocument, DefaultNameKeepsEveryDotButTheExtension) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "AppNameReport.odt"},
        {"/home/u/Lift.dat", "Lift.odt"},
        {"/home/u/my.axis.dat", "my.axis.odt"},
        {"/home/u/Plain", "Plain.odt"},
        {"C:\\App\\Conveyor.dat", "Conveyor.odt"},
        {"/home/u/Template.dat", "Template.odt"},
    };
    // The second argument is the name used when the path is empty. Both slash and backslash end
    // the folder part, and "my.axis.dat" loses only ".dat". The last row yields "Template.odt", so
    // this step does not screen out the reserved name.
    for (const auto& [app, name] : cases)
        EXPECT_EQ(msFctDefaultDocumentName(app, "AppNameReport.odt", ".odt"), name) << app;
}

TEST(ReportDocument, ReservedNameInAnyFolderAndLetterCase) {
    EXPECT_TRUE(mbFctIsReservedDocumentName("/tmp/Template.odt", "Template.odt"));
    EXPECT_TRUE(mbFctIsReservedDocumentName("/a/b/TEMPLATE.ODT", "Template.odt"));
    EXPECT_TRUE(mbFctIsReservedDocumentName("template.odt", "Template.odt"));
    // The whole last path component must match: a longer name that starts with the reserved one
    // passes, and so does a folder of that name.
    EXPECT_FALSE(mbFctIsReservedDocumentName("/tmp/Template.odt.odt", "Template.odt"));
    EXPECT_FALSE(mbFctIsReservedDocumentName("/Template.odt/Lift.odt", "Template.odt"));
}

TEST(ReportDocument, FolderFromTheLastDocumentThenTheApplication) {
    EXPECT_EQ(msFctDocumentFolder("/docs/", "/apps/", "/prog/"), "/docs/");
    // An empty string counts as no folder, and the next argument is tried.
    EXPECT_EQ(msFctDocumentFolder("", "/apps/", "/prog/"), "/apps/");
    EXPECT_EQ(msFctDocumentFolder("", "", "/prog/"), "/prog/");
}

TEST(ReportDocument, ChoosingTheFile) {
    // Each case: the dialog's answers in turn (nullopt cancels), the files that exist, the
    // answers to replacing; the chosen file, how often the dialog and the reserved-name message
    // showed. The proposed name is the reserved one throughout: a cancel still cancels.
    struct Case {
        const char* name;
        std::vector<std::optional<std::string>> answers;
        std::vector<std::string> existing;
        // One entry for each replace question expected, in order.
        std::vector<bool> replace;
        std::optional<std::string> chosen;
        int dialogs, reserved;
    };
    const Case cases[] = {
        {"new file", {"/d/Lift.odt"}, {}, {}, "/d/Lift.odt", 1, 0},
        {"cancel", {std::nullopt}, {}, {}, std::nullopt, 1, 0},
        {"reserved, then another name", {"/d/template.ODT", "/d/Lift.odt"}, {}, {}, "/d/Lift.odt", 2, 1},
        {"reserved, then cancel", {"/x/Template.odt", std::nullopt}, {}, {}, std::nullopt, 2, 1},
        {"existing file replaced after yes", {"/d/Lift.odt"}, {"/d/Lift.odt"}, {true}, "/d/Lift.odt", 1, 0},
        {"existing file kept after no: asked again",
         {"/d/Lift.odt", "/d/Lift2.odt"},
         {"/d/Lift.odt"},
         {false},
         "/d/Lift2.odt",
         2,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int dialogs = 0, reserved = 0;
        std::size_t replaceAsked = 0;
        std::vector<std::pair<std::string, std::string>> shown;
        DocumentChoiceHooks hooks;
        hooks.Ask = [&](const std::string& folder, const std::string& name) {
            shown.emplace_back(folder, name);
            // The increment both picks the answer and counts the dialog. at() throws if the dialog
            // is asked more often than the case allows, so a loop that never ends fails the test
            // instead of hanging.
            return c.answers.at(static_cast<std::size_t>(dialogs++));
        };
        hooks.Exists = [&](const std::string& p) {
            return std::find(c.existing.begin(), c.existing.end(), p) != c.existing.end();
        };
        hooks.ConfirmReplace = [&](const std::string&) { return c.replace.at(replaceAsked++); };
        hooks.Reserved = [&] { ++reserved; };
        EXPECT_EQ(mFctChooseDocumentFile("/d/", "Template.odt", "Template.odt", hooks), c.chosen);
        EXPECT_EQ(dialogs, c.dialogs);
        EXPECT_EQ(reserved, c.reserved);
        // Catches answers left unused, such as an existing file overwritten without a question;
        // one question too many already throws in at().
        EXPECT_EQ(replaceAsked, c.replace.size());
        // A rejected answer must not leak into the next proposal: the second dialog gets the same
        // folder and name as the first.
        for (const auto& s : shown) EXPECT_EQ(s, (std::pair<std::string, std::string>{"/d/", "Template.odt"}));
    }
}

TEST(ReportDocument, BlocksInTheirFixedOrder) {
    using K = DocumentBlock::Kind;
    ReportDocumentContent c;
    c.ReportText = "\r\n\r\nLine 1\r\n  Line 2\r\n\r\n\r\n";
    c.VelocityTitle = "Lift - Velocity Graph";
    c.TorqueTitle = "Lift - Torque Graph";
    c.PerformanceHeading = "Lift - Performance";
    // An empty captured line yields no block, so only entries 1 and 4 appear in the expected list,
    // with their indentation kept.
    c.CapturedLines[0] = "";
    c.CapturedLines[1] = "        Product Key";
    c.CapturedLines[4] = "        Drive";
    const std::vector<DocumentBlock> expected = {
        {K::Text, "Line 1\r\n  Line 2", false, 0},
        {K::PageBreak, "", false, 0},
        {K::Text, "Lift - Velocity Graph", true, 0},
        {K::Picture, "VelocityGraph", false, 0},
        {K::Text, "Lift - Torque Graph", true, 0},
        {K::Picture, "TorqueGraph", false, 0},
        {K::PageBreak, "", false, 0},
        {K::Text, "Lift - Performance", true, 0},
        {K::Text, "        Product Key", false, 0},
        {K::Text, "        Drive", false, 0},
        {K::Picture, "PerformanceGraph", false, 0},
    };
    EXPECT_EQ(mFctReportDocumentBlocks(c), expected);

    // Floating pictures: 18 blank lines keep the velocity picture's room.
    c.FloatingPictures = true;
    std::vector<DocumentBlock> floating = expected;
    // Index 3 is the velocity picture, so inserting at 4 puts the blank lines between it and the
    // torque title.
    floating.insert(floating.begin() + 4, DocumentBlock{K::BlankLines, "", false, 18});
    EXPECT_EQ(mFctReportDocumentBlocks(c), floating);

    // No captured lines: the heading is followed by the picture at once.
    c.CapturedLines = {};
    const std::vector<DocumentBlock> blocks = mFctReportDocumentBlocks(c);
    // Counting from the end keeps this independent of the blank-lines block, still present because
    // FloatingPictures stays true: 12 blocks less 2 captured lines leave 10, with the heading at
    // index 8.
    EXPECT_EQ(blocks[blocks.size() - 2].Text, "Lift - Performance");
    EXPECT_EQ(blocks.back().What, K::Picture);
}
