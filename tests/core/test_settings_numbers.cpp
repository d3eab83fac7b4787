// Numbers of the settings file written and read back unchanged, and a seeded run over damaged
// settings files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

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

namespace {

// The lines of a settings file as the profile rules read them: ended by CR LF, LF or a CR alone.
std::vector<std::string> SettingsLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(pos, end - pos));
        pos = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

// The key of a key line, trimmed and in lower case; empty for any other line.
std::string KeyOf(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '[' || line[first] == ';') return {};
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) return {};
    std::string key = line.substr(first, eq - first);
    key.erase(key.find_last_not_of(" \t") + 1);
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

}  // namespace

// Damaged settings files with duplicated sections, junk values and line ends of every kind: the
// writer replaces or adds only the keys it writes; every other line stays, in its order.
TEST_F(SettingsNumbers, LinesTheWriterDoesNotOwnStay) {
    ASSERT_TRUE(mSubWriteIniFile(ini()));
    const std::string good = dir.read("Corvane.Ini");
    std::set<std::string> written;
    for (const std::string& line : SettingsLines(good)) written.insert(KeyOf(line));

    const std::string pieces[] = {"\r", "\n", "\r\n",          "]0", "=", "[", "]", "TreeWidth=]0", "Pane=3", "; note",
                                  "\t", "x",  "[Window Size]", "=]0"};
    std::mt19937 random(35033);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::string bytes = good;
        // A section copied elsewhere, then small edits.
        const std::size_t from = random() % bytes.size();
        const std::string copy = bytes.substr(from, random() % 300);
        bytes.insert(random() % bytes.size(), copy);
        for (int e = 0, edits = 1 + static_cast<int>(random() % 5); e < edits; ++e) {
            const std::size_t at = random() % bytes.size();
            if (random() % 2 == 0)
                bytes.insert(at, pieces[random() % std::size(pieces)]);
            else
                bytes.erase(at, random() % 12);
        }
        dir.write("Corvane.Ini", bytes);
        mSubResetSettings();
        mSubResetCatalogLists();
        mbFctReadIniFile(ini());
        ASSERT_TRUE(mSubWriteIniFile(ini()));
        const std::vector<std::string> after = SettingsLines(dir.read("Corvane.Ini"));
        std::size_t next = 0;
        for (const std::string& line : SettingsLines(bytes)) {
            if (written.count(KeyOf(line)) != 0 && !KeyOf(line).empty()) continue;  // the writer's own
            while (next < after.size() && after[next] != line) ++next;
            ASSERT_LT(next, after.size()) << "lost: \"" << line << "\"";
            ++next;
        }
    }
    // The case as met: a junk value after a CR alone, in a section given twice.
    dir.write("Corvane.Ini",
              "[Window Size]\r\nTree Width=4500\rTreeWidth=]0\r\n[Window Size]\r\nTreeWidth=]0\r\nPane=3\r\n");
    mSubResetSettings();
    mbFctReadIniFile(ini());
    ASSERT_TRUE(mSubWriteIniFile(ini()));
    const std::vector<std::string> lines = SettingsLines(dir.read("Corvane.Ini"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "TreeWidth=]0"), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Tree Width=4500"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Pane=3"), 1);
}
