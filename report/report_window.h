#pragma once
// What the rotary and linear report windows share: the report text box (shown when no preview
// is), the print preview of the report's pages, the hidden text copy, the two tool bands, and
// the building, previewing, paging, printing and saving of the report. The twins differ only
// through the hooks at the end.
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/view/chart_model.h"
#include "platform/view/page_model.h"
#include "report/logic/report_graph_pages.h"
#include "report/logic/report_paging.h"
#include "report/logic/report_writer.h"
#include "windows/axis_window.h"

class MotorModelBinding;
class QPlainTextEdit;
class QTextEdit;
class QStackedWidget;

namespace platform::qt {
class PrintPreview;
class ToolBands;
}  // namespace platform::qt

// Opens the options dialog for an axis window (who opened it, first tab); set by the program.
inline void (*gpfnShowReportOptions)(int16_t openedFrom, int firstTab) = nullptr;

class ReportWindow : public AxisWindow {
    Q_OBJECT
public:
    ReportWindow(bool bRotary, const char* objectName);
    ~ReportWindow() override;

    void Form_Activate() override;
    // "Report Generator", " - " and the axis title (or the tag text).
    void mSubSetFormCaption() override;
    // Nothing: the report takes the units when it is built.
    void mSubUpdateScreenToUnitClass();

    // The tools.
    void mSubShowReport();
    void mSubPreviewReport();
    void mSubSetPreviewView(int index);
    void mSubPrintReport();
    // Writes the report held as a PDF file, building one only when none is held; false when it
    // could not.
    bool mbFctSavePdf(const QString& fileName);
    // The Save PDF tool: the save dialog proposes the application's name with ".pdf" in the
    // documents' folder.
    void mSubSavePdfAs();
    // Builds and previews the report again; with keepView the page and zoom shown stay.
    void mSubRefreshPreview(bool keepView);
    // The report with its graph pictures as a word-processor document, opened for the user.
    void mSubCreateWordDocument();
    void mSubToolClick(const QString& key);

    // Controls and state, for the tests and the export.
    QTextEdit* txtReport() const { return mtxtReport; }
    QPlainTextEdit* txtReportCopy() const { return mtxtReportCopy; }
    platform::qt::PrintPreview* vsPrinter() const { return mPreview; }
    platform::qt::ToolBands* ActiveBar1() const { return mBands; }
    bool mbPreviewShown() const;
    const platform::view::PageDocument& document() const { return mDoc; }
    report::ReportWriter& writer() { return mWriter; }
    const report::PreviewState& previewState() const { return mState; }
    QString pageLabel() const;
    // The report's two picture charts (0 performance, 1 time graphs) and the pictures of the last
    // build by key (a null picture: not drawn).
    const platform::view::ChartModel& grpGraph(int index) const { return mGraphs[index == 0 ? 0 : 1]; }
    QImage picture(const std::string& key) const;
    // The graph pages' titles of the last build, and the word-processor document written last.
    const report::GraphPageTitles& graphTitles() const { return mGraphTitles; }
    const std::string& wordDocument() const { return msWordDocument; }

protected:
    void Form_Load() override;
    void updateData(AxisChange what) override;

    // Hooks of the twins.
    // Whether the axis can be reported, with the reasons when it cannot.
    virtual bool mbFctCheckAxis(int16_t axis, std::string& message) = 0;
    // The value Options passes as the window that opened it.
    virtual int16_t mnOptionsOpenedFrom() const = 0;
    // The velocity points of the profile, S-curve or not, in display units.
    virtual void mSubGetVelocityPoints(int16_t axis, bool jerkLimited, std::vector<double>& points) = 0;

private:
    void mSubBuildControls();
    void mSubSetCaptions();
    void mSubSetReportColors();
    void mSubShowOptions();
    // Builds the document; false when the axis check failed (its message then in txtReport).
    bool mbFctBuildDocument(bool showFailure);
    void mSubUpdatePageLabel(bool hide);
    // The state of a window that has built nothing: no document, pictures or preview pages, the
    // text box shown empty, the page label cleared, the zoom and paging tools disabled.
    void mSubClearReport();
    // Shows the document built last from page 1 at the default zoom, with its tools and label.
    void mSubShowBuiltPages();
    // Back to the page (within the pages held) and zoom of before, with their tools and label.
    void mSubKeepPreviewView(const report::PreviewState& before);
    // The zoom, page, tools and label of the preview state.
    void mSubShowPreviewState();
    void mSubApplyToolStates();
    void mSubSetAllToolsEnabled(bool enabled);
    // Draws graph kind 0 (velocity), 1 (torque or force) or 2 (performance) off screen into its
    // picture at the charts' size; a kind that cannot be drawn leaves a null picture.
    void mSubRenderReportGraphs(int16_t kind);
    // The graph pages after the report body, with their pictures and titles.
    void mSubWriteGraphPages();
    QImage headerPicture() const { return mHeader; }

    bool mbFirstActivation = true;
    bool mbBuilding = false;
    bool mbDocumentBuilt = false;
    platform::view::PageDocument mDoc;
    report::ReportWriter mWriter;
    report::PreviewState mState;
    std::unique_ptr<MotorModelBinding> mBinding;       // the selected motor's re-test
    std::unique_ptr<MotorModelBinding> mCurveBinding;  // the performance graph's model curves
    QImage mHeader;
    std::array<platform::view::ChartModel, 2> mGraphs;
    std::map<std::string, QImage> mPictures;
    bool mbLastBuildOk = false;
    report::GraphPageTitles mGraphTitles;
    std::string msWordDocument;
    QString msHeaderText, msFooterText;

    QStackedWidget* mViews = nullptr;
    QTextEdit* mtxtReport = nullptr;
    QPlainTextEdit* mtxtReportCopy = nullptr;
    platform::qt::PrintPreview* mPreview = nullptr;
    platform::qt::ToolBands* mBands = nullptr;
};
