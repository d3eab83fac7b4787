#pragma once
// The parameter grid: an editable table of parameter rows over QTableWidget. Row 0 is the
// header (from a column-format text such as "^#|<Parameter|<Data Entry"); data rows count
// from 1. Value cells open a plain editor whose keys pass the numeric key filter, the first
// accepted key replacing the old text; list cells open a drop-down of "|"-separated texts;
// check-box cells toggle. Enter moves one row down and wraps to row 1 after the last row in use.
// A grid that has the focus shows its current cell light grey with navy text.
//
// The owner decides through hooks; changes the program makes (texts, checks, the current cell)
// never reach the after-edit or row-change hooks.
#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QTableWidget>

#include <functional>
#include <optional>
#include <string>

#include "platform/grid/grid_rules.h"

namespace platform::qt {

class ParameterGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit ParameterGrid(QWidget* parent = nullptr);

    // Header and alignment from the format text; the number of columns follows it.
    void setFormatString(const QString& format);
    // Rows including the header row (at least 1).
    void setRows(int rows);
    int Rows() const { return rowCount() + 1; }
    // Clears every text and check of the data rows.
    void clearCells();
    void setRowHeightAll(int pixels);
    // Column widths from shares of the available width (in pixels; the viewport's width when
    // 0 or less) that cut no text of the header or the cells (mFctFitColumnWidths).
    void mSubFitColumns(const std::vector<double>& shares, int available = 0);
    // The width each column's texts need, header included.
    std::vector<int> mnFctNeededWidths() const;

    // Row 0 is the header row's cell.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // A check-box cell (no text).
    void setCellChecked(int row, int col, bool checked);
    bool CellChecked(int row, int col) const;
    bool isCheckCell(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor& colour);
    void setCellBackColor(int row, int col, const QColor& colour);
    // A rule under the cell (a group's last row).
    void setCellRule(int row, int col, bool rule);
    bool CellRule(int row, int col) const;
    // The colour of cells without a colour of their own and of the empty area.
    void setGridBackColor(const QColor& colour);

    // Current cell (row 0 / column -1 when none). Setting it is a program change: the
    // row-change hook is skipped for it.
    int Row() const;
    int Col() const;
    void setCurrentCellByProgram(int row, int col);
    // First and last (fully or partly) visible data rows, and scrolling so that a row is the
    // first visible one.
    int TopRow() const;
    int BottomRow() const;
    void setTopRow(int row);

    // The decimal separator value cells take: the grid's own when set, else the default every
    // grid shares ("." until the program sets its locale's at start).
    static void mSubSetDefaultDecimalSeparator(const std::string& separator);
    void setDecimalSeparator(const std::string& separator) { msSeparator = separator; }
    std::string DecimalSeparator() const;

    // The last row that takes input: Enter wraps from it to row 1.
    int mnLastRowInUse = 0;

    // Starts an edit of the current cell as the user's click would.
    void mSubStartEdit();
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
    // The open editor's text ("" without one) and its replacement.
    QString EditText() const;
    void setEditText(const QString& text);
    // Ends the open edit as Enter would, without moving the cursor.
    void mSubCommitEdit();
    // Types a key into the open editor through the key filter (tests and the grid itself).
    void mSubTypeKey(const QString& key);
    bool mbFreeTextEdit() const;

    // Hooks (all optional).
    // Before an edit: false cancels it. A list cell sets the offered texts with setEditList.
    std::function<bool(int row, int col)> BeforeEdit;
    void setEditList(const QStringList& texts) { mEditList = texts; }
    // The minus rule of a value cell (default: never).
    std::function<MinusRule(int row, int col)> MinusRuleOf;
    // A key typed into a value editor, before the key filter: false drops it.
    std::function<bool(int row, int col, const QString& key)> EditorKey;
    // A text cell: its editor takes every key as typed, without the key filter.
    std::function<bool(int row, int col)> IsFreeText;
    // A list cell's chosen text before it is written: false keeps the old text.
    std::function<bool(int row, int col, const QString& text)> ValidateEdit;
    std::function<void(int row, int col)> AfterEdit;
    std::function<void()> RowColChange;
    std::function<void()> CellClick;
    // Enter: inEditor tells whether it ended an edit. True: the hook moved the cursor itself.
    std::function<bool(bool inEditor)> EnterPressed;
    std::function<void()> FocusGained;
    std::function<void()> FocusLost;

    // The first-key state of the running edit.
    bool mbFirstKey = false;

signals:
    void gridFocusChanged(bool focused);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    friend class ParameterGridDelegate;
    QTableWidgetItem* item0(int row, int col) const;
    QTableWidgetItem* ensureItem(int row, int col);
    void mSubEnter(bool inEditor);
    void mSubHighlight(bool focused);
    void mSubCommitText(int row, int col, const QString& text);
    std::vector<GridColumnFormat> mColumns;
    QStringList mEditList;
    bool mbListEdit = false;
    bool mbProgramChange = false;
    bool mbSkipRowChange = false;
    QColor mBackColor = QColor(255, 255, 255);
    QPointer<QWidget> mEditor;
    std::optional<std::string> msSeparator;
};

}  // namespace platform::qt
