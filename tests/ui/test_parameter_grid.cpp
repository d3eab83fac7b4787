// The parameter grid: program changes never reach the user's hooks, user edits do; Enter moves
// down and wraps; list cells open only with a list; the focus highlight; the decimal separator
// value cells take.
#include <QApplication>
#include <QLineEdit>
#include <QtTest/QtTest>

#include <initializer_list>
#include <string>

#include "platform/qt/parameter_grid.h"

using platform::qt::ParameterGrid;

// The two counters are raised by the hooks that init() sets, so each test reads from them how
// often user actions reached the program.
class TestParameterGrid : public QObject {
    Q_OBJECT
    int afterEdits = 0, rowChanges = 0;
    // Replaced by init() before each test; the last grid goes with the test object, which
    // QTEST_MAIN destroys before the application.
    std::unique_ptr<ParameterGrid> grid;

private slots:
    void init() {
        // The default is shared by all grids and one test changes it to a comma, so it is set back
        // before each new grid is made.
        ParameterGrid::mSubSetDefaultDecimalSeparator(".");
        grid = std::make_unique<ParameterGrid>();
        // The bars split the text into four columns, and the sign before each name is not part of
        // the header: column 2 reads "Value".
        grid->setFormatString("^#|<Parameter|<Value|<Unit");
        grid->setRows(5);
        // Fewer than the rows there are: the grid has rows 1 to 4 below the header, of which 1 to
        // 3 are in use.
        grid->mnLastRowInUse = 3;
        afterEdits = rowChanges = 0;
        grid->AfterEdit = [this](int, int) { ++afterEdits; };
        grid->RowColChange = [this] { ++rowChanges; };
        grid->resize(400, 200);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        // Cleared again because the hooks are already in place while the grid is resized and
        // shown.
        afterEdits = rowChanges = 0;
    }

    void headerFromTheFormatText() {
        QCOMPARE(grid->columnCount(), 4);
        QCOMPARE(grid->TextMatrix(0, 2), QString("Value"));
        // The count includes the header as row 0. Qt's own calls, such as setCurrentCell and item,
        // count from the first row below it, so their row 0 is row 1 here.
        QCOMPARE(grid->Rows(), 5);
    }

    void programChangesRunNoHooks() {
        grid->setTextMatrix(1, 2, "5");
        QCOMPARE(rowChanges, 0);
        grid->setCellChecked(2, 2, true);
        QCOMPARE(rowChanges, 0);
        // The silent counterpart of setCurrentCell. It also leaves row 2 current, so the user's
        // move to row 1 below is a real change.
        grid->setCurrentCellByProgram(2, 2);
        QCOMPARE(rowChanges, 0);
        grid->setRows(6);
        QCOMPARE(afterEdits, 0);
        QCOMPARE(rowChanges, 0);
        QVERIFY(grid->CellChecked(2, 2));
        // The user's moves and toggles do.
        grid->setCurrentCell(0, 2);
        QCOMPARE(rowChanges, 1);
        // The same cell as (2, 2) in the grid's own counting, toggled through Qt as a user's click
        // would do it.
        grid->item(1, 2)->setCheckState(Qt::Unchecked);
        QCOMPARE(afterEdits, 1);
        QVERIFY(!grid->CellChecked(2, 2));
    }

    void typedValueIsFilteredAndEndsInAfterEdit() {
        grid->setTextMatrix(1, 2, "12.5");
        grid->MinusRuleOf = [](int, int) { return platform::qt::MinusRule::WhenEmpty; };
        grid->setCurrentCell(0, 2);
        grid->mSubStartEdit();
        QVERIFY(grid->isEditing());
        // "7" replaces the old "12.5", "a" is dropped, "." and "5" are taken, the second "." is
        // dropped, and "-" is refused because the text is no longer empty. That leaves "7.5".
        for (const char* k : {"7", "a", ".", "5", ".", "-"}) grid->mSubTypeKey(QString::fromLatin1(k));
        QCOMPARE(grid->EditText(), QString("7.5"));
        grid->mSubCommitEdit();
        QCOMPARE(grid->TextMatrix(1, 2), QString("7.5"));
        QCOMPARE(afterEdits, 1);
        // A refused edit opens nothing.
        grid->BeforeEdit = [](int, int col) { return col == 2; };
        grid->setCurrentCell(0, 1);
        grid->mSubStartEdit();
        QVERIFY(!grid->isEditing());
    }

    // Value cells take the default separator every grid shares (the program sets its locale's),
    // unless the grid has one of its own; the other sign is dropped like a letter.
    void valueCellsTakeTheGridsSeparator() {
        grid->setTextMatrix(1, 2, "3");
        // The text is read before the commit closes the editor. The commit also lets the next call
        // start a fresh edit, whose first key replaces the stored text.
        const auto typed = [this](std::initializer_list<const char*> keys) {
            grid->setCurrentCell(0, 2);
            grid->mSubStartEdit();
            for (const char* k : keys) grid->mSubTypeKey(QString::fromLatin1(k));
            const QString text = grid->EditText();
            grid->mSubCommitEdit();
            return text;
        };
        // The existing grid follows the new default at once, as it has no separator of its own
        // yet. Of the keys, "." is dropped, the first "," taken and the second dropped: "7,5".
        ParameterGrid::mSubSetDefaultDecimalSeparator(",");
        QCOMPARE(grid->DecimalSeparator(), std::string(","));
        QCOMPARE(typed({"7", ".", ",", "5", ","}), QString("7,5"));
        grid->setDecimalSeparator(".");
        QCOMPARE(typed({"7", ",", ".", "5", "."}), QString("7.5"));
        // A grid made after the default changed takes it.
        ParameterGrid other;
        QCOMPARE(other.DecimalSeparator(), std::string(","));
        QCOMPARE(grid->DecimalSeparator(), std::string("."));
    }

    void listCellsOpenWithTheirList() {
        grid->setTextMatrix(1, 3, "s");
        int validated = 0;
        // The list is supplied here, just before the editor opens, and only for column 3.
        grid->BeforeEdit = [this](int, int col) {
            if (col == 3) grid->setEditList({"s", "ms"});
            return true;
        };
        grid->ValidateEdit = [&validated](int, int, const QString& text) {
            ++validated;
            return text == "ms";
        };
        grid->setCurrentCell(0, 3);
        grid->mSubStartEdit();
        QCOMPARE(grid->EditText(), QString("s"));
        grid->setEditText("ms");
        grid->mSubCommitEdit();
        QCOMPARE(validated, 1);
        QCOMPARE(grid->TextMatrix(1, 3), QString("ms"));
        grid->mSubStartEdit();
        grid->setEditText("s");  // refused by the hook: the cell keeps its text
        grid->mSubCommitEdit();
        QCOMPARE(grid->TextMatrix(1, 3), QString("ms"));
        // Two commits but one AfterEdit: the refused one does not count as an edit.
        QCOMPARE(afterEdits, 1);
    }

    // Qt's row 1 is grid row 2, so the first Enter goes to row 3. That is the last row in use, so
    // the next one wraps to row 1, skipping the unused row 4; the column stays.
    void enterMovesDownAndWrapsAfterTheLastRowInUse() {
        grid->setCurrentCell(1, 2);
        QTest::keyClick(grid.get(), Qt::Key_Return);
        QCOMPARE(grid->Row(), 3);
        QTest::keyClick(grid.get(), Qt::Key_Return);
        QCOMPARE(grid->Row(), 1);
        QCOMPARE(grid->Col(), 2);
    }

    void focusShowsTheCurrentCellLightGrey() {
        grid->setGridBackColor(QColor(205, 205, 205));
        // A second window is needed to take the focus away from the grid.
        QLineEdit other;
        other.show();
        grid->setFocus();
        // Focus changes arrive through the event loop, so the test waits for them before it reads
        // the palette.
        QTRY_VERIFY(grid->hasFocus());
        QCOMPARE(grid->palette().color(QPalette::Active, QPalette::Highlight), QColor(224, 224, 224));
        QCOMPARE(grid->palette().color(QPalette::Active, QPalette::HighlightedText), QColor(0, 0, 128));
        other.activateWindow();
        other.setFocus();
        QTRY_VERIFY(!grid->hasFocus());
        // Without focus the highlight takes the grid's back colour and black text, so the current
        // cell no longer stands out.
        QCOMPARE(grid->palette().color(QPalette::Active, QPalette::Highlight), QColor(205, 205, 205));
        QCOMPARE(grid->palette().color(QPalette::Active, QPalette::HighlightedText), QColor(0, 0, 0));
    }
};

QTEST_MAIN(TestParameterGrid)
#include "test_parameter_grid.moc"
