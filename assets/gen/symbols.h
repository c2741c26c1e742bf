// Reel symbols: each theme's eight painters and the kit they share. A painter draws one symbol into a
// 64 x 64 unit box on white; `small` asks for the bolder, simpler version drawn into a 32-pixel cell.
#pragma once

#include <QPainter>
#include <QPainterPath>

#include <array>

using SymbolPainter = void (*)(QPainter& p, bool small);
using ThemeSymbols = std::array<SymbolPainter, 8>;

ThemeSymbols zephranSymbols();   // 0 crown (top award), 1..3 bars, 4 bell, 5 plum, 6 cherries, 7 wild seven
ThemeSymbols duzedSymbols();     // 0 wild gold bars, 1..6 treasures, 7 free spins
ThemeSymbols dizidSymbols();     // 0 wild horseshoe, 1..5 fruit, 6 bonus, 7 seven
ThemeSymbols zidozSymbols();     // 0 wild planet, 1..5 space, 6 bonus, 7 seven

namespace kit {

// Outline width in box units: thicker when the symbol is drawn small.
double rim(bool small);
inline const QColor ink(34, 20, 18);

// Fills and outlines a shape in one go.
void shape(QPainter& p, const QPainterPath& path, const QBrush& fill, bool small, const QColor& outline = ink);
// Text as an outlined shape, centred on a point (or stretched to a box).
void label(QPainter& p, const QString& text, const QFont& font, const QPointF& centre, const QBrush& fill,
           const QColor& outline, double outlineWidth);
void labelInBox(QPainter& p, const QString& text, const QFont& font, const QRectF& box, const QBrush& fill,
                const QColor& outline, double outlineWidth);

// A bold slab-serif seven inside the box.
QPainterPath seven(const QRectF& box);
// A round token with a metal rim and a word across its face.
void token(QPainter& p, const QPointF& centre, double radius, const QColor& face, const QString& word, bool small);
// A five-pointed star.
QPainterPath star(const QPointF& centre, double outer, double inner, double rotationDegrees = -90);
// A leaf between two points, bulging by the given width.
QPainterPath leaf(const QPointF& from, const QPointF& to, double width);
// A glint that shows on the white background too: gold with a white heart.
void twinkle(QPainter& p, const QPointF& centre, double radius);
// A glossy fruit ball: base colour, light from the upper left.
void ball(QPainter& p, const QPointF& centre, double radius, const QColor& base, bool small);

}  // namespace kit
