#pragma once
// Mechanism derived values: the parameter list of every mechanism type and the inertia of one
// mechanism at its input shaft, from its own parameters alone.
//
// A dimensional parameter is read in the basic unit of its type (Data x Factor, "value"), a
// dimensionless one (count, ratio, percent, friction coefficient, degrees) as its bare Data.
// Basic units: millimetre, g/cm³, newton, N·m, kg·m², revolutions per millimetre. Inertias are
// formed as W x r² / g (N, mm, mm/s²), 1000 times the value in kg·m²; the ...Values structs
// below hold that internal scale, the ...Inertia functions return kg·m².
//
// Nothing here writes the axis store. The per-type functions serve the chain steps too.
#include <cstdint>

#include "calc/axis_records.h"

// Constants of the mechanism calculations.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kGravity = 9806.7;                    // mm/s²
inline constexpr double kTwoGravity = 19613.4;                // 2 x 9806.7 (½ of a cylinder)
inline constexpr double kFourPiSquared = 39.478417604357354;  // (2 x 3.14159265358979)²
inline constexpr double kWeightPerDensityVolume = 9.81e-06;   // N per (g/cm³ x mm³)
inline constexpr double kInternalScale = 1000;

// Parameter indexes of each mechanism type.
namespace BeltPulleyParam {  // MechanismID 0
inline constexpr int16_t kMotorPulleyDiameter = 0;
inline constexpr int16_t kMotorPulleyWeight = 1;
inline constexpr int16_t kMotorPulleyThickness = 2;
inline constexpr int16_t kMotorPulleyDensity = 3;
inline constexpr int16_t kLoadPulleyCount = 4;  // Data
inline constexpr int16_t kLoadPulleyDiameter = 5;
inline constexpr int16_t kLoadPulleyWeight = 6;
inline constexpr int16_t kLoadPulleyThickness = 7;
inline constexpr int16_t kLoadPulleyDensity = 8;
inline constexpr int16_t kBeltWeight = 9;
inline constexpr int16_t kEfficiency = 10;  // Data, percent
inline constexpr int16_t kInputTorque = 11;
}  // namespace BeltPulleyParam

namespace ConveyorParam {  // 1
inline constexpr int16_t kMotorPulleyDiameter = 0;
inline constexpr int16_t kMotorPulleyWeight = 1;
inline constexpr int16_t kLoadPulleyCount = 2;  // Data
inline constexpr int16_t kLoadPulleyDiameter = 3;
inline constexpr int16_t kLoadPulleyWeight = 4;
inline constexpr int16_t kBeltWeight = 5;
inline constexpr int16_t kFriction = 6;    // Data
inline constexpr int16_t kEfficiency = 7;  // Data, percent
inline constexpr int16_t kThrustForce = 8;
inline constexpr int16_t kAngle = 9;  // Data, degrees
inline constexpr int16_t kAdditionalInertia = 10;
}  // namespace ConveyorParam

namespace CouplingParam {  // 2
inline constexpr int16_t kOuterDiameter = 0;
inline constexpr int16_t kInnerDiameter = 1;
inline constexpr int16_t kLength = 2;
inline constexpr int16_t kWeight = 3;
inline constexpr int16_t kDensity = 4;
}  // namespace CouplingParam

namespace DiskParam {  // 3
inline constexpr int16_t kDiameter = 0;
inline constexpr int16_t kThickness = 1;
inline constexpr int16_t kWeight = 2;
inline constexpr int16_t kDensity = 3;
}  // namespace DiskParam

namespace GearboxParam {                   // 4
inline constexpr int16_t kEfficiency = 0;  // Data, percent
inline constexpr int16_t kInertia = 1;
inline constexpr int16_t kRatio = 2;  // Data
inline constexpr int16_t kWeight = 3;
}  // namespace GearboxParam

namespace LeadscrewParam {  // 5
inline constexpr int16_t kScrewDiameter = 0;
inline constexpr int16_t kScrewLength = 1;
inline constexpr int16_t kDensity = 2;
inline constexpr int16_t kLead = 3;        // see mdFctGetLeadPitch
inline constexpr int16_t kEfficiency = 4;  // Data, percent
inline constexpr int16_t kFriction = 5;    // Data
inline constexpr int16_t kPreloadTorque = 6;
inline constexpr int16_t kThrustForce = 7;
inline constexpr int16_t kCarriageWeight = 8;
inline constexpr int16_t kAngle = 9;  // Data, degrees
inline constexpr int16_t kAdditionalInertia = 10;
inline constexpr int16_t kMaxVelocity = 11;  // converted by its unit
}  // namespace LeadscrewParam

namespace RackPinionParam {  // 6
inline constexpr int16_t kPinionDiameter = 0;
inline constexpr int16_t kPinionLength = 1;
inline constexpr int16_t kRackWeight = 2;
inline constexpr int16_t kRackLength = 3;
inline constexpr int16_t kDensity = 4;
inline constexpr int16_t kLead = 5;        // travel per revolution; linear conversion only
inline constexpr int16_t kEfficiency = 6;  // Data, percent
inline constexpr int16_t kFriction = 7;    // Data
inline constexpr int16_t kThrustForce = 8;
inline constexpr int16_t kAngle = 9;  // Data, degrees
inline constexpr int16_t kAdditionalInertia = 10;
}  // namespace RackPinionParam

namespace RotaryTableParam {               // 7
inline constexpr int16_t kEfficiency = 0;  // Data, percent
inline constexpr int16_t kAdditionalInertia = 1;
inline constexpr int16_t kRatio = 2;        // Data
inline constexpr int16_t kTableWeight = 3;  // read by no calculation
inline constexpr int16_t kTableDiameter = 4;
inline constexpr int16_t kTableThickness = 5;
inline constexpr int16_t kDensity = 6;
inline constexpr int16_t kMaxInputVelocity = 7;
}  // namespace RotaryTableParam

// NipRoll (9), Winder1 (61) and Winder2 (62): roller 1 is the drive roller (nip roll) or the
// wound roll (winders), rollers 2 the driven or support rollers.
namespace RollerParam {
inline constexpr int16_t kRoller1OuterDiameter = 0;
inline constexpr int16_t kRoller1InnerDiameter = 1;
inline constexpr int16_t kRoller1Length = 2;
inline constexpr int16_t kRoller1Density = 3;
inline constexpr int16_t kRoller2Count = 4;  // Data
inline constexpr int16_t kRoller2OuterDiameter = 5;
inline constexpr int16_t kRoller2InnerDiameter = 6;
inline constexpr int16_t kRoller2Length = 7;
inline constexpr int16_t kRoller2Density = 8;
inline constexpr int16_t kWebTension = 9;
inline constexpr int16_t kFrictionTorque = 10;
}  // namespace RollerParam

namespace GenericParam {  // 65
inline constexpr int16_t kInertia = 0;
inline constexpr int16_t kTorque = 1;
inline constexpr int16_t kRatio = 2;       // Data
inline constexpr int16_t kEfficiency = 3;  // Data, percent
}  // namespace GenericParam

namespace GearReducerParam {          // 66, the maker's gear reducer
inline constexpr int16_t kRatio = 0;  // Data
inline constexpr int16_t kInertia = 1;
inline constexpr int16_t kFrictionTorque = 2;
inline constexpr int16_t kEfficiency = 3;  // Data, percent
inline constexpr int16_t kWeight = 4;
inline constexpr int16_t kNominalOutputTorque = 5;  // catalog values, read by no calculation
inline constexpr int16_t kMaxOutputTorque = 6;
inline constexpr int16_t kMaxInputSpeed = 7;
}  // namespace GearReducerParam

namespace LinearActuatorParam {  // 67, the maker's linear actuator
inline constexpr int16_t kInertia = 0;
inline constexpr int16_t kInertiaPerLoadWeight = 1;  // Data
inline constexpr int16_t kStrokeLength = 2;
inline constexpr int16_t kLead = 3;
inline constexpr int16_t kEfficiency = 4;  // Data, percent
inline constexpr int16_t kFriction = 5;    // Data
inline constexpr int16_t kCarriageWeight = 6;
inline constexpr int16_t kFrictionTorque = 7;
inline constexpr int16_t kThrustForce = 8;
inline constexpr int16_t kMaxVelocity = 9;       // converted by its unit
inline constexpr int16_t kMaxAcceleration = 10;  // read by no calculation
inline constexpr int16_t kAngle = 11;            // Data, degrees
inline constexpr int16_t kWeight = 12;
}  // namespace LinearActuatorParam

// Reading parameters. Both throw CalculationError for k outside the record's 14 slots.
double mdFctGetParameterValue(const MechanismRecord& mechanism, int16_t k);  // Data x Factor
double mdFctGetParameterData(const MechanismRecord& mechanism, int16_t k);   // Data

// An efficiency in percent as a fraction; exactly 0 counts as 100 %.
double mdFctGetEfficiency(double percent);
// A ratio of two radii: r2 / r1 when both are greater than 0, else 1.
double mdFctGetRadiusRatio(double r2, double r1);
// Weights from geometry: density (g/cm³) x 9.81e-06 x volume (mm³), in newtons.
double mdFctCalcSolidCylinderWeight(double density, double length, double radius);
double mdFctCalcHollowCylinderWeight(double density, double length, double outerRadius, double innerRadius);

// An entered weight checked against the one computed from geometry: an entered weight off the
// computed one by more than 1 % (both non-zero) is replaced by it; a zero entry takes it.
struct CheckedWeight {
    double Weight = 0;      // the weight to use
    bool Replaced = false;  // the entered weight was inconsistent and has been replaced
};
CheckedWeight mFctCheckWeight(double entered, double computed);

// Revolutions per millimetre of a pitch/lead record: converted by formula when its Factor is 0,
// else |Data x Factor|, inverted when the Factor is -1 (a length-per-revolution unit).
double mdFctGetLeadPitch(const ParameterRecord& lead);

// Intermediate values of the mechanism types with composite inertias (internal scale).
struct BeltPulleyValues {
    double MotorRadius = 0, LoadRadius = 0;
    double Efficiency = 1;  // fraction, 0 taken as 1
    double Ratio = 1;       // load radius / motor radius
    CheckedWeight MotorPulleyWeight, LoadPulleyWeight;
    double MotorPulleyInertia = 0;    // J1
    double LoadPulleyInertia = 0;     // J2, one load pulley at its own shaft
    double BeltInertia = 0;           // 0 when the efficiency is not positive
    double ReflectedLoadPulleys = 0;  // all load pulleys at the motor shaft, over the efficiency
};
BeltPulleyValues mFctCalcBeltPulleyValues(const MechanismRecord& mechanism);

struct ConveyorValues {
    double MotorRadius = 0, LoadRadius = 0;
    double Efficiency = 1;
    double Ratio = 1;
    double MotorPulleyInertia = 0;    // entered weight, no weight rule
    double LoadPulleyInertia = 0;     // one load pulley
    double ReflectedLoadPulleys = 0;  // (1/i)² x J2 x count / efficiency
    double BeltInertia = 0;           // 0 when the efficiency is not positive
};
ConveyorValues mFctCalcConveyorValues(const MechanismRecord& mechanism);

struct CouplingValues {
    double OuterRadius = 0, InnerRadius = 0;
    CheckedWeight Weight;
    double Inertia = 0;
};
CouplingValues mFctCalcCouplingValues(const MechanismRecord& mechanism);

struct DiskValues {
    double Radius = 0;
    CheckedWeight Weight;
    double Inertia = 0;
};
DiskValues mFctCalcDiskValues(const MechanismRecord& mechanism);

struct LeadscrewValues {
    double Radius = 0;
    double Efficiency = 1;
    double Lead = 0;             // revolutions per millimetre
    double ScrewInertia = 0;     // Js
    double CarriageInertia = 0;  // Jc, 0 when the lead is not positive
};
LeadscrewValues mFctCalcLeadscrewValues(const MechanismRecord& mechanism);

struct RackPinionValues {
    double Radius = 0;
    double Efficiency = 1;
    double PinionInertia = 0;
    double RackInertia = 0;
};
RackPinionValues mFctCalcRackPinionValues(const MechanismRecord& mechanism);

struct RotaryTableValues {
    double Efficiency = 1;  // 0 taken as 1
    double Ratio = 1;       // 0 taken as 1
    double Radius = 0;
    double TableWeight = 0;       // from geometry
    double TableInertia = 0;      // at the table
    double ReflectedInertia = 0;  // at the input, 0 for a negative ratio
};
RotaryTableValues mFctCalcRotaryTableValues(const MechanismRecord& mechanism);

// NipRoll, Winder1 and Winder2: two kinds of hollow roller.
struct RollerValues {
    double OuterRadius1 = 0, InnerRadius1 = 0, OuterRadius2 = 0, InnerRadius2 = 0;
    double Count2 = 0;                  // number of rollers 2
    double Weight1 = 0, Weight2 = 0;    // Weight2 of one roller 2
    double Inertia1 = 0, Inertia2 = 0;  // Inertia2 of one roller 2 at its own shaft
};
RollerValues mFctCalcRollerValues(const MechanismRecord& mechanism);

// Inertia of a mechanism at its input shaft, kg·m², one function per type; they read the
// parameters whatever the record's Identifier.
double mdFctCalcBeltPulleyInertia(const MechanismRecord& mechanism);
double mdFctCalcConveyorInertia(const MechanismRecord& mechanism);
double mdFctCalcCouplingInertia(const MechanismRecord& mechanism);
double mdFctCalcDiskInertia(const MechanismRecord& mechanism);
double mdFctGetGearboxInertia(const MechanismRecord& mechanism);
double mdFctCalcLeadscrewInertia(const MechanismRecord& mechanism);
double mdFctCalcRackPinionInertia(const MechanismRecord& mechanism);
double mdFctCalcRotaryTableInertia(const MechanismRecord& mechanism);
double mdFctCalcNipRollInertia(const MechanismRecord& mechanism);
double mdFctCalcCenterWinderInertia(const MechanismRecord& mechanism);
double mdFctCalcSurfaceWinderInertia(const MechanismRecord& mechanism);
double mdFctGetGenericInertia(const MechanismRecord& mechanism);
double mdFctGetGearReducerInertia(const MechanismRecord& mechanism);
double mdFctGetLinearActuatorInertia(const MechanismRecord& mechanism);

// The same for mechanism k of an axis; CalculationError when k is outside the chain.
double mdFctCalcBeltPulleyInertia(const AxisRecord& axis, int16_t k);
double mdFctCalcConveyorInertia(const AxisRecord& axis, int16_t k);
double mdFctCalcCouplingInertia(const AxisRecord& axis, int16_t k);
double mdFctCalcDiskInertia(const AxisRecord& axis, int16_t k);
double mdFctGetGearboxInertia(const AxisRecord& axis, int16_t k);
double mdFctCalcLeadscrewInertia(const AxisRecord& axis, int16_t k);
double mdFctCalcRackPinionInertia(const AxisRecord& axis, int16_t k);
double mdFctCalcRotaryTableInertia(const AxisRecord& axis, int16_t k);
double mdFctCalcNipRollInertia(const AxisRecord& axis, int16_t k);
double mdFctCalcCenterWinderInertia(const AxisRecord& axis, int16_t k);
double mdFctCalcSurfaceWinderInertia(const AxisRecord& axis, int16_t k);
double mdFctGetGenericInertia(const AxisRecord& axis, int16_t k);
double mdFctGetGearReducerInertia(const AxisRecord& axis, int16_t k);
double mdFctGetLinearActuatorInertia(const AxisRecord& axis, int16_t k);

// Mechanism k of an axis; CalculationError when k is outside 0 .. NumberOfMechanisms-1.
const MechanismRecord& mFctGetChainMechanism(const AxisRecord& axis, int16_t k);

// The inertia of a mechanism chosen by its Identifier; 0 for a type without a formula.
double mdFctCalcMechanismInertia(const MechanismRecord& mechanism);
// The inertia of mechanism k of an axis, kg·m². 0 when no axis has the number, the axis has no
// mechanism, k is outside the chain or the type has no formula.
double mdFctCalcMechanismValues(int16_t axisNumber, int16_t k);
