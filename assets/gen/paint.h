// Drawing helpers shared by the pictures: canvases, metal gradients, glossy shading, text outlines, sparkles.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRect>

namespace art {

// The window colour behind the cabinet, the lever and the title.
inline const QColor windowBrown(128, 64, 0);

QImage canvas(int width, int height, const QColor& fill);
// Inclusive pixel corners, as the window layout is given.
QRect span(int x1, int y1, int x2, int y2);

QColor mix(const QColor& a, const QColor& b, double t);
QColor darker(const QColor& c, double amount);   // 0 keeps c, 1 is black
QColor lighter(const QColor& c, double amount);  // 0 keeps c, 1 is white

QFont font(const QString& family, double pixelSize, int weight = QFont::Bold, bool italic = false);
// The text's outline, centred on the given point (by its ink bounds).
QPainterPath textPath(const QString& text, const QFont& font, const QPointF& centre);
// The text's outline stretched to fill the box exactly.
QPainterPath textInBox(const QString& text, const QFont& font, const QRectF& box);

// Polished metal along the line from one point to the other.
QLinearGradient chrome(const QPointF& from, const QPointF& to);
QLinearGradient gold(const QPointF& from, const QPointF& to);
// A ball lit from the upper left.
QRadialGradient sphere(const QPointF& centre, double radius, const QColor& base);

// A four-pointed glint with a soft halo.
void sparkle(QPainter& p, const QPointF& centre, double radius, const QColor& colour = Qt::white);
// A white sheen over the upper part of a shape, clipped to it.
void gloss(QPainter& p, const QPainterPath& shape, double strength = 0.75);
// Fills the shape, then strokes it with a dark rim.
void fillOutlined(QPainter& p, const QPainterPath& shape, const QBrush& fill, const QColor& rim, double rimWidth);

// A pixel-exact chrome frame of the given thickness just inside the outer rectangle.
void chromeRing(QPainter& p, const QRect& outer, int thickness);
// A pixel-exact sunken (or raised) edge: dark top-left and light bottom-right when sunken.
void bevelEdge(QPainter& p, const QRect& outer, int thickness, const QColor& topLeft, const QColor& bottomRight);

}  // namespace art
