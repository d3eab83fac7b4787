#include "core/texts.h"

#include <gtest/gtest.h>

#include "core/settings.h"
#include "corvane_version.h"

namespace {

class Texts : public ::testing::Test {
protected:
    void TearDown() override { gnLanguage = 0; }
};

std::string version() {
    return std::to_string(CORVANE_VERSION_MAJOR) + "." + std::to_string(CORVANE_VERSION_MINOR) + "." +
           std::to_string(CORVANE_VERSION_PATCH);
}

}  // namespace

TEST_F(Texts, LookupWithOffsets) {
    const struct {
        int16_t language;
        int16_t id;
        std::string expected;
    } cases[] = {
        {0, 19, "Okay"},
        {0, 18, "Sorry, BIG mistake! There is no message."},
        {0, 26, "Version " + version()},
        {0, 0, "???"},
        {0, 611, "???"},
        {0, 612, "???"},
        {0, 643, "???"},
        {0, -5, "???"},
        {4000, 19, "Okay"},
        // Only English texts exist: other languages fall back to them.
        {1000, 19, "Okay"},
        {5000, 26, "Version " + version()},
        {2000, 611, "???"},
        // The offset would leave the 16-bit range.
        {1000, 32000, "???"},
    };
    for (const auto& c : cases) {
        gnLanguage = c.language;
        EXPECT_EQ(msFctGetResText(c.id), c.expected) << c.language << "+" << c.id;
    }
}

TEST_F(Texts, TableHoldsTheEnglishBlockOnly) {
    ASSERT_GT(kTextTableSize, 0u);
    for (std::size_t i = 0; i < kTextTableSize; ++i) {
        EXPECT_GE(kTextTable[i].id, 1);
        EXPECT_LT(kTextTable[i].id, 1000);  // the first language offset
        EXPECT_NE(kTextTable[i].id, 611);
        EXPECT_NE(kTextTable[i].id, 612);
        // Strictly rising ids rule out duplicates as well as disorder; the first entry has no
        // predecessor to compare with.
        if (i > 0) {
            EXPECT_LT(kTextTable[i - 1].id, kTextTable[i].id);
        }
    }
}

TEST_F(Texts, LineBreaksStandAsGiven) {
    // Text 41 holds its two CR LF line breaks itself.
    EXPECT_EQ(
        msFctGetResText(41),
        "Serious error while attempting to open databases. Program will abort.\r\n\r\nPlease, re-install the program.");
}
