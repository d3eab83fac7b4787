#pragma once
// The windows are told of a change of an axis record instead of calling each other: whoever
// writes an axis record (taking a candidate into the axis, a design or profile edit, a unit
// change) calls mSubNotifyAxisChanged, and every loaded axis window of that axis, the writer
// excepted, runs its updateData hook.
#include <QObject>

#include <cstdint>

// What changed in an axis record.
enum class AxisChange : uint8_t {
    Units,          // the unit system or the Units Setup: every value is shown anew
    Load,           // the load of the design
    Mechanism,      // the mechanism chain of the design
    Motor,          // the axis's motor (a candidate or a pick taken into the axis)
    MotorAndBrake,  // the axis's motor and its brake, after a selection run
    Profile,        // the motion profile: segments, quick setup, motion mode, jerk limitation
};

class AxisNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // nAxis 0: every axis. source: the window that wrote the record (it is not told again), or
    // nullptr.
    void axisChanged(int16_t nAxis, AxisChange what, const QObject* source);
};

// The program's one notifier.
AxisNotifier& gAxisNotifier();

// Tells the loaded windows of the axis (of every axis for nAxis 0) of a change, the source
// window excepted. A window whose hook fails does not stop the others; the first failure is
// shown once all were told.
void mSubNotifyAxisChanged(int16_t nAxis, AxisChange what, const QObject* source = nullptr);
