// Small drawing kit of the table pictures: suit shapes, little cards and backs, bevelled tiles and
// crisp lettering that still reads at 32 x 32.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace minicard {

enum Suit { Clubs = 0, Hearts = 1, Diamonds = 2, Spades = 3 };

inline const QColor cardRed(210, 0, 0);
inline const QColor cardBlack(0, 0, 0);
// The title window's blue.
inline const QColor titleBlue(0, 0, 255);

QColor suitColour(Suit s);
// The suit's outline filling the box.
QPainterPath suitPath(Suit s, const QRectF& box);

// A white card with a thin dark rim: the rank in the upper left corner and a large suit sign in the
// middle (none when the rank is empty). Sizes follow the card's height.
void face(QPainter& p, const QRectF& card, const QString& rank, Suit s);
// A card back: red lattice inside a white border.
void back(QPainter& p, const QRectF& card);

// A tile with a raised bevel of the given width, lit from the upper left.
void tile(QPainter& p, const QRect& r, const QColor& base, int bevel = 2);

// Bold sans-serif lettering at a pixel size, hinted so that small text stays crisp.
QFont letters(double pixelSize, bool condensed = false);
// The text's outline scaled to fit the box (keeping its proportions) and centred in it.
QPainterPath fitted(const QString& text, const QFont& font, const QRectF& box);

}  // namespace minicard
