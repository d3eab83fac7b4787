/*
 * Shows and edits the load of one axis through a type list and a parameter grid, with the axis
 * records as the only store of values. An edit is written to the record, shown again in the row
 * and then announced, so that listeners find the new value. Grid row r stands for parameter r - 1,
 * since row 0 is the header. mbListGuard separates entries set by the code from those chosen by
 * the user, and mnLoadRows limits editing to rows that hold a parameter.
 */
#include "design/load_panel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "calc/axis_data.h"
#include "calc/axis_store.h"
#include "calc/quick_setup.h"
#include "calc/stacking.h"
#include "core/message_system.h"
#include "core/number_helpers.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"
#include "core/units.h"
#include "design/axis_design_window.h"
#include "design/logic/panel_rules.h"
#include "design/panel_grid.h"
#include "platform/qt/parameter_grid.h"
#include "windows/command_failure.h"

using platform::qt::ParameterGrid;
using ui::qs;
using ui::text;
using namespace design;

LoadPanel::LoadPanel(AxisDesignWindow& window) : mWindow(window) {
    setObjectName(QStringLiteral("vseLoad"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // Created without a parent; adding it to the layout hands it to the panel.
    mcboLoad = new QComboBox;
    mcboLoad->setObjectName(QStringLiteral("cboLoad"));
    layout->addWidget(mcboLoad);
    mvsfLoad = new ParameterGrid;
    mvsfLoad->setObjectName(QStringLiteral("vsfLoad"));
    mvsfLoad->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(mvsfLoad, 1);
    // The panel passes the focus on to its grid.
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(mvsfLoad);
    // Comes last because it connects to both the list and the grid.
    mSubGridEvents();
}

void LoadPanel::mSubFillTypeList(const std::vector<int16_t>& entryTexts) {
    // A window loaded again keeps its axis's load: filling the list is no choice of a type.
    const QSignalBlocker quiet(mcboLoad);
    mcboLoad->clear();
    for (int16_t id : entryTexts) mcboLoad->addItem(text(id));
    // With the signals blocked this only resets the display. The entry of the axis's real load
    // type has to be chosen afterwards with mSubShowLoadType().
    mcboLoad->setCurrentIndex(0);
}

// An axis that isn't the top of its stack carries another axis, and its load type can't be chosen
// freely.
bool LoadPanel::mbFctIsCarrierAxis() const { return !mbFctIsTopOfAxisStack(mWindow.mnAxisNumber()); }

void LoadPanel::mSubNotifyLoadChanged() { mSubNotifyAxisChanged(mWindow.mnAxisNumber(), AxisChange::Load, &mWindow); }

void LoadPanel::mSubInitializeLoadDataGrid(int32_t n) {
    setTitle(text(kTextLoadParameters));
    design::mSubLayOutPanelGrid(mvsfLoad, kTextLoadGridFormat, {5, 45, 25}, n);
    mnLoadRows = n;
}

void LoadPanel::mSubFillLoadGrid() {
    const int16_t axis = mWindow.mnAxisNumber();
    int16_t n = mnFctGetLoadDataNumber(axis);
    if (!mWindow.mbRotary() && n == 0 && mbFctAxisExists(axis)) {
        mbFctSetLoadType(axis, kLoadLinearMass);
        // Read again because setting the type has just given the axis its parameters; the old
        // count of 0 would leave the grid empty.
        n = mnFctGetLoadDataNumber(axis);
        // The empty load that shows the grid is no change when the saved axis had none either.
        const int16_t index = mnFctGetAxisIndex(axis);
        if (index >= 0 && static_cast<std::size_t>(index) < gAxesSaved.size() &&
            gAxesSaved[static_cast<std::size_t>(index)].LoadDataNumber == 0)
            mSubCopyLoadData(gAxes[static_cast<std::size_t>(index)], gAxesSaved[static_cast<std::size_t>(index)]);
    }
    // Every parameter of the load gets a row, also a sixth one.
    mSubInitializeLoadDataGrid(mnFctGridRowsFor(n, 5));
    // A parameter that can't be read leaves its row blank without shifting the rows after it, so
    // row and parameter numbers still match.
    for (int16_t k = 0; k < n; ++k) {
        ParameterRecord p;
        if (!mbFctGetLoadParameter(axis, k, p)) continue;
        const int r = k + 1;
        mvsfLoad->setTextMatrix(r, 1, text(p.TextID));
        mSubWriteRow(r, p);
        // Called with false, the window only reports whether the row has a pick list; "?" marks
        // the rows that do.
        mvsfLoad->setTextMatrix(r, 0, mWindow.mSubShowLookupGrid(0, r, false) != 0 ? QStringLiteral("?") : QString());
        mvsfLoad->setCellForeColor(r, 2, design::mFctStatusColour(p.Status));
        mvsfLoad->setCellForeColor(r, 3, design::mFctStatusColour(p.Status));
    }
    // The layout call stored the number of rows laid out, which may be larger than n. Setting it
    // back to n makes BeforeEdit refuse the blank rows below the last parameter.
    mnLoadRows = n;
    mvsfLoad->mnLastRowInUse = n;
    // Leaves no cell current after a refill.
    mvsfLoad->setCurrentCell(-1, -1);
}

void LoadPanel::mSubShowLoadType(bool guarded) {
    const int entry = mnFctLoadEntryOfType(mWindow.mbRotary(), mnFctGetLoadIdentifier(mWindow.mnAxisNumber()));
    // The earlier state is put back rather than false, so a call made under an existing guard
    // doesn't lift it. A load type without an entry leaves the list as it is.
    const bool was = mbListGuard;
    mbListGuard = guarded;
    if (entry >= 0) mcboLoad->setCurrentIndex(entry);
    mbListGuard = was;
}

// Handles a choice in one of three ways: a carrier axis gets a message and its stacking entry
// back, a weight load on an unsuitable motor is refused, and anything else is stored and
// announced. Only the last changes the axis.
void LoadPanel::mSubLoadTypeChanged(int position) {
    if (mWindow.mbInitializing() || mbListGuard) return;
    const int16_t axis = mWindow.mnAxisNumber();
    const bool rotary = mWindow.mbRotary();
    if (mbFctIsCarrierAxis()) {
        gMessageSystem.nStyle = kStyleWarning;
        gMessageSystem.nButtons = 0;
        gMessageSystem.nTextID = kTextStackedAxisLoad;
        gMessageSystem.sExtraText = msFctGetResText(kTextStackingSetupHint);
        gMessageSystem.nMessageNumber = rotary ? 2025 : 2028;
        gMessageSystem.nFctDisplay();
        // Putting the list back changes its index again; without the guard that would call this
        // method once more and repeat the message.
        mbListGuard = true;
        mcboLoad->setCurrentIndex(mnFctStackingLoadEntry(rotary));
        QCoreApplication::processEvents();
        mbListGuard = false;
    } else {
        const int16_t type = design::mnFctLoadTypeOfEntry(rotary, position);
        // -2 means the position has no load type, so neither the axis nor the grid is touched.
        if (type == -2) return;
        if (type == kLoadRotaryWeight && !mbFctMotorNeedsLinearOutput(axis)) {
            gMessageSystem.nStyle = kStyleWarning;
            gMessageSystem.nButtons = 0;
            gMessageSystem.nTextID = kTextWeightOnlyNotRotary;
            gMessageSystem.nMessageNumber = 3001;
            gMessageSystem.nFctDisplay();
            // The load the axis had stays, with its values, and the list shows it again.
            mSubShowLoadType(true);
        } else {
            mbFctSetLoadType(axis, type);
            mSubNotifyLoadChanged();
        }
    }
    // Also runs after a refusal, so the grid shows the stored load in each case.
    mSubFillLoadGrid();
}

void LoadPanel::mSubAfterEdit(int row, int col) {
    if (col != 2) return;
    const int16_t axis = mWindow.mnAxisNumber();
    mbFctRunWindowCommand(axis, [&] {
        const std::string typed = mvsfLoad->TextMatrix(row, 2).toStdString();
        // An edit that leaves the shown text keeps the stored value as it is, unrounded.
        ParameterRecord p;
        const bool found = mbFctGetLoadParameter(axis, static_cast<int16_t>(row - 1), p);
        // Leaves only the command's lambda: nothing is stored and no window is told. If a stored
        // 1.23456 were shown as 1.235, leaving the cell unchanged would keep 1.23456.
        if (found && typed == msFctFormatNumber(p.Data)) return;
        const double value = mdFctVal(typed);
        mSubSetLoadParameterValue(axis, static_cast<int16_t>(row - 1), value);
        // The text is written back from the parsed number, so the cell shows the standard format
        // instead of the raw typing.
        mvsfLoad->setTextMatrix(row, 2, qs(msFctFormatNumber(value)));
        mSubNotifyLoadChanged();
    });
}

void LoadPanel::mSubPickIntoRow(int32_t row, const QString& value) {
    // Setting the text this way isn't an edit by the user, so the edit handling is called
    // directly. Picking the value already stored therefore changes nothing.
    mvsfLoad->setTextMatrix(row, 2, value);
    mSubAfterEdit(row, 2);
}

void LoadPanel::mSubWriteRow(int row, const ParameterRecord& p) {
    mvsfLoad->setTextMatrix(row, 2, qs(msFctFormatNumber(p.Data)));
    mvsfLoad->setTextMatrix(row, 3, qs(p.UnitText));
}

void LoadPanel::mSubGetLoadUnitList(int32_t row, ui::UnitChoices& units) const {
    // Emptied first, so a row without a parameter yields no units and a search among them gives
    // -1.
    units = {};
    ParameterRecord p;
    if (!mbFctGetLoadParameter(mWindow.mnAxisNumber(), static_cast<int16_t>(row - 1), p)) return;
    units = ui::mFctUnitChoices(p.UnitType);
}

int16_t LoadPanel::mnFctFindUnitInList(int32_t row, const QString& unitText) const {
    ui::UnitChoices units;
    mSubGetLoadUnitList(row, units);
    return static_cast<int16_t>(units.texts.indexOf(unitText));
}

bool LoadPanel::mbValidateUnit(int row, const QString& chosen) {
    const int16_t axis = mWindow.mnAxisNumber();
    const auto k = static_cast<int16_t>(row - 1);
    ParameterRecord p;
    if (!mbFctGetLoadParameter(axis, k, p)) return false;
    const int16_t position = mnFctFindUnitInList(row, chosen);
    if (position < 0) return false;
    ui::UnitChoices units;
    mSubGetLoadUnitList(row, units);
    // The position found among the texts also selects the unit id, so both lists must keep the
    // same order. The converted record is stored whole and then written to the row, which keeps
    // value and unit in step.
    mSubConvertProfileValue(p, units.ids[static_cast<std::size_t>(position)]);
    mSubSetLoadParameter(axis, k, p);
    mSubWriteRow(row, p);
    mSubNotifyLoadChanged();
    // The row is written from the record: the grid does not write the chosen text itself.
    return false;
}

void LoadPanel::mSubGridEvents() {
    ParameterGrid* g = mvsfLoad;
    connect(mcboLoad, &QComboBox::currentIndexChanged, this, [this](int position) {
        mbFctRunWindowCommand(mWindow.mnAxisNumber(), [&] { mSubLoadTypeChanged(position); });
    });
    // True lets the edit begin. Mark and label columns are never editable, and a unit cell opens
    // only when there are at least two units to choose from.
    g->BeforeEdit = [this](int row, int col) {
        if (row > mnLoadRows || col < 2) return false;
        if (col == 3) {
            ui::UnitChoices units;
            mSubGetLoadUnitList(row, units);
            if (units.texts.size() < 2) return false;
            mvsfLoad->setEditList(units.texts);
        }
        return true;
    };
    // On a carrier axis the first parameter can't be typed over: the key is dropped and the
    // message shown. Other rows accept their keys.
    g->EditorKey = [this](int row, int, const QString&) {
        if (row != 1 || !mbFctIsCarrierAxis()) return true;
        gMessageSystem.nStyle = kStyleWarning;
        gMessageSystem.nButtons = 0;
        gMessageSystem.nTextID = kTextStackedAxisLoad;
        gMessageSystem.sExtraText = msFctGetResText(kTextStackingSetupHint);
        gMessageSystem.nMessageNumber = mWindow.mbRotary() ? 2027 : 2026;
        gMessageSystem.nFctDisplay();
        mvsfLoad->mbFirstKey = false;
        return false;
    };
    g->ValidateEdit = [this](int row, int col, const QString& chosen) {
        bool keep = false;
        if (col == 3) mbFctRunWindowCommand(mWindow.mnAxisNumber(), [&] { keep = mbValidateUnit(row, chosen); });
        return keep;
    };
    g->AfterEdit = [this](int row, int col) { mSubAfterEdit(row, col); };
    // A click below the last parameter moves to that row instead: with 3 rows in use, a click on
    // row 5, column 1 goes to row 3, column 2. With no rows in use it goes to row 1.
    g->CellClick = [this] {
        if (mvsfLoad->Row() > mnLoadRows) {
            mvsfLoad->setCurrentCellByProgram(std::max(mnLoadRows, 1), std::max(mvsfLoad->Col(), 2));
            return;
        }
        if (mvsfLoad->Col() == 2 || mvsfLoad->Col() == 3) mvsfLoad->mSubStartEdit();
    };
    connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int) { mcboLoad->setFocus(); });
    // Without a current data row nothing is moved; otherwise the focus skips the mark and label
    // columns and lands on the value.
    g->FocusGained = [this] {
        if (mvsfLoad->Row() < 1) return;
        if (mvsfLoad->Col() < 2) mvsfLoad->setCurrentCellByProgram(mvsfLoad->Row(), 2);
    };
    // The address of mnLoadRows is passed, not its value, so cell moves follow the row count of
    // later refills.
    design::mSubPanelGridMoves(
        g, &mnLoadRows, [this](int32_t row) { mWindow.mSubShowLookupGrid(0, row, true); },
        [this] { mWindow.mSubHidePickLists(); });
}
