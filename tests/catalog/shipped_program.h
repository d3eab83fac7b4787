#pragma once
// The shipped program folder with the two sample axes (shipped_axes.h) as a GoogleTest fixture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "shipped_axes.h"

namespace shipped_test {

class ShippedProgram : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("CORVANE_PROGRAM_DIR");
        if (dir == nullptr) GTEST_SKIP() << "CORVANE_PROGRAM_DIR names no program folder";
        ASSERT_TRUE(mbFctOpenShippedProgram(dir));
    }
    void TearDown() override { mSubCloseShippedProgram(); }
};

}  // namespace shipped_test
