// Seeded and bounded: the report of every axis of mutated application files. Each report ends,
// keeps every line and picture inside its pages, and raises nothing.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "appfile/app_file.h"
#include "calc/axis_checks.h"
#include "calc/axis_store.h"
#include "catalog/shipped_program.h"
#include "core/startup.h"
#include "platform/view/page_model.h"
#include "report/logic/report_body.h"
#include "support/temp_dir.h"

namespace {

class ReportFuzz : public shipped_test::ShippedProgram {};

// What a damaged file holds instead of a value: no value, text, 0, negatives, tiny and huge
// numbers, counts just inside and outside their lists.
const char* const kValues[] = {"NULL", "'x'", "0", "-1", "-250", "1e-300", "1e30", "1e300",
                               "2",    "3",   "6", "13", "14",   "66",     "67",   "201"};

// One to four values of the file changed: parameter data and factors most often, then the
// counts and kinds of the axis and mechanism rows.
void Spoil(const std::string& file, std::mt19937& random) {
    struct Table {
        std::string name;
        int rows;  // about as many as the sample holds
        std::vector<std::string> columns;
    };
    static const Table kTables[] = {
        {"DataType", 80, {"Data", "Data", "Data", "Factor", "UnitID", "Status", "MechanismID"}},
        {"MechData", 2, {"Identifier", "DataNumber"}},
        {"AxisData",
         2,
         {"MotorDataNumber", "NumberOfMechanisms", "LoadDataNumber", "LoadIdentifier", "NumberOfMotionSegments",
          "MotorIdentifier", "MotionMode", "QuickSetupMode", "JerkLimitation", "AmbTemp"}},
    };
    SQLite::Database db(file, SQLite::OPEN_READWRITE);
    db.exec("PRAGMA synchronous = OFF");
    for (int k = 0, n = 1 + static_cast<int>(random() % 4); k < n; ++k) {
        const Table& table = kTables[random() % 10 < 7 ? 0 : 1 + random() % 2];
        const std::string& column = table.columns[random() % table.columns.size()];
        const std::string row = "(SELECT rowid FROM " + table.name + " LIMIT 1 OFFSET " +
                                std::to_string(random() % static_cast<unsigned>(table.rows)) + ")";
        db.exec("UPDATE " + table.name + " SET " + column + " = " + kValues[random() % std::size(kValues)] +
                " WHERE rowid = " + row);
    }
}

// Every text and picture lies inside its page, below the top margin and above the bottom one.
void ExpectInsideThePages(const platform::view::PageDocument& doc) {
    ASSERT_GE(doc.PageCount(), 1);
    const int top = doc.TopMargin(), bottom = doc.PageHeight() - doc.BottomMargin();
    for (int n = 1; n <= doc.PageCount(); ++n) {
        const platform::view::Page* page = doc.page(n);
        ASSERT_NE(page, nullptr);
        for (const platform::view::PageText& t : page->Texts) {
            EXPECT_GE(t.Y, top) << "page " << n << ": " << t.Text;
            EXPECT_LE(t.Y + platform::view::mnFctLinePitch(t.FontSize), bottom) << "page " << n << ": " << t.Text;
            EXPECT_GE(t.X, 0) << t.Text;
        }
        for (const platform::view::PagePicture& p : page->Pictures) {
            EXPECT_GE(p.Top, 0) << p.Picture;
            EXPECT_LE(p.Bottom, doc.PageHeight()) << p.Picture;
            EXPECT_LE(p.Right, doc.PageWidth()) << p.Picture;
        }
    }
}

}  // namespace

TEST_F(ReportFuzz, TheReportOfEveryAxisOfMutatedFilesEndsInsideItsPages) {
    TempDir dir;
    gsTemplateDatabase = gsAppPath + "DATATEMP.MDB";
    const std::string sample = dir.file("Sample.dat");
    ASSERT_TRUE(mbFctWriteAppFile(sample));
    std::mt19937 random(35034);
    int opened = 0, reports = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < 400 && std::chrono::steady_clock::now() - start < std::chrono::seconds(4); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string file = dir.file("Mutant.dat");
        std::filesystem::copy_file(sample, file, std::filesystem::copy_options::overwrite_existing);
        Spoil(file, random);
        if (!mbFctReadAppFile(file)) continue;
        ++opened;
        std::vector<int16_t> numbers;
        const int16_t count = mnFctGetUsedAxes(numbers);
        for (int16_t i = 0; i < count; ++i) {
            const int16_t axis = numbers[static_cast<std::size_t>(i)];
            const bool rotary = mnFctGetMotorIdentifier(axis) != kMotorLinear;
            SCOPED_TRACE("axis " + std::to_string(axis));
            std::string check;
            EXPECT_NO_THROW(rotary ? mbFctCheckRotaryAxisSetup(axis, check) : mbFctCheckLinearAxisSetup(axis, check));
            report::ReportRun run;
            run.Axis = axis;
            run.Tag = std::to_string(axis);
            run.AppFile = file;
            run.Date = "12-19-2026";
            platform::view::PageDocument doc;
            doc.StartDoc();
            report::ReportWriter w(&doc);
            EXPECT_NO_THROW({
                report::mSubCalcAxisForReport(rotary, axis);
                report::mSubBuildAxisReport(w, rotary, run);
            });
            doc.EndDoc();
            ExpectInsideThePages(doc);
            ++reports;
        }
    }
    EXPECT_GT(opened, 0);
    EXPECT_GT(reports, 0);
}
