// The report windows over the sample application: the preview's pages, page label and tool
// states through paging and zoom, the axis check in place of a preview, and the PDF file with
// the report's lines.
#include <QApplication>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest/QtTest>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "appfile/app_file.h"
#include "calc/axis_store.h"
#include "catalog/catalog_databases.h"
#include "core/catalog_lists.h"
#include "core/message_system.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "core/texts.h"
#include "platform/qt/print_preview.h"
#include "platform/qt/tool_bands.h"
#include "report/frmLinearReport.h"
#include "report/frmReport.h"
#include "report/logic/report_body.h"

namespace {

struct RecordingMessages : MessagePresenter {
    std::vector<MessageLayout> shown;
    int16_t mnFctShowModal(const MessageLayout& layout) override {
        shown.push_back(layout);
        return kAnswerOK;
    }
};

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
        gsUserDatabases = {"CorvaneSteppers.UDB", "CorvaneServos.UDB", "CorvaneDirectDrive.UDB", "CorvaneLinear.UDB", ""};
        gnNumberOfUserDatabases = 4;
        QVERIFY(mbFctOpenCatalogDatabases(false));
        QVERIFY(mbFctReadAppFile(program + "Demo.Dat"));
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
        QVERIFY(!copy.contains(QString::fromStdString(msFctGetResText(report::kTextNotChecked))));
        QCOMPARE(static_cast<int>(w->document().AllLines().size()),
                 static_cast<int>(QString::fromStdString(w->writer().msReportCopy).count("\r\n")));
        QVERIFY(messages.shown.empty());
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

    void pdfHoldsTheReportLines() {
        for (bool rotary : {true, false}) {
            std::unique_ptr<ReportWindow> w;
            if (rotary)
                w = open<frmReport>(1);
            else
                w = open<frmLinearReport>(2);
            QTemporaryDir dir;
            const QString file = dir.filePath("report.pdf");
            QVERIFY(w->mbFctSavePdf(file));
            QVERIFY(QFileInfo(file).size() > 1000);
            const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
            if (pdftotext.isEmpty()) QSKIP("pdftotext is not installed");
            QProcess p;
            p.start(pdftotext, {"-layout", file, "-"});
            QVERIFY(p.waitForFinished(20000));
            // The text read back keeps the words of each line in order; the columns' runs of
            // blanks come back as the reader lays them out.
            const QString text = QString::fromUtf8(p.readAllStandardOutput()).simplified();
            for (const std::string& line : w->document().AllLines()) {
                const QString l = QString::fromStdString(line).simplified();
                if (!l.isEmpty()) QVERIFY2(text.contains(l), qPrintable(l));
            }
            QVERIFY(text.contains("Page 1"));
        }
    }
};

QTEST_MAIN(TestReportWindow)
#include "test_report_window.moc"
