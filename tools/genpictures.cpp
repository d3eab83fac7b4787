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
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <cstdio>

namespace {

// Colours shared by the drawings.
const QColor kInk(40, 52, 66);
// These colours are built before main makes the QGuiApplication. QColor is a plain value class
// that works without it; a global QFont or QPixmap would not be possible here.
const QColor kNavy(31, 78, 140);
const QColor kSteel(150, 162, 176);
const QColor kSteelLight(206, 213, 222);
const QColor kAccent(222, 120, 38);
const QColor kPaper(246, 248, 251);

// Sizes are in pixels, not points, so the lettering fits the pixel coordinates of the drawings
// whatever resolution the platform reports. If the named family is not installed, Qt substitutes
// another one and text widths can change.
QFont font(int pixelSize, bool bold = false, bool condensed = false) {
    QFont f(condensed ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// A servo motor seen from the side: encoder cap, finned body, flange and shaft.
void drawMotor(QPainter& p, QPointF origin, double scale) {
    // The save and restore pair keeps the translation and scaling from leaking into what the
    // caller draws next.
    p.save();
    // Translating before scaling leaves the origin in the caller's units. It marks the upper left
    // corner of the body, not of the whole motor: the encoder cap starts 18 units further left and
    // the flange 4 units higher, both times the scale.
    p.translate(origin);
    p.scale(scale, scale);
    p.setPen(QPen(kInk, 1.5));
    QLinearGradient body(0, 0, 0, 60);
    body.setColorAt(0, kSteelLight);
    body.setColorAt(1, kSteel);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(0, 0, 90, 60), 6, 6);
    // The fins fall at x 24, 36, 48, 60 and 72, inside the 90 wide body.
    for (int i = 1; i < 6; ++i) p.drawLine(QLineF(12 + i * 12, 6, 12 + i * 12, 54));
    p.setBrush(kSteel);
    p.drawRect(QRectF(90, -4, 12, 68));  // flange
    p.setBrush(kSteelLight);
    p.drawRect(QRectF(102, 24, 24, 12));  // shaft
    p.setBrush(kNavy);
    p.drawRect(QRectF(-18, 14, 18, 32));  // encoder cap
    p.restore();
}

// Leadscrew with its carriage, from x0 to x1 on the centre line y.
void drawLeadscrew(QPainter& p, double x0, double x1, double y, double carriageX) {
    p.save();
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kSteelLight);
    p.drawRect(QRectF(x0, y - 5, x1 - x0, 10));
    p.setPen(QPen(kSteel, 1.2));
    // Each thread stroke leans 5 px to the right, so the last one can run up to 3 px past x1. The
    // end bearing covers x1 to x1 + 8 and has to be painted after the thread to hide that.
    for (double x = x0 + 4; x < x1 - 2; x += 7) p.drawLine(QLineF(x, y - 5, x + 5, y + 5));
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kSteel);
    p.drawRect(QRectF(x1, y - 12, 8, 24));  // end bearing
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(carriageX - 24, y - 14, 48, 28), 4, 4);  // carriage
    p.setBrush(kPaper);
    // The table spans y - 21 to y - 14 and so rests exactly on the upper edge of the carriage.
    p.drawRect(QRectF(carriageX - 30, y - 21, 60, 7));  // table on the carriage
    p.restore();
}

// Speed-torque curve: continuous and peak zones with a demand point.
void drawTorqueSpeed(QPainter& p, const QRectF& r) {
    p.save();
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(QLineF(r.left(), r.bottom(), r.right(), r.bottom()));
    p.drawLine(QLineF(r.left(), r.bottom(), r.left(), r.top()));
    // Maps fractions of the plot to picture points, with torque growing upwards while picture y
    // grows downwards. In the splash plot (left 170, bottom 314, 110 x 52) the point 0.45, 0.62
    // lands at x 219.5, y 281.76.
    const auto at = [&](double fx, double fy) {
        return QPointF(r.left() + fx * r.width(), r.bottom() - fy * r.height());
    };
    // The peak curve is closed down to the speed axis, while the continuous one stops at a tenth
    // of the height. Both are stroked with whatever brush the caller left; drawSplash has none set
    // at this point, and a caller with a brush would get filled shapes.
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
    // This point lies between the two curves: at 0.45 of the speed the continuous curve is near
    // 0.43 and the peak at 0.92. The second point, at 0.3 and 0.3, lies below both.
    p.drawEllipse(at(0.45, 0.62), 3.5, 3.5);
    p.drawEllipse(at(0.3, 0.3), 3.5, 3.5);
    p.restore();
}

// The product mark: a motor disk with a shaft and a motion arrow.
void drawMark(QPainter& p, const QRectF& r, const QColor& ground, const QColor& ink) {
    p.save();
    // The mark is a square of the shorter side, set against the left edge and centred vertically.
    // All its parts are fractions of that side, so one routine serves the 25 px logo and the 60 px
    // icon.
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
    // The lower corner of the arrow head lies 0.52 sides below the centre, slightly outside the
    // tile, which ends at 0.5. On the icon that is 32 + 31.2 = y 63.2, still inside the 64 px
    // picture thanks to the 2 px margin its caller leaves. A tighter rectangle would clip the
    // head.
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
    // Just the width is taken from the size. The vertical layout is fixed, 140 px of banner and
    // 288 px of paper making 428, so another height in kDrawings means moving these numbers as
    // well.
    const double w = size.width();
    QLinearGradient sky(0, 0, 0, 140);
    sky.setColorAt(0, QColor(24, 58, 108));
    sky.setColorAt(1, kNavy);
    p.fillRect(QRectF(0, 0, w, 140), sky);
    p.fillRect(QRectF(0, 140, w, 288), kPaper);
    // The strip covers y 138 to 141 and is painted after both bands so that it hides their seam at
    // y 140.
    p.fillRect(QRectF(0, 138, w, 3), kAccent);

    drawMark(p, QRectF(18, 22, 46, 46), QColor(255, 255, 255, 40), Qt::white);
    p.setPen(Qt::white);
    p.setFont(font(30, true));
    // With a point instead of a rectangle, drawText takes y as the baseline, so the letters stand
    // above y 56.
    p.drawText(QPointF(76, 56), QStringLiteral("CorvaneAxiplan"));
    p.setFont(font(13));
    p.setPen(QColor(205, 220, 240));
    p.drawText(QPointF(78, 78), QStringLiteral("Motor and drive sizing for motion axes"));

    // Motor driving a leadscrew axis across the banner.
    drawMotor(p, QPointF(28, 101), 0.5);
    // Start and height follow from the motor just drawn: its shaft ends at 126 units, 28 + 126 *
    // 0.5 = 91, and its shaft centre is at 30 units, 101 + 30 * 0.5 = 116. Moving or rescaling the
    // motor breaks the joint unless these two values move along.
    drawLeadscrew(p, 91, 480, 116, 380);

    // Demand against a motor's curves, right of the Okay button.
    p.fillRect(QRectF(150, 256, 340, 64), QColor(234, 238, 244));
    // The plot ends at x 280 and the text beside it runs from 296 to 486, so both stay on the
    // panel, which ends at 490.
    drawTorqueSpeed(p, QRectF(170, 262, 110, 52));
    p.setPen(kInk);
    p.setFont(font(11));
    p.drawText(QRectF(296, 262, 190, 52), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("Mechanism chain, load, motion profile, motor and drive in one axis."));

    // Track of the progress bar and the footer.
    p.fillRect(QRectF(4, 326, w - 8, 16), QColor(220, 225, 232));
    // The footer fills the rest of the picture, 352 + 76 = 428.
    p.fillRect(QRectF(0, 352, w, 76), QColor(228, 233, 240));
    p.setPen(kSteel);
    p.setFont(font(11));
    // The text box is 16 px narrower than the picture, which becomes the right margin of the
    // right-aligned name.
    p.drawText(QRectF(0, 352, w - 16, 76), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Corvane"));
}

// Logo of the main window, copied by the dialogs (80 x 27).
void drawLogo(QPainter& p, const QSize& size) {
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), Qt::white);
    drawMark(p, QRectF(1, 1, 25, 25), kNavy, Qt::white);
    p.setPen(kNavy);
    p.setFont(font(12, true, true));
    // The mark ends at x 26, and the name gets the 80 - 29 = 51 px beside it, hence the condensed
    // face.
    p.drawText(QRectF(29, 0, size.width() - 29, size.height()), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Corvane"));
}

// Program icon, 64 x 64 with transparency.
void drawIcon(QPainter& p, const QSize& size) {
    // The margin of 2 px on each side gives a mark of 60 px and leaves room for the arrow head
    // that overhangs the tile.
    drawMark(p, QRectF(2, 2, size.width() - 4, size.height() - 4), kNavy, Qt::white);
}

// Tool pictures of the main window's top band, 20 x 20 with transparency.
void drawToolNew(QPainter& p, const QSize&) {
    // Outlines in the small pictures lie on half pixels so that they stay sharp. A 1.2 px pen at x
    // 4.5 covers 3.9 to 5.1, that is pixel 4 fully and a tenth of each neighbour; at x 4 it would
    // smear evenly over two pixels.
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

// The front flap shares its bottom edge with the back and has its top edge shifted to the right,
// which makes the folder look open. It must be painted second. Its corner at x 19 plus half the
// pen reaches 19.6, just inside the 20 px picture.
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

// The picture is built by overpainting: the body first, then the two light plates, then a
// body-coloured slot on the upper plate. The slot is drawn without a pen so that it gets no
// outline.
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
    // A 1 px pen at y 5.5 fills exactly the pixel row from 5 to 6, so these thin lines stay
    // unblurred.
    for (double y : {5.5, 7.5, 9.5, 11.5}) p.drawLine(QPointF(5, y), QPointF(11, y));
}

// The fill is the same yellow as the back of the folder in drawToolOpen; the colour is written out
// in both places, so change them together.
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

// Mechanism chain pictures: every picture is 96 px high, like the motor, with the drive line at
// y 48 and a shaft stub at both edges, so that the pictures of a chain join into one line. The
// normal picture takes the drive in at its left; its pair is the mirror image.
constexpr double kLine = 48;
// Twice kLine, which keeps the drive line at mid-height. Several drawings also use plain y values
// that assume 48, for instance the motor body from 22 to 74, so neither constant can be changed
// alone.
constexpr int kChainHeight = 96;

// Draws an 8 px thick piece of shaft centred on y. It leaves its own pen and brush set, so callers
// choose theirs afterwards. They draw the stubs first, so that the bodies painted later cover the
// inner ends.
void shaft(QPainter& p, double x0, double x1, double y = kLine) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kSteelLight);
    p.drawRect(QRectF(x0, y - 4, x1 - x0, 8));
}

// Lengths at the right are measured back from the width so that the parts meet. At width 120 the
// body runs from 26 to 86, the flange from 86 to 98 and the shaft stub from 98 to the edge.
void chainMotor(QPainter& p, const QSize& s) {
    const double w = s.width();
    shaft(p, 0, 16);
    shaft(p, w - 22, w);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kNavy);
    p.drawRect(QRectF(12, 30, 14, 36));  // encoder cap
    // Gradient points are picture coordinates, not relative to the shape, so they repeat the top
    // and bottom of the body, 22 and 74.
    QLinearGradient body(0, 22, 0, 74);
    body.setColorAt(0, kSteelLight);
    body.setColorAt(1, kSteel);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(26, 22, w - 60, 52), 5, 5);
    // At width 120 this gives fins at x 38, 48, 58, 68 and 78, all short of the body's end at 86.
    for (double x = 38; x < w - 40; x += 10) p.drawLine(QLineF(x, 27, x, 69));
    p.setBrush(kSteel);
    p.drawRect(QRectF(w - 34, 16, 12, 64));  // flange
}

void chainGearbox(QPainter& p, const QSize& s) {
    const double w = s.width();
    shaft(p, 0, 20);
    shaft(p, w - 16, w);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kSteel);
    p.drawRect(QRectF(16, 34, 10, 28));  // input flange, small side
    QLinearGradient body(0, 16, 0, 80);
    body.setColorAt(0, kSteelLight);
    body.setColorAt(1, kSteel);
    p.setBrush(body);
    // The housing widens towards the output, from 18 px on either side of the drive line to 34 px.
    p.drawPolygon(QPolygonF({{26, 30}, {w - 18, 14}, {w - 18, 82}, {26, 66}}));
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    // The centres lie 0.24 of the width apart while the radii add up to a fixed 24 px. At width
    // 104 that is 24.96 px, so the gears just about touch; a wider picture would pull them apart
    // and one under 100 px would make them overlap.
    p.drawEllipse(QPointF(w * 0.42, kLine), 9, 9);    // small gear
    p.drawEllipse(QPointF(w * 0.66, kLine), 15, 15);  // large gear
}

void chainServoReducer(QPainter& p, const QSize& s) {
    const double w = s.width();
    shaft(p, 0, 18);
    shaft(p, w - 16, w);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kAccent);
    p.drawRect(QRectF(14, 26, 12, 44));  // motor adapter
    QLinearGradient body(0, 20, 0, 76);
    body.setColorAt(0, QColor(245, 200, 150));
    body.setColorAt(1, kAccent);
    p.setBrush(body);
    // The body ends at w - 22, exactly where the output flange begins. The flange in turn covers
    // the first 2 px of the output stub.
    p.drawRoundedRect(QRectF(26, 20, w - 48, 56), 10, 10);
    p.setBrush(kSteel);
    p.drawRect(QRectF(w - 22, 30, 8, 36));  // output flange
    p.setPen(Qt::white);
    p.setFont(font(11, true));
    p.drawText(QRectF(26, 20, w - 48, 56), Qt::AlignCenter, QStringLiteral("Q"));
}

void chainBeltPulley(QPainter& p, const QSize& s) {
    const double w = s.width();
    const QPointF small(30, kLine), large(w - 40, kLine);
    shaft(p, 0, 30);
    shaft(p, w - 40, w);
    p.setPen(QPen(kInk, 3));
    p.setBrush(Qt::NoBrush);
    // The belt runs between the top and bottom points of the pulleys, so the offsets 14 and 26
    // must equal their radii. It is drawn before the pulleys, whose discs then cover the ends of
    // the belt and of the shafts.
    p.drawLine(QPointF(small.x(), kLine - 14), QPointF(large.x(), kLine - 26));  // belt
    p.drawLine(QPointF(small.x(), kLine + 14), QPointF(large.x(), kLine + 26));
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kSteel);
    p.drawEllipse(small, 14, 14);
    p.drawEllipse(large, 26, 26);
    p.setBrush(kSteelLight);
    p.drawEllipse(small, 5, 5);
    p.drawEllipse(large, 7, 7);
}

// The hubs are fixed at 14 px each and the flexible element takes what remains. At width 72 they
// cover 16 to 30 and 42 to 56, leaving 12 px between them; the width must stay above 60 for
// anything to remain.
void chainCoupling(QPainter& p, const QSize& s) {
    const double w = s.width();
    shaft(p, 0, 20);
    shaft(p, w - 20, w);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kSteel);
    p.drawRoundedRect(QRectF(16, 28, 14, 40), 3, 3);
    p.drawRoundedRect(QRectF(w - 30, 28, 14, 40), 3, 3);
    p.setBrush(kAccent);
    p.drawRect(QRectF(30, 32, w - 60, 32));  // flexible element
    p.setPen(QPen(kInk, 1));
    for (double x = 34; x < w - 32; x += 5) p.drawLine(QLineF(x, 32, x, 64));
}

void chainDisk(QPainter& p, const QSize& s) {
    const double w = s.width();
    // One shaft runs right through, and the disc painted over it hides the middle, x 22 to 42 at
    // width 64.
    shaft(p, 0, w);
    p.setPen(QPen(kInk, 1.5));
    QLinearGradient face(0, 8, 0, 88);
    face.setColorAt(0, kSteelLight);
    face.setColorAt(1, kSteel);
    p.setBrush(face);
    p.drawRoundedRect(QRectF(w / 2 - 10, 8, 20, 80), 4, 4);
}

void chainGeneric(QPainter& p, const QSize& s) {
    const double w = s.width();
    shaft(p, 0, 20);
    shaft(p, w - 20, w);
    // The dashed outline sets this placeholder apart from the solid bodies of the other
    // mechanisms.
    p.setPen(QPen(kInk, 1.5, Qt::DashLine));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(18, 20, w - 36, 56), 6, 6);
    p.setPen(kNavy);
    p.setFont(font(28, true));
    p.drawText(QRectF(18, 20, w - 36, 56), Qt::AlignCenter, QStringLiteral("?"));
}

// Bearing block at the far end of an output mechanism, carrying the shaft out to the edge.
void endBearing(QPainter& p, double x, double halfHeight) {
    // Here x is the centre of the block, which is 10 px wide, and halfHeight is measured from the
    // drive line both ways.
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kSteel);
    p.drawRect(QRectF(x - 5, kLine - halfHeight, 10, 2 * halfHeight));
}

// At width 168 the near bearing covers 11 to 21, the screw 21 to 151 and the far bearing 149 to
// 159. The far one is painted after the screw and covers its end; the stub behind it carries the
// line to the edge.
void chainLeadscrew(QPainter& p, const QSize& s) {
    const double w = s.width();
    shaft(p, 0, 14);
    shaft(p, w - 10, w);
    endBearing(p, 16, 14);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kSteelLight);
    p.drawRect(QRectF(21, kLine - 5, w - 38, 10));
    p.setPen(QPen(kSteel, 1.2));
    // The limit keeps the thread clear of the far bearing: at width 168 the last stroke starts at
    // 144 and ends at 148, and the bearing begins at 149.
    for (double x = 24; x < w - 20; x += 6) p.drawLine(QLineF(x, kLine - 5, x + 4, kLine + 5));
    endBearing(p, w - 14, 14);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(w * 0.55 - 20, kLine - 14, 40, 28), 4, 4);  // nut
    p.setBrush(kPaper);
    // The table's lower edge, kLine - 14, is the upper edge of the nut.
    p.drawRect(QRectF(w * 0.55 - 28, kLine - 26, 56, 12));  // table
    p.setPen(QPen(kNavy, 2));
    // The travel arrow is part of the drawing, so in the mirrored picture it points the other way,
    // as the drive does.
    p.drawLine(QPointF(w * 0.55 - 14, 12), QPointF(w * 0.55 + 14, 12));
    p.drawLine(QPointF(w * 0.55 + 14, 12), QPointF(w * 0.55 + 9, 8));
    p.drawLine(QPointF(w * 0.55 + 14, 12), QPointF(w * 0.55 + 9, 16));
}

void chainRackPinion(QPainter& p, const QSize& s) {
    const double w = s.width();
    shaft(p, 0, w);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kSteel);
    // The radius of 18 is also the offset of the rack below, so the pinion touches the rack's
    // upper edge at y 66. Change both together.
    p.drawEllipse(QPointF(40, kLine), 18, 18);  // pinion
    p.setBrush(kSteelLight);
    p.drawEllipse(QPointF(40, kLine), 5, 5);
    p.setBrush(kAccent);
    p.drawRect(QRectF(8, kLine + 18, w - 16, 12));  // rack
    p.setPen(QPen(kInk, 1));
    // The tooth strokes rise 4 px above the rack into the pinion, so they come after it.
    for (double x = 12; x < w - 10; x += 6) p.drawLine(QLineF(x, kLine + 18, x + 3, kLine + 14));
    p.setPen(QPen(kNavy, 2));
    p.drawLine(QPointF(w - 50, kLine + 40), QPointF(w - 20, kLine + 40));
    p.drawLine(QPointF(w - 20, kLine + 40), QPointF(w - 25, kLine + 36));
    p.drawLine(QPointF(w - 20, kLine + 40), QPointF(w - 25, kLine + 44));
}

void chainRotaryTable(QPainter& p, const QSize& s) {
    const double w = s.width();
    shaft(p, 0, w);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kSteel);
    p.drawRect(QRectF(w / 2 - 24, kLine - 10, 48, 40));  // base
    QLinearGradient top(0, 14, 0, 38);
    top.setColorAt(0, kSteelLight);
    top.setColorAt(1, kSteel);
    p.setBrush(top);
    p.drawEllipse(QRectF(w / 2 - 40, 14, 80, 24));  // table top
    p.setPen(QPen(kAccent, 2));
    p.setBrush(Qt::NoBrush);
    // Qt measures arcs in sixteenths of a degree, counterclockwise from three o'clock. From 200
    // degrees over 140 degrees is the lower part of the ellipse, the near rim of the table as seen
    // by the viewer.
    p.drawArc(QRectF(w / 2 - 30, 18, 60, 16), 200 * 16, 140 * 16);
}

void chainConveyor(QPainter& p, const QSize& s) {
    const double w = s.width();
    shaft(p, 0, 24);
    shaft(p, w - 24, w);
    p.setPen(QPen(kInk, 3));
    // The belt lies 16 px above and below the drive line, which is the pulley radius, so its
    // straight runs meet the pulleys at their top and bottom points.
    p.drawLine(QPointF(24, kLine - 16), QPointF(w - 24, kLine - 16));
    p.drawLine(QPointF(24, kLine + 16), QPointF(w - 24, kLine + 16));
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kSteel);
    p.drawEllipse(QPointF(24, kLine), 16, 16);
    p.drawEllipse(QPointF(w - 24, kLine), 16, 16);
    p.setBrush(kAccent);
    // The load is 20 px high and starts at kLine - 36, so it stands on the upper run of the belt
    // at kLine - 16.
    p.drawRect(QRectF(w / 2 - 16, kLine - 36, 32, 20));  // load on the belt
}

void chainNipRoll(QPainter& p, const QSize& s) {
    const double w = s.width();
    shaft(p, 0, w);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kSteel);
    p.drawEllipse(QPointF(w / 2, kLine), 16, 16);
    p.setBrush(kSteelLight);
    // The upper roll has its centre 31 px above the lower one and the radii are 16 and 15, so the
    // two meet at y 32. That is also the height of the web line, which therefore passes through
    // the nip.
    p.drawEllipse(QPointF(w / 2, kLine - 31), 15, 15);
    p.setPen(QPen(kNavy, 2));
    p.drawLine(QPointF(4, kLine - 16), QPointF(w - 4, kLine - 16));  // web through the nip
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kInk);
    p.drawEllipse(QPointF(w / 2, kLine), 4, 4);
}

void chainWinderCenter(QPainter& p, const QSize& s) {
    const double w = s.width();
    shaft(p, 0, w);
    p.setPen(QPen(kNavy, 2));
    // The web starts at the top of the roll, kLine - 38, and the roll is painted over its
    // beginning so that it seems to come off the surface.
    p.drawLine(QPointF(w / 2, kLine - 38), QPointF(w, 8));  // web leaving the roll
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(240, 226, 196));
    p.drawEllipse(QPointF(w / 2, kLine), 38, 38);  // roll driven at its centre
    p.setBrush(kSteel);
    p.drawEllipse(QPointF(w / 2, kLine), 9, 9);
}

void chainWinderSurface(QPainter& p, const QSize& s) {
    const double w = s.width();
    shaft(p, 0, w);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kSteel);
    p.drawEllipse(QPointF(w * 0.38, kLine), 16, 16);  // drive drum
    p.setBrush(QColor(240, 226, 196));
    // The top of the roll is at 48 - 28 - 19 = y 1. With half of the 1.5 px pen added it still
    // fits into the picture, but it cannot grow or move up.
    p.drawEllipse(QPointF(w * 0.68, kLine - 28), 19, 19);  // roll riding on the drum
    p.setPen(QPen(kNavy, 2));
    p.drawLine(QPointF(w * 0.38 - 16, kLine + 4), QPointF(0, kLine + 40));
}

void chainLinearActuator(QPainter& p, const QSize& s) {
    const double w = s.width();
    shaft(p, 0, 12);
    shaft(p, w - 8, w);
    p.setPen(QPen(kInk, 1.5));
    QLinearGradient body(0, 30, 0, 66);
    body.setColorAt(0, QColor(245, 200, 150));
    body.setColorAt(1, kAccent);
    p.setBrush(body);
    p.drawRect(QRectF(12, kLine - 16, w - 20, 32));  // profile housing
    p.setBrush(kPaper);
    // The carriage spans y 20 to 32 and so stands on the housing, whose upper edge is kLine - 16.
    p.drawRect(QRectF(w * 0.5 - 24, kLine - 28, 48, 12));  // carriage
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(16, kLine), QPointF(w - 12, kLine));
}

using DrawFn = void (*)(QPainter&, const QSize&);

// A chain picture's normal drawing and its pair, by the file names of both.
struct ChainDrawing {
    // The ending of the name decides the file format in save, for this name and for the other two.
    const char* normal;
    const char* mirror;  // nullptr: no pair
    // Height is the same for all chain pictures, so a row gives just the width. The drawings
    // combine fixed parts with parts measured from the right edge, so a much smaller width would
    // turn some rectangles inside out.
    int width;
    DrawFn draw;
    const char* tool;  // the palette tool drawn from it, or nullptr
};

// The column, not the digit in the name, tells which picture is the drawn one. For the motor, the
// centre winder, the servo reducer and the linear actuator it is the file ending in 1, for the
// other pairs the one ending in 2. Swapping two names in a row would make the chain show that
// mechanism facing the wrong way.
const ChainDrawing kChainDrawings[] = {
    {"RotaryMotor1.BMP", "RotaryMotor2.BMP", 120, chainMotor, nullptr},
    {"BeltPulley2.BMP", "BeltPulley1.BMP", 120, chainBeltPulley, "ToolBeltPulley.png"},
    {"Conveyor2.BMP", "Conveyor1.BMP", 160, chainConveyor, "ToolConveyor.png"},
    {"Coupling2.BMP", "Coupling1.BMP", 72, chainCoupling, "ToolCoupling.png"},
    {"Disk2.BMP", "Disk1.BMP", 64, chainDisk, "ToolDisk.png"},
    {"Gearbox2.BMP", "Gearbox1.BMP", 104, chainGearbox, "ToolGearbox.png"},
    {"Leadscrew2.BMP", "Leadscrew1.BMP", 168, chainLeadscrew, "ToolLeadscrew.png"},
    {"RackPinion2.BMP", "RackPinion1.BMP", 144, chainRackPinion, "ToolRackPinion.png"},
    {"RotaryTable2.BMP", "RotaryTable1.BMP", 112, chainRotaryTable, "ToolRotaryTable.png"},
    {"NipRoll2.BMP", "NipRoll1.BMP", 88, chainNipRoll, "ToolNipRoll.png"},
    {"WinderCenter1.BMP", "WinderCenter2.BMP", 112, chainWinderCenter, "ToolWinder1.png"},
    {"WinderSurface.BMP", nullptr, 120, chainWinderSurface, "ToolWinder2.png"},
    {"Generic2.BMP", "Generic1.BMP", 96, chainGeneric, "ToolGeneric.png"},
    {"ServoReducer1.BMP", "ServoReducer2.BMP", 104, chainServoReducer, "ToolCorvaneGear.png"},
    {"LinearActuator1.BMP", "LinearActuator2.BMP", 168, chainLinearActuator, "ToolCorvaneActuator.png"},
};

// Renders one row at full size: on white for the bitmap files, on a clear ground for the palette
// picture, which needs transparency around the mechanism.
QImage drawChain(const ChainDrawing& d, bool transparent) {
    QImage image(d.width, kChainHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the fill is needed for the transparent case too.
    image.fill(transparent ? QColor(Qt::transparent) : QColor(Qt::white));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Each picture has its own painter, so the drawing functions may leave pen, brush and font
    // changed; nothing carries over into the next picture, and each starts with no brush.
    d.draw(p, image.size());
    return image;
}

// A palette picture, 40 x 28: the chain picture fitted into it.
QImage toolPicture(const ChainDrawing& d) {
    // Drawn afresh rather than taken from the bitmap, because that one already has a white ground.
    const QImage chain = drawChain(d, true);
    QImage image(40, 28, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The tighter side sets the scale. A 120 x 96 picture is limited by its height and becomes 35
    // x 28, placed 2.5 px from the left; a 168 x 96 one would need 49 px of width at that height,
    // so its width is cut to 40 and the free space goes above and below.
    const QImage fitted = chain.scaled(image.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.drawImage(QPointF((40 - fitted.width()) / 2.0, (28 - fitted.height()) / 2.0), fitted);
    return image;
}

// The Buffer tool's own picture: a clipboard.
void drawToolBuffer(QPainter& p, const QSize&) {
    // The size in kDrawings is 40 x 28, the same as toolPicture produces, so this tool lines up
    // with the mechanisms. The board is centred on x 20.
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(200, 160, 100));
    p.drawRoundedRect(QRectF(11, 2.5, 18, 24), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(14, 6.5, 12, 17));
    p.setBrush(kSteel);
    p.drawRect(QRectF(16, 1, 8, 4));
    p.setPen(QPen(kSteel, 1));
    for (double y : {10.5, 13.5, 16.5, 19.5}) p.drawLine(QPointF(16, y), QPointF(24, y));
}

// Top bar of the design windows, 20 x 20.
void drawToolAnalyze(QPainter& p, const QSize&) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 12, 15));
    p.setPen(QPen(kSteel, 1));
    for (double y : {6.5, 9.5, 12.5}) p.drawLine(QPointF(5, y), QPointF(12, y));
    p.setPen(QPen(kNavy, 2));
    // Without a brush the lens stays clear and the lines of the sheet show through it. The handle
    // starts about where the circle ends on its lower right diagonal.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12.5, 11.5), 4, 4);
    p.drawLine(QPointF(15.5, 14.5), QPointF(18.5, 18));
}

void drawToolClearMotor(QPainter& p, const QSize&) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kSteel);
    p.drawRoundedRect(QRectF(2.5, 6.5, 12, 9), 2, 2);
    p.drawRect(QRectF(14.5, 9.5, 3, 3));
    p.setPen(QPen(QColor(200, 40, 40), 2.2));
    // The red stroke comes last so that it crosses out the motor.
    p.drawLine(QPointF(4, 3), QPointF(18, 18));
}

void drawToolDatabase(QPainter& p, const QSize&) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kSteelLight);
    // The sides come first, then the lid over their upper edge. The lid's box is centred on y 4.5,
    // the top of the rectangle, and the lowest arc's box on y 16.5, its bottom, so the curves end
    // exactly at the corners. Arcs from 180 over 180 degrees are the lower halves.
    p.drawRect(QRectF(3.5, 4.5, 13, 12));
    p.setBrush(kNavy);
    p.drawEllipse(QRectF(3.5, 1.5, 13, 6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(3.5, 7.5, 13, 6), 180 * 16, 180 * 16);
    p.drawArc(QRectF(3.5, 13.5, 13, 6), 180 * 16, 180 * 16);
}

// Shared by the append, insert, replace and copy pictures. It leaves its pen and fill set, so a
// caller that draws something else afterwards picks its own. In the first three the accent fill
// marks the element the command brings in.
void drawChainBox(QPainter& p, QRectF r, const QColor& fill) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(fill);
    p.drawRect(r);
}

void drawToolAppend(QPainter& p, const QSize&) {
    drawChainBox(p, QRectF(1.5, 6.5, 6, 7), kSteel);
    drawChainBox(p, QRectF(12.5, 6.5, 6, 7), kAccent);
    p.setPen(QPen(kInk, 1.2));
    // The link joins the facing edges of the boxes, x 7.5 and 12.5.
    p.drawLine(QPointF(7.5, 10), QPointF(12.5, 10));
}

void drawToolInsert(QPainter& p, const QSize&) {
    drawChainBox(p, QRectF(0.5, 9.5, 5, 6), kSteel);
    drawChainBox(p, QRectF(14.5, 9.5, 5, 6), kSteel);
    drawChainBox(p, QRectF(7.5, 9.5, 5, 6), kAccent);
    p.setPen(QPen(kAccent, 2));
    p.drawLine(QPointF(10, 1), QPointF(10, 7));
    p.drawLine(QPointF(10, 7), QPointF(7.5, 4.5));
    p.drawLine(QPointF(10, 7), QPointF(12.5, 4.5));
}

void drawToolReplace(QPainter& p, const QSize&) {
    drawChainBox(p, QRectF(1.5, 2.5, 8, 7), kSteel);
    drawChainBox(p, QRectF(10.5, 10.5, 8, 7), kAccent);
    p.setPen(QPen(kNavy, 1.6));
    p.setBrush(Qt::NoBrush);
    // Two quarter arcs, the upper right one from 0 to 90 degrees and the lower left one from 180
    // to 270, suggest the exchange between the two boxes.
    p.drawArc(QRectF(5, 5, 11, 11), 0, 90 * 16);
    p.drawArc(QRectF(4, 4, 11, 11), 180 * 16, 90 * 16);
}

void drawToolCut(QPainter& p, const QSize&) {
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(5.5, 15), 3, 3);
    p.drawEllipse(QPointF(14.5, 15), 3, 3);
    // The blades mirror each other about x 10, the middle between the two handles, and cross
    // there.
    p.drawLine(QPointF(7.5, 12.5), QPointF(14, 2));
    p.drawLine(QPointF(12.5, 12.5), QPointF(6, 2));
}

void drawToolCopy(QPainter& p, const QSize&) {
    drawChainBox(p, QRectF(2.5, 2.5, 10, 12), Qt::white);
    // The second sheet must follow the first, as its fill hides the overlapped corner.
    drawChainBox(p, QRectF(7.5, 6.5, 10, 12), kSteelLight);
}

// Header band of the design windows, 20 x 20: calculated inertia, data entry complete (tick)
// and incomplete (cross), edit.
void drawToolInertia(QPainter& p, const QSize&) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kSteelLight);
    p.drawEllipse(QPointF(10, 10), 8, 8);
    p.setPen(kNavy);
    p.setFont(font(11, true));
    p.drawText(QRectF(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("J"));
}

void drawToolTick(QPainter& p, const QSize&) {
    // The tick is an open path and gets no fill because a new painter has no brush. The round cap
    // and join soften the 3 px stroke at its ends and its bend.
    p.setPen(QPen(QColor(0, 140, 60), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(3, 10.5);
    tick.lineTo(8, 15.5);
    tick.lineTo(17, 4.5);
    p.drawPath(tick);
}

void drawToolCross(QPainter& p, const QSize&) {
    p.setPen(QPen(QColor(200, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(16, 16));
    p.drawLine(QPointF(16, 4), QPointF(4, 16));
}

void drawToolEdit(QPainter& p, const QSize&) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kAccent);
    p.drawPolygon(QPolygonF({{3, 17}, {4.5, 12.5}, {14, 3}, {17, 6}, {7.5, 15.5}}));
}

// The refusal signal, 32 x 32.
void drawRefusal(QPainter& p, const QSize&) {
    p.setPen(QPen(QColor(170, 20, 20), 2));
    p.setBrush(QColor(220, 40, 40));
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    // The strokes end 6 px from the centre in both directions, about 8.5 px along the diagonal.
    // With the round cap that is 10.5 px, well inside the disc's radius of 14.
    p.drawLine(QPointF(10, 10), QPointF(22, 22));
    p.drawLine(QPointF(22, 10), QPointF(10, 22));
}

// Header of the report's first page, 480 x 64: the mark and the program's name on a light band.
void drawReportHeader(QPainter& p, const QSize& size) {
    const double w = size.width(), h = size.height();
    p.fillRect(QRectF(0, 0, w, h), Qt::white);
    // The line covers y 58 to 61 at height 64, which leaves 3 px of white under it and keeps it
    // clear of the mark above.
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
    // Must agree with the ending of the name: the table gives transparency to the PNG rows and an
    // opaque ground to the BMP rows. The flag picks the pixel format and the ending picks the file
    // format, and neither is checked against the other.
    bool transparent;
    // Same signature as DrawFn. The drawings for fixed small sizes ignore the size argument, so
    // changing width or height in the table crops or pads them instead of scaling them.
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
    {"ToolBuffer.png", 40, 28, true, drawToolBuffer},
    {"ToolAnalyze.png", 20, 20, true, drawToolAnalyze},
    {"ToolClearMotor.png", 20, 20, true, drawToolClearMotor},
    {"ToolDatabase.png", 20, 20, true, drawToolDatabase},
    {"ToolAppend.png", 20, 20, true, drawToolAppend},
    {"ToolInsert.png", 20, 20, true, drawToolInsert},
    {"ToolReplace.png", 20, 20, true, drawToolReplace},
    {"ToolCut.png", 20, 20, true, drawToolCut},
    {"ToolCopy.png", 20, 20, true, drawToolCopy},
    {"ToolInertia.png", 20, 20, true, drawToolInertia},
    {"ToolTick.png", 20, 20, true, drawToolTick},
    {"ToolCross.png", 20, 20, true, drawToolCross},
    {"ToolEdit.png", 20, 20, true, drawToolEdit},
    {"Refusal.png", 32, 32, true, drawRefusal},
};

bool save(const QImage& image, const QDir& folder, const char* name) {
    const QString file = QString::fromLatin1(name);
    // The comparison is case sensitive: a name ending in .bmp in small letters would get PNG
    // content. The table spells its bitmaps .BMP.
    const bool bmp = file.endsWith(QStringLiteral(".BMP"));
    // Bitmaps are written without an alpha channel. Nothing is lost, as drawChain has put an
    // opaque white ground under them; the palette pictures keep their transparency.
    const QImage out =
        bmp ? image.convertToFormat(QImage::Format_RGB888) : image.convertToFormat(QImage::Format_ARGB32);
    return out.save(folder.filePath(file), bmp ? "BMP" : "PNG");
}

// The chain bitmaps, their mirror images and the palette pictures.
int writeChainDrawings(const QDir& folder) {
    int failures = 0;
    // Reports a failed file and counts it but lets the loop go on, so that one run names all the
    // files that could not be written.
    const auto check = [&](bool ok, const char* name) {
        if (!ok) {
            std::fprintf(stderr, "genpictures: cannot write %s\n", name);
            ++failures;
        }
    };
    for (const ChainDrawing& d : kChainDrawings) {
        const QImage normal = drawChain(d, false);
        check(save(normal, folder, d.normal), d.normal);
        // The flip is horizontal, so the drive line stays at the same height and the mirrored
        // picture still joins its neighbours. Rows without a pair skip this step.
        if (d.mirror != nullptr) check(save(normal.mirrored(true, false), folder, d.mirror), d.mirror);
        if (d.tool != nullptr) check(save(toolPicture(d), folder, d.tool), d.tool);
    }
    return failures;
}

// Counterpart of drawChain and save for the pictures in kDrawings, which have their own sizes and
// neither a mirror image nor a palette picture.
bool writeDrawing(const Drawing& d, const QDir& folder) {
    QImage image(d.width, d.height, d.transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(d.transparent ? QColor(Qt::transparent) : QColor(Qt::white));
    {
        // The inner block ends the painter before the image is converted and saved, so that
        // painting on it is finished by then.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        d.draw(p, image.size());
    }
    const QString name = QString::fromLatin1(d.name);
    // The text after the last dot in capitals is the format name for Qt: Splash.BMP gives BMP and
    // Icon.png gives PNG.
    const QString suffix = name.section('.', -1).toUpper();
    const QImage out =
        d.transparent ? image.convertToFormat(QImage::Format_ARGB32) : image.convertToFormat(QImage::Format_RGB888);
    // The temporary byte array lives until the end of this statement, so the pointer to its
    // characters stays valid during the save.
    return out.save(folder.filePath(name), suffix.toLatin1().constData());
}

}  // namespace

int main(int argc, char** argv) {
    // Fonts need the application object, so it must exist before the first text is drawn. It also
    // takes Qt's own options out of argc and argv, which is why the count is checked afterwards:
    // with "-platform offscreen out" argc drops from 4 to 2.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: genpictures <output folder>\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    // Creates the folder with any missing parents, and also succeeds when it is already there.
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
    failures += writeChainDrawings(folder);
    // Any number of failed pictures gives exit code 1, as does a folder that cannot be created;
    // wrong usage gives 2. Pictures written before or after a failure stay in the folder.
    return failures == 0 ? 0 : 1;
}
