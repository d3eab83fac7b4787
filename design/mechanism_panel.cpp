/*
 * Shows the selected mechanism of an axis in two grids, one for manufacturer and product key and
 * one for the parameters, and writes edits back to the stored record. Records are fetched again by
 * axis and chain position for each operation, so the panel holds no copy of the data. What it does
 * keep is the number of rows in use and the row and picture an edit began on. A parameter edit
 * runs from BeforeEdit through AfterEdit or ValidateEdit to the store, and then the change is
 * announced. The tools in the header band follow the same record.
 */
#include "design/mechanism_panel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QVBoxLayout>

#include "calc/linear_output.h"
#include "calc/mechanism_chain.h"
#include "calc/mechanism_values.h"
#include "calc/motion_segments.h"
#include "calc/quick_setup.h"
#include "core/message_system.h"
#include "core/number_helpers.h"
#include "core/settings.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"
#include "core/units.h"
#include "design/frmAxisDesign.h"
#include "design/logic/chain_rules.h"
#include "design/logic/panel_rules.h"
#include "design/panel_grid.h"
#include "platform/qt/parameter_grid.h"
#include "platform/qt/tool_bands.h"
#include "windows/command_failure.h"

using platform::qt::MinusRule;
using platform::qt::ParameterGrid;
using ui::qs;
using ui::text;

namespace {

const QString kHeader = QStringLiteral("Band1");

}  // namespace

// The grids are created without a parent; adding them to the layout makes the panel their parent,
// and Qt deletes them with it.
MechanismPanel::MechanismPanel(frmAxisDesign& window) : mWindow(window) {
    setObjectName(QStringLiteral("vseMechanism"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    mvsfMechInfo = new ParameterGrid;
    mvsfMechInfo->setObjectName(QStringLiteral("vsfMechInfo"));
    mvsfMechInfo->setFixedHeight(mnFctTwipsToPixels(540) + 6);
    layout->addWidget(mvsfMechInfo);
    mvsfMechanism = new ParameterGrid;
    mvsfMechanism->setObjectName(QStringLiteral("vsfMechanism"));
    mvsfMechanism->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(mvsfMechanism, 1);
    // Both grids must exist before this point, because the two methods assign handlers directly to
    // them.
    mSubGridEvents();
    mSubInfoGridEvents();
    // The panel passes the focus on to its grid.
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(mvsfMechanism);
}

// Stored parameter values and units are announced here; edits of manufacturer and product key are
// stored without this call.
void MechanismPanel::mSubNotifyChainChanged() {
    mSubNotifyAxisChanged(mWindow.mnAxisNumber(), AxisChange::Mechanism, &mWindow);
}

// Puts both grids and the band into the state without a mechanism. The True, False and Help tools
// stay hidden until a mechanism is written, so this has to run before the band is filled.
void MechanismPanel::mSubInitializeMechanismDataGrid(int32_t n) {
    mvsfMechInfo->clearCells();
    mvsfMechInfo->setFormatString(QStringLiteral("<|<"));
    mvsfMechInfo->horizontalHeader()->hide();
    // Manufacturer and product key go into rows 1 and 2, so the count of 3 includes row 0 and the
    // last row in use is 2.
    mvsfMechInfo->setRows(3);
    mvsfMechInfo->setRowHeightAll(mnFctTwipsToPixels(design::kGridRowTwips));
    mvsfMechInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mvsfMechInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    design::mSubSetColumnShares(mvsfMechInfo, {30});
    mvsfMechInfo->mnLastRowInUse = 2;

    platform::qt::ToolBands* bands = mWindow.bands();
    bands->setToolCaption(kHeader, QStringLiteral("Mechanism"), QString());
    bands->setToolCaption(kHeader, QStringLiteral("Inertia"), QString());
    // The emptiness test comes first, so the selected kind is only asked for when the chain has
    // pictures. For the actuator the Edit tool takes the place of the Inertia tool.
    const bool actuator = !mWindow.mnPictureKinds().empty() && mWindow.mnFctSelectedKind() == kKindCorvaneActuator;
    bands->setToolVisible(kHeader, QStringLiteral("Inertia"), !actuator);
    bands->setToolVisible(kHeader, QStringLiteral("Edit"), actuator);
    for (const char* key : {"True", "False", "Help"}) bands->setToolVisible(kHeader, QString::fromLatin1(key), false);
    bands->recalcLayout();

    design::mSubLayOutPanelGrid(mvsfMechanism, kTextMechanismGridFormat, {5, 46, 25}, n);
    // This is the number of rows laid out; mSubWriteMechanism replaces it with the number of
    // parameters in the record.
    mnMechanismRows = n;
}

void MechanismPanel::mSubWriteRow(int row, const ParameterRecord& p) {
    mvsfMechanism->setTextMatrix(row, 2, qs(msFctFormatNumber(p.Data)));
    mvsfMechanism->setTextMatrix(row, 3, qs(p.UnitText));
}

// Fills the whole panel for chain position k. A record with 5 parameters still gets 13 rows, of
// which 6 to 13 are blanked; one with 15 gets 15 rows.
void MechanismPanel::mSubWriteMechanism(int16_t k) {
    const int16_t axis = mWindow.mnAxisNumber();
    MechanismRecord record;
    const int16_t n = mnFctGetMechanism(axis, k, record);
    // Every parameter the record holds gets a row.
    mSubInitializeMechanismDataGrid(design::mnFctGridRowsFor(n, 13));
    for (int r = 1; r < mvsfMechanism->Rows(); ++r) {
        if (r <= n) {
            const ParameterRecord& p = record.Parameters[static_cast<std::size_t>(r - 1)];
            mvsfMechanism->setTextMatrix(r, 1, text(p.TextID));
            mSubWriteRow(r, p);
        } else {
            for (int c = 1; c <= 3; ++c) mvsfMechanism->setTextMatrix(r, c, QString());
        }
        // Asked with False as the last argument, where the grid moves below pass True. Any answer
        // other than 0 marks the row with a question mark.
        mvsfMechanism->setTextMatrix(r, 0,
                                     mWindow.mSubShowLookupGrid(-1, r, false) != 0 ? QStringLiteral("?") : QString());
    }
    // Set after the layout, which left the row total here. Edits and clicks are held to this
    // count, so with the larger number the blank rows would pass as parameters.
    mnMechanismRows = n;
    mvsfMechanism->mnLastRowInUse = n;
    platform::qt::ToolBands* bands = mWindow.bands();
    bands->setToolCaption(kHeader, QStringLiteral("Mechanism"), text(record.TextID));
    bands->setToolVisible(kHeader, QStringLiteral("Help"), true);
    bands->recalcLayout();
    mSubShowMechanismInertia(axis, k);
    mSubShowDataEntryStatus(axis, k);
    for (int r = 1; r <= n; ++r) {
        const QColor colour = design::mFctStatusColour(record.Parameters[static_cast<std::size_t>(r - 1)].Status);
        mvsfMechanism->setCellForeColor(r, 2, colour);
        mvsfMechanism->setCellForeColor(r, 3, colour);
    }
    // No cell is left current after a refill, so the position from the mechanism shown before is
    // not carried over.
    mvsfMechanism->setCurrentCell(-1, -1);
    mvsfMechInfo->setTextMatrix(1, 0, text(kTextManufacturer));
    mvsfMechInfo->setTextMatrix(1, 1, qs(msFctGetMechanismManufacturer(axis, k)));
    mvsfMechInfo->setTextMatrix(2, 0, text(kTextProductKey));
    mvsfMechInfo->setTextMatrix(2, 1, qs(msFctGetMechanismProductKey(axis, k)));
    mvsfMechInfo->setCurrentCell(-1, -1);
}

// The label has three forms: empty when k is -1, an ellipsis when the calculated inertia is not
// above 0, and otherwise the number with its unit.
void MechanismPanel::mSubShowMechanismInertia(int16_t axis, int16_t k) {
    QString label;
    if (k != -1) {
        const std::string unitClass = gnUnits == 1 ? "M" : "EE";
        double v = mdFctCalcMechanismValues(axis, k);
        if (v > 0) {
            int16_t position = mnFctGetUnitCode(kUnitTypeInertia);
            const int16_t u = mnFctGetUnitIDForSystem(kUnitTypeInertia, position, unitClass);
            // The calculated value is in the basic inertia unit and is converted to the unit found
            // for the chosen system before it is formatted.
            v *= mdFctGetConversionFactor(kBasicInertiaUnit, u);
            label = qs(msFctFormatNumber(v) + " " + msFctGetUnitText(u));
        } else {
            // One ellipsis character: tool buttons drop the three dots of "..." from their text.
            label = QStringLiteral("\u2026");
        }
    }
    platform::qt::ToolBands* bands = mWindow.bands();
    bands->setToolCaption(kHeader, QStringLiteral("Inertia"), label);
    bands->setToolTipText(kHeader, QStringLiteral("Inertia"), text(kTextMechanismInertiaTip));
    bands->recalcLayout();
}

// Exactly one of the two tools is visible. A position without parameters counts as incomplete,
// because the count is tested before the record.
void MechanismPanel::mSubShowDataEntryStatus(int16_t axis, int16_t p) {
    MechanismRecord record;
    const bool complete = mnFctGetMechanism(axis, p, record) > 0 && mbFctIsMechanismDataComplete(record);
    platform::qt::ToolBands* bands = mWindow.bands();
    bands->setToolVisible(kHeader, QStringLiteral("True"), complete);
    bands->setToolVisible(kHeader, QStringLiteral("False"), !complete);
    bands->recalcLayout();
}

// Reads the stored record of the selected picture, not the grid's text; row 3 is Parameters[2].
// When the row is outside the record, p is left untouched and the result is False.
bool MechanismPanel::mbFctParameterOfRow(int32_t row, ParameterRecord& p) const {
    MechanismRecord record;
    const int16_t n = mnFctGetMechanism(mWindow.mnAxisNumber(),
                                        mWindow.mnFctGetChainPosition(mWindow.mnSelectedPictureIndex()), record);
    if (row < 1 || row > n) return false;
    p = record.Parameters[static_cast<std::size_t>(row - 1)];
    return true;
}

// A pick does not pass through BeforeEdit, so the edit row and picture are recorded here. The text
// must be in the cell before mSubAfterEdit is called, since that reads the value back from the
// grid.
void MechanismPanel::mSubPickIntoRow(int32_t row, const QString& value) {
    mnEditPicture = mWindow.mnSelectedPictureIndex();
    mnEditRow = row;
    mvsfMechanism->setTextMatrix(row, 2, value);
    mSubAfterEdit(row, 2);
}

void MechanismPanel::mSubAfterEdit(int row, int col) {
    if (col != 2) return;
    const int16_t axis = mWindow.mnAxisNumber();
    // The lambda captures by reference, and a return inside it ends only the command, not this
    // method.
    mbFctRunWindowCommand(axis, [&] {
        // The position comes from the picture noted when the edit began, so the value reaches the
        // right mechanism even if the selection has moved since.
        const int16_t k = mWindow.mnFctGetChainPosition(mnEditPicture);
        const std::string typed = mvsfMechanism->TextMatrix(mnEditRow, 2).toStdString();
        // An edit that leaves the shown text keeps the stored value as it is, unrounded.
        MechanismRecord record;
        const int16_t n = mnFctGetMechanism(axis, k, record);
        const bool found = mnEditRow >= 1 && mnEditRow <= n;
        const ParameterRecord p =
            found ? record.Parameters[static_cast<std::size_t>(mnEditRow - 1)] : ParameterRecord{};
        // If a stored 1.23456 is shown as 1.235, leaving the cell unchanged must not store 1.235.
        // The comparison therefore uses the formatted text and not the number.
        if (found && typed == msFctFormatNumber(p.Data)) return;
        const double value = mdFctVal(typed);
        // The value is stored first because inertia and completeness are worked out again from the
        // axis and position, not from the grid.
        mSubSetMechanismParameterValue(axis, k, static_cast<int16_t>(mnEditRow - 1), value);
        mvsfMechanism->setTextMatrix(row, 2, qs(msFctFormatNumber(value)));
        mSubShowMechanismInertia(axis, k);
        mSubShowDataEntryStatus(axis, k);
        mSubNotifyChainChanged();
    });
}

void MechanismPanel::mSubGetMechanismUnitList(int32_t row, int16_t position, ui::UnitChoices& units) const {
    // Cleared first, so a row outside the record yields an empty list and not the choices of an
    // earlier call.
    units = {};
    MechanismRecord record;
    const int16_t n = mnFctGetMechanism(mWindow.mnAxisNumber(), position, record);
    if (row < 1 || row > n) return;
    units = ui::mFctUnitChoices(record.Parameters[static_cast<std::size_t>(row - 1)].UnitType);
}

int16_t MechanismPanel::mnFctFindUnitInList(int32_t row, int16_t position, const QString& unitText) const {
    ui::UnitChoices units;
    mSubGetMechanismUnitList(row, position, units);
    // indexOf gives -1 for a text that is not in the list, an empty list included; the caller
    // takes a negative position as a refusal.
    return static_cast<int16_t>(units.texts.indexOf(unitText));
}

// Converts the edited parameter to the chosen unit and stores the record. The result is False on
// every path, also when the conversion is refused; in that case the row is written again with the
// old value and unit.
bool MechanismPanel::mbValidateUnit(int row, const QString& chosen) {
    const int16_t axis = mWindow.mnAxisNumber();
    const int16_t k = mWindow.mnFctGetChainPosition(mnEditPicture);
    const int p = mnEditRow - 1;
    MechanismRecord record;
    const int16_t n = mnFctGetMechanism(axis, k, record);
    if (p < 0 || p >= n) return false;
    // A reference into the record, so the conversions below change the record that is later stored
    // as a whole.
    ParameterRecord& parameter = record.Parameters[static_cast<std::size_t>(p)];
    const int16_t position = mnFctFindUnitInList(mnEditRow, k, chosen);
    if (position < 0) return false;
    ui::UnitChoices units;
    mSubGetMechanismUnitList(mnEditRow, k, units);
    // texts and ids run in parallel, so the position found by text also selects the unit id.
    const int16_t newUnit = units.ids[static_cast<std::size_t>(position)];
    const int16_t oldUnit = parameter.UnitID;
    const int16_t neutral = parameter.UnitType;
    // Crossing means changing between a linear and a rotary unit, which is possible only for
    // linear mechanisms and for unit types 4 and 7. Other changes stay within one kind of unit and
    // need no ratio from the mechanism.
    const bool crossing = mbFctIsLinearMechanism(record.Identifier) && (neutral == 4 || neutral == 7) &&
                          ((mbFctIsLinearUnit(oldUnit) && mbFctIsRotaryUnit(newUnit)) ||
                           (mbFctIsRotaryUnit(oldUnit) && mbFctIsLinearUnit(newUnit)));
    if (crossing) {
        double value = 0;
        int16_t unit = -1;
        mbFctGetLinearConversion(record, value, unit, false);
        // A ratio of 0 means that the mechanism's data do not yet give a conversion. The message
        // then adds the hint naming the parameter to enter first, if the type has one.
        if (value == 0) {
            gMessageSystem.nStyle = kStyleWarning;
            gMessageSystem.nButtons = 0;
            gMessageSystem.nTextID = kTextConversionImpossible;
            gMessageSystem.nMessageNumber = 2002;
            const int16_t hint = design::mnFctConversionHintText(record.Identifier);
            if (hint != 0) gMessageSystem.sExtraText = msFctGetResText(hint);
            gMessageSystem.nFctDisplay();
            // The parameter has not been changed yet, so this puts the old unit text back over the
            // user's choice.
            mSubWriteRow(row, parameter);
            return false;
        }
        // The unit type is switched only for the conversion: 4 becomes 5 towards linear and 6
        // towards rotary, 7 becomes 8 or 9. It is set back afterwards, because the stored record
        // must keep 4 or 7 for the next change to be recognised as crossing.
        if (mbFctIsRotaryUnit(oldUnit)) {
            parameter.UnitType = neutral == 4 ? 5 : 8;
            mSubConvertProfileToLinear(parameter, newUnit, value, unit);
        } else {
            parameter.UnitType = neutral == 4 ? 6 : 9;
            mSubConvertProfileToRotary(parameter, newUnit, value, unit);
        }
        parameter.UnitType = neutral;
    } else {
        mSubConvertProfileValue(parameter, newUnit);
    }
    // Stored before the announcement, so that whoever reacts to it reads the new unit and value.
    mSubSetMechanism(axis, k, record);
    mSubWriteRow(row, parameter);
    mSubNotifyChainChanged();
    return false;
}

void MechanismPanel::mSubGridEvents() {
    ParameterGrid* g = mvsfMechanism;
    g->BeforeEdit = [this](int row, int col) {
        // Rows past the parameter count are blank filler, and without a selected picture there is
        // no record to write to.
        if (row > mnMechanismRows || mWindow.mnSelectedPosition() == -1) return false;
        if (col == 2) {
            // The actuator's values cannot be typed in, but its units can still be changed in
            // column 3.
            if (mWindow.mnFctSelectedKind() == kKindCorvaneActuator) return false;
            mnEditRow = row;
            mnEditPicture = mWindow.mnSelectedPictureIndex();
            return true;
        }
        if (col == 3) {
            ui::UnitChoices units;
            mSubGetMechanismUnitList(row, mWindow.mnSelectedPosition(), units);
            // With fewer than two units there is nothing to choose, so the cell does not open.
            if (units.texts.size() < 2) return false;
            mvsfMechanism->setEditList(units.texts);
            mnEditRow = row;
            mnEditPicture = mWindow.mnSelectedPictureIndex();
            return true;
        }
        return false;
    };
    // Parameters count from 0, so row 1 asks about parameter 0. In the unit column a minus sign is
    // ruled out altogether.
    g->MinusRuleOf = [this](int row, int col) {
        return col == 2 && mbFctIsNegativeValueAllowed(mWindow.mnFctSelectedKind(), static_cast<int16_t>(row - 1))
                   ? MinusRule::WhenEmpty
                   : MinusRule::Never;
    };
    g->ValidateEdit = [this](int row, int col, const QString& chosen) {
        bool keep = false;
        // Only unit changes are handled at validation; numbers go through AfterEdit.
        if (col == 3) mbFctRunWindowCommand(mWindow.mnAxisNumber(), [&] { keep = mbValidateUnit(row, chosen); });
        return keep;
    };
    g->AfterEdit = [this](int row, int col) { mSubAfterEdit(row, col); };
    g->CellClick = [this] {
        if (mWindow.mnSelectedPictureIndex() == -1) {
            mWindow.cboLoad()->setFocus();
            return;
        }
        // A click on a blank row moves to the last parameter without opening it: with 5
        // parameters, row 9 leads to row 5. The lower bound of 1 covers a record without
        // parameters.
        if (mvsfMechanism->Row() > mnMechanismRows) {
            mvsfMechanism->setCurrentCellByProgram(std::max(mnMechanismRows, 1), std::max(mvsfMechanism->Col(), 2));
            return;
        }
        if (mvsfMechanism->Col() == 2 || mvsfMechanism->Col() == 3) mvsfMechanism->mSubStartEdit();
    };
    g->FocusGained = [this] {
        if (mWindow.mnSelectedPictureIndex() == -1) {
            mWindow.vsfLoad()->setFocus();
            return;
        }
        // Columns 0 and 1 hold the mark and the name, so on gaining focus the cursor is moved to
        // the value column.
        if (mvsfMechanism->Row() >= 1 && mvsfMechanism->Col() < 2)
            mvsfMechanism->setCurrentCellByProgram(mvsfMechanism->Row(), 2);
    };
    // The row count is passed by address, so the shared moves see the current number after each
    // refill.
    design::mSubPanelGridMoves(
        g, &mnMechanismRows, [this](int32_t row) { mWindow.mSubShowLookupGrid(-1, row, true); },
        [this] { mWindow.mSubHidePickLists(); });
}

void MechanismPanel::mSubInfoGridEvents() {
    ParameterGrid* info = mvsfMechInfo;
    info->IsFreeText = [](int, int) { return true; };
    // Row and picture are noted here because the edit may end after the selection has changed.
    info->BeforeEdit = [this](int row, int col) {
        if (col != 1 || row < 1 || row > 2 || mWindow.mnSelectedPosition() == -1) return false;
        mnInfoEditRow = row;
        mnInfoEditPicture = mWindow.mnSelectedPictureIndex();
        return true;
    };
    info->AfterEdit = [this](int row, int col) {
        if (col != 1) return;
        const int16_t axis = mWindow.mnAxisNumber();
        const int16_t k = mWindow.mnFctGetChainPosition(mnInfoEditPicture);
        const std::string typed = mvsfMechInfo->TextMatrix(row, 1).toStdString();
        // The row noted at the start decides which of the two texts is stored.
        if (mnInfoEditRow == 1) mSubSetMechanismManufacturer(axis, k, typed);
        if (mnInfoEditRow == 2) mSubSetMechanismProductKey(axis, k, typed);
    };
    info->CellClick = [this] {
        if (mvsfMechInfo->Col() != 0) mvsfMechInfo->mSubStartEdit();
    };
    info->RowColChange = [this] {
        if (mvsfMechInfo->Row() >= 1 && mvsfMechInfo->Col() == 0)
            mvsfMechInfo->setCurrentCellByProgram(mvsfMechInfo->Row(), 1);
    };
    // Copies the handler assigned just above, so this line has to stay after it; gaining focus
    // then also moves the cursor from the label to the text.
    info->FocusGained = info->RowColChange;
    // Row -1 takes the cursor out of the grid, while the column is kept.
    info->FocusLost = [this] { mvsfMechInfo->setCurrentCell(-1, mvsfMechInfo->Col()); };
    info->EnterPressed = [this](bool) {
        // Enter walks from manufacturer to product key and then on to the first parameter value.
        if (mvsfMechInfo->Row() <= 1) {
            mvsfMechInfo->setCurrentCellByProgram(2, 1);
        } else {
            // The focus moves first because the parameter grid's FocusGained may move its cell;
            // setting the cell afterwards gives row 1, column 2 the last word.
            mvsfMechanism->setFocus();
            mvsfMechanism->setCurrentCellByProgram(1, 2);
        }
        return true;
    };
}
