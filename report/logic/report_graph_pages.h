#pragma once
// The report's two graph pages: the velocity and the torque (force) pictures on the first, the
// performance picture under a short block of motor and drive lines on the second. The pictures
// are drawn elsewhere; here they are placed by key, each centred between the margins at the
// charts' size (scaled down where the page is narrower), and a picture that could not be drawn
// leaves an empty frame with a note instead.
#include <array>
#include <cstdint>
#include <string>

#include "report/logic/report_writer.h"

namespace platform::view {
class PageDocument;
}

namespace report {

// The report's picture charts, in twips: the size every graph picture is drawn and placed at.
inline constexpr int kGraphPictureWidth = 9000;
inline constexpr int kGraphPictureHeight = 4995;
// The resolution the graph pictures are drawn at for their place on the page: 9000 twips
// (6.25 in) are 1875 pixels.
inline constexpr double kGraphPictureDpi = 300;

// The three graphs, by the kind number the picture renderer takes, and their picture keys.
inline constexpr int16_t kGraphVelocity = 0;
inline constexpr int16_t kGraphTorque = 1;
inline constexpr int16_t kGraphPerformance = 2;
inline constexpr const char* kGraphPictureKeys[3] = {"VelocityGraph", "TorqueGraph", "PerformanceGraph"};
// The key of a kind; empty for any other number.
std::string msFctGraphPictureKey(int16_t kind);

// The axis's description, or "Axis #" and the axis number after a blank when it is empty.
std::string msFctAxisTitle(int16_t axis);

// The headings of the graph pages of an axis title.
struct GraphPageTitles {
    std::string Velocity;       // title - "Velocity Graph"
    std::string Torque;         // title - "Torque Graph" (linear: "Force Graph")
    std::string TorqueHeading;  // the torque (force) title and " without minimum torque margin applied"
    std::string Performance;    // title - "Performance Curves (with minimum torque margin applied)"
};
GraphPageTitles mFctGraphPageTitles(const std::string& axisTitle, bool rotary);

// What the motor and drive lines show.
struct MotorDriveLines {
    std::string ProductKey, Drive, VoltageText;
    int16_t MotorIdentifier = 0;
    double AmbientTemperature = 0, VoltageValue = 0, DriveVoltage = 0;
    int16_t UserDefined = 0, PowerIndex = 0;
};
MotorDriveLines mFctMotorDriveLines(int16_t axis);
// Writes the lines (label column 8, value 38, unit 51), starting with an empty line. The
// temperature and power-source lines belong to the servo motors of either kind.
void mSubWriteMotorDriveLines(ReportWriter& w, const MotorDriveLines& data);

// A rectangle of width x height twips centred between the document's margins with its top at
// top; a picture wider than the space between the margins is scaled down to it, keeping its
// proportions.
struct PictureRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const PictureRect&) const = default;
};
PictureRect mFctCentredPicture(const platform::view::PageDocument& doc, int top, int width, int height);

// Appends the two pages to the writer's document. drawn[k] tells whether the picture of kind k
// was drawn; the motor and drive lines are collected into the writer's captured lines.
void mSubWriteGraphPages(ReportWriter& w, platform::view::PageDocument& doc, const GraphPageTitles& titles,
                         const MotorDriveLines& lines, const std::array<bool, 3>& drawn);

}  // namespace report
