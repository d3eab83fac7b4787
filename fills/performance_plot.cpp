/*
 * Draws the peak and continuous curves of an axis's motor over speed, with the application's
 * demand as rectangles on the same chart. mSubUpdatePerformanceGraph leads: it fetches both
 * curves, chooses the display units, converts the curves, works out the demand and passes
 * everything as PerformancePlotData to mSubWritePerformanceChart, which expects values already in
 * display units. Curves come from the motor model's global samples or from the catalog databases.
 * Fetching each curve and computing the demand are guarded steps: an exception is recorded in the
 * result and the chart is still written. On linear axes the torque fields hold forces.
 */
#include "fills/performance_plot.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <utility>

#include "calc/axis_data.h"
#include "calc/axis_records.h"
#include "calc/axis_store.h"
#include "calc/gear_motor.h"
#include "calc/linear_force.h"
#include "calc/rotary_axis.h"
#include "calc/segment_solver.h"
#include "calc/selection_values.h"
#include "catalog/motor_model_binding.h"
#include "catalog/performance_curves.h"
#include "catalog/search_runs.h"
#include "core/catalog_lists.h"
#include "core/number_helpers.h"
#include "core/settings.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/units.h"

namespace fills {

namespace {

constexpr int16_t kTorqueType = 12;
constexpr int16_t kRotarySpeedType = 5;
constexpr int16_t kLinearSpeedType = 6;
constexpr int16_t kRequiredSpeedUnit = 11;  // rpm, the unit of the required motor speed
// Upper limit for the points per set that the chart is finally given.
constexpr int kMaxPoints = 100;

// The factor between two units, or 1 when it is no plain proportion (no pair, a reciprocal or
// formula pair, an unknown unit): a value is then kept rather than lost.
double usableFactor(int16_t from, int16_t to) {
    // Equal units and ids of 0 or below need no lookup. The demand step relies on this: a result
    // whose unit is still -1 passes through unchanged.
    if (from == to || from <= 0 || to <= 0) return 1;
    const double f = mdFctGetConversionFactor(from, to);
    return std::isfinite(f) && f > 0 ? f : 1;
}

// Writes one set point by point; transposed swaps the two values of every point.
class SetWriter {
public:
    SetWriter(platform::view::ChartModel& chart, bool transposed) : chart_(chart), transposed_(transposed) {}
    // The point is selected before its two values are written; the caller selects the set with
    // setThisSet beforehand.
    void point(int k, double speed, double torque) {
        chart_.setThisPoint(k);
        chart_.setXPosData(transposed_ ? torque : speed);
        chart_.setGraphData(transposed_ ? speed : torque);
    }

private:
    platform::view::ChartModel& chart_;
    bool transposed_;
};

}  // namespace

std::vector<std::string> mFctCurveCatalogs(bool rotary) {
    SearchEntries entries;
    std::vector<std::string> databases;
    const int16_t n = mnFctProvideDatabaseList(rotary, entries, databases);
    // The reported count is held within the list: a negative one leaves no names, and one that is
    // too large does not pad the list with empty names.
    databases.resize(static_cast<std::size_t>(std::clamp<int>(n, 0, static_cast<int>(databases.size()))));
    return databases;
}

PerformanceCurveSource mFctAxisCurveSource(MotorModelBinding& binding, int16_t axis) {
    // The axis number is set before the supply is taken from the axis. The returned source keeps a
    // pointer to binding, so binding has to outlive it.
    binding.mSubSetAxisNumber(axis);
    binding.mSubTakeSupplyFromAxis();
    return {&binding, mFctCurveCatalogs(binding.mbFctIsRotary())};
}

std::string msFctPlotFailureText(const PlotFailure& failure) {
    const char* step = failure.Step == PlotStep::PeakCurve         ? "The peak curve"
                       : failure.Step == PlotStep::ContinuousCurve ? "The continuous curve"
                                                                   : "The demand";
    return std::string(step) + ": " + failure.What;
}

// An exact match wins at once, otherwise the nearest voltage, and on a tie the lower one. With 230
// and 460 on offer, a target of 400 gives 460 (60 away against 170), while 345 is 115 from both
// and gives 230. An empty list gives 0.
double mdFctChooseBusVoltage(const std::vector<double>& voltages, double target) {
    if (voltages.empty()) return 0;
    double best = voltages.front();
    for (double v : voltages) {
        if (v == target) return v;
        const double d = std::fabs(v - target), e = std::fabs(best - target);
        if (d < e || (d == e && v < best)) best = v;
    }
    return best;
}

int16_t mnFctGetTorqueSpeedCurve(bool rotary, int16_t axis, const PerformanceCurveSource& source,
                                 std::vector<CurvePointRecord>& curve, bool peak, CurveVoltage* voltage) {
    MotorRecord motor;
    mnFctGetMotorRecord(axis, motor);
    // A linear axis without a chosen motor returns before curve is touched, so curve may still be
    // empty; the caller adds a blank record for that case.
    if (!rotary && motor.MotorProductKey.empty()) return 0;
    const int16_t modelMotor = rotary ? kMotorDcServoBrushless : kMotorLinear;
    if (motor.MotorIdentifier == modelMotor) {
        // One blank record stands in from the start, so that front() can be read even when the
        // count returned is 0.
        curve.assign(1, CurvePointRecord{});
        if (source.Model == nullptr) return 0;
        const int16_t n =
            rotary ? source.Model->DLLFctGetTorqueSpeedProfile(peak) : source.Model->DLLFctGetForceSpeedProfile(peak);
        // The samples are copied out of the global curve right after the profile call, since the
        // peak and the continuous request both read the same global.
        const std::vector<CurvePointRecord>& samples = rotary ? gTorqueSpeedCurve : gForceSpeedCurve;
        const int16_t count = std::clamp<int16_t>(n, 0, static_cast<int16_t>(samples.size()));
        curve.assign(samples.begin(), samples.begin() + count);
        // The blank record behind the samples is not counted in the result; it keeps the curve
        // from being empty when there are no samples.
        curve.emplace_back();
        return count;
    }
    // The axis's supply voltage of its motor choice (the motor record does not carry it). A pair
    // with curves of one bus voltage only is drawn at that voltage.
    const AxisRecord* record = mFctFindAxis(axis);
    // An axis that is not found gives a target of 0, for which the lowest of the positive voltages
    // is the nearest.
    const double target = record != nullptr ? record->dVoltage : 0.0;
    int16_t count = 0;
    curve.assign(1, CurvePointRecord{});
    for (const std::string& database : source.Databases) {
        const std::vector<double> voltages =
            mFctGetPerformanceBusVoltages(database, gsUserDatabases, goUserDatabases, motor.MotorManufacturer,
                                          motor.MotorProductFamily, motor.MotorProductKey, motor.Drive, peak);
        const double bus = mdFctChooseBusVoltage(voltages, target);
        count = rotary ? mnFctGetRotaryPerformanceCurve(database, gsUserDatabases, goUserDatabases,
                                                        motor.MotorManufacturer, motor.MotorProductFamily,
                                                        motor.MotorProductKey, motor.Drive, bus, curve, peak)
                       : mnFctGetLinearPerformanceCurve(database, gsUserDatabases, goUserDatabases,
                                                        motor.MotorManufacturer, motor.MotorProductFamily,
                                                        motor.MotorProductKey, motor.Drive, bus, curve, peak);
        count = std::clamp<int16_t>(count, 0, static_cast<int16_t>(curve.size()));
        // The chart writer walks the points by rising speed, so they are ordered here. The stable
        // sort leaves points of equal speed in their catalog order, which preserves a vertical
        // drop in the curve. Records beyond count are left out of the sort.
        std::stable_sort(curve.begin(), curve.begin() + count,
                         [](const CurvePointRecord& a, const CurvePointRecord& b) { return a.Speed < b.Speed; });
        // Nearest is set when there was a choice of voltages and none met the target: 230 and 460
        // for a target of 400 give 460 with the mark, a lone 230 is used without it. A database
        // without points leaves the earlier entry as it was.
        if (voltage != nullptr && count > 0) *voltage = {bus, voltages.size() > 1 && bus != target};
        // A single point makes no line, so the search goes on to the next database until one
        // yields at least two.
        if (count > 1) break;
    }
    return count;
}

void mSubConvertCurve(std::vector<CurvePointRecord>& curve, int16_t n, int16_t torqueUnit, int16_t speedUnit) {
    // Points may carry different units, so the factor is kept per pair of units and looked up once
    // for each pair.
    std::map<std::pair<int16_t, int16_t>, double> factors;
    auto factor = [&](int16_t from, int16_t to) {
        auto [it, added] = factors.try_emplace({from, to}, 0.0);
        if (added) it->second = usableFactor(from, to);
        return it->second;
    };
    const int16_t count = std::min<int16_t>(n, static_cast<int16_t>(curve.size()));
    for (int16_t i = 0; i < count; ++i) {
        CurvePointRecord& p = curve[static_cast<std::size_t>(i)];
        p.Torque *= factor(p.TorqueUnitID, torqueUnit);
        p.Speed *= factor(p.SpeedUnitID, speedUnit);
        // The new units are stored after both values have been scaled, because the factors depend
        // on the old ones. Converting the curve again to the same units then changes nothing.
        p.TorqueUnitID = torqueUnit;
        p.SpeedUnitID = speedUnit;
    }
}

void mSubWritePerformanceChart(platform::view::ChartModel& chart, const PerformancePlotData& d,
                               const PerformancePlotOptions& o, PerformanceLegend* legend, double* maxTorqueOut,
                               double* maxSpeedOut) {
    chart.DataReset();
    chart.RandomData = 0;
    chart.LineStats = 0;
    // Each shown curve brings a second set, the rectangle of its demand.
    chart.setNumSets((o.ShowContinuous ? 2 : 0) + (o.ShowPeak ? 2 : 0));
    chart.GraphTitle = d.Title;

    // The stated number of points is limited to 0 up to the records present, so the loops below
    // stay inside the vectors.
    const auto count = [](const std::vector<CurvePointRecord>& c, int16_t n) {
        return static_cast<int>(
            std::clamp<std::size_t>(static_cast<std::size_t>(std::max<int16_t>(n, 0)), 0, c.size()));
    };
    const int nPeak = count(d.Peak, d.PeakPoints), nCont = count(d.Continuous, d.ContinuousPoints);
    // A demand rectangle needs three points, which sets the minimum. The extra point leaves room
    // for the longest curve's drop to zero: curves of 12 and 9 points give 13 points per set, one
    // closing point for the first and four for the second.
    int nPoints = 3;
    if (o.ShowContinuous) nPoints = std::max(nPoints, nCont);
    if (o.ShowPeak) nPoints = std::max(nPoints, nPeak);
    nPoints = std::min(nPoints + 1, kMaxPoints);

    // Maxima in single precision, as the chart holds its range.
    float maxTorque = 0, maxSpeed = 0;
    // Both curves enter the maxima whether they are shown or not, while the peak demand below
    // counts only when it is shown.
    for (const auto* c : {&d.Peak, &d.Continuous}) {
        const int n = c == &d.Peak ? nPeak : nCont;
        for (int i = 0; i < n; ++i) {
            maxTorque = std::max(maxTorque, static_cast<float>((*c)[static_cast<std::size_t>(i)].Torque));
            maxSpeed = std::max(maxSpeed, static_cast<float>((*c)[static_cast<std::size_t>(i)].Speed));
        }
    }
    maxTorque = std::max(maxTorque, static_cast<float>(d.RmsTorque));
    maxSpeed = std::max(maxSpeed, static_cast<float>(d.RmsSpeed));
    // The peak rectangle is drawn inside the range.
    if (o.ShowPeak) {
        maxTorque = std::max(maxTorque, static_cast<float>(d.PeakTorque));
        maxSpeed = std::max(maxSpeed, static_cast<float>(std::fabs(d.PeakSpeed)));
    }
    // The speed axis ends a little past the curves' drop to zero torque and the demand: the
    // zero-torque points beyond, up to the drive's top speed, do not stretch it.
    double shownSpeed = std::max(d.RmsSpeed, o.ShowPeak ? std::fabs(d.PeakSpeed) : 0.0);
    for (const auto* c : {&d.Peak, &d.Continuous}) {
        if (!(c == &d.Peak ? o.ShowPeak : o.ShowContinuous)) continue;
        const int n = c == &d.Peak ? nPeak : nCont;
        bool positive = false;
        for (int i = 0; i < n; ++i) {
            const CurvePointRecord& p = (*c)[static_cast<std::size_t>(i)];
            if (p.Torque > 0) positive = true;
            // Zero-torque points ahead of the first positive one are passed over; after that the
            // first point without torque still counts and ends the scan.
            if (!positive) continue;
            shownSpeed = std::max(shownSpeed, p.Speed);
            if (p.Torque <= 0) break;
        }
    }
    // With points at 0, 3000, 3500 and 6000, torque reaching zero at 3500 and a demand speed of
    // 2000, the shown speed is 3500 and the axis ends at 3675 instead of 6000. The value is 0 when
    // speed is not on the horizontal axis or the curves have no points beyond the shown speed.
    chart.XAxisMax = o.TorqueOverSpeed && shownSpeed > 0 && shownSpeed < maxSpeed ? shownSpeed * 1.05 : 0;
    if (maxTorqueOut) *maxTorqueOut = maxTorque;
    if (maxSpeedOut) *maxSpeedOut = maxSpeed;

    const std::string shaft = d.MotorShaft ? " " + msFctGetResText(kTextAtTheMotorShaft) : std::string();
    // The two titles trade places together with the values that SetWriter swaps.
    chart.LeftTitle = (o.TorqueOverSpeed ? d.TorqueUnitText : d.SpeedUnitText) + shaft;
    chart.BottomTitle = (o.TorqueOverSpeed ? d.SpeedUnitText : d.TorqueUnitText) + shaft;

    // The row is the fixed identity of a line: 0 peak curve, 1 continuous curve, 2 peak demand, 3
    // RMS demand. It selects the text and what is drawn, whereas the chart's set number is the
    // position in sets plus 1. With only the continuous curve shown, rows 1 and 3 become sets 1
    // and 2.
    struct SetInfo {
        int16_t colour;
        int row;
    };
    std::vector<SetInfo> sets;
    if (o.ShowPeak) sets.push_back({1, 0});
    if (o.ShowContinuous) sets.push_back({2, 1});
    if (o.ShowPeak) sets.push_back({9, 2});
    if (o.ShowContinuous) sets.push_back({10, 3});

    // Without both a torque and a speed above 0 there is no range to draw in, so no points are
    // written; colours, legend and titles are still set.
    if (maxTorque > 0 && maxSpeed > 0) {
        chart.YAxisMax = o.TorqueOverSpeed ? maxTorque : maxSpeed;
        chart.YAxisMin = 0;
        // The sets are written with the full number of points available; the count is cut to
        // nPoints at the end.
        chart.setNumPoints(kMaxPoints);
        const float m = o.TorqueOverSpeed ? maxSpeed : maxTorque;
        // Aims at about ten divisions on the horizontal axis: a maximum of 6000 gives a label
        // every 600, one of 45 every 4. Up to 20 the step is 1.
        chart.LabelEvery = chart.TickEvery = m > 20 ? static_cast<float>(std::floor(m / 10)) : 1.0f;

        SetWriter w(chart, !o.TorqueOverSpeed);
        double lastSpeed = 0;
        const auto writeCurve = [&](const std::vector<CurvePointRecord>& c, int n) {
            // The first sample is placed at speed 0 whatever its own speed, so the curve starts on
            // the torque axis. front() needs a curve with at least one record, which
            // mSubUpdatePerformanceGraph ensures.
            w.point(1, 0, c.front().Torque);
            int k = 2;
            for (int i = 1; i < n; ++i, ++k) {
                const CurvePointRecord& p = c[static_cast<std::size_t>(i)];
                w.point(k, p.Speed, p.Torque);
                lastSpeed = p.Speed;
            }
            // The remaining points sit at the last speed with zero torque. They draw the vertical
            // drop and fill the set up to the point count shared by all sets.
            for (; k <= nPoints; ++k) w.point(k, lastSpeed, 0);
        };
        // For 5 N·m at 2000 rpm the points are (0, 5), (2000, 5) and (2000, 0); further points
        // repeat the last corner.
        const auto writeDemand = [&](double t, double s) {
            w.point(1, 0, t);
            w.point(2, s, t);
            for (int k = 3; k <= nPoints; ++k) w.point(k, s, 0);
        };
        int set = 1;
        for (const SetInfo& s : sets) {
            chart.setThisSet(set++);
            switch (s.row) {
                case 0: writeCurve(d.Peak, nPeak); break;
                case 1: writeCurve(d.Continuous, nCont); break;
                case 2: writeDemand(d.PeakTorque, d.PeakSpeed); break;
                default: writeDemand(d.RmsTorque, d.RmsSpeed); break;
            }
        }
    }

    chart.setThisSet(1);
    chart.setThisPoint(1);
    // Colours, like the legend texts below, are written with set 1 selected and the point number
    // naming the line they belong to: point k + 1 stands for entry k of sets.
    for (std::size_t k = 0; k < sets.size(); ++k) {
        chart.setThisPoint(static_cast<int>(k + 1));
        chart.setColorData(sets[k].colour);
    }

    const auto values = [&](double t, double s) {
        return msFctFormatNumber(t) + " " + d.TorqueUnitText + " / " + msFctFormatNumber(s) + " " + d.SpeedUnitText;
    };
    const std::array<std::string, 4> chartTexts = {d.Texts[0], d.Texts[1],
                                                   d.Texts[2] + " " + values(d.PeakTorque, d.PeakSpeed),
                                                   d.Texts[3] + " " + values(d.RmsTorque, d.RmsSpeed)};
    if (o.ChartLegend) {
        chart.setThisSet(1);
        for (std::size_t k = 0; k < sets.size(); ++k) {
            chart.setThisPoint(static_cast<int>(k + 1));
            chart.setLegendText(chartTexts[static_cast<std::size_t>(sets[k].row)]);
        }
    }
    if (legend != nullptr) {
        // The separate legend is indexed by row and not by chart set, so its four places stay
        // fixed. A hidden row is switched off and keeps its old caption.
        const std::array<bool, 4> on = {o.ShowPeak, o.ShowContinuous, o.ShowPeak, o.ShowContinuous};
        const std::array<std::string, 4> captions = {d.Texts[0], d.Texts[1],
                                                     d.Texts[2] + "\r\n" + values(d.PeakTorque, d.PeakSpeed),
                                                     d.Texts[3] + "\r\n" + values(d.RmsTorque, d.RmsSpeed)};
        for (std::size_t k = 0; k < 4; ++k) {
            legend->Visible[k] = on[k];
            if (on[k]) legend->Caption[k] = captions[k];
        }
    }

    // Cuts off the points beyond those written for the sets; the draw mode follows once all data
    // is in place.
    chart.setNumPoints(nPoints);
    if (o.Draw) {
        chart.ThickLines = 1;
        chart.setDrawMode(3);
    }
}

PerformancePlotValues mSubUpdatePerformanceGraph(platform::view::ChartModel& chart, bool rotary, int16_t axis,
                                                 const PerformanceCurveSource& source,
                                                 const PerformancePlotOptions& options, PerformanceLegend* legend) {
    PerformancePlotValues v;
    PerformancePlotData d;
    const bool metric = gnUnits == 1;
    const std::string unitClass = metric ? "M" : "EE";
    MotorRecord motor;
    mnFctGetMotorRecord(axis, motor);
    d.Title = motor.MotorProductKey;
    // A step that throws is drawn without; its failure is named in the result.
    const auto step = [&v](PlotStep what, const auto& run) {
        try {
            run();
        } catch (const std::exception& e) {
            v.Failures.push_back({what, e.what()});
        }
    };

    // Curves.
    step(PlotStep::PeakCurve, [&] {
        // The count is set to 0 before the call, so a call that throws leaves no points to draw.
        d.PeakPoints = 0;
        d.PeakPoints = mnFctGetTorqueSpeedCurve(rotary, axis, source, d.Peak, true, &v.PeakVoltage);
    });
    step(PlotStep::ContinuousCurve, [&] {
        d.ContinuousPoints = 0;
        d.ContinuousPoints = mnFctGetTorqueSpeedCurve(rotary, axis, source, d.Continuous, false, &v.ContinuousVoltage);
    });
    // A missing peak curve is replaced by the continuous one along with its voltage, so the two
    // lines coincide and the legend note matches. The reverse case is not filled in.
    if (d.PeakPoints <= 0 && d.ContinuousPoints > 0) {
        d.Peak = d.Continuous;
        d.PeakPoints = d.ContinuousPoints;
        v.PeakVoltage = v.ContinuousVoltage;
    }
    // The chart writer reads the first record of each shown curve, even when the curve has no
    // points.
    if (d.Peak.empty()) d.Peak.emplace_back();
    if (d.Continuous.empty()) d.Continuous.emplace_back();

    // Display units.
    if (rotary) {
        int16_t position = mnFctGetUnitCode(kTorqueType);
        v.TorqueUnit = mnFctGetUnitIDForSystem(kTorqueType, position, unitClass);
        position = mnFctGetUnitCode(kRotarySpeedType);
        v.SpeedUnit = mnFctGetUnitIDForSystem(kRotarySpeedType, position, "NA");
    } else {
        double factor = 0;
        v.TorqueUnit = mnFctGetDisplayForceUnit(factor);
        int16_t position = mnFctGetUnitCode(kLinearSpeedType);
        v.SpeedUnit = mnFctGetUnitIDForSystem(kLinearSpeedType, position, unitClass);
    }
    // Conversion waits until the units are chosen and a missing peak curve has been replaced, and
    // uses the units stored in each point.
    mSubConvertCurve(d.Peak, d.PeakPoints, v.TorqueUnit, v.SpeedUnit);
    mSubConvertCurve(d.Continuous, d.ContinuousPoints, v.TorqueUnit, v.SpeedUnit);

    // Demand, with the motor's own inertia (forcer); the values reached before a failure stay.
    step(PlotStep::Demand, [&] {
        int16_t unit = -1;
        // The unit is reset to -1 before each read, so a result that reports none cannot inherit
        // the unit of the one before it.
        const auto result = [&](int16_t k) {
            unit = -1;
            const double value = rotary ? mdFctGetRotaryResult(axis, k, unit) : mvFctGetLinearResult(axis, k, unit);
            return std::pair{value, unit};
        };
        // The calculation has to run before its results are read: index 1 is the peak, 2 the peak
        // speed and 0 the RMS value.
        if (rotary)
            mSubCalcRotaryRMSTorque(axis, true);
        else
            mSubCalcLinearRMSForce(axis);
        auto [peak, peakUnit] = result(1);
        d.PeakTorque = std::fabs(peak) * usableFactor(peakUnit, v.TorqueUnit);
        auto [speed, speedUnit] = result(2);
        d.PeakSpeed = speed * usableFactor(speedUnit, v.SpeedUnit);
        auto [rms, rmsUnit] = result(0);
        d.RmsTorque = std::fabs(rms) * usableFactor(rmsUnit, v.TorqueUnit);
        // The factor raises the torques or forces but not the speeds: with 1.5 a peak of 10 is
        // drawn as 15.
        if (options.IncludeSafetyFactor) {
            d.PeakTorque *= gdMinTorqueFactor;
            d.RmsTorque *= gdMinTorqueFactor;
        }
        if (rotary) {
            std::vector<double> speeds;
            // A gear motor's curves are those of its motor shaft, and so is the demand drawn on them.
            const AxisRecord* record = mFctFindAxis(axis);
            const MotorGear gear = record != nullptr ? mFctGetAxisMotorGear(*record) : MotorGear{};
            d.MotorShaft = gear.Ratio != 1;
            // The demand speed is carried through the axis's speed ratio and the motor's own gear:
            // 100 rpm with ratios of 5 and 3 requires 1500 rpm at the motor shaft.
            const double required =
                mdFctGetRotaryDemandValues(axis, speeds) * mdFctGetRotarySpeedRatio(axis) * gear.Ratio;
            d.RmsSpeed = required * usableFactor(kRequiredSpeedUnit, v.SpeedUnit);
        } else {
            std::vector<double> scratch;
            const double basic = mdFctSolveMotionSegments(axis, -1, scratch, true);
            int16_t type = kLinearSpeedType;
            const double f = mdFctGetBasicUnitFactor(type, v.SpeedUnit);
            // This factor leads from the display unit to the basic one, so the value is divided by
            // it, unlike the multiplications above. If it were 0.001, a basic speed of 0.25 would
            // show as 250. A factor of 0 or below leaves the basic value.
            d.RmsSpeed = f > 0 ? basic / f : basic;
        }
    });

    d.TorqueUnitText = msFctGetUnitText(v.TorqueUnit);
    d.SpeedUnitText = msFctGetUnitText(v.SpeedUnit);
    const auto note = [](const CurveVoltage& c) {
        return c.Nearest ? " (" + msFctGetResText(kTextNearestVoltage) + " " + msFctFormatNumber(c.Voltage) + " V)"
                         : std::string();
    };
    // The order has to match the rows 0 to 3 used by the chart writer, which adds the demand
    // values to the last two texts itself.
    d.Texts = {msFctGetResText(kTextMotorPeakPerformance) + note(v.PeakVoltage),
               msFctGetResText(kTextMotorRatedPerformance) + note(v.ContinuousVoltage),
               msFctGetResText(rotary ? kTextApplicationPeakTorque : kTextApplicationPeakForce),
               msFctGetResText(rotary ? kTextApplicationRmsTorque : kTextApplicationRmsForce)};

    double maxTorque = 0, maxSpeed = 0;
    mSubWritePerformanceChart(chart, d, options, legend, &maxTorque, &maxSpeed);
    // The demand is copied whether or not its step succeeded; v.Failures tells which steps broke
    // off.
    v.PeakTorque = d.PeakTorque;
    v.PeakSpeed = d.PeakSpeed;
    v.RmsTorque = d.RmsTorque;
    v.RmsSpeed = d.RmsSpeed;
    v.MaxTorque = maxTorque;
    v.MaxSpeed = maxSpeed;
    v.PeakPoints = d.PeakPoints;
    v.ContinuousPoints = d.ContinuousPoints;
    return v;
}

}  // namespace fills
