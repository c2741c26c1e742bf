/*
 * Draws the building blocks of small card pictures with QPainter: suit outlines, lettering, card
 * faces, card backs and bevelled tiles. Suit shapes are built in a unit square and suitPath
 * stretches them to the wanted box, while fitted scales text and keeps its proportions. face
 * combines both, taking its font from letters and its colour from suitColour. The functions share
 * no state, and those that take a painter save and restore it, so the caller's pen, brush, clip
 * and transform survive the call.
 */
#include "minicards.h"

#include <algorithm>
#include <cmath>

namespace minicard {

QColor suitColour(Suit s) { return s == Hearts || s == Diamonds ? cardRed : cardBlack; }

namespace {

// Outlines in a unit square, mapped to the box afterwards.
QPainterPath unitHeart() {
    QPainterPath p;
    p.moveTo(0.5, 0.24);
    p.cubicTo(0.46, 0.02, 0.0, -0.02, 0.0, 0.32);
    p.cubicTo(0.0, 0.6, 0.36, 0.74, 0.5, 1.0);
    p.cubicTo(0.64, 0.74, 1.0, 0.6, 1.0, 0.32);
    p.cubicTo(1.0, -0.02, 0.54, 0.02, 0.5, 0.24);
    p.closeSubpath();
    return p;
}

QPainterPath unitSpade() {
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.cubicTo(0.36, 0.24, 0.0, 0.36, 0.0, 0.6);
    p.cubicTo(0.0, 0.84, 0.32, 0.9, 0.46, 0.7);
    p.quadTo(0.44, 0.9, 0.32, 1.0);
    p.lineTo(0.68, 1.0);
    p.quadTo(0.56, 0.9, 0.54, 0.7);
    p.cubicTo(0.68, 0.9, 1.0, 0.84, 1.0, 0.6);
    p.cubicTo(1.0, 0.36, 0.64, 0.24, 0.5, 0.0);
    p.closeSubpath();
    return p;
}

QPainterPath unitDiamond() {
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.quadTo(0.66, 0.3, 0.92, 0.5);
    p.quadTo(0.66, 0.7, 0.5, 1.0);
    p.quadTo(0.34, 0.7, 0.08, 0.5);
    p.quadTo(0.34, 0.3, 0.5, 0.0);
    p.closeSubpath();
    return p;
}

QPainterPath unitClub() {
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    const double r = 0.235;
    p.addEllipse(QPointF(0.5, 0.25), r, r);
    p.addEllipse(QPointF(0.25, 0.58), r, r);
    p.addEllipse(QPointF(0.75, 0.58), r, r);
    // The two lower leaves end 0.03 apart, at x = 0.485 and 0.515, so this small disc closes the
    // gap between them.
    p.addEllipse(QPointF(0.5, 0.5), 0.14, 0.14);
    QPainterPath stem;
    stem.moveTo(0.46, 0.55);
    stem.quadTo(0.44, 0.88, 0.32, 1.0);
    stem.lineTo(0.68, 1.0);
    stem.quadTo(0.56, 0.88, 0.54, 0.55);
    stem.closeSubpath();
    p.addPath(stem);
    return p.simplified();
}

}  // namespace

QPainterPath suitPath(Suit s, const QRectF& box) {
    QPainterPath unit;
    switch (s) {
    case Clubs: unit = unitClub(); break;
    case Hearts: unit = unitHeart(); break;
    case Diamonds: unit = unitDiamond(); break;
    case Spades: unit = unitSpade(); break;
    }
    // Qt applies the last call first: the outline is scaled, then moved to the box's corner. Width
    // and height scale separately, so a box that is not square stretches the sign.
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width(), box.height());
    return t.map(unit);
}

QFont letters(double pixelSize, bool condensed) {
    QFont f(condensed ? "DejaVu Sans Condensed" : "DejaVu Sans");
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(true);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QPainterPath fitted(const QString& text, const QFont& font, const QRectF& box) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Measures the drawn outline, not the font's line height, so that the visible ink is what gets
    // centred. The text must leave some ink, because the scale divides by its width and height.
    const QRectF ink = path.boundingRect();
    // The tighter side decides: ink of 10 x 16 in a box of 20 x 24 allows 2 and 1.5, so it grows
    // by 1.5.
    const double scale = std::min(box.width() / ink.width(), box.height() / ink.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-ink.center().x(), -ink.center().y());
    return t.map(path);
}

void face(QPainter& p, const QRectF& card, const QString& rank, Suit s) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = card.width(), h = card.height();
    p.setPen(QPen(QColor(70, 70, 70), std::max(0.8, h / 60)));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), h * 0.08, h * 0.08);
    p.setPen(Qt::NoPen);
    p.setBrush(suitColour(s));
    if (!rank.isEmpty()) {
        // Small cards give the rank more room and drop the little suit under it.
        const bool small = h < 40;
        const double rankWidth = w * (rank.size() > 1 ? 0.5 : small ? 0.42 : 0.3);
        const QRectF rankBox(card.left() + w * 0.08, card.top() + h * 0.07, rankWidth, h * (small ? 0.34 : 0.25));
        p.drawPath(fitted(rank, letters(h * 0.3, rank.size() > 1), rankBox));
        if (!small) {
            const double mark = h * 0.16;
            p.drawPath(suitPath(s, QRectF(rankBox.center().x() - mark * 0.45, rankBox.bottom() + h * 0.03, mark * 0.9, mark)));
        }
        // A 17 x 23 card counts as small: its sign is min(8.5, 9.2) = 8.5 wide and centred near
        // (10.9, 15.6). The sign's top, at 11.4, stays below the rank box, which ends at 9.4.
        const double big = small ? std::min(w * 0.5, h * 0.4) : std::min(w * 0.55, h * 0.42);
        const QPointF centre(card.left() + w * (small ? 0.64 : 0.62), card.top() + h * (small ? 0.68 : 0.62));
        p.drawPath(suitPath(s, QRectF(centre.x() - big / 2, centre.y() - big / 2, big, big)));
    }
    p.restore();
}

void back(QPainter& p, const QRectF& card) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double h = card.height(), w = card.width();
    p.setPen(QPen(QColor(70, 70, 70), std::max(0.8, h / 60)));
    p.setBrush(Qt::white);
    const double radius = h * 0.08;
    p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    const double margin = std::max(1.5, w * 0.1);
    const QRectF inner = card.adjusted(margin, margin, -margin, -margin);
    QPainterPath field;
    field.addRoundedRect(inner, radius * 0.5, radius * 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(176, 16, 24));
    p.drawPath(field);
    p.setClipPath(field);
    p.setPen(QPen(QColor(236, 110, 110), std::max(0.6, h / 70)));
    const double step = std::max(2.5, h / 8);
    // Each step draws one line of either slant, and the clip trims them to the field. A line moves
    // sideways by the full height, so d has to run to width plus height to cover the right edge.
    for (double d = -inner.height(); d < inner.width() + inner.height(); d += step) {
        p.drawLine(QPointF(inner.left() + d, inner.top()), QPointF(inner.left() + d - inner.height(), inner.bottom()));
        p.drawLine(QPointF(inner.left() + d - inner.height(), inner.top()), QPointF(inner.left() + d, inner.bottom()));
    }
    p.restore();
}

void tile(QPainter& p, const QRect& r, const QColor& base, int bevel) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(r, base);
    const QColor light = base.lighter(150), dark = base.darker(220), mid = base.darker(140);
    for (int i = 0; i < bevel; ++i) {
        const QRect e = r.adjusted(i, i, -i, -i);
        p.setPen(i == 0 ? light.lighter(110) : light);
        // The light edges stop one pixel short, leaving the upper right and lower left corners to
        // the dark edges. QRect's right and bottom are the last pixels inside, so the outermost
        // ring lies on the tile's own border pixels.
        p.drawLine(e.topLeft(), e.topRight() - QPoint(1, 0));
        p.drawLine(e.topLeft(), e.bottomLeft() - QPoint(0, 1));
        p.setPen(i == 0 ? dark : mid);
        p.drawLine(e.bottomLeft(), e.bottomRight());
        p.drawLine(e.topRight(), e.bottomRight());
    }
    p.restore();
}

}  // namespace minicard
