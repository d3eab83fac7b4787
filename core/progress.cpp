/*
 * Hands out the installed progress reporter, or a silent one whose ticks and cancel query answer
 * false, so a search can report without checking for a window.
 */
#include "core/progress.h"

namespace {

class SilentProgress : public ProgressReporter {
public:
    void mSubShowProgress(const std::string&) override {}
    void mSubHideProgress() override {}
    void mSubInitializeProgressBar(int16_t) override {}
    bool mbFctProgressBarTick(bool, int16_t) override { return false; }
    bool mbFctCancelled() const override { return false; }
};

SilentProgress gSilentProgress;
ProgressReporter* gProgressReporter = nullptr;

}  // namespace

// Only the pointer is stored, so the reporter must outlive its installation.
void mSubSetProgressReporter(ProgressReporter* reporter) { gProgressReporter = reporter; }

ProgressReporter& gProgress() { return gProgressReporter != nullptr ? *gProgressReporter : gSilentProgress; }
