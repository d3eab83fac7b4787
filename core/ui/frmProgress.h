#pragma once
// The progress window of the catalog searches: a growing bar, the count of motors found and
// Cancel. QtProgressReporter puts it behind the engine's progress interface.
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>

#include <cstdint>

#include "core/progress.h"

class QFrame;
class QLabel;
class QPushButton;

class frmProgress : public QDialog {
    Q_OBJECT
public:
    explicit frmProgress(QWidget* parent = nullptr);

    void mSubInitializeProgressBar(int16_t nSteps);
    // Pending window events run at most every kEventInterval ms, so that a fast run is not
    // slowed by its display; the bar and the count are always up to date.
    bool mbFctProgressBarTick(bool bAdvance, int16_t nMotorsFound);
    void cmdCancel_Click();
    bool mbFctCancelled() const { return mbCancel; }
    // " done / total Pairs Tested." beside the count of motors.
    void mSubShowPairs(long long nDone, long long nTotal);
    // While a search waits for its workers: pending events run at most every kPollInterval ms.
    bool mbFctProgressPoll();

    // A Cancel is seen within one interval, and the search stops at that tick.
    static constexpr int kEventInterval = 40;
    static constexpr int kPollInterval = 20;

    // The window that is active when this one is first shown gets the activation back when this
    // one is hidden (mSubHide, before it returns), also when the window system activates this one
    // only after that.
    void mSubNoteReturnWindow();
    void mSubHide();

    QFrame* vseProgressBar() const { return mvseProgressBar; }
    QLabel* lblProgressBar() const { return mlblProgressBar; }
    QLabel* lblMotors() const { return mlblMotors; }
    QLabel* lblPairs() const { return mlblPairs; }
    QPushButton* cmdCancel() const { return mcmdCancel; }
    // Widths in twips.
    int nBarWidth() const { return mnBarWidth; }
    int16_t nStepWidth() const { return mnStepWidth; }

protected:
    bool event(QEvent* event) override;
    void reject() override;  // Escape does not close the window
    void closeEvent(QCloseEvent* event) override;

private:
    void setBarWidth(int twips);
    void mSubQueueReturnActivation();
    void mSubReturnActivation();

    QFrame* mvseProgressBar = nullptr;
    QLabel* mlblProgressBar = nullptr;
    QLabel* mlblMotors = nullptr;
    QLabel* mlblPairs = nullptr;
    QPushButton* mcmdCancel = nullptr;
    bool mbCancel = false;
    int16_t mnStepWidth = 0;
    int16_t mnLastCount = -1;
    long long mnLastPairs = -1, mnLastPairsTotal = -1;
    int mnBarWidth = 0;
    QElapsedTimer mEventClock;
    QElapsedTimer mPollClock;
    QPointer<QWidget> mReturnWindow;
};

// The progress interface over frmProgress, created on first use with the owner as parent.
// While shown the window is application modal: only Cancel can be used.
class QtProgressReporter : public ProgressReporter {
public:
    explicit QtProgressReporter(QWidget* owner = nullptr) : mOwner(owner) {}
    ~QtProgressReporter() override;
    QtProgressReporter(const QtProgressReporter&) = delete;
    QtProgressReporter& operator=(const QtProgressReporter&) = delete;

    // The window, loaded on first use.
    frmProgress* window();
    // The window when loaded, else nullptr.
    frmProgress* loadedWindow() const { return mWindow.data(); }
    void mSubUnload();

    void mSubShowProgress(const std::string& sCaption) override;
    void mSubHideProgress() override;
    void mSubInitializeProgressBar(int16_t nSteps) override;
    bool mbFctProgressBarTick(bool bAdvance, int16_t nMotorsFound) override;
    bool mbFctCancelled() const override;
    void mSubShowPairs(long long nDone, long long nTotal) override;
    bool mbFctProgressPoll() override;

private:
    QPointer<QWidget> mOwner;
    QPointer<frmProgress> mWindow;
};
