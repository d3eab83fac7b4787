/*
 * Lays out the two graph pages from values gathered beforehand: the titles, the motor and drive
 * lines and the flags telling which pictures exist. Text goes through the ReportWriter, while page
 * breaks, positions and pictures go through the PageDocument. Both must refer to the same
 * document, because the height reached after a heading decides where the picture below it starts.
 * The motor and drive lines are also collected in the writer while they are written, which ties
 * that block to the capture switch around it.
 */
#include "report/logic/report_graph_pages.h"

#include <algorithm>

#include "calc/axis_data.h"
#include "calc/axis_store.h"
#include "core/number_helpers.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/unit_codes.h"
#include "platform/view/page_model.h"

namespace report {

namespace {
constexpr int kHeadingGap = 450;
constexpr int kPerformanceTop = 1850;

bool isServoMotor(int16_t identifier) { return identifier == kMotorDcServoBrushless || identifier == kMotorLinear; }

// The picture of the key in the rectangle, or, when it was not drawn, the rectangle's frame
// with the note in it.
void placePicture(ReportWriter& w, platform::view::PageDocument& doc, const PictureRect& r, const std::string& key,
                  bool drawn) {
    // DrawPicture gets only the key, so the target rectangle has to be set on the document before
    // the call.
    doc.PictureLeft = r.Left;
    doc.PictureTop = r.Top;
    doc.PictureRight = r.Right;
    doc.PictureBottom = r.Bottom;
    if (drawn) {
        doc.DrawPicture(key);
        return;
    }
    doc.DrawLine(r.Left, r.Top, r.Right, r.Top);
    doc.DrawLine(r.Right, r.Top, r.Right, r.Bottom);
    doc.DrawLine(r.Right, r.Bottom, r.Left, r.Bottom);
    doc.DrawLine(r.Left, r.Bottom, r.Left, r.Top);
    // The left margin is moved 200 twips into the frame so that the note starts inside it, and put
    // back afterwards. Without the restore, mFctCentredPicture would measure the next picture from
    // the shifted margin.
    const int keptMargin = doc.LeftMargin();
    doc.SetLeftMargin(r.Left + 200);
    doc.SetCurrentY(r.Top + 200);
    w.WriteText(kColumnNoCopy, kTextGraphNotDrawn, kModeEndLine);
    doc.SetLeftMargin(keptMargin);
}
}  // namespace

std::string msFctGraphPictureKey(int16_t kind) {
    // The range test keeps other kind numbers from indexing outside the three keys.
    return kind >= 0 && kind <= 2 ? kGraphPictureKeys[kind] : std::string();
}

std::string msFctAxisTitle(int16_t axis) {
    std::string title = msFctGetAxisDescription(axis);
    if (title.empty()) title = msFctGetResText(kTextAxisNumber) + " " + std::to_string(axis);
    return title;
}

GraphPageTitles mFctGraphPageTitles(const std::string& axisTitle, bool rotary) {
    GraphPageTitles t;
    t.Velocity = axisTitle + " - " + msFctGetResText(kTextVelocityGraph);
    t.Torque = axisTitle + " - " + msFctGetResText(rotary ? kTextTorqueGraph : kTextForceGraph);
    // The heading extends the plain torque title, which stays available without the margin remark.
    t.TorqueHeading = t.Torque + msFctGetResText(kTextWithoutTorqueMargin);
    t.Performance = axisTitle + " - " + msFctGetResText(kTextPerformanceWithMargin);
    return t;
}

MotorDriveLines mFctMotorDriveLines(int16_t axis) {
    // The axis is read here in one go, so that mSubWriteMotorDriveLines depends on plain values
    // and not on the axis store.
    MotorDriveLines d;
    d.ProductKey = msFctGetMotorProductKey(axis);
    d.Drive = msFctGetDrive(axis);
    d.MotorIdentifier = mnFctGetMotorIdentifier(axis);
    d.AmbientTemperature = mvFctGetAmbientTemperature(axis);
    d.VoltageValue = mdFctGetVoltageValue(axis);
    d.UserDefined = mnFctGetChkUserDefinedValue(axis);
    d.VoltageText = msFctGetVoltageText(axis);
    d.DriveVoltage = mdFctGetDriveVoltage(axis);
    d.PowerIndex = mnFctGetOptPowerIndex(axis);
    return d;
}

void mSubWriteMotorDriveLines(ReportWriter& w, const MotorDriveLines& d) {
    w.Write(kColumnText, "", kModeEndLine);
    w.WriteText(kColumnLabel, kTextProductKey, kModeAppend);
    // A missing product key still gets its line, with a "not available" text as the value, whereas
    // a missing drive drops its line.
    if (d.ProductKey.empty())
        w.WriteText(kColumnValue, kTextNotAvailable, kModeEndLine);
    else
        w.Write(kColumnValue, d.ProductKey, kModeEndLine);
    // The motor kind decides twice: servo motors show the ambient temperature here and a power
    // source after the drive, other motors show a voltage, and only when it is above 0.
    const bool servo = isServoMotor(d.MotorIdentifier);
    if (servo) {
        w.WriteText(kColumnLabel, kTextMotorAmbientTemperature, kModeAppend);
        w.Write(kColumnValue, msFctFormatNumber(d.AmbientTemperature), kModeEndLine);
    } else if (d.VoltageValue > 0) {
        w.WriteText(kColumnLabel, kTextVoltage, kModeAppend);
        w.Write(kColumnValue, msFctFormatNumber(d.VoltageValue), kModeAppend);
        w.Write(kColumnUnit, "Volt", kModeEndLine);
    }
    // Without a drive there is no drive line (its label would stay pending).
    if (d.Drive.empty()) return;
    w.WriteText(kColumnLabel, kTextDriveModule, kModeAppend);
    w.Write(kColumnValue, d.Drive, kModeEndLine);
    if (!servo) return;
    if (d.UserDefined == 0) {
        // Leaving before the label is written matters, since an appended label without a value
        // would stay pending.
        if (d.VoltageText.empty()) return;
        w.WriteText(kColumnLabel, kTextPowerSource, kModeAppend);
        w.Write(kColumnValue, d.VoltageText, kModeEndLine);
    } else {
        // A user-defined source is shown as its number followed by VAC for power index 0 and VDC
        // for other indexes.
        w.WriteText(kColumnLabel, kTextUserDefinedPowerSource, kModeAppend);
        w.Write(kColumnValue, msFctFormatNumber(d.DriveVoltage), kModeAppend);
        w.Write(kColumnText, d.PowerIndex == 0 ? " VAC" : " VDC", kModeEndLine);
    }
}

PictureRect mFctCentredPicture(const platform::view::PageDocument& doc, int top, int width, int height) {
    // The lower limit of 1 keeps the space positive when the margins take up the whole page width.
    const int space = std::max(doc.PageWidth() - doc.LeftMargin() - doc.RightMargin(), 1);
    if (width > space && width > 0) {
        // The height is scaled before width is overwritten, because the ratio needs the old width.
        // With 7200 twips of space, 9000 x 4995 becomes 7200 x 3996. The product is formed in 64
        // bits so that large sizes do not overflow an int.
        height = static_cast<int>(static_cast<long long>(height) * space / width);
        width = space;
    }
    PictureRect r;
    // Half of the unused space goes to the left: a 12240 wide page with margins of 1440 has 9360
    // twips of space, so a 9000 wide picture runs from 1620 to 10620.
    r.Left = doc.LeftMargin() + (space - width) / 2;
    r.Right = r.Left + width;
    r.Top = top;
    r.Bottom = top + height;
    return r;
}

void mSubWriteGraphPages(ReportWriter& w, platform::view::PageDocument& doc, const GraphPageTitles& titles,
                         const MotorDriveLines& lines, const std::array<bool, 3>& drawn) {
    // Page 1: the velocity picture 450 twips under the top margin, the
    // torque (force) heading 450 under it and its picture 450 under the heading; a heading in a
    // large font pushes its picture down rather than run into it.
    doc.NewPage();
    w.Write(kColumnText, "", kModeEndLine);
    w.mbBold = true;
    w.Write(kColumnNoCopy, titles.Velocity, kModeEndLine);
    PictureRect r = mFctCentredPicture(doc, std::max(doc.TopMargin() + kHeadingGap, doc.CurrentY()), kGraphPictureWidth,
                                       kGraphPictureHeight);
    placePicture(w, doc, r, kGraphPictureKeys[kGraphVelocity], drawn[kGraphVelocity]);
    // With a top margin of 1440 and a heading that ends above 1890, the velocity picture spans
    // 1890 to 6885, this heading starts at 7335 and the torque picture spans 7785 to 12780.
    doc.SetCurrentY(r.Bottom + kHeadingGap);
    w.mbBold = true;
    w.Write(kColumnNoCopy, titles.TorqueHeading, kModeEndLine);
    r = mFctCentredPicture(doc, std::max(r.Bottom + 2 * kHeadingGap, doc.CurrentY()), kGraphPictureWidth,
                           kGraphPictureHeight);
    placePicture(w, doc, r, kGraphPictureKeys[kGraphTorque], drawn[kGraphTorque]);

    // Page 2: heading, the collected motor and drive lines, the performance picture.
    doc.NewPage();
    w.Write(kColumnText, "", kModeEndLine);
    w.mbBold = true;
    w.Write(kColumnNoCopy, titles.Performance, kModeEndLine);
    // Capturing starts after the page heading, so that the heading is not collected with the motor
    // and drive lines. The count and the old texts are cleared first; otherwise a shorter block
    // would leave lines of an earlier run behind.
    w.mbCaptureLines = true;
    w.mnCapturedLineCount = 0;
    for (std::string& line : w.msCapturedLines) line.clear();
    mSubWriteMotorDriveLines(w, lines);
    // Capturing ends before the picture is placed, as a picture that was not drawn writes a note
    // through the same writer.
    w.mbCaptureLines = false;
    r = mFctCentredPicture(doc, std::max(doc.TopMargin() + kPerformanceTop, doc.CurrentY()), kGraphPictureWidth,
                           kGraphPictureHeight);
    placePicture(w, doc, r, kGraphPictureKeys[kGraphPerformance], drawn[kGraphPerformance]);
}

}  // namespace report
