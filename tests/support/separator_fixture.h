#pragma once
// A test run once per locale decimal separator (the parameter), which it sets for the test and
// restores afterwards.
#include <gtest/gtest.h>

#include <string>

#include "core/startup.h"

class SeparatorTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        saved = gsDecimalSeparator;
        gsDecimalSeparator = GetParam();
    }
    void TearDown() override { gsDecimalSeparator = saved; }
    std::string saved;
};
