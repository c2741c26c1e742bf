// The blackjack table's pictures: the coin tiles, the action pictures and the switch to poker.
#include "generators.h"
#include "minicards.h"
#include "output.h"
#include "paint.h"

using namespace minicard;

namespace {

// The table colour behind the deal, hit and split pictures, which get it through feltTile.
const QColor felt(0, 110, 40);

// Lit and unlit tiles differ in the face colour alone, so a coin keeps its digit in exactly the
// same place when one picture replaces the other.
QImage coinTile(int digit, bool lit) {
    QImage image = art::canvas(32, 32, Qt::black);
    QPainter p(&image);
    tile(p, QRect(0, 0, 32, 32), lit ? QColor(255, 230, 0) : QColor(250, 250, 250), 3);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(fitted(QString::number(digit), letters(26), QRectF(6, 4, 20, 24)), Qt::black);
    return image;
}

// A felt tile for the pictures that show cards.
QImage feltTile(QPainter& p, QImage& image) {
    tile(p, QRect(0, 0, 32, 32), felt, 2);
    p.setRenderHint(QPainter::Antialiasing);
    return image;
}

// Turns a card about its own centre. The painter is moved to the centre and rotated, and the card
// is then drawn around the origin, so a 17 by 24 card starts at (-8.5, -12). Positive degrees lean
// it clockwise.
void tilted(QPainter& p, const QPointF& centre, double degrees, const QSizeF& size, const QString& rank, Suit s) {
    p.save();
    p.translate(centre);
    p.rotate(degrees);
    face(p, QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()), rank, s);
    p.restore();
}

QImage deal() {
    QImage image = art::canvas(32, 32, Qt::black);
    QPainter p(&image);
    feltTile(p, image);
    // The ace is painted first and leans left, and the jack partly covers it, leaving the ace's
    // left side in view.
    tilted(p, QPointF(11.5, 16.5), -12, QSizeF(17, 24), "A", Spades);
    tilted(p, QPointF(20.5, 15.5), 10, QSizeF(17, 24), "J", Spades);
    return image;
}

QImage hit() {
    QImage image = art::canvas(32, 32, Qt::black);
    QPainter p(&image);
    feltTile(p, image);
    // The card has an empty rank because the word takes its place. Card and text box share the
    // centre (16, 16).
    face(p, QRectF(4, 3, 24, 26), "", Spades);
    p.fillPath(fitted("HIT", letters(14), QRectF(6.5, 8.5, 19, 15)), QColor(200, 0, 0));
    return image;
}

// Joins palm, fingers and thumb into one outline, so that stand can stroke the hand without lines
// showing where the parts overlap.
QPainterPath raisedHand() {
    QPainterPath hand;
    // The fingers reach into the palm. Under the default odd-even rule those overlaps would count
    // as holes.
    hand.setFillRule(Qt::WindingFill);
    hand.addRoundedRect(QRectF(10, 10, 12, 11), 3.5, 3.5);
    const double fingerX[4] = {10.2, 13.2, 16.2, 19.2};
    const double fingerTop[4] = {4.5, 2.5, 3.0, 5.0};
    // Fingers are 2.8 wide and 3 apart, which leaves gaps of 0.2 above the palm. The lowest
    // fingertip starts at y = 5 and the palm at 10, so each finger is 12 long to be sure to
    // overlap it.
    for (int i = 0; i < 4; ++i) hand.addRoundedRect(QRectF(fingerX[i], fingerTop[i], 2.8, 12), 1.4, 1.4);
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-1.5, -6, 3.2, 9), 1.6, 1.6);
    // The thumb is drawn around the origin. The transform turns it 35 degrees anticlockwise first
    // and then moves it to the left edge of the palm.
    hand.addPath(QTransform().translate(9.5, 15.5).rotate(-35).map(thumb));
    return hand.simplified();
}

QImage stand() {
    QImage image = art::canvas(32, 32, QColor(200, 0, 0));
    QPainter p(&image);
    tile(p, QRect(0, 0, 32, 32), QColor(200, 0, 0), 2);
    p.setRenderHint(QPainter::Antialiasing);
    art::fillOutlined(p, raisedHand(), QColor(255, 226, 190), QColor(80, 30, 10), 0.9);
    // The hand ends at y = 21, so the word has the strip from 23 to 29.5 to itself.
    p.fillPath(fitted("STAND", letters(9), QRectF(2.5, 23, 27, 6.5)), Qt::white);
    return image;
}

QImage doubleDown() {
    QImage image = art::canvas(32, 32, Qt::black);
    QPainter p(&image);
    tile(p, QRect(0, 0, 32, 32), QColor(250, 250, 250), 2);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(fitted("2-X", letters(20), QRectF(3, 7, 26, 18)), QColor(0, 0, 220));
    return image;
}

QImage split() {
    QImage image = art::canvas(32, 32, Qt::black);
    QPainter p(&image);
    feltTile(p, image);
    // These cards are smaller than in deal, 13 by 18. Even tilted they end near y = 21.3, above
    // the word that starts at 23.
    tilted(p, QPointF(9.5, 11.5), -8, QSizeF(13, 18), "A", Spades);
    tilted(p, QPointF(22.5, 11.5), 8, QSizeF(13, 18), "A", Hearts);
    p.fillPath(fitted("SPLIT", letters(9), QRectF(3, 23, 26, 6.5)), QColor(255, 240, 0));
    return image;
}

QImage insurance() {
    // This picture is wider than the 32 by 32 tiles, so canvas, tile and text box carry their own
    // sizes, which must be changed together.
    QImage image = art::canvas(83, 29, Qt::black);
    QPainter p(&image);
    tile(p, QRect(0, 0, 83, 29), QColor(255, 230, 0), 3);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(fitted("Insurance", letters(16), QRectF(6, 6, 71, 16)), QColor(210, 0, 0));
    return image;
}

// A little poker machine: a lit sign, a screen with five cards, a button row and a coin tray.
QImage toPoker() {
    QImage image = art::canvas(32, 32, Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath cabinet;
    cabinet.addRoundedRect(QRectF(3.5, 1.5, 25, 29), 3, 3);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    QLinearGradient body(QPointF(3, 0), QPointF(29, 0));
    body.setColorAt(0, QColor(120, 0, 0));
    body.setColorAt(0.4, QColor(230, 40, 30));
    body.setColorAt(1, QColor(110, 0, 0));
    p.setBrush(body);
    p.drawPath(cabinet);
    // The outline pen belongs to the cabinet. Leaving it on would add a dark line around each of
    // the tiny parts below.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 0));
    p.drawRoundedRect(QRectF(6, 3, 20, 4.5), 1.5, 1.5);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(5.5, 9, 21, 11));
    p.setBrush(QColor(0, 0, 200));
    p.drawRect(QRectF(6.5, 10, 19, 9));
    // The cards step by 3.7 and are 3 wide, so they run from x = 7.3 to 25.1, inside the blue
    // screen that spans 6.5 to 25.5. The marks alternate and start with black, giving three black
    // and two red.
    for (int i = 0; i < 5; ++i) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7.3 + i * 3.7, 12, 3.0, 5));
        p.setBrush(i % 2 ? cardRed : cardBlack);
        p.drawRect(QRectF(8.3 + i * 3.7, 13.5, 1.0, 2));
    }
    for (int i = 0; i < 5; ++i) {
        // The last of the five buttons is green and the others are pale yellow.
        p.setBrush(i == 4 ? QColor(0, 200, 0) : QColor(255, 240, 120));
        p.drawRect(QRectF(6.5 + i * 4, 22, 3, 2.5));
    }
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(10, 26.5, 12, 2.5));
    return image;
}

}  // namespace

void writeBlackjackArt(Output& out) {
    // Digits 1 to 5 give ten files. Digit 3, for example, gives BCOIN3.BMP unlit and BCOINL3.BMP
    // lit.
    for (int digit = 1; digit <= 5; ++digit) {
        out.picture(QString("BCOIN%1.BMP").arg(digit), coinTile(digit, false));
        out.picture(QString("BCOINL%1.BMP").arg(digit), coinTile(digit, true));
    }
    out.picture("BDEAL.BMP", deal());
    out.picture("BHIT.BMP", hit());
    out.picture("BSTAND.BMP", stand());
    out.picture("BDOUBLE.BMP", doubleDown());
    out.picture("BSPLIT.BMP", split());
    out.picture("BINSURE.BMP", insurance());
    out.picture("TOPOKER.BMP", toPoker());
}
