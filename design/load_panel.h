#pragma once
// The load panel of both axis design windows: the load-type list over the grid of the load's
// parameters (label, value, unit), with the stacked-axis and Weight Only rules. Its design
// window creates it and opens the pick lists for it; each edit written into the axis is told
// to the other windows of the axis.
#include <QGroupBox>

#include <cstdint>
#include <vector>

#include "calc/axis_records.h"
#include "core/ui/ui_text.h"

class AxisDesignWindow;
class QComboBox;

namespace platform::qt {
class ParameterGrid;
}

class LoadPanel : public QGroupBox {
public:
    explicit LoadPanel(AxisDesignWindow& window);

    QComboBox* cboLoad() const { return mcboLoad; }
    platform::qt::ParameterGrid* vsfLoad() const { return mvsfLoad; }
    int32_t mnLoadRowsInUse() const { return mnLoadRows; }

    // The load-type list's entries (text ids), filled without a choice of a type.
    void mSubFillTypeList(const std::vector<int16_t>& entryTexts);
    // The grid laid out empty for n data rows.
    void mSubInitializeLoadDataGrid(int32_t n);
    // One row per load parameter of the axis; the linear window first gives an axis without
    // load parameters an empty "Mass & Friction Force" load.
    void mSubFillLoadGrid();
    // The entry of the axis's stored load type, chosen without its change handling (guarded)
    // or with it.
    void mSubShowLoadType(bool guarded);
    // The load type of an entry chosen: the rules, the axis's new load, the grid.
    void mSubLoadTypeChanged(int position);
    // A value picked from a list into the Data cell of a row, as if typed.
    void mSubPickIntoRow(int32_t row, const QString& value);
    // The units offered for the load parameter of a grid row (none when the row has none), and
    // the position of a unit text among them (-1 when not offered).
    void mSubGetLoadUnitList(int32_t row, ui::UnitChoices& units) const;
    int16_t mnFctFindUnitInList(int32_t row, const QString& unitText) const;

private:
    void mSubGridEvents();
    void mSubAfterEdit(int row, int col);
    bool mbValidateUnit(int row, const QString& chosen);
    void mSubWriteRow(int row, const ParameterRecord& p);
    bool mbFctIsCarrierAxis() const;
    void mSubNotifyLoadChanged();

    AxisDesignWindow& mWindow;
    QComboBox* mcboLoad = nullptr;
    platform::qt::ParameterGrid* mvsfLoad = nullptr;
    int32_t mnLoadRows = 0;
    bool mbListGuard = false;
};
