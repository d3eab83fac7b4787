#pragma once
// Progress with Cancel for long runs (the catalog searches): the engine ticks it, the program
// sets the window behind it.
#include <cstdint>
#include <string>

class ProgressReporter {
public:
    virtual ~ProgressReporter() = default;
    // Shows the progress with its caption (the search names what it is working on); while it
    // is shown the user cannot start other work.
    virtual void mSubShowProgress(const std::string& sCaption) = 0;
    virtual void mSubHideProgress() = 0;
    // Announces nSteps advancing ticks to come; clears the Cancel flag.
    virtual void mSubInitializeProgressBar(int16_t nSteps) = 0;
    // With bAdvance the bar moves one step, the count of motors found is shown and pending
    // window events may run. Returns True once Cancel was pressed since the last
    // initialisation.
    virtual bool mbFctProgressBarTick(bool bAdvance, int16_t nMotorsFound) = 0;
    virtual bool mbFctCancelled() const = 0;
    // The pairs of the search done and to do, shown with the bar (a pair is one motor-drive pair
    // for the motor model, or one catalog pairing judged on its catalog data).
    virtual void mSubShowPairs(long long nDone, long long nTotal) {
        (void)nDone;
        (void)nTotal;
    }
    // While a search waits for its worker threads: lets pending window events run (not more
    // often than the window needs) and returns True once Cancel was pressed.
    virtual bool mbFctProgressPoll() { return mbFctProgressBarTick(false, 0); }
};

// Set by the program and by tests; nullptr restores the silent default.
void mSubSetProgressReporter(ProgressReporter* reporter);
// The installed reporter, or one that shows nothing and is never cancelled.
ProgressReporter& gProgress();
