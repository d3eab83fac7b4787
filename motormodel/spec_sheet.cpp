// MotorTSModel: spec-sheet export, single and family workbooks, and the sheet writers.
#include "motormodel/spec_sheet.h"

#include <cstdint>
#include <exception>
#include <string>

#include "motormodel/motor_model_constants.h"
#include "motormodel/motor_model_notifier.h"
#include "motormodel/motor_thermal_model.h"
#include "motormodel/motor_ts_model.h"

namespace Dynastrel_V4 {

using specsheet::Sheet;
using specsheet::Workbook;

namespace {

// Writes a motor's data, ratings and torque-speed curve into spec-sheet workbooks, one block of
// sheets per motor. A single export builds its own workbook, fills block 1 and saves at once. A
// family is opened, gains a block with each successful export call and is saved on closing. Both
// ways fill a block through mSubWriteSpecSheets and save through mSubSaveSpecWorkbook. The family
// calls share mobjFamilyWorkbook and mintFamilyIndex, where 0 means that no block has been started
// and, while the workbook exists, any other value is the number of the next block.
specsheet::Kind WorkbookKind(const MotorTSModel& m) {
    return m.IsaRotaryMotor() ? specsheet::Kind::Rotary : specsheet::Kind::Linear;
}

// One row of a table: value, unit (not written when nullptr) and description.
void Row(Sheet& s, char column, int row, double value, const char* unit, const char* description) {
    // A row takes three neighbouring columns: 'B' puts the unit in C and the description in D. An
    // empty unit is still written as text; only nullptr leaves the cell alone.
    s.Write(column, row, value);
    if (unit != nullptr) {
        s.Write(static_cast<char>(column + 1), row, unit);
    }
    s.Write(static_cast<char>(column + 2), row, description);
}

// Text values, string literals included, land in this overload, because a literal converts to
// std::string and not to double.
void Row(Sheet& s, char column, int row, const std::string& value, const char* unit, const char* description) {
    s.Write(column, row, value);
    if (unit != nullptr) {
        s.Write(static_cast<char>(column + 1), row, unit);
    }
    s.Write(static_cast<char>(column + 2), row, description);
}

}  // namespace

// Deleting needs the complete Workbook type, which this source has through its includes.
void MotorTSModel::WorkbookDeleter::operator()(specsheet::Workbook* book) const { delete book; }

void MotorTSModel::SetRefScalingParmeters(double OrgTurns, double OrgAWG, const std::string& OrgMname, double OrgFill,
                                          double OrgNil, double OrgNwih, double OrgStatorLength,
                                          double OrgEndturnLength, const std::string& OrgPhaseOrientation,
                                          const std::string& OrgBundleOrientation, double NewTurns, double NewAWG,
                                          double NewFill, double NewNil, double NewNwih, double NewStatorLength,
                                          double NewEndturnLength, const std::string& NewPhaseOrientation,
                                          const std::string& NewBundleOrientation) {
    // The values are matched to the fields by position alone. Two neighbours of the same type
    // could be swapped without an error, so a change in ScalingData's field order must be made
    // here too. They are only kept for the F table of the motor sheet.
    mScaling = {OrgTurns,
                OrgAWG,
                OrgMname,
                OrgFill,
                OrgNil,
                OrgNwih,
                OrgStatorLength,
                OrgEndturnLength,
                OrgPhaseOrientation,
                OrgBundleOrientation,
                NewTurns,
                NewAWG,
                NewFill,
                NewNil,
                NewNwih,
                NewStatorLength,
                NewEndturnLength,
                NewPhaseOrientation,
                NewBundleOrientation};
}

// ---- Exports ---------------------------------------------------------------------------------

bool MotorTSModel::mSubSaveSpecWorkbook(const Workbook& book, const std::string& ValidFileName) {
    specsheet::SaveResult result;
    try {
        result = book.Save(ValidFileName);
    } catch (const std::exception& e) {
        // An exception from the writer becomes an ordinary failed result, so both kinds of failure
        // reach the same message box and the caller sees just false.
        result = {specsheet::SaveFailure::WriterFailed, e.what()};
    }
    if (!result.Ok()) {
        ShowLibraryMessageBox(specsheet::SaveFailureMessage(result, ValidFileName, specsheet::kProgramName),
                              specsheet::kErrorTitle, kMsgBoxCritical);
    }
    return result.Ok();
}

bool MotorTSModel::ExportExcelSpecSheet(const std::string& ValidFileName) {
    // A workbook of its own: a family workbook under way is not touched.
    std::unique_ptr<Workbook> book;
    // A standard exception while the sheets are built returns false without a message; a failed
    // save shows one. Either way the workbook is freed on return.
    try {
        book = specsheet::NewWorkWorkbook(WorkbookKind(*this));
        mSubWriteSpecSheets(*book, 1);
        if (mbolHideSheets) {
            // The last block is exclusive: 2 hides the data sheets of block 1, the only one here.
            specsheet::mSubHideDataSheets(*book, 2);
        }
    } catch (const std::exception&) {
        return false;
    }
    return mSubSaveSpecWorkbook(*book, ValidFileName);
}

// Drops a family under way without saving it. The new workbook is not made here, because its kind
// depends on the first motor exported.
void MotorTSModel::OpenExcelFamSpecSheet() {
    mobjFamilyWorkbook.reset();
    mintFamilyIndex = 0;
}

bool MotorTSModel::ExportExcelFamSpecSheet() {
    try {
        // The index leaves 0 before the workbook is made. If making it throws, later calls find an
        // index of 1 with no workbook and return false, instead of starting a family that lacks
        // its first motor.
        if (mintFamilyIndex == 0) {
            // The first motor's kind decides the workbook of the whole family.
            mintFamilyIndex = 1;
            // The pointer is released and handed over because the member frees its workbook
            // through its own deleter type.
            mobjFamilyWorkbook.reset(specsheet::NewWorkWorkbook(WorkbookKind(*this)).release());
        }
        // Stopping at INT16_MAX keeps the increment below from overflowing; the highest block
        // number is 32766.
        if (mobjFamilyWorkbook == nullptr || mintFamilyIndex == INT16_MAX) {
            return false;  // the family ended with a failed block; OpenExcelFamSpecSheet begins anew
        }
        mSubWriteSpecSheets(*mobjFamilyWorkbook, mintFamilyIndex);
        // Counted only once the block is complete, so the index is one past the last block
        // written.
        ++mintFamilyIndex;
        return true;
    } catch (const std::exception&) {
        // A block that failed halfway takes the whole workbook with it, earlier motors included.
        // The index stays above 0, which blocks further exports until the family is opened again
        // or closed.
        mobjFamilyWorkbook.reset();
        return false;
    }
}

// An empty file name discards the family without saving.
void MotorTSModel::CloseExcelFamSpecSheet(const std::string& ValidFileName) {
    if (mobjFamilyWorkbook != nullptr && !ValidFileName.empty()) {
        // The index is already one past the last block, as the exclusive bound wants: after three
        // motors it is 4 and blocks 1 to 3 are covered. The flag is passed on rather than tested,
        // so a second try after a failed save can also show the sheets again.
        specsheet::mSubHideDataSheets(*mobjFamilyWorkbook, mintFamilyIndex, mbolHideSheets);
        if (!mSubSaveSpecWorkbook(*mobjFamilyWorkbook, ValidFileName)) {
            return;  // the family stays for another try
        }
    }
    mobjFamilyWorkbook.reset();
    mintFamilyIndex = 0;
}

// ---- Sheet writers ---------------------------------------------------------------------------

void MotorTSModel::mSubWriteSpecSheets(Workbook& book, int16_t n) {
    const specsheet::BlockNames names(n);
    const specsheet::Kind kind = WorkbookKind(*this);
    // Must come first: the Get calls below look up the sheets that this adds.
    specsheet::AddBlockSheets(book, n, kind);
    // The spec sheet carries the name of its curve sheet in J7, for example TSData2 in block 2.
    book.Get(names.specs).Write('J', 7, names.curve);

    Sheet& motorSheet = book.Get(names.motor);
    Sheet& curveSheet = book.Get(names.curve);
    if (IsaLinearMotor()) {
        mSubWriteLinearMotorSpecSheet(motorSheet, curveSheet);
    } else {
        mSubWriteRotaryMotorSpecSheet(motorSheet, curveSheet);
    }
    mSubWriteDriveSpecSheet(book.Get(names.drive));
    // Comes after the writers, since the formulas on the spec sheet carry results taken from the
    // filled data sheets.
    specsheet::LayoutSpecSheet(book, names, kind);
    // In a family each export moves the shown sheet to its own block; hiding the data sheets on
    // closing moves it back to the first.
    book.Activate(names.specs);
}

void MotorTSModel::mSubWriteRotaryMotorSpecSheet(Sheet& motorSheet, Sheet& curveSheet) {
    mSubWriteMotorSpecSheet(motorSheet, curveSheet, false);
}

void MotorTSModel::mSubWriteLinearMotorSpecSheet(Sheet& motorSheet, Sheet& curveSheet) {
    mSubWriteMotorSpecSheet(motorSheet, curveSheet, true);
}

// Both kinds of motor use the same row for the same quantity and differ in units and wording. The
// spec sheet links to these cells, so moving a row here means checking LayoutSpecSheet as well.
// Not const, because the curve arrays are refilled on the way.
void MotorTSModel::mSubWriteMotorSpecSheet(Sheet& s, Sheet& curveSheet, bool linear) {
    const ReferenceData& r = mReference;
    const MotorThermalModel& thermal = ThermalModel();

    Row(s, 'B', 5, r.Mname, "", "Motor Description");
    Row(s, 'B', 6, r.WindNum, "", "Winding Number");
    Row(s, 'B', 7, mdblKb, linear ? "Volts/M/s" : "Volts/Rad/s", "Motor lead to lead voltage constant");
    Row(s, 'B', 8, mdblRm, "Ohms", "Cold lead to lead Resistance of the motor");
    Row(s, 'B', 9, r.Lmax, "Henries", "Maxmimum Lead to lead Inductance of the motor");
    Row(s, 'B', 10, r.Lmin, "Henries", "Minimum Lead to lead Inductance of the motor");
    Row(s, 'B', 11, mdblJm, linear ? "Kg" : "oz*in*sec^2", linear ? "Total Mass of Forcer" : "Motor rotor Inertia");
    Row(s, 'B', 12, mdblVm, "Volts", "Motor maximum rated voltage");
    Row(s, 'B', 13, mdblRthwa, "deg C/Watt", "Thermal Resistance from Wind to Amb");
    Row(s, 'B', 14, mdblRthwc, "deg C/Watt", "Thermal Resistance from wind to case");
    Row(s, 'B', 15, mdblBm, linear ? "N/m/s" : "oz*in/KRPM", "Rotor Viscous Damping");
    Row(s, 'B', 16, mdblTfm, linear ? "N" : "oz*in", linear ? "Dynamic Friction" : "Rotor Dynamic Friction");
    Row(s, 'B', 17, mdblTwMax, "Deg C", "Max Winding Temperature");
    Row(s, 'B', 18, mdblTwr, "Deg C", "Rated Winding Temperature");
    Row(s, 'B', 19, mdblTamb, "Deg C", "Ambient Air Temp around motor.");
    Row(s, 'B', 20, mdblWrmax, linear ? "m/s" : "RPM",
        linear ? "Maximum Forcer Speed Mechical Limit" : "Maximum Shaft Speed Mechical Limit");
    Row(s, 'B', 21, mdblNp, linear ? "Magnet Pitch" : "unitless",
        linear ? "Magnet Pitch" : "Number of magnet poles on the rotor");
    Row(s, 'B', 22, mdblDenable, "unitless", "Determines if the friction and damping derates the motor");
    Row(s, 'B', 23, mdblRptc, "unitless",
        linear ? "The Ratio of Peak to Cont Torque" : "The Ration of Peak to Cont Torque");
    Row(s, 'B', 24, mdblPbl, linear ? "n/s" : "Watts",
        linear ? "n/a" : "Losses in the case due to the fail-safe Brake");
    Row(s, 'B', 25, thermal.mdblTaumc, "Seconds", linear ? "Motor Case time constant" : "Motor time constant");
    Row(s, 'B', 26, thermal.mdblTauwnd, "Seconds", "Winding time constant");
    Row(s, 'B', 27, r.ThermCondition, nullptr, "Motor Thermal Test Condition");
    Row(s, 'B', 28, r.Weight, linear ? "lbs/ft" : "Lbs", linear ? "Weight of Magnet Bar" : "Motor Only Weight");
    Row(s, 'B', 29, r.BrakeWeight, linear ? "n/a" : "Lbs", linear ? "n/a" : "Additional Weight if Equipted with Brake");
    Row(s, 'B', 30, r.BrakeInertia, linear ? "n/a" : "oz*in*sec^2",
        linear ? "n/a" : "Additional Inertia if Equipted with Brake");
    // Stall values are the limits taken with both arguments 0.
    if (linear) {
        Row(s, 'B', 31, GetContForce(0, 0), "N", "Stall Force");
        Row(s, 'B', 32, GetPeakForce(0, 0), "N", "Peak Force");
    } else {
        Row(s, 'B', 31, GetContTorque(0, 0), "Oz*in", "Stall Torque");
        Row(s, 'B', 32, GetPeakTorque(0, 0), "Oz*in", "Peak Torque");
    }
    // The limits are sine-peak amps; sqrt(3) / 2 turns them into six-state amps, so 10 A becomes
    // 8.66 A. The rated current further down stays in sine-peak amps, as its unit says.
    Row(s, 'B', 33, GetContCurrent(0, 0) * kSqrt3 / 2, "Amps Six State", "Cont Stall Current");
    Row(s, 'B', 34, GetPeakCurrent(0, 0) * kSqrt3 / 2, "Amps Six State", "Peak Current");

    // The curve writer only copies the arrays, so they must be filled for the present settings
    // first.
    FillTSCurveArrays();
    mSubWriteTSCurveData(curveSheet);

    if (linear) {
        Row(s, 'B', 35, mdblRatedSpeed, "m/s", "Rated Speed");
        Row(s, 'B', 36, mRated.mdblRatedTorque, "N", "Rated Force");
    } else {
        // The model keeps a rotary speed in rad/s; 30 / pi turns 314.16 rad/s into 3000 RPM. A
        // linear speed is already in m/s.
        Row(s, 'B', 35, mdblRatedSpeed * 30 / kPi, "RPM", "Rated Speed");
        Row(s, 'B', 36, mRated.mdblRatedTorque, "Oz*in", "Rated Torque");
    }
    Row(s, 'B', 37, mRated.mdblRatedPower, "Watts", "Rated Power");
    Row(s, 'B', 38, mRated.mdblRatedCurrent, "Amps Sine Peak", "Rated Current");
    Row(s, 'B', 39, mRated.mdblRatedTw, "deg C", "Temp of Winding at Rated TS");
    Row(s, 'B', 40, mRated.mdblRatedTc, "deg C", "Temp of Case at Rated TS");
    Row(s, 'B', 41, "Not Implemented", "Seconds", "The Max time at 2x Rated Current Starting at 60c");
    Row(s, 'B', 42, "Not Implemented", "Seconds", "The Max time at 3x Rated Current Starting at 60c");
    if (linear) {
        // The version goes into the description column of this last row. A linear motor has no
        // limit type to show, so its value and unit are written as empty text.
        Row(s, 'B', 43, "", "", Version().c_str());
    } else {
        // Analog is asked first and wins if both answers are true; "Error" shows that neither was.
        const char* type = IsAnAnalogAmp() ? "Analog" : IsADigitalAmp() ? "Digital" : "Error";
        Row(s, 'B', 43, type, "Volt Limit Type", Version().c_str());
    }

    const ScalingData& w = mScaling;
    // The winding figures go into F to H beside the motor table, just as SetRefScalingParmeters
    // stored them; nothing is worked out here. The motor name has no scaled counterpart, so there
    // are ten original rows and nine scaled ones.
    Row(s, 'F', 6, w.OrgTurns, "unitless", "The Original Number of turns of wire per Phase");
    Row(s, 'F', 7, w.OrgAWG, "AWG", "The Original Effective Wire Guage");
    Row(s, 'F', 8, w.OrgMname, "text", "The Original Motor Name");
    Row(s, 'F', 9, w.OrgFill, "unitless", "The Original Slot Fill Calculation");
    Row(s, 'F', 10, w.OrgNil, "unitless", "The Original number of wire insulation Layers");
    Row(s, 'F', 11, w.OrgNwih, "unitless", "The Original number of wire in hand for the winding");
    Row(s, 'F', 12, w.OrgStatorLength, "unitless", "The Original Length of the stator Stack");
    Row(s, 'F', 13, w.OrgEndturnLength, "unitless", "The Original Length of the Endturn");
    Row(s, 'F', 14, w.OrgPhaseOrientation, "unitless", "The Original Phase Orientation");
    Row(s, 'F', 15, w.OrgBundleOrientation, "unitless", "The Original Wire Bundle Orientation");
    Row(s, 'F', 16, w.NewTurns, "unitless", "The Scaled Number of turns of wire per Phase");
    Row(s, 'F', 17, w.NewAWG, "AWG", "The Scaled Effective Wire Guage");
    Row(s, 'F', 18, w.NewFill, "unitLess", "The Scaled Slot Fill Calculation");
    Row(s, 'F', 19, w.NewNil, "unitless", "The Scaled Number of wire insulation Layers");
    Row(s, 'F', 20, w.NewNwih, "unitless", "The Scaled number of wire in hand for the winding");
    Row(s, 'F', 21, w.NewStatorLength, "unitless", "The Scaled Length of the stator Stack");
    Row(s, 'F', 22, w.NewEndturnLength, "unitless", "The Scaled Length of the Endturn");
    Row(s, 'F', 23, w.NewPhaseOrientation, "unitless", "The Scaled Phase Orientation");
    Row(s, 'F', 24, w.NewBundleOrientation, "unitless", "The Scaled Wire Bundle Orientation");
}

// Writes the drive's settings unconverted. Both current limits are in sine-peak amps, the same
// basis on which PretestLimits turns them into torque or force.
void MotorTSModel::mSubWriteDriveSpecSheet(Sheet& s) const {
    Row(s, 'B', 5, mReference.Dname, " ", "Amplifier Model Number");
    Row(s, 'B', 6, mdblVs, "Volts DC", "Amplifier Bus Voltage");
    Row(s, 'B', 7, mdblVsmax, "Volts DC", "Amplifier Max Bus Voltage");
    Row(s, 'B', 8, mdblVsmin, "Volts DC", "Amplifier Min Bus Voltage");
    Row(s, 'B', 9, mdblSf, "Hz", "Amplifier Switching Freqency");
    Row(s, 'B', 10, mdblIclim, "Amps Peak of Sine", "Continous Amplifier Current");
    Row(s, 'B', 11, mdblIplim, "Amps Peak of Sine", "Peak Amplifier Current");
}

void MotorTSModel::mSubWriteTSCurveData(Sheet& s) const {
    const bool linear = IsaLinearMotor();
    // Copies exactly kCurvePointRows points, so the three arrays must hold at least 40. Index 0
    // lands in row 5 and index 39 in row 44.
    for (int i = 0; i < specsheet::kCurvePointRows; ++i) {
        const auto k = static_cast<size_t>(i);
        const int row = specsheet::kFirstDataRow + i;
        // Same conversion as for the rated speed, so curve and motor table agree in unit. Point k
        // of all three arrays belongs to one speed and shares a row.
        s.Write('B', row, linear ? mdblSpeed[k] : mdblSpeed[k] * 30 / kPi);
        s.Write('C', row, mdblContTorq[k]);
        s.Write('D', row, mdblPeakTorq[k]);
    }
}

}  // namespace Dynastrel_V4
