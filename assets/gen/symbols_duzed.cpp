// Theme "Duzed uzu Zivo": the bank vault. Wild gold bars, diamond, money bag, safe, coins, banknote,
// key and the free-spins star.
#include "paint.h"
#include "symbols.h"

#include <cmath>

using namespace art;
using namespace kit;

namespace {

// One gold ingot seen from the front and a little above: a top face and a front face.
void ingot(QPainter& p, const QPointF& frontTopLeft, double width, double height, bool small) {
    // The given point is the front face's top left corner, and the lid rises above it by depth. A
    // 28 x 13 bar has its lid 7.15 units high and drawn in by 4.48 at each side, so it stands
    // 20.15 units tall in all.
    const double inset = width * 0.16, depth = height * 0.55;
    const QPointF a = frontTopLeft;
    QPainterPath top;
    top.moveTo(a);
    top.lineTo(a + QPointF(inset, -depth));
    top.lineTo(a + QPointF(width - inset, -depth));
    top.lineTo(a + QPointF(width, 0));
    top.closeSubpath();
    QPainterPath front;
    front.addRect(QRectF(a, QSizeF(width, height)));
    // The front goes first and the lid second, so the lid's outline lies on top along the edge
    // they share.
    shape(p, front, gold(a, a + QPointF(0, height)), small, QColor(90, 50, 0));
    QLinearGradient lid(a + QPointF(0, -depth), a);
    lid.setColorAt(0, QColor(255, 250, 200));
    lid.setColorAt(1, QColor(255, 200, 60));
    shape(p, top, lid, small, QColor(90, 50, 0));
}

void wildGold(QPainter& p, bool small) {
    p.save();
    QRadialGradient glow(QPointF(32, 34), 32);
    // The glow fades to zero alpha at its own radius, so the circle shows no edge against the
    // background.
    glow.setColorAt(0, QColor(255, 230, 120, 170));
    glow.setColorAt(1, QColor(255, 230, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(32, 34), 32, 32);
    p.restore();
    // The two lower bars come first and the upper one last. Their lids begin at y = 36.85 and the
    // upper front reaches down to y = 40, so it covers the back of both lids and seems to rest on
    // them.
    ingot(p, QPointF(3, 44), 28, 13, small);
    ingot(p, QPointF(33, 44), 28, 13, small);
    ingot(p, QPointF(18, 27), 28, 13, small);
    // The small plaque is larger and reaches down to y = 25, over the upper bar's lid. Inside the
    // insets the word gets 50 x 13 units instead of 34 x 10.
    const QRectF plaque = small ? QRectF(3, 6, 58, 19) : QRectF(9, 3, 46, 16);
    QPainterPath sign;
    sign.addRoundedRect(plaque, 4, 4);
    QLinearGradient red(plaque.topLeft(), plaque.bottomLeft());
    red.setColorAt(0, QColor(255, 90, 70));
    red.setColorAt(0.5, QColor(210, 0, 0));
    red.setColorAt(1, QColor(120, 0, 0));
    shape(p, sign, red, small);
    labelInBox(p, "WILD", font("DejaVu Sans", 14, QFont::Black), plaque.adjusted(small ? 4 : 6, 3, small ? -4 : -6, -3),
               QColor(255, 240, 130), ink, small ? 1.6 : 1.0);
    sparkle(p, QPointF(52, 29), small ? 8 : 7);
    sparkle(p, QPointF(10, 37), small ? 6 : 5);
}

void diamond(QPainter& p, bool small) {
    // These five points are the silhouette, and the five below cut it into facets: t1 and t2 lie
    // on the top edge, m1 to m3 on the widest line at y = 26. Facets share these points, so moving
    // one keeps them joined without gaps.
    const QPointF tl(12, 14), tr(52, 14), l(3, 26), r(61, 26), bottom(32, 60);
    const QPointF t1(22, 14), t2(42, 14), m1(18, 26), m2(32, 26), m3(46, 26);
    // Facets are filled without an outline of their own; neighbouring colours alone mark the edges
    // between them.
    auto facet = [&](std::initializer_list<QPointF> pts, const QColor& c) {
        QPainterPath f;
        f.addPolygon(QPolygonF(QList<QPointF>(pts)));
        f.closeSubpath();
        p.fillPath(f, c);
    };
    facet({tl, t1, m1, l}, QColor(190, 230, 255));
    facet({t1, t2, m2}, QColor(255, 255, 255));
    facet({t1, m1, m2}, QColor(150, 210, 250));
    facet({t2, m2, m3}, QColor(120, 190, 245));
    facet({t2, tr, r, m3}, QColor(90, 160, 235));
    facet({l, m1, bottom}, QColor(120, 190, 250));
    facet({m1, m2, bottom}, QColor(220, 245, 255));
    facet({m2, m3, bottom}, QColor(70, 140, 225));
    facet({m3, r, bottom}, QColor(40, 100, 200));
    // The silhouette is stroked after the facets, so it covers their outer edges evenly.
    QPainterPath outline;
    outline.addPolygon(QPolygonF({tl, tr, r, bottom, l}));
    outline.closeSubpath();
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 40, 90), rim(small), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(outline);
    if (!small) {
        p.setPen(QPen(QColor(30, 70, 150, 150), 0.8));
        p.drawPolyline(QPolygonF({l, r}));
        // Each of these polylines goes round two sides of a long lower facet and back up through
        // m2 to the top edge, so one call draws several facet lines.
        p.drawPolyline(QPolygonF({t1, m1, bottom, m2, t1}));
        p.drawPolyline(QPolygonF({t2, m3, bottom, m2, t2}));
    }
    p.restore();
    sparkle(p, QPointF(26, 17), small ? 9 : 8);
    sparkle(p, QPointF(48, 38), small ? 6 : 5);
}

void moneyBag(QPainter& p, bool small) {
    QPainterPath sack;
    sack.moveTo(24, 17);
    sack.cubicTo(8, 26, 3, 42, 8, 52);
    sack.cubicTo(12, 61, 52, 61, 56, 52);
    sack.cubicTo(61, 42, 56, 26, 40, 17);
    sack.closeSubpath();
    // Sack and neck are both filled with this gradient. It is placed in box coordinates and not
    // relative to each shape, so the shading carries on across the seam.
    QRadialGradient cloth(QPointF(30, 40), 30, QPointF(22, 32));
    cloth.setColorAt(0, QColor(250, 225, 160));
    cloth.setColorAt(0.6, QColor(205, 160, 90));
    cloth.setColorAt(1, QColor(140, 95, 40));
    shape(p, sack, cloth, small, QColor(70, 40, 10));
    QPainterPath top;
    top.moveTo(24, 17);
    top.cubicTo(18, 8, 20, 3, 26, 5);
    top.cubicTo(29, 8, 35, 8, 38, 5);
    top.cubicTo(44, 3, 46, 8, 40, 17);
    top.closeSubpath();
    shape(p, top, cloth, small, QColor(70, 40, 10));
    QPainterPath tie;
    // The tie spans y = 14 to 20 and hides the seam at y = 17, where sack and neck meet. It must
    // therefore come after both.
    tie.addRoundedRect(QRectF(21, 14, 22, 6), 3, 3);
    shape(p, tie, QColor(200, 20, 30), small, QColor(80, 0, 0));
    label(p, "$", font("DejaVu Serif", small ? 34 : 30, QFont::Black), QPointF(32, 41), QColor(20, 130, 50),
          QColor(240, 255, 230), small ? 3.0 : 2.4);
}

void safe(QPainter& p, bool small) {
    // The safe is built from back to front: box, door, dial, tick marks, knob, handle, then the
    // bolts, with the gloss over everything.
    QPainterPath box;
    box.addRoundedRect(QRectF(5, 6, 54, 52), 5, 5);
    QLinearGradient steel(5, 6, 59, 58);
    steel.setColorAt(0, QColor(200, 205, 215));
    steel.setColorAt(0.5, QColor(120, 126, 140));
    steel.setColorAt(1, QColor(70, 74, 86));
    shape(p, box, steel, small);
    QPainterPath door;
    door.addRoundedRect(QRectF(11, 12, 42, 40), 3, 3);
    shape(p, door, chrome(QPointF(11, 12), QPointF(53, 52)), small, QColor(40, 44, 56));
    const QPointF c(32, 32);
    QPainterPath dial;
    dial.addEllipse(c, 12, 12);
    shape(p, dial, sphere(c, 12, QColor(60, 64, 76)), small);
    p.save();
    p.setPen(QPen(QColor(230, 230, 240), small ? 1.6 : 1.2));
    // Sixteen ticks stand 22.5 degrees apart; the small dial has eight at 45 so they don't run
    // together. They reach from 9.5 to 11.5 units, just inside the dial's radius of 12.
    for (int i = 0; i < (small ? 8 : 16); ++i) {
        const double a = i * 2 * M_PI / (small ? 8 : 16);
        p.drawLine(c + 9.5 * QPointF(std::cos(a), std::sin(a)), c + 11.5 * QPointF(std::cos(a), std::sin(a)));
    }
    p.restore();
    QPainterPath knob;
    knob.addEllipse(c, 4.5, 4.5);
    shape(p, knob, gold(c - QPointF(4, 4), c + QPointF(4, 4)), small);
    QPainterPath handle;
    handle.addRoundedRect(QRectF(47, 26, 5, 12), 2, 2);
    shape(p, handle, gold(QPointF(47, 26), QPointF(52, 38)), small);
    for (double y : {10.0, 54.0})
        for (double x : {10.0, 54.0}) {
            QPainterPath bolt;
            bolt.addEllipse(QPointF(x, y), 1.8, 1.8);
            p.fillPath(bolt, QColor(40, 40, 50));
        }
    gloss(p, box, 0.3);
}

void coin(QPainter& p, const QPointF& c, double rx, double ry, bool small) {
    QPainterPath edge;
    // The side is a band between the face and the same ellipse 0.6 * ry lower, so a coin with ry =
    // 6 is 3.6 units thick.
    edge.addRect(QRectF(c.x() - rx, c.y(), 2 * rx, ry * 0.6));
    edge.addEllipse(QPointF(c.x(), c.y() + ry * 0.6), rx, ry);
    // The rectangle and the lower ellipse overlap, and the default odd-even rule would make a hole
    // there. Winding fill has to be set before simplified, which then merges them into one
    // outline.
    edge.setFillRule(Qt::WindingFill);
    QLinearGradient side(c.x() - rx, 0, c.x() + rx, 0);
    side.setColorAt(0, QColor(150, 90, 0));
    side.setColorAt(0.3, QColor(255, 220, 90));
    side.setColorAt(1, QColor(120, 70, 0));
    shape(p, edge.simplified(), side, small, QColor(90, 50, 0));
    QPainterPath face;
    face.addEllipse(c, rx, ry);
    shape(p, face, gold(c - QPointF(rx, ry), c + QPointF(rx, ry)), small, QColor(90, 50, 0));
}

void coinStack(QPainter& p, bool small) {
    // Coins go down from the bottom up. Each reaches 9.6 units below its centre but sits only 7.5
    // above the one beneath, so it covers part of that coin's face. The right stack comes second
    // and stands in front, overlapping the left by 12 units.
    for (int i = 0; i < 5; ++i) coin(p, QPointF(24, 54 - i * 7.5), 19, 6, small);
    for (int i = 0; i < 3; ++i) coin(p, QPointF(46, 56 - i * 7.5), 15, 5, small);
    QPainterPath face;
    face.addEllipse(QPointF(24, 24), 19, 6);
    p.save();
    p.setPen(QPen(QColor(150, 90, 0), 1.2));
    p.setBrush(Qt::NoBrush);
    // The ring belongs to the top coin of the left stack, at y = 54 - 4 * 7.5 = 24. A change to
    // the count or spacing of that stack has to move this ring too.
    p.drawEllipse(QPointF(24, 24), 13, 4);
    p.restore();
    sparkle(p, QPointF(14, 21), small ? 8 : 7);
    sparkle(p, QPointF(52, 35), small ? 6 : 5);
}

void banknote(QPainter& p, bool small) {
    p.save();
    // From here until restore, coordinates are relative to the note's centre, and the negative
    // angle lifts the right end. The border, oval and lettering all tilt with the paper.
    p.translate(32, 33);
    p.rotate(-12);
    const QRectF note(-26, -15.5, 52, 31);
    QPainterPath paper;
    paper.addRoundedRect(note, 2.5, 2.5);
    QLinearGradient green(note.topLeft(), note.bottomRight());
    green.setColorAt(0, QColor(200, 240, 190));
    green.setColorAt(0.5, QColor(120, 200, 120));
    green.setColorAt(1, QColor(60, 140, 70));
    shape(p, paper, green, small, QColor(10, 60, 20));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 100, 40), small ? 1.8 : 1.2));
    p.drawRoundedRect(note.adjusted(3.5, 3.5, -3.5, -3.5), 2, 2);
    QPainterPath oval;
    oval.addEllipse(QPointF(0, 0), 10, 11);
    shape(p, oval, QColor(235, 250, 225), small, QColor(20, 100, 40));
    // With the outline in the fill's own colour and only 0.1 wide, the sign looks plain. The label
    // on the money bag uses a contrasting outline instead.
    label(p, "$", font("DejaVu Serif", small ? 24 : 20, QFont::Black), QPointF(0, 0.5), QColor(20, 110, 40),
          QColor(20, 110, 40), 0.1);
    // The side dots are a detail for the large symbol only; the small one keeps the paper, border,
    // oval and sign.
    if (!small) {
        for (double x : {-18.5, 18.5}) {
            QPainterPath dot;
            dot.addEllipse(QPointF(x, 0), 4, 4);
            shape(p, dot, QColor(170, 225, 160), small, QColor(20, 100, 40));
        }
    }
    p.restore();
}

void key(QPainter& p, bool small) {
    p.save();
    p.translate(32, 32);
    // The turn of -40 degrees raises the shaft to the upper right, leaves the bow at the lower
    // left and points the teeth to the lower right.
    p.rotate(-40);
    QPainterPath bow;
    bow.addEllipse(QPointF(-17, 0), 12, 12);
    QPainterPath hole;
    hole.addEllipse(QPointF(-17, 0), 5, 5);
    QPainterPath shaft;
    // The shaft starts at x = -7, 2 units inside the bow, and the teeth start half a unit inside
    // the shaft. These overlaps let the union below join them into one piece.
    shaft.addRoundedRect(QRectF(-7, -3.5, 34, 7), 2, 2);
    QPainterPath bit;
    bit.addRect(QRectF(16, 3, 5, 9));
    bit.addRect(QRectF(23, 3, 4, 6));
    // Merging first gives the key a single outline with no lines at the joints. The hole is cut
    // last, so the background shows through it and it gets a rim of its own.
    QPainterPath whole = (bow.united(shaft).united(bit)).subtracted(hole);
    shape(p, whole, gold(QPointF(-30, -12), QPointF(-30, 12)), small, QColor(90, 50, 0));
    p.setPen(QPen(QColor(90, 50, 0), 1.0));
    p.setBrush(Qt::NoBrush);
    // The engraved ring has radius 9, between the hole's edge at 5 and the bow's at 12.
    p.drawEllipse(QPointF(-17, 0), 9, 9);
    p.restore();
    // The glint follows restore, so its position is in upright box coordinates and not in the
    // key's turned frame.
    twinkle(p, QPointF(50, 46), small ? 8 : 7);
}

void freeSpins(QPainter& p, bool small) {
    // The centre sits one unit below the middle of the box because a star with a tip on top
    // reaches less far down: with radius 31 it spans y = 2 to about 58.
    const QPainterPath s = star(QPointF(32, 33), small ? 32 : 31, small ? 17 : 15.5);
    QRadialGradient yellow(QPointF(32, 33), 31, QPointF(24, 24));
    yellow.setColorAt(0, QColor(255, 255, 200));
    yellow.setColorAt(0.4, QColor(255, 220, 40));
    yellow.setColorAt(1, QColor(240, 130, 0));
    shape(p, s, yellow, small, QColor(160, 30, 0));
    // Without the ribbon the small star has room for a larger word, 48 x 19 units instead of 40 x
    // 15.
    const QRectF word = small ? QRectF(8, 22, 48, 19) : QRectF(12, 23, 40, 15);
    labelInBox(p, "FREE", font("DejaVu Sans Condensed", 16, QFont::Black), word, QColor(230, 10, 20),
               QColor(255, 255, 255), small ? 3.0 : 2.6);
    if (!small) {
        const QRectF ribbon(13, 44, 38, 12);
        QPainterPath band;
        band.addRoundedRect(ribbon, 3, 3);
        shape(p, band, QColor(20, 60, 200), small);
        // The insets leave 28 x 7 units for the word inside the 38 x 12 ribbon, and the thin white
        // outline on white letters adds no visible edge.
        labelInBox(p, "SPINS", font("DejaVu Sans Condensed", 10, QFont::Bold), ribbon.adjusted(5, 2.5, -5, -2.5),
                   QColor(255, 255, 255), QColor(255, 255, 255), 0.1);
    }
    twinkle(p, QPointF(54, 9), small ? 8 : 7);
}

}  // namespace

// The order is fixed by the symbol numbers, since drawSheet indexes this array. Both sheets of
// this theme use it unchanged, so freeSpins lands in the eighth cell of each.
ThemeSymbols duzedSymbols() { return {wildGold, diamond, moneyBag, safe, coinStack, banknote, key, freeSpins}; }
