// The six court figures: a king, a queen and a jack in two colour sets, each drawn double-ended in a 47 x 74 cell.
#include "output.h"
#include "paint.h"

#include <QPainterPath>

#include "cardshape.h"

#include <cmath>

namespace {

// The figure functions work in these cell units, since the painter is scaled before they run. Only
// the part above y = 37 is drawn; the rest comes from turning it.
constexpr int CellW = 47, CellH = 74;
constexpr int Scale = 4;  // drawn large, then reduced, for clean edges at card size

enum class Court { King, Queen, Jack };

// Holds just what differs between the two sets. The queen's hair uses the hair colour as it is,
// the jack's a darker shade, and the king's hair and beard are fixed greys.
struct Colours {
    QColor robe, robeDark, accent, accentDark, hair;
};

const QColor gold(236, 186, 40), goldDark(150, 100, 10), skin(252, 216, 180), skinDark(200, 140, 100);
const QColor line(30, 24, 20), ermine(255, 255, 255);

// The black-suit set wears blue with red, the red-suit set red with blue.
Colours colourSet(int row) {
    // The two sets hold the same four clothing colours with robe and accent exchanged; only the
    // hair is new. Any row other than 0 gets the red robe.
    if (row == 0) return {QColor(34, 64, 172), QColor(16, 30, 96), QColor(206, 28, 36), QColor(120, 10, 16), QColor(70, 44, 26)};
    return {QColor(206, 28, 36), QColor(120, 10, 16), QColor(34, 64, 172), QColor(16, 30, 96), QColor(170, 104, 30)};
}

// The width is in cell units, so the default 0.55 is 2.2 pixels wide in the large picture before
// it is reduced.
QPen pen(double w = 0.55) { return QPen(line, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Leaves its pen and brush set on the painter. Code that draws directly afterwards has to choose
// its own, or it inherits the outline pen and this fill.
void shape(QPainter& p, const QPainterPath& path, const QBrush& fill) {
    p.setPen(pen());
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath poly(std::initializer_list<QPointF> points) {
    QPainterPath path;
    // addPolygon does not join the last point to the first, so without closing the path the
    // outline would lack one side.
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// The robe over the shoulders: body, a gold-trimmed front panel and a pattern of little marks.
void robe(QPainter& p, const Colours& c, double cx, bool ermineCollar) {
    // Shoulders, falling away to a wide hem at the middle band.
    QPainterPath body;
    // The neck and shoulders follow cx, but the hem is fixed at 1.5 to 45.5. An off-centre figure
    // therefore still fills the width of the cell, with one side of the robe sloping out further
    // than the other.
    body.moveTo(cx - 6, 20.5);
    body.cubicTo(cx - 10, 20.8, cx - 13, 22, cx - 14, 25);
    body.lineTo(1.5, 37);
    body.lineTo(45.5, 37);
    body.lineTo(cx + 14, 25);
    body.cubicTo(cx + 13, 22, cx + 10, 20.8, cx + 6, 20.5);
    body.closeSubpath();
    shape(p, body, c.robe);
    // Folds.
    p.setPen(QPen(c.robeDark, 0.6));
    for (double t : {0.35, 0.7}) {
        // Each t gives one fold on either side, leaning out according to the room there. For the
        // king, cx = 27 and t = 0.7 take the left fold from x = 15 to 3.45 and the right one from
        // 39 to 44.95.
        p.drawLine(QPointF(cx - 12, 26), QPointF(cx - 12 - t * (cx - 10.5), 37));
        p.drawLine(QPointF(cx + 12, 26), QPointF(cx + 12 + t * (35.5 - cx), 37));
    }
    // A gold hem along the band.
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    // Comes before the front panel, which covers the middle of the hem.
    p.drawRect(QRectF(1.5, 34.8, 44, 1.4));
    // Front panel in the accent colour with gold edges.
    QPainterPath panel = poly({{cx - 5, 21}, {cx + 5, 21}, {cx + 7.5, 37}, {cx - 7.5, 37}});
    shape(p, panel, c.accent);
    p.setPen(QPen(gold, 1.1));
    p.drawLine(QPointF(cx - 5, 21.5), QPointF(cx - 7.3, 37));
    p.drawLine(QPointF(cx + 5, 21.5), QPointF(cx + 7.3, 37));
    // Gold chevrons down the panel.
    p.setPen(QPen(gold, 0.7));
    // The chevrons start at y = 25, 28.5, 32 and 35.5; the clip set in figure() trims the last one
    // at 37. The brush is still the accent left by shape(), so the filled inside of each V merges
    // with the panel.
    for (double y = 25; y < 37; y += 3.5) {
        QPainterPath v;
        v.moveTo(cx - 3.5, y);
        v.lineTo(cx, y + 1.8);
        v.lineTo(cx + 3.5, y);
        p.drawPath(v);
    }
    // Little gold dots on the robe.
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    for (double y : {28.0, 32.0})
        for (double dx : {-11.5, -15.5, 11.5, 15.5}) {
            // The offsets grow with y to follow the widening robe: 11.5 becomes 9.2 at y = 28 and
            // 13.8 at y = 32. Dots too near the cell's sides are dropped, such as the king's at 27
            // + 18.6 = 45.6.
            const double x = cx + dx * (y - 20) / 10;
            if (x > 3 && x < 44) p.drawEllipse(QPointF(x, y), 0.7, 0.7);
        }
    if (ermineCollar) {
        QPainterPath collar;
        collar.moveTo(cx - 11, 22.5);
        collar.cubicTo(cx - 6, 26, cx + 6, 26, cx + 11, 22.5);
        collar.cubicTo(cx + 6, 19.5, cx - 6, 19.5, cx - 11, 22.5);
        shape(p, collar, ermine);
        p.setPen(Qt::NoPen);
        p.setBrush(line);
        // Five spots, 4 apart, with the middle one set 0.6 lower to follow the sag of the collar.
        for (double x = cx - 8; x <= cx + 8; x += 4) p.drawEllipse(QPointF(x, 23 + (std::abs(x - cx) < 1 ? 0.6 : 0)), 0.55, 0.8);
    }
}

// Every feature is an offset from the centre (cx, cy) of a head 10.4 wide and 12 high. The head is
// filled opaquely, so hair behind it must be drawn earlier, and a fringe, beard or hat later.
void face(QPainter& p, double cx, double cy, bool smile) {
    QPainterPath head;
    head.addEllipse(QPointF(cx, cy), 5.2, 6.0);
    shape(p, head, skin);
    p.setPen(Qt::NoPen);
    p.setBrush(line);
    p.drawEllipse(QPointF(cx - 2.0, cy - 0.6), 0.7, 0.55);
    p.drawEllipse(QPointF(cx + 2.0, cy - 0.6), 0.7, 0.55);
    p.setPen(QPen(line, 0.45));
    p.drawLine(QPointF(cx - 3.0, cy - 2.0), QPointF(cx - 1.0, cy - 2.2));
    p.drawLine(QPointF(cx + 1.0, cy - 2.2), QPointF(cx + 3.0, cy - 2.0));
    p.setPen(QPen(skinDark, 0.55));
    p.drawLine(QPointF(cx, cy - 0.5), QPointF(cx - 0.6, cy + 1.6));
    p.drawLine(QPointF(cx - 0.6, cy + 1.6), QPointF(cx + 0.5, cy + 1.8));
    p.setPen(QPen(QColor(190, 40, 50), 0.7, Qt::SolidLine, Qt::RoundCap));
    QPainterPath mouth;
    mouth.moveTo(cx - 1.6, cy + 3.1);
    // Only the control point moves with the smile. The middle of the curve lies halfway between
    // its ends and that point, so it sits 3.65 below cy when smiling and 3.35 otherwise.
    mouth.quadTo(cx, cy + (smile ? 4.2 : 3.6), cx + 1.6, cy + 3.1);
    // The brush still holds the dark eye colour; left in place, it would fill the space between
    // the lips' curve and its chord.
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 140, 140, 110));
    p.drawEllipse(QPointF(cx - 3.2, cy + 1.8), 1.1, 0.8);
    p.drawEllipse(QPointF(cx + 3.2, cy + 1.8), 1.1, 0.8);
}

void jewel(QPainter& p, const QPointF& at, const QColor& colour, double r = 0.9) {
    p.setPen(QPen(goldDark, 0.3));
    p.setBrush(colour);
    p.drawEllipse(at, r, r);
}

// An arm in the accent colour from the shoulder to the hand, with a gold cuff.
void sleeve(QPainter& p, const Colours& c, const QPointF& shoulder, const QPointF& hand) {
    // A dark line with a narrower one on top leaves an outline 0.5 wide on both sides of the
    // sleeve.
    p.setPen(QPen(line, 4.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shoulder, hand);
    p.setPen(QPen(c.accent, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shoulder, hand);
    // The cuff sits a quarter of the way from the hand to the shoulder: for the king's (16, 24.5)
    // and (12.5, 29) that is (13.375, 27.875).
    const QPointF cuff = hand + (shoulder - hand) * 0.25;
    p.setPen(QPen(gold, 1.1));
    // Dividing by the length gives a unit vector, so the two points must not coincide. Turned by a
    // right angle and scaled to 1.7 each way, it makes the cuff 3.4 long, just over the sleeve's
    // 3.2.
    const QPointF along = (shoulder - hand) / std::hypot(shoulder.x() - hand.x(), shoulder.y() - hand.y());
    const QPointF across(-along.y() * 1.7, along.x() * 1.7);
    p.drawLine(cuff - across, cuff + across);
}

// The king stands right of centre because his pip goes in the upper left corner, which figure()
// blanks. Parts are painted from back to front, so the order of the blocks decides what covers
// what.
void king(QPainter& p, const Colours& c) {
    const double cx = 27;
    robe(p, c, cx, true);
    // The arm holding the sceptre across the robe.
    sleeve(p, c, QPointF(cx - 11, 24.5), QPointF(12.5, 29));
    // The same line twice, dark and wide, then gold and thin, gives the shaft its edge. The hand
    // follows, so that it closes over the shaft.
    p.setPen(QPen(goldDark, 1.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5, 36), QPointF(13.6, 21));
    p.setPen(QPen(gold, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5, 36), QPointF(13.6, 21));
    QPainterPath hand;
    hand.addEllipse(QPointF(12.4, 29), 2.0, 1.7);
    shape(p, hand, skin);
    // Orb and cross atop the sceptre.
    p.setPen(QPen(goldDark, 0.5));
    // The top of the orb is at 17.7, below the blanked corner square, whose last row is 16.
    // Raising the sceptre would get it cut.
    p.setBrush(art::sphere(QPointF(14, 19.8), 2.2, gold));
    p.drawEllipse(QPointF(14, 19.8), 2.1, 2.1);
    p.setPen(QPen(goldDark, 0.7));
    p.drawLine(QPointF(14, 17.7), QPointF(14, 17.1));
    // Hair at the sides, then the face and the full beard.
    QPainterPath hair;
    // Wider than the face by 1.4 on each side, so only a rim shows once the face is drawn over it.
    hair.addEllipse(QPointF(cx, 13), 6.6, 6.4);
    shape(p, hair, QColor(236, 236, 240));
    face(p, cx, 13.2, false);
    QPainterPath beard;
    beard.moveTo(cx - 5.1, 14);
    beard.cubicTo(cx - 5.5, 20, cx - 2.5, 23.5, cx, 24.2);
    beard.cubicTo(cx + 2.5, 23.5, cx + 5.5, 20, cx + 5.1, 14);
    beard.cubicTo(cx + 3.5, 17.5, cx + 2.0, 15.5, cx, 16.2);
    beard.cubicTo(cx - 2.0, 15.5, cx - 3.5, 17.5, cx - 5.1, 14);
    shape(p, beard, QColor(240, 240, 244));
    p.setPen(QPen(QColor(160, 160, 170), 0.4));
    // The strands start at 0.8 of their final offset and so fan out slightly downwards.
    for (double dx : {-2.5, 0.0, 2.5}) p.drawLine(QPointF(cx + dx * 0.8, 18), QPointF(cx + dx, 22));
    // Moustache.
    QPainterPath moustache;
    moustache.moveTo(cx, 15.6);
    moustache.cubicTo(cx - 2, 14.6, cx - 3.5, 15.6, cx - 4, 17);
    moustache.cubicTo(cx - 2.5, 16.4, cx - 1.2, 16.8, cx, 16.4);
    moustache.cubicTo(cx + 1.2, 16.8, cx + 2.5, 16.4, cx + 4, 17);
    moustache.cubicTo(cx + 3.5, 15.6, cx + 2, 14.6, cx, 15.6);
    shape(p, moustache, QColor(225, 225, 230));
    // The crown: a band and five points with jewels.
    QPainterPath crown = poly({{cx - 6.5, 8.5}, {cx - 7.5, 2.2}, {cx - 4.5, 5}, {cx - 2, 1.2}, {cx, 4.4}, {cx + 2, 1.2},
                               {cx + 4.5, 5}, {cx + 7.5, 2.2}, {cx + 6.5, 8.5}});
    shape(p, crown, art::gold(QPointF(cx, 1), QPointF(cx, 9)));
    p.setPen(pen(0.5));
    p.setBrush(c.accent);
    p.drawRect(QRectF(cx - 6.5, 7.0, 13, 1.8));
    for (double dx : {-4.0, 0.0, 4.0}) jewel(p, QPointF(cx + dx, 7.9), dx == 0 ? QColor(40, 170, 70) : ermine, 0.75);
    // These positions repeat the tips of the crown polygon, outer ones at y = 2.2 and inner ones
    // at 1.2, and have to change with it.
    for (double dx : {-7.5, -2.0, 2.0, 7.5}) jewel(p, QPointF(cx + dx, dx == -7.5 || dx == 7.5 ? 2.2 : 1.2), ermine, 0.6);
}

// The queen stands left of centre, leaving the upper right corner free for the pip. Her rose stays
// under that square: its top is at 20.2 - 2.3 = 17.9.
void queen(QPainter& p, const Colours& c) {
    const double cx = 20;
    // Long hair falling to the shoulders, behind everything.
    QPainterPath hair;
    hair.moveTo(cx - 6.5, 24);
    hair.cubicTo(cx - 8.5, 16, cx - 7, 6.5, cx, 6.5);
    hair.cubicTo(cx + 7, 6.5, cx + 8.5, 16, cx + 6.5, 24);
    hair.closeSubpath();
    shape(p, hair, c.hair);
    // Drawn over the hair, so the shoulders hide the ends of the locks.
    robe(p, c, cx, false);
    // A lace neckline.
    QPainterPath lace;
    lace.moveTo(cx - 8, 21.5);
    lace.cubicTo(cx - 4, 26.5, cx + 4, 26.5, cx + 8, 21.5);
    lace.lineTo(cx + 6, 21);
    lace.cubicTo(cx + 3, 23.5, cx - 3, 23.5, cx - 6, 21);
    lace.closeSubpath();
    shape(p, lace, QColor(250, 250, 240));
    jewel(p, QPointF(cx, 24.6), c.accent, 1.0);
    face(p, cx, 14.2, true);
    // Fringe.
    QPainterPath fringe;
    // The fringe covers the top of the face, and the tiara then covers the upper edge of the
    // fringe, so these three must keep their order.
    fringe.moveTo(cx - 5.3, 12.5);
    fringe.cubicTo(cx - 4.5, 8.3, cx + 4.5, 8.3, cx + 5.3, 12.5);
    fringe.cubicTo(cx + 2, 10.2, cx - 2, 10.2, cx - 5.3, 12.5);
    shape(p, fringe, c.hair);
    // Tiara.
    QPainterPath tiara = poly({{cx - 5.5, 9.3}, {cx - 4.5, 5.4}, {cx - 2.3, 7.2}, {cx, 3.4}, {cx + 2.3, 7.2}, {cx + 4.5, 5.4}, {cx + 5.5, 9.3}});
    shape(p, tiara, art::gold(QPointF(cx, 3), QPointF(cx, 9.5)));
    jewel(p, QPointF(cx, 6.9), c.accent, 0.85);
    jewel(p, QPointF(cx, 3.4), ermine, 0.55);
    // A rose held up in the hand.
    sleeve(p, c, QPointF(cx + 11, 24.5), QPointF(33.5, 30.5));
    p.setPen(QPen(QColor(30, 120, 40), 0.8));
    // The stem is laid down before the hand and the flower, which hide its lower end and its tip.
    p.drawLine(QPointF(33.4, 31), QPointF(36, 21.5));
    QPainterPath leaf;
    leaf.moveTo(34.8, 26);
    leaf.quadTo(38.2, 24.5, 39.2, 26.5);
    leaf.quadTo(36.6, 27.8, 34.8, 26);
    shape(p, leaf, QColor(50, 160, 60));
    QPainterPath hand;
    hand.addEllipse(QPointF(33.6, 30.5), 2.0, 1.7);
    shape(p, hand, skin);
    QPainterPath rose;
    rose.addEllipse(QPointF(36.2, 20.2), 2.6, 2.3);
    shape(p, rose, art::sphere(QPointF(36.2, 20.2), 2.6, QColor(220, 30, 60)));
    p.setPen(QPen(QColor(120, 0, 20), 0.4));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, so this is a 300 degree curl, open for the
    // last 60.
    p.drawArc(QRectF(35.0, 19.2, 2.4, 2.0), 0, 300 * 16);
}

// Uses the queen's layout, with the figure at cx = 20 and the upper right corner kept free. The
// tip of the halberd, at y = 17.4, is as high as the weapon can go without being cut by the
// blanked square.
void jack(QPainter& p, const Colours& c) {
    const double cx = 20;
    const QColor hairColour = c.hair.darker(160);  // darker than the queen's
    // Shoulder-length hair.
    QPainterPath hair;
    hair.moveTo(cx - 6, 21);
    hair.cubicTo(cx - 7.5, 15, cx - 6.5, 7.5, cx, 7.5);
    hair.cubicTo(cx + 6.5, 7.5, cx + 7.5, 15, cx + 6, 21);
    hair.closeSubpath();
    shape(p, hair, hairColour);
    robe(p, c, cx, false);
    // A pleated collar.
    QPainterPath collar;
    collar.moveTo(cx - 8, 21.5);
    collar.lineTo(cx + 8, 21.5);
    collar.lineTo(cx + 5, 25);
    collar.lineTo(cx, 23.8);
    collar.lineTo(cx - 5, 25);
    collar.closeSubpath();
    shape(p, collar, QColor(250, 250, 240));
    // A halberd held up on the right.
    sleeve(p, c, QPointF(cx + 11, 24.5), QPointF(37.8, 29.5));
    p.setPen(QPen(QColor(110, 70, 30), 1.3, Qt::SolidLine, Qt::RoundCap));
    // The shaft comes first, so that the blade, the tip and the hand all lie over it.
    p.drawLine(QPointF(38.6, 36), QPointF(37.2, 20));
    QPainterPath blade = poly({{37.3, 20.5}, {42.5, 21.8}, {43.5, 25.5}, {37.5, 24}});
    shape(p, blade, art::chrome(QPointF(37, 20), QPointF(44, 26)));
    QPainterPath tip = poly({{36.5, 20.5}, {37.1, 17.4}, {37.9, 20.5}});
    shape(p, tip, art::chrome(QPointF(36, 17), QPointF(39, 21)));
    QPainterPath hand;
    hand.addEllipse(QPointF(37.8, 29.5), 1.9, 1.6);
    shape(p, hand, skin);
    face(p, cx, 14.6, true);
    // Curled moustache of a young rogue.
    p.setPen(QPen(hairColour.darker(140), 0.6, Qt::SolidLine, Qt::RoundCap));
    // face() leaves the cheek colour in the brush, which would otherwise fill in the moustache.
    p.setBrush(Qt::NoBrush);
    QPainterPath tache;
    tache.moveTo(cx - 2.8, 17.6);
    tache.quadTo(cx - 1.2, 16.3, cx, 17.0);
    tache.quadTo(cx + 1.2, 16.3, cx + 2.8, 17.6);
    p.drawPath(tache);
    // A flat cap in the accent colour with a feather.
    QPainterPath cap;
    cap.moveTo(cx - 7.5, 10.5);
    cap.cubicTo(cx - 7, 5.5, cx + 7, 4.5, cx + 8.5, 9.5);
    cap.cubicTo(cx + 4, 11.5, cx - 3, 12, cx - 7.5, 10.5);
    shape(p, cap, c.accent);
    p.setPen(QPen(gold, 0.9));
    p.drawLine(QPointF(cx - 6.5, 10.3), QPointF(cx + 7.5, 9.3));
    QPainterPath feather;
    feather.moveTo(cx - 4, 7.5);
    feather.cubicTo(cx - 9, 3, cx - 13, 4, cx - 15, 8);
    feather.cubicTo(cx - 11, 6.5, cx - 8, 7, cx - 4, 8.8);
    feather.closeSubpath();
    shape(p, feather, QColor(250, 250, 250));
    p.setPen(QPen(QColor(170, 170, 180), 0.35));
    p.drawLine(QPointF(cx - 4.5, 8.2), QPointF(cx - 14, 7.4));
}

// One double-ended figure: the upper half drawn, the lower half the upper turned about the centre.
QImage figure(Court court, int row) {
    const Colours c = colourSet(row);
    QImage half(CellW * Scale, CellH * Scale, QImage::Format_RGB32);
    half.fill(Qt::white);
    {
        QPainter p(&half);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(Scale, Scale);
        // Set after the scaling, so it is in cell units: x from 1 to 46 and y from 1 to 37. It
        // keeps the outermost pixels free for the frame and cuts off whatever hangs below the
        // middle.
        p.setClipRect(QRectF(1, 1, CellW - 2, 36));
        switch (court) {
        case Court::King: king(p, c); break;
        case Court::Queen: queen(p, c); break;
        case Court::Jack: jack(p, c); break;
        }
        // The dividing band across the middle.
        p.setClipping(false);
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        // Fills exactly row 36, the last one that is kept. The half-turn below copies it to row
        // 37, so the finished band is two pixels high.
        p.drawRect(QRectF(1, 36, CellW - 2, 1));
    }
    QImage small = half.scaled(CellW, CellH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage cell = small.copy();
    // Row y takes row 73 - y with its columns reversed: 37 comes from 36, and 73 from 0. Rows
    // below 36 of the reduced picture are never read.
    for (int y = 37; y < CellH; ++y)
        for (int x = 0; x < CellW; ++x) cell.setPixel(x, y, small.pixel(CellW - 1 - x, CellH - 1 - y));
    // The corner pips are laid over these squares; they must find white there.
    const bool pipsLeftTop = court == Court::King;
    // A square starting at 2 covers pixels 2 to 16, one starting at 31 covers 31 to 45, just short
    // of the frame at 46. The king is blanked at top left and bottom right, the other two at top
    // right and bottom left.
    const QRect upper = pipsLeftTop ? QRect(2, 2, 15, 15) : QRect(31, 2, 15, 15);
    const QRect lower = pipsLeftTop ? QRect(31, 57, 15, 15) : QRect(2, 57, 15, 15);
    for (const QRect& r : {upper, lower})
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) cell.setPixel(x, y, qRgb(255, 255, 255));
    QPainter p(&cell);
    p.setPen(QColor(0, 0, 0));
    p.setBrush(Qt::NoBrush);
    // drawRect with a one-pixel pen also paints the column and row at x + width and y + height,
    // hence the - 1 to stay inside the cell. It comes last so that nothing overlaps the frame.
    p.drawRect(0, 0, CellW - 1, CellH - 1);
    return cell;
}

}  // namespace

void writeCardCourts(Output& out) {
    QImage sheet = art::canvas(3 * CellW, 2 * CellH, Qt::white);
    QPainter p(&sheet);
    const Court columns[3] = {Court::King, Court::Queen, Court::Jack};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) p.drawImage(col * CellW, row * CellH, figure(columns[col], row));
    // Finishes painting before the sheet is handed on. The sheet is 141 x 148, with one suit
    // colour set per row and king, queen and jack from left to right.
    p.end();
    out.picture(kezzo::card_file::Faces, sheet);
}
