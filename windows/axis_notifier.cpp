/*
 * Sends axis changes through one notifier made on first use, with failures collected around the
 * emit and shown afterwards.
 */
#include "windows/axis_notifier.h"

#include "windows/command_failure.h"

AxisNotifier& gAxisNotifier() {
    static AxisNotifier notifier;
    return notifier;
}

void mSubNotifyAxisChanged(int16_t nAxis, AxisChange what, const QObject* source) {
    CommandFailureCollector failures;
    emit gAxisNotifier().axisChanged(nAxis, what, source);
    failures.mSubShow();
}
