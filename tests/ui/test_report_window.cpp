// The report windows over the sample application: the preview's pages, page label and tool
// states through paging and zoom, the axis check in place of a preview, and the PDF file with
// the report's lines, the graph pictures and pages, and the word-processor document read back
// from its zip.
#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QShortcut>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest/QtTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <set>

#include "appfile/app_file.h"
#include "calc/axis_data.h"
#include "calc/axis_store.h"
#include "calc/calc_error.h"
#include "catalog/catalog_databases.h"
#include "catalog/motor_model_binding.h"
#include "core/catalog_lists.h"
#include "core/message_system.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "fills/performance_plot.h"
#include "graphs/frmGraphs.h"
#include "graphs/frmLinearGraphs.h"
#include "platform/qt/print_preview.h"
#include "platform/qt/tool_bands.h"
#include "profile/frmLinearProfile.h"
#include "profile/frmProfile.h"
#include "report/frmLinearReport.h"
#include "report/frmReport.h"
#include "report/logic/report_body.h"
#include "report/logic/report_graph_pages.h"
#include "report/report_axes.h"
#include "report/word_interface.h"
#include "shell/window_arrays.h"
#include "support/failing_opener.h"
#include "support/zip_reader.h"
#include "windows/axis_tree.h"

namespace {

struct RecordingMessages : MessagePresenter {
    std::vector<MessageLayout> shown;
    int16_t answer = kAnswerOK;
    int16_t mnFctShowModal(const MessageLayout& layout) override {
        shown.push_back(layout);
        return answer;
    }
};

// The message numbers shown, in order, as the captions end with them.
std::vector<int> numbers(const std::vector<MessageLayout>& shown) {
    std::vector<int> n;
    for (const MessageLayout& m : shown) {
        const std::size_t dash = m.sCaption.rfind(" - ");
        n.push_back(dash == std::string::npos ? 0 : std::atoi(m.sCaption.c_str() + dash + 3));
    }
    return n;
}

// The paragraphs of an OpenDocument content.xml as a word processor reads them: a run of white
// space in the text collapses to one space and is dropped at the start and end of a paragraph;
// <text:s text:c="n"/> gives n spaces, a bare <text:s/> one, other tags nothing; a picture frame
// reads as "[picture]".
std::vector<std::string> paragraphs(const std::string& xml) {
    std::vector<std::string> out;
    const std::regex para(R"(<text:(p|h)\b[^>]*?(/>|>([\s\S]*?)</text:(p|h)>))");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), para); it != std::sregex_iterator(); ++it) {
        std::string inner = (*it)[3].str(), text;
        bool content = false;  // anything but collapsible white space so far
        std::string pendingSpace;
        for (std::size_t i = 0; i < inner.size();) {
            if (inner[i] != '<') {
                const char c = inner[i++];
                if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                    if (content) pendingSpace = " ";
                    continue;
                }
                text += pendingSpace + c;
                pendingSpace.clear();
                content = true;
                continue;
            }
            const std::size_t end = inner.find('>', i);
            const std::string tag = inner.substr(i, end - i + 1);
            if (tag.rfind("<text:s", 0) == 0 && (tag.size() == 8 || tag[7] == ' ' || tag[7] == '/')) {
                std::smatch m;
                const std::regex count("text:c=\"(\\d+)\"");
                text += pendingSpace + std::string(std::regex_search(tag, m, count) ? std::stoul(m[1]) : 1u, ' ');
                pendingSpace.clear();
                content = true;
            } else if (tag.rfind("<draw:image", 0) == 0) {
                text += pendingSpace + "[picture]";
                pendingSpace.clear();
                content = true;
            }
            i = end + 1;
        }
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"&lt;", "<"},
                                       {"&gt;", ">"},
                                       {"&quot;", "\""},
                                       {"&apos;", "'"},
                                       {"&amp;", "&"}})
            for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
                text.replace(at, from.size(), to);
        out.push_back(text);
    }
    return out;
}

bool hasColour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) return true;
    return false;
}

const QString kBottom = QStringLiteral("vseBottonReportTools");

}  // namespace

class TestReportWindow : public QObject {
    Q_OBJECT
    RecordingMessages messages;
    std::string program;

    // {zoom in/out/default, previous/first, next/last}
    static std::array<bool, 3> tools(ReportWindow& w) {
        platform::qt::ToolBands* b = w.ActiveBar1();
        const bool zoom = b->toolEnabled(kBottom, "vseToolZoomIn");
        EXPECT_SAME(zoom, b->toolEnabled(kBottom, "vseToolZoomOut"));
        EXPECT_SAME(zoom, b->toolEnabled(kBottom, "vseToolZoomDefault"));
        EXPECT_SAME(b->toolEnabled(kBottom, "vseToolPrevPage"), b->toolEnabled(kBottom, "FirstPage"));
        EXPECT_SAME(b->toolEnabled(kBottom, "vseToolNextPage"), b->toolEnabled(kBottom, "LastPage"));
        return {zoom, b->toolEnabled(kBottom, "vseToolPrevPage"), b->toolEnabled(kBottom, "vseToolNextPage")};
    }
    static void EXPECT_SAME(bool a, bool b) { QCOMPARE(a, b); }

    // The profile windows the report borrows its time graphs from, and the graph windows of the
    // axes as the program has them open (the report draws its performance graph without them).
    std::unique_ptr<frmProfile> profile;
    std::unique_ptr<frmGraphs> graphs;
    std::unique_ptr<frmLinearProfile> linearProfile;
    std::unique_ptr<frmLinearGraphs> linearGraphs;
    void openCompanions() {
        profile = std::make_unique<frmProfile>();
        profile->setTag("1");
        graphs = std::make_unique<frmGraphs>();
        graphs->setTag("1");
        linearProfile = std::make_unique<frmLinearProfile>();
        linearProfile->setTag("2");
        linearGraphs = std::make_unique<frmLinearGraphs>();
        linearGraphs->setTag("2");
        gfrmProfile = {nullptr, profile.get()};
        gfrmGraphs = {nullptr, graphs.get()};
        gfrmLinearProfile = {nullptr, linearProfile.get()};
        gfrmLinearGraphs = {nullptr, linearGraphs.get()};
    }
    void closeCompanions() {
        gfrmProfile.clear();
        gfrmGraphs.clear();
        gfrmLinearProfile.clear();
        gfrmLinearGraphs.clear();
        profile.reset();
        graphs.reset();
        linearProfile.reset();
        linearGraphs.reset();
    }

    // The save dialog's requests and what it answers, and the documents opened.
    struct DialogRecord {
        std::vector<std::pair<std::string, std::string>> asked;  // folder, name
        std::vector<std::optional<std::string>> answers;
        std::vector<std::string> opened;
        bool openResult = true;
    } dialog;
    void recordDialog(std::vector<std::optional<std::string>> answers) {
        dialog = DialogRecord{};
        dialog.answers = std::move(answers);
        gpfnAskDocumentFile = [this](const std::string& folder, const std::string& name, const std::string&,
                                     const std::string&) -> std::optional<std::string> {
            dialog.asked.emplace_back(folder, name);
            if (dialog.asked.size() > dialog.answers.size()) return std::nullopt;
            return dialog.answers[dialog.asked.size() - 1];
        };
        gpfnOpenDocument = [this](const std::string& path) {
            dialog.opened.push_back(path);
            return dialog.openResult;
        };
    }

    // The text of a PDF file as pdftotext reads it, its runs of blanks collapsed; empty without
    // pdftotext.
    static QString pdfText(const QString& file) {
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty()) return QString();
        QProcess p;
        p.start(pdftotext, {"-layout", file, "-"});
        if (!p.waitForFinished(20000)) return QString();
        return QString::fromUtf8(p.readAllStandardOutput()).simplified();
    }

    // Whether a line of the document held begins with text.
    static bool holdsLine(const ReportWindow& w, const std::string& text) {
        for (const std::string& line : w.document().AllLines())
            if (line.rfind(text, 0) == 0) return true;
        return false;
    }

    // The report window of the sample's rotary axis 1 or linear axis 2.
    std::unique_ptr<ReportWindow> openSample(bool rotary) {
        if (rotary) return open<frmReport>(1);
        return open<frmLinearReport>(2);
    }

    template <typename W>
    std::unique_ptr<W> open(int16_t axis) {
        auto w = std::make_unique<W>();
        w->setTag(QString::number(axis));
        w->Form_Activate();
        return w;
    }

private slots:
    void initTestCase() {
        const char* dir = std::getenv("CORVANE_PROGRAM_DIR");
        QVERIFY(dir != nullptr);
        program = std::string(dir) + "/";
        gsAppPath = program;
        gsImagesPath = program + "Images/";
        gsSettingsDatabase = program + "Corvane.Mdb";
        mSubResetSettingsDatabase();
        mbFctReadIniFile(program + "no-such-settings.ini");
        gnUnits = 1;
        gsDecimalSeparator.assign(1, '.');
        QVERIFY(mbFctOpenSettingsDatabase() && mbFctLoadUnitList() && mbFctLoadConversionFactors() &&
                mbFctLoadParameterSetup());
        mSubSetMessagePresenter(&messages);
        gsUserDatabases = {"CorvaneSteppers.UDB", "CorvaneServos.UDB", "CorvaneDirectDrive.UDB", "CorvaneLinear.UDB",
                           ""};
        gnNumberOfUserDatabases = 4;
        QVERIFY(mbFctOpenCatalogDatabases(false));
        QVERIFY(mbFctReadAppFile(program + "Demo.Dat"));
    }
    void init() {
        messages.shown.clear();
        messages.answer = kAnswerOK;
        openCompanions();
    }
    void cleanup() {
        closeCompanions();
        gpfnAskDocumentFile = nullptr;
        gpfnOpenDocument = nullptr;
    }
    void cleanupTestCase() {
        mSubSetMessagePresenter(nullptr);
        mSubCloseSettingsDatabase();
    }

    void previewPagesThroughTheReport() {
        auto w = open<frmReport>(1);
        QVERIFY(!w->mbPreviewShown());
        QCOMPARE(w->pageLabel(), QString());
        w->ActiveBar1()->clickTool("vseTopReportTools", "vseToolShow");
        QVERIFY(w->mbPreviewShown());
        const int pages = w->vsPrinter()->PageCount();
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        QCOMPARE(pages, w->document().PageCount());
        QCOMPARE(w->pageLabel(), QString("Page 1 of %1  ").arg(pages));
        QCOMPARE(tools(*w), (std::array<bool, 3>{true, false, true}));
        QCOMPARE(w->vsPrinter()->Zoom(), 70.0);

        w->ActiveBar1()->clickTool(kBottom, "vseToolNextPage");
        QCOMPARE(w->vsPrinter()->PreviewPage(), 2);
        QCOMPARE(w->pageLabel(), QString("Page 2 of %1  ").arg(pages));
        QCOMPARE(tools(*w), (std::array<bool, 3>{true, true, true}));
        w->ActiveBar1()->clickTool(kBottom, "LastPage");
        QCOMPARE(w->vsPrinter()->PreviewPage(), pages);
        QCOMPARE(tools(*w), (std::array<bool, 3>{true, true, false}));
        w->ActiveBar1()->clickTool(kBottom, "vseToolZoomIn");
        w->ActiveBar1()->clickTool(kBottom, "vseToolZoomIn");
        QCOMPARE(w->vsPrinter()->Zoom(), 80.0);
        QCOMPARE(w->vsPrinter()->previewWidget()->zoomFactor(), 0.8);
        w->ActiveBar1()->clickTool(kBottom, "FirstPage");
        QCOMPARE(w->vsPrinter()->PreviewPage(), 1);
        QCOMPARE(w->vsPrinter()->Zoom(), 80.0);  // paging keeps the zoom
        QCOMPARE(tools(*w), (std::array<bool, 3>{true, false, true}));
        w->ActiveBar1()->clickTool(kBottom, "vseToolZoomDefault");
        QCOMPARE(w->vsPrinter()->Zoom(), 70.0);

        // The copy holds the report's lines, the document the same lines.
        const QString copy = w->txtReportCopy()->toPlainText();
        QVERIFY(copy.contains("    Motor Load Data :"));
        // The sample's motor is found in the catalogs and re-tested.
        QVERIFY(!copy.contains(QString::fromStdString(msFctGetResText(kTextNotChecked))));
        // Every copied line is in the document; beyond them only the graph pages' three headings and
        // the collected motor and drive lines.
        QCOMPARE(static_cast<int>(w->document().AllLines().size()),
                 static_cast<int>(QString::fromStdString(w->writer().msReportCopy).count("\r\n")) + 3 +
                     w->writer().mnCapturedLineCount);
        QVERIFY(messages.shown.empty());
    }

    // The report shows the ambient temperature the axis holds (the sample's 40 °C, as its selection
    // window shows it and its search used), in its text and on its graph page, and leaves it so.
    void reportShowsTheAxisAmbient() {
        QCOMPARE(mvFctGetAmbientTemperature(1), 40.0);
        auto w = open<frmReport>(1);
        // Built twice: the first build's graph pictures sample the motor's curves.
        for (int build = 0; build < 2; ++build) {
            w->ActiveBar1()->clickTool("vseTopReportTools", "vseToolShow");
            const std::string label = msFctGetResText(kTextMotorAmbientTemperature);
            int found = 0;
            for (const std::string& line : w->document().AllLines()) {
                const std::size_t at = line.find(label);
                if (at == std::string::npos) continue;
                ++found;
                QCOMPARE(QString::fromStdString(line.substr(at + label.size())).trimmed(), QString("40"));
            }
            QCOMPARE(found, 2);
            QCOMPARE(mvFctGetAmbientTemperature(1), 40.0);
        }
    }

    void anAxisThatCannotBeReportedShowsTheReasons() {
        const int16_t number = 5;
        mSubAddAxis(number, -1);  // no chain, no profile
        auto w = open<frmReport>(number);
        w->ActiveBar1()->clickTool("vseTopReportTools", "vseToolShow");
        QVERIFY(!w->mbPreviewShown());
        QVERIFY(!w->txtReport()->toPlainText().isEmpty());
        QCOMPARE(w->pageLabel(), QString());
        QCOMPARE(tools(*w), (std::array<bool, 3>{false, false, false}));
        mSubDeleteAxis(number);
    }

    // A check that fails with an error (a walk that cannot divide) says what failed on which axis,
    // and the window stays usable.
    void aFailingReportBuildShowsItsMessage() {
        struct FailingCheck : frmReport {
            bool mbFctCheckAxis(int16_t, std::string&) override { throw CalculationError("gear ratio 0"); }
        };
        auto w = open<FailingCheck>(1);
        w->ActiveBar1()->clickTool("vseTopReportTools", "vseToolShow");
        QCOMPARE(messages.shown.size(), std::size_t(1));
        const std::string& said = messages.shown[0].sMessage;
        QVERIFY2(said.find(msFctGetResText(kTextCommandFailed)) != std::string::npos, said.c_str());
        QVERIFY2(said.find("Axis #1: gear ratio 0") != std::string::npos, said.c_str());
        QVERIFY(!w->mbPreviewShown());
        QVERIFY(w->ActiveBar1()->toolEnabled("vseTopReportTools", "vseToolShow"));
    }

    // A step of the report that fails (here the velocity graph's points) is passed over: the
    // report and the other pictures are built, the graph leaves its frame, and the failure is said
    // once, naming the axis, after the build.
    void aFailingReportStepIsSaidOnceAfterTheBuild() {
        struct FailingPoints : frmReport {
            void mSubGetVelocityPoints(int16_t, bool, std::vector<double>&) override {
                throw CalculationError("no velocity points");
            }
        };
        auto w = open<FailingPoints>(1);
        w->ActiveBar1()->clickTool("vseTopReportTools", "vseToolShow");
        QVERIFY(w->mbPreviewShown());
        QVERIFY(w->picture("VelocityGraph").isNull());
        QVERIFY(!w->picture("TorqueGraph").isNull());
        QVERIFY(!w->picture("PerformanceGraph").isNull());
        QVERIFY(w->txtReportCopy()->toPlainText().contains("    Motor Load Data :"));
        QCOMPARE(messages.shown.size(), std::size_t(1));
        const std::string& said = messages.shown[0].sMessage;
        QVERIFY2(said.find("Axis #1: no velocity points") != std::string::npos, said.c_str());
        QCOMPARE(w->writer().Skipped.Count, 1);
        QVERIFY(w->ActiveBar1()->toolEnabled("vseTopReportTools", "vseToolShow"));
    }

    // Save PDF proposes the application's name with ".pdf" in the documents' folder (the
    // fallback name without an application file); the file it is given names the application
    // saved since the report was built, on the "File :" line of the preview too; an ODT export
    // keeps the preview on the page shown.
    void pdfNameFileLineAndPageKept() {
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString() + "/";
        const std::string savedAppFile = gsAppFile, savedDocPath = gsLastDocPath;
        gsLastDocPath = folder;
        auto w = open<frmReport>(1);
        struct Case {
            std::string appFile, proposed;
        };
        for (const Case& c : {Case{folder + "Lift.axis.dat", "Lift.axis.pdf"}, Case{"", "AppNameReport.pdf"}}) {
            gsAppFile = c.appFile;
            recordDialog({std::nullopt});
            w->ActiveBar1()->clickTool("vseTopReportTools", "vseToolPdf");
            QCOMPARE(dialog.asked.size(), std::size_t(1));
            QCOMPARE(dialog.asked[0].first, folder);
            QCOMPARE(dialog.asked[0].second, c.proposed);
        }
        // Built while the application has no file, then saved as Lift.dat.
        gsAppFile = "";
        w->ActiveBar1()->clickTool("vseTopReportTools", "vseToolShow");
        const auto fileLine = [&w] {
            for (const std::string& line : w->document().AllLines())
                if (line.rfind("File :", 0) == 0) return QString::fromStdString(line);
            return QString("<none>");
        };
        QCOMPARE(fileLine(), QString("File :  "));
        w->ActiveBar1()->clickTool(kBottom, "vseToolNextPage");
        w->ActiveBar1()->clickTool(kBottom, "vseToolNextPage");
        QCOMPARE(w->vsPrinter()->PreviewPage(), 3);
        gsAppFile = folder + "Lift.dat";
        recordDialog({folder + "Lift.pdf"});
        // The PDF holds the report as built: the File line of the build, the page shown kept.
        w->ActiveBar1()->clickTool("vseTopReportTools", "vseToolPdf");
        QVERIFY(QFileInfo::exists(QString::fromStdString(folder + "Lift.pdf")));
        QCOMPARE(fileLine(), QString("File :  "));
        QCOMPARE(w->vsPrinter()->PreviewPage(), 3);
        // The ODT export builds the report anew and stays on page 3.
        recordDialog({folder + "Lift.odt"});
        w->ActiveBar1()->clickTool("vseTopReportTools", "vseToolWordDoc");
        QVERIFY(QFileInfo::exists(QString::fromStdString(folder + "Lift.odt")));
        QCOMPARE(fileLine(), QString::fromStdString("File :  " + folder + "Lift.dat"));
        QCOMPARE(w->vsPrinter()->PreviewPage(), 3);
        QCOMPARE(w->pageLabel(), QString("Page 3 of %1  ").arg(w->vsPrinter()->PageCount()));
        gsAppFile = savedAppFile;
        gsLastDocPath = savedDocPath;
    }

    // Activation builds nothing: after the application got a file name and the axis a new title,
    // activating the window keeps the lines, page and zoom of the report as built.
    void activationLeavesTheReportAsBuilt() {
        const std::string savedAppFile = gsAppFile;
        gsAppFile = "";
        auto w = open<frmReport>(1);
        w->ActiveBar1()->clickTool("vseTopReportTools", "vseToolShow");
        QVERIFY(w->mbPreviewShown());
        w->ActiveBar1()->clickTool(kBottom, "vseToolNextPage");
        w->ActiveBar1()->clickTool(kBottom, "vseToolZoomIn");
        const std::vector<std::string> lines = w->document().AllLines();
        const QString copy = w->txtReportCopy()->toPlainText();
        const int page = w->vsPrinter()->PreviewPage();
        const double zoom = w->vsPrinter()->Zoom();
        gsAppFile = program + "Renamed.dat";
        w->Form_Activate();
        QCOMPARE(w->document().AllLines(), lines);
        QCOMPARE(w->txtReportCopy()->toPlainText(), copy);
        QCOMPARE(w->vsPrinter()->PreviewPage(), page);
        QCOMPARE(w->vsPrinter()->Zoom(), zoom);
        gsAppFile = savedAppFile;
    }

    // File > Open reuses the axis windows: the shell unloads the report window with its axis and
    // loads it again for the axis of that number in the application opened. The reloaded window
    // starts as a new one (text box shown and empty, no pages, page label cleared, zoom and paging
    // tools disabled, the top tools enabled), and Save PDF builds the report of the application
    // now open, not the one shown before.
    void aReloadedWindowHoldsNoEarlierReport() {
        QTemporaryDir dir;
        const std::string savedAppFile = gsAppFile, savedTemplate = gsTemplateDatabase;
        gsTemplateDatabase = program + "DATATEMP.MDB";
        const std::string demo = program + "Demo.Dat", other = dir.filePath("Other.dat").toStdString();
        // The other application: the sample with its axes renamed.
        for (int16_t axis : {1, 2}) mSubSetAxisDescription(axis, "Other axis " + std::to_string(axis));
        QVERIFY(mbFctWriteAppFile(other));
        for (bool rotary : {true, false}) {
            const int16_t axis = rotary ? 1 : 2;
            QVERIFY(mbFctReadAppFile(demo));
            const std::string sampleGraph = report::msFctAxisTitle(axis) + " - Velocity Graph";
            const std::string otherGraph = "Other axis " + std::to_string(axis) + " - Velocity Graph";
            std::unique_ptr<ReportWindow> w = openSample(rotary);
            w->ActiveBar1()->clickTool("vseTopReportTools", "vseToolShow");
            w->ActiveBar1()->clickTool(kBottom, "vseToolNextPage");
            QCOMPARE(w->vsPrinter()->PreviewPage(), 2);
            QVERIFY(holdsLine(*w, sampleGraph));

            w->mSubUnload();
            QVERIFY(mbFctReadAppFile(other));
            w->setTag(QString::number(axis));
            w->Form_Activate();
            QVERIFY(!w->mbPreviewShown());
            QVERIFY(w->txtReport()->toPlainText().isEmpty());
            QVERIFY(w->txtReportCopy()->toPlainText().isEmpty());
            QCOMPARE(w->pageLabel(), QString());
            QVERIFY(!w->ActiveBar1()->toolVisible("vseTopReportTools", "vsePage"));
            QCOMPARE(tools(*w), (std::array<bool, 3>{false, false, false}));
            for (const char* key : {"vseToolShow", "vseToolPrint", "vseToolWordDoc", "vseToolPdf"})
                QVERIFY2(w->ActiveBar1()->toolEnabled("vseTopReportTools", key), key);
            QCOMPARE(w->vsPrinter()->PageCount(), 0);
            QCOMPARE(w->document().PageCount(), 0);
            QVERIFY(w->picture("VelocityGraph").isNull());
            QVERIFY(w->wordDocument().empty());

            const QString file = dir.filePath(rotary ? "rotary.pdf" : "linear.pdf");
            QVERIFY(w->mbFctSavePdf(file));
            QVERIFY(holdsLine(*w, otherGraph));
            QVERIFY(!holdsLine(*w, sampleGraph));
            const QString text = pdfText(file);
            if (!text.isEmpty()) {
                QVERIFY(text.contains(QString::fromStdString(otherGraph)));
                QVERIFY(!text.contains(QString::fromStdString(sampleGraph)));
            }
            QVERIFY(messages.shown.empty());
        }
        QVERIFY(mbFctReadAppFile(demo));
        gsAppFile = savedAppFile;
        gsTemplateDatabase = savedTemplate;
    }

    // A print after paging: the preview shows the document just printed on the page and at the
    // zoom it showed, with the label and tools of that page, and Next Page goes on from there.
    void printKeepsThePageShown() {
        QTemporaryDir dir;
        for (bool rotary : {true, false}) {
            std::unique_ptr<ReportWindow> w = openSample(rotary);
            w->ActiveBar1()->clickTool("vseTopReportTools", "vseToolShow");
            const int pages = w->vsPrinter()->PageCount();
            QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
            w->ActiveBar1()->clickTool(kBottom, "vseToolNextPage");
            w->ActiveBar1()->clickTool(kBottom, "vseToolZoomIn");  // 70 + 5

            // The print dialog answered with a PDF file as the printer.
            const QString file = dir.filePath(rotary ? "rotary.pdf" : "linear.pdf");
            QTimer::singleShot(0, [&file] {
                if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                    d->printer()->setOutputFormat(QPrinter::PdfFormat);
                    d->printer()->setOutputFileName(file);
                    d->done(QDialog::Accepted);
                }
            });
            w->ActiveBar1()->clickTool("vseTopReportTools", "vseToolPrint");
            QVERIFY(QFileInfo(file).size() > 1000);

            QVERIFY(w->mbPreviewShown());
            QCOMPARE(w->vsPrinter()->PageCount(), pages);
            QCOMPARE(w->vsPrinter()->PreviewPage(), 2);
            QCOMPARE(w->pageLabel(), QString("Page 2 of %1  ").arg(pages));
            QCOMPARE(tools(*w), (std::array<bool, 3>{true, true, true}));
            QCOMPARE(w->vsPrinter()->Zoom(), 75.0);
            w->ActiveBar1()->clickTool(kBottom, "vseToolNextPage");
            QCOMPARE(w->vsPrinter()->PreviewPage(), 3);
            QCOMPARE(w->pageLabel(), QString("Page 3 of %1  ").arg(pages));
            QCOMPARE(w->vsPrinter()->Zoom(), 75.0);
            QVERIFY(messages.shown.empty());
        }
    }

    // The platform's Print key, within the report window, opens the print dialog of its report.
    void printKeyOpensThePrintDialog() {
        auto w = open<frmReport>(1);
        auto* shortcut = w->findChild<QShortcut*>("PrintShortcut");
        QVERIFY(shortcut != nullptr);
        QCOMPARE(shortcut->key(), QKeySequence(QKeySequence::Print));
        QCOMPARE(shortcut->context(), Qt::WidgetWithChildrenShortcut);
        QString shown;
        QTimer::singleShot(0, [&shown] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown = d->metaObject()->className();
                d->reject();
            }
        });
        emit shortcut->activated();
        QCOMPARE(shown, QString("QPrintDialog"));
    }

    void pdfHoldsTheReportLines() {
        for (bool rotary : {true, false}) {
            std::unique_ptr<ReportWindow> w = openSample(rotary);
            QTemporaryDir dir;
            const QString file = dir.filePath("report.pdf");
            QVERIFY(w->mbFctSavePdf(file));
            QVERIFY(QFileInfo(file).size() > 1000);
            if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
            // The text read back keeps the words of each line in order; the columns' runs of
            // blanks come back as the reader lays them out.
            const QString text = pdfText(file);
            QVERIFY(!text.isEmpty());
            for (const std::string& line : w->document().AllLines()) {
                const QString l = QString::fromStdString(line).simplified();
                if (!l.isEmpty()) QVERIFY2(text.contains(l), qPrintable(l));
            }
            QVERIFY(text.contains("Page 1"));
        }
    }

    // The three pictures laid out at the charts' size (9000 x 4995 twips at 15 twips a pixel,
    // 600 x 333) and drawn at 300 dpi for their printed size (6.25 in x 300 = 1875 pixels, 333 x
    // 3.125 = 1041) in the curves' colours; the graph pages hold them inside the margins under
    // their headings.
    void graphPicturesAndPages() {
        for (bool rotary : {true, false}) {
            std::unique_ptr<ReportWindow> w = openSample(rotary);
            w->ActiveBar1()->clickTool("vseTopReportTools", "vseToolShow");
            QVERIFY(w->mbPreviewShown());
            const QImage velocity = w->picture("VelocityGraph"), torque = w->picture("TorqueGraph"),
                         performance = w->picture("PerformanceGraph");
            for (const QImage& image : {velocity, torque, performance}) QCOMPARE(image.size(), QSize(1875, 1041));
            QVERIFY(hasColour(velocity, qRgb(0, 0, 255)));
            QVERIFY(hasColour(torque, qRgb(0, 128, 0)));
            QVERIFY(!hasColour(torque, qRgb(0, 0, 255)));
            for (QRgb c : {qRgb(0, 0, 128), qRgb(0, 128, 0), qRgb(0, 0, 255), qRgb(0, 255, 0)})
                QVERIFY2(hasColour(performance, c), qPrintable(QString::number(c, 16)));

            const platform::view::PageDocument& doc = w->document();
            const int n = doc.PageCount();
            const platform::view::Page& one = *doc.page(n - 1);
            const platform::view::Page& two = *doc.page(n);
            QCOMPARE(one.Pictures.size(), std::size_t(2));
            QCOMPARE(two.Pictures.size(), std::size_t(1));
            QCOMPARE(one.Pictures[0].Picture, std::string("VelocityGraph"));
            QCOMPARE(one.Pictures[1].Picture, std::string("TorqueGraph"));
            QCOMPARE(two.Pictures[0].Picture, std::string("PerformanceGraph"));
            for (const platform::view::Page* page : {&one, &two})
                for (const platform::view::PagePicture& pic : page->Pictures) {
                    QCOMPARE(pic.Right - pic.Left, 9000);
                    QCOMPARE(pic.Bottom - pic.Top, 4995);
                    // Centred between the text margin and the right margin.
                    QCOMPARE(pic.Left - doc.LeftMargin(), doc.PageWidth() - doc.RightMargin() - pic.Right);
                    QVERIFY(pic.Bottom <= doc.PageHeight() - doc.BottomMargin());
                }
            const std::string title = report::msFctAxisTitle(rotary ? 1 : 2);
            QCOMPARE(one.Texts[1].Text, title + " - Velocity Graph");
            QCOMPARE(one.Texts[2].Text, title + (rotary ? " - Torque Graph" : " - Force Graph") +
                                            " without minimum torque margin applied");
            QCOMPARE(w->graphTitles().Torque, title + (rotary ? " - Torque Graph" : " - Force Graph"));
            QVERIFY(w->writer().mnCapturedLineCount >= 2);
            QCOMPARE(w->writer().msCapturedLines[1].substr(0, 19), std::string("        Product Key"));

            // The preview paints the pictures where the page holds them.
            QImage sheet(doc.PageWidth() / 15, doc.PageHeight() / 15, QImage::Format_RGB32);
            sheet.fill(Qt::white);
            {
                QPainter p(&sheet);
                platform::qt::mSubPaintPage(p, doc, n, 96, 96, [&](const std::string& key) { return w->picture(key); });
            }
            const platform::view::PagePicture& pic = two.Pictures[0];
            QVERIFY(hasColour(sheet.copy(pic.Left / 15, pic.Top / 15, 600, 333), qRgb(0, 0, 128)));
            QVERIFY(messages.shown.empty());
        }
    }

    // The performance graph needs no graph window: with none open it is the fill's graph of the
    // axis (both curves and demands, safety factor, torque over speed, legend in the chart) in the
    // curves' colours.
    void performanceGraphNeedsNoGraphsWindow() {
        gfrmGraphs.clear();
        gfrmLinearGraphs.clear();
        graphs.reset();
        linearGraphs.reset();
        for (bool rotary : {true, false}) {
            std::unique_ptr<ReportWindow> w = openSample(rotary);
            w->ActiveBar1()->clickTool("vseTopReportTools", "vseToolShow");
            const QImage performance = w->picture("PerformanceGraph");
            QCOMPARE(performance.size(), QSize(1875, 1041));
            for (QRgb c : {qRgb(0, 0, 128), qRgb(0, 128, 0), qRgb(0, 0, 255), qRgb(0, 255, 0)})
                QVERIFY2(hasColour(performance, c), qPrintable(QString::number(c, 16)));

            const int16_t axis = rotary ? 1 : 2;
            MotorModelBinding binding(rotary, axis);
            fills::PerformancePlotOptions options;
            options.ChartLegend = true;
            options.Draw = false;
            platform::view::ChartModel expected;
            const fills::PerformancePlotValues v = fills::mSubUpdatePerformanceGraph(
                expected, rotary, axis, fills::mFctAxisCurveSource(binding, axis), options);
            QVERIFY(v.Failures.empty());
            const platform::view::ChartModel& drawn = w->grpGraph(0);
            QCOMPARE(drawn.NumSets(), 4);
            for (int set = 1; set <= 4; ++set)
                QVERIFY2(drawn.Series(set) == expected.Series(set), qPrintable(QString::number(set)));
            QCOMPARE(drawn.GraphTitle, expected.GraphTitle);
            QCOMPARE(static_cast<int>(drawn.ThickLines), 1);
            QVERIFY(messages.shown.empty());
        }
    }

    // Without the profile window the time graphs cannot be drawn: empty frames with the note, and
    // no picture of an earlier report; the performance graph is drawn all the same.
    void picturesThatCannotBeDrawnLeaveFrames() {
        auto w = open<frmReport>(1);
        w->ActiveBar1()->clickTool("vseTopReportTools", "vseToolShow");
        QVERIFY(!w->picture("VelocityGraph").isNull());
        closeCompanions();
        w->ActiveBar1()->clickTool("vseTopReportTools", "vseToolShow");
        const platform::view::PageDocument& doc = w->document();
        for (const char* key : {"VelocityGraph", "TorqueGraph"}) QVERIFY(w->picture(key).isNull());
        QVERIFY(!w->picture("PerformanceGraph").isNull());
        const platform::view::Page& one = *doc.page(doc.PageCount() - 1);
        QVERIFY(one.Pictures.empty());
        QCOMPARE(one.Rules.size(), std::size_t(8));
        QCOMPARE(doc.page(doc.PageCount())->Pictures.size(), std::size_t(1));
        int notes = 0;
        for (const auto& page : doc.Pages())
            for (const auto& t : page.Texts) notes += t.Text == msFctGetResText(kTextGraphNotDrawn);
        QCOMPARE(notes, 2);
    }

    // The export of the sample's axes: every report line with its runs of spaces, the titles,
    // the collected lines, three embedded pictures and two page breaks; then opened.
    void exportWritesTheWholeReport() {
        for (bool rotary : {true, false}) {
            QTemporaryDir dir;
            const std::string file = dir.filePath("Lift report.odt").toStdString();
            recordDialog({file});
            std::unique_ptr<ReportWindow> w = openSample(rotary);
            w->ActiveBar1()->clickTool("vseTopReportTools", "vseToolWordDoc");
            QCOMPARE(numbers(messages.shown), std::vector<int>{});
            QCOMPARE(dialog.opened, std::vector<std::string>{file});
            QCOMPARE(w->wordDocument(), file);
            QCOMPARE(gsLastDocPath, dir.path().toStdString() + "/");

            const std::map<std::string, std::string> zip = test_zip::Unzip(file);
            QVERIFY(zip.count("content.xml") == 1);
            int pictures = 0;
            for (const auto& [name, data] : zip) pictures += name.rfind("Pictures/", 0) == 0;
            QCOMPARE(pictures, 3);
            const std::string& xml = zip.at("content.xml");
            const std::vector<std::string> paras = paragraphs(xml);

            // The expected paragraphs: the report copy's lines, then the graph blocks.
            std::vector<std::string> expected;
            std::string copy = w->writer().msReportCopy;
            while (!copy.empty() && (copy.front() == '\r' || copy.front() == '\n')) copy.erase(0, 1);
            while (!copy.empty() && (copy.back() == '\r' || copy.back() == '\n')) copy.pop_back();
            for (std::size_t p; (p = copy.find("\r\n")) != std::string::npos; copy.erase(0, p + 2))
                expected.push_back(copy.substr(0, p));
            expected.push_back(copy);
            const std::string title = report::msFctAxisTitle(rotary ? 1 : 2);
            expected.push_back(title + " - Velocity Graph");
            expected.push_back("[picture]");
            expected.push_back(title + (rotary ? " - Torque Graph" : " - Force Graph"));
            expected.push_back("[picture]");
            expected.push_back(title + " - Performance Curves (with minimum torque margin applied)");
            for (const std::string& line : w->writer().msCapturedLines)
                if (!line.empty()) expected.push_back(line);
            expected.push_back("[picture]");
            QCOMPARE(paras.size(), expected.size());
            for (std::size_t i = 0; i < paras.size(); ++i)
                QVERIFY2(paras[i] == expected[i],
                         qPrintable(QString("%1: [%2] [%3]")
                                        .arg(i)
                                        .arg(QString::fromStdString(paras[i]), QString::fromStdString(expected[i]))));
            QVERIFY(std::find(expected.begin(), expected.end(), "    Motor Load Data :") != expected.end() || !rotary);

            // Two page breaks: before the velocity title and before the performance heading.
            std::smatch m;
            const std::regex breakStyle(
                "style:name=\"([^\"]+)\"[^>]*>\\s*<style:paragraph-properties[^>]*fo:break-before=\"page\"");
            std::vector<std::string> breakStyles;
            for (auto it = std::sregex_iterator(xml.begin(), xml.end(), breakStyle); it != std::sregex_iterator(); ++it)
                breakStyles.push_back((*it)[1]);
            int breaks = 0;
            for (const std::string& style : breakStyles)
                for (std::size_t at = xml.find("text:style-name=\"" + style + "\""); at != std::string::npos;
                     at = xml.find("text:style-name=\"" + style + "\"", at + 1))
                    ++breaks;
            QCOMPARE(breaks, 2);
            // Every text run of the body in the fixed-pitch font at 10 pt.
            const std::regex monoStyle(
                "style:name=\"(\\w+)\"[^>]*>\\s*<style:text-properties[^>]*"
                "fo:font-family=\"Liberation Mono\"[^>]*fo:font-size=\"10pt\"");
            std::set<std::string> mono;
            for (auto it = std::sregex_iterator(xml.begin(), xml.end(), monoStyle); it != std::sregex_iterator(); ++it)
                mono.insert((*it)[1]);
            const std::string body = xml.substr(xml.find("<office:body>"));
            const std::regex span("<text:span text:style-name=\"(\\w+)\"");
            int runs = 0;
            for (auto it = std::sregex_iterator(body.begin(), body.end(), span); it != std::sregex_iterator();
                 ++it, ++runs)
                QVERIFY2(mono.count((*it)[1]) == 1, (*it)[1].str().c_str());
            // One run for each paragraph with text.
            QCOMPARE(runs, static_cast<int>(std::count_if(expected.begin(), expected.end(), [](const std::string& e) {
                         return !e.empty() && e != "[picture]";
                     })));
        }
    }

    // The dialog's rules: the proposed name and folder, the reserved name, Cancel, replacing a
    // file, and an axis that fails the report's check.
    void exportDialogRules() {
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString() + "/";
        const std::string existing = folder + "Old.odt";
        { std::ofstream(existing) << "old"; }
        const std::string savedUsedPath = gsLastUsedPath, savedAppFile = gsAppFile;
        struct Case {
            const char* name;
            std::string appFile;
            std::vector<std::optional<std::string>> answers;
            int16_t replyToReplace;
            std::vector<int> messages;
            std::size_t dialogs;
            std::string written;  // empty: nothing written
        };
        const std::vector<Case> cases = {
            {"proposed name keeps the dots",
             folder + "my.axis.dat",
             {folder + "A.odt"},
             kAnswerYes,
             {},
             1,
             folder + "A.odt"},
            {"cancel writes nothing", folder + "my.axis.dat", {std::nullopt}, kAnswerYes, {}, 1, ""},
            {"reserved name, then another",
             "",
             {folder + "TEMPLATE.odt", folder + "B.odt"},
             kAnswerYes,
             {2012},
             2,
             folder + "B.odt"},
            {"cancel with the reserved name proposed", folder + "Template.dat", {std::nullopt}, kAnswerYes, {}, 1, ""},
            {"existing file refused, then cancel", "", {existing, std::nullopt}, kAnswerNo, {4012}, 2, ""},
            {"existing file replaced", "", {existing}, kAnswerYes, {4012}, 1, existing},
        };
        const std::vector<std::string> proposed = {"my.axis.odt",  "my.axis.odt",       "AppNameReport.odt",
                                                   "Template.odt", "AppNameReport.odt", "AppNameReport.odt"};
        for (std::size_t k = 0; k < cases.size(); ++k) {
            const Case& c = cases[k];
            messages.shown.clear();
            messages.answer = c.replyToReplace;
            gsAppFile = c.appFile;
            gsLastDocPath = folder;
            recordDialog(c.answers);
            auto w = open<frmReport>(1);
            w->mSubCreateWordDocument();
            QVERIFY2(numbers(messages.shown) == c.messages, c.name);
            QVERIFY2(dialog.asked.size() == c.dialogs, c.name);
            for (const auto& [f, name] : dialog.asked) {
                QCOMPARE(f, folder);
                QCOMPARE(name, proposed[k]);
            }
            QCOMPARE(dialog.opened,
                     c.written.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.written});
            if (!c.written.empty()) QVERIFY2(test_zip::Unzip(c.written).count("content.xml") == 1, c.name);
            QCOMPARE(gsLastUsedPath, savedUsedPath);
        }
        QCOMPARE(std::filesystem::exists(folder + "TEMPLATE.odt"), false);
        gsAppFile = savedAppFile;

        // An axis that fails the check: its reasons shown, nothing written or opened.
        const int16_t number = 5;
        mSubAddAxis(number, -1);
        messages.shown.clear();
        recordDialog({folder + "C.odt"});
        auto w = open<frmReport>(number);
        w->mSubCreateWordDocument();
        QVERIFY(!w->mbPreviewShown());
        QVERIFY(!w->txtReport()->toPlainText().isEmpty());
        QVERIFY(!std::filesystem::exists(folder + "C.odt"));
        QVERIFY(dialog.opened.empty());
        mSubDeleteAxis(number);

        // A document that cannot be written, and one that no program opens: both said.
        messages.shown.clear();
        recordDialog({folder + "no-such-folder/D.odt"});
        auto r = open<frmReport>(1);
        r->mSubCreateWordDocument();
        QCOMPARE(numbers(messages.shown), std::vector<int>{1008});
        QVERIFY(dialog.opened.empty());
        messages.shown.clear();
        recordDialog({folder + "E.odt"});
        dialog.openResult = false;
        r->mSubCreateWordDocument();
        QCOMPARE(numbers(messages.shown), std::vector<int>{2026});
        QVERIFY(std::filesystem::exists(folder + "E.odt"));
    }

    // The desktop's opener starts but finds no program for the document: the document is
    // written and the user told, as when there is no opener at all.
    void aFailingOpenerIsNoOpener() {
        QTemporaryDir dir;
        const std::string file = dir.path().toStdString() + "/F.odt";
        recordDialog({file});
        gpfnOpenDocument = nullptr;
        const FailingOpener opener;
        messages.shown.clear();
        auto w = open<frmReport>(1);
        w->mSubCreateWordDocument();
        QTRY_COMPARE_WITH_TIMEOUT(numbers(messages.shown), std::vector<int>{2026}, 30000);
        QCOMPARE(opener.given(), file + "\n");
        QVERIFY(messages.shown.front().sMessage.find(file) != std::string::npos);
        QVERIFY(std::filesystem::exists(file));
    }

    // A new axis takes the smallest of 1 to 5 that no axis uses (the sample uses 1 and 2).
    void freeNumberIsTheSmallestUnused() {
        const std::pair<std::vector<int16_t>, int16_t> cases[] = {{{}, 3}, {{3}, 4}, {{3, 5}, 4}, {{4}, 3}};
        for (const auto& [added, free] : cases) {
            for (int16_t n : added) mSubAddAxis(n, -1);
            QCOMPARE(mnFctGetFreeNumber(), free);
            for (int16_t n : added) mSubDeleteAxis(n);
        }
    }
};

QTEST_MAIN(TestReportWindow)
#include "test_report_window.moc"
