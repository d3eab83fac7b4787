/*
 * Lays out parameter grids and keeps their column widths and cursor in order. A layout clears the
 * grid, sets its header, widths, scroll bar and rows, then puts the cursor on row 1. The column
 * shares live in a helper object that is a child of the grid, found again by its object name, and
 * that object reapplies them on each resize. The move handlers correct the cursor after Enter, a
 * cell change or a loss of focus.
 */
#include "design/panel_grid.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

#include <utility>

#include "core/number_helpers.h"
#include "core/ui/ui_text.h"
#include "design/logic/panel_rules.h"
#include "platform/qt/parameter_grid.h"
#include "windows/window_slots.h"

using platform::qt::ParameterGrid;

namespace design {

namespace {

const char* const kKeeperName = "columnShares";

// The shares of one grid, applied again on each of its resizes.
class ColumnShareKeeper : public QObject {
public:
    // The grid is the QObject parent, so the keeper is destroyed with it and needs no other owner.
    explicit ColumnShareKeeper(ParameterGrid* grid) : QObject(grid), mGrid(grid) {
        setObjectName(QString::fromLatin1(kKeeperName));
        grid->installEventFilter(this);
    }
    std::vector<int> shares;

    void mSubApply() const {
        // From the grid's own width: a resize reaches this before the viewport follows.
        const QScrollBar* bar = mGrid->verticalScrollBar();
        const int inner =
            mGrid->width() - 2 * mGrid->frameWidth() - (bar != nullptr && bar->isVisible() ? bar->width() : 0);
        const int width = std::max(inner, 120);
        std::vector<double> fractions(static_cast<std::size_t>(mGrid->columnCount()), 0.0);
        int rest = 100;
        // The last column takes what is left: shares 50 and 20 on three columns leave it 30, and
        // shares adding up to more than 100 leave it 0.
        for (std::size_t c = 0; c < shares.size() && c + 1 < fractions.size(); ++c) {
            fractions[c] = shares[c];
            rest -= shares[c];
        }
        if (!fractions.empty()) fractions.back() = std::max(rest, 0);
        const std::vector<int> widths = platform::qt::mFctFitColumnWidths(fractions, mGrid->mnFctNeededWidths(), width);
        // The last column gets no width here because the header stretches it.
        for (std::size_t c = 0; c + 1 < widths.size(); ++c) mGrid->setColumnWidth(static_cast<int>(c), widths[c]);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == mGrid && event->type() == QEvent::Resize) mSubApply();
        return QObject::eventFilter(watched, event);
    }

private:
    ParameterGrid* mGrid;
};

// The cast rests on the name alone, so no other child of a grid may carry kKeeperName.
ColumnShareKeeper* keeperOf(ParameterGrid* grid) {
    for (QObject* child : grid->children())
        if (child->objectName() == QLatin1String(kKeeperName)) return static_cast<ColumnShareKeeper*>(child);
    return nullptr;
}

}  // namespace

QColor mFctStatusColour(int16_t status) {
    // Red sits in the low byte, so 0x0000FF gives (255, 0, 0).
    const int32_t rgb = mnFctGetCellColor(status);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

void mSubSetColumnShares(ParameterGrid* grid, const std::vector<int>& percents) {
    ColumnShareKeeper* keeper = keeperOf(grid);
    if (keeper == nullptr) keeper = new ColumnShareKeeper(grid);
    // A second call replaces the shares in the same keeper, so no second event filter is added.
    keeper->shares = percents;
    grid->horizontalHeader()->setStretchLastSection(true);
    keeper->mSubApply();
}

void mSubApplyColumnShares(ParameterGrid* grid) {
    if (const ColumnShareKeeper* keeper = keeperOf(grid)) keeper->mSubApply();
}

void mSubLayOutPanelGrid(ParameterGrid* grid, int16_t formatText, const std::vector<int>& shares, int32_t n) {
    grid->clearCells();
    grid->setFormatString(ui::text(formatText));
    grid->setRowHeightAll(mnFctTwipsToPixels(kGridRowTwips));
    mSubSetColumnShares(grid, shares);
    const GridRowLayout layout = mFctSizeGridRows(grid->viewport()->height(), mnFctTwipsToPixels(kGridRowTwips), n);
    grid->setVerticalScrollBarPolicy(layout.nScrollBars != 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    grid->setRows(layout.nRows);
    grid->setCurrentCellByProgram(1, 2);
    grid->setTopRow(1);
    grid->mnLastRowInUse = n;
}

// rowsInUse is read at each event, not copied, so a new count takes effect at once; the pointer
// must stay valid as long as the handlers are set.
void mSubPanelGridMoves(ParameterGrid* grid, const int32_t* rowsInUse, std::function<void(int32_t row)> openPickList,
                        std::function<void()> hidePickLists) {
    grid->FocusLost = [grid] {
        const int c = grid->Col() == 3 ? 2 : grid->Col();
        grid->setCurrentCell(-1, c);
    };
    grid->EnterPressed = [grid, rowsInUse](bool inEditor) {
        const PanelEnter m = mFctPanelEnter(grid->Row(), grid->Col(), inEditor, *rowsInUse);
        if (m.row <= grid->rowCount()) grid->setCurrentCell(m.row - 1, m.col);
        if (m.toTop) grid->setTopRow(1);
        return true;
    };
    // The column the user moved to decides about the pick list first; only then may the cursor
    // rule put the cursor elsewhere.
    grid->RowColChange = [grid, rowsInUse, open = std::move(openPickList), hide = std::move(hidePickLists)] {
        const int row = grid->Row();
        if (row < 1) return;
        if (grid->Col() == 0)
            open(row);
        else
            hide();
        const PanelCell c = mFctPanelCursor(row, grid->Col(), *rowsInUse);
        grid->setCurrentCellByProgram(c.row, c.col);
    };
}

}  // namespace design
