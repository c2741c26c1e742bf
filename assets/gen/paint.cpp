/*
 * Supplies the colours, gradients, text outlines and finishing effects that pictures are built
 * from. mix underlies darker and lighter, which in turn shade the spheres and frame sides. The
 * functions keep no state of their own, and those that draw save the painter and restore it, so
 * the caller's pen, brush and clip survive; ringSide alone leaves that to chromeRing.
 */
#include "paint.h"

#include <QFontMetricsF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace art {

QImage canvas(int width, int height, const QColor& fill) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

QRect span(int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); }

// t is not limited, but the channels are clamped to 0 to 255 so the colour stays valid. Alpha is
// blended as well, which is why darker and lighter mix towards a colour with c's own alpha: it
// stays unchanged.
QColor mix(const QColor& a, const QColor& b, double t) {
    auto channel = [t](int x, int y) { return std::clamp(int(std::lround(x + (y - x) * t)), 0, 255); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()),
                  channel(a.alpha(), b.alpha()));
}

QColor darker(const QColor& c, double amount) { return mix(c, QColor(0, 0, 0, c.alpha()), amount); }
QColor lighter(const QColor& c, double amount) { return mix(c, QColor(255, 255, 255, c.alpha()), amount); }

QFont font(const QString& family, double pixelSize, int weight, bool italic) {
    QFont f(family);
    // Qt wants a pixel size above 0, so tiny sizes become 1.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setWeight(QFont::Weight(weight));
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QPainterPath textPath(const QString& text, const QFont& font, const QPointF& centre) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    path.translate(centre - ink.center());
    return path;
}

QPainterPath textInBox(const QString& text, const QFont& font, const QRectF& box) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    QTransform t;
    // The calls take effect on the path in reverse order: ink to the origin, scaled, then moved to
    // the box. The text must leave ink with width and height, since both are divisors.
    t.translate(box.left(), box.top());
    t.scale(box.width() / ink.width(), box.height() / ink.height());
    t.translate(-ink.left(), -ink.top());
    return t.map(path);
}

QLinearGradient chrome(const QPointF& from, const QPointF& to) {
    QLinearGradient g(from, to);
    g.setColorAt(0.00, QColor(120, 124, 136));
    g.setColorAt(0.18, QColor(238, 240, 248));
    g.setColorAt(0.32, QColor(255, 255, 255));
    g.setColorAt(0.50, QColor(150, 154, 166));
    g.setColorAt(0.56, QColor(72, 76, 88));
    g.setColorAt(0.78, QColor(196, 200, 212));
    g.setColorAt(1.00, QColor(98, 102, 114));
    return g;
}

QLinearGradient gold(const QPointF& from, const QPointF& to) {
    QLinearGradient g(from, to);
    g.setColorAt(0.00, QColor(255, 246, 190));
    g.setColorAt(0.22, QColor(255, 214, 72));
    g.setColorAt(0.45, QColor(214, 150, 16));
    g.setColorAt(0.55, QColor(150, 90, 6));
    g.setColorAt(0.75, QColor(240, 186, 44));
    g.setColorAt(1.00, QColor(160, 96, 8));
    return g;
}

QRadialGradient sphere(const QPointF& centre, double radius, const QColor& base) {
    // The highlight sits about 0.57 radii from the centre, so it stays inside the circle.
    const QPointF focal = centre + QPointF(-radius * 0.38, -radius * 0.42);
    QRadialGradient g(centre, radius, focal);
    g.setColorAt(0.0, lighter(base, 0.75));
    g.setColorAt(0.25, lighter(base, 0.25));
    g.setColorAt(0.65, base);
    g.setColorAt(1.0, darker(base, 0.6));
    return g;
}

void sparkle(QPainter& p, const QPointF& c, double r, const QColor& colour) {
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient halo(c, r * 0.6);
    QColor inner = colour;
    inner.setAlpha(200);
    // The outer stop keeps the same colour at alpha 0, so the halo fades without shifting hue.
    QColor outer = colour;
    outer.setAlpha(0);
    halo.setColorAt(0, inner);
    halo.setColorAt(1, outer);
    p.setBrush(halo);
    p.drawEllipse(c, r * 0.6, r * 0.6);
    QPainterPath star;
    // Control points this close to the centre pull the four curves inward and leave narrow points.
    const double w = r * 0.14;
    star.moveTo(c.x(), c.y() - r);
    star.quadTo(c.x() + w, c.y() - w, c.x() + r, c.y());
    star.quadTo(c.x() + w, c.y() + w, c.x(), c.y() + r);
    star.quadTo(c.x() - w, c.y() + w, c.x() - r, c.y());
    star.quadTo(c.x() - w, c.y() - w, c.x(), c.y() - r);
    p.setBrush(colour);
    p.drawPath(star);
    p.restore();
}

void gloss(QPainter& p, const QPainterPath& shape, double strength) {
    const QRectF b = shape.boundingRect();
    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    QLinearGradient sheen(b.topLeft(), QPointF(b.left(), b.top() + b.height() * 0.55));
    sheen.setColorAt(0, QColor(255, 255, 255, int(255 * strength)));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    // The ellipse ends 45% down the shape while the gradient runs to 55%, so a little white is
    // left at its lower edge and shows as a curved boundary.
    p.drawEllipse(QRectF(b.left() - b.width() * 0.1, b.top() - b.height() * 0.35, b.width() * 1.2, b.height() * 0.8));
    p.restore();
}

void fillOutlined(QPainter& p, const QPainterPath& shape, const QBrush& fill, const QColor& rim, double rimWidth) {
    p.save();
    p.setBrush(fill);
    // A pen width of 0 would still draw a one-pixel line in Qt, hence no pen. The rim is centred
    // on the outline, so half of it lies outside the shape.
    p.setPen(rimWidth > 0 ? QPen(rim, rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    p.drawPath(shape);
    p.restore();
}

namespace {

// One mitred side of a frame, shaded across its thickness.
void ringSide(QPainter& p, const QPolygonF& side, QPointF outerPoint, QPointF innerPoint, double light) {
    QLinearGradient g(outerPoint, innerPoint);
    g.setColorAt(0.0, darker(QColor(120, 124, 136), 0.3 - light * 0.2));
    // Negative light, as on the bottom side, is held at 0 here.
    g.setColorAt(0.35, lighter(QColor(222, 226, 236), std::max(0.0, light) * 0.9));
    g.setColorAt(0.65, darker(QColor(150, 154, 168), 0.1 - light * 0.1));
    g.setColorAt(1.0, darker(QColor(70, 72, 84), 0.4));
    p.setBrush(g);
    p.drawPolygon(side);
}

}  // namespace

void chromeRing(QPainter& p, const QRect& outer, int t) {
    p.save();
    // Without antialiasing the mitred sides meet with no blended seam along the diagonals.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    // QRect's right and bottom are the last pixels inside, so 1 is added to reach the edge: left 0
    // and width 10 give right 9 and r = 10.
    const double l = outer.left(), r = outer.right() + 1, top = outer.top(), b = outer.bottom() + 1;
    const QPolygonF topSide({{l, top}, {r, top}, {r - t, top + t}, {l + t, top + t}});
    const QPolygonF bottomSide({{l, b}, {r, b}, {r - t, b - t}, {l + t, b - t}});
    const QPolygonF leftSide({{l, top}, {l + t, top + t}, {l + t, b - t}, {l, b}});
    const QPolygonF rightSide({{r, top}, {r - t, top + t}, {r - t, b - t}, {r, b}});
    ringSide(p, leftSide, {l, 0}, {l + t, 0}, 0.55);
    ringSide(p, rightSide, {r, 0}, {r - t, 0}, 0.0);
    ringSide(p, topSide, {0, top}, {0, top + t}, 0.8);
    ringSide(p, bottomSide, {0, b}, {0, b - t}, -0.2);
    p.restore();
}

void bevelEdge(QPainter& p, const QRect& outer, int t, const QColor& topLeft, const QColor& bottomRight) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    const int l = outer.left(), r = outer.right() + 1, top = outer.top(), b = outer.bottom() + 1;
    p.setBrush(topLeft);
    p.drawPolygon(QPolygon({{l, top}, {r, top}, {r - t, top + t}, {l + t, top + t}, {l + t, b - t}, {l, b}}));
    p.setBrush(bottomRight);
    // The two L shapes share their mitred edges at the top right and bottom left corners. t must
    // not exceed half the shorter side, or the inner corners cross.
    p.drawPolygon(QPolygon({{r, top}, {r, b}, {l, b}, {l + t, b - t}, {r - t, b - t}, {r - t, top + t}}));
    p.restore();
}

}  // namespace art
