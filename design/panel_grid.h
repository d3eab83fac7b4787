#pragma once
// What the grids of the load and mechanism panels share: their layout for n rows, the column
// shares kept over a resize, the cursor rules over the rows in use, and the colour of a value
// by its status.
#include <QColor>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace platform::qt {
class ParameterGrid;
}

// Twips of the window's design on the screen: 15 to the pixel.
inline int mnFctTwipsToPixels(int twips) { return twips / 15; }

namespace design {

constexpr int kGridRowTwips = 270;

// The text colour of a value of that status.
QColor mFctStatusColour(int16_t status);

// Column widths in percent of a grid's width, kept when the grid is resized (the last column
// takes the rest; no text of any column is cut).
void mSubSetColumnShares(platform::qt::ParameterGrid* grid, const std::vector<int>& percents);
void mSubApplyColumnShares(platform::qt::ParameterGrid* grid);

// The grid cleared and laid out for n data rows: header by a format text, column shares, rows
// sized with a scroll bar when they do not fit, cursor on row 1.
void mSubLayOutPanelGrid(platform::qt::ParameterGrid* grid, int16_t formatText, const std::vector<int>& shares,
                         int32_t n);

// Focus loss, Enter and the cursor rules over the rows in use. A move onto the label column of
// a row runs openPickList(row); any other move runs hidePickLists.
void mSubPanelGridMoves(platform::qt::ParameterGrid* grid, const int32_t* rowsInUse,
                        std::function<void(int32_t row)> openPickList, std::function<void()> hidePickLists);

}  // namespace design
