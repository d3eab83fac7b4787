// The load editor of both axis design windows and the coefficient, density and efficiency pick
// lists that open from the load and mechanism grids.
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

#include "calc/axis_data.h"
#include "calc/axis_store.h"
#include "calc/quick_setup.h"
#include "calc/stacking.h"
#include "core/message_system.h"
#include "core/number_helpers.h"
#include "core/reference_tables.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/units.h"
#include "design/axis_design_window.h"
#include "design/logic/panel_rules.h"
#include "platform/qt/parameter_grid.h"

using platform::qt::ParameterGrid;
using namespace design;

namespace {

QString text(int16_t id) { return QString::fromStdString(msFctGetResText(id)); }
QString qs(const std::string& s) { return QString::fromStdString(s); }

constexpr int kGridRowTwips = 270;
constexpr int kPickListWidth = 300;

QColor cellColour(int16_t status) {
    const int32_t rgb = mnFctGetCellColor(status);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

template <class F>
void ignoringErrors(F&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

}  // namespace

// ---- Unit lists ----

void mSubUnitListOfType(int16_t unitType, QStringList& list, std::vector<int16_t>& ids) {
    list.clear();
    ids.clear();
    std::vector<int16_t> positions;
    mnFctGetUnitsOfType(unitType, positions);
    for (int16_t p : positions) {
        if (p < 0 || static_cast<std::size_t>(p) >= gUnitList.size()) continue;
        list << qs(gUnitList[static_cast<std::size_t>(p)].Text);
        ids.push_back(gUnitList[static_cast<std::size_t>(p)].ID);
    }
}

void AxisDesignWindow::mSubGetLoadUnitList(int32_t row, QStringList& list, std::vector<int16_t>& ids) const {
    ParameterRecord p;
    list.clear();
    ids.clear();
    if (!mbFctGetLoadParameter(mnAxisNumber(), static_cast<int16_t>(row - 1), p)) return;
    mSubUnitListOfType(p.UnitType, list, ids);
}

int AxisDesignWindow::mnFctFindUnitInList(int16_t kind, int32_t row, int16_t position, const QString& unitText) const {
    QStringList list;
    std::vector<int16_t> ids;
    if (kind == 0)
        mSubGetMechanismUnitList(row, position, list, ids);
    else
        mSubGetLoadUnitList(row, list, ids);
    return static_cast<int>(list.indexOf(unitText));
}

// ---- Load grid ----

bool AxisDesignWindow::mbFctIsCarrierAxis() const { return !mbFctIsTopOfAxisStack(mnAxisNumber()); }

void AxisDesignWindow::mSubLayOutPanelGrid(ParameterGrid* g, int16_t formatText, const std::vector<int>& shares,
                                           int32_t n) {
    g->clearCells();
    g->setFormatString(text(formatText));
    g->setRowHeightAll(mnFctTwipsToPixels(kGridRowTwips));
    mSubSetColumnShares(g, shares);
    const GridRowLayout layout = mFctSizeGridRows(g->viewport()->height(), mnFctTwipsToPixels(kGridRowTwips), n);
    g->setVerticalScrollBarPolicy(layout.nScrollBars != 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    g->setRows(layout.nRows);
    g->setCurrentCellByProgram(1, 2);
    g->setTopRow(1);
    g->mnLastRowInUse = n;
}

void AxisDesignWindow::mSubInitializeLoadDataGrid(int32_t n) {
    mvseLoad->setTitle(text(kTextLoadParameters));
    mSubLayOutPanelGrid(mvsfLoad, kTextLoadGridFormat, {5, 45, 25}, n);
    mnLoadRows = n;
}

void AxisDesignWindow::mSubWriteLoadDataToTable() {
    noteRefresh("mSubWriteLoadDataToTable");
    mSubFillLoadGrid();
}

void AxisDesignWindow::mSubFillLoadGrid() {
    const int16_t axis = mnAxisNumber();
    int16_t n = mnFctGetLoadDataNumber(axis);
    if (!mbRotary() && n == 0 && mbFctAxisExists(axis)) {
        mbFctSetLoadType(axis, kLoadLinearMass);
        n = mnFctGetLoadDataNumber(axis);
        // The empty load that shows the grid is no change when the saved axis had none either.
        const int16_t index = mnFctGetAxisIndex(axis);
        if (index >= 0 && static_cast<std::size_t>(index) < gAxesSaved.size() &&
            gAxesSaved[static_cast<std::size_t>(index)].LoadDataNumber == 0)
            mSubCopyLoadData(gAxes[static_cast<std::size_t>(index)], gAxesSaved[static_cast<std::size_t>(index)]);
    }
    // Every parameter of the load gets a row, also a sixth one.
    mSubInitializeLoadDataGrid(mnFctGridRowsFor(n, 5));
    for (int16_t k = 0; k < n; ++k) {
        ParameterRecord p;
        if (!mbFctGetLoadParameter(axis, k, p)) continue;
        const int r = k + 1;
        mvsfLoad->setTextMatrix(r, 1, text(p.TextID));
        mSubWriteLoadRow(r, p);
        mvsfLoad->setTextMatrix(r, 0, mSubShowLookupGrid(0, r, false) != 0 ? QStringLiteral("?") : QString());
        mvsfLoad->setCellForeColor(r, 2, cellColour(p.Status));
        mvsfLoad->setCellForeColor(r, 3, cellColour(p.Status));
    }
    mnLoadRows = n;
    mvsfLoad->mnLastRowInUse = n;
    mvsfLoad->setCurrentCell(-1, -1);
}

void AxisDesignWindow::mSubShowLoadType(bool guarded) {
    const int16_t axis = mnAxisNumber();
    const int entry = mnFctLoadEntryOfType(mbRotary(), mnFctGetLoadIdentifier(axis));
    const bool was = mbLoadListGuard;
    mbLoadListGuard = guarded;
    if (entry >= 0) mcboLoad->setCurrentIndex(entry);
    mbLoadListGuard = was;
}

void AxisDesignWindow::mSubLoadTypeChanged(int position) {
    if (mbInitialize || mbLoadListGuard) return;
    const int16_t axis = mnAxisNumber();
    const bool rotary = mbRotary();
    if (mbFctIsCarrierAxis()) {
        gMessageSystem.nStyle = kStyleWarning;
        gMessageSystem.nButtons = 0;
        gMessageSystem.nTextID = kTextStackedAxisLoad;
        gMessageSystem.sExtraText = msFctGetResText(kTextStackingSetupHint);
        gMessageSystem.nMessageNumber = rotary ? 2025 : 2028;
        gMessageSystem.nFctDisplay();
        mbLoadListGuard = true;
        mcboLoad->setCurrentIndex(mnFctStackingLoadEntry(rotary));
        QCoreApplication::processEvents();
        mbLoadListGuard = false;
    } else {
        const int16_t type = mnFctLoadTypeOfEntry(rotary, position);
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
        }
    }
    mSubFillLoadGrid();
}

void AxisDesignWindow::mSubLoadAfterEdit(int row, int col) {
    if (col != 2) return;
    ignoringErrors([&] {
        const std::string typed = mvsfLoad->TextMatrix(row, 2).toStdString();
        // An edit that leaves the shown text keeps the stored value as it is, unrounded.
        ParameterRecord p;
        const bool found = mbFctGetLoadParameter(mnAxisNumber(), static_cast<int16_t>(row - 1), p);
        if (found && typed == msFctShownValue(p, true)) return;
        const double value = mdFctVal(typed);
        // The value is typed in the unit the row shows.
        mSubSetLoadParameterValue(mnAxisNumber(), static_cast<int16_t>(row - 1),
                                  found ? mdFctDataFromDisplay(p, value, true) : value);
        mvsfLoad->setTextMatrix(row, 2, qs(msFctFormatDisplayNumber(value, p.UnitType)));
    });
}

void AxisDesignWindow::mSubWriteLoadRow(int row, const ParameterRecord& p) {
    const ParameterRecord shown = mFctDisplayRecord(p, true);
    mvsfLoad->setTextMatrix(row, 2, qs(msFctShownValue(p, true)));
    mvsfLoad->setTextMatrix(row, 3, qs(shown.UnitText));
}

bool AxisDesignWindow::mbLoadValidateUnit(int row, const QString& chosen) {
    const int16_t axis = mnAxisNumber();
    const auto k = static_cast<int16_t>(row - 1);
    ParameterRecord p;
    if (!mbFctGetLoadParameter(axis, k, p)) return false;
    const int position = mnFctFindUnitInList(1, row, 0, chosen);
    if (position < 0) return false;
    QStringList list;
    std::vector<int16_t> ids;
    mSubGetLoadUnitList(row, list, ids);
    mSubConvertProfileValue(p, ids[static_cast<std::size_t>(position)]);
    mSubSetLoadParameter(axis, k, p);
    mSubWriteLoadRow(row, p);
    // The row is written from the record: the grid does not write the chosen text itself.
    return false;
}

void AxisDesignWindow::mSubLoadGridEvents() {
    ParameterGrid* g = mvsfLoad;
    connect(mcboLoad, &QComboBox::currentIndexChanged, this,
            [this](int position) { ignoringErrors([&] { mSubLoadTypeChanged(position); }); });
    g->BeforeEdit = [this](int row, int col) {
        if (row > mnLoadRows || col < 2) return false;
        if (col == 3) {
            QStringList list;
            std::vector<int16_t> ids;
            mSubGetLoadUnitList(row, list, ids);
            if (list.size() < 2) return false;
            mvsfLoad->setEditList(list);
        }
        return true;
    };
    g->EditorKey = [this](int row, int, const QString&) {
        if (row != 1 || !mbFctIsCarrierAxis()) return true;
        gMessageSystem.nStyle = kStyleWarning;
        gMessageSystem.nButtons = 0;
        gMessageSystem.nTextID = kTextStackedAxisLoad;
        gMessageSystem.sExtraText = msFctGetResText(kTextStackingSetupHint);
        gMessageSystem.nMessageNumber = mbRotary() ? 2027 : 2026;
        gMessageSystem.nFctDisplay();
        mvsfLoad->mbFirstKey = false;
        return false;
    };
    g->ValidateEdit = [this](int row, int col, const QString& chosen) {
        bool keep = false;
        if (col == 3) ignoringErrors([&] { keep = mbLoadValidateUnit(row, chosen); });
        return keep;
    };
    g->AfterEdit = [this](int row, int col) { mSubLoadAfterEdit(row, col); };
    g->CellClick = [this] {
        if (mvsfLoad->Row() > mnLoadRows) {
            mvsfLoad->setCurrentCellByProgram(std::max(mnLoadRows, 1), std::max(mvsfLoad->Col(), 2));
            return;
        }
        if (mvsfLoad->Col() == 2 || mvsfLoad->Col() == 3) mvsfLoad->mSubStartEdit();
    };
    connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int) { mcboLoad->setFocus(); });
    g->FocusGained = [this] {
        if (mvsfLoad->Row() < 1) return;
        if (mvsfLoad->Col() < 2) mvsfLoad->setCurrentCellByProgram(mvsfLoad->Row(), 2);
    };
    mSubPanelGridMoves(g, 0, &mnLoadRows);
}

void AxisDesignWindow::mSubPanelGridMoves(ParameterGrid* g, int16_t grid, const int32_t* rowsInUse) {
    g->FocusLost = [g] {
        const int c = g->Col() == 3 ? 2 : g->Col();
        g->setCurrentCell(-1, c);
    };
    g->EnterPressed = [g, rowsInUse](bool inEditor) {
        const PanelEnter m = mFctPanelEnter(g->Row(), g->Col(), inEditor, *rowsInUse);
        if (m.row <= g->rowCount()) g->setCurrentCell(m.row - 1, m.col);
        if (m.toTop) g->setTopRow(1);
        return true;
    };
    g->RowColChange = [this, g, grid, rowsInUse] {
        const int row = g->Row();
        if (row < 1) return;
        if (g->Col() == 0)
            mSubShowLookupGrid(grid, row, true);
        else
            mSubHidePickLists();
        const PanelCell c = mFctPanelCursor(row, g->Col(), *rowsInUse);
        g->setCurrentCellByProgram(c.row, c.col);
    };
}

// ---- Pick lists ----

ParameterGrid* AxisDesignWindow::pickList(int16_t kind) const {
    return kind >= 1 && kind <= 3 ? mvsfPickList[kind] : nullptr;
}

void AxisDesignWindow::mSubInitializePickListGrids() {
    static const int16_t formats[4] = {0, kTextCoefficientListFormat, kTextDensityListFormat,
                                       kTextEfficiencyListFormat};
    static const char* names[4] = {"", "vsfCoefficient", "vsfDensity", "vsfEfficiency"};
    auto* layout = static_cast<QVBoxLayout*>(mvseListBox->layout());
    for (int16_t kind = 1; kind <= 3; ++kind) {
        auto* list = new ParameterGrid;
        list->setObjectName(QString::fromLatin1(names[kind]));
        list->setFormatString(text(formats[kind]));
        list->setRowHeightAll(mnFctTwipsToPixels(kGridRowTwips));
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->BeforeEdit = [](int, int) { return false; };
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->horizontalHeader()->setStretchLastSection(true);
        connect(list, &QTableWidget::cellDoubleClicked, this,
                [this, kind](int r, int) { mSubPickFromList(kind, r + 1); });
        list->installEventFilter(this);
        list->hide();
        layout->addWidget(list, 1);
        mvsfPickList[kind] = list;
    }
}

void AxisDesignWindow::mSubHidePickLists() {
    mvseListBox->hide();
    for (int16_t kind = 1; kind <= 3; ++kind) mvsfPickList[kind]->hide();
}

bool AxisDesignWindow::mbFctLoadPickList(int16_t kind) {
    if (mnPickState[kind] == 1) return true;
    if (mnPickState[kind] == 2) return false;
    std::vector<ReferenceTableRow> rows;
    bool ok = false;
    if (kind == kPickCoefficient) ok = mbFctLoadCoefficientTable(rows);
    if (kind == kPickDensity) ok = mbFctLoadDensityTable(rows);
    if (kind == kPickEfficiency) ok = mbFctLoadEfficiencyTable(rows);
    if (!ok || rows.empty()) {
        mnPickState[kind] = 2;
        return false;
    }
    ParameterGrid* list = mvsfPickList[kind];
    list->setRows(static_cast<int>(rows.size()) + 1);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size() && static_cast<int>(c) < list->columnCount(); ++c)
            if (rows[r][c]) list->setTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c), qs(*rows[r][c]));
    mPickRows[kind] = std::move(rows);
    mnPickState[kind] = 1;
    return true;
}

PickListPlace AxisDesignWindow::mSubGetPickListPosition(int16_t grid, int32_t row) const {
    const QWidget* client = picClient();
    ParameterGrid* owner = grid == -1 ? mechanismGrid() : mvsfLoad;
    if (owner == nullptr) return {};
    const QPoint at = owner->mapTo(client, QPoint(0, 0));
    return mFctPickListPlace(grid == -1, at.y() * 15, owner->horizontalHeader()->height() * 15, row, owner->TopRow(),
                             gbLargeScreen, client->height() * 15);
}

void AxisDesignWindow::mSubPlacePickList(int16_t kind, int16_t grid, int32_t row) {
    QWidget* client = picClient();
    ParameterGrid* owner = grid == -1 ? mechanismGrid() : mvsfLoad;
    if (owner == nullptr) return;
    const QPoint at = owner->mapTo(client, QPoint(0, 0));
    const PickListPlace place = mSubGetPickListPosition(grid, row);
    const int width = std::min(kPickListWidth, client->width());
    // Beside the grid: right of the mechanism grid, left of the load grid, inside the window.
    int x = grid == -1 ? at.x() + owner->width() : mvseLoad->mapTo(client, QPoint(0, 0)).x() - width;
    x = std::clamp(x, 0, std::max(client->width() - width, 0));
    ParameterGrid* list = mvsfPickList[kind];
    list->setFixedHeight(std::max(mnFctTwipsToPixels(mnFctPickListHeight(kind, place.height)), 40));
    // The close button's row above the list; the panel stays inside the window.
    const int height = std::min(std::max(mnFctTwipsToPixels(place.height) + 30, 80), client->height());
    const int top = std::clamp(mnFctTwipsToPixels(place.top), 0, std::max(client->height() - height, 0));
    mvseListBox->setGeometry(x, top, width, height);
    const int w = std::max(width - 30, 60);
    const int shares[4][3] = {{0, 0, 0}, {65, 35, 0}, {50, 25, 25}, {70, 30, 0}};
    for (int c = 0; c + 1 < list->columnCount(); ++c) list->setColumnWidth(c, w * shares[kind][c] / 100);
}

int16_t AxisDesignWindow::mSubShowLookupGrid(int16_t grid, int32_t row, bool show) {
    if (show) mSubHidePickLists();
    mnPickOwner = grid;
    mnPickRow = row;
    const int16_t kind =
        grid == -1 ? mnFctMechanismPickKind(row) : mnFctLoadPickKind(mbRotary(), mcboLoad->currentIndex(), row);
    if (kind == kPickNone || !mbOffersPickList(kind)) {
        mvseListBox->hide();
        return kPickNone;
    }
    if (!show) return kind;
    if (!mbFctLoadPickList(kind)) return kPickNone;
    mSubPlacePickList(kind, grid, row);
    ParameterGrid* list = mvsfPickList[kind];
    list->setTopRow(1);
    list->show();
    mvseListBox->show();
    mvseListBox->raise();
    if (QWidget* close = mvseListBox->findChild<QPushButton*>(QStringLiteral("vseClose"))) close->raise();
    list->setFocus();
    return kind;
}

void AxisDesignWindow::mSubPickFromList(int16_t kind, int r) {
    ignoringErrors([&] {
        if (kind < 1 || kind > 3 || r < 1 || static_cast<std::size_t>(r) > mPickRows[kind].size()) return;
        const ReferenceTableRow& record = mPickRows[kind][static_cast<std::size_t>(r - 1)];
        // A density goes into the row's own unit from the unit of the table's column.
        double factor = 1;
        if (kind == kPickDensity) {
            ParameterRecord p;
            bool found = false;
            if (mnPickOwner == -1)
                found = mbFctMechanismParameterOfRow(mnPickRow, p);
            else
                found = mbFctGetLoadParameter(mnAxisNumber(), static_cast<int16_t>(mnPickRow - 1), p);
            // into the unit the row shows, in which the cell is read back
            if (found)
                factor =
                    mdFctGetConversionFactor(mFctPickSource(kind, gnUnits).unitID, mFctDisplayRecord(p, true).UnitID);
        }
        const std::optional<double> value = mFctPickValue(kind, record, gnUnits, factor);
        if (!value) return;
        const QString cell = qs(msFctFormatNumber(*value));
        if (mnPickOwner == -1) {
            mSubPickIntoMechanism(mnPickRow, cell);
        } else {
            mvsfLoad->setTextMatrix(mnPickRow, 2, cell);
            mSubLoadAfterEdit(mnPickRow, 2);
        }
    });
    mSubHidePickLists();
}
