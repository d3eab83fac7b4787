#pragma once
// The shipped program folder and the two sample axes (support/sample_axes.h) as a GoogleTest
// fixture; skipped when CORVANE_PROGRAM_DIR names no program folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/sample_axes.h"

namespace shipped_test {

class ShippedProgram : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("CORVANE_PROGRAM_DIR");
        if (dir == nullptr) GTEST_SKIP() << "CORVANE_PROGRAM_DIR names no program folder";
        ASSERT_TRUE(mbFctLoadShippedProgram(dir));
    }
    void TearDown() override { mSubUnloadShippedProgram(); }
};

}  // namespace shipped_test
