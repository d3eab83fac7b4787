#pragma once
// Rules of the parameter grid that need no screen: the column-format text of the header, the
// numeric key filter of value cells, the column widths and the Enter move. The Qt grid
// (platform/qt/parameter_grid.h) and the windows' own rule modules build on them.
#include <string>
#include <vector>

namespace platform::grid {

// "^#|<Parameter|>Value": one column per "|"-separated part, a leading "^" centres it, "<"
// aligns it left, ">" right (left when none is given); the rest is the header text.
enum class GridAlign { Left, Centre, Right };
struct GridColumnFormat {
    std::string header;
    GridAlign align = GridAlign::Left;
};
std::vector<GridColumnFormat> mFctParseGridFormat(const std::string& format);

// Where a value cell takes a minus sign: never, only as the first key of an edit, or whenever
// the text is empty.
enum class MinusRule { Never, FirstKeyOnly, WhenEmpty };

// What the editor does with a key: drop it, insert it, or empty the text and then insert it.
enum class KeyVerdict { Refuse, Accept, Replace };

// The numeric key filter. key is one character ("\b" for Backspace). At the first key of an
// edit a separator, or a minus where the rule lets one in, replaces the old text untested;
// otherwise digits, the separator and an allowed minus are taken as numeric keys (one
// separator per text, a minus only into an empty text), and the first accepted key replaces
// the old text. Backspace is always inserted; every other key is dropped.
KeyVerdict mFctFilterNumericKey(const std::string& text, const std::string& key, bool firstKey, MinusRule minus,
                                const std::string& separator);

// Column widths that cut no text: each column its share of the available width, raised to the
// width its texts need; what that takes is given up by the columns with room to spare, in
// proportion to their room. When the room is not enough the widths add up to more than the
// available width (the grid scrolls).
std::vector<int> mFctFitColumnWidths(const std::vector<double>& shares, const std::vector<int>& needed, int available);

// The row Enter moves to: the next row, and from the last row in use (or beyond it) row 1.
int mnFctRowAfterEnter(int row, int lastRowInUse);

}  // namespace platform::grid

// The Qt grid's namespace names the rules too.
namespace platform::qt {
using grid::GridAlign;
using grid::GridColumnFormat;
using grid::KeyVerdict;
using grid::mFctFilterNumericKey;
using grid::mFctFitColumnWidths;
using grid::mFctParseGridFormat;
using grid::MinusRule;
using grid::mnFctRowAfterEnter;
}  // namespace platform::qt
