// The graph pages: titles, the motor and drive lines, the pictures centred between the margins,
// and the empty frame with its note for a picture that was not drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/axis_store.h"
#include "core/settings.h"
#include "core/unit_codes.h"
#include "platform/view/page_model.h"
#include "report/logic/report_graph_pages.h"

using namespace report;
using platform::view::PageDocument;

namespace {

// Runs the graph page functions against a page document and compares the titles, text lines,
// picture rectangles and rules they leave there. Each test starts from reset settings, a 10 point
// font and an A4 page, on which the expected positions depend. Results are read from two places:
// the document holds the positioned content of the pages, and the writer holds the captured motor
// and drive lines and the text copy. The writer is tied to the document, so what is written
// through it also lands on the pages.
class GraphPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        mSubResetSettings();
        gnReportFontSize = 10;
        doc.SetPageSetup(platform::view::mFctPageSetup(platform::view::PaperSize::A4));
        doc.StartDoc();
        doc.SetLeftMargin(1650);  // the report text's margin
    }
    void TearDown() override { mSubResetSettings(); }
    std::vector<std::string> captured() const {
        std::vector<std::string> lines;
        for (int i = 0; i < w.mnCapturedLineCount; ++i) lines.push_back(w.msCapturedLines[static_cast<std::size_t>(i)]);
        return lines;
    }
    PageDocument doc;
    ReportWriter w{&doc};
};

std::string at(int column, std::string s) { return std::string(static_cast<std::size_t>(column), ' ') + s; }
// The label at column 8 and the value at column 38, counted in characters ("°" is two bytes).
std::string label(const std::string& l, const std::string& v) {
    std::string line = at(8, l);
    std::size_t continuation = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, so this counts the bytes that take no
    // column. "Motor Amb. Temp. [°C]" is 21 characters in 22 bytes: from column 8 it ends after 29
    // characters or 30 bytes, and padding to 38 + 1 bytes adds the nine spaces that bring the
    // value to column 38.
    for (unsigned char c : line) continuation += (c & 0xC0) == 0x80;
    line.resize(38 + continuation, ' ');
    return line + v;
}

}  // namespace

TEST_F(GraphPagesTest, TitlesSpeakOfForceForALinearAxisAndFallBackToTheAxisNumber) {
    mSubResetAxisStore();
    mSubAddAxis(4, kRotaryAxisKind);
    EXPECT_EQ(msFctAxisTitle(4), "Axis # 4");
    mSubSetAxisDescription(4, "Lift");
    EXPECT_EQ(msFctAxisTitle(4), "Lift");
    // TearDown only calls mSubResetSettings, so the test empties the axis store itself and leaves
    // no axis 4 behind.
    mSubResetAxisStore();

    const GraphPageTitles rotary = mFctGraphPageTitles("Lift", true);
    EXPECT_EQ(rotary.Velocity, "Lift - Velocity Graph");
    EXPECT_EQ(rotary.Torque, "Lift - Torque Graph");
    EXPECT_EQ(rotary.TorqueHeading, "Lift - Torque Graph without minimum torque margin applied");
    EXPECT_EQ(rotary.Performance, "Lift - Performance Curves (with minimum torque margin applied)");
    // Only the graph's own name changes for a linear axis. The heading keeps "minimum torque
    // margin", so replacing the word throughout would break it.
    const GraphPageTitles linear = mFctGraphPageTitles("Slide", false);
    EXPECT_EQ(linear.Torque, "Slide - Force Graph");
    EXPECT_EQ(linear.TorqueHeading, "Slide - Force Graph without minimum torque margin applied");
    EXPECT_EQ(msFctGraphPictureKey(kGraphTorque), "TorqueGraph");
    EXPECT_EQ(msFctGraphPictureKey(3), "");
}

TEST_F(GraphPagesTest, MotorAndDriveLinesFollowTheMotorKind) {
    struct Case {
        const char* name;
        MotorDriveLines data;
        std::vector<std::string> lines;
    };
    // The sets are built by copying one and changing a few fields, so a copy must come after the
    // assignments it is meant to inherit: linearUser takes the 320 V and the user-defined mark
    // from userDc and differs in motor kind and power index.
    MotorDriveLines stepper;
    stepper.MotorIdentifier = 10;
    stepper.VoltageValue = 48;
    stepper.Drive = "SD-4";
    MotorDriveLines noVoltage = stepper;
    noVoltage.VoltageValue = 0;
    noVoltage.ProductKey = "ST-23";
    MotorDriveLines servo;
    servo.MotorIdentifier = kMotorDcServoBrushless;
    servo.ProductKey = "BS-60";
    servo.AmbientTemperature = 40;
    servo.VoltageValue = 48;  // not shown for a servo motor
    servo.Drive = "AX-10";
    servo.VoltageText = "230 VAC";
    MotorDriveLines userDc = servo;
    userDc.UserDefined = 1;
    userDc.DriveVoltage = 320;
    // Power index 1 makes the user-defined source read VDC, and 0 makes it VAC. DriveVoltage then
    // replaces VoltageText, which still holds 230 VAC.
    userDc.PowerIndex = 1;
    MotorDriveLines linearUser = userDc;
    linearUser.MotorIdentifier = kMotorLinear;
    linearUser.PowerIndex = 0;
    MotorDriveLines servoNoDrive = servo;
    servoNoDrive.Drive.clear();
    // The unit stands at column 51, 13 after the value: "48" takes two of these, so 11 spaces
    // follow it. The empty first string is the blank line that opens the block in each case.
    const Case cases[] = {
        {"stepper with voltage",
         stepper,
         {"", label("Product Key", "N/A"), label("Voltage", "48") + std::string(13 - 2, ' ') + "Volt",
          label("Drive/Amp. Module", "SD-4")}},
        {"voltage 0: no voltage line, no power source",
         noVoltage,
         {"", label("Product Key", "ST-23"), label("Drive/Amp. Module", "SD-4")}},
        {"servo with the drive's voltage text",
         servo,
         {"", label("Product Key", "BS-60"), label("Motor Amb. Temp. [°C]", "40"), label("Drive/Amp. Module", "AX-10"),
          label("Amp. AC/DC Power Source", "230 VAC")}},
        {"servo, user-defined DC source",
         userDc,
         {"", label("Product Key", "BS-60"), label("Motor Amb. Temp. [°C]", "40"), label("Drive/Amp. Module", "AX-10"),
          label("User Defined Power Source", "320 VDC")}},
        {"linear servo, user-defined AC source",
         linearUser,
         {"", label("Product Key", "BS-60"), label("Motor Amb. Temp. [°C]", "40"), label("Drive/Amp. Module", "AX-10"),
          label("User Defined Power Source", "320 VAC")}},
        {"no drive: no drive line and nothing left pending",
         servoNoDrive,
         {"", label("Product Key", "BS-60"), label("Motor Amb. Temp. [°C]", "40")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This writer has no document, so the lines can be seen only in its captured slots, and
        // capturing must be on before the call.
        ReportWriter writer;
        writer.mbCaptureLines = true;
        mSubWriteMotorDriveLines(writer, c.data);
        std::vector<std::string> got(writer.msCapturedLines.begin(),
                                     writer.msCapturedLines.begin() + writer.mnCapturedLineCount);
        EXPECT_EQ(got, c.lines);
        // A line begun but not ended would stay pending and run into whatever is written next.
        EXPECT_EQ(writer.PendingLine(), "");
    }
}

// The left edge is the margin plus half of the unused space: 1650 + (9656 - 9000) / 2 = 1978.
// Right and bottom follow by adding width and height. A picture that is too wide takes the whole
// space, and its height shrinks by the same factor, here 9656 / 19312.
TEST_F(GraphPagesTest, PicturesAreCentredBetweenTheMarginsAndScaledDownWhenWider) {
    // A4: 11906 wide, right margin 600; text margin 1650: 9656 between the margins.
    EXPECT_EQ(mFctCentredPicture(doc, 1200, 9000, 4995), (PictureRect{1978, 1200, 10978, 6195}));
    // Twice as wide as the space: half the height.
    EXPECT_EQ(mFctCentredPicture(doc, 0, 19312, 5000), (PictureRect{1650, 0, 11306, 2500}));
    doc.SetPageSetup(platform::view::mFctPageSetup(platform::view::PaperSize::Letter));
    doc.SetLeftMargin(1650);
    // Letter: 12240 - 1650 - 600 = 9990.
    EXPECT_EQ(mFctCentredPicture(doc, 100, 9000, 4995).Left, 1650 + 495);
}

TEST_F(GraphPagesTest, TwoPagesWithHeadingsPicturesAndTheCollectedLines) {
    MotorDriveLines data;
    data.MotorIdentifier = 10;
    data.ProductKey = "ST-23";
    data.Drive = "SD-4";
    // Slot 7 lies beyond the three lines this data gives, so it becomes empty only if the old
    // lines are cleared.
    w.msCapturedLines[7] = "left over";
    const GraphPageTitles titles = mFctGraphPageTitles("Lift", true);
    mSubWriteGraphPages(w, doc, titles, data, {true, true, true});
    // Page 1 comes from StartDoc in SetUp, so the graph pages are 2 and 3. The assertion stops the
    // test before a missing page would be dereferenced.
    ASSERT_EQ(doc.PageCount(), 3);

    const platform::view::Page& one = *doc.page(2);
    ASSERT_EQ(one.Texts.size(), 3u);
    EXPECT_EQ(one.Texts[0].Text, "");
    EXPECT_EQ(one.Texts[1].Text, titles.Velocity);
    EXPECT_TRUE(one.Texts[1].Bold);
    EXPECT_EQ(one.Texts[2].Text, titles.TorqueHeading);
    EXPECT_TRUE(one.Texts[2].Bold);
    // Empty line at 720, heading at 960 (pitch 240 at 10 pt): the picture under the heading at
    // 1200; the next heading 450 under the picture's bottom (6195), its picture 450 lower.
    ASSERT_EQ(one.Pictures.size(), 2u);
    EXPECT_EQ(one.Pictures[0], (platform::view::PagePicture{1978, 1200, 10978, 6195, "VelocityGraph"}));
    EXPECT_EQ(one.Texts[2].Y, 6645);
    EXPECT_EQ(one.Pictures[1], (platform::view::PagePicture{1978, 7095, 10978, 12090, "TorqueGraph"}));

    // The text here is five lines and ends at 720 + 5 * 240 = 1920. That is above 2570, so the
    // fixed distance decides where the picture goes.
    const platform::view::Page& two = *doc.page(3);
    ASSERT_EQ(two.Pictures.size(), 1u);
    // Top margin 720 + 1850.
    EXPECT_EQ(two.Pictures[0], (platform::view::PagePicture{1978, 2570, 10978, 7565, "PerformanceGraph"}));
    EXPECT_EQ(two.Texts[1].Text, titles.Performance);
    EXPECT_EQ(captured(),
              (std::vector<std::string>{"", label("Product Key", "ST-23"), label("Drive/Amp. Module", "SD-4")}));
    EXPECT_EQ(w.msCapturedLines[7], "");
    EXPECT_FALSE(w.mbCaptureLines);
    // The headings stay out of the text copy; the two empty lines go in.
    EXPECT_EQ(w.msReportCopy, "\r\n\r\n");
    for (const auto& page : doc.Pages())
        for (const auto& pic : page.Pictures) {
            EXPECT_GE(pic.Left, doc.LeftMargin());
            EXPECT_LE(pic.Right, doc.PageWidth() - doc.RightMargin());
            EXPECT_LE(pic.Bottom, doc.PageHeight() - doc.BottomMargin());
        }
}

TEST_F(GraphPagesTest, LargeFontPushesThePicturesBelowTheirHeadings) {
    gnReportFontSize = 20;  // pitch 480; page 2: empty line, heading, empty line and four lines
    MotorDriveLines data;
    data.MotorIdentifier = kMotorDcServoBrushless;
    data.Drive = "AX-10";
    data.VoltageText = "230 VAC";
    mSubWriteGraphPages(w, doc, mFctGraphPageTitles("Lift", true), data, {true, true, true});
    const platform::view::Page& one = *doc.page(2);
    EXPECT_EQ(one.Pictures[0].Top, 720 + 2 * 480);
    const platform::view::Page& two = *doc.page(3);
    // Seven lines of 480 end at 4080, past the fixed 2570 that holds at 10 points, so here the
    // text decides the picture's top.
    EXPECT_EQ(two.Pictures[0].Top, 720 + 7 * 480);
}

TEST_F(GraphPagesTest, APictureNotDrawnLeavesAFrameWithANote) {
    // The false flag is the torque picture's. Its heading still appears, and only the picture
    // gives way to the frame.
    mSubWriteGraphPages(w, doc, mFctGraphPageTitles("Lift", true), MotorDriveLines{}, {true, false, true});
    const platform::view::Page& one = *doc.page(2);
    ASSERT_EQ(one.Pictures.size(), 1u);
    EXPECT_EQ(one.Pictures[0].Picture, "VelocityGraph");
    // The torque picture's rectangle as a frame of four rules, the note inside it.
    const int l = 1978, t = 7095, r = 10978, b = 12090;
    EXPECT_EQ(one.Rules,
              (std::vector<platform::view::PageRule>{{l, t, r, t}, {r, t, r, b}, {r, b, l, b}, {l, b, l, t}}));
    ASSERT_EQ(one.Texts.size(), 4u);
    EXPECT_EQ(one.Texts[3].Text, "The graph could not be drawn.");
    EXPECT_EQ(one.Texts[3].X, l + 200);
    EXPECT_EQ(one.Texts[3].Y, t + 200);
    // The margin of the following text is the report's again.
    EXPECT_EQ(doc.LeftMargin(), 1650);
    EXPECT_EQ(w.msReportCopy.find("could not"), std::string::npos);
}
