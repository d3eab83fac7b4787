#pragma once
// What the rotary and linear report windows share: the report text box (shown when no preview
// is), the print preview of the report's pages, the hidden text copy, the two tool bands, and
// the building, previewing, paging, printing and saving of the report. The twins differ only
// through the hooks at the end.
#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>

#include "platform/view/page_model.h"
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
    // Text 37 "Report Generator", " - " and the axis title (or the tag text).
    void mSubSetFormCaption() override;
    // Nothing: the report takes the units when it is built.
    void mSubUpdateScreenToUnitClass();

    // The tools.
    void mSubShowReport();
    void mSubPreviewReport();
    void mSubSetPreviewView(int index);
    void mSubPrintReport();
    // Builds the report when none is held and writes it as a PDF file; false when it could not.
    bool mbFctSavePdf(const QString& fileName);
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

protected:
    void Form_Load() override;

    // Hooks of the twins.
    // Whether the axis can be reported, with the reasons when it cannot.
    virtual bool mbFctCheckAxis(int16_t axis, std::string& message) = 0;
    // The value Options passes as the window that opened it.
    virtual int16_t mnOptionsOpenedFrom() const = 0;
    // The graph pages follow the report body here.
    virtual void mSubWriteGraphPages() {}

private:
    void mSubBuildControls();
    void mSubSetCaptions();
    void mSubSetReportColors();
    void mSubShowOptions();
    // Builds the document; false when the axis check failed (its message then in txtReport).
    bool mbFctBuildDocument(bool showFailure);
    void mSubUpdatePageLabel(bool hide);
    void mSubApplyToolStates();
    void mSubSetAllToolsEnabled(bool enabled);
    QImage headerPicture() const { return mHeader; }

    bool mbFirstActivation = true;
    bool mbBuilding = false;
    bool mbDocumentBuilt = false;
    platform::view::PageDocument mDoc;
    report::ReportWriter mWriter;
    report::PreviewState mState;
    std::unique_ptr<MotorModelBinding> mBinding;
    QImage mHeader;
    QString msHeaderText, msFooterText;

    QStackedWidget* mViews = nullptr;
    QTextEdit* mtxtReport = nullptr;
    QPlainTextEdit* mtxtReportCopy = nullptr;
    platform::qt::PrintPreview* mPreview = nullptr;
    platform::qt::ToolBands* mBands = nullptr;
};
