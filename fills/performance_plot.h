#pragma once
// The performance graph of an axis, without a screen: the selected motor's peak and continuous
// torque-speed (force-speed) curves and the axis's peak and RMS demand as two rectangles, written
// into a chart model. The graph window draws it on screen; the report draws the same graph into
// its picture chart, so both show the same data under the same rules.
//
// What one call does (everything is fetched anew; nothing is cached):
//   1. The motor's curves: from the motor model when the motor is a model motor (rotary
//      identifier 12, linear 201), else from the catalogs (see mnFctGetTorqueSpeedCurve). A
//      missing peak curve is replaced by the continuous one.
//   2. The demand (with the motor's own inertia or forcer): peak torque (force) and the speed at
//      it, RMS torque (force) and the RMS speed (rotary: the required motor speed; linear: the
//      largest profile speed), all in the user's display units; both torques (forces) times
//      gdMinTorqueFactor when the safety factor is included.
//   3. Each curve point is converted from its own units into the display units.
//   4. The chart: sets in the order peak curve, continuous curve, peak demand, RMS demand (each
//      only when its switch is on), colours 1, 2, 9, 10, the y range from the largest shown value
//      (the peak demand included when it is drawn), 100 points per set at most; x labels and
//      ticks every whole tenth of the x maximum when it exceeds 20, else every 1.
//   5. The legend: into the chart (LegendText) or into four panel slots for the caller.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/curve_point_record.h"
#include "platform/view/chart_model.h"

class MotorModelBinding;

namespace fills {

// Where the motor curves come from.
struct PerformanceCurveSource {
    // The motor model binding of the axis's selection window (model motors); nullptr: model
    // motors have no curves.
    MotorModelBinding* Model = nullptr;
    // The catalogs searched, in order, for the curves of every other motor.
    std::vector<std::string> Databases;
};

// The catalogs a selection window of the kind searches (stepper, servo or linear, direct drive).
std::vector<std::string> mFctCurveCatalogs(bool rotary);

// The curve source of an axis through the caller's binding: the binding is set to the axis and
// takes the axis's supply; the catalogs are those of the binding's kind.
PerformanceCurveSource mFctAxisCurveSource(MotorModelBinding& binding, int16_t axis);

// Which bus voltage the catalog curves were taken at.
struct CurveVoltage {
    double Voltage = 0;    // the bus voltage of the rows taken; 0 when no catalog row was read
    bool Nearest = false;  // the pair has several voltages, none the axis's: the nearest was taken
};

// The bus voltage whose rows to take: the target itself when the catalog has it, else the
// nearest one (the lower of two equally near); 0 (any) when the list is empty.
double mdFctChooseBusVoltage(const std::vector<double>& voltages, double target);

// The axis's peak (True) or continuous curve: points 0 to n - 1 of curve (plus a zero element
// n; index 0 always exists) in their own stored units; returns n. Catalog curves are the rows
// of one bus voltage (the axis's voltage dVoltage, or the nearest the pair has) ordered by speed;
// the first catalog with more than one point wins. A linear motor without a product key has no
// curve (the array is left alone). voltage, when given, tells the voltage taken.
int16_t mnFctGetTorqueSpeedCurve(bool rotary, int16_t axis, const PerformanceCurveSource& source,
                                 std::vector<CurvePointRecord>& curve, bool peak, CurveVoltage* voltage = nullptr);

// The switches of one graph.
struct PerformancePlotOptions {
    bool IncludeSafetyFactor = true;
    bool TorqueOverSpeed = true;  // False: speed on the y axis over torque (force)
    bool ChartLegend = false;     // True: the legend goes into the chart, else into the panel
    bool ShowContinuous = true;   // continuous curve and RMS demand
    bool ShowPeak = true;         // peak curve and peak demand
    bool Draw = true;             // end with ThickLines 1 and DrawMode 3; False leaves both alone
};

// The four rows of the legend panel, top down: peak curve, continuous curve, peak demand, RMS
// demand (the demand rows carry their values on a second line).
struct PerformanceLegend {
    std::array<bool, 4> Visible{};
    std::array<std::string, 4> Caption{};
};

// The steps of a graph that can fail on an axis whose data or motor model does not answer.
enum class PlotStep { PeakCurve, ContinuousCurve, Demand };

// A step that failed: the graph is drawn without what it could not compute (a curve without
// points, the demand values reached before the failure), and the failure is handed to the caller
// to say.
struct PlotFailure {
    PlotStep Step = PlotStep::Demand;
    std::string What;
};

// "The peak curve", "The continuous curve" or "The demand", ": " and the failure's description.
std::string msFctPlotFailureText(const PlotFailure& failure);

// What one graph used, for the caller and the tests.
struct PerformancePlotValues {
    double PeakTorque = 0, PeakSpeed = 0, RmsTorque = 0, RmsSpeed = 0;  // display units, factor applied
    double MaxTorque = 0, MaxSpeed = 0;                                 // the axis maxima
    int16_t TorqueUnit = -1, SpeedUnit = -1;
    int16_t PeakPoints = 0, ContinuousPoints = 0;
    CurveVoltage PeakVoltage, ContinuousVoltage;  // catalog curves: the bus voltage taken
    std::vector<PlotFailure> Failures;            // the steps that failed, in their order
};

// Fills the chart with the performance graph of an axis (rotary or linear). legend, when given,
// receives the panel rows (written whatever ChartLegend says). A failing step is drawn without
// and named in the result's Failures.
PerformancePlotValues mSubUpdatePerformanceGraph(platform::view::ChartModel& chart, bool rotary, int16_t axis,
                                                 const PerformanceCurveSource& source,
                                                 const PerformancePlotOptions& options,
                                                 PerformanceLegend* legend = nullptr);

// The pure part of the plot: writes curves (already in display units, n points each) and demand
// into the chart. Used by mSubUpdatePerformanceGraph; the tests drive it with worked values.
struct PerformancePlotData {
    std::vector<CurvePointRecord> Peak{CurvePointRecord{}}, Continuous{CurvePointRecord{}};
    int16_t PeakPoints = 0, ContinuousPoints = 0;
    double PeakTorque = 0, PeakSpeed = 0, RmsTorque = 0, RmsSpeed = 0;
    std::string TorqueUnitText, SpeedUnitText, Title;
    bool MotorShaft = false;           // a gear motor: curves and demand at its motor shaft, said in the axis titles
    std::array<std::string, 4> Texts;  // legend texts of the four rows, top down
};
void mSubWritePerformanceChart(platform::view::ChartModel& chart, const PerformancePlotData& data,
                               const PerformancePlotOptions& options, PerformanceLegend* legend,
                               double* maxTorque = nullptr, double* maxSpeed = nullptr);

// Converts the first n points of a curve in place into the display units, each point with the
// factors of its own unit ids; a pair without a usable factor keeps its value.
void mSubConvertCurve(std::vector<CurvePointRecord>& curve, int16_t n, int16_t torqueUnit, int16_t speedUnit);

}  // namespace fills
