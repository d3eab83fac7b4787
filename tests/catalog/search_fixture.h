#pragma once
// Fixture for the searches: the tiny unit system of the calculation tests (plus the linear speed
// and force units), the parameter catalogue of the motor types, the default search options, and
// two small axes whose demand is worked out by hand:
//
//   rotary axis 1: a load of inertia 1e-4 kg·m² straight on the motor shaft; at the motor
//     0 -> 10 rev/s in 0.05 s, 0.2 s at 10 rev/s, 10 -> 0 in 0.05 s, 0.2 s dwell. With a rotor
//     inertia Jm the torque is 2pi x 200 x (1e-4 + Jm) while accelerating, the negative of it
//     while braking, 0 otherwise; RMS = that x sqrt(0.1 / 0.5). Speed demand 10 rev/s (600 rpm).
//   linear axis 2: a load of 8 kg with 10 N friction; 0 -> 1000 mm/s in 0.1 s, 0.3 s at 1000
//     mm/s, 1000 -> 0 in 0.1 s, 0.4 s dwell. Speed demand 1000 mm/s.
#include <array>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "calc/axis_data.h"
#include "calc/axis_records.h"
#include "calc/axis_store.h"
#include "calc/calc_fixture.h"
#include "catalog_fixture.h"
#include "core/settings.h"
#include "core/settings_database.h"

namespace search_test {

inline constexpr int16_t kRotaryAxis = 1;
inline constexpr int16_t kLinearAxis = 2;
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 2 * kPi;
inline constexpr double kLoadInertia = 1e-4;
// The acceleration torque of the rotary axis with a rotor of Jm and its RMS.
inline double AccelerationTorque(double rotor) { return kTwoPi * 200 * (kLoadInertia + rotor); }
inline double RmsTorque(double rotor) { return AccelerationTorque(rotor) * std::sqrt(0.1 / 0.5); }

// The values of the model columns of the shipped servo motor CSM-060-064-230 (SQL literals).
inline std::map<std::string, std::string> ServoMotorValues() {
    return {{"Voltage", "325"},
            {"NominalTorque", "0.641"},
            {"MaxTorque", "2.05"},
            {"Inertia", "2.6e-05"},
            {"BrakeInertia", "6e-06"},
            {"BrakeWeight", "2.94"},
            {"Weight", "10.8"},
            {"MaxSpeed", "100"},
            {"GearRatio", "0"},
            {"GearInertia", "0"},
            {"Kt", "0.2777"},
            {"MotorType", "'ROTARY'"},
            {"MotorKb", "0.3207"},
            {"WindingResistance", "7.922"},
            {"MaxInductance", "18.22"},
            {"MinInductance", "13.47"},
            {"MotorMaxBusVoltage", "380"},
            {"Damping", "0.906"},
            {"Friction", "1.09"},
            {"EncoderMaxSpeed", "133.333333"},
            {"MotorPoles", "8"},
            {"MotorRptc", "3.5"},
            {"WindingThermalResistance", "0.805"},
            {"MotorThermalResistance", "1.49"},
            {"WindingThermalTimeConstant", "0.6"},
            {"MotorThermalTimeConstant", "16"},
            {"RatedWindingTemp", "130"},
            {"MotorMaxWindingTemp", "155"},
            {"MotorMaxCaseTemp", "110"},
            {"MotorMinCaseTemp", "-10"},
            {"IncEncFeedback", "-1"},
            {"ResFeedback", "0"},
            {"Rendat", "0"},
            {"Endat", "0"},
            {"Sincos", "0"},
            {"HallOnly", "-1"},
            {"ISat1x", "3.23"},
            {"ISat2x", "6.06"},
            {"ISat3x", "8.48"},
            {"TorqSatPercent2x", "6"},
            {"TorqSatPercent3x", "15"},
            {"SatN", "128"},
            {"NumberOfTurns", "128"}};
}

// The values of the shipped linear motor CLF-040-200-230.
inline std::map<std::string, std::string> LinearMotorValues() {
    return {{"Voltage", "325"},
            {"NominalTorque", "0"},
            {"MaxTorque", "0"},
            {"Inertia", "0"},
            {"BrakeInertia", "0"},
            {"BrakeWeight", "0"},
            {"Weight", "19.6"},
            {"MaxSpeed", "5"},
            {"GearRatio", "0"},
            {"GearInertia", "0"},
            {"Kt", "0"},
            {"NominalForce", "200"},
            {"MaxForce", "495"},
            {"ForcerMass", "2"},
            {"FrictionForce", "4"},
            {"MotorType", "'LINEAR'"},
            {"MotorKb", "40.3"},
            {"WindingResistance", "2.571"},
            {"MaxInductance", "20.7"},
            {"MinInductance", "15.3"},
            {"MotorMaxBusVoltage", "380"},
            {"Damping", "1.5"},
            {"Friction", "0"},
            {"EncoderMaxSpeed", "10"},
            {"MotorPoles", "16"},
            {"MotorRptc", "2.6"},
            {"WindingThermalResistance", "0.367"},
            {"MotorThermalResistance", "0.683"},
            {"WindingThermalTimeConstant", "0.5"},
            {"MotorThermalTimeConstant", "9"},
            {"RatedWindingTemp", "120"},
            {"MotorMaxWindingTemp", "140"},
            {"MotorMaxCaseTemp", "90"},
            {"MotorMinCaseTemp", "0"},
            {"IncEncFeedback", "-1"},
            {"ResFeedback", "0"},
            {"Rendat", "0"},
            {"Endat", "0"},
            {"Sincos", "-1"},
            {"HallOnly", "-1"},
            {"ISat1x", "8.1"},
            {"ISat2x", "15.2"},
            {"ISat3x", "21.3"},
            {"TorqSatPercent2x", "10"},
            {"TorqSatPercent3x", "25"},
            {"SatN", "161"},
            {"NumberOfTurns", "161"}};
}

// A motor row: the given values over the base values.
inline std::string MotorSql(std::map<std::string, std::string> base, const std::map<std::string, std::string>& values) {
    for (const auto& [column, value] : values) base[column] = value;
    return catalog_test::motorRow(base);
}

// A drive of AmplifierDataTable with its feedback flags (-1 or 0: encoder, resolver, Rendat,
// EnDat, SinCos, Hall only) and ranking.
inline std::string DriveRow(const std::string& name, double vs, const std::string& units, double vsDC, double ir,
                            double ip, const std::string& feedback, int ranking, const std::string& model = "SINE") {
    return "INSERT INTO AmplifierDataTable VALUES ('" + name + "', " + std::to_string(vs) + ", '" + units +
           "', 253, 100, 1000, 3000, " + std::to_string(vsDC) + ", 400, 20, 16, " + std::to_string(ir) + ", " +
           std::to_string(ip) + ", " + feedback + ", '" + model + "', " + std::to_string(ranking) + ");\n";
}

inline constexpr const char* kEncoderFeedback = "-1, 0, 0, 0, 0, 0";
inline constexpr const char* kResolverFeedback = "0, -1, 0, 0, 0, 0";
inline constexpr const char* kSincosFeedback = "0, 0, 0, 0, -1, 0";

class SearchTest : public catalog_test::CatalogTest {
protected:
    void SetUp() override {
        catalog_test::CatalogTest::SetUp();
        mSubResetSettings();
        mSubResetSettingsDatabase();
        gnUnits = 1;
        gnLanguage = 0;
        gbBrakeOption = false;
        calc_test::ChooseDefaultUnits();
        calc_test::InstallUnits();
        // The linear speed of the sampled curves and the force unit of the linear demand.
        gUnitList.push_back({18, 6, "M", "m/s", false, false});
        gConversionFactors.push_back({18, 22, 1000});
        gUnitList.push_back({95, 23, "M", "N", true, true});
        gnUnitListCount = static_cast<int16_t>(gUnitList.size());
        gnConversionFactorCount = static_cast<int16_t>(gConversionFactors.size());
        mSubResetCalcState();
        for (int16_t owner : {10, 12, 15, 200}) calc_test::AddRows(owner, {5, 12, 12, 13, 17, 11, 13, 21, 13, 11}, 1);
        calc_test::AddRows(201, {6, 23, 23, 11, 23, 24, 11}, 1);
        gdMinTorqueFactor = 1;
        gdMaxTorqueFactor = 20;
        gdMinInertiaFactor = 0.01;
        gdMaxInertiaFactorWarning = 6;
        gdMaxInertiaFactorDiscard = 10;
    }
    void TearDown() override {
        mSubResetCalcState();
        mSubResetSettingsDatabase();
        mSubResetSettings();
        catalog_test::CatalogTest::TearDown();
    }

    static AxisRecord& Axis(int16_t number) { return *mFctFindAxis(number); }

    static void SetSegments(int16_t number, std::initializer_list<std::array<double, 3>> moves, int16_t speedUnit) {
        AxisRecord& axis = Axis(number);
        axis.NumberOfMotionSegments = static_cast<int16_t>(moves.size());
        std::size_t k = 0;
        for (const auto& m : moves) {
            MotionSegmentRecord& s = axis.Segments[k++];
            const int16_t speedType = speedUnit == 10 ? 5 : 6;
            s.StartVelocity = calc_test::Quantity(m[0], speedType, speedUnit);
            s.EndVelocity = calc_test::Quantity(m[1], speedType, speedUnit);
            s.Time = calc_test::Quantity(m[2], 22, 77);
            s.Acceleration = calc_test::Quantity(0, speedUnit == 10 ? 8 : 9, speedUnit == 10 ? 26 : 37);
            s.Distance = calc_test::Quantity(0, speedUnit == 10 ? 2 : 3, speedUnit == 10 ? 1 : 7);
            s.LoadWeightApplied = calc_test::Plain(1);
            s.ThrustForcesApplied = calc_test::Plain(1);
        }
    }

    static void BuildRotaryAxis() {
        mSubAddAxis(kRotaryAxis, kRotaryAxisKind);
        AxisRecord& axis = Axis(kRotaryAxis);
        axis.LoadIdentifier = 24;
        axis.LoadDefined = true;
        axis.LoadDataNumber = 1;
        axis.LoadParameters[0] = calc_test::Quantity(kLoadInertia, 13, 59);
        SetSegments(kRotaryAxis, {{0, 10, 0.05}, {10, 10, 0.2}, {10, 0, 0.05}, {0, 0, 0.2}}, 10);
    }

    static void BuildLinearAxis() {
        mSubAddAxis(kLinearAxis, 0);
        AxisRecord& axis = Axis(kLinearAxis);
        axis.LoadIdentifier = 25;
        axis.LoadDefined = true;
        axis.LoadDataNumber = 2;
        axis.LoadParameters[0] = calc_test::Quantity(8, 11, 49);  // kg, held as a weight
        axis.LoadParameters[1] = calc_test::Dim(10);
        SetSegments(kLinearAxis, {{0, 1000, 0.1}, {1000, 1000, 0.3}, {1000, 0, 0.1}, {0, 0, 0.4}}, 22);
        axis.MotionMode = 1;
    }
};

}  // namespace search_test
