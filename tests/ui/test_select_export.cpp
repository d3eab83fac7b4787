// The spec-sheet export of the selection windows over the shipped catalogs: the refusals, the
// proposed file name, the workbook of the selected pair read back, the overwrite question and the
// opening for the user.
#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <vector>

#include "core/message_box.h"
#include "core/message_system.h"
#include "core/settings.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "selection/frmLinearSelect.h"
#include "selection/frmSelect.h"
#include "selection/select_services.h"
#include "shell/window_arrays.h"
#include "support/failing_opener.h"
#include "support/sample_axes.h"
#include "support/select_windows.h"
#include "support/temp_dir.h"
#include "support/zip_reader.h"

using shipped_test::kLinearAxis;
using shipped_test::kRotaryAxis;

namespace {
struct Boxes : MessagePresenter, PlainMessageBoxPresenter {
    std::vector<std::string> prompts;
    int16_t answer = kAnswerYes;
    int16_t mnFctShowModal(const MessageLayout&) override { return kAnswerOK; }
    int16_t mnFctShow(const std::string& prompt, int32_t, const std::string&) override {
        prompts.push_back(prompt);
        return answer;
    }
};

// The numbers of one cell in every sheet of a workbook that has it.
std::vector<double> cellNumbers(const std::string& path, const std::string& cell) {
    std::vector<double> numbers;
    const std::regex number("<c r=\"" + cell + "\"[^>]*>(?:<f>[^<]*</f>)?<v>([^<]+)</v>");
    for (const auto& [name, text] : test_zip::Unzip(path)) {
        if (name.find("worksheets/sheet") == std::string::npos) continue;
        std::smatch m;
        if (std::regex_search(text, m, number)) numbers.push_back(std::stod(m[1].str()));
    }
    return numbers;
}

bool holds(const std::vector<double>& numbers, double value) {
    for (double v : numbers)
        if (std::fabs(v - value) <= std::fabs(value) * 1e-4) return true;
    return false;
}

std::string everything(const std::string& path) {
    std::string all;
    for (const auto& [name, text] : test_zip::Unzip(path)) all += text;
    return all;
}
}  // namespace

class TestSelectExport : public QObject {
    Q_OBJECT
    Boxes boxes;
    std::unique_ptr<SelectWindow> w;
    QStringList proposed, opened;
    QString answerPath;

    void open(bool rotaryWindow) {
        w.reset();
        w = mFctOpenSampleSelectWindow(rotaryWindow);
    }
    static AxisRecord& Axis(int16_t n) { return *mFctFindAxis(n); }

private slots:
    void initTestCase() {
        mSubSetMessagePresenter(&boxes);
        mSubSetPlainMessageBoxPresenter(&boxes);
        mSubCreateWindowArrays();
        gSelectionServices().SaveFileName = [this](QWidget*, const QString&, const QString& path, const QString&) {
            proposed << path;
            return answerPath;
        };
        gSelectionServices().OpenDocument = [this](const QString& path) {
            opened << path;
            return true;
        };
    }
    void init() {
        const char* dir = std::getenv("CORVANE_PROGRAM_DIR");
        QVERIFY(dir != nullptr);
        QVERIFY(shipped_test::mbFctLoadShippedProgram(dir));
        gsDecimalSeparator = ".";
        boxes.prompts.clear();
        boxes.answer = kAnswerYes;
        proposed.clear();
        opened.clear();
        answerPath.clear();
    }
    void cleanupTestCase() {
        w.reset();
        gSelectionServices().SaveFileName = nullptr;
        gSelectionServices().OpenDocument = nullptr;
        mSubSetMessagePresenter(nullptr);
        mSubSetPlainMessageBoxPresenter(nullptr);
        shipped_test::mSubUnloadShippedProgram();
    }

    void refusals() {
        struct Case {
            bool rotary;
            const char* key;
            const char* drive;
            int16_t text;
        };
        const Case cases[] = {
            {true, "", "", kTextExportNoMotor},
            {false, "", "", kTextExportNoMotor},
            {true, "NO-SUCH-MOTOR", "", kTextExportNotPossible},
            {false, "NO-SUCH-MOTOR", "", kTextExportNotPossible},
            {true, "CSM-060-064-230", "NoSuchDrive", kTextExportUnknownDrive},
        };
        for (const Case& c : cases) {
            open(c.rotary);
            AxisRecord& a = Axis(c.rotary ? kRotaryAxis : kLinearAxis);
            a.MotorProductKey = c.key;
            a.Drive = c.drive;
            a.MotorDefined = *c.key != 0;
            a.MotorIdentifier = *c.key != 0 ? int16_t(12) : kMotorNone;
            boxes.prompts.clear();
            w->mSubExportExcelSpecSheet();
            QVERIFY2(boxes.prompts == std::vector<std::string>{msFctGetResText(c.text)},
                     (std::string(c.key) + ": " + (boxes.prompts.empty() ? "-" : boxes.prompts.back())).c_str());
            QVERIFY(proposed.isEmpty());
        }
    }

    // A servo optimum is exported under ProductKey_Dname.xlsx; the workbook names the pair; an
    // existing file is replaced only after a yes; the last used folder stays as it was.
    void exportsTheSelectedPair() {
        open(true);
        int16_t servo = 2;
        static_cast<frmSelect*>(w.get())->mSubSetMotorTechnology(servo);
        w->ActiveBar1_ToolClick("vseToolAutoSelect");
        const std::string key = msFctGetMotorProductKey(kRotaryAxis);
        const std::string drive = msFctGetDrive(kRotaryAxis);
        QVERIFY(!key.empty() && !drive.empty());
        TempDir dir;
        gsDataPath = dir.path() + "data/";
        std::filesystem::create_directory(gsDataPath);
        gsLastUsedPath = dir.path() + "empty/";  // no such folder: the dialog starts in the data folder
        const std::string before = gsLastUsedPath;
        answerPath = QString::fromStdString(dir.path() + "sheet");
        QVERIFY(QMetaObject::invokeMethod(w.get(), "mSubExportExcelSpecSheet", Qt::DirectConnection));
        QCOMPARE(proposed.size(), 1);
        QCOMPARE(QFileInfo(proposed[0]).fileName(), QString::fromStdString(key + "_" + drive + ".xlsx"));
        QCOMPARE(QFileInfo(proposed[0]).absolutePath() + "/", QString::fromStdString(gsDataPath));
        QCOMPARE(gsLastUsedPath, before);
        const QString written = answerPath + ".xlsx";
        QCOMPARE(opened, QStringList{written});
        const std::string content = everything(written.toStdString());
        QVERIFY(content.find(key) != std::string::npos);
        QVERIFY(content.find(drive) != std::string::npos);
        QVERIFY(boxes.prompts.empty());

        // Existing file: No keeps it, Yes writes it again.
        const auto size = std::filesystem::file_size(written.toStdString());
        std::ofstream(written.toStdString(), std::ios::trunc) << "old";
        boxes.answer = 7;  // No
        w->mSubExportExcelSpecSheet();
        QCOMPARE(boxes.prompts, std::vector<std::string>{msFctGetResText(kTextExportReplaceFile)});
        QCOMPARE(std::filesystem::file_size(written.toStdString()), std::uintmax_t(3));
        boxes.answer = kAnswerYes;
        w->mSubExportExcelSpecSheet();
        QCOMPARE(std::filesystem::file_size(written.toStdString()), size);
        // Cancel in the save dialog writes nothing and opens nothing.
        answerPath.clear();
        opened.clear();
        w->mSubExportExcelSpecSheet();
        QVERIFY(opened.isEmpty());
    }

    // The motor sheet's rows hold their values in the units they name, in both unit systems:
    // CSM-060-130-230 weighs 16.7 N = 16.7 / 4.4482216 = 3.7543 lb, its brake 2.94 N = 0.66094 lb,
    // its brake inertia 6e-6 kg·m² = 6e-6 x 141.6119 = 8.4967e-4 oz·in·s².
    void specSheetValuesInTheUnitsOfTheirRows() {
        for (int16_t units : {int16_t(1), int16_t(0)}) {
            gnUnits = units;
            open(true);
            AxisRecord& a = Axis(kRotaryAxis);
            a.MotorProductKey = "CSM-060-130-230";
            a.Drive = "CDA-230-03";
            TempDir dir;
            answerPath = QString::fromStdString(dir.path() + "sheet");
            w->mSubExportExcelSpecSheet();
            const std::string path = (answerPath + ".xlsx").toStdString();
            QVERIFY2(holds(cellNumbers(path, "B28"), 16.7 / 4.4482216152605), "weight in lb");
            QVERIFY2(holds(cellNumbers(path, "B29"), 2.94 / 4.4482216152605), "brake weight in lb");
            QVERIFY2(holds(cellNumbers(path, "B30"), 6e-6 * 141.6119), "brake inertia in oz·in·s²");
        }
    }

    // The desktop's opener starts but finds no program for the workbook: the workbook is written
    // and the user told, as when there is no opener at all.
    void aFailingOpenerIsNoOpener() {
        for (bool rotaryWindow : {true, false}) {
            open(rotaryWindow);
            int16_t servo = 2;  // the rotary sheets are those of the servo catalog
            if (rotaryWindow) static_cast<frmSelect*>(w.get())->mSubSetMotorTechnology(servo);
            w->ActiveBar1_ToolClick("vseToolAutoSelect");
            QVERIFY(!msFctGetMotorProductKey(rotaryWindow ? kRotaryAxis : kLinearAxis).empty());
            TempDir dir;
            answerPath = QString::fromStdString(dir.path() + "sheet");
            const std::string written = (answerPath + ".xlsx").toStdString();
            const auto recorder = gSelectionServices().OpenDocument;
            gSelectionServices().OpenDocument = nullptr;
            {
                const FailingOpener opener;
                boxes.prompts.clear();
                w->mSubExportExcelSpecSheet();
                QTRY_VERIFY_WITH_TIMEOUT(!boxes.prompts.empty(), 30000);
                QCOMPARE(boxes.prompts,
                         std::vector<std::string>{msFctGetResText(kTextExportNotOpened) + "\r\n" + written});
                QCOMPARE(opener.given(), written + "\n");
            }
            gSelectionServices().OpenDocument = recorder;
            QVERIFY(std::filesystem::exists(written));
        }
    }
};

QTEST_MAIN(TestSelectExport)
#include "test_select_export.moc"
