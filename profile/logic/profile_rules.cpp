/*
 * Holds the window's decisions as functions that take plain values and return a result for the
 * caller to apply: where a grid cursor lands, what a key does to the percent box, which motion
 * options show and where the panels go. They keep no state of their own; apart from the decimal
 * separator, which is read from a global, everything comes in as arguments. The remembered row,
 * saved text and design layout must therefore be passed in by the caller.
 */
#include "profile/logic/profile_rules.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "core/number_helpers.h"
#include "core/startup.h"

namespace profile {

SegmentCell mFctDecodeSegmentRow(int row, int rowsPerSegment) {
    const int r = row - 1;
    return {mnFctIntDivide(r, static_cast<int16_t>(rowsPerSegment)),
            mnFctWrapIndex(r, static_cast<int16_t>(rowsPerSegment))};
}

// Rows count from 1, segment and p from 0: with 8 rows per segment, segment 1 and p 1 give 8 * 1 +
// 1 + 1 = row 10.
int mnFctSegmentRow(int segment, int p, int rowsPerSegment) { return rowsPerSegment * segment + p + 1; }

bool mbFctIsFlagParameter(int p) { return p == 5 || p == 6; }

platform::qt::MinusRule mFctSegmentMinusRule(int p) {
    return p == 2 ? platform::qt::MinusRule::Never : platform::qt::MinusRule::WhenEmpty;
}

SegmentCursor mFctSegmentCursor(int row, int col, int rememberedRow, int rowsPerSegment, int lastSegmentRow, int topRow,
                                int bottomRow) {
    SegmentCursor c{row, kSegmentValueColumn, SegmentScroll::None, true};
    if (row > lastSegmentRow) {
        c.row = lastSegmentRow;
        c.remember = false;
        return c;
    }
    (void)col;
    // Row 1 is the p 0 row of the first segment and has no row above it, so the cursor goes to 2
    // from either direction.
    if (row <= 1) {
        c.row = 2;
    } else if (mFctDecodeSegmentRow(row, rowsPerSegment).p == 0) {
        // A p 0 row is skipped in the direction of travel. With 8 rows per segment, coming from
        // row 8 to 9 leads on to 10, and coming from 10 to 9 leads to 8. At the edge of the
        // visible rows the target lies just outside, hence the scroll.
        if (rememberedRow < row) {
            if (row == bottomRow) c.scroll = SegmentScroll::RowDown;
            c.row = row + 1;
        } else {
            if (row == topRow) c.scroll = SegmentScroll::RowUp;
            c.row = row - 1;
        }
    }
    return c;
}

SegmentCursor mFctSegmentFocusCursor(int row, int col, int rowsPerSegment) {
    (void)col;
    SegmentCursor c{std::max(row, 1), kSegmentValueColumn, SegmentScroll::None, false};
    // There is no earlier row to give a direction here, so a p 0 row is left downwards.
    if (mFctDecodeSegmentRow(c.row, rowsPerSegment).p == 0) c.row += 1;
    return c;
}

EnterMove mFctSegmentEnter(int row, bool inEditor, int lastSegmentRow, int bottomRow) {
    // Scrolling starts one row early: with bottomRow 10, moving to row 9 does not scroll but
    // moving to row 10 does.
    if (row < lastSegmentRow) return {row + 1, row + 1 > bottomRow - 1 ? SegmentScroll::RowDown : SegmentScroll::None};
    if (inEditor) return {row, SegmentScroll::None};
    return {1, SegmentScroll::ToTop};
}

GridCell mFctQuickSetupCursor(int row, int col, int rowsShown) {
    GridCell c{row, col};
    if (c.col == 0 || c.col == 2 || c.col < 0) c.col = 1;
    if (c.row < 1) c.row = 1;
    // With no rows shown there is no upper limit, and the row stays at 1 or more.
    if (rowsShown >= 1 && c.row > rowsShown) c.row = rowsShown;
    return c;
}

platform::qt::MinusRule mFctQuickSetupMinusRule(int col) {
    return col == 1 ? platform::qt::MinusRule::FirstKeyOnly : platform::qt::MinusRule::Never;
}

int mnFctSymmetricRampInput(bool trapezoidal, int input, double otherRampEntry) {
    // Inputs 3 and 4 mirror each other only while the other ramp's entry is 0, so a value entered
    // there is not overwritten; -1 means no partner.
    if (!trapezoidal || otherRampEntry != 0) return -1;
    if (input == 3) return 4;
    if (input == 4) return 3;
    return -1;
}

PercentBox mFctPercentKey(const std::string& text, const std::string& saved, const std::string& key, int code) {
    PercentBox box{text, saved, false};
    // The length check comes before the key is looked at, so an overlong text is cut to 3
    // characters whatever was pressed.
    if (text.size() >= 4) {
        box.text = text.substr(0, 3);
        box.saved = box.text;
        return box;
    }
    if (key.size() == 1 && std::isdigit(static_cast<unsigned char>(key[0]))) return box;
    if (code == 8 || code == 46) {
        box.saved = text;
    } else if (code == 9) {
        box.focusQuickSetup = true;
    } else {
        // Any other key is undone by going back to the saved text.
        box.text = saved;
    }
    return box;
}

namespace {

// The leading number of a text with "." or the locale separator as its decimal point; 0 when
// none can be read.
double leadingNumber(const std::string& text) {
    std::string s;
    bool separator = false;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) s += text[i++];
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (std::isdigit(static_cast<unsigned char>(ch))) {
            s += ch;
        } else if (!separator && ch == '.') {
            separator = true;
            s += '.';
        } else if (!separator && !gsDecimalSeparator.empty() &&
                   text.compare(i, gsDecimalSeparator.size(), gsDecimalSeparator) == 0) {
            separator = true;
            s += '.';
            // The loop's own increment steps over the last byte of the separator, which may be
            // longer than one. With a comma as separator, "12,5 %" is collected as "12.5" and
            // reading stops at the space.
            i += gsDecimalSeparator.size() - 1;
        } else {
            break;
        }
    }
    double v = 0;
    // from_chars ignores the locale, which is why the separator was rewritten as "."; a text
    // without digits fails and gives 0.
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    (void)ptr;
    return ec == std::errc() ? v : 0;
}

}  // namespace

std::string msFctNormalisePercent(const std::string& text) {
    const double v = leadingNumber(text);
    // Zero and unreadable text are treated alike and give an empty text.
    if (v == 0) return "";
    // Written with "." as the decimal point, whatever the locale.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string msFctTakeOverPercent(const std::string& text) {
    // Unreadable text counts as 0 here, so it is returned unchanged.
    if (text.empty() || leadingNumber(text) > 100) return "100";
    return text;
}

std::string msFctPercentOnSwitch(const std::string& text) {
    std::size_t a = text.find_first_not_of(' '), b = text.find_last_not_of(' ');
    const std::string trimmed = a == std::string::npos ? std::string() : text.substr(a, b - a + 1);
    // Only a bare "0" is replaced; "0.0" stays, and other texts keep their surrounding spaces.
    return trimmed == "0" ? "100" : text;
}

MotionModeCheck mFctCheckMotionMode(bool rotaryWindow, bool quickEmpty, bool profileEmpty, bool linearPossible,
                                    bool conversion, bool option1Selected, int16_t axisMode) {
    MotionModeCheck c;
    // The switch needs both tables empty, so entered data is never reinterpreted; the rotary
    // window needs the conversion as well.
    c.switchToLinear = quickEmpty && profileEmpty && linearPossible && (!rotaryWindow || conversion);
    if (!linearPossible) {
        c.showRotary = option1Selected;
        c.linearOptionEnabled = false;
    } else {
        c.linearOptionEnabled = true;
        // After an automatic switch the axis holds linear motion.
        c.showLinear = axisMode == 1 || c.switchToLinear;
    }
    return c;
}

std::string msFctPopupBandTool(const std::string& popupKey, bool rotaryWindow) {
    if (popupKey == "ClearProfile") return "vseVelocityClear";
    if (popupKey == "JerkLimitation") return "vseJerkLimitation";
    if (popupKey == "BrakeApplied") return "vseBrakeOption";
    // The three keys above work in both windows, the ones below only in the rotary one.
    if (!rotaryWindow) return "";
    if (popupKey == "RotaryMotion") return "vseVelocityRotary";
    if (popupKey == "LinearMotion") return "vseVelocityLinear";
    if (popupKey == "Dummy") return "Dummy";
    return "";
}

ProfileLayout mFctLayoutProfile(const ProfileLayout& design, int sw, int sh, bool minimised, int gridExtra) {
    // Work starts from a copy of the design layout. Passing an earlier result instead would add
    // the extra grid width a second time.
    ProfileLayout l = design;
    if (minimised || (sw < 8000 && sh < 4800)) return l;
    // For sw 12000 and a quick setup 3600 wide, at most 4000 - 3600 = 400 is added, and never a
    // negative amount.
    if (sw >= 8000 && gridExtra > 0) {
        // At most a third of the window for the grids.
        const int extra = std::min(gridExtra, std::max(sw / 3 - l.quickSetup.width, 0));
        l.quickSetup.width += extra;
        l.segmentPanel.width += extra;
        l.segmentGrid.width += extra;
    }
    if (sw >= 8000) {
        // The left edge depends on the final width, so this follows the widening.
        l.quickSetup.left = sw - l.quickSetup.width - 150;
        l.segmentPanel.left = l.quickSetup.left;
    }
    if (sh >= 4800) {
        const int h = sh - l.quickSetup.top - l.quickSetup.height - 840;
        if (h > 1000) {
            l.segmentPanel.height = h;
            l.segmentGrid.height = l.segmentPanel.height - l.segmentGrid.top - 90;
        }
        const int g = sh - 810;
        l.graphs.height = g;
        if (g > 1000) {
            // With sh 8000, g is 7190 and each panel gets 7190 / 2 - 30 = 3565. The torque panel's
            // top and both chart heights build on these new values, so they come after.
            l.velocityPanel.height = g / 2 - 30;
            l.torquePanel.height = g / 2 - 30;
            l.torquePanel.top = l.velocityPanel.top + l.velocityPanel.height + 30;
            l.velocityChart.height = l.velocityPanel.height - l.velocityChart.top - 30;
            l.torqueChart.height = l.torquePanel.height - l.torqueChart.top - 135;
        }
    }
    if (sw >= 8000) {
        // The velocity panel's left edge in the window: the graph area's left plus its own.
        const int w = l.segmentPanel.left - (l.graphs.left + l.velocityPanel.left) - 30;
        // The width ends 30 short of the segment panel, whose left edge was moved above. The graph
        // area takes it even when it is small, but the panels and charts keep their design widths
        // unless it exceeds 1000.
        l.graphs.width = w;
        if (w > 1000) {
            l.velocityPanel.width = w;
            l.torquePanel.width = w;
            l.velocityChart.width = l.velocityPanel.width - l.velocityChart.left - 90;
            l.torqueChart.width = l.torquePanel.width - l.torqueChart.left - 90;
        }
    }
    return l;
}

}  // namespace profile
