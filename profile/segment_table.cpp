/*
 * Shows an axis's motion segments in a grid with a fixed number of rows for each segment and keeps
 * grid, stored segments and solved results in step. mFctDecodeSegmentRow turns a grid row into a
 * segment and a parameter number p, and mnFctSegmentRow goes the other way; both need the same
 * mnPerSegment. mSubWriteSegmentTable fills the grid and sets mnSegmentRows, the bound the
 * callbacks test. After that, an edit runs mSubSegmentAfterEdit, which stores the value, solves
 * the segment, passes its end on to the next one and calls Edited.
 */
#include "profile/segment_table.h"

#include <QLabel>
#include <QStyle>

#include <algorithm>
#include <vector>

#include "calc/axis_data.h"
#include "calc/motion_segments.h"
#include "calc/segment_solver.h"
#include "core/number_helpers.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"
#include "core/units.h"
#include "fills/profile_graphs.h"
#include "platform/qt/parameter_grid.h"
#include "profile/logic/profile_rules.h"
#include "profile/profile_window_common.h"
#include "windows/command_failure.h"

using namespace profile_window;
using ui::qs;
using ui::text;

SegmentTable::SegmentTable(std::function<int16_t()> axis, int rowsPerSegment, QWidget* parent)
    : QFrame(parent), mAxis(std::move(axis)), mnPerSegment(rowsPerSegment) {
    mSubStylePanel(this, "vseVelProfile");
    mCaption = mFctBoldCaption(this);
    mGrid = new platform::qt::ParameterGrid(this);
    mGrid->setObjectName("vsfVelProfile");
    mGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mSubWireGrid();
}

void SegmentTable::mSubWireGrid() {
    platform::qt::ParameterGrid* s = mGrid;
    // The row is tested first so that only rows in use open; flag rows are refused because they
    // hold a check box, not a text.
    s->BeforeEdit = [this](int row, int col) {
        return row <= mnSegmentRows && col == profile::kSegmentValueColumn &&
               !profile::mbFctIsFlagParameter(profile::mFctDecodeSegmentRow(row, mnPerSegment).p);
    };
    s->MinusRuleOf = [this](int row, int) {
        return profile::mFctSegmentMinusRule(profile::mFctDecodeSegmentRow(row, mnPerSegment).p);
    };
    s->AfterEdit = [this](int row, int col) {
        mbFctRunWindowCommand(mAxis(), [this, row, col] { mSubSegmentAfterEdit(row, col); });
    };
    s->RowColChange = [this] { mSubRowChange(); };
    s->CellClick = [this] {
        if (mGrid->Row() > mnSegmentRows) {
            mGrid->setCurrentCellByProgram(mnSegmentRows, profile::kSegmentValueColumn);
            return;
        }
        const int p = profile::mFctDecodeSegmentRow(mGrid->Row(), mnPerSegment).p;
        if (mGrid->Col() == profile::kSegmentValueColumn && !profile::mbFctIsFlagParameter(p)) mGrid->mSubStartEdit();
    };
    s->FocusGained = [this] {
        const profile::SegmentCursor c = profile::mFctSegmentFocusCursor(mGrid->Row(), mGrid->Col(), mnPerSegment);
        if (c.row <= mnSegmentRows) mGrid->setCurrentCellByProgram(c.row, c.col);
    };
    // Rows here count the heading as row 0, while setCurrentCell counts without it, so row 8
    // becomes index 7. A target outside the grid moves nothing, the scroll still runs, and true
    // marks the key as handled.
    s->EnterPressed = [this](bool inEditor) {
        const profile::EnterMove m =
            profile::mFctSegmentEnter(mGrid->Row(), inEditor, mnSegmentRows, mGrid->BottomRow());
        if (m.row != mGrid->Row() && m.row >= 1 && m.row <= mGrid->rowCount())
            mGrid->setCurrentCell(m.row - 1, profile::kSegmentValueColumn);
        mSubScrollSegments(m.scroll);
        return true;
    };
}

void SegmentTable::mSubSetColors(const QColor& panel) {
    mSubFillBackground(this, panel);
    mGrid->setGridBackColor(panel);
}

void SegmentTable::mSubLayout(const QRect& grid) {
    mCaption->setGeometry(4, 2, width() - 8, 16);
    mGrid->setGeometry(grid);
}

void SegmentTable::mSubSizeColumns() { mGrid->mSubFitColumns({0.06, 0.35, 0.19, 0.19, 0.22}); }

int SegmentTable::mnNeededWidth() const {
    // Frame on both sides and the scroll bar, which is always on, come on top of the columns.
    int need = 2 * mGrid->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, mGrid);
    for (int w : mGrid->mnFctNeededWidths()) need += w;
    return need;
}

void SegmentTable::mSubInitializeSegmentGrid(int rows) {
    platform::qt::ParameterGrid* g = mGrid;
    g->clearCells();
    // Set before the cursor moves below, because the callbacks compare rows with it.
    mnSegmentRows = rows;
    mCaption->setText(text(kTextVelocityProfileCaption));
    g->setRowHeightAll(kRowPixels);
    g->setFormatString(text(kTextSegmentColumns));
    mSubSizeColumns();
    g->setRows(rows + 1);
    g->mnLastRowInUse = rows;
    // Each segment's last row closes its block with a rule.
    const int r = mnPerSegment;
    // With 7 rows a segment the rules go under rows 7, 14 and so on, as far as the table reaches.
    for (int i = 0; i < profile::kSegmentCount && r * (i + 1) <= rows; ++i)
        for (int c = 0; c < g->columnCount(); ++c) g->setCellRule(r * (i + 1), c, true);
    if (rows >= 2) {
        g->setCurrentCellByProgram(2, profile::kSegmentValueColumn);
        mnSegmentCurrentRow = 2;
    }
}

// Without recalculate the calculated column is set to 0; with it, the results are written once all
// entries are in. Painting is off during the loop so the cells appear together.
void SegmentTable::mSubWriteSegmentTable(bool recalculate) {
    const int r = mnPerSegment;
    mSubInitializeSegmentGrid(profile::kSegmentCount * r);
    platform::qt::ParameterGrid* g = mGrid;
    g->setUpdatesEnabled(false);
    for (int i = 0; i < profile::kSegmentCount; ++i) {
        for (int p = 0; p < r; ++p) {
            const int row = profile::mnFctSegmentRow(i, p, r);
            ParameterRecord rec;
            mSubGetSegmentParameter(mAxis(), static_cast<int16_t>(i), static_cast<int16_t>(p), rec);
            g->setTextMatrix(row, 1, qs(msFctGetResText(rec.TextID)));
            if (profile::mbFctIsFlagParameter(p)) {
                g->setCellChecked(row, 2, rec.Data == 1.0);
            } else {
                g->setTextMatrix(row, 2, qs(msFctFormatNumber(rec.Data)));
                if (!recalculate) g->setTextMatrix(row, 3, "0");
            }
            g->setTextMatrix(row, 4, qs(rec.UnitText));
        }
        g->setTextMatrix(profile::mnFctSegmentRow(i, 0, r), 0, QString::number(i + 1));
    }
    g->setUpdatesEnabled(true);
    if (recalculate) mSubUpdateSegmentResults();
    mnSegmentRows = profile::kSegmentCount * r;
    mSubSizeColumns();
}

// Passing -1 solves the whole profile into groups of five values, one group a segment: value p = 3
// of segment i = 2 is values[5 * 2 + 3], index 13. Rows of segments without a group, and
// parameters from p = 5 on, keep their text.
void SegmentTable::mSubUpdateSegmentResults() {
    std::vector<double> values;
    mSubCalcMotionProfile(mAxis(), -1, values, false, false);
    const int r = mnPerSegment;
    const int segments = std::min(fills::mnFctGroupCount(values), profile::kSegmentCount);
    for (int i = 0; i < segments; ++i)
        for (int p = 0; p < 5; ++p)
            mGrid->setTextMatrix(profile::mnFctSegmentRow(i, p, r), 3,
                                 qs(msFctFormatNumber(values[static_cast<std::size_t>(5 * i + p)])));
}

// Stores an edited cell and brings the following segment along. A flag is only stored as 1 or 0; a
// number is also formatted again, solved and shown.
void SegmentTable::mSubSegmentAfterEdit(int row, int col) {
    if (col != profile::kSegmentValueColumn || row < 1 || row > mnSegmentRows) return;
    const int16_t n = mAxis();
    const int r = mnPerSegment;
    const profile::SegmentCell cell = profile::mFctDecodeSegmentRow(row, r);
    const int s = cell.segment, p = cell.p;
    if (s < 0 || s >= profile::kSegmentCount) return;
    const int count = mnFctGetSegmentCount(n);
    if (profile::mbFctIsFlagParameter(p)) {
        mSubSetSegmentParameterValue(n, static_cast<int16_t>(s), static_cast<int16_t>(p),
                                     mGrid->CellChecked(row, col) ? 1.0 : 0.0);
    } else {
        ParameterRecord rec;
        mSubGetSegmentParameter(n, static_cast<int16_t>(s), static_cast<int16_t>(p), rec);
        // A text left as shown keeps the stored value unrounded.
        const std::string typed = mGrid->TextMatrix(row, col).toStdString();
        const double value = typed == msFctFormatNumber(rec.Data) ? rec.Data : mdFctVal(typed);
        const QString shown = qs(msFctFormatNumber(value));
        mGrid->setTextMatrix(row, col, shown);
        const int nextStart = profile::mnFctSegmentRow(s + 1, 0, r);
        // p = 1 is a segment's end and p = 0 the next one's start, so an entered end is copied
        // across to keep the segments joined. The last segment in use has no successor and skips
        // this.
        if (p == 1 && s < count - 1 && s + 1 < profile::kSegmentCount) {
            mGrid->setTextMatrix(nextStart, 2, shown);
            mSubSetSegmentParameterValue(n, static_cast<int16_t>(s + 1), 0, value);
        }
        mSubSetSegmentParameterValue(n, static_cast<int16_t>(s), static_cast<int16_t>(p), value);
        std::vector<double> solved;
        mSubCalcMotionProfile(n, static_cast<int16_t>(s), solved, false, false);
        // Gives solved the entries read below, with 0 for those the solver left out.
        solved.resize(6, 0.0);
        const double end = solved[1];
        // A solved end that isn't 0 replaces the next start in the entry, the calculated column
        // and the store; at 0 the next segment keeps the start it has.
        if (end != 0 && s < count - 1 && s + 1 < profile::kSegmentCount) {
            const QString e = qs(msFctFormatNumber(end));
            mGrid->setTextMatrix(nextStart, 2, e);
            mGrid->setTextMatrix(nextStart, 3, e);
            mSubSetSegmentParameterValue(n, static_cast<int16_t>(s + 1), 0, end);
        }
        for (int k = 0; k < 5; ++k)
            mGrid->setTextMatrix(profile::mnFctSegmentRow(s, k, r), 3,
                                 qs(msFctFormatNumber(solved[static_cast<std::size_t>(k)])));
    }
    mSubSizeColumns();
    if (Edited) Edited();
}

// Corrects the cursor after a move: the rule gets the new cell, the last remembered row and the
// visible range, and answers with a target cell and a scroll. mnSegmentCurrentRow changes only
// when the rule asks for it, so the next call still compares with the last remembered row.
void SegmentTable::mSubRowChange() {
    if (Initializing && Initializing()) return;
    platform::qt::ParameterGrid* g = mGrid;
    const profile::SegmentCursor c = profile::mFctSegmentCursor(g->Row(), g->Col(), mnSegmentCurrentRow, mnPerSegment,
                                                                mnSegmentRows, g->TopRow(), g->BottomRow());
    mSubScrollSegments(c.scroll);
    g->setCurrentCellByProgram(c.row, c.col);
    if (c.remember) mnSegmentCurrentRow = c.row;
}

void SegmentTable::mSubScrollSegments(profile::SegmentScroll scroll) {
    platform::qt::ParameterGrid* g = mGrid;
    switch (scroll) {
        case profile::SegmentScroll::RowDown: g->setTopRow(g->TopRow() + 1); break;
        // Row 1 is the first under the heading, so scrolling up stops there.
        case profile::SegmentScroll::RowUp: g->setTopRow(std::max(g->TopRow() - 1, 1)); break;
        case profile::SegmentScroll::ToTop: g->setTopRow(1); break;
        case profile::SegmentScroll::None: break;
    }
}

std::string SegmentTable::msSegmentText(int row, int col) const { return mGrid->TextMatrix(row, col).toStdString(); }
