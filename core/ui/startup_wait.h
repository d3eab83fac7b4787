#pragma once
// The start-up wait that holds the main window back while the splash window is shown.
#include <cstdint>

class QTimer;

// The main window's start-up timer (tmrSystem); its tick ends the wait.
void mSubSetStartupTimer(QTimer* tmrSystem);
// Clears gbStartupDone, starts the timer with the interval and lets window events run until
// the timer or the splash window's Okay ends the wait.
void mSubWaitForStartup(int16_t nInterval);
// Ends the wait: sets gbStartupDone and switches the start-up timer off.
void mSubEndStartupWait();
