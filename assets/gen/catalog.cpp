// Icons of the maker's catalogue: one 32 x 32 picture per product on the dialog's light grey.
#include "generators.h"
#include "output.h"
#include "paint.h"
#include "symbols.h"

#include <cmath>
#include <functional>

using namespace art;

namespace {

const QColor dialogGrey(192, 192, 192);
const QColor cardRed(210, 0, 10);
const QColor cardBlack(20, 20, 24);

// The suits are drawn as font glyphs. fromUtf8 needs the escape to be stored as UTF-8 bytes, so
// these constants depend on a UTF-8 execution character set.
const QString spade = QString::fromUtf8("\u2660");
const QString heart = QString::fromUtf8("\u2665");
const QString diamondSuit = QString::fromUtf8("\u2666");
const QString club = QString::fromUtf8("\u2663");

// Draws a playing card turned about its own centre. The origin moves to the middle of r before the
// rotation, so everything below is placed relative to that middle and turns with the card.
// Positive angles turn clockwise, since y points down.
void card(QPainter& p, const QRectF& r, double angle, const QString& rank, const QString& suit, const QColor& colour) {
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    const QRectF local(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow goes first and one unit down and right, so only a thin edge of it shows. It lies
    // in the turned frame and tilts with the card.
    p.drawRoundedRect(local.translated(1, 1), 2, 2);
    p.setPen(QPen(QColor(60, 60, 70), 0.8));
    QLinearGradient white(local.topLeft(), local.bottomRight());
    white.setColorAt(0, QColor(255, 255, 255));
    white.setColorAt(1, QColor(226, 228, 236));
    p.setBrush(white);
    p.drawRoundedRect(local, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(textPath(rank, font("DejaVu Sans Condensed", 8, QFont::Bold),
                        local.topLeft() + QPointF(3.2, 4.6)));
    // The suit grows with the card, 12.8 for a width of 16, while the rank keeps a fixed size of
    // 8.
    p.drawPath(textPath(suit, font("DejaVu Sans", local.width() * 0.8, QFont::Bold),
                        local.center() + QPointF(0.5, 2.5)));
    p.restore();
}

// Draws a die face turned about its centre. pips indexes a table of seven and must be 0 to 6; 0
// gives a blank face.
void die(QPainter& p, const QRectF& r, double angle, int pips, const QColor& body) {
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    const QRectF local(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(QPen(darker(body, 0.6), 0.9));
    // The focal point in the corner puts the light at the upper left. A square's corner lies 0.71
    // of its width from the centre, so a radius of 0.8 keeps the focus inside the circle.
    QRadialGradient shade(local.center(), r.width() * 0.8, local.topLeft());
    shade.setColorAt(0, lighter(body, 0.5));
    shade.setColorAt(1, body);
    p.setBrush(shade);
    p.drawRoundedRect(local, 3, 3);
    const double s = r.width() * 0.27;
    // Positions are the centre, then top left, bottom right, top right, bottom left, and the
    // middles of the left and right sides. The layouts below index this order, so 3 is {0, 1, 2},
    // the centre plus one diagonal. domino has the same two tables.
    const QPointF at[7] = {{0, 0}, {-s, -s}, {s, s}, {s, -s}, {-s, s}, {-s, 0}, {s, 0}};
    const std::vector<int> layout[7] = {{}, {0}, {1, 2}, {0, 1, 2}, {1, 2, 3, 4}, {0, 1, 2, 3, 4}, {1, 2, 3, 4, 5, 6}};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    for (int i : layout[pips]) p.drawEllipse(at[i], r.width() * 0.1, r.width() * 0.1);
    p.restore();
}

// Leaves its pen and brush set on the painter, so a caller that draws more afterwards has to
// choose its own or restore.
void pip(QPainter& p, const QPointF& c, double r, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(c, r, r);
}

// The outline is a darker shade of the ball's own colour, which keeps it distinct on both the grey
// background and pale paper.
void shinyBall(QPainter& p, const QPointF& c, double r, const QColor& colour) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    fillOutlined(p, path, sphere(c, r, colour), darker(colour, 0.6), 0.7);
}

void baccarat(QPainter& p) {
    card(p, QRectF(2, 7, 16, 22), -14, "9", diamondSuit, cardRed);
    // The second card overlaps the first between x 14 and 18, so this order decides which one is
    // in front.
    card(p, QRectF(14, 7, 16, 22), 10, "K", spade, cardBlack);
    QPainterPath crown;
    // The crown has three peaks, at x 8, 16 and 24, with valleys at 12 and 20, so it is symmetric
    // about the icon's middle.
    crown.moveTo(9, 6);
    crown.lineTo(8, 1);
    crown.lineTo(12, 4);
    crown.lineTo(16, 0.5);
    crown.lineTo(20, 4);
    crown.lineTo(24, 1);
    crown.lineTo(23, 6);
    crown.closeSubpath();
    fillOutlined(p, crown, gold(QPointF(0, 0), QPointF(0, 6)), QColor(90, 50, 0), 0.8);
}

void keno(QPainter& p) {
    QRectF sheet(2, 2, 22, 24);
    p.setPen(QPen(QColor(80, 80, 90), 0.8));
    p.setBrush(QColor(255, 255, 240));
    p.drawRect(sheet);
    p.setPen(QPen(QColor(150, 160, 200), 0.6));
    // Three lines each way divide the 22 x 24 sheet into 4 x 4 cells of 5.5 x 6. The marks below
    // sit on cell centres: third column, second row is 2 + 2.5 x 5.5 = 15.75 and 2 + 1.5 x 6 = 11.
    for (int i = 1; i < 4; ++i) {
        p.drawLine(QPointF(2 + i * 5.5, 2), QPointF(2 + i * 5.5, 26));
        p.drawLine(QPointF(2, 2 + i * 6), QPointF(24, 2 + i * 6));
    }
    p.setPen(QPen(cardRed, 1.2));
    p.setBrush(Qt::NoBrush);
    for (const QPointF& c : {QPointF(4.75, 5), QPointF(15.75, 11), QPointF(10.25, 17), QPointF(21.25, 23)})
        p.drawEllipse(c, 2.2, 2.2);
    // The ball comes after the sheet because it covers its lower right corner. It reaches x and y
    // 30.5, still inside the 32 pixel icon.
    shinyBall(p, QPointF(23, 23), 7.5, QColor(255, 140, 0));
    kit::label(p, "80", font("DejaVu Sans Condensed", 7, QFont::Bold), QPointF(23, 23.5), QColor(255, 255, 255),
               QColor(120, 40, 0), 1.4);
}

// Draws a tile turned about its centre. The pip positions are offsets from that centre before the
// turn, with negative y in the upper half, so for a 13 x 25 tile they must stay within about 5
// across and 11 down to keep a pip of radius 1.5 on it.
void paiGowTile(QPainter& p, const QRectF& r, double angle, const std::vector<QPointF>& red, const std::vector<QPointF>& white) {
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    const QRectF local(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(QPen(QColor(0, 0, 0), 0.9));
    QLinearGradient ebony(local.topLeft(), local.bottomRight());
    ebony.setColorAt(0, QColor(80, 80, 90));
    ebony.setColorAt(1, QColor(10, 10, 12));
    p.setBrush(ebony);
    p.drawRoundedRect(local, 2.5, 2.5);
    p.setPen(QPen(QColor(200, 160, 60), 0.7));
    p.drawLine(QPointF(local.left() + 2, 0), QPointF(local.right() - 2, 0));
    for (const QPointF& c : red) pip(p, c, 1.5, QColor(240, 30, 30));
    for (const QPointF& c : white) pip(p, c, 1.5, QColor(250, 250, 250));
    p.restore();
}

void paiGow(QPainter& p) {
    // This tile carries three pips above the line and two below; the next one has four above and
    // three below. The colour lists are separate from the halves, so one half can mix red and
    // white.
    paiGowTile(p, QRectF(2, 3, 13, 25), -8, {{0, -6}, {-3, 5}, {3, 5}}, {{-3, -9}, {3, -3}});
    paiGowTile(p, QRectF(16, 4, 13, 25), 8, {{-3, -8}, {3, -8}, {-3, -4}, {3, -4}}, {{0, 6}, {-3, 9}, {3, 3}});
}

void slotMachine(QPainter& p) {
    QPainterPath body;
    body.addRoundedRect(QRectF(2, 3, 23, 27), 3, 3);
    QLinearGradient red(2, 0, 25, 0);
    red.setColorAt(0, QColor(120, 0, 0));
    red.setColorAt(0.3, QColor(230, 30, 30));
    red.setColorAt(1, QColor(110, 0, 0));
    fillOutlined(p, body, red, QColor(50, 0, 0), 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(chrome(QPointF(0, 9), QPointF(0, 19)));
    p.drawRoundedRect(QRectF(4, 9, 19, 11), 1.5, 1.5);
    // The reels are 5 wide at a step of 6, starting at x 5, 11 and 17, which leaves a chrome bar
    // one unit wide between them. Each seven is inset within its reel.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(255, 255, 255));
        p.drawRect(QRectF(5 + i * 6, 10.5, 5, 8));
        p.setBrush(QColor(220, 0, 0));
        p.drawPath(kit::seven(QRectF(5.3 + i * 6, 11.3, 4.4, 6.4)));
    }
    p.setBrush(gold(QPointF(0, 4), QPointF(0, 8)));
    p.drawRoundedRect(QRectF(5, 4.5, 17, 3.5), 1, 1);
    p.setBrush(QColor(20, 20, 24));
    p.drawRoundedRect(QRectF(5, 23, 17, 4), 1, 1);
    // The pen takes a gradient brush so that the rod is shaded across its width. Its coordinates
    // are the icon's, so moving the lever means moving the gradient too.
    p.setPen(QPen(QBrush(chrome(QPointF(26, 0), QPointF(29, 0))), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(27.5, 8), QPointF(27.5, 20));
    p.drawLine(QPointF(25, 20), QPointF(27.5, 20));
    p.setPen(Qt::NoPen);
    // Drawn after the rod to hide its upper end: the rod starts at y 8 and the knob reaches down
    // to 9.2.
    p.setBrush(sphere(QPointF(27.5, 6), 3.2, QColor(20, 20, 24)));
    p.drawEllipse(QPointF(27.5, 6), 3.2, 3.2);
}

void videoPoker(QPainter& p) {
    QPainterPath monitor;
    monitor.addRoundedRect(QRectF(1, 3, 30, 22), 3, 3);
    fillOutlined(p, monitor, QBrush(chrome(QPointF(0, 3), QPointF(0, 25))), QColor(50, 50, 60), 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 30));
    p.drawRoundedRect(QRectF(3.5, 5.5, 25, 16), 2, 2);
    QLinearGradient screen(0, 6, 0, 21);
    screen.setColorAt(0, QColor(40, 80, 220));
    screen.setColorAt(1, QColor(10, 20, 110));
    p.setBrush(screen);
    p.drawRoundedRect(QRectF(4.5, 6.5, 23, 14), 1.5, 1.5);
    // The cards start at 6.5, 13.5 and 20.5. Each dot is centred across its card, at 6.5 + 5.5 / 2
    // = 9.25 for the first, so the two expressions must keep the same step.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(255, 255, 255));
        p.drawRoundedRect(QRectF(6.5 + i * 7, 8.5, 5.5, 8), 0.8, 0.8);
        p.setBrush(i == 1 ? cardBlack : cardRed);
        p.drawEllipse(QPointF(9.25 + i * 7, 12.5), 1.4, 1.4);
    }
    p.setBrush(QColor(255, 220, 0));
    p.drawRect(QRectF(6.5, 18, 19, 1.5));
    p.setBrush(QColor(110, 110, 120));
    // The neck starts at y 25, where the monitor ends, and the foot at 28, where the neck ends.
    p.drawRect(QRectF(12, 25, 8, 3));
    p.setBrush(QColor(70, 70, 80));
    p.drawRoundedRect(QRectF(7, 28, 18, 3), 1, 1);
}

// The dice tilt opposite ways, and the second covers the corner of the first where they overlap.
void craps(QPainter& p) {
    die(p, QRectF(2, 5, 15, 15), -14, 5, QColor(220, 20, 20));
    die(p, QRectF(14, 13, 15, 15), 18, 2, QColor(220, 20, 20));
}

void roulette(QPainter& p) {
    const QPointF c(16, 16);
    p.setPen(QPen(QColor(60, 30, 0), 0.8));
    QRadialGradient wood(c, 15, c - QPointF(5, 5));
    wood.setColorAt(0, QColor(220, 150, 80));
    wood.setColorAt(1, QColor(110, 50, 10));
    p.setBrush(wood);
    p.drawEllipse(c, 15, 15);
    const int pockets = 18;
    p.setPen(Qt::NoPen);
    // Each slice spans 360 / 18 = 20 degrees, counted counter-clockwise from three o'clock. Slice
    // 0 is green, odd ones are red and the other even ones black. With an even count both
    // neighbours of the green slice, 1 and 17, are red, and no two equal colours touch.
    for (int i = 0; i < pockets; ++i) {
        QPainterPath slice;
        slice.moveTo(c);
        slice.arcTo(QRectF(c.x() - 12, c.y() - 12, 24, 24), i * 360.0 / pockets, 360.0 / pockets);
        slice.closeSubpath();
        p.setBrush(i == 0 ? QColor(0, 150, 40) : (i % 2 ? QColor(210, 10, 10) : QColor(20, 20, 20)));
        p.drawPath(slice);
    }
    // The slices run to the centre; this disc covers their inner part and leaves the pockets as a
    // ring from radius 7 to 12. It must follow the slices.
    p.setBrush(QColor(190, 130, 60));
    p.drawEllipse(c, 7, 7);
    p.setBrush(gold(c - QPointF(4, 4), c + QPointF(4, 4)));
    p.drawEllipse(c, 4, 4);
    p.setPen(QPen(QBrush(chrome(c - QPointF(6, 0), c + QPointF(6, 0))), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c - QPointF(6, 0), c + QPointF(6, 0));
    p.drawLine(c - QPointF(0, 6), c + QPointF(0, 6));
    p.setPen(Qt::NoPen);
    // The ball lies about 9.6 from the centre (6 across, 7.5 up), so with its radius of 2 it fits
    // between the ring's edges.
    p.setBrush(sphere(QPointF(22, 8.5), 2, QColor(240, 240, 245)));
    p.drawEllipse(QPointF(22, 8.5), 2, 2);
}

void bingo(QPainter& p) {
    QRectF sheet(1, 8, 20, 22);
    p.setPen(QPen(QColor(80, 80, 90), 0.8));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(sheet);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 60, 200));
    p.drawRect(QRectF(1, 8, 20, 5));
    p.setBrush(QColor(230, 30, 150));
    for (const QPointF& c : {QPointF(5, 17), QPointF(11, 23), QPointF(17, 27), QPointF(17, 17)}) p.drawEllipse(c, 2.3, 2.3);
    const QPointF c(22, 10);
    // The ball overlaps the sheet's header and its upper right dab, so the sheet has to be
    // finished first.
    shinyBall(p, c, 9, QColor(235, 235, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 60, 200));
    p.drawEllipse(c, 5.2, 5.2);
    kit::label(p, "B", font("DejaVu Sans", 7.5, QFont::Bold), c, QColor(255, 255, 255), QColor(255, 255, 255), 0.1);
}

void solitaire(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 120, 50));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 3, 3);
    // The cards are drawn from the top of the column downwards, 5 and then 4 units lower, so each
    // covers the one before except for its top strip, where the rank is printed.
    card(p, QRectF(4, 3, 14, 19), 0, "K", spade, cardBlack);
    card(p, QRectF(4, 8, 14, 19), 0, "Q", heart, cardRed);
    card(p, QRectF(4, 12, 14, 19), 0, "J", club, cardBlack);
    p.setPen(QPen(QColor(255, 255, 255), 0.8));
    p.setBrush(QColor(30, 60, 190));
    p.drawRoundedRect(QRectF(20, 4, 9, 13), 1.5, 1.5);
}

void blackjack(QPainter& p) {
    card(p, QRectF(3, 5, 16, 22), -10, "A", spade, cardBlack);
    card(p, QRectF(13, 6, 16, 22), 10, "J", heart, cardRed);
    QPainterPath chip;
    // The chip goes on after the cards because it lies over the lower left corner of the first
    // one.
    chip.addEllipse(QPointF(8, 26), 5.5, 5.5);
    fillOutlined(p, chip, QColor(20, 120, 40), QColor(0, 50, 10), 0.8);
    kit::label(p, "21", font("DejaVu Sans Condensed", 6, QFont::Bold), QPointF(8, 26), QColor(255, 255, 255),
               QColor(255, 255, 255), 0.1);
}

void hearts(QPainter& p) {
    card(p, QRectF(6, 2, 21, 28), 0, "", QString(), cardRed);
    // The heart is one closed path from the bottom tip up the left lobe to the notch at (16.5, 12)
    // and back down the right. The halves mirror about x 16.5, so the x values of matching points
    // add up to 33, as 11 and 22 do; change them in pairs.
    QPainterPath h;
    h.moveTo(16.5, 26);
    h.cubicTo(6, 18, 6, 10, 11, 8.5);
    h.cubicTo(14, 7.5, 16, 10, 16.5, 12);
    h.cubicTo(17, 10, 19, 7.5, 22, 8.5);
    h.cubicTo(27, 10, 27, 18, 16.5, 26);
    // The focal point is up and left of the gradient's centre, on the same side as the white gloss
    // added at the end.
    QRadialGradient red(QPointF(15, 14), 12, QPointF(12, 11));
    red.setColorAt(0, QColor(255, 140, 140));
    red.setColorAt(0.5, QColor(230, 10, 30));
    red.setColorAt(1, QColor(140, 0, 10));
    fillOutlined(p, h, red, QColor(90, 0, 0), 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(12, 12), 1.8, 1.2);
}

void mahjong(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 120, 70));
    // The green back is as large as the ivory face but lies 3 to the right and 2 lower, so what
    // remains visible reads as the tile's thickness.
    p.drawRoundedRect(QRectF(7, 3, 21, 27), 3, 3);
    p.setPen(QPen(QColor(120, 110, 80), 0.8));
    QLinearGradient ivory(5, 1, 25, 28);
    ivory.setColorAt(0, QColor(255, 253, 240));
    ivory.setColorAt(1, QColor(222, 214, 186));
    p.setBrush(ivory);
    p.drawRoundedRect(QRectF(4, 1, 21, 27), 3, 3);
    p.setPen(QPen(QColor(20, 140, 60), 2.4, Qt::SolidLine, Qt::RoundCap));
    for (double x : {9.5, 14.5, 19.5}) {
        p.drawLine(QPointF(x, 5), QPointF(x, 12));
        p.drawLine(QPointF(x, 15), QPointF(x, 23));
    }
    p.setPen(QPen(QColor(240, 250, 230), 0.7));
    // The light nicks cross each stick at its middle: 8.5 for the upper row from 5 to 12, and 19
    // for the lower one from 15 to 23.
    for (double x : {9.5, 14.5, 19.5})
        for (double y : {8.5, 19.0}) p.drawLine(QPointF(x - 1, y), QPointF(x + 1, y));
    // The red dot sits in the gap between the two rows of sticks, on the face's middle column.
    pip(p, QPointF(14.5, 13.5), 1.6, QColor(220, 20, 20));
}

// Draws a domino turned about its centre. top and bottom are pip counts that index tables of
// seven, so each must be 0 to 6.
void domino(QPainter& p, const QRectF& r, double angle, int top, int bottom) {
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    const QRectF local(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(QPen(QColor(60, 60, 70), 0.8));
    QLinearGradient ivory(local.topLeft(), local.bottomRight());
    ivory.setColorAt(0, QColor(255, 255, 255));
    ivory.setColorAt(1, QColor(210, 212, 220));
    p.setBrush(ivory);
    p.drawRoundedRect(local, 2, 2);
    p.drawLine(QPointF(local.left() + 1.5, 0), QPointF(local.right() - 1.5, 0));
    const double s = r.width() * 0.25;
    const QPointF at[7] = {{0, 0}, {-s, -s}, {s, s}, {s, -s}, {-s, s}, {-s, 0}, {s, 0}};
    const std::vector<int> layout[7] = {{}, {0}, {1, 2}, {0, 1, 2}, {1, 2, 3, 4}, {0, 1, 2, 3, 4}, {1, 2, 3, 4, 5, 6}};
    // The middle of each half lies a quarter of the height from the dividing line, 6 for a height
    // of 24. The outermost pips reach 3 + 1.25 = 4.25 from there, which clears both the line and
    // the tile's end.
    const double half = local.height() / 4;
    for (int i : layout[top]) pip(p, at[i] + QPointF(0, -half), 1.25, QColor(20, 20, 24));
    for (int i : layout[bottom]) pip(p, at[i] + QPointF(0, half), 1.25, QColor(20, 20, 24));
    p.restore();
}

void dominoes(QPainter& p) {
    domino(p, QRectF(3, 4, 12, 24), -15, 6, 3);
    domino(p, QRectF(16, 4, 12, 24), 12, 5, 2);
}

void lottery(QPainter& p) {
    p.setPen(QPen(QColor(120, 100, 40), 0.8));
    p.setBrush(QColor(255, 240, 170));
    p.drawRect(QRectF(1, 4, 30, 14));
    p.setPen(QPen(QColor(200, 60, 0), 0.6, Qt::DotLine));
    p.drawLine(QPointF(24, 4), QPointF(24, 18));
    kit::label(p, "LOTTO", font("DejaVu Sans Condensed", 6, QFont::Bold), QPointF(12, 11), QColor(200, 30, 0),
               QColor(200, 30, 0), 0.1);
    const QColor colours[3] = {QColor(230, 30, 30), QColor(30, 90, 230), QColor(40, 180, 40)};
    const char* numbers[3] = {"7", "23", "41"};
    // The balls are centred at x 6, 16 and 26. With a radius of 5.2 neighbours overlap by 0.4, the
    // later one in front.
    for (int i = 0; i < 3; ++i) {
        const QPointF c(6 + i * 10, 25);
        shinyBall(p, c, 5.2, colours[i]);
        kit::label(p, numbers[i], font("DejaVu Sans Condensed", 5.5, QFont::Bold), c, QColor(255, 255, 255),
                   QColor(255, 255, 255), 0.1);
    }
}

void catalogBook(QPainter& p) {
    p.setPen(QPen(QColor(120, 110, 90), 0.6));
    p.setBrush(QColor(250, 248, 236));
    // The pages go first, and the cover then hides all but 3 units on the right and 1 at the
    // bottom.
    p.drawRect(QRectF(7, 5, 22, 24));
    QPainterPath cover;
    cover.addRoundedRect(QRectF(4, 3, 22, 25), 2, 2);
    QLinearGradient blue(4, 0, 26, 0);
    blue.setColorAt(0, QColor(10, 20, 100));
    blue.setColorAt(0.3, QColor(40, 70, 210));
    blue.setColorAt(1, QColor(20, 40, 140));
    fillOutlined(p, cover, blue, QColor(5, 10, 50), 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 40, 120));
    // A translucent dark strip over the cover's left edge marks the spine without hiding the blue
    // shading.
    p.drawRect(QRectF(4, 3, 3, 25));
    p.setBrush(gold(QPointF(0, 7), QPointF(0, 12)));
    p.drawRect(QRectF(10, 8, 13, 4));
    p.drawRect(QRectF(10, 14, 13, 1.2));
    p.drawRect(QRectF(10, 17, 13, 1.2));
    kit::twinkle(p, QPointF(25, 24), 5);
}

}  // namespace

void writeCatalogIcons(Output& out) {
    // The position in this table is the number in the file name: baccarat becomes CAT0.BMP and
    // lottery CAT13.BMP, so reordering swaps pictures. The size and the loop's limit must change
    // together. A missing entry would be an empty function, which throws when it is called.
    const std::function<void(QPainter&)> products[14] = {baccarat, keno,      paiGow,    slotMachine, videoPoker,
                                                          craps,    roulette,  bingo,     solitaire,   blackjack,
                                                          hearts,   mahjong,   dominoes,  lottery};
    // Each icon gets a fresh canvas and painter with antialiasing on, so the drawing functions may
    // leave pen and brush as they like without affecting the next picture. They work directly in
    // the 32 x 32 pixel coordinates.
    auto icon = [](const std::function<void(QPainter&)>& draw) {
        QImage image = canvas(32, 32, dialogGrey);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
        return image;
    };
    for (int i = 0; i < 14; ++i) out.picture(QString("CAT%1.BMP").arg(i), icon(products[i]));
    out.picture("CATICON.BMP", icon(catalogBook));
}
