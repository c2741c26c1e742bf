// The whole-card pictures: blank face, mask, back, joker and the empty-slot placeholder.
#include "output.h"
#include "paint.h"

#include "cardshape.h"

#include <QPainterPath>

#include <cmath>

namespace {

using kezzo::CardHeight;
using kezzo::CardWidth;

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);

// Starts from an all-white canvas, so only the pixels the rule calls black need writing. The rule
// gets zero-based pixel positions, x from the left and y from the top.
QImage fromRule(bool (*isBlack)(int, int)) {
    QImage img = art::canvas(CardWidth, CardHeight, white);
    for (int y = 0; y < CardHeight; ++y)
        for (int x = 0; x < CardWidth; ++x)
            if (isBlack(x, y)) img.setPixelColor(x, y, black);
    return img;
}

// Turns the mask rule round: it answers for white, while fromRule asks for black.
bool maskBlack(int x, int y) { return !kezzo::CardMaskWhite(x, y); }

// The outline of the blank face over a picture, so that it composes through the mask.
void edge(QImage& img) {
    for (int y = 0; y < CardHeight; ++y)
        for (int x = 0; x < CardWidth; ++x)
            if (kezzo::CardBlankBlack(x, y)) img.setPixelColor(x, y, black);
}

QImage back() {
    QImage img = art::canvas(CardWidth, CardHeight, white);
    {
        // The painter lives in its own block, so painting has ended before edge() sets pixels
        // directly.
        QPainter p(&img);
        const QRect field = art::span(5, 5, 67, 92);
        constexpr int square = 7;
        for (int y = field.top(); y <= field.bottom(); y += square)
            for (int x = field.left(); x <= field.right(); x += square) {
                // Column index plus row index picks the colour: the top-left square (0 + 0) is
                // red, both its neighbours (sum 1) are cream. Cutting each square to the field
                // keeps the last ones from running over the frame.
                const bool redSquare = ((x - field.left()) / square + (y - field.top()) / square) % 2 == 0;
                p.fillRect(QRect(x, y, square, square).intersected(field),
                           redSquare ? QColor(200, 16, 28) : QColor(250, 246, 240));
            }
        p.setRenderHint(QPainter::Antialiasing);
        // Balls centred on the rim of the field would spill over the frame, so the clip leaves
        // only their inner part. The loops run to one pixel past the field because crossings also
        // lie there: starting at x = 5, the ninth step of 7 lands on 68, one past the last column,
        // 67.
        p.setClipRect(field);
        p.setPen(Qt::NoPen);
        // A ball on every crossing of the checker grid.
        for (int y = field.top(); y <= field.bottom() + 1; y += square)
            for (int x = field.left(); x <= field.right() + 1; x += square) {
                const QPointF c(x, y);
                // The shadow goes down first, a little to the lower right, so the ball covers all
                // but a thin crescent of it.
                p.setBrush(QColor(0, 0, 0, 70));
                p.drawEllipse(c + QPointF(0.6, 0.8), 2.3, 2.3);
                p.setBrush(art::sphere(c, 2.3, QColor(18, 34, 120)));
                p.drawEllipse(c, 2.3, 2.3);
            }
        // The two frame lines lie just outside the field, so the clip must go before they are
        // drawn. Antialiasing goes off too, which keeps them one hard pixel wide.
        p.setClipping(false);
        p.setBrush(Qt::NoBrush);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor(20, 30, 100));
        p.drawRect(art::span(4, 4, 67, 92));
        p.setPen(QColor(200, 16, 28));
        p.drawRect(art::span(3, 3, 68, 93));
    }
    edge(img);
    return img;
}

// Returned as a path instead of being painted, so that joker() can fill the same glyph twice under
// different transforms.
QPainterPath questionMark(const QPointF& topLeft) {
    QPainterPath p = art::textInBox("?", art::font("DejaVu Sans", 20, QFont::Black), QRectF(topLeft, QSizeF(8, 13)));
    return p;
}

// Coordinates here are 5 less in y than on the card because of the translate; save and restore
// keep that shift, and the pens and brushes, from reaching the caller. Left and right parts mirror
// about x = 36.5, so a point at x pairs with 73 - x: the horn tips are at 9 and 64.
void jesterHead(QPainter& p) {
    p.save();
    p.translate(0, 5);
    const QColor jred(214, 20, 30), dred(140, 8, 16), grey(150, 150, 156), lgrey(212, 212, 218);
    p.setRenderHint(QPainter::Antialiasing);
    // The cap: three floppy horns with bells.
    p.setPen(QPen(dred, 0.8));
    QPainterPath left;
    left.moveTo(25, 40);
    left.cubicTo(14, 34, 10, 24, 9, 17);
    left.cubicTo(15, 22, 22, 27, 30, 33);
    p.setBrush(jred);
    p.drawPath(left);
    QPainterPath right;
    right.moveTo(48, 40);
    right.cubicTo(59, 34, 63, 24, 64, 17);
    right.cubicTo(58, 22, 51, 27, 43, 33);
    p.drawPath(right);
    // Painted after the side horns so that it overlaps their inner edges; the band then hides the
    // foot of all three.
    QPainterPath mid;
    mid.moveTo(29, 36);
    mid.cubicTo(30, 26, 34, 16, 37, 11);
    mid.cubicTo(40, 16, 43, 26, 44, 36);
    p.setBrush(white);
    p.setPen(QPen(grey, 0.8));
    p.drawPath(mid);
    for (const QPointF& bell : {QPointF(9, 16), QPointF(64, 16), QPointF(37, 10)}) {
        p.setPen(QPen(QColor(120, 84, 0), 0.6));
        p.setBrush(art::sphere(bell, 2.6, QColor(250, 200, 40)));
        p.drawEllipse(bell, 2.6, 2.6);
    }
    // Cap band.
    p.setPen(QPen(dred, 0.8));
    p.setBrush(jred);
    p.drawRoundedRect(QRectF(23, 35, 27, 6), 2.5, 2.5);
    // Face.
    p.setPen(QPen(grey, 0.9));
    p.setBrush(QColor(255, 250, 246));
    p.drawEllipse(QRectF(25.5, 39, 22, 25));
    // Rosy cheeks.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 120, 130, 150));
    p.drawEllipse(QPointF(29.5, 55), 2.6, 2.0);
    p.drawEllipse(QPointF(43.5, 55), 2.6, 2.0);
    // Eyes squeezed shut with laughter.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(black, 1.1, Qt::SolidLine, Qt::RoundCap));
    // A second moveTo starts a separate arc in the same path. The empty brush matters, since a
    // fill would close each arc with a chord.
    QPainterPath eyes;
    eyes.moveTo(28.5, 49);
    eyes.quadTo(31, 46, 33.5, 49);
    eyes.moveTo(39.5, 49);
    eyes.quadTo(42, 46, 44.5, 49);
    p.drawPath(eyes);
    // Nose.
    p.setPen(QPen(dred, 0.7));
    p.setBrush(jred);
    p.drawEllipse(QPointF(36.5, 52.5), 1.9, 1.7);
    // Wide laughing mouth.
    QPainterPath mouth;
    mouth.moveTo(29.5, 56);
    mouth.quadTo(36.5, 58, 43.5, 56);
    mouth.quadTo(36.5, 66.5, 29.5, 56);
    p.setPen(QPen(dred, 0.8));
    p.setBrush(dred);
    p.drawPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawRect(QRectF(31.5, 56.6, 10, 1.4));
    p.setBrush(jred);
    p.drawEllipse(QPointF(36.5, 61.3), 2.6, 1.3);
    // The ruff: grey and white points.
    for (int i = 0; i < 8; ++i) {
        // Eight points of width 3.6 run from x = 22 to 50.8; the odd ones are white and 1.5
        // shorter.
        const double x = 22 + i * 3.6;
        QPainterPath point;
        point.moveTo(x, 64);
        point.lineTo(x + 3.6, 64);
        point.lineTo(x + 1.8, 71 - (i % 2) * 1.5);
        point.closeSubpath();
        p.setPen(QPen(grey, 0.6));
        p.setBrush(i % 2 ? white : lgrey);
        p.drawPath(point);
    }
    p.restore();
}

QImage joker() {
    QImage img = art::canvas(CardWidth, CardHeight, white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Grey harlequin diamonds behind the head.
        const QColor tint(176, 178, 186), pale(222, 223, 228);
        p.setPen(Qt::NoPen);
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 5; ++col) {
                // Odd rows shift by about half a step and so interlock with the even ones. Their
                // fifth diamond would be centred at 14 + 45 + 5.6 = 64.6 and is skipped, leaving
                // four against five in an even row.
                const double cx = 14 + col * 11.25 + (row % 2) * 5.6, cy = 22 + row * 9;
                if (cx > 64) continue;
                QPolygonF d({{cx, cy - 5}, {cx + 5.6, cy}, {cx, cy + 5}, {cx - 5.6, cy}});
                p.setBrush((row + col) % 2 ? tint : pale);
                p.drawPolygon(d);
            }
        jesterHead(p);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 0, 0));
        p.drawPath(questionMark(QPointF(4, 4)));
        // Qt applies the last added step first: a point is turned about the origin, then moved by
        // the card size, so (4, 4) lands 4 pixels in from the opposite corner. setTransform
        // replaces the old transform.
        QTransform turn;
        turn.translate(CardWidth, CardHeight);
        turn.rotate(180);
        p.setTransform(turn);
        p.drawPath(questionMark(QPointF(4, 4)));
    }
    edge(img);
    return img;
}

QImage emptySlot() {
    QImage img = art::canvas(CardWidth, CardHeight, QColor(192, 192, 192));
    {
        QPainter p(&img);
        art::bevelEdge(p, art::span(2, 2, 70, 95), 2, QColor(128, 128, 128), white);
        // A regular weave of dots, white and black in alternating rows, every other row shifted by
        // half a step; the weave keeps 4 pixels from the border on all four sides of the field
        // inside it, (4, 4)-(68, 93).
        constexpr int left = 8, right = 64, top = 8, bottom = 89;
        // Both steps divide their spans exactly, 56 / 4 and 81 / 3, so the dots reach the right
        // and bottom limits; another step would make the margins uneven. Odd rows run from x = 10
        // to 62.
        for (int y = top, row = 0; y <= bottom; y += 3, ++row)
            for (int x = left + (row % 2) * 2; x <= right; x += 4)
                img.setPixelColor(x, y, row % 2 ? black : white);
    }
    edge(img);
    return img;
}

}  // namespace

// Blank is drawn from the same rule that edge() lays over the back, the joker and the empty slot,
// so all four share one outline.
void writeCardFrames(Output& out) {
    out.picture(kezzo::card_file::Blank, fromRule(kezzo::CardBlankBlack));
    out.picture(kezzo::card_file::Mask, fromRule(maskBlack));
    out.picture(kezzo::card_file::Back, back());
    out.picture(kezzo::card_file::JokerCard, joker());
    out.picture(kezzo::card_file::EmptySlot, emptySlot());
}
