#pragma once
// Settings tests: the settings globals and the catalog lists from their start, "." as the
// decimal separator, and a fresh program folder for the settings file.
#include <gtest/gtest.h>

#include <string>

#include "core/catalog_lists.h"
#include "core/settings.h"
#include "core/startup.h"
#include "support/temp_dir.h"

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        mSubResetSettings();
        mSubResetCatalogLists();
        gsDecimalSeparator.assign(1, '.');
        gsAppPath = dir.path();
    }
    void TearDown() override {
        mSubResetSettings();
        mSubResetCatalogLists();
        gsDecimalSeparator.assign(1, '.');
    }
    std::string ini() const { return dir.file("Corvane.Ini"); }
    TempDir dir;
};
