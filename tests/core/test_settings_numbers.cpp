// Numbers of the settings file written and read back unchanged, and a seeded run over damaged
// settings files.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <random>

#include "settings_fixture.h"

namespace {
class SettingsNumbers : public SettingsFile {};
}  // namespace

TEST_F(SettingsNumbers, AWrittenNumberReadsBackAsTheSameValue) {
    struct Case {
        double value;
        const char* text;  // as written
    };
    const Case cases[] = {
        {2147483647.5, "2147483647.5"},     {1e-27, "0.000000000000000000000000001"},
        {0.1 + 0.2, "0.30000000000000004"}, {123456.789, "123456.789"},
        {-2.5e-9, "-0.0000000025"},         {20, "20"},
    };
    for (const char* separator : {".", ","}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.text) + " with '" + separator + "'");
            mSubResetSettings();
            gsDecimalSeparator = separator;
            gdMaxTorqueFactor = c.value;
            ASSERT_TRUE(mSubWriteIniFile(ini()));
            std::string text = c.text;
            if (const auto point = text.find('.'); point != std::string::npos) text.replace(point, 1, separator);
            EXPECT_NE(dir.read("Corvane.Ini").find("Max. Torque Factor=" + text + "\r\n"), std::string::npos);
            gdMaxTorqueFactor = 0;
            mbFctReadIniFile(ini());
            EXPECT_EQ(gdMaxTorqueFactor, c.value);
        }
    }
}

// Settings files cut, spliced and with bytes changed: reading them ends, and writing what was
// read and reading it again gives the same settings.
TEST_F(SettingsNumbers, DamagedSettingsFilesReadAndRewriteStably) {
    mbFctReadIniFile(ini());
    gdMinInertiaFactor = 0.0125;
    gsLastApp[0] = "/data/Plant.dat";
    ASSERT_TRUE(mSubWriteIniFile(ini()));
    const std::string good = dir.read("Corvane.Ini");
    const std::string pieces[] = {"[",
                                  "]",
                                  "=",
                                  "\r\n",
                                  "\n",
                                  "\r",
                                  "\"",
                                  ";",
                                  "-",
                                  "9e999",
                                  "1e-400",
                                  "2147483648",
                                  "-32769",
                                  "Units=7",
                                  "[Options]",
                                  "Number Of Databases=9999",
                                  std::string(1, '\0'),
                                  std::string(5000, 'k'),
                                  "\xff\xfe"};
    std::mt19937 random(3000);
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < 3000 && std::chrono::steady_clock::now() - start < std::chrono::seconds(20); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::string bytes = good;
        const int edits = 1 + static_cast<int>(random() % 6);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = bytes.empty() ? 0 : random() % bytes.size();
            switch (random() % 4) {
                case 0: bytes.insert(at, pieces[random() % std::size(pieces)]); break;
                case 1: bytes.erase(at, random() % 40); break;
                case 2:
                    if (!bytes.empty()) bytes[at] = static_cast<char>(random() % 256);
                    break;
                default: bytes.resize(at); break;
            }
        }
        dir.write("Corvane.Ini", bytes);
        mSubResetSettings();
        mSubResetCatalogLists();
        mbFctReadIniFile(ini());
        ASSERT_TRUE(mSubWriteIniFile(ini()));
        const std::string once = dir.read("Corvane.Ini");
        mSubResetSettings();
        mSubResetCatalogLists();
        mbFctReadIniFile(ini());
        ASSERT_TRUE(mSubWriteIniFile(ini()));
        EXPECT_EQ(dir.read("Corvane.Ini"), once);
    }
}
