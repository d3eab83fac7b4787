#pragma once
// The codes of unit types, of the units the code names, and of motor types: the values of the
// unit list (UnitList Type and ID), of MotorIdentifier and of a catalog family's MotorTypeID.
#include <cstdint>

// Unit types (UnitList Type).
inline constexpr int16_t kUnitTypeAny = -1;  // no type: every unit of the list
inline constexpr int16_t kUnitTypeDistance = 1;
inline constexpr int16_t kUnitTypeRotaryLength = 2;
inline constexpr int16_t kUnitTypeLinearLength = 3;
inline constexpr int16_t kUnitTypeSpeed = 4;
inline constexpr int16_t kUnitTypeRotarySpeed = 5;
inline constexpr int16_t kUnitTypeLinearSpeed = 6;
inline constexpr int16_t kUnitTypeAcceleration = 7;
inline constexpr int16_t kUnitTypeRotaryAcceleration = 8;
inline constexpr int16_t kUnitTypeLinearAcceleration = 9;
inline constexpr int16_t kUnitTypePitch = 10;   // pitch and lead
inline constexpr int16_t kUnitTypeWeight = 11;  // weight, thrust force
inline constexpr int16_t kUnitTypeTorque = 12;
inline constexpr int16_t kUnitTypeInertia = 13;
inline constexpr int16_t kUnitTypeDensity = 14;
inline constexpr int16_t kUnitTypeDimensionless = 15;
inline constexpr int16_t kUnitTypeCurrent = 16;
inline constexpr int16_t kUnitTypeTorqueConstant = 17;
inline constexpr int16_t kUnitTypePower = 18;
inline constexpr int16_t kUnitTypeEfficiency = 19;
inline constexpr int16_t kUnitTypeAngle = 20;
inline constexpr int16_t kUnitTypeRatio = 21;
inline constexpr int16_t kUnitTypeTime = 22;
inline constexpr int16_t kUnitTypeForce = 23;  // linear force
inline constexpr int16_t kUnitTypeForceConstant = 24;

// Units (UnitList ID); "basic" is the basic unit of its type.
inline constexpr int16_t kBasicRotaryLengthUnit = 1;          // rev
inline constexpr int16_t kBasicLengthUnit = 7;                // mm
inline constexpr int16_t kBasicRotarySpeedUnit = 10;          // rev/s
inline constexpr int16_t kRpmUnit = 11;                       // rpm
inline constexpr int16_t kMetrePerSecondUnit = 18;            // m/s
inline constexpr int16_t kBasicLinearSpeedUnit = 22;          // mm/s
inline constexpr int16_t kBasicRotaryAccelerationUnit = 26;   // rev/s²
inline constexpr int16_t kRpmPerSecondUnit = 27;              // rpm/s
inline constexpr int16_t kBasicLinearAccelerationUnit = 37;   // mm/s²
inline constexpr int16_t kKilogramUnit = 49;                  // kg
inline constexpr int16_t kBasicWeightUnit = 51;               // N
inline constexpr int16_t kPoundUnit = 53;                     // lb
inline constexpr int16_t kBasicTorqueUnit = 55;               // N·m
inline constexpr int16_t kPoundInchUnit = 56;                 // lb·in
inline constexpr int16_t kOunceInchUnit = 57;                 // oz·in
inline constexpr int16_t kBasicInertiaUnit = 59;              // kg·m²
inline constexpr int16_t kOunceInchSecondSquaredUnit = 65;    // oz·in·s²
inline constexpr int16_t kKilowattUnit = 72;                  // kW
inline constexpr int16_t kHorsepowerUnit = 73;                // hp
inline constexpr int16_t kKilogramSquareCentimetreUnit = 80;  // kg·cm²
inline constexpr int16_t kBasicForceUnit = 95;                // N

// Motor types (MotorIdentifier; a catalog family's MotorTypeID takes the same codes).
inline constexpr int16_t kMotorNone = -1;
inline constexpr int16_t kMotorGeneric = 10;
inline constexpr int16_t kMotorSynAcServo = 11;
inline constexpr int16_t kMotorDcServoBrushless = 12;  // the catalogs' servo motors
inline constexpr int16_t kMotorSynDcServo = 13;
inline constexpr int16_t kMotorPancake = 14;
inline constexpr int16_t kMotorStepper = 15;
inline constexpr int16_t kMotorAsynAcServo = 18;
inline constexpr int16_t kMotorDirectDrive = 200;
inline constexpr int16_t kMotorLinear = 201;
