// The title sign shown beside the cabinet and the program icon.
#include "generators.h"
#include "output.h"
#include "paint.h"
#include "symbols.h"

using namespace art;

namespace {

// Sets bulbs at even distances around a rounded rectangle. The pitch must be above zero and is the
// least spacing, as the real one is stretched to make a whole number fit. If the track is shorter
// than the pitch, the count is 0 and nothing is drawn.
void paintMarqueeBulbs(QPainter& p, const QRectF& track, double pitch) {
    const QColor colours[2] = {QColor(255, 226, 80), QColor(255, 255, 250)};
    QPainterPath path;
    path.addRoundedRect(track, 12, 12);
    const double length = path.length();
    // The sign's track of 174 by 100 is about 527 units long. Divided by 13 that gives 40 bulbs,
    // spaced about 13.2 apart.
    const int count = int(length / pitch);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // Dividing by count instead of stepping by pitch closes the ring without a short gap at
        // the end. The distance is first turned into the path's own percentage, which
        // pointAtPercent expects.
        const QPointF c = path.pointAtPercent(path.percentAtLength(i * length / count));
        p.setBrush(QColor(40, 0, 0));
        p.drawEllipse(c, 3.6, 3.6);
        QRadialGradient glow(c, 6);
        glow.setColorAt(0, QColor(255, 230, 120, 150));
        glow.setColorAt(1, QColor(255, 230, 120, 0));
        p.setBrush(glow);
        p.drawEllipse(c, 6, 6);
        // The two colours alternate by index. An even count keeps this up across the start, while
        // an odd one would put two bulbs of the same colour side by side.
        p.setBrush(sphere(c, 2.8, colours[i % 2]));
        p.drawEllipse(c, 2.8, 2.8);
    }
}

// Builds the board from back to front: shadow, chrome edge, velvet face, thin gold line. Later
// fills cover the middle of earlier ones, so the order matters.
void paintSignBoard(QPainter& p, const QRectF& board) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 20, 0, 160));
    p.drawRoundedRect(board.translated(3, 3), 14, 14);
    p.setBrush(chrome(board.topLeft(), board.bottomLeft()));
    p.drawRoundedRect(board, 14, 14);
    const QRectF face = board.adjusted(4, 4, -4, -4);
    QRadialGradient velvet(face.center(), face.width() * 0.6, face.center() - QPointF(0, 20));
    velvet.setColorAt(0, QColor(170, 10, 30));
    velvet.setColorAt(0.6, QColor(90, 0, 16));
    velvet.setColorAt(1, QColor(30, 0, 6));
    p.setBrush(velvet);
    p.drawRoundedRect(face, 11, 11);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 200, 70), 1.2));
    // This line lies 17 units inside the board. The bulbs run 9 units inside with sockets of
    // radius 3.6, so the sockets end at 12.6 and stay clear of it.
    p.drawRoundedRect(face.adjusted(13, 13, -13, -13), 6, 6);
}

void paintName(QPainter& p) {
    const QFont script = font("Liberation Serif", 52, QFont::Bold, true);
    const QPainterPath name = textInBox("Zephran", script, QRectF(20, 30, 138, 38));
    p.save();
    p.translate(2.5, 3);
    p.fillPath(name, QColor(0, 0, 0, 170));
    p.restore();
    // The outline is stroked before the gold fill, which hides its inner half. About 1.6 units
    // stay visible around the letters, and the letters keep their full width.
    p.setPen(QPen(QColor(60, 20, 0), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(name);
    p.setPen(Qt::NoPen);
    p.setBrush(gold(QPointF(0, 28), QPointF(0, 68)));
    p.drawPath(name);
    gloss(p, name, 0.4);
}

void paintSlotsRibbon(QPainter& p) {
    const QRectF ribbon(40, 74, 120, 24);
    QPainterPath band;
    band.addRoundedRect(ribbon, 5, 5);
    fillOutlined(p, band, QColor(10, 10, 14), QColor(255, 200, 70), 1.4);
    const QFont f = font("DejaVu Sans", 22, QFont::Black);
    QPainterPath word;
    const QString letters = "SLOTS";
    // Letters are placed one at a time to get a wide, fixed step of 21. The third one is set at x
    // = 100, the middle of the ribbon, and y = 86 is its middle height. A word of another length
    // needs a new start value.
    for (int i = 0; i < letters.size(); ++i) word.addPath(textPath(letters.mid(i, 1), f, QPointF(58 + i * 21, 86)));
    p.setPen(Qt::NoPen);
    p.setBrush(chrome(QPointF(0, 77), QPointF(0, 95)));
    p.drawPath(word);
}

void paintBadge(QPainter& p) {
    const QPointF c(170, 31);
    // The second star is turned 36 degrees against the first, so its points fall between the
    // others and the union becomes a burst with twice as many.
    const QPainterPath burst = kit::star(c, 18, 12.5, -90).united(kit::star(c, 18, 12.5, -54));
    fillOutlined(p, burst, gold(c - QPointF(0, 18), c + QPointF(0, 18)), QColor(90, 30, 0), 1.2);
    kit::label(p, "95", font("Liberation Sans", 15, QFont::Bold, true), c, QColor(220, 0, 0), QColor(255, 250, 220),
               2.4);
}

QImage drawTitle() {
    QImage image = canvas(200, 127, windowBrown);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // With its shadow moved by 3 units the board reaches x = 198 and y = 125, which just fits the
    // 200 by 127 canvas.
    const QRectF board(3, 4, 192, 118);
    paintSignBoard(p, board);
    paintMarqueeBulbs(p, board.adjusted(9, 9, -9, -9), 13);
    paintName(p);
    paintSlotsRibbon(p);
    paintBadge(p);
    sparkle(p, QPointF(31, 33), 8);
    sparkle(p, QPointF(150, 66), 6);
    return image;
}

QImage drawIcon() {
    QImage image = canvas(32, 32, QColor(192, 192, 192));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(0.5, 0.5, 31, 31);
    p.setPen(Qt::NoPen);
    p.setBrush(gold(tile.topLeft(), tile.bottomRight()));
    p.drawRoundedRect(tile, 6, 6);
    QRadialGradient night(QPointF(16, 14), 18, QPointF(12, 10));
    night.setColorAt(0, QColor(60, 80, 220));
    night.setColorAt(1, QColor(8, 10, 70));
    p.setBrush(night);
    p.drawRoundedRect(tile.adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
    const QPainterPath seven = kit::seven(QRectF(5, 4.5, 22, 23));
    p.setPen(QPen(QColor(255, 220, 80), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The night brush is still set, so drawPath fills the seven with it as well. The opaque red
    // fill that follows covers this and the inner half of the stroke, leaving a gold edge of 1.1
    // units.
    p.drawPath(seven);
    QLinearGradient red(0, 4, 0, 28);
    red.setColorAt(0, QColor(255, 120, 100));
    red.setColorAt(0.4, QColor(245, 10, 10));
    red.setColorAt(1, QColor(150, 0, 0));
    p.setPen(Qt::NoPen);
    p.fillPath(seven, red);
    sparkle(p, QPointF(25, 8), 5);
    return image;
}

}  // namespace

// Both pictures are painted in memory and then passed on under their file names.
void writeTitleAndIcon(Output& out) {
    out.picture("TITLE.BMP", drawTitle());
    out.picture("ZICON.BMP", drawIcon());
}
