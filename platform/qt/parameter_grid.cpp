/*
 * Builds an editable grid on QTableWidget in which row 0 is the header and data rows count from 1,
 * one more than Qt's own rows. Typing opens an editor through edit(), the delegate creates it and
 * filters its keys, and mSubTypeKey decides what reaches the text. A commit goes back through the
 * delegate to mSubCommitText, which writes the cell and calls AfterEdit. Two flags keep the
 * program's own changes from looking like the user's: mbProgramChange around cell writes and
 * mbSkipRowChange around moves of the current cell.
 */
#include "platform/qt/parameter_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

namespace platform::qt {

namespace {
constexpr int kRuleRole = Qt::UserRole + 1;
// A static inside a function is built at its first use, so a call during another file's static
// initialisation already finds it constructed.
std::string& defaultSeparator() {
    static std::string separator = ".";
    return separator;
}
}  // namespace

void ParameterGrid::mSubSetDefaultDecimalSeparator(const std::string& separator) { defaultSeparator() = separator; }

// The default is read at each call, so changing it also reaches existing grids that have no
// separator of their own.
std::string ParameterGrid::DecimalSeparator() const { return msSeparator ? *msSeparator : defaultSeparator(); }

// Creates, fills and reads the cell editors and catches their keys. It works directly on the
// grid's members, so an edit's state stays in the grid and the delegate holds only a pointer to
// it.
class ParameterGridDelegate : public QStyledItemDelegate {
public:
    explicit ParameterGridDelegate(ParameterGrid* grid) : QStyledItemDelegate(grid), mGrid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        // The rule is drawn after the base painting, which would otherwise cover it with the
        // cell's background.
        if (!index.data(kRuleRole).toBool()) return;
        painter->save();
        painter->setPen(QPen(QColor(96, 96, 96), 1));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        QWidget* editor = nullptr;
        // edit() sets mbListEdit for the cell just before Qt asks for the editor.
        if (mGrid->mbListEdit) {
            auto* box = new QComboBox(parent);
            box->addItems(mGrid->mEditList);
            editor = box;
        } else {
            auto* line = new QLineEdit(parent);
            line->setFrame(false);
            editor = line;
        }
        // The delegate is the filter, so the editor's keys pass through eventFilter below first.
        // The cast is needed because this method is const and a filter is not.
        editor->installEventFilter(const_cast<ParameterGridDelegate*>(this));
        mGrid->mEditor = editor;
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            // findText gives -1 for a text that is not in the list; the first entry is chosen
            // then.
            box->setCurrentIndex(std::max(0, static_cast<int>(box->findText(text))));
        } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setText(text);
            // Selected text goes as a whole on the first Backspace, and matches the rule that the
            // first typed key replaces it.
            line->selectAll();
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        // The model counts rows from 0 and the grid's callbacks from 1; columns count from 0 in
        // both.
        const int row = index.row() + 1, col = index.column();
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            const QString text = box->currentText();
            // A refused choice leaves the cell's old text in place and AfterEdit is not called.
            // Text from a line editor is not put to ValidateEdit.
            if (mGrid->ValidateEdit && !mGrid->ValidateEdit(row, col, text)) return;
            mGrid->mSubCommitText(row, col, text);
        } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            mGrid->mSubCommitText(row, col, line->text());
        }
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor == nullptr || event->type() != QEvent::KeyPress)
            return QStyledItemDelegate::eventFilter(object, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The order matters: the text is committed and the editor closed while the edited cell
            // is still current, and only then does mSubEnter move on.
            emit const_cast<ParameterGridDelegate*>(this)->commitData(editor);
            emit const_cast<ParameterGridDelegate*>(this)->closeEditor(editor, QAbstractItemDelegate::NoHint);
            mGrid->mSubEnter(true);
            return true;
        }
        // The base class closes the editor without committing, so the cell keeps its text.
        if (key->key() == Qt::Key_Escape) return QStyledItemDelegate::eventFilter(object, event);
        if (qobject_cast<QLineEdit*>(editor) != nullptr) {
            if (mGrid->mbFreeTextEdit()) return QStyledItemDelegate::eventFilter(object, event);
            QString text = key->text();
            // Backspace is given one fixed form, the one the key filter compares with.
            if (key->key() == Qt::Key_Backspace) text = QStringLiteral("\b");
            if (!text.isEmpty() && (text[0].isPrint() || text == QStringLiteral("\b"))) {
                mGrid->mSubTypeKey(text);
                // Returning true keeps the key from the line editor, which would otherwise insert
                // it a second time or insert a refused one.
                return true;
            }
            // Cursor keys and the like stay with the editor.
            return QStyledItemDelegate::eventFilter(object, event);
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    ParameterGrid* mGrid;
};

ParameterGrid::ParameterGrid(QWidget* parent) : QTableWidget(parent) {
    setItemDelegate(new ParameterGridDelegate(this));
    // Qt's own triggers are off; an edit starts through mSubStartEdit, and edit() turns down the
    // others as well.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Scrolling by whole rows makes the scroll bar's value a row number, which setTopRow relies
    // on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setWordWrap(false);
    mSubHighlight(false);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) {
        // The flag covers one change and is used up by it, so the next move reaches RowColChange
        // again.
        if (mbSkipRowChange) {
            mbSkipRowChange = false;
            return;
        }
        // A cell the program writes may become current; that is no move of the user's.
        if (mbProgramChange) return;
        if (RowColChange) RowColChange();
    });
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Qt emits itemChanged for colours and other data too. Only a check box the user toggles
        // should pass: typed text calls AfterEdit from mSubCommitText and would be reported twice
        // if it came through here.
        if (mbProgramChange || item == nullptr || !(item->flags() & Qt::ItemIsUserCheckable)) return;
        if (AfterEdit) AfterEdit(item->row() + 1, item->column());
    });
    connect(this, &QTableWidget::cellClicked, this, [this](int, int) {
        if (CellClick) CellClick();
    });
}

void ParameterGrid::setFormatString(const QString& format) {
    mColumns = mFctParseGridFormat(format.toStdString());
    setColumnCount(static_cast<int>(mColumns.size()));
    QStringList headers;
    for (const auto& c : mColumns) headers << QString::fromStdString(c.header);
    setHorizontalHeaderLabels(headers);
    for (int c = 0; c < columnCount(); ++c) {
        const GridAlign a = mColumns[static_cast<std::size_t>(c)].align;
        const Qt::Alignment align = (a == GridAlign::Centre  ? Qt::AlignHCenter
                                     : a == GridAlign::Right ? Qt::AlignRight
                                                             : Qt::AlignLeft) |
                                    Qt::AlignVCenter;
        if (QTableWidgetItem* h = horizontalHeaderItem(c)) h->setTextAlignment(align);
    }
}

// The count includes the header row: 6 makes five data rows, and 1 or less makes none.
void ParameterGrid::setRows(int rows) {
    // The old value is restored at the end instead of false, so a call made inside another program
    // change does not end that one early. The other setters do the same.
    const bool was = mbProgramChange;
    mbProgramChange = true;
    mbSkipRowChange = true;
    const int before = currentRow();
    setRowCount(std::max(rows, 1) - 1);
    // With the current row unmoved no signal has used up the flag, and left set it would swallow
    // the user's next move.
    if (currentRow() == before) mbSkipRowChange = false;
    mbProgramChange = was;
}

void ParameterGrid::clearCells() {
    const bool was = mbProgramChange;
    mbProgramChange = true;
    // This deletes the items themselves, so colours, rules and check boxes go with the texts; the
    // headers and the row count stay.
    clearContents();
    mbProgramChange = was;
}

// Measures each column's widest content in pixels, header included and in its own font. A header
// 40 wide over a text 70 wide gives 86; a column with no header text or cells gives just the
// padding, or 0 if it has no header item.
std::vector<int> ParameterGrid::mnFctNeededWidths() const {
    constexpr int kPadding = 16;  // the cell's margins and the grid line
    constexpr int kCheck = 24;
    const QFontMetrics text(font());
    const QFontMetrics head(horizontalHeader()->font());
    std::vector<int> widths(static_cast<std::size_t>(columnCount()), 0);
    for (int c = 0; c < columnCount(); ++c) {
        int w = 0;
        if (const QTableWidgetItem* h = horizontalHeaderItem(c)) w = head.horizontalAdvance(h->text()) + kPadding;
        for (int r = 0; r < rowCount(); ++r) {
            const QTableWidgetItem* item = this->item(r, c);
            if (item == nullptr) continue;
            // A check cell has no text to measure, so it asks for a fixed least width.
            if (item->data(Qt::CheckStateRole).isValid()) w = std::max(w, kCheck);
            if (!item->text().isEmpty()) w = std::max(w, text.horizontalAdvance(item->text()) + kPadding);
        }
        widths[static_cast<std::size_t>(c)] = w;
    }
    return widths;
}

// Shares out the given width, or the viewport's when available is 0 or less, using the measured
// widths as the columns' needs.
void ParameterGrid::mSubFitColumns(const std::vector<double>& shares, int available) {
    int width = available > 0 ? available : viewport()->width();
    // Room for a vertical scroll bar that the rows will bring but that is not shown yet.
    if (available <= 0 && !verticalScrollBar()->isVisible() && verticalHeader()->length() > viewport()->height())
        width -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const std::vector<int> widths = mFctFitColumnWidths(shares, mnFctNeededWidths(), width);
    for (std::size_t c = 0; c < widths.size() && static_cast<int>(c) < columnCount(); ++c)
        setColumnWidth(static_cast<int>(c), widths[c]);
}

void ParameterGrid::setRowHeightAll(int pixels) {
    verticalHeader()->setDefaultSectionSize(pixels);
    // The minimum may not exceed the wanted height: 8 pixels gives a minimum of 8, 24 pixels gives
    // 10.
    verticalHeader()->setMinimumSectionSize(std::min(pixels, 10));
    horizontalHeader()->setFixedHeight(pixels + 2);
}

// Looks up a data cell by the grid's own numbering. Null means the header row, a position outside
// the grid or a cell that has no item yet, so the getters built on it answer with an empty text or
// false.
QTableWidgetItem* ParameterGrid::item0(int row, int col) const {
    if (row < 1 || row > rowCount() || col < 0 || col >= columnCount()) return nullptr;
    return item(row - 1, col);
}

// Like item0, but makes the missing item with its column's alignment. It still returns null
// outside the grid, and the setters then do nothing.
QTableWidgetItem* ParameterGrid::ensureItem(int row, int col) {
    if (row < 1 || row > rowCount() || col < 0 || col >= columnCount()) return nullptr;
    QTableWidgetItem* it = item(row - 1, col);
    if (it == nullptr) {
        it = new QTableWidgetItem;
        // A new item is user checkable by default in Qt. That flag marks a check cell throughout
        // this class, so it is left out here.
        it->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
        if (col < static_cast<int>(mColumns.size())) {
            const GridAlign a = mColumns[static_cast<std::size_t>(col)].align;
            it->setTextAlignment((a == GridAlign::Centre  ? Qt::AlignHCenter
                                  : a == GridAlign::Right ? Qt::AlignRight
                                                          : Qt::AlignLeft) |
                                 Qt::AlignVCenter);
        }
        // The table owns the item from here on.
        setItem(row - 1, col, it);
    }
    return it;
}

QString ParameterGrid::TextMatrix(int row, int col) const {
    if (row == 0) {
        QTableWidgetItem* h = col >= 0 && col < columnCount() ? horizontalHeaderItem(col) : nullptr;
        return h ? h->text() : QString();
    }
    QTableWidgetItem* it = item0(row, col);
    return it ? it->text() : QString();
}

void ParameterGrid::setTextMatrix(int row, int col, const QString& text) {
    const bool was = mbProgramChange;
    mbProgramChange = true;
    if (row == 0 && col >= 0 && col < columnCount()) {
        // The header row's cell.
        QTableWidgetItem* h = horizontalHeaderItem(col);
        if (h == nullptr) setHorizontalHeaderItem(col, h = new QTableWidgetItem);
        h->setText(text);
    } else if (QTableWidgetItem* it = ensureItem(row, col)) {
        it->setText(text);
    }
    mbProgramChange = was;
}

void ParameterGrid::setCellChecked(int row, int col, bool checked) {
    const bool was = mbProgramChange;
    mbProgramChange = true;
    if (QTableWidgetItem* it = ensureItem(row, col)) {
        // Leaving out the editable flag and adding the checkable one turns the cell into a check
        // cell, which edit() refuses to open and keyPressEvent leaves to Qt.
        it->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        it->setText(QString());
        it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    mbProgramChange = was;
}

void ParameterGrid::setCellRule(int row, int col, bool rule) {
    const bool was = mbProgramChange;
    mbProgramChange = true;
    if (QTableWidgetItem* it = ensureItem(row, col)) it->setData(kRuleRole, rule);
    mbProgramChange = was;
}

bool ParameterGrid::CellRule(int row, int col) const {
    QTableWidgetItem* it = item0(row, col);
    return it != nullptr && it->data(kRuleRole).toBool();
}

bool ParameterGrid::CellChecked(int row, int col) const {
    QTableWidgetItem* it = item0(row, col);
    return it != nullptr && (it->flags() & Qt::ItemIsUserCheckable) && it->checkState() == Qt::Checked;
}

bool ParameterGrid::isCheckCell(int row, int col) const {
    QTableWidgetItem* it = item0(row, col);
    return it != nullptr && (it->flags() & Qt::ItemIsUserCheckable);
}

void ParameterGrid::setCellForeColor(int row, int col, const QColor& colour) {
    const bool was = mbProgramChange;
    mbProgramChange = true;
    if (QTableWidgetItem* it = ensureItem(row, col)) it->setForeground(colour);
    mbProgramChange = was;
}

void ParameterGrid::setCellBackColor(int row, int col, const QColor& colour) {
    const bool was = mbProgramChange;
    mbProgramChange = true;
    if (QTableWidgetItem* it = ensureItem(row, col)) it->setBackground(colour);
    mbProgramChange = was;
}

void ParameterGrid::setGridBackColor(const QColor& colour) {
    mBackColor = colour;
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
    // Without focus the highlight has the background colour, so it must be set again when that
    // colour changes.
    mSubHighlight(hasFocus());
}

int ParameterGrid::Row() const { return currentRow() + 1; }
int ParameterGrid::Col() const { return currentColumn(); }

void ParameterGrid::setCurrentCellByProgram(int row, int col) {
    if (row < 1 || row > rowCount() || col < 0 || col >= columnCount()) return;
    // Nothing would change, so no signal would come to use up the flag set below.
    if (row == Row() && col == Col()) return;
    // The signal comes during setCurrentCell and its handler clears the flag; clearing it again
    // afterwards covers a move that did not happen.
    mbSkipRowChange = true;
    setCurrentCell(row - 1, col);
    mbSkipRowChange = false;
}

int ParameterGrid::TopRow() const {
    // rowAt gives -1 when no row lies at that height, as in an empty grid; the first row is
    // reported then.
    const int r = rowAt(0);
    return r < 0 ? 1 : r + 1;
}

int ParameterGrid::BottomRow() const {
    // When the rows end above the bottom edge, the last row is the answer. A row only partly in
    // view counts as visible.
    const int r = rowAt(viewport()->height() - 1);
    return r < 0 ? rowCount() : r + 1;
}

void ParameterGrid::setTopRow(int row) { verticalScrollBar()->setValue(std::max(row, 1) - 1); }

void ParameterGrid::mSubStartEdit() {
    // This slot calls the virtual edit() below with AllEditTriggers. The class name is needed
    // because the override with three arguments hides the slot with one.
    if (currentIndex().isValid()) QAbstractItemView::edit(currentIndex());
}

// The gate for every start of an edit. Double clicks and other triggers are refused, as are check
// cells, a second edit while one is open, and cells BeforeEdit turns down.
bool ParameterGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (trigger == QAbstractItemView::NoEditTriggers || !index.isValid())
        return QTableWidget::edit(index, trigger, event);
    if (trigger != QAbstractItemView::AllEditTriggers) return false;
    if (isEditing()) return false;
    QTableWidgetItem* it = item(index.row(), index.column());
    if (it != nullptr && (it->flags() & Qt::ItemIsUserCheckable)) return false;
    // Cleared before BeforeEdit so that the previous cell's list does not linger; a list that is
    // there after the call makes the editor a combo box.
    mEditList.clear();
    if (BeforeEdit && !BeforeEdit(index.row() + 1, index.column())) return false;
    mbListEdit = !mEditList.isEmpty();
    // The first key typed into the new editor replaces the cell's text instead of adding to it.
    mbFirstKey = true;
    // Gives an empty cell its item and alignment. The change signal this causes is ignored by the
    // handler, as the item is not checkable.
    ensureItem(index.row() + 1, index.column());
    return QTableWidget::edit(index, trigger, event);
}

QString ParameterGrid::EditText() const {
    if (auto* line = qobject_cast<QLineEdit*>(mEditor.data())) return line->text();
    if (auto* box = qobject_cast<QComboBox*>(mEditor.data())) return box->currentText();
    return {};
}

void ParameterGrid::setEditText(const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(mEditor.data())) line->setText(text);
    // A text missing from the list selects the first entry, as in setEditorData.
    if (auto* box = qobject_cast<QComboBox*>(mEditor.data()))
        box->setCurrentIndex(std::max(0, static_cast<int>(box->findText(text))));
}

bool ParameterGrid::mbFreeTextEdit() const { return IsFreeText && IsFreeText(Row(), Col()); }

// Applies one typed key to the open line editor; a combo box or no editor leaves it without
// effect. Free text cells take the key as it is. Others ask EditorKey and then the numeric filter:
// in a cell holding 12.5 an accepted first 7 gives 7, and an accepted 3 after it gives 73.
void ParameterGrid::mSubTypeKey(const QString& key) {
    auto* line = qobject_cast<QLineEdit*>(mEditor.data());
    if (line == nullptr) return;
    if (mbFreeTextEdit()) {
        if (key == QStringLiteral("\b")) {
            line->backspace();
        } else {
            // The old text goes before the insert, so the key stands alone; Backspace instead acts
            // on the selection made when the editor opened.
            if (mbFirstKey) line->setText(QString());
            line->insert(key);
        }
        mbFirstKey = false;
        return;
    }
    // EditorKey can drop a key by returning false, before the filter sees it.
    if (EditorKey && !EditorKey(Row(), Col(), key)) return;
    // Without a callback for the cell a minus is refused.
    const MinusRule rule = MinusRuleOf ? MinusRuleOf(Row(), Col()) : MinusRule::Never;
    // An editor opened with its text selected holds the whole text as the one to replace.
    const KeyVerdict v =
        mFctFilterNumericKey(line->text().toStdString(), key.toStdString(), mbFirstKey, rule, DecimalSeparator());
    if (v == KeyVerdict::Refuse) return;
    if (key == QStringLiteral("\b")) {
        line->backspace();
        return;
    }
    if (v == KeyVerdict::Replace) {
        mbFirstKey = false;
        line->setText(QString());
    } else if (mbFirstKey) {
        mbFirstKey = false;
        line->setText(QString());
    }
    line->insert(key);
}

void ParameterGrid::mSubCommitEdit() {
    QWidget* editor = mEditor.data();
    // Nothing to end: commitData and closeEditor need an editor that is open.
    if (editor == nullptr || !isEditing()) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void ParameterGrid::mSubCommitText(int row, int col, const QString& text) {
    setTextMatrix(row, col, text);
    // The cell already holds the new text here, so AfterEdit can read it back, and setTextMatrix
    // has restored mbProgramChange.
    if (AfterEdit) AfterEdit(row, col);
}

void ParameterGrid::mSubEnter(bool inEditor) {
    // A callback that returns true has dealt with Enter itself, and the current cell stays where
    // it is.
    if (EnterPressed && EnterPressed(inEditor)) return;
    const int r = mnFctRowAfterEnter(Row(), mnLastRowInUse);
    // The move sets no skip flag, so RowColChange runs as for a move by the user. Col is -1 when
    // no cell is current, and column 0 is taken then.
    if (r >= 1 && r <= rowCount()) setCurrentCell(r - 1, std::max(Col(), 0));
}

void ParameterGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        mSubEnter(false);
        event->accept();
        return;
    }
    const QString text = event->text();
    if (!text.isEmpty() && text[0].isPrint() && !isEditing()) {
        QTableWidgetItem* it = item(currentRow(), currentColumn());
        if (it != nullptr && (it->flags() & Qt::ItemIsUserCheckable)) {
            // The base class toggles the check box on the space key.
            QTableWidget::keyPressEvent(event);
            return;
        }
        mSubStartEdit();
        // BeforeEdit may have refused the edit. Otherwise the key that opened the editor is passed
        // on by hand, so it goes through the same filter as later ones and is not lost.
        if (isEditing()) mSubTypeKey(text);
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void ParameterGrid::mSubHighlight(bool focused) {
    QPalette p = palette();
    // Both groups are set so that the cell looks the same when another window is active.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        // Without focus the highlight matches the background and the current cell does not stand
        // out.
        p.setColor(g, QPalette::Highlight, focused ? QColor(224, 224, 224) : mBackColor);
        p.setColor(g, QPalette::HighlightedText, focused ? QColor(0, 0, 128) : QColor(0, 0, 0));
    }
    setPalette(p);
}

void ParameterGrid::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    if (FocusGained) FocusGained();
    mSubHighlight(true);
    emit gridFocusChanged(true);
}

void ParameterGrid::focusOutEvent(QFocusEvent* event) {
    QTableWidget::focusOutEvent(event);
    // An open editor holds the focus inside the grid: the grid keeps its highlight.
    if (isEditing()) return;
    mSubHighlight(false);
    if (FocusLost) FocusLost();
    emit gridFocusChanged(false);
}

void ParameterGrid::mousePressEvent(QMouseEvent* event) { QTableWidget::mousePressEvent(event); }

}  // namespace platform::qt
