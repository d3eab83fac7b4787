#pragma once
// The page model painted with QPainter: onto a page of a preview, a printer or a PDF file, in the
// report's fixed-pitch face (Liberation Mono, else the first of Courier New, Courier and the
// system's fixed face that the machine has), and a print preview over QPrintPreviewWidget that
// shows a page model's pages with a zoom in percent.
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>

#include "platform/view/page_model.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QPrintPreviewWidget;

namespace platform::qt {

// The picture of a key.
using PictureSource = std::function<QImage(const std::string& key)>;

// The report's font family on this machine.
QString msFctReportFontFamily();

// Paints page n (from 1) of the document, with its running texts, onto a painter whose device
// shows the whole sheet at dpiX x dpiY.
void mSubPaintPage(QPainter& painter, const view::PageDocument& doc, int n, double dpiX, double dpiY,
                   const PictureSource& pictures);
// Paints every page onto a printer or PDF writer whose page layout is the document's sheet with
// no margins; false when painting could not start.
bool mbFctPaintDocument(QPagedPaintDevice& device, const view::PageDocument& doc, const PictureSource& pictures);
// Sets the printer's sheet to the document's paper, margins 0, full page.
void mSubSetPrinterPage(QPrinter& printer, const view::PageDocument& doc);
// Writes the document as a PDF file; false when the file could not be written.
bool mbFctWritePdf(const QString& fileName, const view::PageDocument& doc, const PictureSource& pictures,
                   const QString& title);

class PrintPreview : public QWidget {
    Q_OBJECT
public:
    explicit PrintPreview(QWidget* parent = nullptr);
    ~PrintPreview() override;

    // Shows the document's pages (nullptr: none) from page 1.
    void setDocument(const view::PageDocument* doc, PictureSource pictures);
    int PageCount() const;
    int PreviewPage() const;
    void setPreviewPage(int page);
    // Percent of the sheet's real size.
    double Zoom() const { return mdZoom; }
    void setZoom(double percent);

    QPrintPreviewWidget* previewWidget() const { return mPreview; }

private:
    void paintRequested(QPrinter* printer);

    QPrinter* mPrinter = nullptr;
    QPrintPreviewWidget* mPreview = nullptr;
    const view::PageDocument* mDoc = nullptr;
    PictureSource mPictures;
    double mdZoom = 70;
};

}  // namespace platform::qt
