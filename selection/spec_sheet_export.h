#pragma once
// The spec-sheet export of a selection window: the plan of selection/logic/spec_sheet_export,
// the save dialog, the library's export of the axis's selected pair and the opening of the
// written workbook for the user.
#include <cstdint>

class MotorModelBinding;
class QWidget;

class SpecSheetExport {
public:
    // parent: the window the dialogs and messages belong to.
    SpecSheetExport(bool rotary, QWidget* parent) : mbRotary(rotary), mParent(parent) {}

    // Writes the spec sheet of the axis's selected motor and drive as a workbook chosen in a save
    // dialog, then opens it for the user. The binding is the axis's motor model.
    void mSubExport(int16_t n, MotorModelBinding& binding);

private:
    bool mbRotary;
    QWidget* mParent;
};
