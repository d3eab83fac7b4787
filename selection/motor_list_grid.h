#pragma once
// The candidate list of a selection window (vsfMotorList): one row per candidate of the window's
// candidate list in its current order, the optimum painted green, the selected candidate
// brown, the current row highlighted after the row's colour while the list has no focus. Rows
// and candidates count from 1 here, as the window's procedures do.
#include <QColor>
#include <QTableWidget>

#include <array>
#include <cstdint>
#include <string>

namespace selection {
class CandidateList;
}

class MotorListGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit MotorListGrid(QWidget* parent);

    static QColor OptimumColor() { return QColor(204, 255, 153); }
    static QColor SelectedColor() { return QColor(204, 200, 153); }
    static QColor FocusHighlightColor() { return QColor(224, 224, 224); }

    // The list the rows show (the window makes a new one when it loads).
    void setCandidates(selection::CandidateList* candidates) { mCandidates = candidates; }

    // The header from the list texts, no rows, no current cell.
    void mSubInitializeMotorListGrid();
    // The columns share the width; a verdict is never cut.
    void mSubSizeMotorListColumns();
    // A row per candidate in the current order; the row of the optimum (-1 none).
    int16_t mnFctFillMotorList();
    // The optimum's and the selected candidate's colours, and the highlight.
    void mSubFormatMotorList();
    void mSubPaintRow(int row, const QColor& color);
    // The candidate shown at a row (-1 none); the current row (0 none), set (out of range: none).
    int16_t mnFctCandidateAtRow(int row) const;
    int mnFctCurrentRow() const;
    void mSubSetCurrentRow(int row);
    // Scrolls a candidate's row to the top and makes it current.
    void mSubLocateMotor(int16_t k);
    // Row 1 shows the comparison of the axis's selected motor: mark, key, drive and voltage.
    void mSubWriteComparisonRow(const std::array<std::string, 4>& cells);
    // True while the rows are rebuilt: the current row's changes then mean nothing.
    bool mbFctFilling() const { return mbFilling; }
    // The highlight after the focus and the current row's colour.
    void mSubSetHighlight();

signals:
    // The list's menu is asked for at a place on the screen.
    void menuRequested(const QPoint& globalPosition);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    selection::CandidateList* mCandidates = nullptr;
    bool mbFilling = false;
    bool mbFocused = false;
};
