/*
 * Takes the place of the motor model so that a test can check which calls the binding makes, in
 * what order and with which numbers, and can dictate what comes back. Each override first passes
 * through record, which logs the call and may then throw; only after that is an answer produced.
 * Verdicts come from the queues or a fixed flag, readings from the two functions of speed, so a
 * test sets these before it runs the code under test and reads calls afterwards.
 */
#pragma once
// A recording fake of the motor model library behind the binding's port: every call is recorded
// by name with its numeric arguments; the verdicts and readings are scripted.
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalog/motor_model_binding.h"

class RecordingModel : public MotorModelPort {
public:
    // Numeric arguments are kept in parameter order, with flags and integers turned into doubles
    // (true is 1). A string argument goes into text, which is empty for calls without one.
    struct Call {
        std::string name;
        std::vector<double> numbers;
        std::string text;
    };

    std::vector<Call> calls;
    // Scripted answers; an empty queue answers True.
    std::deque<bool> pretest, points, thermal;
    // GetMessages hands this out unchanged whatever the verdicts were, so a test that wants no
    // message must clear it.
    std::string messages = " Fatal - The amplifier is too large for the motor.\r\n";
    // Readings as a function of the speed asked.
    std::function<double(double)> contValue = [](double) { return 100.0; };
    // Serves force as well as torque, as contValue does. The second argument of those calls is
    // recorded but has no influence on the reading.
    std::function<double(double)> peakValue = [](double) { return 300.0; };
    // Names of calls that throw.
    std::vector<std::string> failing;
    bool knownVoltageLimitModel = true;

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Call& c : calls) out.push_back(c.name);
        return out;
    }
    // Gives the latest call of that name, or null if there was none. The pointer leads into calls,
    // so a further recorded call may invalidate it.
    const Call* last(const std::string& name) const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    std::size_t count(const std::string& name) const {
        std::size_t n = 0;
        for (const Call& c : calls) n += c.name == name;
        return n;
    }

    // The comma runs record first; if that throws, no value is returned. The other overrides with
    // a result use the same pattern.
    std::string GetVersionNumber() override { return record("GetVersionNumber", {}), "05.011.003 fake"; }
    void SetMotorParameters(double Kb, double Rm, double Lm, double Vm, double Jm, double Rthwa, double Rthwc,
                            double Bm, double Tfm, double Twr, double Tamb, double Wrmax, double Np, int16_t Denable,
                            int16_t Aenable, double SpeedInc, double Rptc, double Pbl, double MaxIdIm, double MaxImId,
                            double MaxTmargin, const std::string& MotorType) override {
        // The numbers follow the parameter list, so Kb is at index 0, Denable at 13 and MaxTmargin
        // at 20; tests that read by index depend on this order.
        record("SetMotorParameters",
               {Kb,   Rm,  Lm,      Vm,      Jm,        Rthwa,           Rthwc,           Bm,
                Tfm,  Twr, Tamb,    Wrmax,   Np,        double(Denable), double(Aenable), SpeedInc,
                Rptc, Pbl, MaxIdIm, MaxImId, MaxTmargin},
               MotorType);
    }
    void SetMotFeedbackComp(bool a, bool b, bool c, bool d, bool e, bool f) override {
        record("SetMotFeedbackComp", {double(a), double(b), double(c), double(d), double(e), double(f)});
    }
    bool SetMotorTypeString(std::string& type) override { return record("SetMotorTypeString", {}, type), true; }
    void SetMagneticSaturationParms(double a, double b, double c, double d, double e, double f, double g) override {
        record("SetMagneticSaturationParms", {a, b, c, d, e, f, g});
    }
    bool SetDriveVLModelString(std::string& type) override {
        record("SetDriveVLModelString", {}, type);
        return knownVoltageLimitModel;
    }
    void SetDriveParameters(double a, double b, double c, double d, double e, double f, double g, double h) override {
        record("SetDriveParameters", {a, b, c, d, e, f, g, h});
    }
    void SetAmpFeedbackComp(bool a, bool b, bool c, bool d, bool e, bool f) override {
        record("SetAmpFeedbackComp", {double(a), double(b), double(c), double(d), double(e), double(f)});
    }
    // A call listed in failing throws before next is reached, so it uses up no scripted verdict.
    bool PretestLimits() override { return record("PretestLimits", {}), next(pretest); }
    void GetMessages(std::string& out) override {
        record("GetMessages", {});
        out = messages;
    }
    double GetContTorque(double s, double a) override { return record("GetContTorque", {s, a}), contValue(s); }
    double GetPeakTorque(double s, double a) override { return record("GetPeakTorque", {s, a}), peakValue(s); }
    double GetContForce(double s, double a) override { return record("GetContForce", {s, a}), contValue(s); }
    double GetPeakForce(double s, double a) override { return record("GetPeakForce", {s, a}), peakValue(s); }
    void SetThermalControls(bool a, bool b) override { record("SetThermalControls", {double(a), double(b)}); }
    void SetThermalParameters(double a, double b, double c, double d) override {
        record("SetThermalParameters", {a, b, c, d});
    }
    void SetTemperatureLimits(double a, double b, double c, double d, double e) override {
        record("SetTemperatureLimits", {a, b, c, d, e});
    }
    void SetThermalConditions(double a, double b, double c, double d, double e) override {
        record("SetThermalConditions", {a, b, c, d, e});
    }
    void SetDtRatio(double r) override { record("SetDtRatio", {r}); }
    bool IsThermallyStable() override { return record("IsThermallyStable", {}), next(thermal); }
    bool setArrays(std::span<const double> torque, std::span<const double> time, std::span<const double> vi,
                   std::span<const double> vf, double sf, const std::string& type) override {
        // The spans only refer to the caller's data, so the values are copied, one array after the
        // other and sf last. The lengths are not kept: with two points per array there are nine
        // numbers, and vi starts at index 4.
        std::vector<double> all;
        for (auto span : {torque, time, vi, vf}) all.insert(all.end(), span.begin(), span.end());
        all.push_back(sf);
        record("setArrays", all, type);
        return true;
    }
    bool VerifyTSPoints() override { return record("VerifyTSPoints", {}), next(points); }

private:
    void record(const std::string& name, std::vector<double> numbers, const std::string& text = {}) {
        // Logged before the check for failure, so a call that throws still appears in calls and is
        // counted.
        calls.push_back({name, std::move(numbers), text});
        for (const std::string& f : failing)
            if (f == name) throw std::runtime_error(name + " failed");
    }
    // Takes the answers from the front, one per call, then answers true for good: a queue of just
    // false fails the first call and passes the second.
    static bool next(std::deque<bool>& answers) {
        if (answers.empty()) return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
