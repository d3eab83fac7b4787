// Picture generator: draws the program's pictures as simple schematic drawings and writes them
// into the given folder (the program folder's Images/).
//   genpictures <output folder>
// Run on the offscreen platform (QT_QPA_PLATFORM=offscreen).
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>

#include <algorithm>
#include <cstdio>

namespace {

// Colours shared by the drawings.
const QColor kInk(40, 52, 66);
const QColor kNavy(31, 78, 140);
const QColor kSteel(150, 162, 176);
const QColor kSteelLight(206, 213, 222);
const QColor kAccent(222, 120, 38);
const QColor kPaper(246, 248, 251);

QFont font(int pixelSize, bool bold = false, bool condensed = false) {
    QFont f(condensed ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// A servo motor seen from the side: encoder cap, finned body, flange and shaft.
void drawMotor(QPainter& p, QPointF origin, double scale) {
    p.save();
    p.translate(origin);
    p.scale(scale, scale);
    p.setPen(QPen(kInk, 1.5));
    QLinearGradient body(0, 0, 0, 60);
    body.setColorAt(0, kSteelLight);
    body.setColorAt(1, kSteel);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(0, 0, 90, 60), 6, 6);
    for (int i = 1; i < 6; ++i) p.drawLine(QLineF(12 + i * 12, 6, 12 + i * 12, 54));
    p.setBrush(kSteel);
    p.drawRect(QRectF(90, -4, 12, 68));                 // flange
    p.setBrush(kSteelLight);
    p.drawRect(QRectF(102, 24, 24, 12));                // shaft
    p.setBrush(kNavy);
    p.drawRect(QRectF(-18, 14, 18, 32));                // encoder cap
    p.restore();
}

// Leadscrew with its carriage, from x0 to x1 on the centre line y.
void drawLeadscrew(QPainter& p, double x0, double x1, double y, double carriageX) {
    p.save();
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kSteelLight);
    p.drawRect(QRectF(x0, y - 5, x1 - x0, 10));
    p.setPen(QPen(kSteel, 1.2));
    for (double x = x0 + 4; x < x1 - 2; x += 7) p.drawLine(QLineF(x, y - 5, x + 5, y + 5));
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kSteel);
    p.drawRect(QRectF(x1, y - 12, 8, 24));                          // end bearing
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(carriageX - 24, y - 14, 48, 28), 4, 4);  // carriage
    p.setBrush(kPaper);
    p.drawRect(QRectF(carriageX - 30, y - 21, 60, 7));              // table on the carriage
    p.restore();
}

// Speed-torque curve: continuous and peak zones with a demand point.
void drawTorqueSpeed(QPainter& p, const QRectF& r) {
    p.save();
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(QLineF(r.left(), r.bottom(), r.right(), r.bottom()));
    p.drawLine(QLineF(r.left(), r.bottom(), r.left(), r.top()));
    const auto at = [&](double fx, double fy) { return QPointF(r.left() + fx * r.width(), r.bottom() - fy * r.height()); };
    QPainterPath peak(at(0, 0.92));
    peak.lineTo(at(0.55, 0.92));
    peak.quadTo(at(0.8, 0.75), at(0.95, 0.2));
    peak.lineTo(at(0.95, 0));
    QPainterPath cont(at(0, 0.45));
    cont.lineTo(at(0.7, 0.42));
    cont.quadTo(at(0.88, 0.35), at(0.93, 0.1));
    p.setPen(QPen(kAccent, 2));
    p.drawPath(peak);
    p.setPen(QPen(kNavy, 2));
    p.drawPath(cont);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(at(0.45, 0.62), 3.5, 3.5);
    p.drawEllipse(at(0.3, 0.3), 3.5, 3.5);
    p.restore();
}

// The product mark: a motor disk with a shaft and a motion arrow.
void drawMark(QPainter& p, const QRectF& r, const QColor& ground, const QColor& ink) {
    p.save();
    const double s = std::min(r.width(), r.height());
    const QPointF c(r.left() + s * 0.42, r.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawRoundedRect(QRectF(r.left(), r.center().y() - s / 2, s, s), s * 0.18, s * 0.18);
    p.setBrush(ink);
    p.drawEllipse(c, s * 0.27, s * 0.27);
    p.setBrush(ground);
    p.drawEllipse(c, s * 0.1, s * 0.1);
    p.setBrush(ink);
    p.drawRect(QRectF(c.x() + s * 0.2, c.y() - s * 0.05, s * 0.3, s * 0.1));  // shaft
    p.setBrush(kAccent);
    QPainterPath arrow;
    arrow.moveTo(r.left() + s * 0.14, r.center().y() + s * 0.36);
    arrow.lineTo(r.left() + s * 0.78, r.center().y() + s * 0.36);
    arrow.lineTo(r.left() + s * 0.78, r.center().y() + s * 0.28);
    arrow.lineTo(r.left() + s * 0.9, r.center().y() + s * 0.4);
    arrow.lineTo(r.left() + s * 0.78, r.center().y() + s * 0.52);
    arrow.lineTo(r.left() + s * 0.78, r.center().y() + s * 0.44);
    arrow.lineTo(r.left() + s * 0.14, r.center().y() + s * 0.44);
    arrow.closeSubpath();
    p.drawPath(arrow);
    p.restore();
}

// Splash background, 510 x 428: the window's labels lie on the light middle band (version at
// y 146, notices from y 174 to 247), Okay at the lower left and the bar at y 328 to 340.
void drawSplash(QPainter& p, const QSize& size) {
    const double w = size.width();
    QLinearGradient sky(0, 0, 0, 140);
    sky.setColorAt(0, QColor(24, 58, 108));
    sky.setColorAt(1, kNavy);
    p.fillRect(QRectF(0, 0, w, 140), sky);
    p.fillRect(QRectF(0, 140, w, 288), kPaper);
    p.fillRect(QRectF(0, 138, w, 3), kAccent);

    drawMark(p, QRectF(18, 22, 46, 46), QColor(255, 255, 255, 40), Qt::white);
    p.setPen(Qt::white);
    p.setFont(font(30, true));
    p.drawText(QPointF(76, 56), QStringLiteral("CorvaneAxiplan"));
    p.setFont(font(13));
    p.setPen(QColor(205, 220, 240));
    p.drawText(QPointF(78, 78), QStringLiteral("Motor and drive sizing for motion axes"));

    // Motor driving a leadscrew axis across the banner.
    drawMotor(p, QPointF(28, 101), 0.5);
    drawLeadscrew(p, 91, 480, 116, 380);

    // Demand against a motor's curves, right of the Okay button.
    p.fillRect(QRectF(150, 256, 340, 64), QColor(234, 238, 244));
    drawTorqueSpeed(p, QRectF(170, 262, 110, 52));
    p.setPen(kInk);
    p.setFont(font(11));
    p.drawText(QRectF(296, 262, 190, 52), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("Mechanism chain, load, motion profile, motor and drive in one axis."));

    // Track of the progress bar and the footer.
    p.fillRect(QRectF(4, 326, w - 8, 16), QColor(220, 225, 232));
    p.fillRect(QRectF(0, 352, w, 76), QColor(228, 233, 240));
    p.setPen(kSteel);
    p.setFont(font(11));
    p.drawText(QRectF(0, 352, w - 16, 76), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Corvane"));
}

// Logo of the main window, copied by the dialogs (80 x 27).
void drawLogo(QPainter& p, const QSize& size) {
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), Qt::white);
    drawMark(p, QRectF(1, 1, 25, 25), kNavy, Qt::white);
    p.setPen(kNavy);
    p.setFont(font(12, true, true));
    p.drawText(QRectF(29, 0, size.width() - 29, size.height()), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Corvane"));
}

// Program icon, 64 x 64 with transparency.
void drawIcon(QPainter& p, const QSize& size) {
    drawMark(p, QRectF(2, 2, size.width() - 4, size.height() - 4), kNavy, Qt::white);
}

// Tool pictures of the main window's top band, 20 x 20 with transparency.
void drawToolNew(QPainter& p, const QSize&) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::white);
    QPainterPath sheet;
    sheet.moveTo(4.5, 1.5);
    sheet.lineTo(12.5, 1.5);
    sheet.lineTo(16.5, 5.5);
    sheet.lineTo(16.5, 18.5);
    sheet.lineTo(4.5, 18.5);
    sheet.closeSubpath();
    p.drawPath(sheet);
    p.drawLine(QPointF(12.5, 1.5), QPointF(12.5, 5.5));
    p.drawLine(QPointF(12.5, 5.5), QPointF(16.5, 5.5));
    p.setPen(QPen(kAccent, 2));
    p.drawLine(QPointF(10.5, 9), QPointF(10.5, 16));
    p.drawLine(QPointF(7, 12.5), QPointF(14, 12.5));
}

void drawToolOpen(QPainter& p, const QSize&) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(240, 200, 110));
    QPainterPath back;
    back.moveTo(1.5, 4.5);
    back.lineTo(7.5, 4.5);
    back.lineTo(9.5, 6.5);
    back.lineTo(16.5, 6.5);
    back.lineTo(16.5, 16.5);
    back.lineTo(1.5, 16.5);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(250, 222, 150));
    QPainterPath front;
    front.moveTo(4.5, 9.5);
    front.lineTo(19, 9.5);
    front.lineTo(16.5, 16.5);
    front.lineTo(1.5, 16.5);
    front.closeSubpath();
    p.drawPath(front);
}

void drawToolSave(QPainter& p, const QSize&) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kNavy);
    p.drawRoundedRect(QRectF(2.5, 2.5, 15, 15), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 2.5, 9, 6));
    p.setBrush(kSteelLight);
    p.drawRect(QRectF(5.5, 11.5, 9, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawRect(QRectF(11, 3.5, 2, 4));
}

void drawToolHelp(QPainter& p, const QSize&) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kNavy);
    p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
    p.setPen(Qt::white);
    p.setFont(font(14, true));
    p.drawText(QRectF(1.5, 1.5, 17, 17), Qt::AlignCenter, QStringLiteral("?"));
}

// Pictures of the axis tree's items, 16 x 16: closed, open and the mark of the active view.
void drawTreeClosed(QPainter& p, const QSize&) {
    p.setPen(QPen(kSteel, 1));
    p.setBrush(kPaper);
    p.drawRect(QRectF(3.5, 2.5, 9, 11));
    p.setPen(QPen(kSteelLight, 1));
    for (double y : {5.5, 7.5, 9.5, 11.5}) p.drawLine(QPointF(5, y), QPointF(11, y));
}

void drawTreeOpen(QPainter& p, const QSize&) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(240, 200, 110));
    QPainterPath folder;
    folder.moveTo(1.5, 3.5);
    folder.lineTo(6.5, 3.5);
    folder.lineTo(8, 5);
    folder.lineTo(14.5, 5);
    folder.lineTo(14.5, 13.5);
    folder.lineTo(1.5, 13.5);
    folder.closeSubpath();
    p.drawPath(folder);
}

void drawTreeLeaf(QPainter& p, const QSize&) {
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    QPainterPath arrow;
    arrow.moveTo(3, 3);
    arrow.lineTo(13, 8);
    arrow.lineTo(3, 13);
    arrow.closeSubpath();
    p.drawPath(arrow);
}

// Header of the report's first page, 480 x 64: the mark and the program's name on a light band.
void drawReportHeader(QPainter& p, const QSize& size) {
    const double w = size.width(), h = size.height();
    p.fillRect(QRectF(0, 0, w, h), Qt::white);
    p.fillRect(QRectF(0, h - 6, w, 3), kAccent);
    drawMark(p, QRectF(8, 8, 44, 44), kNavy, Qt::white);
    p.setPen(kNavy);
    p.setFont(font(22, true));
    p.drawText(QRectF(64, 4, w - 72, 34), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("CorvaneAxiplan"));
    p.setPen(kSteel);
    p.setFont(font(10));
    p.drawText(QRectF(66, 36, w - 72, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Axis sizing report"));
}

struct Drawing {
    const char* name;
    int width;
    int height;
    bool transparent;
    void (*draw)(QPainter&, const QSize&);
};

// Every picture the program reads from Images/.
const Drawing kDrawings[] = {
    {"Splash.BMP", 510, 428, false, drawSplash},
    {"Logo.BMP", 80, 27, false, drawLogo},
    {"ReportHeader.BMP", 480, 64, false, drawReportHeader},
    {"Icon.png", 64, 64, true, drawIcon},
    {"ToolNew.png", 20, 20, true, drawToolNew},
    {"ToolOpen.png", 20, 20, true, drawToolOpen},
    {"ToolSave.png", 20, 20, true, drawToolSave},
    {"ToolHelp.png", 20, 20, true, drawToolHelp},
    {"TreeClosed.png", 16, 16, true, drawTreeClosed},
    {"TreeOpen.png", 16, 16, true, drawTreeOpen},
    {"TreeLeaf.png", 16, 16, true, drawTreeLeaf},
};

bool writeDrawing(const Drawing& d, const QDir& folder) {
    QImage image(d.width, d.height, d.transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(d.transparent ? QColor(Qt::transparent) : QColor(Qt::white));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        d.draw(p, image.size());
    }
    const QString name = QString::fromLatin1(d.name);
    const QString suffix = name.section('.', -1).toUpper();
    const QImage out = d.transparent ? image.convertToFormat(QImage::Format_ARGB32) : image.convertToFormat(QImage::Format_RGB888);
    return out.save(folder.filePath(name), suffix.toLatin1().constData());
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: genpictures <output folder>\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "genpictures: cannot create %s\n", argv[1]);
        return 1;
    }
    int failures = 0;
    for (const Drawing& d : kDrawings) {
        if (!writeDrawing(d, folder)) {
            std::fprintf(stderr, "genpictures: cannot write %s\n", d.name);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
