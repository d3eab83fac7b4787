#pragma once
// The mechanism panel of the rotary axis design window: the parameter grid of the selected
// chain element, its manufacturer and product key, and the header tools naming the element,
// its inertia and whether its data are complete. Its window creates it in the motor panel's
// place and opens the pick lists for it; each edit written into the axis is told to the other
// windows of the axis.
#include <QGroupBox>

#include <cstdint>

#include "calc/axis_records.h"
#include "core/ui/ui_text.h"

class frmAxisDesign;

namespace platform::qt {
class ParameterGrid;
}

class MechanismPanel : public QGroupBox {
public:
    explicit MechanismPanel(frmAxisDesign& window);

    platform::qt::ParameterGrid* vsfMechanism() const { return mvsfMechanism; }
    // Info rows 0 (Manufacturer) and 1 (Product Key) are the grid's rows 1 and 2.
    platform::qt::ParameterGrid* vsfMechInfo() const { return mvsfMechInfo; }
    int32_t mnMechanismRowsInUse() const { return mnMechanismRows; }

    // Both grids empty, laid out for n parameter rows, the header tools empty.
    void mSubInitializeMechanismDataGrid(int32_t n);
    // The element at chain position k (0 or more), with its header tools.
    void mSubWriteMechanism(int16_t k);
    // The "Inertia" tool of chain position k, in the user's inertia unit ("..." when the
    // inertia is not above 0; empty for k -1).
    void mSubShowMechanismInertia(int16_t axis, int16_t k);
    // The tick when the data entry of position p is complete, else the cross.
    void mSubShowDataEntryStatus(int16_t axis, int16_t p);
    // A value picked from a list into the Data cell of a row of the selected element, as if
    // typed.
    void mSubPickIntoRow(int32_t row, const QString& value);
    // The parameter of a row of the selected element.
    bool mbFctParameterOfRow(int32_t row, ParameterRecord& p) const;
    // The units offered for a grid row of the element at a chain position (none when the row
    // has no parameter), and the position of a unit text among them (-1 when not offered).
    void mSubGetMechanismUnitList(int32_t row, int16_t position, ui::UnitChoices& units) const;
    int16_t mnFctFindUnitInList(int32_t row, int16_t position, const QString& unitText) const;

private:
    void mSubGridEvents();
    void mSubInfoGridEvents();
    void mSubAfterEdit(int row, int col);
    bool mbValidateUnit(int row, const QString& chosen);
    void mSubWriteRow(int row, const ParameterRecord& p);
    void mSubNotifyChainChanged();

    frmAxisDesign& mWindow;
    platform::qt::ParameterGrid* mvsfMechanism = nullptr;
    platform::qt::ParameterGrid* mvsfMechInfo = nullptr;
    int32_t mnMechanismRows = 0;
    // The row and chain picture at the start of an edit of the parameter and information grids.
    int32_t mnEditRow = 0;
    int16_t mnEditPicture = -1;
    int32_t mnInfoEditRow = 0;
    int16_t mnInfoEditPicture = -1;
};
