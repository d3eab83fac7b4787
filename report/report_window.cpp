/*
 * Runs the report window of one axis: a click on a tool builds the report into a page document and
 * then previews, prints, saves or exports it. A build checks the axis, calculates, writes the body
 * and the graph pages through the writer, and reports failures once at the end. The preview, the
 * printer and the PDF all draw from the same document and fetch its pictures by key from this
 * window, while the Word export uses the writer's text copy. Builds let the event loop run, so a
 * building flag turns away clicks and nested builds meanwhile.
 */
#include "report/report_window.h"

#include <QApplication>
#include <QDate>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>
#include <optional>
#include <string>

#include "calc/axis_data.h"
#include "calc/scurve.h"
#include "catalog/motor_model_binding.h"
#include "catalog/selected_motor_check.h"
#include "core/help.h"
#include "core/message_system.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"
#include "fills/performance_plot.h"
#include "fills/profile_fills.h"
#include "platform/qt/chart_view.h"
#include "platform/qt/print_preview.h"
#include "platform/qt/tool_bands.h"
#include "report/logic/report_body.h"
#include "report/logic/report_document.h"
#include "report/logic/report_graph_pages.h"
#include "report/word_interface.h"
#include "windows/axis_tree.h"
#include "windows/command_failure.h"

namespace {

// The band names in kTools repeat these two strings literally and must stay equal to them, or a
// tool is looked for in a band that does not exist.
const QString kTop = QStringLiteral("vseTopReportTools");
const QString kBottom = QStringLiteral("vseBottonReportTools");
const QString kPage = QStringLiteral("vsePage");
const char* const kPicture = "ReportHeader";
constexpr int kTwipsPerPixel = 15;
// A picture for print is drawn at its own resolution divided by this one, so 288 dpi would give a
// scale factor of 3.
constexpr double kScreenDpi = 96;  // 1440 twips an inch at 15 twips a pixel
constexpr int16_t kMessagePrinterError = 2009;
constexpr char kPdfExtension[] = ".pdf";
constexpr char kPdfFilter[] = "PDF (*.pdf)|*.pdf";
constexpr int16_t kMessageNoWriter = 1009;
constexpr int16_t kMessageNotWritten = 1008;
constexpr int16_t kMessageNotOpened = 2026;
constexpr int kOptionsReportTab = 2;  // the options dialog's report tab, shown first
// The charts' colours of the time graphs (velocity, torque or force).
constexpr int16_t kVelocityColour = 9;
constexpr int16_t kTorqueColour = 2;

// One row for each tool except the page label. The table drives creation, captions, enabling and
// the dispatch of clicks, so a new tool needs a row here, and a top tool also needs its branch in
// mSubToolClick.
struct ToolText {
    const char* band;
    const char* key;
    int16_t textId;
    int index;  // the preview tool's index; -1 for a top tool
};
const ToolText kTools[] = {
    {"vseTopReportTools", "vseToolShow", kTextShowReport, -1},
    {"vseTopReportTools", "vseToolPrint", kTextPrintReport, -1},
    {"vseTopReportTools", "vseToolWordDoc", kTextCreateWordDocument, -1},
    {"vseTopReportTools", "vseToolPdf", kTextSavePdf, -1},
    {"vseTopReportTools", "vseToolOptions", kTextOptionsTitle, -1},
    {"vseTopReportTools", "vseToolHelp", kTextHelp, -1},
    {"vseBottonReportTools", "vseToolZoomIn", kTextZoomIn, report::kZoomIn},
    {"vseBottonReportTools", "vseToolZoomOut", kTextZoomOut, report::kZoomOut},
    {"vseBottonReportTools", "vseToolZoomDefault", kTextZoomDefault, report::kZoomDefault},
    {"vseBottonReportTools", "FirstPage", kTextFirstPage, report::kFirstPage},
    {"vseBottonReportTools", "LastPage", kTextLastPage, report::kLastPage},
    {"vseBottonReportTools", "vseToolPrevPage", kTextPrevPage, report::kPrevPage},
    {"vseBottonReportTools", "vseToolNextPage", kTextNextPage, report::kNextPage},
};

}  // namespace

using ui::text;

ReportWindow::ReportWindow(bool bRotary, const char* objectName) : AxisWindow(bRotary, AxisView::Report, objectName) {
    mSubBuildControls();
}

ReportWindow::~ReportWindow() = default;

void ReportWindow::mSubBuildControls() {
    QWidget* client = picClient();
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    mBands = new platform::qt::ToolBands(client);
    QToolBar* top = mBands->addToolBarBand(kTop);
    QToolBar* bottom = mBands->addToolBarBand(kBottom);
    // The tools start without captions; mSubSetCaptions fills them in from the text table when the
    // form loads.
    for (const ToolText& t : kTools)
        mBands->addTool(QString::fromLatin1(t.band), QString::fromLatin1(t.key), QString());
    mBands->addTool(kTop, kPage, QString());
    // The page label is a tool outside kTools, so enabling and disabling all tools passes it by.
    // It stays hidden until mSubUpdatePageLabel has a page to show.
    mBands->setToolVisible(kTop, kPage, false);
    // Nothing may escape into the event loop; a failing command says what failed.
    mBands->setClickHandler([this](const QString&, const QString& tool) {
        mbFctRunWindowCommand(mnAxisNumber(), [&] { mSubToolClick(tool); });
    });
    layout->addWidget(top);
    layout->addWidget(bottom);
    mViews = new QStackedWidget(client);
    mtxtReport = new QTextEdit(mViews);
    mtxtReport->setObjectName("txtReport");
    mtxtReport->setReadOnly(true);
    mPreview = new platform::qt::PrintPreview(mViews);
    mPreview->setObjectName("vsPrinter");
    mViews->addWidget(mtxtReport);
    mViews->addWidget(mPreview);
    layout->addWidget(mViews, 1);
    // The platform's Print key while the focus is in this report window (each axis has one).
    auto* print = new QShortcut(QKeySequence::Print, this);
    print->setObjectName("PrintShortcut");
    print->setContext(Qt::WidgetWithChildrenShortcut);
    // The key clicks the tool instead of calling mSubPrintReport, so that it takes the same route
    // as the mouse, with the failure handling and the building check on the way.
    connect(print, &QShortcut::activated, this, [this] { mBands->clickTool(kTop, QStringLiteral("vseToolPrint")); });
    mtxtReportCopy = new QPlainTextEdit(client);
    mtxtReportCopy->setObjectName("txtReportCopy");
    mtxtReportCopy->hide();
    resize(900, 700);
}

void ReportWindow::Form_Load() {
    // Makes the next named activation set the caption and load the header picture, which
    // mSubClearReport below drops.
    mbFirstActivation = true;
    mSubSetReportColors();
    mSubSetCaptions();
    mWriter.mbBold = mWriter.mbItalic = mWriter.mbCaptureLines = false;
    mWriter.mnCapturedLineCount = 0;
    for (int i = 0; i < 10; ++i) mWriter.msCapturedLines[static_cast<std::size_t>(i)].clear();
    QFont font(platform::qt::msFctReportFontFamily());
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    mtxtReport->setFont(font);
    mSubClearReport();
}

// Returns the window to the state before the first build. The bindings are dropped as well, so the
// next build makes new ones, and the preview is detached from the document. Because the header
// picture goes too and is loaded only on a first activation, Form_Load sets mbFirstActivation
// along with this call.
void ReportWindow::mSubClearReport() {
    mbDocumentBuilt = false;
    mbLastBuildOk = false;
    mDoc = platform::view::PageDocument{};
    mWriter.msReportCopy.clear();
    mState = report::PreviewState{};
    mBinding.reset();
    mCurveBinding.reset();
    mHeader = QImage();
    mGraphs = {};
    mPictures.clear();
    mGraphTitles = {};
    msWordDocument.clear();
    mPreview->setDocument(nullptr, {});
    mPreview->setZoom(mState.Zoom);
    mtxtReport->clear();
    mtxtReportCopy->clear();
    mViews->setCurrentWidget(mtxtReport);
    // Everything is enabled first, then mSubApplyToolStates sets the zoom and paging tools by the
    // fresh preview state; the other order would leave them all enabled.
    mSubSetAllToolsEnabled(true);
    mSubApplyToolStates();
    mSubUpdatePageLabel(true);
}

void ReportWindow::mSubSetCaptions() {
    // Both texts are only stored here; a build copies them into the document, so a document built
    // earlier keeps its own.
    msFooterText = text(kTextReportFooter);
    msHeaderText = text(kTextReportHeader) + text(kTextVersion);
    for (const ToolText& t : kTools) {
        const QString band = QString::fromLatin1(t.band), key = QString::fromLatin1(t.key);
        // The zoom and paging tools have no pictures of their own: their tips are their captions too.
        mBands->setToolCaption(band, key, text(t.textId));
        if (band == kBottom) mBands->setToolTipText(band, key, text(t.textId));
    }
}

void ReportWindow::mSubSetReportColors() {
    // At 256 or below both widgets keep their default backgrounds.
    if (gnColorDepth < 257) return;
    setStyleSheet(QStringLiteral("ReportWindow > QWidget#picClient { background: rgb(225,225,225); }"));
    mtxtReport->setStyleSheet(QStringLiteral("QTextEdit { background: rgb(245,245,245); }"));
}

void ReportWindow::mSubSetFormCaption() { mSubSetCaptionFromText(kTextReportGenerator); }

void ReportWindow::mSubUpdateScreenToUnitClass() { noteRefresh("mSubUpdateScreenToUnitClass"); }

void ReportWindow::Form_Activate() {
    if (Tag().isEmpty()) return;  // activated while loading, before the axis is named
    gnActiveTreeNode = mnFctTreeNode();
    if (mbFirstActivation) {
        QApplication::processEvents();
        mSubSetFormCaption();
        // A file that cannot be read gives a null image of size 0 by 0. The report is then still
        // built, with the header rule 100 twips under the top margin.
        const QImage picture(QString::fromStdString(gsImagesPath + "ReportHeader.BMP"));
        mHeader = picture;
        mbFirstActivation = false;
    }
    // The report shown stays as it was built.
    mSubMarkActiveTreeNode();
}

// Read from the stacked widget itself, so it turns false as soon as a failed axis check switches
// back to the text view.
bool ReportWindow::mbPreviewShown() const { return mViews->currentWidget() == mPreview; }

QString ReportWindow::pageLabel() const { return mBands->toolCaption(kTop, kPage); }

void ReportWindow::mSubToolClick(const QString& key) {
    // The build calls processEvents, which can deliver a click in the middle of it; such a click
    // is dropped, not queued.
    if (mbBuilding) return;
    for (const ToolText& t : kTools) {
        if (key != QString::fromLatin1(t.key)) continue;
        // A preview tool is finished here by its index; a top tool has -1 and goes on to the
        // comparisons below.
        if (t.index >= 0) return mSubSetPreviewView(t.index);
        break;
    }
    if (key == "vseToolShow") {
        mSubShowReport();
    } else if (key == "vseToolPrint") {
        mSubPrintReport();
    } else if (key == "vseToolWordDoc") {
        mSubCreateWordDocument();
    } else if (key == "vseToolPdf") {
        mSubSavePdfAs();
    } else if (key == "vseToolOptions") {
        mSubShowOptions();
    } else if (key == "vseToolHelp") {
        mSubShowHelpTopic("ReportGenerator.htm");
    }
}

// The preview needs no printer: its pages are laid out on the paper of the settings.
void ReportWindow::mSubShowReport() { mSubPreviewReport(); }

void ReportWindow::mSubShowOptions() {
    // Without a registered dialog nothing opens. The colour is still taken over afterwards, as the
    // dialog may have changed the shared setting.
    if (gpfnShowReportOptions != nullptr) gpfnShowReportOptions(mnOptionsOpenedFrom(), kOptionsReportTab);
    mDoc.TextColor = gnReportTextColor;
}

// True means that a document exists, even when a step failed and the report is incomplete; the
// failure has then been shown already. False means that a build was running or the axis did not
// pass its check, and in both cases the earlier document is left untouched. With showFailure the
// reason of a failed check replaces the preview.
bool ReportWindow::mbFctBuildDocument(bool showFailure) {
    if (mbBuilding) return false;
    const int16_t axis = mnAxisNumber();
    std::string message;
    // Cleared after the test for a running build, so a nested call cannot disturb the result of
    // the outer one.
    mbLastBuildOk = false;
    if (!mbFctCheckAxis(axis, message)) {
        if (showFailure) {
            mViews->setCurrentWidget(mtxtReport);
            QApplication::processEvents();
            mtxtReport->setPlainText(QString::fromStdString(message).replace("\r\n", "\n"));
        }
        return false;
    }
    // Must be set before processEvents below, since from there on events can reach this window.
    // While it is set, tool clicks and further builds return at once and mSubApplyToolStates
    // leaves the tools disabled.
    mbBuilding = true;
    mPictures.clear();
    mSubSetAllToolsEnabled(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents();

    mDoc.SetPageSetup(platform::view::mFctPageSetup(gnReportPaperSize == 1 ? platform::view::PaperSize::Letter
                                                                           : platform::view::PaperSize::A4));
    mDoc.Header = msHeaderText.toStdString();
    mDoc.Footer = msFooterText.toStdString();
    mDoc.StartDoc();
    mWriter.SetDocument(&mDoc);
    mWriter.ClearPrintErrors();
    mWriter.Skipped = {};
    // Comes after the page setup because the centring reads the page width and margins. The size
    // goes from pixels to twips, so 600 pixels become 9000. Only the key is stored as the picture;
    // the image is fetched through picture() when the page is drawn.
    mWriter.mSubSetReportPageHeader(mHeader.width() * kTwipsPerPixel, mHeader.height() * kTwipsPerPixel, kPicture);
    report::ReportRun run;
    run.Axis = axis;
    run.Tag = Tag().toStdString();
    run.AppFile = gsAppFile;
    run.Date = QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")).toStdString();
    run.CompareSelectedMotor = [this](int16_t n) {
        // The binding is made on first use and kept for later builds until mSubClearReport drops
        // it, so the axis number and the supply are set again on each call.
        if (!mBinding) mBinding = std::make_unique<MotorModelBinding>(mbRotary(), n);
        mBinding->mSubSetAxisNumber(n);
        mBinding->mSubTakeSupplyFromAxis();
        // A re-test that fails leaves the motor not checked in the report; it is said after the build.
        try {
            return mbFctRetestSelectedMotor(mbRotary(), n, *mBinding);
        } catch (const std::exception& e) {
            mWriter.Skipped.Note(std::string("The catalog re-test: ") + e.what());
            return false;
        }
    };
    // The report keeps what it could write, and says what failed once the window is usable again.
    bool failed = false;
    std::string failure;
    int16_t failedAxis = axis;
    try {
        // The calculation runs before the body is written. Its skipped steps are taken over first,
        // so its first failure is the one named after the build, ahead of later ones from the
        // re-test or the graphs.
        mWriter.Skipped.Take(report::mSubCalcAxisForReport(mbRotary(), axis));
        report::mSubBuildAxisReport(mWriter, mbRotary(), run);
        // Shares the try block with the body, so an exception there leaves out the graph pages as
        // well.
        mSubWriteGraphPages();
    } catch (const std::exception& e) {
        failed = true;
        failure = e.what();
        failedAxis = mnFctFailedAxis(e, axis);
    }
    // Reached after a caught failure too, so the pages written up to that point form a finished
    // document that can be shown or printed.
    mDoc.EndDoc();
    mtxtReportCopy->setPlainText(QString::fromStdString(mWriter.msReportCopy));
    mbDocumentBuilt = true;
    mbLastBuildOk = true;
    QApplication::processEvents();
    QGuiApplication::restoreOverrideCursor();
    // Must be cleared before mSubApplyToolStates, which does nothing during a build; otherwise the
    // zoom and paging tools would all stay enabled, whatever the preview state.
    mbBuilding = false;
    mSubSetAllToolsEnabled(true);
    mSubApplyToolStates();
    if (mWriter.mnPrintErrors > 0) {
        // Once per build, whatever the number of failing lines.
        gMessageSystem.nTextID = kTextPrinterError;
        gMessageSystem.nStyle = kStyleWarning;
        gMessageSystem.nMessageNumber = kMessagePrinterError;
        // Only the first error text is shown, on a line of its own under the message.
        gMessageSystem.sExtraText = "\r\n" + mWriter.msFirstPrintError;
        gMessageSystem.nFctDisplay();
    }
    // A failed build, else the first step the report had to pass over, is said once.
    if (failed)
        mSubShowCommandFailure(failedAxis, failure);
    else if (mWriter.Skipped.Count > 0)
        mSubShowCommandFailure(axis, mWriter.Skipped.First);
    return true;
}

void ReportWindow::mSubPreviewReport() {
    // The zoom and paging tools are switched off before the build, so they are still off when the
    // axis check fails and the text view shows the reason.
    report::mSubDisableTools(mState);
    mSubApplyToolStates();
    if (!mbFctBuildDocument(true)) {
        mSubUpdatePageLabel(true);
        return;
    }
    mViews->setCurrentWidget(mPreview);
    mSubShowBuiltPages();
}

void ReportWindow::mSubShowBuiltPages() {
    // The preview receives a pointer to this window's document, not a report of its own, so it has
    // to be set again after a build. It must also come first here, as the page count on the next
    // line is asked of the preview.
    mPreview->setDocument(&mDoc, [this](const std::string& key) { return picture(key); });
    report::mSubPreviewBuilt(mState, mPreview->PageCount(), gbLargeScreen);
    mSubShowPreviewState();
}

// The earlier state has to be copied by the caller before the new pages are shown, because showing
// them updates mState. A document that has changed in length is the reason to go through
// mSubKeepView instead of copying the state back.
void ReportWindow::mSubKeepPreviewView(const report::PreviewState& before) {
    report::mSubKeepView(mState, before.Page, before.Zoom);
    mSubShowPreviewState();
}

void ReportWindow::mSubShowPreviewState() {
    mPreview->setZoom(mState.Zoom);
    mPreview->setPreviewPage(mState.Page);
    mSubApplyToolStates();
    // With no pages there is nothing to number, so the label is hidden.
    mSubUpdatePageLabel(mState.Count == 0);
}

void ReportWindow::mSubSetPreviewView(int index) {
    if (index < 0 || index > 6) return;
    report::mSubSetPreviewView(mState, index, gbLargeScreen);
    mPreview->setZoom(mState.Zoom);
    mPreview->setPreviewPage(mState.Page);
    mSubApplyToolStates();
    // Only the paging tools change the label; after a zoom it stays as it is.
    if (index == report::kPrevPage || index == report::kNextPage || index == report::kFirstPage ||
        index == report::kLastPage)
        mSubUpdatePageLabel(false);
}

void ReportWindow::mSubUpdatePageLabel(bool hide) {
    const QString label =
        hide ? QString()
             : QString::fromStdString(report::msFctPageLabel(msFctGetResText(kTextPageOf), mState.Page, mState.Count));
    mBands->setToolVisible(kTop, kPage, !hide);
    mBands->setToolCaption(kTop, kPage, label);
    // The label's width changes with its text and visibility, so the bands are laid out anew.
    mBands->recalcLayout();
}

void ReportWindow::mSubSetAllToolsEnabled(bool enabled) {
    for (const ToolText& t : kTools)
        mBands->setToolEnabled(QString::fromLatin1(t.band), QString::fromLatin1(t.key), enabled);
}

void ReportWindow::mSubApplyToolStates() {
    // During a build all tools are meant to stay disabled, and applying the state would enable
    // some of them again.
    if (mbBuilding) return;
    for (const char* key : {"vseToolZoomIn", "vseToolZoomOut", "vseToolZoomDefault"})
        mBands->setToolEnabled(kBottom, key, mState.ZoomTools);
    for (const char* key : {"vseToolPrevPage", "FirstPage"}) mBands->setToolEnabled(kBottom, key, mState.PrevFirst);
    for (const char* key : {"vseToolNextPage", "LastPage"}) mBands->setToolEnabled(kBottom, key, mState.NextLast);
}

void ReportWindow::mSubPrintReport() {
    // Where no printer is installed the dialog's print to file takes the pages.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // The dialog comes before the build, so cancelling it costs no calculation and leaves the
    // shown report alone.
    if (dialog.exec() != QDialog::Accepted) return;
    if (!mbFctBuildDocument(true)) return;
    // The printer page is set from the document, so this has to follow the build, which takes the
    // paper size from the settings.
    platform::qt::mSubSetPrinterPage(printer, mDoc);
    if (!platform::qt::mbFctPaintDocument(printer, mDoc, [this](const std::string& key) { return picture(key); })) {
        gMessageSystem.nTextID = kTextPrinterError;
        gMessageSystem.nStyle = kStyleWarning;
        gMessageSystem.nMessageNumber = kMessagePrinterError;
        gMessageSystem.nFctDisplay();
    }
    // A shown preview shows the document just printed at the page and zoom it showed.
    if (!mbPreviewShown()) return;
    // The build does not touch mState, so the page and zoom can still be read here, but not after
    // mSubShowBuiltPages.
    const report::PreviewState before = mState;
    mSubShowBuiltPages();
    mSubKeepPreviewView(before);
}

bool ReportWindow::mbFctSavePdf(const QString& fileName) {
    // The file holds the report as built; only a window that holds none builds one first.
    if (!mbDocumentBuilt && !mbFctBuildDocument(true)) return false;
    // Unlike printing, which builds each time, this writes the document already held, so the file
    // matches the preview even if the axis has changed since.
    return platform::qt::mbFctWritePdf(
        fileName, mDoc, [this](const std::string& key) { return picture(key); }, windowTitle());
}

void ReportWindow::mSubSavePdfAs() {
    // The folder is worked out once and then shared through the setting, so later calls start from
    // the stored one.
    if (gsLastDocPath.empty()) gsLastDocPath = report::msFctDocumentFolder("", gsLastUsedPath, gsAppPath);
    std::string fallback = msFctGetResText(kTextDefaultDocumentName);
    // The default name loses its own extension before the new one is added: "Report.doc" would
    // give "Report.pdf". A name without a dot is used whole.
    if (const std::size_t dot = fallback.find_last_of('.'); dot != std::string::npos) fallback.erase(dot);
    const std::string name = report::msFctDefaultDocumentName(gsAppFile, fallback + kPdfExtension, kPdfExtension);
    const std::string title = msFctGetResText(kTextSavePdf);
    std::optional<std::string> file;
    // A registered function replaces the file dialog. Either way an empty result means cancelled,
    // and nothing is written.
    if (gpfnAskDocumentFile) {
        file = gpfnAskDocumentFile(gsLastDocPath, name, title, kPdfFilter);
    } else {
        // Folder and name are joined as they stand, so the folder must end with its separator. The
        // filter text holds a description and a pattern split by "|"; Qt takes only the first
        // part, "PDF (*.pdf)".
        const QString chosen = QFileDialog::getSaveFileName(this, QString::fromStdString(title),
                                                            QString::fromStdString(gsLastDocPath + name),
                                                            QString::fromLatin1(kPdfFilter).section('|', 0, 0));
        if (!chosen.isEmpty()) file = chosen.toStdString();
    }
    if (file) mbFctSavePdf(QString::fromStdString(*file));
}

void ReportWindow::mSubRefreshPreview(bool keepView) {
    // Copied first because the preview call changes mState. The view is restored only if the
    // preview is showing afterwards, which it is not when the axis check failed.
    const report::PreviewState before = mState;
    mSubPreviewReport();
    if (keepView && mbPreviewShown()) mSubKeepPreviewView(before);
}

QImage ReportWindow::picture(const std::string& key) const {
    if (key == kPicture) return mHeader;
    const auto found = mPictures.find(key);
    // An unknown key gives a null image instead of an error; mSubWriteGraphPages tests for that to
    // tell which graphs were drawn.
    return found == mPictures.end() ? QImage() : found->second;
}

void ReportWindow::mSubRenderReportGraphs(int16_t kind) {
    const std::string key = report::msFctGraphPictureKey(kind);
    if (key.empty()) return;
    // The entry starts as a null image, so an early return below, as with a closed profile window,
    // leaves the graph marked as not drawn.
    mPictures[key] = QImage();
    const int16_t axis = mnAxisNumber();
    bool jerkLimited = false;
    mdFctGetJerkLimitation(axis, jerkLimited);
    // The velocity and torque graphs share the second chart model, so each must be rendered to its
    // image before the next kind fills the chart again.
    platform::view::ChartModel& chart = mGraphs[kind == report::kGraphPerformance ? 0 : 1];
    try {
        if (kind == report::kGraphPerformance) {
            // Both curves and demands with the safety factor, torque over speed, the legend in the
            // chart; line width and drawing are set here.
            fills::PerformancePlotOptions options;
            options.ChartLegend = true;
            options.Draw = false;
            if (!mCurveBinding) mCurveBinding = std::make_unique<MotorModelBinding>(mbRotary(), axis);
            const fills::PerformancePlotValues v = fills::mSubUpdatePerformanceGraph(
                chart, mbRotary(), axis, fills::mFctAxisCurveSource(*mCurveBinding, axis), options);
            // A failed part of the plot is noted, but the rest of the chart is still rendered.
            for (const fills::PlotFailure& f : v.Failures) mWriter.Skipped.Note(fills::msFctPlotFailureText(f));
        } else {
            // The time graphs are drawn while the axis's profile window is open.
            if (mFctFindAxisWindow(mbRotary(), AxisView::Profile, Tag()) == nullptr) return;
            // The velocity graph is drawn from its own points with or without jerk limitation; for
            // the torque graph the limitation decides which series is used.
            if (kind == report::kGraphVelocity) {
                std::vector<double> points;
                mSubGetVelocityPoints(axis, jerkLimited, points);
                fills::mSubUpdateVelocityGraph(axis, chart, points, false);
            } else if (jerkLimited) {
                // The series with the segment of each sample.
                fills::mSubUpdateJerkLimitedGraph(axis, mbRotary(), chart, false);
            } else {
                fills::mSubUpdateStepGraph(axis, mbRotary(), chart, fills::mbFctPlainGraphIncludesInertia(axis), false);
            }
            chart.setThisSet(1);
            chart.setThisPoint(1);
            chart.setColorData(kind == report::kGraphVelocity ? kVelocityColour : kTorqueColour);
        }
        chart.ThickLines = 1;
        // Laid out at the screen size of the picture, drawn at the print resolution of its place.
        mPictures[key] = platform::qt::ChartView::mFctRenderImage(
            chart, QSize(report::kGraphPictureWidth / kTwipsPerPixel, report::kGraphPictureHeight / kTwipsPerPixel),
            report::kGraphPictureDpi / kScreenDpi);
    } catch (const std::exception& e) {
        // The page shows the empty frame with its note; the failure is said after the build.
        mPictures[key] = QImage();
        mWriter.Skipped.Note(e.what());
    }
}

void ReportWindow::mSubWriteGraphPages() {
    const int16_t axis = mnAxisNumber();
    const report::GraphPageTitles titles = report::mFctGraphPageTitles(report::msFctAxisTitle(axis), mbRotary());
    // Kept beyond the build because the Word export takes its headings from here.
    mGraphTitles = titles;
    std::array<bool, 3> drawn{};
    for (int16_t kind = 0; kind < 3; ++kind) {
        // The pictures are rendered before the pages are written, since the page writer must know
        // which graphs exist. One failing graph does not stop the others: its exception is caught
        // inside the call.
        mSubRenderReportGraphs(kind);
        drawn[static_cast<std::size_t>(kind)] = !picture(report::msFctGraphPictureKey(kind)).isNull();
    }
    report::mSubWriteGraphPages(mWriter, mDoc, titles, report::mFctMotorDriveLines(axis), drawn);
}

void ReportWindow::mSubCreateWordDocument() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor puts the cursor back on each of the returns below and also when an exception
    // leaves the function.
    struct Restore {
        ~Restore() { QGuiApplication::restoreOverrideCursor(); }
    } restore;
    if (!mbFctDocumentWriterAvailable()) {
        gMessageSystem.nTextID = kTextWordProcessorMissing;
        gMessageSystem.nStyle = kStyleCritical;
        gMessageSystem.nMessageNumber = kMessageNoWriter;
        gMessageSystem.nFctDisplay();
        return;
    }
    // Fills in the path of the document; false ends the command before anything is built.
    if (!mbFctCreateReportDocument(msWordDocument)) return;
    // The report and its pictures are built anew, the page shown kept; an axis that fails the
    // check shows why and nothing is written.
    mSubRefreshPreview(mbPreviewShown());
    // mSubRefreshPreview returns nothing, so the result of the build is read from this flag.
    // Without the test, the text of an earlier report could be written.
    if (!mbLastBuildOk) return;
    QApplication::processEvents();
    report::ReportDocumentContent content;
    content.ReportText = mWriter.msReportCopy;
    content.VelocityTitle = mGraphTitles.Velocity;
    content.TorqueTitle = mGraphTitles.Torque;
    content.PerformanceHeading = mGraphTitles.Performance;
    // The loop runs over the array of the content, which must not be longer than the writer's
    // eleven places.
    for (std::size_t i = 0; i < content.CapturedLines.size(); ++i)
        content.CapturedLines[i] = mWriter.msCapturedLines[i];
    std::string error;
    if (!mbFctWriteReportDocument(msWordDocument, report::mFctReportDocumentBlocks(content), mPictures, error)) {
        gMessageSystem.nTextID = kTextDocumentNotWritten;
        gMessageSystem.nStyle = kStyleCritical;
        gMessageSystem.nMessageNumber = kMessageNotWritten;
        // The path stands on its own line, followed by the writer's error text when there is one.
        gMessageSystem.sExtraText = "\r\n" + msWordDocument + (error.empty() ? "" : "\r\n" + error);
        gMessageSystem.nFctDisplay();
        return;
    }
    // An opener that fails, now or once it ran, is no opener.
    const auto notOpened = [document = msWordDocument] {
        gMessageSystem.nTextID = kTextDocumentNotOpened;
        gMessageSystem.nStyle = kStyleWarning;
        gMessageSystem.nMessageNumber = kMessageNotOpened;
        gMessageSystem.sExtraText = "\r\n" + document;
        gMessageSystem.nFctDisplay();
    };
    // The handler is passed on for a failure that shows later and called here for one known at
    // once. It holds its own copy of the path and does not use the window, so a later change of
    // msWordDocument does not affect it.
    if (!mbFctOpenReportDocument(msWordDocument, notOpened)) notOpened();
}

void ReportWindow::updateData(AxisChange what) {
    // A change of units is only noted. The report shown is not rebuilt and keeps its values until
    // the next build.
    if (what == AxisChange::Units) mSubUpdateScreenToUnitClass();
}
