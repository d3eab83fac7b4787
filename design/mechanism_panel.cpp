// The mechanism panel of the rotary axis design window: the parameter grid of the selected
// chain element, its manufacturer and product key, and the name, inertia and help tools.
#include <QComboBox>
#include <QHeaderView>

#include <exception>

#include "calc/linear_output.h"
#include "calc/mechanism_chain.h"
#include "calc/mechanism_values.h"
#include "calc/motion_segments.h"
#include "calc/quick_setup.h"
#include "core/help.h"
#include "core/message_system.h"
#include "core/number_helpers.h"
#include "core/settings.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/units.h"
#include "design/frmAxisDesign.h"
#include "design/logic/chain_rules.h"
#include "design/logic/panel_rules.h"
#include "platform/qt/parameter_grid.h"
#include "platform/qt/tool_bands.h"

using platform::qt::MinusRule;
using platform::qt::ParameterGrid;
using namespace design;

void mSubUnitListOfType(int16_t unitType, QStringList& list, std::vector<int16_t>& ids);

namespace {

QString text(int16_t id) { return QString::fromStdString(msFctGetResText(id)); }
QString qs(const std::string& s) { return QString::fromStdString(s); }

const QString kHeader = QStringLiteral("Band1");
constexpr int kGridRowTwips = 270;

QColor cellColour(int16_t status) {
    const int32_t rgb = mnFctGetCellColor(status);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

}  // namespace

int16_t frmAxisDesign::mnFctSelectedKind() const {
    if (mnSelected < 0 || static_cast<std::size_t>(mnSelected) >= mnKinds.size()) return -1;
    return mnKinds[static_cast<std::size_t>(mnSelected)];
}

void frmAxisDesign::mSubInitializeMechanismDataGrid(int32_t n) {
    mvsfMechInfo->clearCells();
    mvsfMechInfo->setFormatString(QStringLiteral("<|<"));
    mvsfMechInfo->horizontalHeader()->hide();
    mvsfMechInfo->setRows(3);
    mvsfMechInfo->setRowHeightAll(mnFctTwipsToPixels(kGridRowTwips));
    mvsfMechInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mvsfMechInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mSubSetColumnShares(mvsfMechInfo, {30});
    mvsfMechInfo->mnLastRowInUse = 2;

    bands()->setToolCaption(kHeader, QStringLiteral("Mechanism"), QString());
    bands()->setToolCaption(kHeader, QStringLiteral("Inertia"), QString());
    const bool actuator = !mnKinds.empty() && mnFctSelectedKind() == kKindCorvaneActuator;
    bands()->setToolVisible(kHeader, QStringLiteral("Inertia"), !actuator);
    bands()->setToolVisible(kHeader, QStringLiteral("Edit"), actuator);
    for (const char* key : {"True", "False", "Help"}) bands()->setToolVisible(kHeader, QString::fromLatin1(key), false);
    bands()->recalcLayout();

    mSubLayOutPanelGrid(mvsfMechanism, kTextMechanismGridFormat, {5, 46, 25}, n);
    mnMechanismRows = n;
}

void frmAxisDesign::mSubWriteMechanismDataToTable(bool) {
    int16_t k = -1;
    mSubWriteMechanismDataToTable(k);
}

void frmAxisDesign::mSubWriteMechanismRow(int row, const ParameterRecord& p) {
    mvsfMechanism->setTextMatrix(row, 2, qs(msFctShownValue(p, true)));
    mvsfMechanism->setTextMatrix(row, 3, qs(mFctDisplayRecord(p, true).UnitText));
}

void frmAxisDesign::mSubWriteMechanismDataToTable(int16_t& k) {
    noteRefresh("mSubWriteMechanismDataToTable");
    if (k == -1) {
        if (mnSelected == -1 || mnSelectedPicture == -1) return;
        k = mnSelected;
    }
    const int16_t axis = mnAxisNumber();
    MechanismRecord record;
    const int16_t n = mnFctGetMechanism(axis, k, record);
    // Every parameter the record holds gets a row.
    mSubInitializeMechanismDataGrid(mnFctGridRowsFor(n, 13));
    for (int r = 1; r < mvsfMechanism->Rows(); ++r) {
        if (r <= n) {
            const ParameterRecord& p = record.Parameters[static_cast<std::size_t>(r - 1)];
            mvsfMechanism->setTextMatrix(r, 1, text(p.TextID));
            mSubWriteMechanismRow(r, p);
        } else {
            for (int c = 1; c <= 3; ++c) mvsfMechanism->setTextMatrix(r, c, QString());
        }
        mvsfMechanism->setTextMatrix(r, 0, mSubShowLookupGrid(-1, r, false) != 0 ? QStringLiteral("?") : QString());
    }
    mnMechanismRows = n;
    mvsfMechanism->mnLastRowInUse = n;
    bands()->setToolCaption(kHeader, QStringLiteral("Mechanism"), text(record.TextID));
    bands()->setToolVisible(kHeader, QStringLiteral("Help"), true);
    bands()->recalcLayout();
    mSubShowMechanismInertia(axis, k);
    mSubShowDataEntryStatus(axis, k);
    for (int r = 1; r <= n; ++r) {
        const QColor colour = cellColour(record.Parameters[static_cast<std::size_t>(r - 1)].Status);
        mvsfMechanism->setCellForeColor(r, 2, colour);
        mvsfMechanism->setCellForeColor(r, 3, colour);
    }
    mvsfMechanism->setCurrentCell(-1, -1);
    mvsfMechInfo->setTextMatrix(1, 0, text(kTextManufacturer));
    mvsfMechInfo->setTextMatrix(1, 1, qs(msFctGetMechanismManufacturer(axis, k)));
    mvsfMechInfo->setTextMatrix(2, 0, text(kTextProductKey));
    mvsfMechInfo->setTextMatrix(2, 1, qs(msFctGetMechanismProductKey(axis, k)));
    mvsfMechInfo->setCurrentCell(-1, -1);
}

void frmAxisDesign::mSubShowMechanismInertia(int16_t axis, int16_t k) {
    QString label;
    if (k != -1) {
        const std::string unitClass = gnUnits == 1 ? "M" : "EE";
        double v = mdFctCalcMechanismValues(axis, k);
        if (v > 0) {
            int16_t position = mnFctGetUnitCode(13);
            const int16_t u = mnFctGetUnitIDForSystem(13, position, unitClass);
            v *= mdFctGetConversionFactor(kBasicInertiaUnit, u);
            label = qs(msFctFormatDisplayNumber(v, 13) + " " + msFctGetUnitText(u));
        } else {
            // One ellipsis character: tool buttons drop the three dots of "..." from their text.
            label = QStringLiteral("\u2026");
        }
    }
    bands()->setToolCaption(kHeader, QStringLiteral("Inertia"), label);
    bands()->setToolTipText(kHeader, QStringLiteral("Inertia"), text(kTextMechanismInertiaTip));
    bands()->recalcLayout();
}

void frmAxisDesign::mSubShowMechanismHelp() {
    if (mnSelected == -1 || mnSelectedPicture == -1) return;
    mSubShowHelpTopic(msFctMechanismHelpPage(mnFctGetMechanismID(mnAxisNumber(), mnSelected)));
}

int16_t frmAxisDesign::mnFctMechanismPickKind(int32_t row) const {
    return design::mnFctMechanismPickKind(mnFctSelectedKind(), static_cast<int16_t>(row - 1));
}

bool frmAxisDesign::mbFctMechanismParameterOfRow(int32_t row, ParameterRecord& p) const {
    MechanismRecord record;
    const int16_t n = mnFctGetMechanism(mnAxisNumber(), mnFctGetChainPosition(mnSelectedPicture), record);
    if (row < 1 || row > n) return false;
    p = record.Parameters[static_cast<std::size_t>(row - 1)];
    return true;
}

void frmAxisDesign::mSubGetMechanismUnitList(int32_t row, int16_t position, QStringList& list,
                                             std::vector<int16_t>& ids) const {
    list.clear();
    ids.clear();
    MechanismRecord record;
    const int16_t n = mnFctGetMechanism(mnAxisNumber(), position, record);
    if (row < 1 || row > n) return;
    mSubUnitListOfType(record.Parameters[static_cast<std::size_t>(row - 1)].UnitType, list, ids);
}

void frmAxisDesign::mSubPickIntoMechanism(int32_t row, const QString& value) {
    mnEditPicture = mnSelectedPicture;
    mnEditRow = row;
    mvsfMechanism->setTextMatrix(row, 2, value);
    mSubMechanismAfterEdit(row, 2);
}

void frmAxisDesign::mSubMechanismAfterEdit(int row, int col) {
    if (col != 2) return;
    try {
        const int16_t axis = mnAxisNumber();
        const int16_t k = mnFctGetChainPosition(mnEditPicture);
        const std::string typed = mvsfMechanism->TextMatrix(mnEditRow, 2).toStdString();
        // An edit that leaves the shown text keeps the stored value as it is, unrounded.
        MechanismRecord record;
        const int16_t n = mnFctGetMechanism(axis, k, record);
        const bool found = mnEditRow >= 1 && mnEditRow <= n;
        const ParameterRecord p =
            found ? record.Parameters[static_cast<std::size_t>(mnEditRow - 1)] : ParameterRecord{};
        if (found && typed == msFctShownValue(p, true)) return;
        const double value = mdFctVal(typed);
        // The value is typed in the unit the row shows.
        mSubSetMechanismParameterValue(axis, k, static_cast<int16_t>(mnEditRow - 1),
                                       found ? mdFctDataFromDisplay(p, value, true) : value);
        mvsfMechanism->setTextMatrix(row, 2, qs(msFctFormatDisplayNumber(value, p.UnitType)));
        mSubShowMechanismInertia(axis, k);
        mSubShowDataEntryStatus(axis, k);
    } catch (const std::exception&) {
    }
}

bool frmAxisDesign::mbMechanismValidateUnit(int row, const QString& chosen) {
    const int16_t axis = mnAxisNumber();
    const int16_t k = mnFctGetChainPosition(mnEditPicture);
    const int p = mnEditRow - 1;
    MechanismRecord record;
    const int16_t n = mnFctGetMechanism(axis, k, record);
    if (p < 0 || p >= n) return false;
    ParameterRecord& parameter = record.Parameters[static_cast<std::size_t>(p)];
    QStringList list;
    std::vector<int16_t> ids;
    mSubGetMechanismUnitList(mnEditRow, k, list, ids);
    const int position = mnFctFindUnitInList(0, mnEditRow, k, chosen);
    if (position < 0) return false;
    const int16_t newUnit = ids[static_cast<std::size_t>(position)];
    const int16_t oldUnit = parameter.UnitID;
    const int16_t neutral = parameter.UnitType;
    const bool crossing = mbFctIsLinearMechanism(record.Identifier) && (neutral == 4 || neutral == 7) &&
                          ((mbFctIsLinearUnit(oldUnit) && mbFctIsRotaryUnit(newUnit)) ||
                           (mbFctIsRotaryUnit(oldUnit) && mbFctIsLinearUnit(newUnit)));
    if (crossing) {
        double value = 0;
        int16_t unit = -1;
        mbFctGetLinearConversion(record, value, unit, false);
        if (value == 0) {
            gMessageSystem.nStyle = kStyleWarning;
            gMessageSystem.nButtons = 0;
            gMessageSystem.nTextID = kTextConversionImpossible;
            gMessageSystem.nMessageNumber = 2002;
            const int16_t hint = mnFctConversionHintText(record.Identifier);
            if (hint != 0) gMessageSystem.sExtraText = msFctGetResText(hint);
            gMessageSystem.nFctDisplay();
            mSubWriteMechanismRow(row, parameter);
            return false;
        }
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
    mSubSetMechanism(axis, k, record);
    mSubWriteMechanismRow(row, parameter);
    return false;
}

void frmAxisDesign::mSubMechanismGridEvents() {
    ParameterGrid* g = mvsfMechanism;
    g->BeforeEdit = [this](int row, int col) {
        if (row > mnMechanismRows || mnSelected == -1) return false;
        if (col == 2) {
            if (mnFctSelectedKind() == kKindCorvaneActuator) return false;
            mnEditRow = row;
            mnEditPicture = mnSelectedPicture;
            return true;
        }
        if (col == 3) {
            QStringList list;
            std::vector<int16_t> ids;
            mSubGetMechanismUnitList(row, mnSelected, list, ids);
            if (list.size() < 2) return false;
            mvsfMechanism->setEditList(list);
            mnEditRow = row;
            mnEditPicture = mnSelectedPicture;
            return true;
        }
        return false;
    };
    g->MinusRuleOf = [this](int row, int col) {
        return col == 2 && mbFctIsNegativeValueAllowed(mnFctSelectedKind(), static_cast<int16_t>(row - 1))
                   ? MinusRule::WhenEmpty
                   : MinusRule::Never;
    };
    g->ValidateEdit = [this](int row, int col, const QString& chosen) {
        bool keep = false;
        if (col == 3) {
            try {
                keep = mbMechanismValidateUnit(row, chosen);
            } catch (const std::exception&) {
            }
        }
        return keep;
    };
    g->AfterEdit = [this](int row, int col) { mSubMechanismAfterEdit(row, col); };
    g->CellClick = [this] {
        if (mnSelectedPicture == -1) {
            cboLoad()->setFocus();
            return;
        }
        if (mvsfMechanism->Row() > mnMechanismRows) {
            mvsfMechanism->setCurrentCellByProgram(std::max(mnMechanismRows, 1), std::max(mvsfMechanism->Col(), 2));
            return;
        }
        if (mvsfMechanism->Col() == 2 || mvsfMechanism->Col() == 3) mvsfMechanism->mSubStartEdit();
    };
    g->FocusGained = [this] {
        if (mnSelectedPicture == -1) {
            vsfLoad()->setFocus();
            return;
        }
        if (mvsfMechanism->Row() >= 1 && mvsfMechanism->Col() < 2)
            mvsfMechanism->setCurrentCellByProgram(mvsfMechanism->Row(), 2);
    };
    mSubPanelGridMoves(g, -1, &mnMechanismRows);

    ParameterGrid* info = mvsfMechInfo;
    info->IsFreeText = [](int, int) { return true; };
    info->BeforeEdit = [this](int row, int col) {
        if (col != 1 || row < 1 || row > 2 || mnSelected == -1) return false;
        mnInfoEditRow = row;
        mnInfoEditPicture = mnSelectedPicture;
        return true;
    };
    info->AfterEdit = [this](int row, int col) {
        if (col != 1) return;
        const int16_t k = mnFctGetChainPosition(mnInfoEditPicture);
        const std::string typed = mvsfMechInfo->TextMatrix(row, 1).toStdString();
        if (mnInfoEditRow == 1) mSubSetMechanismManufacturer(mnAxisNumber(), k, typed);
        if (mnInfoEditRow == 2) mSubSetMechanismProductKey(mnAxisNumber(), k, typed);
    };
    info->CellClick = [this] {
        if (mvsfMechInfo->Col() != 0) mvsfMechInfo->mSubStartEdit();
    };
    info->RowColChange = [this] {
        if (mvsfMechInfo->Row() >= 1 && mvsfMechInfo->Col() == 0)
            mvsfMechInfo->setCurrentCellByProgram(mvsfMechInfo->Row(), 1);
    };
    info->FocusGained = info->RowColChange;
    info->FocusLost = [this] { mvsfMechInfo->setCurrentCell(-1, mvsfMechInfo->Col()); };
    info->EnterPressed = [this](bool) {
        if (mvsfMechInfo->Row() <= 1) {
            mvsfMechInfo->setCurrentCellByProgram(2, 1);
        } else {
            mvsfMechanism->setFocus();
            mvsfMechanism->setCurrentCellByProgram(1, 2);
        }
        return true;
    };
}
