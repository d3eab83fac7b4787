/*
 * Shows the axis's motion segments as a table, one block of rows per segment, and takes edits back
 * into the axis. Column 2 holds the entries, column 3 the solved results and column 4 the units.
 * An edited value is stored, its segment is solved again, and the end velocity is handed to the
 * next segment as its start velocity so that neighbouring segments join. The graphs follow each
 * edit, using the texts of this table for their units. Rows are mapped to segment and parameter by
 * the profile rules, with seven or six rows per block.
 */
#include "profile/profile_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QResizeEvent>
#include <QToolBar>

#include <cmath>
#include <exception>

#include "calc/axis_data.h"
#include "calc/axis_store.h"
#include "calc/chain_walk.h"
#include "calc/linear_output.h"
#include "calc/mechanism_chain.h"
#include "calc/motion_segments.h"
#include "calc/quick_setup.h"
#include "calc/scurve.h"
#include "calc/segment_solver.h"
#include "core/help.h"
#include "core/message_system.h"
#include "core/number_helpers.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/units.h"
#include "platform/qt/chart_view.h"
#include "platform/qt/parameter_grid.h"
#include "platform/qt/tool_bands.h"
#include "profile/logic/profile_graphs.h"
#include "profile/profile_window_common.h"
#include "windows/axis_tree.h"
#include "windows/window_slots.h"

using namespace profile_window;

// ---- segment table ----

void ProfileWindow::mSubInitializeSegmentGrid(int rows) {
    platform::qt::ParameterGrid* g = mVelProfile;
    g->clearCells();
    mnSegmentRows = rows;
    mVelProfileCaption->setText(text(kTextVelocityProfileCaption));
    g->setRowHeightAll(kRowPixels);
    g->setFormatString(text(kTextSegmentColumns));
    mSubSizeColumns();
    // One more than the segment rows, because row 0 is the header.
    g->setRows(rows + 1);
    g->mnLastRowInUse = rows;
    // Each segment's last row closes its block with a rule.
    const int r = mnRowsPerSegment();
    // With seven rows per segment the rules fall on rows 7, 14 and so on up to 175. The second
    // condition stops at the last whole block when the table is shorter.
    for (int i = 0; i < profile::kSegmentCount && r * (i + 1) <= rows; ++i)
        for (int c = 0; c < g->columnCount(); ++c) g->setCellRule(r * (i + 1), c, true);
    // Row 2 is the first segment's end velocity; the cursor starts there because it is kept off
    // start-velocity rows. The remembered row has to agree with the new cursor, or the next cursor
    // move would be judged from the wrong row.
    if (rows >= 2) {
        g->setCurrentCellByProgram(2, profile::kSegmentValueColumn);
        mnSegmentCurrentRow = 2;
    }
}

void ProfileWindow::mSubWriteSegmentTable(bool recalculate) {
    const int r = mnRowsPerSegment();
    mSubInitializeSegmentGrid(profile::kSegmentCount * r);
    platform::qt::ParameterGrid* g = mVelProfile;
    // Repainting is held back while up to 175 rows are filled, and switched on again after the
    // loop.
    g->setUpdatesEnabled(false);
    for (int i = 0; i < profile::kSegmentCount; ++i) {
        for (int p = 0; p < r; ++p) {
            const int row = profile::mnFctSegmentRow(i, p, r);
            ParameterRecord rec;
            mSubGetSegmentParameter(axis(), static_cast<int16_t>(i), static_cast<int16_t>(p), rec);
            g->setTextMatrix(row, 1, qs(msFctGetResText(rec.TextID)));
            if (profile::mbFctIsFlagParameter(p)) {
                // A flag row shows a check mark instead of a number and gets no result in column
                // 3; only a stored value of exactly 1 counts as set.
                g->setCellChecked(row, 2, rec.Data == 1.0);
            } else {
                g->setTextMatrix(row, 2, qs(msFctShownValue(rec, true)));
                if (!recalculate) g->setTextMatrix(row, 3, "0");
            }
            g->setTextMatrix(row, 4, qs(mFctDisplayRecord(rec, true).UnitText));
        }
        g->setTextMatrix(profile::mnFctSegmentRow(i, 0, r), 0, QString::number(i + 1));
    }
    g->setUpdatesEnabled(true);
    // The results come last because they go into rows that the loop above has set up.
    if (recalculate) mSubUpdateSegmentResults();
    mnSegmentRows = profile::kSegmentCount * r;
    mSubSizeColumns();
}

void ProfileWindow::mSubUpdateSegmentResults() {
    std::vector<double> values;
    mSubCalcMotionProfile(axis(), -1, values, false, false);
    const int r = mnRowsPerSegment();
    // The smaller count keeps both the reads from values and the writes to the table in range.
    // Rows of segments without a result keep their present text.
    const int segments = std::min(profile::mnFctGroupCount(values), profile::kSegmentCount);
    for (int i = 0; i < segments; ++i)
        for (int p = 0; p < 5; ++p)
            mVelProfile->setTextMatrix(profile::mnFctSegmentRow(i, p, r), 3,
                                       msShownSegmentValue(i, p, values[static_cast<std::size_t>(5 * i + p)]));
}

// Formats a number with the unit and rounding of the given segment parameter. Only the local
// record is changed, so the stored value stays as it is.
QString ProfileWindow::msShownSegmentValue(int segment, int p, double value) const {
    ParameterRecord rec;
    mSubGetSegmentParameter(axis(), static_cast<int16_t>(segment), static_cast<int16_t>(p), rec);
    rec.Data = value;
    return qs(msFctShownValue(rec, true));
}

void ProfileWindow::mSubCalculateAndDisplayProfile() {
    if (mnFctGetSegmentCount(axis()) == 0) return;
    mSubUpdateSegmentResults();
    mSubDisplayVelocityGraph(true);
    mSubDisplaySecondGraph(true);
}

void ProfileWindow::mSubSegmentAfterEdit(int row, int col) {
    if (col != profile::kSegmentValueColumn || row < 1 || row > mnSegmentRows) return;
    const int16_t n = axis();
    const int r = mnRowsPerSegment();
    const profile::SegmentCell cell = profile::mFctDecodeSegmentRow(row, r);
    const int s = cell.segment, p = cell.p;
    if (s < 0 || s >= profile::kSegmentCount) return;
    const int count = mnFctGetSegmentCount(n);
    // A flag is stored without solving the segment again; the graphs at the end are still
    // refreshed.
    if (profile::mbFctIsFlagParameter(p)) {
        mSubSetSegmentParameterValue(n, static_cast<int16_t>(s), static_cast<int16_t>(p),
                                     mVelProfile->CellChecked(row, col) ? 1.0 : 0.0);
    } else {
        // The value is typed in the unit the row shows.
        ParameterRecord rec;
        mSubGetSegmentParameter(n, static_cast<int16_t>(s), static_cast<int16_t>(p), rec);
        // A text left as shown keeps the stored value unrounded.
        const std::string typed = mVelProfile->TextMatrix(row, col).toStdString();
        const double value =
            typed == msFctShownValue(rec, true) ? rec.Data : mdFctDataFromDisplay(rec, mdFctVal(typed), true);
        const QString shown = msShownSegmentValue(s, p, value);
        mVelProfile->setTextMatrix(row, col, shown);
        const int nextStart = profile::mnFctSegmentRow(s + 1, 0, r);
        // An end velocity typed on row 2 of a rotary table also goes to row 8, the next segment's
        // start velocity. The last segment in use has no follower to update.
        if (p == 1 && s < count - 1 && s + 1 < profile::kSegmentCount) {
            mVelProfile->setTextMatrix(nextStart, 2, shown);
            mSubSetSegmentParameterValue(n, static_cast<int16_t>(s + 1), 0, value);
        }
        // Stored before the solver runs, because the solver works from the axis's data and would
        // otherwise see the old entry.
        mSubSetSegmentParameterValue(n, static_cast<int16_t>(s), static_cast<int16_t>(p), value);
        std::vector<double> solved;
        mSubCalcMotionProfile(n, static_cast<int16_t>(s), solved, false, false);
        // Padding with zeros keeps the reads of solved[1] and of the five results below in range
        // when the solver returns less.
        solved.resize(6, 0.0);
        const double end = solved[1];
        // Editing a time, acceleration or distance can change the solved end velocity too, so the
        // next segment's start follows it. A solved end of 0 is not passed on, and the next
        // segment keeps its start.
        if (end != 0 && s < count - 1 && s + 1 < profile::kSegmentCount) {
            const QString e = msShownSegmentValue(s + 1, 0, end);
            mVelProfile->setTextMatrix(nextStart, 2, e);
            mVelProfile->setTextMatrix(nextStart, 3, e);
            mSubSetSegmentParameterValue(n, static_cast<int16_t>(s + 1), 0, end);
        }
        // Only the edited segment's results are rewritten here; apart from the next start
        // velocity, the other rows keep theirs.
        for (int k = 0; k < 5; ++k)
            mVelProfile->setTextMatrix(profile::mnFctSegmentRow(s, k, r), 3,
                                       msShownSegmentValue(s, k, solved[static_cast<std::size_t>(k)]));
    }
    mSubSizeColumns();
    // Both graphs are refilled for the whole profile, since an edit can change the next segment as
    // well.
    mSubDisplayVelocityGraph(true);
    mSubDisplaySecondGraph(true);
}

void ProfileWindow::mSubSegmentRowChange() {
    if (mbInitialize) return;
    platform::qt::ParameterGrid* g = mVelProfile;
    const profile::SegmentCursor c = profile::mFctSegmentCursor(
        g->Row(), g->Col(), mnSegmentCurrentRow, mnRowsPerSegment(), mnSegmentRows, g->TopRow(), g->BottomRow());
    mSubScrollSegments(c.scroll);
    g->setCurrentCellByProgram(c.row, c.col);
    if (c.remember) mnSegmentCurrentRow = c.row;
}

void ProfileWindow::mSubScrollSegments(int scroll) {
    platform::qt::ParameterGrid* g = mVelProfile;
    if (scroll == 1) g->setTopRow(g->TopRow() + 1);
    if (scroll == -1) g->setTopRow(std::max(g->TopRow() - 1, 1));
    if (scroll == -2) g->setTopRow(1);
}

std::string ProfileWindow::msSegmentText(int row, int col) const {
    return mVelProfile->TextMatrix(row, col).toStdString();
}
