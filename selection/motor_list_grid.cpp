/*
 * Shows a candidate list as table rows and keeps the row colours and the selection highlight in
 * step with it. The candidate list owns the order: the grid asks it which candidate belongs to a
 * row and which row a candidate has, converting between its positions from 0 and the grid's rows
 * from 1. A fill rebuilds header and rows and then sizes the columns; colouring is a separate step
 * that must follow, since new cells carry no colour. Focus changes only alter the highlight in the
 * palette.
 */
#include "selection/motor_list_grid.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHeaderView>

#include <algorithm>

#include "core/text_ids.h"
#include "core/ui/ui_text.h"
#include "selection/logic/candidate_list.h"
#include "selection/logic/selection_rules.h"

namespace {
using ui::qs;
constexpr int kGridMargin = 12;  // 180 twips
constexpr int kRowHeight = 18;   // 270 twips
}  // namespace

MotorListGrid::MotorListGrid(QWidget* parent) : QTableWidget(parent) {
    setObjectName("vsfMotorList");
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    // The last column takes whatever width the four computed ones leave.
    horizontalHeader()->setStretchLastSection(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // the columns share the width
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

void MotorListGrid::mSubInitializeMotorListGrid() {
    // Clearing and resetting the current cell can emit change signals; the flag lets their
    // receivers ask mbFctFilling and ignore them.
    mbFilling = true;
    clear();
    // clear drops the cells but keeps the row count, so the rows are removed separately.
    setRowCount(0);
    const QStringList columns = ui::text(kTextListHeader).split(QChar('|'));
    setColumnCount(static_cast<int>(columns.size()));
    for (int c = 0; c < columns.size(); ++c) {
        QString h = columns[c];
        Qt::Alignment align = Qt::AlignLeft;
        // A leading ^, < or > in a heading is a format mark, not text: "^No" becomes a centred
        // "No".
        if (h.startsWith('^')) align = Qt::AlignHCenter;
        if (h.startsWith('^') || h.startsWith('<') || h.startsWith('>')) h.remove(0, 1);
        auto* item = new QTableWidgetItem(h);
        item->setTextAlignment(align | Qt::AlignVCenter);
        setHorizontalHeaderItem(c, item);
    }
    mSubSizeMotorListColumns();
    setCurrentCell(-1, -1);
    clearSelection();
    mbFilling = false;
}

void MotorListGrid::mSubSizeMotorListColumns() {
    // The viewport is measured, not the widget, so frame and vertical scroll bar are already off.
    // In a very narrow window a share can shrink to nothing or below, hence the floor of 8 pixels.
    const std::array<int, 4> widths = selection::mFctMotorListColumnWidths(viewport()->width() - kGridMargin);
    for (int c = 0; c < 4 && c < columnCount(); ++c)
        setColumnWidth(c, std::max(widths[static_cast<std::size_t>(c)], 8));
    // A verdict is never cut: its column is at least as wide as its longest text.
    if (columnCount() < 2) return;
    // Filler rows have no item and are passed over. The result can only widen column 1 beyond its
    // share, never narrow it.
    int widest = 0;
    for (int r = 0; r < rowCount(); ++r)
        if (const QTableWidgetItem* it = item(r, 1))
            widest = std::max(widest, fontMetrics().horizontalAdvance(it->text()));
    setColumnWidth(1, std::max(columnWidth(1), widest + kGridMargin));
}

// Row 1 is position 0 in the current order. Filler rows below the last candidate, and a grid
// without a list, give -1.
int16_t MotorListGrid::mnFctCandidateAtRow(int row) const {
    if (mCandidates == nullptr || row < 1 || row > mCandidates->Count()) return -1;
    return mCandidates->mnFctFindMotorRow(static_cast<int16_t>(row - 1));
}

// Qt's -1 for no current row becomes 0 here.
int MotorListGrid::mnFctCurrentRow() const { return currentRow() + 1; }

void MotorListGrid::mSubSetCurrentRow(int row) {
    if (row < 1 || row > rowCount()) {
        setCurrentCell(-1, -1);
        return;
    }
    setCurrentCell(row - 1, 0);
}

// A candidate list must have been set, as it is used without a null check. Cells from an earlier
// fill are deleted, so item pointers must not be kept across this call.
int16_t MotorListGrid::mnFctFillMotorList() {
    const int16_t n = mCandidates->Count();
    mSubInitializeMotorListGrid();
    // The initialization has just cleared the flag, so it is raised again for the rows.
    mbFilling = true;
    // The row count includes a header row, which Qt keeps apart: 5 candidates give 24 - 1 = 23
    // rows, 30 give 31 - 1 = 30.
    setRowCount(selection::mnFctMotorListRowCount(n) - 1);
    for (int r = 1; r <= n; ++r) {
        const int16_t k = mnFctCandidateAtRow(r);
        if (k < 0) continue;
        const selection::CandidateRowTexts t = mCandidates->RowTexts(k);
        const QString cells[] = {QString::number(r), qs(t.Verdict), qs(t.ProductKey), qs(t.Drive), qs(t.Voltage)};
        for (int c = 0; c < 5; ++c) {
            auto* it = new QTableWidgetItem(cells[c]);
            it->setTextAlignment((c < 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
            setItem(r - 1, c, it);
        }
    }
    mbFilling = false;
    // The sizing during initialization saw no rows; only now can the verdict texts be measured.
    mSubSizeMotorListColumns();
    // The call needs a place for this flag; its value is not used here.
    bool fallback = false;
    return mCandidates->mnFctOptimumRow(fallback);
}

// An invalid colour takes the row's own background away again. Rows out of range are ignored.
void MotorListGrid::mSubPaintRow(int row, const QColor& color) {
    if (row < 1 || row > rowCount()) return;
    for (int c = 0; c < columnCount(); ++c) {
        QTableWidgetItem* it = item(row - 1, c);
        // Filler cells get an empty item, because a background can only be set on an item and the
        // colour should span the row.
        if (it == nullptr) {
            it = new QTableWidgetItem;
            setItem(row - 1, c, it);
        }
        if (color.isValid())
            it->setBackground(color);
        else
            it->setBackground(QBrush());
    }
}

// Rows coloured earlier are not reset here; that takes a new fill or mSubPaintRow with an invalid
// colour. When one candidate is both optimum and selected, its row gets the optimum's colour.
void MotorListGrid::mSubFormatMotorList() {
    const int optimumRow = mCandidates->mnFctRowOf(mCandidates->Optimum());
    const int selectedRow = mCandidates->mnFctRowOf(mCandidates->Selected());
    if (selectedRow != -1 && selectedRow != optimumRow) mSubPaintRow(selectedRow + 1, SelectedColor());
    if (optimumRow != -1) mSubPaintRow(optimumRow + 1, OptimumColor());
    mSubSetHighlight();
}

// Qt draws the highlight over a selected row's background, which would hide its colour. Without
// focus the highlight therefore takes on that colour, or the plain base colour for other rows.
void MotorListGrid::mSubSetHighlight() {
    QColor c = FocusHighlightColor();
    if (!mbFocused) {
        const int row = mnFctCurrentRow();
        // A missing optimum gives -1 + 1 = 0, which the row > 0 tests below keep from matching a
        // grid without a current row.
        const int optimumRow = mCandidates != nullptr ? mCandidates->mnFctRowOf(mCandidates->Optimum()) + 1 : 0;
        const int selectedRow = mCandidates != nullptr ? mCandidates->mnFctRowOf(mCandidates->Selected()) + 1 : 0;
        if (row > 0 && row == optimumRow)
            c = OptimumColor();
        else if (row > 0 && row == selectedRow)
            c = SelectedColor();
        else
            c = palette().color(QPalette::Base);
    }
    QPalette p = palette();
    // Both colour groups are set so that the row looks the same when its window is not the active
    // one.
    p.setColor(QPalette::Active, QPalette::Highlight, c);
    p.setColor(QPalette::Inactive, QPalette::Highlight, c);
    p.setColor(QPalette::Active, QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    setPalette(p);
}

void MotorListGrid::mSubLocateMotor(int16_t k) {
    // Only sort orders 0 to 3 are followed; with another order, or a negative candidate, the view
    // stays where it is.
    if (k < 0 || mCandidates->SortOrder() < 0 || mCandidates->SortOrder() > 3) return;
    const int16_t r = mCandidates->mnFctRowOf(k);
    if (r < 0 || r >= rowCount()) return;
    QTableWidgetItem* it = item(r, 0);
    if (it != nullptr) scrollToItem(it, QAbstractItemView::PositionAtTop);
    const int top = rowAt(0);
    setCurrentCell(top >= 0 ? top : r, 0);
}

// The cells go to columns 1 to 4 and the number column is left alone. Existing items are reused,
// so a background already painted on them stays.
void MotorListGrid::mSubWriteComparisonRow(const std::array<std::string, 4>& cells) {
    if (rowCount() < 1) setRowCount(1);
    for (int c = 0; c < 4; ++c) {
        QTableWidgetItem* it = item(0, c + 1);
        if (it == nullptr) {
            it = new QTableWidgetItem;
            it->setTextAlignment((c < 1 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
            setItem(0, c + 1, it);
        }
        it->setText(qs(cells[static_cast<std::size_t>(c)]));
    }
}

void MotorListGrid::focusInEvent(QFocusEvent* event) {
    // The flag has to change before mSubSetHighlight, which reads it to choose the colour.
    mbFocused = true;
    mSubSetHighlight();
    QTableWidget::focusInEvent(event);
}

void MotorListGrid::focusOutEvent(QFocusEvent* event) {
    mbFocused = false;
    mSubSetHighlight();
    QTableWidget::focusOutEvent(event);
}

void MotorListGrid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    // The column widths are shares of the viewport, so each new size needs them again.
    mSubSizeMotorListColumns();
}

void MotorListGrid::contextMenuEvent(QContextMenuEvent* event) {
    // The grid builds no menu itself; it passes on the screen position and accepts the event so
    // that it does not travel on to the parent.
    emit menuRequested(event->globalPos());
    event->accept();
}
