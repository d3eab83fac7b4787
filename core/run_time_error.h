#pragma once
// The current run-time error: one slot that error handlers fill before they report the
// error through the message system (bShowError). The message system's display takes the
// error over and clears the slot; a handler that reports nothing clears it itself.
#include <cstdint>
#include <string>

struct RunTimeError {
    int32_t nNumber = 0;  // 0 = no error pending
    std::string sText;
};

void mSubSetRunTimeError(int32_t nNumber, const std::string& sText);
void mSubClearRunTimeError();

// The pending error; number 0 and an empty text when none is pending.
const RunTimeError& gRunTimeError();
