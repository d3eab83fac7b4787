#pragma once
// The linear axis design window of one axis: its moving load and linear motor.
// One instance per open axis, kept in gfrmLinearAxisDesign; the axis number is in its tag text.
#include "design/axis_design_window.h"

class frmLinearAxisDesign : public AxisDesignWindow {
    Q_OBJECT
public:
    frmLinearAxisDesign();

    // Refreshes from the axis record (after a change of the units or of the loads).
    // The axis's load type into the load-type box and the load table rewritten.
    // bNotify False chooses the list entry without its change handling.
    void mSubGetAxisData(bool bNotify);
    // The load grid's pick list of a row (densities only): 0 or 2.
    int16_t mSubShowPickList(int32_t row, bool show) { return mSubShowLookupGrid(0, row, show); }
    // The motor grid from the axis's motor record; an axis without motor data first gets the
    // Linear Motor, also into the saved copy's motor unless bModified.
    void mSubWriteMotorDataToTable(bool bBrake, bool bModified);

protected:
    int16_t mnDefaultMotorType() const override;
    QString msMotorNameTool() const override { return QStringLiteral("Motor"); }
    void mSubFirstActivation() override;
    bool mbAlwaysGreyColours() const override { return true; }
    bool mbBrakeRowApplies() const override { return false; }
    bool mbOffersPickList(int16_t kind) const override { return kind == 2; }
    void Form_Load() override;
    void updateData(AxisChange what) override;

private:
    // The load-type list and the tools of the top and header bars.
    void mSubCreateToolbars();
};
