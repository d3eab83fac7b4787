#pragma once
// The rules of the motion profile windows that need no screen: the rows of the segment table,
// its cursor and Enter moves, the quick-setup cursor and symmetric ramps, the S-curve
// percentage box, the motion-mode check, the pop-up dispatch and the layout on resize.
#include <cstdint>
#include <string>

#include "platform/grid/grid_rules.h"

namespace profile {

// The motion mode of an axis's profile (its stored MotionMode): values in rotary or linear units.
enum class MotionMode : int16_t { Rotary = 0, Linear = 1 };
// The quick setup's profile shape (its stored QuickSetupMode, the place in the profile-mode list).
enum class QuickSetupShape : int16_t { Triangular = 0, Trapezoidal = 1 };

// Segment table geometry: R rows per segment (7 rotary, 6 linear), 25 segments, row 0 the
// header; segment i (from 0) parameter p on row R·i + p + 1.
inline constexpr int kSegmentCount = 25;
inline constexpr int kSegmentValueColumn = 2;
struct SegmentCell {
    int segment = 0;
    int p = 0;
};
SegmentCell mFctDecodeSegmentRow(int row, int rowsPerSegment);
int mnFctSegmentRow(int segment, int p, int rowsPerSegment);
bool mbFctIsFlagParameter(int p);  // p 5 and 6
// The minus rule of a segment value cell: never in a time row, else into an empty text.
platform::qt::MinusRule mFctSegmentMinusRule(int p);

// How the segment table scrolls after a cursor move.
enum class SegmentScroll { None, RowUp, RowDown, ToTop };

// The cursor after a row or column change of the segment table. remember: the new row becomes
// the remembered current row.
struct SegmentCursor {
    int row = 0;
    int col = 0;
    SegmentScroll scroll = SegmentScroll::None;
    bool remember = true;
};
SegmentCursor mFctSegmentCursor(int row, int col, int rememberedRow, int rowsPerSegment, int lastSegmentRow, int topRow,
                                int bottomRow);
// Where the focus puts the cursor: column 2, and off a start-velocity row one row down.
SegmentCursor mFctSegmentFocusCursor(int row, int col, int rowsPerSegment);
// Enter in the segment table: the next row (one row down where it is the last shown), or at
// the end back to the top.
struct EnterMove {
    int row = 0;
    SegmentScroll scroll = SegmentScroll::None;
};
EnterMove mFctSegmentEnter(int row, bool inEditor, int lastSegmentRow, int bottomRow);

// The quick-setup cursor: columns 0 and 2 lead to column 1, a row beyond the rows shown to
// the last one shown (rows 0: row 1).
struct GridCell {
    int row = 0;
    int col = 0;
};
GridCell mFctQuickSetupCursor(int row, int col, int rowsShown);
// The quick setup takes a minus only as the first key of the Data Entry column.
platform::qt::MinusRule mFctQuickSetupMinusRule(int col);
// Trapezoidal mode: the ramp input the entered ramp time is copied to (3 -> 4, 4 -> 3) when
// that one's Data Entry holds 0; -1 otherwise.
int mnFctSymmetricRampInput(bool trapezoidal, int input, double otherRampEntry);

// The S-curve percentage box. A key event of the bar (key: the typed character, "" for
// none; code the key code): the box text and the saved text afterwards, and whether the focus
// goes to the quick setup.
struct PercentBox {
    std::string text;
    std::string saved;
    bool focusQuickSetup = false;
};
PercentBox mFctPercentKey(const std::string& text, const std::string& saved, const std::string& key, int code);
// Normalising when editing begins: the leading number (read with "." or the locale separator)
// written again with "." as the decimal point, "" for 0.
std::string msFctNormalisePercent(const std::string& text);
// Taking over when editing ends: "100" for an empty box or a value above 100.
std::string msFctTakeOverPercent(const std::string& text);
// Switching the S-curve on: a box reading exactly "0" (trimmed) becomes "100".
std::string msFctPercentOnSwitch(const std::string& text);

// The motion-mode check of an activation. quickEmpty Q, profileEmpty P, linearPossible L,
// conversion C; option1Selected: the linear option shows; axisMode: the stored MotionMode.
struct MotionModeCheck {
    bool switchToLinear = false;      // run the full switch to linear motion
    bool showRotary = false;          // select option 0 without the handler, rotary tool
    bool showLinear = false;          // select option 1 without the handler, linear tool
    bool linearOptionEnabled = true;  // option 1 enabled afterwards
};
MotionModeCheck mFctCheckMotionMode(bool rotaryWindow, bool quickEmpty, bool profileEmpty, bool linearPossible,
                                    bool conversion, bool option1Selected, int16_t axisMode);

// The band tool a pop-up item stands for in a window ("" when the window's dispatch does not
// know it; "Dummy" in the rotary window stands for the velocity check box).
std::string msFctPopupBandTool(const std::string& popupKey, bool rotaryWindow);

// Layout on resize, in twips. The design rectangles come in, the laid-out ones go out.
struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TwipsRect&) const = default;
};
struct ProfileLayout {
    TwipsRect quickSetup, segmentPanel, segmentGrid, graphs, velocityPanel, torquePanel, velocityChart, torqueChart;
    bool operator==(const ProfileLayout&) const = default;
};
// gridExtra (twips): what the grids' texts need beyond the design's width; a window wide enough
// to follow its width gives the two grid panels that much more, taken from the graphs.
ProfileLayout mFctLayoutProfile(const ProfileLayout& design, int innerWidth, int innerHeight, bool minimised,
                                int gridExtra = 0);

}  // namespace profile
