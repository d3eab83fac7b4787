#pragma once
// The rotary motor selection window of one axis: requirements, search and candidates, with the
// motor-type list that chooses the catalogs searched. One instance per open axis, kept in
// gfrmSelect; the axis number is in its tag text.
#include "selection/select_window.h"

class frmSelect : public SelectWindow {
    Q_OBJECT
public:
    frmSelect();

    // The motor-type list: 0 all types, 1 stepper, 2 servo, 3 direct drive.
    int16_t mnFctGetMotorTypeComboListIndex() const;
    void mSubSetMotorTechnology(int16_t& nIndex);
    QComboBox* cboMotorType() const { return mMotorType; }

protected:
    void Form_Load() override;
    void mSubSetTechnologyCaptions() override;
    void mSubRestoreTechnology() override;
    int16_t mnFctSearchMotorType() const override { return mnFctGetMotorTypeComboListIndex(); }
    QWidget* mFctAfterEnterFocus() const override;
    int16_t mnFctFilterMotorType() const override;

private:
    void cboMotorType_Click();

    QComboBox* mMotorType = nullptr;
    int16_t mnPreviousMotorType = 0;
    // The enabled states of the supply and ambient controls, saved on load and by the list.
    std::array<bool, 8> mSupplyStates{};
};
