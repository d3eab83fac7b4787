#pragma once
// The segment table of a motion profile window: every segment's parameters with their entry,
// the calculated value and the unit, R rows a segment (7 rotary with the two flags, 6 linear).
// An edit writes the axis's segments; the window hears of it through Edited.
#include <QFrame>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>

#include "profile/logic/profile_rules.h"

class QLabel;

namespace platform::qt {
class ParameterGrid;
}

class SegmentTable : public QFrame {
    Q_OBJECT
public:
    // axis gives the window's axis number at each use.
    SegmentTable(std::function<int16_t()> axis, int rowsPerSegment, QWidget* parent);

    // An edit wrote the axis's segments.
    std::function<void()> Edited;
    // True while the window sets itself up: the cursor is not moved then.
    std::function<bool()> Initializing;

    void mSubSetColors(const QColor& panel);
    // The caption and the grid placed, the grid at its rectangle inside the panel.
    void mSubLayout(const QRect& grid);
    void mSubSizeColumns();
    // Width the grid's texts need with a scroll bar's room, in pixels.
    int mnNeededWidth() const;

    // The table of the axis's segments; recalculate fills the calculated column too.
    void mSubWriteSegmentTable(bool recalculate);
    void mSubUpdateSegmentResults();
    // The table's text at a cell.
    std::string msSegmentText(int row, int col) const;
    void mSubRowChange();
    void mSubScrollSegments(profile::SegmentScroll scroll);

    platform::qt::ParameterGrid* grid() const { return mGrid; }
    int mnRowsPerSegment() const { return mnPerSegment; }

private:
    void mSubWireGrid();
    void mSubInitializeSegmentGrid(int rows);
    void mSubSegmentAfterEdit(int row, int col);

    std::function<int16_t()> mAxis;
    int mnPerSegment;
    QLabel* mCaption = nullptr;
    platform::qt::ParameterGrid* mGrid = nullptr;
    int mnSegmentRows = 0;
    int mnSegmentCurrentRow = 2;
};
