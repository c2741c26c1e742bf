// Theme "Zidoziraradur Ovodo": the star voyage. Wild ringed planet, rocket, saucer, moon, comet, star,
// the hexagonal bonus badge and a neon seven.
#include "paint.h"
#include "symbols.h"

#include <cmath>

using namespace art;
using namespace kit;

namespace {

// Cuts a smaller ellipse out of a larger one. The vertical radius shrinks by just 0.45 of the
// thickness, so the band looks tilted away from the viewer. For 30, 9 and 6 the hole has radii 24
// and 6.3, giving a band 6 wide at the ends and 2.7 at front and back. Thickness must stay below
// rx, and 0.45 of it below ry, for the hole's radii to be positive.
QPainterPath ringBand(const QPointF& c, double rx, double ry, double thickness) {
    QPainterPath outer;
    outer.addEllipse(c, rx, ry);
    QPainterPath inner;
    inner.addEllipse(c, rx - thickness, ry - thickness * 0.45);
    return outer.subtracted(inner);
}

void wildPlanet(QPainter& p, bool small) {
    const QPointF c(32, 25);
    p.save();
    // Moving to c, turning and moving back makes c the pivot. Without the two moves the planet
    // would swing around the painter's origin. Minus 16 degrees turns anticlockwise, which lifts
    // the right end of the ring.
    p.translate(c);
    p.rotate(-16);
    p.translate(-c);
    const QPainterPath ring = ringBand(c, 30, 9, 6);
    // The back half of the ring, behind the planet.
    p.save();
    // The clip runs from y = -10 to c.y(), so just the upper half of the ring is painted here. It
    // is set after the rotation and is therefore tilted as well, which makes the cut follow the
    // ring's long axis.
    p.setClipRect(QRectF(-10, -10, 90, c.y() + 10));
    shape(p, ring, gold(QPointF(0, 16), QPointF(0, 34)), small, QColor(90, 50, 0));
    p.restore();
    QPainterPath globe;
    globe.addEllipse(c, 18, 18);
    QRadialGradient body(c, 18, c - QPointF(6, 7));
    body.setColorAt(0, QColor(255, 200, 230));
    body.setColorAt(0.45, QColor(230, 60, 140));
    body.setColorAt(1, QColor(110, 10, 80));
    shape(p, globe, body, small);
    p.save();
    // The two stripes run from x = 10 to 54, while the globe spans 14 to 50. The clip trims them
    // to its edge, and the restore lifts the clip again before the front of the ring is drawn.
    p.setClipPath(globe);
    p.setPen(QPen(QColor(255, 255, 255, 70), 3));
    p.drawLine(QPointF(10, 20), QPointF(54, 20));
    p.drawLine(QPointF(10, 31), QPointF(54, 31));
    p.restore();
    p.save();
    // The lower half of the same ring, from c.y() down, goes over the globe. Together with the
    // earlier half this makes the ring appear to pass around the planet, so the order back, globe,
    // front must stay.
    p.setClipRect(QRectF(-10, c.y(), 90, 60));
    shape(p, ring, gold(QPointF(0, 16), QPointF(0, 34)), small, QColor(90, 50, 0));
    p.restore();
    // Ends the tilt. The plaque and the twinkles below are placed in upright coordinates.
    p.restore();
    const QRectF plaque = small ? QRectF(2, 41, 60, 21) : QRectF(6, 45, 52, 17);
    QPainterPath sign;
    sign.addRoundedRect(plaque, 5, 5);
    QLinearGradient blue(plaque.topLeft(), plaque.bottomLeft());
    blue.setColorAt(0, QColor(110, 170, 255));
    blue.setColorAt(0.5, QColor(20, 40, 190));
    blue.setColorAt(1, QColor(10, 10, 90));
    shape(p, sign, blue, small);
    // The text box is the plaque less its margins: 52 by 15 at small size and 40 by 11 at full
    // size.
    labelInBox(p, "WILD", font("DejaVu Sans", 14, QFont::Black), plaque.adjusted(small ? 4 : 6, 3, small ? -4 : -6, -3),
               QColor(255, 240, 120), ink, small ? 1.6 : 1.0);
    twinkle(p, QPointF(55, 7), small ? 8 : 7);
    twinkle(p, QPointF(8, 38), small ? 6 : 5);
}

void rocket(QPainter& p, bool small) {
    p.save();
    // The rocket is drawn upright around the origin, then turned 40 degrees clockwise and placed
    // at the middle. The tip at (0, -30) lands near (51, 9) and the end of the flame at (0, 36)
    // near (9, 60). Coordinates down to the restore are in this turned system.
    p.translate(32, 32);
    p.rotate(40);
    QPainterPath flame;
    // The flame starts at y = 18, one unit above the base of the hull, which is painted later and
    // hides the join.
    flame.moveTo(-6, 18);
    flame.cubicTo(-8, 26, -3, 30, 0, 36);
    flame.cubicTo(3, 30, 8, 26, 6, 18);
    flame.closeSubpath();
    QLinearGradient fire(0, 18, 0, 36);
    fire.setColorAt(0, QColor(255, 255, 180));
    fire.setColorAt(0.4, QColor(255, 180, 20));
    fire.setColorAt(1, QColor(230, 40, 0));
    shape(p, flame, fire, small, QColor(160, 40, 0));
    // Both fins are mirrored subpaths of one path, so a single shape call paints them. Their inner
    // edges run under the hull, which is why they come before it.
    QPainterPath fins;
    fins.moveTo(-8, 6);
    fins.lineTo(-16, 20);
    fins.lineTo(-7, 18);
    fins.closeSubpath();
    fins.moveTo(8, 6);
    fins.lineTo(16, 20);
    fins.lineTo(7, 18);
    fins.closeSubpath();
    shape(p, fins, QColor(220, 20, 30), small);
    QPainterPath hull;
    hull.moveTo(0, -30);
    hull.cubicTo(12, -20, 11, 6, 8, 19);
    hull.lineTo(-8, 19);
    hull.cubicTo(-11, 6, -12, -20, 0, -30);
    QLinearGradient silver(-10, 0, 10, 0);
    silver.setColorAt(0, QColor(170, 176, 190));
    silver.setColorAt(0.35, QColor(255, 255, 255));
    silver.setColorAt(1, QColor(120, 126, 140));
    shape(p, hull, silver, small);
    QPainterPath nose;
    // The nose begins at the same tip as the hull and is painted over it. If the hull's tip moves,
    // this path has to follow.
    nose.moveTo(0, -30);
    nose.cubicTo(6, -25, 8.5, -20, 9.4, -16);
    nose.lineTo(-9.4, -16);
    nose.cubicTo(-8.5, -20, -6, -25, 0, -30);
    shape(p, nose, QColor(220, 20, 30), small);
    QPainterPath port;
    port.addEllipse(QPointF(0, -5), 5, 5);
    shape(p, port, sphere(QPointF(0, -5), 5, QColor(60, 160, 255)), small);
    p.restore();
}

void saucer(QPainter& p, bool small) {
    QPainterPath dome;
    dome.addEllipse(QRectF(18, 12, 28, 26));
    QRadialGradient glass(QPointF(32, 24), 16, QPointF(26, 18));
    glass.setColorAt(0, QColor(230, 255, 255));
    glass.setColorAt(0.5, QColor(120, 220, 240));
    glass.setColorAt(1, QColor(40, 130, 170));
    shape(p, dome, glass, small, QColor(20, 60, 80));
    QPainterPath disc;
    // The disc starts at y = 27 and the dome reaches down to 38, so painting the disc second makes
    // the dome look set into it.
    disc.addEllipse(QRectF(3, 27, 58, 18));
    shape(p, disc, chrome(QPointF(0, 27), QPointF(0, 45)), small);
    QPainterPath skirt;
    skirt.addEllipse(QRectF(16, 40, 32, 9));
    shape(p, skirt, QColor(90, 96, 110), small);
    const QColor lights[] = {QColor(255, 60, 60), QColor(255, 230, 40), QColor(60, 255, 90), QColor(255, 230, 40),
                             QColor(255, 60, 60)};
    // The bound has to match the number of entries in lights. Centres step from x = 12 to 52, and
    // the two outer lamps sit at y = 35.5 against 37.5 for the rest, which follows the curve of
    // the disc.
    for (int i = 0; i < 5; ++i) {
        const QPointF c(12 + i * 10, 37 + (i == 0 || i == 4 ? -1.5 : 0.5));
        QPainterPath l;
        l.addEllipse(c, small ? 3 : 2.5, small ? 3 : 2.5);
        shape(p, l, sphere(c, 2.5, lights[i]), small, QColor(40, 40, 50));
    }
    p.save();
    // The beam fades to alpha 0 at y = 63, where the cone ends, so it has no visible lower edge.
    QLinearGradient beam(0, 49, 0, 63);
    beam.setColorAt(0, QColor(120, 255, 160, 150));
    beam.setColorAt(1, QColor(120, 255, 160, 0));
    QPainterPath cone;
    cone.moveTo(24, 48);
    cone.lineTo(40, 48);
    cone.lineTo(48, 63);
    cone.lineTo(16, 63);
    cone.closeSubpath();
    p.fillPath(cone, beam);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QPointF(26, 19), 3.5, 2.5);
}

void moon(QPainter& p, bool small) {
    QPainterPath full;
    full.addEllipse(QPointF(30, 32), 27, 27);
    QPainterPath bite;
    bite.addEllipse(QPointF(41, 22), 22, 22);
    // The bite is shifted up and to the right, so the crescent opens that way. The centres are
    // about 14.9 apart. On the upper right the bite reaches 36.9 from the moon's centre, past its
    // radius of 27, and on the lower left about 19.9 units of moon remain.
    const QPainterPath crescent = full.subtracted(bite);
    QRadialGradient yellow(QPointF(22, 36), 30, QPointF(14, 30));
    yellow.setColorAt(0, QColor(255, 255, 210));
    yellow.setColorAt(0.5, QColor(255, 220, 60));
    yellow.setColorAt(1, QColor(210, 140, 0));
    shape(p, crescent, yellow, small, QColor(110, 70, 0));
    p.save();
    // The spots must not spill over the edge of the crescent. The farthest one, at (10, 22),
    // reaches about 25.9 of the radius 27 at small size, so one moved further out would be cut
    // here.
    p.setClipPath(crescent);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 130, 0, 120));
    for (const QPointF& c : {QPointF(12, 34), QPointF(20, 48), QPointF(33, 53), QPointF(10, 22)})
        p.drawEllipse(c, small ? 3.5 : 3, small ? 3.5 : 3);
    p.restore();
    twinkle(p, QPointF(50, 47), small ? 8 : 7);
    twinkle(p, QPointF(56, 33), small ? 5 : 4.5);
}

void comet(QPainter& p, bool small) {
    QPainterPath tail;
    tail.moveTo(40, 16);
    tail.cubicTo(28, 22, 14, 34, 2, 62);
    tail.cubicTo(20, 42, 36, 36, 52, 30);
    tail.closeSubpath();
    // The gradient starts at the centre of the head, (46, 20), and is fully transparent near the
    // tip of the tail, so the tail dissolves instead of ending in a hard point.
    QLinearGradient fade(46, 20, 4, 60);
    fade.setColorAt(0, QColor(255, 200, 60));
    fade.setColorAt(0.5, QColor(255, 110, 40, 200));
    fade.setColorAt(1, QColor(230, 40, 120, 0));
    p.fillPath(tail, fade);
    QPainterPath streak;
    streak.moveTo(42, 22);
    streak.cubicTo(30, 30, 18, 42, 8, 58);
    p.save();
    p.setPen(QPen(QColor(255, 255, 220, 200), small ? 2.5 : 1.8, Qt::SolidLine, Qt::RoundCap));
    // The streak is an open curve, and a brush would fill the area between it and its chord.
    p.setBrush(Qt::NoBrush);
    p.drawPath(streak);
    p.restore();
    // Halo and head share the centre (46, 20). The halo reaches 16 units and the head 10, so a
    // fading rim of 6 units stays visible. The head is painted last and covers the root of the
    // tail.
    QRadialGradient halo(QPointF(46, 20), 16);
    halo.setColorAt(0, QColor(255, 240, 150, 220));
    halo.setColorAt(1, QColor(255, 200, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(46, 20), 16, 16);
    ball(p, QPointF(46, 20), 10, QColor(255, 160, 20), small);
    twinkle(p, QPointF(14, 16), small ? 7 : 6);
}

void goldStar(QPainter& p, bool small) {
    const QPainterPath s = star(QPointF(32, 34), 30, 13);
    QRadialGradient yellow(QPointF(32, 34), 30, QPointF(25, 24));
    yellow.setColorAt(0, QColor(255, 255, 220));
    yellow.setColorAt(0.4, QColor(255, 210, 30));
    yellow.setColorAt(1, QColor(210, 120, 0));
    shape(p, s, yellow, small, QColor(110, 60, 0));
    // Raised ridges from the centre to each point.
    p.save();
    p.setClipPath(s);
    for (int i = 0; i < 5; ++i) {
        // The first point is at -90 degrees, straight up, which puts its tip at (32, 4). The
        // others follow in steps of 72 degrees. The radii 30 and 13 repeat those given to star
        // above and have to change with them.
        const double a = (-90 + i * 72) * M_PI / 180;
        QPainterPath facet;
        facet.moveTo(32, 34);
        facet.lineTo(QPointF(32, 34) + 30 * QPointF(std::cos(a), std::sin(a)));
        // The offset 0.63 is about 36 degrees, half a step, which leads to the notch beside the
        // point. Just one side of each point is darkened, and that makes the star look folded.
        facet.lineTo(QPointF(32, 34) + 13 * QPointF(std::cos(a + 0.63), std::sin(a + 0.63)));
        facet.closeSubpath();
        p.fillPath(facet, QColor(150, 70, 0, 70));
    }
    p.restore();
    sparkle(p, QPointF(22, 22), small ? 8 : 7);
}

void bonusBadge(QPainter& p, bool small) {
    // Builds a hexagon around (32, 32) with corners to the left and right and flat edges above and
    // below, squeezed to 0.95 in height. For r = 31 it spans x 1 to 63 and y from about 6.5 to
    // 57.5. The rim and the face both use it, so they stay concentric.
    auto hexagon = [](double r) {
        QPolygonF hex;
        for (int i = 0; i < 6; ++i) {
            const double a = (i * 60.0) * M_PI / 180.0;
            hex << QPointF(32 + r * std::cos(a), 32 + r * std::sin(a) * 0.95);
        }
        QPainterPath path;
        path.addPolygon(hex);
        // addPolygon leaves the outline open, and without this the last side would be missing when
        // the path is stroked.
        path.closeSubpath();
        return path;
    };
    shape(p, hexagon(31), gold(QPointF(0, 2), QPointF(0, 62)), small, QColor(90, 50, 0));
    const QPainterPath face = hexagon(25);
    QRadialGradient teal(QPointF(32, 32), 26, QPointF(24, 22));
    teal.setColorAt(0, QColor(140, 255, 220));
    teal.setColorAt(0.5, QColor(10, 170, 130));
    teal.setColorAt(1, QColor(0, 80, 70));
    fillOutlined(p, face, teal, QColor(0, 60, 50), small ? 1.4 : 1.0);
    // Both boxes are centred on (32, 32). The small one is larger, 52 by 18 against 44 by 14, and
    // the three stars below the word are then left out.
    const QRectF box = small ? QRectF(6, 23, 52, 18) : QRectF(10, 25, 44, 14);
    labelInBox(p, "BONUS", font("DejaVu Sans Condensed", 14, QFont::Black), box, QColor(255, 250, 200), ink,
               small ? 3.2 : 2.4);
    if (!small) {
        for (double x : {22.0, 32.0, 42.0}) {
            const QPainterPath s = star(QPointF(x, 47), 3.6, 1.5);
            fillOutlined(p, s, QColor(255, 220, 40), QColor(90, 50, 0), 0.6);
        }
    }
    gloss(p, face, 0.45);
}

void neonSeven(QPainter& p, bool small) {
    const QPainterPath s = seven(QRectF(3, 2, 58, 60));
    p.save();
    // A wide see-through stroke makes the glow and a narrower dark one goes over it. The pink fill
    // hides the inner halves, so at full size 2.5 units of dark edge and 2 units of glow remain
    // outside the seven.
    p.setPen(QPen(QColor(255, 120, 255, 90), small ? 10 : 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(s);
    p.setPen(QPen(QColor(70, 0, 90), small ? 6.5 : 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(s);
    p.restore();
    QLinearGradient pink(0, 4, 0, 62);
    pink.setColorAt(0, QColor(255, 190, 255));
    pink.setColorAt(0.35, QColor(240, 40, 200));
    pink.setColorAt(1, QColor(120, 0, 140));
    p.fillPath(s, pink);
    gloss(p, s, 0.4);
    const QPainterPath small1 = star(QPointF(53, 40), small ? 6 : 5, small ? 2.5 : 2);
    fillOutlined(p, small1, QColor(255, 230, 60), QColor(110, 60, 0), small ? 1.2 : 0.8);
    twinkle(p, QPointF(10, 46), small ? 7 : 6);
}

}  // namespace

// The position in this list fixes the place of each symbol in the result. Here the wild planet
// stands first and the seven last.
ThemeSymbols zidozSymbols() { return {wildPlanet, rocket, saucer, moon, comet, goldStar, bonusBadge, neonSeven}; }
