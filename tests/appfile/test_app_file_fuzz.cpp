// A seeded run over damaged five-axis application files: each is opened or refused within the
// run's time, a refusal leaves the open application as it was, and what opens keeps its bounds.
#include <chrono>
#include <random>

#include "app_file_fixture.h"
#include "calc/stacking.h"

using appfile_test::AxisSpec;

namespace {
// Damages one saved file in a different way each round and opens the copy while a known one-axis
// application is loaded. A fixed seed drives the damage, so round numbers in a failure can be run
// again. If the file opens, the axes read from it must keep their counts in range; if it is
// refused, one message appears and the axis, stack count, first weight and first selection must
// match the loaded application.
class AppFileFuzz : public AppFileFixture {};
}  // namespace

TEST_F(AppFileFuzz, DamagedFilesAreOpenedWithinTheirBoundsOrRefusedWithoutAChange) {
    // The counts 10, 6 and 25 are one below the motor, load and segment counts that the refusal
    // tests expect to be out of bounds (11, 7, 26).
    appfile_test::BuildApplication({{1, false, {kMechGearbox, kMechLeadscrew}, 10, 6, 25},
                                    {2, true, {}, 7, 2, 25},
                                    {3, false, {kMechDisk, kMechGearbox}, 10, 6, 25},
                                    {4, false, {kMechCoupling, kMechGeneric}, 10, 6, 25},
                                    {5, false, {kMechBeltPulley}, 4, 3, 12}});
    gnNumberOfAxes = 2;
    gdAxisWeight = {3, 4, 0, 0, 0};
    gnCboIndex = {1, 2, 0, 0, 0};
    const std::string good = dir.read(std::filesystem::path(SaveAndClear("Five.dat")).filename().string());
    const std::size_t page = 4096;

    std::mt19937 random(9500);
    const auto start = std::chrono::steady_clock::now();
    int opened = 0, refused = 0;
    for (int round = 0; round < 3000 && std::chrono::steady_clock::now() - start < std::chrono::seconds(25); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::string bytes = good;
        switch (random() % 5) {
            case 0:  // cut off at any length
                bytes.resize(random() % bytes.size());
                break;
            case 1:  // a run of bytes changed
            {
                const std::size_t at = random() % bytes.size();
                const std::size_t n = 1 + random() % 64;
                // The run stops at the end of the file: 64 bytes drawn 10 bytes before the end
                // change only 10.
                for (std::size_t i = at; i < std::min(bytes.size(), at + n); ++i)
                    bytes[i] = static_cast<char>(random() % 256);
                break;
            }
            case 2:  // single bits flipped
                // The bound is drawn again at each check, giving one to four flips: k = 0 always
                // passes and k = 4 never does.
                for (int k = 0; k < 1 + static_cast<int>(random() % 4); ++k)
                    bytes[random() % bytes.size()] ^= static_cast<char>(1 << (random() % 8));
                break;
            case 3:  // one page moved over another
            {
                const std::size_t pages = bytes.size() / page;
                // Both draws may name the same page, which leaves the file intact, so a round may
                // also open an undamaged file.
                const std::size_t from = random() % pages, to = random() % pages;
                bytes.replace(to * page, page, good.substr(from * page, page));
                break;
            }
            default:  // one page zeroed
            {
                const std::size_t pages = bytes.size() / page;
                const std::size_t at = random() % pages;
                bytes.replace(at * page, page, std::string(page, '\0'));
                break;
            }
        }
        dir.write("Mutant.dat", bytes);

        mSubResetCalcState();
        appfile_test::BuildApplication({{4, false, {kMechDisk}, 2, 1, 1}});
        gnNumberOfAxes = 1;
        gdAxisWeight = {7.5, 0, 0, 0, 0};
        gnCboIndex = {4, 0, 0, 0, 0};
        // A copy, because the read works on the live records this is compared with.
        const std::vector<AxisRecord> before = appfile_test::UsedAxes();
        presenter.shown.clear();

        if (mbFctReadAppFile(dir.file("Mutant.dat"))) {
            ++opened;
            EXPECT_TRUE(presenter.shown.empty());
            for (const AxisRecord& a : appfile_test::UsedAxes()) {
                EXPECT_TRUE(a.Number >= 1 && a.Number <= kMaxAppFileAxes);
                EXPECT_TRUE(a.MotorDataNumber >= 0 && a.MotorDataNumber <= kMaxMotorParameters);
                EXPECT_TRUE(a.NumberOfMechanisms >= 0 && a.NumberOfMechanisms <= kMaxMechanisms);
                EXPECT_TRUE(a.LoadDataNumber >= 0 && a.LoadDataNumber <= kMaxLoadParameters);
                EXPECT_TRUE(a.NumberOfMotionSegments >= 0 && a.NumberOfMotionSegments <= kMaxMotionSegments);
            }
        } else {
            ++refused;
            EXPECT_TRUE(gbFileOperationFailed);
            ASSERT_EQ(presenter.shown.size(), 1u);
            const std::vector<AxisRecord> now = appfile_test::UsedAxes();
            // Stops the test before now[0] is read from an empty list.
            ASSERT_EQ(now.size(), before.size());
            appfile_test::ExpectSameAxis(before[0], now[0]);
            EXPECT_EQ(gnNumberOfAxes, 1);
            EXPECT_EQ(gdAxisWeight[0], 7.5);
            EXPECT_EQ(gnCboIndex[0], 4);
        }
    }
    // Without a refusal the checks of the else branch would never have run.
    EXPECT_GT(refused, 0);
}
