/*
 * Supplies the outlines, lettering and small ornaments from which the themes' symbol painters
 * build their pictures. Sizes are in units of the 64 x 64 symbol box, and the caller's scale turns
 * them into pixels. Functions returning a path draw nothing, so a painter can merge, stroke or
 * fill the result as it likes. The drawing functions work from back to front, and where they set a
 * pen, brush or transform themselves they save and restore the painter around it.
 */
#include "paint.h"
#include "symbols.h"

#include <cmath>

using namespace art;

namespace kit {

double rim(bool small) { return small ? 2.8 : 1.8; }

void shape(QPainter& p, const QPainterPath& path, const QBrush& fill, bool small, const QColor& outline) {
    fillOutlined(p, path, fill, outline, rim(small));
}

namespace {
// Lettering: a round-joined outline under the fill.
void outlinedText(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& outline,
                  double outlineWidth) {
    p.save();
    // The pen is centred on the path and the fill then covers its inner half, so a width of 3.0
    // shows as 1.5 units around the letters. Filling first would let the outline eat into the
    // strokes.
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}
}  // namespace

void label(QPainter& p, const QString& text, const QFont& font, const QPointF& centre, const QBrush& fill,
           const QColor& outline, double outlineWidth) {
    outlinedText(p, textPath(text, font, centre), fill, outline, outlineWidth);
}

void labelInBox(QPainter& p, const QString& text, const QFont& font, const QRectF& box, const QBrush& fill,
                const QColor& outline, double outlineWidth) {
    outlinedText(p, textInBox(text, font, box), fill, outline, outlineWidth);
}

QPainterPath seven(const QRectF& box) {
    QPainterPath path;
    path.moveTo(6, 4);
    path.lineTo(58, 4);
    path.lineTo(58, 15);
    path.cubicTo(46, 27, 39, 41, 38, 60);
    path.lineTo(20, 60);
    path.cubicTo(21, 44, 29, 30, 40, 17);
    path.lineTo(17, 17);
    path.lineTo(15, 23);
    path.lineTo(6, 23);
    path.closeSubpath();
    // Qt applies the last call first, so points are scaled before they are moved. With the box (3,
    // 2, 58, 60) the top left corner (6, 4) lands at about (8.4, 5.8).
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width() / 64.0, box.height() / 64.0);
    return t.map(path);
}

QPainterPath star(const QPointF& c, double outer, double inner, double rotation) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2) ? inner : outer;
        // Even steps take the outer radius and odd ones the inner, 36 degrees apart. Since y grows
        // downward, a rotation of -90 puts the first tip straight up.
        const double a = (rotation + i * 36.0) * M_PI / 180.0;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath leaf(const QPointF& from, const QPointF& to, double width) {
    const QPointF d = to - from;
    const QPointF n(-d.y(), d.x());
    const double len = std::hypot(d.x(), d.y());
    // n is as long as d, so dividing by len makes it a unit vector and width counts in box units.
    // The two points must differ, or len is zero. The curve reaches three quarters of width on
    // each side: 7 gives 5.25.
    const QPointF side = n / len * width;
    QPainterPath path;
    path.moveTo(from);
    path.cubicTo(from + d * 0.25 + side, from + d * 0.7 + side, to);
    path.cubicTo(from + d * 0.7 - side, from + d * 0.25 - side, from);
    return path;
}

void token(QPainter& p, const QPointF& c, double r, const QColor& face, const QString& word, bool small) {
    QPainterPath outer;
    outer.addEllipse(c, r, r);
    shape(p, outer, gold(c - QPointF(r, r), c + QPointF(r, r)), small);
    QPainterPath inner;
    const double ir = r * 0.8;
    inner.addEllipse(c, ir, ir);
    QRadialGradient faceFill(c, ir, c - QPointF(ir * 0.4, ir * 0.5));
    faceFill.setColorAt(0, lighter(face, 0.45));
    faceFill.setColorAt(0.6, face);
    faceFill.setColorAt(1, darker(face, 0.45));
    fillOutlined(p, inner, faceFill, darker(face, 0.6), small ? 1.4 : 1.0);
    // Notches around the rim, as on a casino chip.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    const int notches = small ? 6 : 8;
    for (int i = 0; i < notches; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 360.0 / notches + 22.5);
        // In the turned frame the notch spans 0.825 to 0.985 of r, which keeps it on the gold ring
        // between the face at 0.8 and the edge.
        p.drawRoundedRect(QRectF(-r * 0.09, -r * 0.985, r * 0.18, r * 0.16), 1, 1);
        p.restore();
    }
    p.restore();
    const double widthShare = small ? 1.9 : 1.7;
    const QFont f = font("DejaVu Sans Condensed", r * 0.6, QFont::Bold);
    // With r = 30 the face radius is 24, and the word box is 40.8 x 14.4, or about 45.6 x 17.3
    // when small.
    const QRectF box(c.x() - ir * widthShare / 2, c.y() - ir * (small ? 0.36 : 0.3), ir * widthShare,
                     ir * (small ? 0.72 : 0.6));
    labelInBox(p, word, f, box, QColor(255, 248, 210), ink, small ? 3.2 : 2.4);
    gloss(p, inner, 0.5);
}

void twinkle(QPainter& p, const QPointF& c, double r) {
    sparkle(p, c, r, QColor(255, 190, 20));
    sparkle(p, c, r * 0.55, QColor(255, 255, 255));
}

void ball(QPainter& p, const QPointF& c, double r, const QColor& base, bool small) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    shape(p, path, sphere(c, r, base), small, darker(base, 0.7));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(c + QPointF(-r * 0.38, -r * 0.4), r * 0.22, r * 0.16);
    p.restore();
}

}  // namespace kit
