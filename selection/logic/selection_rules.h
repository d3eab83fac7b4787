#pragma once
// Screen-free rules of the motor selection windows: the supply and ambient boxes, the motor-type
// list, the candidate grid's geometry and count text, the product-status choice mirrored between
// the check boxes and the menu tools, and the warning of the Select command.
#include <array>
#include <cstdint>
#include <string>

#include "catalog/search_support.h"

namespace selection {

// Limits of the user-defined supply and of the ambient temperature.
inline constexpr double kMinAcVoltage = 90;
inline constexpr double kMaxAcVoltage = 530;
inline constexpr double kMinDcVoltage = 24;
inline constexpr double kMaxDcVoltage = 100;
inline constexpr double kMaxAmbientTemperature = 90;
inline constexpr double kDefaultAmbientTemperature = 25;
inline constexpr double kDefaultDriveVoltage = 230;

// The motor-type list entry of an axis's motor: 15 stepper 1, 12 servo 2, 200 direct drive 3,
// any other 0 (all motor types).
int16_t mnFctMotorTypeIndex(int16_t motorIdentifier);
// True for the entries that offer no supply, ambient or product-status input (stepper, direct
// drive).
bool mbFctMotorTypeWithoutSupply(int16_t index);
// The filter dialog's technology of a motor-type entry: 0 stepper, 1 servo, 2 direct drive.
int16_t mnFctFilterMotorType(int16_t index);

// The voltage box after a commit: the number it reads (0 when none) within the range of the
// supply kind, as number text.
std::string msFctClampSupplyVoltage(const std::string& text, bool alternating);
// The ambient box: False when the text is no number (blanks around it allowed, the locale's or
// the C decimal separator); else the value, at most 90 °C.
bool mbFctReadAmbientTemperature(const std::string& text, double& value);

// Column widths of the candidate grid (columns 0 to 3; the last keeps its own) for the panel
// width less the margin: 7 %, 12 %, 35 %, 35 %, each rounded.
std::array<int, 4> mFctMotorListColumnWidths(int width);
// Grid rows for n candidates: the header and at least 23 body rows.
int mnFctMotorListRowCount(int n);
// The count label: "n Motor(s) Found.   ".
std::string msFctMotorsFoundText(int n);

// The product statuses the searches accept (tools P_Featured, P_Active, P_Mature); at least one
// stays chosen: removing the last one chooses Featured again.
struct ProductStatus {
    bool Featured = true;
    bool Active = false;
    bool Mature = false;

    // A tool clicked: 1 featured, 2 active, 3 mature.
    void mSubToggle(int16_t code);
    // The two check boxes (featured, active) set the first two statuses; Mature stays.
    void mSubFromBoxes(bool featured, bool active);
    StatusCodes Codes() const;

private:
    void mSubKeepOne();
};

// What the Select command tells about the candidate it stored.
struct SelectFlags {
    bool BrakeOk = true;
    bool VoltageAvailable = true;
    bool PeakCurveFound = false;
    bool PeakCurveOk = false;
    bool ContCurveFound = false;
    bool ContCurveOk = false;
};
// The warning of Select: the motor check's findings (when count > 0), then the voltage or curve
// texts, then the note on a torque safety factor above 1 after a failed curve; lines joined by
// CR LF. Empty: nothing to say.
std::string msFctSelectWarning(const std::string& findings, int16_t count, const SelectFlags& flags,
                               double minTorqueFactor);

}  // namespace selection
