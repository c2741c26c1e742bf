// Theme "Dizid aru Dodaruv": the fruit stand. Wild horseshoe, watermelon, grapes, orange, lemon,
// strawberry, the bonus token and a blue seven.
#include "paint.h"
#include "symbols.h"

#include <cmath>

using namespace art;
using namespace kit;

namespace {

// The layers go down in order: feet, shoe, gems, plaque, glints. The feet come before the shoe so
// that its outline runs unbroken across them.
void wildHorseshoe(QPainter& p, bool small) {
    QPainterPath shoe;
    // The outer edge runs over the top at y = 3 and the inner edge comes back at y = 14, so the
    // arch is 11 units thick there. Both ends stop at y = 44, on the feet.
    shoe.moveTo(8, 44);
    shoe.cubicTo(2, 30, 4, 4, 32, 3);
    shoe.cubicTo(60, 4, 62, 30, 56, 44);
    shoe.lineTo(43, 44);
    shoe.cubicTo(48, 32, 47, 15, 32, 14);
    shoe.cubicTo(17, 15, 16, 32, 21, 44);
    shoe.closeSubpath();
    QPainterPath feet;
    feet.addRoundedRect(QRectF(5, 40, 19, 6), 2, 2);
    feet.addRoundedRect(QRectF(40, 40, 19, 6), 2, 2);
    shape(p, feet, gold(QPointF(0, 40), QPointF(0, 46)), small, QColor(90, 50, 0));
    shape(p, shoe, gold(QPointF(0, 3), QPointF(0, 46)), small, QColor(90, 50, 0));
    // Nail holes set with little gems.
    const QPointF holes[] = {{11, 34}, {10, 22}, {16, 11}, {48, 11}, {54, 22}, {53, 34}};
    const QColor gems[] = {QColor(230, 20, 40), QColor(40, 110, 255), QColor(40, 190, 60)};
    int k = 0;
    for (const QPointF& h : holes) {
        QPainterPath g;
        g.addEllipse(h, small ? 3 : 2.4, small ? 3 : 2.4);
        // The counter cycles through the three colours, so the six holes get red, blue, green,
        // then the same again.
        shape(p, g, sphere(h, 2.4, gems[k++ % 3]), small, QColor(60, 0, 0));
    }
    // The small plaque starts at y = 40 instead of 44 and is wider, which hides the feet but gives
    // the word more pixels. After the insets below, the lettering has 52 x 16 units when small and
    // 40 x 11 otherwise.
    const QRectF plaque = small ? QRectF(2, 40, 60, 22) : QRectF(6, 44, 52, 17);
    QPainterPath sign;
    sign.addRoundedRect(plaque, 5, 5);
    QLinearGradient purple(plaque.topLeft(), plaque.bottomLeft());
    purple.setColorAt(0, QColor(220, 110, 255));
    purple.setColorAt(0.5, QColor(130, 20, 190));
    purple.setColorAt(1, QColor(70, 0, 110));
    shape(p, sign, purple, small);
    labelInBox(p, "WILD", font("DejaVu Sans", 14, QFont::Black), plaque.adjusted(small ? 4 : 6, 3, small ? -4 : -6, -3),
               QColor(255, 240, 120), ink, small ? 1.6 : 1.0);
    sparkle(p, QPointF(22, 9), small ? 8 : 7);
    sparkle(p, QPointF(57, 30), small ? 6 : 5);
}

void watermelon(QPainter& p, bool small) {
    // A half-moon slice: rind arc at the bottom, red flesh with seeds.
    const QRectF disc(3, -14, 58, 70);
    QPainterPath rindShape;
    rindShape.moveTo(3, 21);
    // The ellipse has its centre at (32, 21), and Qt counts angles anticlockwise, so 180 degrees
    // from the left end passes through the bottom at y = 56. The path must start at (3, 21), where
    // the arc begins, and closing it draws the flat cut.
    rindShape.arcTo(disc, 180, 180);
    rindShape.closeSubpath();
    QLinearGradient green(0, 21, 0, 56);
    green.setColorAt(0, QColor(120, 200, 80));
    green.setColorAt(1, QColor(20, 100, 20));
    shape(p, rindShape, green, small, QColor(10, 50, 10));
    QPainterPath white;
    // The inner layers shrink the same ellipse, so their start points move with it: an inset of 4
    // starts at x = 7 and one of 6.5 at 9.5. That leaves 4 units of green and 2.5 of white at the
    // ends.
    white.moveTo(7, 21);
    white.arcTo(disc.adjusted(4, 4, -4, -4), 180, 180);
    white.closeSubpath();
    p.fillPath(white, QColor(236, 250, 210));
    QPainterPath flesh;
    flesh.moveTo(9.5, 21);
    flesh.arcTo(disc.adjusted(6.5, 6.5, -6.5, -6.5), 180, 180);
    flesh.closeSubpath();
    QRadialGradient red(QPointF(32, 24), 30, QPointF(26, 24));
    red.setColorAt(0, QColor(255, 110, 110));
    red.setColorAt(0.7, QColor(235, 30, 50));
    red.setColorAt(1, QColor(190, 10, 30));
    p.fillPath(flesh, red);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 10, 10));
    // The order matters: the small slice draws seeds from the front of the list and stops after
    // the first one below y = 35, so it gets four.
    const QPointF seeds[] = {{20, 28}, {32, 32}, {44, 28}, {26, 40}, {38, 40}, {32, 22.5}, {14, 23.5}, {50, 23.5}};
    for (const QPointF& s : seeds) {
        p.save();
        p.translate(s);
        // Seeds in the middle stand upright and the others lean by two degrees per unit: -24 at x
        // = 20 and 24 at x = 44.
        p.rotate((s.x() - 32) * 2);
        p.drawEllipse(QPointF(0, 0), small ? 2.0 : 1.5, small ? 3.0 : 2.5);
        p.restore();
        // The break comes after restore, so the painter's saved states stay balanced.
        if (small && s.y() > 35) break;
    }
    p.restore();
    // The white and red fills have covered the lower half of the rind's outline along the cut, so
    // that edge is drawn again on top.
    p.setPen(QPen(ink, rim(small)));
    p.drawLine(QPointF(3, 21), QPointF(61, 21));
    gloss(p, rindShape, 0.25);
}

void grapes(QPainter& p, bool small) {
    // The berries are painted in this order, each over the ones before it, so lower rows lie in
    // front. Neighbours in a row are 14 units apart with a diameter of 15.2, or 16.4 when small,
    // and therefore overlap.
    const QPointF berries[] = {{18, 24}, {32, 22}, {46, 24}, {25, 35}, {39, 35}, {18, 46}, {32, 47}, {46, 46},
                               {25, 56}, {39, 56}};
    shape(p, leaf(QPointF(32, 16), QPointF(54, 4), 7), QColor(60, 160, 40), small, QColor(20, 60, 10));
    p.save();
    p.setPen(QPen(QColor(90, 50, 20), small ? 3 : 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 16), QPointF(28, 4));
    p.restore();
    for (const QPointF& b : berries) ball(p, b, small ? 8.2 : 7.6, QColor(120, 40, 170), small);
}

void orange(QPainter& p, bool small) {
    const QPointF c(31, 36);
    QPainterPath fruit;
    fruit.addEllipse(c, 25, 24);
    QRadialGradient skin(c, 26, c - QPointF(9, 10));
    skin.setColorAt(0, QColor(255, 220, 120));
    skin.setColorAt(0.35, QColor(255, 150, 20));
    skin.setColorAt(1, QColor(200, 80, 0));
    shape(p, fruit, skin, small, QColor(110, 40, 0));
    // In a 32-pixel cell a pore would be less than a pixel across, so the small version leaves
    // them out.
    if (!small) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 70, 0, 90));
        for (int i = 0; i < 26; ++i) {
            // A turn of 2.4 radians, close to the golden angle, keeps the pores from lining up in
            // spokes. The radius jumps about between 6 and 22: 6, 13, 20, then 10 for the first
            // four. That stays inside the fruit's 24-unit half height.
            const double a = i * 2.4, r = 6 + (i * 7) % 17;
            p.drawEllipse(c + r * QPointF(std::cos(a), std::sin(a)), 0.8, 0.8);
        }
        p.restore();
    }
    shape(p, leaf(QPointF(33, 13), QPointF(55, 7), 6), QColor(50, 150, 40), small, QColor(20, 60, 10));
    // The navel goes on after the leaf and covers the point where it joins the fruit.
    QPainterPath navel;
    navel.addEllipse(QPointF(32, 13), 3, 2);
    p.fillPath(navel, QColor(90, 100, 20));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(21, 25), 6, 4.5);
    p.restore();
}

void lemon(QPainter& p, bool small) {
    QPainterPath fruit;
    // The outline mirrors about x = 32 and y = 34, with the tips at x = 3 and x = 61. Move a
    // control point together with its three counterparts, or the lemon turns lopsided.
    fruit.moveTo(3, 34);
    fruit.cubicTo(6, 30, 9, 28, 12, 22);
    fruit.cubicTo(20, 11, 44, 11, 52, 22);
    fruit.cubicTo(55, 28, 58, 30, 61, 34);
    fruit.cubicTo(58, 38, 55, 40, 52, 46);
    fruit.cubicTo(44, 57, 20, 57, 12, 46);
    fruit.cubicTo(9, 40, 6, 38, 3, 34);
    QRadialGradient skin(QPointF(32, 34), 30, QPointF(24, 26));
    skin.setColorAt(0, QColor(255, 255, 190));
    skin.setColorAt(0.4, QColor(255, 232, 30));
    skin.setColorAt(1, QColor(210, 160, 0));
    shape(p, fruit, skin, small, QColor(110, 80, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(QPointF(23, 25), 8, 3.5);
    p.restore();
    shape(p, leaf(QPointF(44, 16), QPointF(58, 6), 5), QColor(60, 160, 40), small, QColor(20, 60, 10));
}

void strawberry(QPainter& p, bool small) {
    QPainterPath berry;
    berry.moveTo(32, 60);
    berry.cubicTo(18, 54, 5, 38, 7, 24);
    berry.cubicTo(9, 14, 22, 13, 32, 16);
    berry.cubicTo(42, 13, 55, 14, 57, 24);
    berry.cubicTo(59, 38, 46, 54, 32, 60);
    QRadialGradient red(QPointF(32, 32), 30, QPointF(24, 24));
    red.setColorAt(0, QColor(255, 120, 110));
    red.setColorAt(0.4, QColor(235, 20, 30));
    red.setColorAt(1, QColor(150, 0, 10));
    shape(p, berry, red, small, QColor(90, 0, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 120));
    // Rows lose a seed every second row: 5, 5, 4, 4, 3, 3, of which the small version draws the
    // first four. Fewer rows are spaced wider, 8.5 units instead of 5.8.
    const int rows = small ? 4 : 6;
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < 5 - r / 2; ++k) {
            const double y = 24 + r * (small ? 8.5 : 5.8);
            const double half = 19 - r * (small ? 4 : 2.8);
            // The divisor is the row's seed count less one, so the seeds reach from edge to edge:
            // row 0 gives 13, 22.5, 32, 41.5 and 51. Odd rows move 2 units right to break up the
            // columns. The max would matter only from row 8 on.
            const double x = 32 - half + k * (2 * half / std::max(1, 4 - r / 2)) + (r % 2) * 2;
            p.drawEllipse(QPointF(x, y), small ? 1.6 : 1.1, small ? 2.0 : 1.5);
        }
    p.restore();
    QPainterPath calyx;
    for (int i = 0; i < 5; ++i) {
        // The angles fan from left over the top to right in 45-degree steps. Flattening the sine
        // and adding 0.55 makes the outer leaves droop: the first ends near (17, 24.25) and the
        // last near (47, 24.25).
        const double a = M_PI + i * M_PI / 4;
        calyx.addPath(leaf(QPointF(32, 16), QPointF(32, 16) + 15 * QPointF(std::cos(a), std::sin(a) * 0.6 + 0.55), 3.5));
    }
    // Merging the leaves first gives one outline around the whole calyx, without lines where they
    // overlap.
    shape(p, calyx.simplified(), QColor(50, 160, 40), small, QColor(20, 60, 10));
    p.save();
    p.setPen(QPen(QColor(40, 120, 30), small ? 3 : 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 16), QPointF(34, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(18, 28), 4, 6);
    p.restore();
}

// A radius of 30 about the box centre leaves 2 units on each side for the outline.
void bonus(QPainter& p, bool small) { token(p, QPointF(32, 32), 30, QColor(120, 20, 170), "BONUS", small); }

void blueSeven(QPainter& p, bool small) {
    const QPainterPath s = seven(QRectF(3, 2, 58, 60));
    p.save();
    // The bands come from stacking wide to narrow, because each stroke is centred on the edge and
    // the blue fill hides the inner halves. At full size 1.8 units of chrome show, with 1.45 of
    // ink beyond; small, it is 2.2 and 1.8.
    p.setPen(QPen(ink, small ? 8 : 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(s);
    p.setPen(QPen(QBrush(chrome(QPointF(0, 0), QPointF(0, 60))), small ? 4.4 : 3.6, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.drawPath(s);
    p.restore();
    QLinearGradient blue(0, 4, 0, 62);
    blue.setColorAt(0, QColor(120, 200, 255));
    blue.setColorAt(0.4, QColor(20, 90, 240));
    blue.setColorAt(1, QColor(10, 20, 120));
    p.fillPath(s, blue);
    gloss(p, s, 0.45);
    sparkle(p, QPointF(50, 34), small ? 8 : 7);
}

}  // namespace

// The position in this list is the symbol's number, which drawSheet uses as an index. On this
// theme's small sheet the last two trade cells, so blueSeven is drawn before bonus.
ThemeSymbols dizidSymbols() {
    return {wildHorseshoe, watermelon, grapes, orange, lemon, strawberry, bonus, blueSeven};
}
