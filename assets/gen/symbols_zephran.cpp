// Theme "Zephran": the classic machine. Crown, three bars, bell, plum, cherries and the wild seven.
#include "paint.h"
#include "symbols.h"

#include <cmath>

using namespace art;
using namespace kit;

namespace {

// The stone is a little taller than wide (r by 1.1 r), and its light spot sits up and to the left
// of the middle. With r = 5 the spot is centred 1.75 left and 2 up, with radii 1.5 and 1.25, so it
// scales with the stone. The save and restore keep the pen and brush set for the spot from leaking
// into the next jewel.
void jewel(QPainter& p, const QPointF& c, double r, const QColor& colour, bool small) {
    QPainterPath stone;
    stone.addEllipse(c, r, r * 1.1);
    shape(p, stone, sphere(c, r, colour), small, darker(colour, 0.75));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.4), r * 0.3, r * 0.25);
    p.restore();
}

// Pale golden rays behind the top award.
void sunburst(QPainter& p, const QPointF& c, double radius) {
    QPainterPath rays;
    // Sixteen wedges stand 22.5 degrees apart. The half width M_PI / 22 is about 8.2 degrees, so a
    // ray covers 16.4 degrees and leaves a gap of about 6.1. Raising the half width to M_PI / 16
    // would close the gaps and give a plain disc.
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8, w = M_PI / 22;
        rays.moveTo(c);
        rays.lineTo(c + radius * QPointF(std::cos(a - w), std::sin(a - w)));
        rays.lineTo(c + radius * QPointF(std::cos(a + w), std::sin(a + w)));
        rays.closeSubpath();
    }
    // The gradient shares its centre and radius with the rays and reaches alpha 0 at the rim, so
    // the outer edges of the wedges do not show.
    QRadialGradient fade(c, radius);
    fade.setColorAt(0, QColor(255, 220, 80, 200));
    fade.setColorAt(0.6, QColor(255, 200, 60, 110));
    fade.setColorAt(1, QColor(255, 200, 60, 0));
    p.fillPath(rays, fade);
}

void crown(QPainter& p, bool small) {
    // The rays have to go down first because everything after them is painted on top. At small
    // size they are left out.
    if (!small) sunburst(p, QPointF(32, 34), 34);
    QPainterPath body;
    body.moveTo(8, 50);
    body.lineTo(4, 18);
    body.lineTo(18, 31);
    body.lineTo(24, 11);
    body.lineTo(32, 27);
    body.lineTo(40, 11);
    body.lineTo(46, 31);
    body.lineTo(60, 18);
    body.lineTo(56, 50);
    body.closeSubpath();
    // Velvet cap showing between the points.
    QPainterPath velvet;
    // The cap is painted before the body, so it can be seen just where the body's outline dips. At
    // x = 32 the cap starts at y = 20 and the dip is at y = 27, which leaves seven units of velvet
    // in view.
    velvet.addEllipse(QRectF(12, 20, 40, 26));
    shape(p, velvet, QColor(150, 10, 40), small);
    shape(p, body, gold(QPointF(0, 8), QPointF(0, 52)), small);
    QPainterPath band;
    band.addRoundedRect(QRectF(6, 44, 52, 13), 3, 3);
    shape(p, band, gold(QPointF(0, 44), QPointF(0, 58)), small);
    // Each tip lies one unit above a corner of the body, for example (24, 10) over (24, 11). If a
    // point of the crown is moved, its jewel has to be moved here too.
    for (const QPointF& tip : {QPointF(4, 17), QPointF(24, 10), QPointF(40, 10), QPointF(60, 17)})
        jewel(p, tip, small ? 4.2 : 3.4, QColor(236, 226, 206), small);
    jewel(p, QPointF(32, 36), small ? 5.5 : 5, QColor(220, 10, 30), small);
    jewel(p, QPointF(32, 50.5), small ? 4.2 : 3.6, QColor(20, 140, 40), small);
    // The band has room for two more stones beside the middle one, but they are dropped at small
    // size, while the remaining jewels are drawn larger there.
    if (!small) {
        jewel(p, QPointF(17, 50.5), 3, QColor(30, 70, 230), small);
        jewel(p, QPointF(47, 50.5), 3, QColor(30, 70, 230), small);
    }
    // Gloss follows the band and the jewels, so it lies over them, though it takes its form from
    // the body path alone.
    gloss(p, body, 0.35);
    sparkle(p, QPointF(51, 9), small ? 8 : 7);
    sparkle(p, QPointF(12, 36), small ? 6 : 5);
}

// Draws one gold slab with a dark face and lettering. Corner radii and text box are worked out
// from the rectangle, which lets the triple, double and single bar symbols share this code at
// different heights.
void bar(QPainter& p, const QRectF& r, bool small) {
    QPainterPath slab;
    slab.addRoundedRect(r, r.height() * 0.22, r.height() * 0.22);
    shape(p, slab, gold(r.topLeft(), r.bottomLeft()), small);
    const QRectF inner = r.adjusted(2.2, 2.2, -2.2, -2.2);
    QPainterPath face;
    face.addRoundedRect(inner, inner.height() * 0.2, inner.height() * 0.2);
    QLinearGradient black(inner.topLeft(), inner.bottomLeft());
    black.setColorAt(0, QColor(70, 70, 80));
    black.setColorAt(0.45, QColor(10, 10, 14));
    black.setColorAt(1, QColor(30, 30, 36));
    p.fillPath(face, black);
    // Small symbols give the word a larger share of the face. A triple bar slab of 56 by 18 has a
    // face of 51.6 by 13.6, so its text box is about 44.4 by 10.6. The box is then centred on the
    // face.
    const double textHeight = inner.height() * (small ? 0.78 : 0.66);
    const double textWidth = inner.width() * (small ? 0.86 : 0.78);
    const QRectF box(inner.center().x() - textWidth / 2, inner.center().y() - textHeight / 2, textWidth, textHeight);
    QLinearGradient letters(box.topLeft(), box.bottomLeft());
    letters.setColorAt(0, QColor(255, 255, 255));
    letters.setColorAt(0.5, QColor(220, 224, 236));
    letters.setColorAt(1, QColor(160, 166, 184));
    labelInBox(p, "BAR", font("DejaVu Sans", 20, QFont::Black), box, letters, QColor(0, 0, 0), 0.1);
    gloss(p, face, 0.35);
}

void tripleBar(QPainter& p, bool small) {
    const double h = small ? 18 : 16.5, gap = small ? 1.5 : 3;
    // Centres the stack on y = 32. At small size 3 * 18 + 2 * 1.5 = 57, so it runs from 3.5 to
    // 60.5. At full size the total is 55.5 and it runs from 4.25 to 59.75.
    const double top = 32 - (3 * h + 2 * gap) / 2;
    for (int i = 0; i < 3; ++i) bar(p, QRectF(4, top + i * (h + gap), 56, h), small);
}

void doubleBar(QPainter& p, bool small) {
    const double h = small ? 24 : 21, gap = small ? 3 : 5;
    // Same centring as in tripleBar, with one gap: 51 units from 6.5 at small size, 47 units from
    // 8.5 at full size.
    const double top = 32 - (2 * h + gap) / 2;
    for (int i = 0; i < 2; ++i) bar(p, QRectF(4, top + i * (h + gap), 56, h), small);
}

// Both heights are centred on y = 32: 16 to 48 when small, 18 to 46 otherwise. Change the top and
// the height together.
void singleBar(QPainter& p, bool small) { bar(p, QRectF(3, small ? 16 : 18, 58, small ? 32 : 28), small); }

void bell(QPainter& p, bool small) {
    // The outline mirrors about x = 32, so control points come in pairs such as 17 and 47 or 14
    // and 50. Moving one side alone makes the bell lopsided.
    QPainterPath body;
    body.moveTo(32, 6);
    body.cubicTo(17, 6, 15, 20, 14, 32);
    body.cubicTo(13, 42, 9, 46, 5, 50);
    body.lineTo(59, 50);
    body.cubicTo(55, 46, 51, 42, 50, 32);
    body.cubicTo(49, 20, 47, 6, 32, 6);
    QPainterPath clapper;
    // The clapper goes first so that the rim painted later hides its upper part. It spans y 47 to
    // 59 and the rim ends at 53, leaving the lower half hanging out.
    clapper.addEllipse(QPointF(32, 53), 6, 6);
    shape(p, clapper, gold(QPointF(26, 47), QPointF(38, 59)), small);
    QLinearGradient metal(8, 0, 58, 0);
    metal.setColorAt(0.0, QColor(170, 100, 0));
    metal.setColorAt(0.25, QColor(255, 240, 150));
    metal.setColorAt(0.45, QColor(255, 200, 40));
    metal.setColorAt(0.8, QColor(200, 120, 0));
    metal.setColorAt(1.0, QColor(130, 70, 0));
    shape(p, body, metal, small);
    QPainterPath lip;
    lip.addRoundedRect(QRectF(3, 46, 58, 7), 3.5, 3.5);
    shape(p, lip, gold(QPointF(0, 46), QPointF(0, 53)), small);
    QPainterPath knob;
    // Painted after the body to cover the top point of the outline at (32, 6).
    knob.addEllipse(QPointF(32, 6), 4, 3.5);
    shape(p, knob, gold(QPointF(28, 2), QPointF(36, 10)), small);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    QPainterPath shine;
    shine.moveTo(22, 14);
    shine.cubicTo(19, 22, 19, 32, 17, 42);
    shine.lineTo(21, 42);
    shine.cubicTo(23, 32, 23, 22, 25, 14);
    shine.closeSubpath();
    p.drawPath(shine);
    p.restore();
    sparkle(p, QPointF(47, 14), small ? 7 : 6);
}

void plum(QPainter& p, bool small) {
    QPainterPath fruit;
    fruit.moveTo(32, 14);
    fruit.cubicTo(50, 8, 62, 22, 58, 38);
    fruit.cubicTo(55, 54, 40, 62, 30, 60);
    fruit.cubicTo(14, 58, 4, 46, 6, 32);
    fruit.cubicTo(8, 18, 20, 12, 32, 14);
    // The last point is the focus of the gradient. It lies up and left of the centre, which pulls
    // the bright spot to that side.
    QRadialGradient skin(QPointF(30, 36), 30, QPointF(22, 26));
    skin.setColorAt(0, QColor(210, 120, 230));
    skin.setColorAt(0.3, QColor(140, 40, 170));
    skin.setColorAt(0.8, QColor(80, 10, 110));
    skin.setColorAt(1, QColor(40, 0, 60));
    shape(p, fruit, skin, small);
    p.save();
    p.setPen(QPen(QColor(60, 0, 80, 160), small ? 2 : 1.5, Qt::SolidLine, Qt::RoundCap));
    // The crease is an open curve, and drawPath would fill the area it encloses if a brush were
    // set.
    p.setBrush(Qt::NoBrush);
    QPainterPath crease;
    crease.moveTo(33, 16);
    crease.cubicTo(40, 30, 40, 46, 32, 58);
    p.drawPath(crease);
    p.restore();
    shape(p, leaf(QPointF(33, 15), QPointF(52, 3), 6), QColor(60, 160, 40), small, QColor(20, 60, 10));
    p.save();
    p.setPen(QPen(QColor(90, 50, 20), small ? 3 : 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 15), QPointF(29, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(QPointF(19, 29), 5, 7);
    p.restore();
}

void cherries(QPainter& p, bool small) {
    p.save();
    p.setBrush(Qt::NoBrush);
    // The stems are stroked twice, first wide in ink and then narrower in green. What is left of
    // the ink is a rim of (4.4 - 2.4) / 2 = 1 unit on each side, or 1.45 at small size. Both
    // curves end at (40, 7), where they join.
    p.setPen(QPen(ink, small ? 5.5 : 4.4, Qt::SolidLine, Qt::RoundCap));
    QPainterPath stems;
    stems.moveTo(17, 44);
    stems.cubicTo(22, 28, 30, 14, 40, 7);
    stems.moveTo(46, 40);
    stems.cubicTo(44, 26, 42, 16, 40, 7);
    p.drawPath(stems);
    p.setPen(QPen(QColor(60, 140, 30), small ? 2.6 : 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stems);
    p.restore();
    shape(p, leaf(QPointF(40, 8), QPointF(60, 13), 6), QColor(70, 170, 40), small, QColor(20, 60, 10));
    // The fruit comes after the stems and covers their lower ends, which stop inside the two
    // circles. With radius 13 they span x 4 to 30 and 33 to 59, so they do not touch.
    ball(p, QPointF(17, 45), 13, QColor(220, 10, 20), small);
    ball(p, QPointF(46, 44), 13, QColor(200, 0, 16), small);
}

void wildSeven(QPainter& p, bool small) {
    const QPainterPath s = seven(small ? QRectF(2, 0, 60, 56) : QRectF(4, 1, 56, 52));
    p.save();
    // Strokes are centred on the outline, and the red fill below covers their inner halves. At
    // full size that leaves 1.8 units of gold outside the seven and 1.45 of ink beyond it. The
    // wide stroke must come first or it would bury the gold.
    p.setPen(QPen(ink, small ? 8 : 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(s);
    p.setPen(QPen(QBrush(gold(QPointF(0, 0), QPointF(0, 56))), small ? 4.4 : 3.6, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.drawPath(s);
    p.restore();
    QLinearGradient red(0, 4, 0, 60);
    red.setColorAt(0, QColor(255, 110, 90));
    red.setColorAt(0.35, QColor(240, 10, 10));
    red.setColorAt(1, QColor(140, 0, 0));
    p.fillPath(s, red);
    gloss(p, s, 0.45);
    // "WILD" on a blue ribbon across the foot of the seven.
    const QRectF ribbon = small ? QRectF(3, 44, 58, 19) : QRectF(6, 46, 52, 16);
    QPainterPath band;
    band.addRoundedRect(ribbon, 4, 4);
    QLinearGradient blue(ribbon.topLeft(), ribbon.bottomLeft());
    blue.setColorAt(0, QColor(90, 150, 255));
    blue.setColorAt(0.5, QColor(20, 50, 200));
    blue.setColorAt(1, QColor(10, 20, 110));
    shape(p, band, blue, small);
    // The inset keeps the word off the ribbon's rounded ends. It leaves a box of 48 by 13 at small
    // size and 38 by 10 at full size.
    labelInBox(p, "WILD", font("DejaVu Sans", 14, QFont::Black), ribbon.adjusted(small ? 5 : 7, 3, small ? -5 : -7, -3),
               QColor(255, 240, 120), ink, small ? 1.6 : 1.0);
    sparkle(p, QPointF(54, 28), small ? 8 : 7);
}

}  // namespace

// The order of this list decides which place each painter takes in the result, so a new entry or a
// swap shifts symbols. The helpers jewel, sunburst and bar are not symbols of their own.
ThemeSymbols zephranSymbols() { return {crown, tripleBar, doubleBar, singleBar, bell, plum, cherries, wildSeven}; }
