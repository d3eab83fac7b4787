/*
 * Adds a motor-type list to the shared selection window and switches the supply controls along
 * with it. A change of type runs cboMotorType_Click, which compares it with mnPreviousMotorType:
 * entering a type without supply saves the controls' states in mSupplyStates and disables them,
 * and leaving it puts them back.
 */
#include "selection/frmSelect.h"

#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QWidget>

#include "calc/axis_data.h"
#include "core/text_ids.h"
#include "core/ui/ui_text.h"

frmSelect::frmSelect() : SelectWindow(true, "frmSelect") {
    QVBoxLayout* layout = searchLayout();
    mMotorType = new QComboBox(fraServo()->parentWidget());
    mMotorType->setObjectName("cboMotorType");
    layout->insertWidget(layout->indexOf(fraServo()) + 1, mMotorType);
    connect(mMotorType, &QComboBox::currentIndexChanged, this, [this](int) { cboMotorType_Click(); });
    // The list was added to a finished layout, so the minimum size is taken again to make room for
    // it.
    picClient()->setMinimumSize(picClient()->layout()->minimumSize());
}

void frmSelect::Form_Load() {
    mnPreviousMotorType = 0;
    SelectWindow::Form_Load();
    mSupplyStates = mFctSupplyControlStates();
}

void frmSelect::mSubSetTechnologyCaptions() {
    const QSignalBlocker block(mMotorType);
    mMotorType->clear();
    for (int16_t id : {kTextAllMotorTypes, kTextStepperMotor, kTextServoMotor, kTextDirectDrive})
        mMotorType->addItem(ui::text(id));
    // Adding to an empty combo box selects item 0 by itself; going back to -1 makes the later
    // setting of 0 a real change that emits the signal.
    mMotorType->setCurrentIndex(-1);
    // Setting the index runs the list's handling.
    mMotorType->blockSignals(false);
    mMotorType->setCurrentIndex(0);
}

int16_t frmSelect::mnFctGetMotorTypeComboListIndex() const { return static_cast<int16_t>(mMotorType->currentIndex()); }

void frmSelect::mSubSetMotorTechnology(int16_t& nIndex) {
    // Qt emits nothing when the index stays the same, so the handler is then called directly.
    if (mMotorType->currentIndex() == nIndex)
        cboMotorType_Click();
    else
        mMotorType->setCurrentIndex(nIndex);
}

void frmSelect::mSubRestoreTechnology() {
    int16_t index = selection::mnFctMotorTypeIndex(mnFctGetMotorIdentifier(axis()));
    mSubSetMotorTechnology(index);
}

void frmSelect::cboMotorType_Click() {
    const int16_t index = mnFctGetMotorTypeComboListIndex();
    if (selection::mbFctMotorTypeWithoutSupply(index)) {
        // Saved only when coming from a type with supply; between two types without it, the states
        // read would be the disabled ones.
        if (!selection::mbFctMotorTypeWithoutSupply(mnPreviousMotorType)) {
            mSupplyStates = mFctSupplyControlStates();
            mSubSetSupplyControlsEnabled(false);
        }
    } else {
        if (mbFirstActivation()) return;
        if (selection::mbFctMotorTypeWithoutSupply(mnPreviousMotorType)) mSubSetSupplyControlStates(mSupplyStates);
        mSubSetSupplyControlsEnabled(true);
        // Restored after the general enabling, so that controls which were off before are off
        // again.
        mSubSetSupplyControlStates(mSupplyStates);
    }
    mnPreviousMotorType = index;
}

QWidget* frmSelect::mFctAfterEnterFocus() const { return mMotorType; }

int16_t frmSelect::mnFctFilterMotorType() const {
    return selection::mnFctFilterMotorType(mnFctGetMotorTypeComboListIndex());
}
