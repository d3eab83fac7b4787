/*
 * Lets the user narrow a family of actuator parts down to one and turns it into a mechanism record
 * for the clipboard. Loading runs from the family list to tabs, from a tab to its selectors, and
 * from the selector choices to the table rows, and the selected row with the typed inputs gives
 * the inertia. A tab's fields must be read before its table is filled, because the query uses
 * them. Two guards stop programmed changes from starting queries: a tag on each selector and the
 * mbSwitching flag. Saved choices come back only at the first show, once the caller has set the
 * tag.
 */
#include "design/frmCorvaneActuators.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "calc/axis_data.h"
#include "calc/mechanism_chain.h"
#include "calc/stacking.h"
#include "core/message_box.h"
#include "core/number_helpers.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"
#include "core/units.h"

namespace {

using ui::qs;
using ui::text;

QString unitText(int16_t id) { return qs(msFctGetUnitText(id)); }

// The typed inputs are in these units, so values stored in another unit are converted to them
// before they are shown.
constexpr int16_t kLoadUnit = 49;     // kg, the unit of the applied load input
constexpr int16_t kForceUnit = 51;    // N, the unit of the thrust force input
constexpr int16_t kInertiaUnit = 80;  // the catalog's inertia unit, in which the display shows
constexpr int kTabsPerRow = 4;
constexpr int kRowHeight = 20;
// Put in a selector's tag while code changes that selector. The change handler only tests for a
// non-empty tag, so it must be emptied again afterwards or the selector stays dead.
constexpr const char* kSuppressed = "x";

}  // namespace

frmCorvaneActuators::frmCorvaneActuators(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCorvaneActuators"));
    setWindowTitle(text(kTextActuatorPickerCaption));
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    // The keys become object names because tool() finds an action by its name. An unknown key
    // gives null, and the callers here use the result unchecked.
    ActiveBar1 = new QToolBar(this);
    for (const auto& [key, textId] : {std::pair<const char*, int16_t>{"Okay", kTextOkay}, {"Cancel", kTextCancel}}) {
        QAction* a = ActiveBar1->addAction(text(textId));
        a->setObjectName(QString::fromLatin1(key));
    }
    connect(tool(QStringLiteral("Okay")), &QAction::triggered, this, [this] { mSubOkay(); });
    connect(tool(QStringLiteral("Cancel")), &QAction::triggered, this, &QDialog::reject);
    layout->addWidget(ActiveBar1);

    tabMain = new QTabBar(this);
    tabMain->setObjectName(QStringLiteral("tabMain"));
    layout->addWidget(tabMain);

    auto* fraFilter = new QGroupBox(text(kTextSelectionFrame), this);
    fraFilter->setObjectName(QStringLiteral("fraFilter"));
    auto* filters = new QGridLayout(fraFilter);
    for (std::size_t i = 0; i < kMaxActuatorSelectors; ++i) {
        lblSel[i] = new QLabel(QStringLiteral("-"), fraFilter);
        cboSel[i] = new QComboBox(fraFilter);
        cboSel[i]->setObjectName(QStringLiteral("cboSel%1").arg(i));
        cboSel[i]->setMinimumWidth(90);
        // Three selectors share a line and each line takes two grid rows, label above box:
        // selector 4 gets column 1, with its label in row 2 and its box in row 3.
        const int column = static_cast<int>(i % 3), row = static_cast<int>(i / 3) * 2;
        filters->addWidget(lblSel[i], row, column);
        filters->addWidget(cboSel[i], row + 1, column);
        // A choice by the user runs the query again and then refreshes the inertia, since filling
        // the table does not do so itself.
        connect(cboSel[i], &QComboBox::currentIndexChanged, this, [this, i] {
            if (!cboSel[i]->property("tag").toString().isEmpty() || mbSwitching) return;
            mSubFillActuatorTable(static_cast<int16_t>(tabMain->currentIndex()));
            mSubRefreshInertia();
        });
    }
    layout->addWidget(fraFilter);

    vsfTable = new QTableWidget(this);
    vsfTable->setObjectName(QStringLiteral("vsfTable"));
    vsfTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vsfTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    vsfTable->setSelectionMode(QAbstractItemView::SingleSelection);
    vsfTable->verticalHeader()->hide();
    vsfTable->verticalHeader()->setDefaultSectionSize(kRowHeight);
    connect(vsfTable, &QTableWidget::currentCellChanged, this, [this] {
        // Filling the table moves the current cell too. The flag holds this back until the rows
        // are complete, and whoever started the fill refreshes the inertia once.
        if (!mbSwitching) mSubRefreshInertia();
    });
    layout->addWidget(vsfTable, 1);

    auto* fraAppData = new QGroupBox(text(kTextApplicationData), this);
    fraAppData->setObjectName(QStringLiteral("fraAppData"));
    auto* app = new QGridLayout(fraAppData);
    // Each entry holds the address of a member pointer, so the loop can create the edit and store
    // it in the member. An input takes two columns, edit and unit: the third has its edit in
    // column 4 and its unit in column 5.
    const std::tuple<QLineEdit**, QString, QString, const char*> inputs[] = {
        {&txtLoadInput, text(kTextAppliedLoad), unitText(kLoadUnit), "txtLoadInput"},
        {&txtThrustForce, text(kTextThrustForce), unitText(kForceUnit), "txtThrustForce"},
        {&txtAngle, text(kTextAngle), text(kTextDegreesCaption), "txtAngle"},
        {&txtInertia, text(kTextCalcInertia), unitText(kInertiaUnit), "txtInertia"}};
    int column = 0;
    for (const auto& [edit, label, unit, name] : inputs) {
        app->addWidget(new QLabel(label, fraAppData), 0, column);
        *edit = new QLineEdit(QStringLiteral("0"), fraAppData);
        (*edit)->setObjectName(QString::fromLatin1(name));
        (*edit)->installEventFilter(this);
        app->addWidget(*edit, 1, column);
        app->addWidget(new QLabel(unit, fraAppData), 1, column + 1);
        column += 2;
    }
    txtInertia->setText(QStringLiteral("-"));
    layout->addWidget(fraAppData);
    resize(640, 520);

    // Loading.
    if (!mSubReadActuatorFamilies()) return;
    mbSwitching = true;
    for (const ActuatorFileRecord& f : gActuatorFiles) tabMain->addTab(qs(f.Description));
    mbSwitching = false;
    // Rounds up to whole rows of tabs: 5 families give (5 + 3) / 4 = 2 rows and 8 more pixels of
    // height.
    const int tabRows = (static_cast<int>(gActuatorFiles.size()) + kTabsPerRow - 1) / kTabsPerRow;
    resize(width(), height() + 4 * tabRows);  // 60 twips a tab row
    mSubReadParameterFields(0);
    mSubFillActuatorTable(0);
    // Connected only after the first tab has been loaded by the two calls above, so that tab is
    // read once. Its inertia waits for showEvent, when the inputs may have been restored.
    connect(tabMain, &QTabBar::currentChanged, this, [this](int k) {
        if (mbSwitching || k < 0) return;
        mSubReadParameterFields(static_cast<int16_t>(k));
        mSubFillActuatorTable(static_cast<int16_t>(k));
        mSubRefreshInertia();
    });
    mbLoaded = true;
}

QAction* frmCorvaneActuators::tool(const QString& key) const { return ActiveBar1->findChild<QAction*>(key); }

void frmCorvaneActuators::mSubReport(const PickerFailure& failure) {
    mnFctMsgBox(msFctPickerFailureText(failure), kMbOKOnly, QCoreApplication::applicationName().toStdString());
}

// A failure on the list itself ends loading, while a family that fails is reported and left out.
// The result is also false when no family remains.
bool frmCorvaneActuators::mSubReadActuatorFamilies() {
    std::vector<ActuatorFileRecord> listed;
    PickerFailure failure;
    if (!mbFctReadActuatorFamilies(gsAppPath + kActuatorIndexFile, listed, failure)) {
        mSubReport(failure);
        return false;
    }
    std::vector<PickerFailure> failures;
    gActuatorFiles = mFctAvailableFamilies(gsAppPath, listed, failures);
    for (const PickerFailure& f : failures) mSubReport(f);
    return !gActuatorFiles.empty();
}

// Empties everything belonging to the previous tab first, so a family that cannot be opened leaves
// no selectors or fields of its predecessor behind.
void frmCorvaneActuators::mSubReadParameterFields(int16_t tab) {
    gActuatorFields.clear();
    gActuatorGridFields.clear();
    for (std::size_t i = 0; i < kMaxActuatorSelectors; ++i) {
        // Clearing a filled box changes its index to -1, which would run a query against
        // half-reset fields if the tag were not set.
        cboSel[i]->setProperty("tag", QString::fromLatin1(kSuppressed));
        cboSel[i]->clear();
        cboSel[i]->setProperty("tag", QString());
        lblSel[i]->setText(QStringLiteral("-"));
        lblSel[i]->setVisible(false);
        cboSel[i]->setVisible(false);
    }
    if (tab < 0 || tab >= static_cast<int16_t>(gActuatorFiles.size())) return;
    const ActuatorFileRecord& file = gActuatorFiles[static_cast<std::size_t>(tab)];
    platform::db::Database db;
    PickerFailure failure;
    ActuatorFamilySetup setup;
    if (!mbFctOpenActuatorFamily(gsAppPath, file, db, failure) || !mbFctReadParameterFields(db, file, setup, failure)) {
        mSubReport(failure);
        return;
    }
    // Taken over only after both reads succeeded. Fields, labels and boxes share one index from
    // here on, so a family may not have more fields than there are selectors.
    gActuatorFields = setup.fields;
    gActuatorGridFields = setup.gridFields;
    for (std::size_t i = 0; i < gActuatorFields.size(); ++i) {
        lblSel[i]->setText(qs(gActuatorFields[i].AliasName));
        lblSel[i]->setVisible(true);
        cboSel[i]->setVisible(true);
        // The first item added moves the index from -1 to 0, so the tag must cover the filling as
        // well. Entry 0 is the "all" choice, and the family's values start at 1.
        cboSel[i]->setProperty("tag", QString::fromLatin1(kSuppressed));
        cboSel[i]->addItem(text(kTextAll));
        for (const std::string& v : setup.values[i]) cboSel[i]->addItem(qs(v));
        cboSel[i]->setCurrentIndex(0);
        cboSel[i]->setProperty("tag", QString());
    }
    QCoreApplication::processEvents();
}

// Rebuilds mRows and the table together from the current selector choices and selects the first
// part. The flag is cleared at the end whatever it was before, so a caller cannot keep its own
// suppression across this call.
void frmCorvaneActuators::mSubFillActuatorTable(int16_t tab) {
    mbSwitching = true;
    vsfTable->clear();
    vsfTable->setRowCount(0);
    mRows.clear();
    if (tab >= 0 && tab < static_cast<int16_t>(gActuatorFiles.size())) {
        const ActuatorFileRecord& file = gActuatorFiles[static_cast<std::size_t>(tab)];
        std::vector<std::string> choices;
        // One choice per field, in field order. An empty string stands for entry 0, no
        // restriction, so the shown text of that entry never reaches the query.
        for (std::size_t i = 0; i < gActuatorFields.size(); ++i)
            choices.push_back(cboSel[i]->currentIndex() > 0 ? cboSel[i]->currentText().toStdString() : std::string());
        platform::db::Database db;
        PickerFailure failure;
        if (!mbFctOpenActuatorFamily(gsAppPath, file, db, failure) ||
            !mbFctQueryActuatorParts(db, file, gActuatorFields, choices, gActuatorGridFields, mRows, failure))
            mSubReport(failure);
    }
    // The cells below are shifted by one for the running number, so the headings must include that
    // column: a part with 5 values needs 6 headings.
    const std::vector<std::string> headings = mFctActuatorHeadings(gActuatorGridFields, mRows);
    vsfTable->setColumnCount(static_cast<int>(headings.size()));
    QStringList labels;
    for (const std::string& h : headings) labels << qs(h);
    vsfTable->setHorizontalHeaderLabels(labels);
    vsfTable->setRowCount(static_cast<int>(mRows.size()));
    for (int r = 0; r < static_cast<int>(mRows.size()); ++r) {
        auto* number = new QTableWidgetItem(QString::number(r + 1));
        number->setTextAlignment(Qt::AlignCenter);
        vsfTable->setItem(r, 0, number);
        const auto& row = mRows[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()); ++c)
            vsfTable->setItem(r, c + 1, new QTableWidgetItem(qs(row[static_cast<std::size_t>(c)])));
    }
    vsfTable->resizeColumnsToContents();
    // Column 0 holds only the running number, so the current cell goes to the first value, which
    // is the part number.
    if (!mRows.empty()) vsfTable->setCurrentCell(0, 1);
    vsfTable->scrollToTop();
    tool(QStringLiteral("Okay"))->setEnabled(!mRows.empty());
    mbSwitching = false;
    QCoreApplication::processEvents();
}

// The table row is used directly as index into mRows, so the table must not be sorted on its own.
// Gives an empty string when no row is selected.
std::string frmCorvaneActuators::msCurrentPart() const {
    const int row = vsfTable->currentRow();
    if (row < 0 || row >= static_cast<int>(mRows.size()) || mRows[static_cast<std::size_t>(row)].empty()) return {};
    return mRows[static_cast<std::size_t>(row)][0];
}

// Fills the element for the part and, as a side effect, rewrites the inertia display. The element
// has its kind set even when there is no part to read, which counts as success.
bool frmCorvaneActuators::mSubReadActuatorData(const std::string& partNumber, MechanismRecord& element) {
    const int tab = tabMain->currentIndex();
    mSubFillMechanismRecord(element, kMechCorvaneActuator);
    if (tab < 0 || tab >= static_cast<int>(gActuatorFiles.size()) || partNumber.empty()) return true;
    const ActuatorFileRecord& file = gActuatorFiles[static_cast<std::size_t>(tab)];
    platform::db::Database db;
    PickerFailure failure;
    // Starts as the text now shown and is handed to the read, which may replace it; the result is
    // written back on failure too.
    std::string inertia = txtInertia->text().toStdString();
    const ActuatorInputs inputs{txtLoadInput->text().toStdString(), txtThrustForce->text().toStdString(),
                                txtAngle->text().toStdString()};
    const bool ok = mbFctOpenActuatorFamily(gsAppPath, file, db, failure) &&
                    mbFctReadActuatorData(db, file, partNumber, inputs, element, inertia, failure);
    txtInertia->setText(qs(inertia));
    if (!ok) mSubReport(failure);
    // Only a refused catalog value answers false. Other failures are reported above but still
    // answer true.
    return ok || failure.number != kErrCatalogValueRefused;
}

// Setting mAnswer is what tells the caller that a part was taken, so this runs only from Okay.
void frmCorvaneActuators::mSubStoreActuatorElement(const MechanismRecord& element) {
    mSubSetMechanismBuffer(element);
    mAnswer = ActuatorPick{mdFctActuatorLoadForSystem(txtLoadInput->text().toStdString())};
}

// Reads the part into a record that is thrown away; only the inertia text is wanted, and the
// clipboard stays untouched.
void frmCorvaneActuators::mSubRefreshInertia() {
    MechanismRecord scratch;
    mSubReadActuatorData(msCurrentPart(), scratch);
    QCoreApplication::processEvents();
}

// The edit's identity picks the cleaning rule, and an input that is neither angle nor thrust force
// is treated as a load.
void frmCorvaneActuators::mSubCleanInput(QLineEdit* input) {
    const ActuatorInput kind = input == txtAngle         ? ActuatorInput::Angle
                               : input == txtThrustForce ? ActuatorInput::ThrustForce
                                                         : ActuatorInput::Load;
    input->setText(qs(msFctCleanActuatorInput(input->text().toStdString(), kind)));
}

bool frmCorvaneActuators::eventFilter(QObject* watched, QEvent* event) {
    auto* input = qobject_cast<QLineEdit*>(watched);
    if (input == nullptr || input == txtInertia) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // Deferred until the focus event is done, because the mouse press that gave the focus
        // would otherwise drop the selection again.
        QTimer::singleShot(0, input, &QLineEdit::selectAll);
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            mSubCleanInput(input);
            input->selectAll();
            if (input == txtLoadInput) mSubRefreshInertia();
            return true;  // Enter does not press a default button
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Leaving the field cleans it just as Enter does, but the event goes on to the edit, which
        // needs it to end its own focus handling.
        mSubCleanInput(input);
        if (input == txtLoadInput) mSubRefreshInertia();
    }
    return QDialog::eventFilter(watched, event);
}

// A tag that is a number as a whole is rounded, so "2.6" gives 3. Other text goes through
// mdFctVal, and the cast then drops any fraction.
int16_t frmCorvaneActuators::mnAxisNumber() const {
    bool ok = false;
    const double v = msTag.trimmed().toDouble(&ok);
    return ok ? static_cast<int16_t>(std::lround(v)) : static_cast<int16_t>(mdFctVal(msTag.toStdString()));
}

void frmCorvaneActuators::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Closing waits for the event loop, so the dialog is not rejected in the middle of being
    // shown.
    if (!mbLoaded) {
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    // A dialog can receive several show events; restoring again would overwrite what the user has
    // entered since.
    if (mbActivated) return;
    mbActivated = true;
    const int16_t axis = mnAxisNumber();
    if (mbRestoreChoices) {
        std::array<int16_t, kActuatorChoiceCount> indices{};
        int16_t tab = 0, row = 0;
        std::string load, thrust, angle;
        mSubGetActuatorSelection(axis, indices, tab, row, load, thrust, angle);
        // The tab comes first, because its change handler empties and refills the selectors and
        // would wipe out restored choices.
        if (tab >= 0 && tab < tabMain->count() && tab != tabMain->currentIndex()) tabMain->setCurrentIndex(tab);
        for (std::size_t i = 0; i < kMaxActuatorSelectors; ++i) {
            // Suppressed so that restoring the selectors does not run one query each; the single
            // fill further down uses them all. An index beyond the present list is ignored and
            // leaves the box at entry 0.
            cboSel[i]->setProperty("tag", QString::fromLatin1(kSuppressed));
            if (indices[i] >= 0 && indices[i] < cboSel[i]->count()) cboSel[i]->setCurrentIndex(indices[i]);
            cboSel[i]->setProperty("tag", QString());
        }
        ParameterRecord loadParameter;
        if (mbFctGetLoadParameter(axis, 0, loadParameter))
            txtLoadInput->setText(
                qs(msFctFormatNumber(loadParameter.Data * mdFctGetConversionFactor(loadParameter.UnitID, kLoadUnit))));
        // Only the last element of the chain is looked at. When it is another kind of mechanism,
        // angle and thrust force keep their present texts.
        const int16_t n = mnFctGetNumberOfMechanisms(axis);
        if (n > 0) {
            MechanismRecord actuator;
            mnFctGetMechanism(axis, static_cast<int16_t>(n - 1), actuator);
            if (actuator.Identifier == kMechCorvaneActuator) {
                txtAngle->setText(qs(msFctFormatNumber(actuator.Parameters[11].Data)));
                const ParameterRecord& thrustParameter = actuator.Parameters[8];
                txtThrustForce->setText(qs(msFctFormatNumber(
                    thrustParameter.Data * mdFctGetConversionFactor(thrustParameter.UnitID, kForceUnit))));
            }
        }
        mSubFillActuatorTable(static_cast<int16_t>(tabMain->currentIndex()));
    }
    mSubRefreshInertia();
}

// Reads the part afresh with the present inputs, then stores the element, saves the choices and
// closes. A refused part returns before any of that, so clipboard, axis and answer stay as they
// were and the window remains open.
void frmCorvaneActuators::mSubOkay() {
    if (msCurrentPart().empty()) return;
    std::array<int16_t, kActuatorChoiceCount> indices{};
    // A selector the family does not use is empty and has index -1, which is saved as 0.
    for (std::size_t i = 0; i < kMaxActuatorSelectors; ++i)
        indices[i] = static_cast<int16_t>(std::max(0, cboSel[i]->currentIndex()));
    MechanismRecord element;
    if (!mSubReadActuatorData(msCurrentPart(), element)) return;  // a damaged part is not taken
    mSubStoreActuatorElement(element);
    // The row is saved counting from 1, like the number in the table's first column: the top part
    // is saved as 1.
    mSubSetActuatorSelection(mnAxisNumber(), indices, static_cast<int16_t>(tabMain->currentIndex()),
                             static_cast<int16_t>(vsfTable->currentRow() + 1), txtLoadInput->text().toStdString(),
                             txtThrustForce->text().toStdString(), txtAngle->text().toStdString());
    accept();
}
