// The load, quick-setup and velocity-profile sections of the report.
#include <cmath>
#include <exception>
#include <vector>

#include "calc/axis_checks.h"
#include "calc/axis_data.h"
#include "calc/axis_store.h"
#include "calc/linear_force.h"
#include "calc/motion_segments.h"
#include "calc/quick_setup.h"
#include "calc/report_values.h"
#include "calc/rotary_axis.h"
#include "calc/segment_solver.h"
#include "calc/stacking.h"
#include "calc/weights.h"
#include "core/number_helpers.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/units.h"
#include "report/logic/report_body.h"
#include "report/logic/report_lines.h"

namespace report {

namespace {

// The load numbers differ by kind of axis: the solid cylinder is 21 on a rotary axis and 26 on a
// linear one, with the same text. The result 0 means that the number has no text for this kind of
// axis, and the caller must replace it before looking up a text.
int16_t loadTypeText(bool rotary, int16_t load) {
    if (rotary) {
        switch (load) {
            case -1: return kTextLoadNoneEntry;
            case 20: return kTextLoadWeightOnly;
            case 21: return kTextLoadSolidCylinder;
            case 22: return kTextLoadHollowCylinder;
            case 23: return kTextLoadSolidRectangular;
            case 24: return kTextLoadEnterInertia;
            default: return 0;
        }
    }
    switch (load) {
        case 25: return kTextLoadMassFriction;
        case 26: return kTextLoadSolidCylinder;
        case 27: return kTextLoadHollowCylinder;
        case 28: return kTextLoadSolidRectangular;
        default: return 0;
    }
}

// "Axis #n: description" of the axis carried by this one in the stacking set-up; "" when it
// carries none.
std::string stackedAxisText(int16_t axis) {
    // Neighbours in gnCboIndex are stacked axes: the entry after an axis is the one it carries.
    // The bound is written as q + 1 because size() - 1 would wrap around for an empty list, and it
    // also leaves out the last entry, which has no successor.
    for (std::size_t q = 0; q + 1 < gnCboIndex.size(); ++q) {
        if (gnCboIndex[q] != axis || axis <= 0) continue;
        const int16_t s = gnCboIndex[q + 1];
        // The first match decides. An unused slot or an axis that is not in the store counts as
        // carrying nothing, and the caller then shows the load type instead.
        if (s <= 0 || mFctFindAxis(s) == nullptr) return {};
        return msFctGetResText(kTextAxisNumber) + std::to_string(s) + ": " + msFctGetAxisDescription(s);
    }
    return {};
}

}  // namespace

// Writes the heading, a warning when the load data is incomplete, the load type, the stored
// parameters and, for rotary axes, the computed inertia and weight. The warning does not stop the
// section, so whatever data exists still appears under it.
void mSubWriteLoadParameters(ReportWriter& w, bool rotary, int16_t axis) {
    ReportLines out(w);
    const int16_t load = mnFctGetLoadIdentifier(axis);
    const int16_t n = mnFctGetLoadDataNumber(axis);
    const std::string cls = msFctReportUnitClass();

    w.mbBold = true;
    w.WriteText(kColumnHeading, kTextLoadParameters, kModeAppend);
    w.Write(kColumnHeading, " :", kModeEndLine);

    // Starting from true means that a check that throws gives no warning; the failure is only
    // noted among the writer's skipped steps.
    bool complete = true;
    attempt(w, [&] { complete = rotary ? mbFctCheckLoadData(axis, true) : mbFctCheckLinearLoadData(axis); });
    if (!complete) {
        std::string insufficient = msFctGetResText(kTextInsufficientLoad);
        // The last two characters of the text are cut off. The size test is needed because the
        // unsigned subtraction would wrap around for a shorter text.
        if (insufficient.size() >= 2) insufficient.resize(insufficient.size() - 2);
        std::string warning = msFctGetResText(kTextWarningPrefix) + insufficient;
        w.mSubWriteWrappedText(warning, kReportRed, true);
    }

    w.WriteText(kColumnLabel, kTextLoadTypeLabel, kModeAppend);
    // A carried axis takes the place of the load type on this line.
    std::string type = stackedAxisText(axis);
    if (type.empty()) {
        // A load type without a text of this kind of axis reads "None", so the line is closed.
        const int16_t id = loadTypeText(rotary, load);
        type = msFctGetResText(id != 0 ? id : kTextLoadNoneEntry);
    }
    w.Write(kColumnValue, type, kModeEndLine);

    for (int16_t k = 0; k < n; ++k) {
        ParameterRecord record;
        // A parameter that cannot be read is left out without a line, and the loop goes on with
        // the next. The label comes from the record itself, so the rows follow the data held for
        // the load.
        if (!mbFctGetLoadParameter(axis, k, record)) continue;
        out.Record(record.TextID, record);
    }
    if (rotary) {
        // Only the three shaped loads get a computed inertia line, while the weight line below is
        // written for every rotary load. Converted receives the calculation as a function, so that
        // a failure shows "-" instead of ending the section.
        if (load == 21 || load == 22 || load == 23) {
            out.Blank();
            out.Converted(
                kTextLoadInertia, [&] { return mdFctGetLoadInertia(axis); }, 13, 59, cls);
        }
        out.Blank();
        out.Converted(
            kTextWeight, [&] { return mdFctGetLoadWeight(axis); }, 11, 51, cls);
    }
    out.Blank();
}

void mSubWriteQuickSetupData(ReportWriter& w, int16_t axis) {
    // Without quick-setup data nothing is written, not even the heading. A mode other than 0 and 1
    // gives the heading and a blank line alone.
    if (mbFctIsQuickSetupEmpty(axis)) return;
    ReportLines out(w);
    w.WriteText(kColumnHeading, kTextQuickSetupHeading, kModeEndLine);
    const int16_t mode = mnFctGetQuickSetupMode(axis);
    if (mode == 0 || mode == 1) {
        w.WriteText(kColumnLabel, kTextQuickSetupModeLabel, kModeAppend);
        w.WriteText(kColumnValue, mode == 0 ? kTextTriangular : kTextTrapezoidal, kModeEndLine);
        // The position in the list is the parameter number passed to mSubGetQuickSetupParameter,
        // so the order must match the stored one. Number 3 is the dwell time in the triangular
        // mode but the acceleration time in the trapezoidal mode, where the dwell time is number
        // 5.
        static const std::vector<int16_t> kTriangular = {kTextQuickVelocity, kTextQuickTotalTime, kTextDistance,
                                                         kTextDwellTime};
        static const std::vector<int16_t> kTrapezoidal = {kTextQuickVelocity, kTextQuickTotalTime, kTextDistance,
                                                          kTextAccelTime,     kTextDecelTime,      kTextDwellTime};
        const std::vector<int16_t>& labels = mode == 0 ? kTriangular : kTrapezoidal;
        for (std::size_t k = 0; k < labels.size(); ++k) {
            ParameterRecord record;
            mSubGetQuickSetupParameter(axis, static_cast<int16_t>(k), record);
            out.Record(labels[k], record);
        }
    }
    out.Blank();
}

// Calculates the profile, demand and power for the whole axis first, then writes one block per
// segment. Each calculation runs in its own attempt, so a failure in one shows "-" for its missing
// values and leaves the others in place.
void mSubWriteVelocityProfile(ReportWriter& w, bool rotary, int16_t axis) {
    const int16_t c = mnFctGetNumberOfMotionSegments(axis);
    if (c < 1) return;
    ReportLines out(w);
    const std::string cls = msFctReportUnitClass();

    // The segments share the units of the first.
    ParameterRecord units[5];
    for (int16_t p = 0; p < 5; ++p) mSubGetSegmentParameter(axis, 0, p, units[p]);
    // The solved profile is one flat array with five values per segment, in the order of kLabels
    // below.
    std::vector<double> v;
    attempt(w, [&] {
        if (rotary)
            mSubCalcMotionProfile(axis, -1, v, false, false);
        else
            mdFctSolveMotionSegments(axis, -1, v, false);
    });
    // The motor constant is brought to basic units by its factor. It stays 0 when the motor
    // parameter cannot be read, and the current line is then omitted, which also avoids a division
    // by 0.
    double k = 0;
    ParameterRecord constant;
    if (mbFctGetMotorParameter(axis, rotary ? 4 : 5, constant)) k = constant.Data * constant.Factor;

    std::vector<double> demand;
    int16_t demandUnit = 0;
    attempt(w, [&] {
        double peakSpeed = 0;
        if (rotary)
            mdFctCalcRotaryAxis(axis, demand, demandUnit, peakSpeed, true, false, true);
        else
            mvFctCalcLinearForceDemand(axis, demand, demandUnit, peakSpeed, true, false, true);
    });
    int16_t unitType = rotary ? 12 : 23;
    int16_t position =
        rotary ? (gnUnits == 1 ? gnMTorque : gnEETorque) : (gnUnits == 1 ? gnMUnitType23 : gnEEUnitType23);
    // The display unit depends on the kind of axis, on gnUnits and on the report's unit class. f
    // converts the calculated demand into that unit, and b takes the displayed value on to the
    // basic unit needed for the current.
    const int16_t display = mnFctGetUnitIDForSystem(unitType, position, cls);
    const double f = mdFctGetConversionFactor(demandUnit, display);
    const double b = mdFctGetBasicUnitFactor(unitType, display);
    const std::string displayText = msFctGetUnitText(display);

    std::vector<double> power, speeds;
    int16_t powerUnit = 0;
    if (rotary) attempt(w, [&] { mSubGetRotaryReportValues(axis, power, powerUnit, speeds); });

    w.mbBold = true;
    w.WriteText(kColumnHeading, kTextVelocityProfileCaption, kModeAppend);
    w.Write(kColumnHeading, " :", kModeEndLine);
    for (int16_t i = 0; i < c; ++i) {
        w.mbBold = true;
        w.mbItalic = true;
        w.WriteText(kColumnLabel, kTextSegmentNumber, kModeAppend);
        w.Write(kColumnLabel, " " + std::to_string(i + 1), kModeEndLine);
        static const int16_t kLabels[5] = {kTextInitialVelocity, kTextFinalVelocity, kTextDuration, kTextAcceleration,
                                           kTextDistance};
        for (int j = 0; j < 5; ++j) {
            // The acceleration (j = 3) of the second segment (i = 1) is at 5 * 1 + 3 = 8. An index
            // past the end means the value was not solved, and the line keeps its unit with "-" as
            // the value.
            const std::size_t at = static_cast<std::size_t>(5 * i + j);
            if (at < v.size()) {
                // The copy takes the unit from the first segment's record and only the number from
                // the solved profile.
                ParameterRecord value = units[j];
                value.Data = v[at];
                out.Record(kLabels[j], value);
            } else {
                out.Value(kLabels[j], "-", units[j].UnitText);
            }
        }
        ParameterRecord flag;
        // Parameters 5 and 6 of a segment are yes/no flags, read for each segment, unlike the
        // units above. The thrust flag is shown for rotary axes only.
        mSubGetSegmentParameter(axis, i, 5, flag);
        w.WriteText(kColumnLabel, flag.Data != 0 ? kTextLoadWeightApplied : kTextLoadWeightNotApplied, kModeEndLine);
        if (rotary) {
            mSubGetSegmentParameter(axis, i, 6, flag);
            w.WriteText(kColumnLabel, flag.Data != 0 ? kTextThrustForcesApplied : kTextThrustForcesNotApplied,
                        kModeEndLine);
        }
        out.Blank();
        // The demand holds one value per segment; a segment beyond its end shows "-" for both the
        // demand and the current.
        const bool hasDemand = i < static_cast<int16_t>(demand.size());
        const double t = hasDemand ? demand[static_cast<std::size_t>(i)] * f : 0;
        out.Value(rotary ? kTextSystemTotalTorque : kTextSystemTotalForce, hasDemand ? msFctFormatNumber(t) : "-",
                  displayText);
        if (rotary) out.Value(kTextMaxVelocityAtMotorShaft, out.Number(speeds, i), msFctGetUnitText(11));
        // The current is the demand in basic units divided by the motor constant, without its
        // sign: a demand of -12 with b = 0.5 and k = 2 gives 3.
        if (k > 0)
            out.Value(kTextSystemCurrent, hasDemand ? msFctFormatNumber(std::fabs(t * b / k)) : "-",
                      msFctGetUnitText(66));
        if (rotary) {
            const bool hasPower = i < static_cast<int16_t>(power.size());
            // A missing power counts as 0, for which PowerSuffix adds no motoring or generating
            // remark. The call is still needed then, because the three writes before it only
            // append and it ends the line.
            const double p = hasPower ? power[static_cast<std::size_t>(i)] : 0;
            w.WriteText(kColumnLabel, kTextSystemPower, kModeAppend);
            w.Write(kColumnValue, hasPower ? msFctFormatNumber(p) : "-", kModeAppend);
            w.Write(kColumnUnit, msFctGetUnitText(powerUnit), kModeAppend);
            out.PowerSuffix(p);
        }
        out.Blank();
    }
}

}  // namespace report
