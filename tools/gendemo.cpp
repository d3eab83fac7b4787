// Writes the sample application "Demo.Dat" through the program's own application-file writer,
// with the units and the parameter catalogue of the program folder's settings database (metric
// units, the default unit of every type). Two axes, each with the quick setup of its trapezoid:
//   1 "Leadscrew feed": a rotary servo motor, a gearbox 2:1 and a 5 mm leadscrew moving a 20 kg
//     load; trapezoidal move of 16 screw revolutions (80 mm) and a dwell.
//   2 "Linear pick-and-place": a linear motor moving 8 kg; trapezoidal move of 400 mm and a dwell.
// The file is read back before the generator reports success.
//
// usage: gendemo <program folder> <output file>
#include <array>
#include <cstdint>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "appfile/app_file.h"
#include "calc/axis_data.h"
#include "calc/axis_records.h"
#include "calc/axis_store.h"
#include "calc/mechanism_chain.h"
#include "calc/motion_segments.h"
#include "calc/quick_setup.h"
#include "core/message_system.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "core/units.h"

namespace {

// Messages of the writer and the loaders go to the error stream.
class StderrPresenter : public MessagePresenter {
public:
    int16_t mnFctShowModal(const MessageLayout& layout) override {
        std::cerr << "gendemo: " << layout.sCaption << ": " << layout.sMessage << "\n";
        return kAnswerOK;
    }
};

constexpr int16_t kFeedAxis = 1;
constexpr int16_t kLinearAxis = 2;

// Catalogue order of a segment's parameters: start and end velocity, time, acceleration,
// distance, the two flags; the record keeps acceleration before time.
constexpr int16_t kSegmentRecordField[kSegmentFieldCount] = {0, 1, 3, 2, 4, 5, 6};

struct Move {
    double startVelocity, endVelocity, time, acceleration, distance;
};

// A segment from the catalogue rows of owner 30 (metric, default units), load weight and thrust
// forces applied.
MotionSegmentRecord rotarySegment(const Move& move) {
    std::array<ParameterRecord, kSegmentFieldCount> rows{};
    mnFctFillParametersFromCatalogue(kOwnerMotionSegment, rows);
    const double values[kSegmentFieldCount] = {
        move.startVelocity, move.endVelocity, move.time, move.acceleration, move.distance, 1.0, 1.0};
    MotionSegmentRecord segment;
    for (int16_t p = 0; p < kSegmentFieldCount; ++p) {
        rows[p].Data = values[p];
        *mFctSegmentField(segment, kSegmentRecordField[p]) = rows[p];
    }
    return segment;
}

// A record put into the metric default unit of a linear unit type (the unit type of the
// record stays the profile's shared one).
void toLinearUnit(ParameterRecord& record, int16_t linearType) {
    int16_t position = -1;
    record.UnitID = mnFctGetUnitIDForSystem(linearType, position, "M");
    record.Factor = mdFctGetBasicUnitFactor(kUnitTypeAny, record.UnitID);
    record.UnitText = msFctGetUnitText(record.UnitID);
}

MotionSegmentRecord linearSegment(const Move& move) {
    MotionSegmentRecord segment = rotarySegment(move);
    toLinearUnit(segment.StartVelocity, 6);
    toLinearUnit(segment.EndVelocity, 6);
    toLinearUnit(segment.Acceleration, 9);
    toLinearUnit(segment.Distance, 3);
    return segment;
}

void setProfile(AxisRecord& axis, std::span<const Move> moves, bool linear) {
    axis.NumberOfMotionSegments = static_cast<int16_t>(moves.size());
    for (std::size_t k = 0; k < moves.size(); ++k)
        axis.Segments[k] = linear ? linearSegment(moves[k]) : rotarySegment(moves[k]);
    axis.JerkLimitationActive = false;
    axis.JerkLimitation = 0;
}

// The quick setup of a trapezoidal move (accelerate, run, decelerate, dwell): velocity, total
// time and distance of the move, the two ramp times and the dwell, so that it reads complete and
// a Transfer builds the same segments. It comes in rotary units and is taken into the linear
// units on an axis in linear motion, as the profile window takes a new one.
void defineQuickSetup(int16_t number, std::span<const Move, 4> moves) {
    mSubInitQuickSetup(number, true);
    if (mnFctGetMotionMode(number) == 1) {
        mSubSetMotionMode(number, 0);
        mSubConvertQuickSetupUnits(number);
        mSubSetMotionMode(number, 1);
    }
    mSubSetQuickSetupMode(number, kQuickSetupTrapezoidal);
    const Move &up = moves[0], &run = moves[1], &down = moves[2], &dwell = moves[3];
    const double inputs[] = {run.startVelocity,
                             up.time + run.time + down.time,
                             up.distance + run.distance + down.distance,
                             up.time,
                             down.time,
                             dwell.time};
    for (int16_t k = 0; k < 6; ++k) mSubSetQuickSetupValue(number, k, inputs[k]);
}

void setMotor(int16_t number, int16_t type, const std::string& family, const std::string& key, const std::string& drive,
              std::span<const double> values) {
    MotorRecord motor;
    mSubFillMotorRecord(motor, type);
    motor.MotorManufacturer = "Corvane";
    motor.MotorProductFamily = family;
    motor.MotorProductKey = key;
    motor.Drive = drive;
    motor.sVoltage = "230 V AC";
    motor.dVoltage = 230;
    motor.AmbTemp = 40;
    for (std::size_t k = 0; k < values.size() && k < static_cast<std::size_t>(motor.MotorDataNumber); ++k)
        motor.Parameters[k].Data = values[k];
    mSubSetMotorRecord(number, motor, false);
}

void buildFeedAxis() {
    mSubAddAxis(kFeedAxis, kRotaryAxisKind);
    mSubSetAxisDescription(kFeedAxis, "Leadscrew feed");
    // Rated speed rpm, rated and peak torque N·m, rotor inertia kg·cm², Kt N·m/A, weight kg,
    // brake inertia, gear ratio, gear inertia, brake weight (no brake, no gear).
    // CSM-060-064-230 of the sample servo catalog on its standard drive.
    const double motor[] = {6000, 0.641, 2.05, 0.26, 0.2777, 1.1, 0, 0, 0, 0};
    setMotor(kFeedAxis, kMotorDcServoBrushless, "CSM", "CSM-060-064-230", "CDA-230-03", motor);

    // Gearbox: efficiency %, inertia kg·cm², ratio, weight kg.
    mSubAppendMechanism(kFeedAxis, kMechGearbox);
    const double gearbox[] = {95, 0.1, 2, 0.8};
    for (int16_t p = 0; p < 4; ++p) mSubSetMechanismParameterValue(kFeedAxis, 0, p, gearbox[p]);
    // Leadscrew: diameter and length mm, density g/cm³, lead mm/rev, efficiency %, friction
    // coefficient, preload torque N·m, thrust force, table weight kg, angle deg, added inertia,
    // maximum speed rpm.
    mSubAppendMechanism(kFeedAxis, kMechLeadscrew);
    const double leadscrew[] = {16, 500, 7.85, 5, 90, 0.1, 0.05, 0, 10, 0, 0, 3000};
    for (int16_t p = 0; p < 12; ++p) mSubSetMechanismParameterValue(kFeedAxis, 1, p, leadscrew[p]);

    mbFctSetLoadType(kFeedAxis, kFirstRotaryLoad);  // weight only
    mSubSetLoadParameterValue(kFeedAxis, 0, 20);

    // Screw side: 0 to 1200 rpm in 0.2 s (6000 rpm/s, 2 rev), 0.6 s at 1200 rpm (12 rev), back
    // to 0 in 0.2 s (2 rev), 0.5 s dwell.
    const Move moves[] = {
        {0, 1200, 0.2, 6000, 2}, {1200, 1200, 0.6, 0, 12}, {1200, 0, 0.2, -6000, 2}, {0, 0, 0.5, 0, 0}};
    setProfile(*mFctFindAxis(kFeedAxis), moves, false);
    defineQuickSetup(kFeedAxis, moves);
}

void buildLinearAxis() {
    mSubAddAxis(kLinearAxis, 0);
    mSubSetAxisDescription(kLinearAxis, "Linear pick-and-place");
    // Maximum speed mm/s, rated and peak force N, forcer mass kg, friction force N, Kf N/A,
    // weight kg.
    // CLF-040-200-230 of the sample linear catalog on its standard drive.
    const double motor[] = {5000, 200, 495, 2, 4, 40.3, 2};
    setMotor(kLinearAxis, kMotorLinear, "CLF", "CLF-040-200-230", "CDA-230-06", motor);

    mbFctSetLoadType(kLinearAxis, kFirstLinearLoad);  // moving mass and friction force
    mSubSetLoadParameterValue(kLinearAxis, 0, 8);
    mSubSetLoadParameterValue(kLinearAxis, 1, 10);

    // 0 to 1000 mm/s in 0.1 s (10000 mm/s², 50 mm), 0.3 s at 1000 mm/s (300 mm), back to 0 in
    // 0.1 s (50 mm), 0.4 s dwell.
    const Move moves[] = {
        {0, 1000, 0.1, 10000, 50}, {1000, 1000, 0.3, 0, 300}, {1000, 0, 0.1, -10000, 50}, {0, 0, 0.4, 0, 0}};
    AxisRecord& axis = *mFctFindAxis(kLinearAxis);
    setProfile(axis, moves, true);
    axis.MotionMode = 1;
    defineQuickSetup(kLinearAxis, moves);
}

// The quick setup read back is the complete trapezoid.
bool quickSetupComplete(int16_t number) {
    std::vector<double> values;
    return mnFctGetQuickSetupMode(number) == kQuickSetupTrapezoidal &&
           mbFctCheckQuickSetupInput(number, kQuickSetupTrapezoidal, values, false);
}

bool loadSettingsDatabase() {
    mSubResetSettings();
    gnLanguage = 0;
    gnUnits = 1;
    for (int16_t* position :
         {&gnRotaryLength, &gnRotaryVelocity, &gnRotaryAcceleration, &gnEELinearLength, &gnEELinearVelocity,
          &gnEELinearAcceleration, &gnEEPitchLead, &gnEEWeight, &gnEETorque, &gnEEInertia, &gnEEKt, &gnMLinearLength,
          &gnMLinearVelocity, &gnMLinearAcceleration, &gnMPitchLead, &gnMWeight, &gnMTorque, &gnMInertia, &gnMKt})
        *position = -1;
    const bool loaded =
        mbFctOpenSettingsDatabase() && mbFctLoadUnitList() && mbFctLoadConversionFactors() && mbFctLoadParameterSetup();
    mSubCloseSettingsDatabase();
    return loaded;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: gendemo <program folder> <output file>\n";
        return 2;
    }
    StderrPresenter presenter;
    mSubSetMessagePresenter(&presenter);

    gsAppPath = std::string(argv[1]) + "/";
    gsSettingsDatabase = gsAppPath + "Corvane.Mdb";
    gsTemplateDatabase = gsAppPath + "DATATEMP.MDB";
    const std::string output = argv[2];
    if (!loadSettingsDatabase()) {
        std::cerr << "gendemo: cannot load the units and the parameter catalogue of " << gsSettingsDatabase << "\n";
        return 1;
    }

    buildFeedAxis();
    buildLinearAxis();
    gbCreateBackupFile = false;
    if (!mbFctWriteAppFile(output)) return 1;

    if (!mbFctReadAppFile(output) || mnFctGetAxisCount() != 2 || mnFctGetMotorIdentifier(kLinearAxis) != kMotorLinear ||
        !quickSetupComplete(kFeedAxis) || !quickSetupComplete(kLinearAxis)) {
        std::cerr << "gendemo: " << output << " does not read back as written\n";
        return 1;
    }
    return 0;
}
