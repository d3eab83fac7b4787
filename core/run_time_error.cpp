/*
 * Keeps one program-wide run-time error; setting overwrites it and clearing restores the default
 * values.
 */
#include "core/run_time_error.h"

namespace {

// Created on first use, so start-up code can call it in any order.
RunTimeError& slot() {
    static RunTimeError error;
    return error;
}

}  // namespace

void mSubSetRunTimeError(int32_t nNumber, const std::string& sText) {
    slot().nNumber = nNumber;
    slot().sText = sText;
}

void mSubClearRunTimeError() { slot() = RunTimeError{}; }

const RunTimeError& gRunTimeError() { return slot(); }
