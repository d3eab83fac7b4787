/*
 * Draws a page model measured in twips through QPainter. The painter is scaled so that one logical
 * unit is one twip, and the same painting code then serves the preview, a printer and a PDF at
 * their own resolutions. Preview and PDF both end in mbFctPaintDocument, which runs one painter
 * over the pages and calls mSubPaintPage for each. The device must already have the document's
 * sheet with zero margins, since positions count from the sheet's corner. PrintPreview keeps a
 * pointer to the document and repaints from it whenever the preview widget asks.
 */
#include "platform/qt/print_preview.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QVBoxLayout>

namespace platform::qt {

namespace {

constexpr int kRunningTextSize = 8;

// The lowest byte is red, then green, then blue: 0xFF8000 gives red 0, green 128, blue 255. The
// top byte is ignored.
QColor colourOf(int32_t c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff); }

// The size is set in pixels because the scaled painter makes one pixel one twip; a point size
// would be converted by the device's resolution and then scaled again. Qt refuses a pixel size of
// 0 or less, hence the minimum of 1.
QFont reportFont(int sizeTwips, bool bold, bool italic, bool underline) {
    QFont font(msFctReportFontFamily());
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(std::max(sizeTwips, 1));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    // Glyphs at their design widths, so that columns line up at every zoom.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

// Twips become points at 20 to the point: 11906 x 16838 gives 595.3 x 841.9. ExactMatch keeps Qt
// from snapping to a standard paper of nearly this size. Callers pass Portrait even for a wide
// sheet, as Landscape would swap width and height.
QPageSize pageSizeOf(const view::PageDocument& doc) {
    return QPageSize(QSizeF(doc.PageWidth() / 20.0, doc.PageHeight() / 20.0), QPageSize::Point, QString(),
                     QPageSize::ExactMatch);
}

void paintRunningText(QPainter& p, const view::PageDocument& doc, const std::string& pattern, int page, int top,
                      int height) {
    if (pattern.empty()) return;
    const view::RunningText t = view::mFctRunningText(pattern, page);
    p.setFont(reportFont(kRunningTextSize * view::kTwipsPerPoint, false, false, false));
    p.setPen(Qt::black);
    // All three parts share this one band between the side margins and differ only in alignment,
    // so long texts can run into each other.
    const QRect band(doc.LeftMargin(), top, doc.PageWidth() - doc.RightMargin() - doc.LeftMargin(), height);
    p.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(t.Left));
    p.drawText(band, Qt::AlignHCenter | Qt::AlignVCenter, QString::fromStdString(t.Centre));
    p.drawText(band, Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(t.Right));
}

}  // namespace

QString msFctReportFontFamily() {
    // Looked up once, at the first call, and kept for the rest of the run. The font database needs
    // the application object to exist by then.
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const char* name : {"Liberation Mono", "Courier New", "Courier"})
            if (families.contains(QString::fromLatin1(name), Qt::CaseInsensitive)) return QString::fromLatin1(name);
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    }();
    return family;
}

void mSubPaintPage(QPainter& p, const view::PageDocument& doc, int n, double dpiX, double dpiY,
                   const PictureSource& pictures) {
    const view::Page* page = doc.page(n);
    if (page == nullptr) return;
    // The painter is shared by all pages of a document; without this save and the restore at the
    // end, the scale would multiply from page to page.
    p.save();
    // At 1200 dpi the factor is 1200 / 1440 = 0.833, so a 10 point font of 200 units becomes 166.7
    // device pixels, which is 10 points again.
    p.scale(dpiX / view::kTwipsPerInch, dpiY / view::kTwipsPerInch);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Pictures come first so that rules and texts lie on top of them. An empty source or a null
    // image leaves the place blank.
    for (const view::PagePicture& pic : page->Pictures) {
        const QImage image = pictures ? pictures(pic.Picture) : QImage();
        // A QRect made from two points includes both corners, hence the -1: Left 100 and Right 300
        // give a width of 200.
        if (!image.isNull())
            p.drawImage(QRect(QPoint(pic.Left, pic.Top), QPoint(pic.Right - 1, pic.Bottom - 1)), image);
    }
    p.setPen(QPen(Qt::black, 15));
    for (const view::PageRule& r : page->Rules) p.drawLine(r.X1, r.Y1, r.X2, r.Y2);
    for (const view::PageText& t : page->Texts) {
        if (t.Text.empty()) continue;
        const int size = t.FontSize * view::kTwipsPerPoint;
        p.setFont(reportFont(size, t.Bold, t.Italic, t.Underline));
        p.setPen(colourOf(t.Color));
        // The line's box is one pitch high; the text sits on its baseline inside it.
        const int pitch = view::mnFctLinePitch(t.FontSize);
        p.drawText(QRect(t.X, t.Y, doc.PageWidth() - t.X, pitch), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                   QString::fromStdString(t.Text));
    }
    // Both bands stay 60 twips clear of the body. The header's starts at the sheet's top edge, the
    // footer's ends at its bottom edge.
    paintRunningText(p, doc, doc.Header, n, 0, doc.TopMargin() - 60);
    paintRunningText(p, doc, doc.Footer, n, doc.PageHeight() - doc.BottomMargin() + 60, doc.BottomMargin() - 60);
    p.restore();
}

bool mbFctPaintDocument(QPagedPaintDevice& device, const view::PageDocument& doc, const PictureSource& pictures) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const double dpiX = device.logicalDpiX(), dpiY = device.logicalDpiY();
    for (int n = 1; n <= doc.PageCount(); ++n) {
        // The device opens on its first page, so a break here for page 1 would leave an empty
        // sheet in front.
        if (n > 1) device.newPage();
        mSubPaintPage(painter, doc, n, dpiX, dpiY, pictures);
    }
    return painter.end();
}

void mSubSetPrinterPage(QPrinter& printer, const view::PageDocument& doc) {
    // Puts the origin at the sheet's corner instead of the printable area's, which the page
    // model's coordinates rely on.
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(pageSizeOf(doc), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

bool mbFctWritePdf(const QString& fileName, const view::PageDocument& doc, const PictureSource& pictures,
                   const QString& title) {
    QPdfWriter writer(fileName);
    writer.setResolution(1200);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("CorvaneAxiplan"));
    writer.setPageLayout(QPageLayout(pageSizeOf(doc), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    return mbFctPaintDocument(writer, doc, pictures);
}

PrintPreview::PrintPreview(QWidget* parent) : QWidget(parent) {
    mPrinter = new QPrinter(QPrinter::HighResolution);
    mPrinter->setOutputFormat(QPrinter::PdfFormat);  // the preview needs no printer
    mPreview = new QPrintPreviewWidget(mPrinter, this);
    mPreview->setObjectName("vsPrinterPages");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mPreview);
    connect(mPreview, &QPrintPreviewWidget::paintRequested, this, &PrintPreview::paintRequested);
    mPreview->setZoomMode(QPrintPreviewWidget::CustomZoom);
}

// QPrinter is not a QObject, so no parent frees it; the preview widget and the layout go with this
// widget.
PrintPreview::~PrintPreview() { delete mPrinter; }

// The document is not copied: it must stay alive until another one, or nullptr, is set. The
// pointer and the printer's sheet must be in place before updatePreview, which calls back into
// paintRequested.
void PrintPreview::setDocument(const view::PageDocument* doc, PictureSource pictures) {
    mDoc = doc;
    mPictures = std::move(pictures);
    if (mDoc != nullptr) mSubSetPrinterPage(*mPrinter, *mDoc);
    mPreview->updatePreview();
    setZoom(mdZoom);
    mPreview->setCurrentPage(1);
}

int PrintPreview::PageCount() const { return mDoc == nullptr ? 0 : mPreview->pageCount(); }

int PrintPreview::PreviewPage() const { return mPreview->currentPage(); }

void PrintPreview::setPreviewPage(int page) { mPreview->setCurrentPage(page); }

void PrintPreview::setZoom(double percent) {
    mdZoom = percent;
    // In the fit modes the widget works out its own factor; the custom mode keeps the one given
    // here, 0.7 for 70 percent.
    mPreview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    mPreview->setZoomFactor(percent / 100.0);
}

void PrintPreview::paintRequested(QPrinter* printer) {
    if (mDoc == nullptr || mDoc->PageCount() == 0) return;
    mbFctPaintDocument(*printer, *mDoc, mPictures);
}

}  // namespace platform::qt
