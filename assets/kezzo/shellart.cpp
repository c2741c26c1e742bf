// The title screen's two pictures, the variant chooser's four buttons and the program icon.
#include "generators.h"
#include "minicards.h"
#include "output.h"
#include "paint.h"
#include "cardart.h"
#include "surface.h"

#include <QFontMetricsF>

#include <cmath>

using namespace minicard;

namespace {

constexpr int cardWidth = 73, cardHeight = 98;

// Card codes: 13 per suit in the order clubs, hearts, diamonds, spades; rank 1 the ace.
int code(Suit s, int rank) { return int(s) * 13 + rank; }

// One full-size card face as the tables draw it, with the see-through ring around its rounded corners
// left transparent.
QImage cardPicture(int cardCode) {
    // Magenta marks the pixels that DrawCard leaves untouched. A card face must not contain this
    // exact colour itself, or those pixels would turn transparent too.
    const plat::Color key = plat::rgb(255, 0, 255);
    plat::Surface table(cardWidth, cardHeight, key);
    kezzo::DrawCard(table, 0, 0, cardCode);
    QImage card = table.image().convertToFormat(QImage::Format_ARGB32);
    const QRgb keyPixel = plat::toQRgb(key) | 0xFF000000u;
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x)
            if ((card.pixel(x, y) | 0xFF000000u) == keyPixel) card.setPixel(x, y, qRgba(0, 0, 0, 0));
    return card.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Draws the card scaled and turned about its own centre, with a soft shadow below and right.
void placeCard(QPainter& p, const QImage& card, const QPointF& centre, double degrees, double scale) {
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(centre);
    p.rotate(degrees);
    p.scale(scale, scale);
    const QRectF box(-card.width() / 2.0, -card.height() / 2.0, card.width(), card.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 60, 90));
    // This runs in the card's own turned and scaled coordinates: at scale 0.5 the offset shrinks
    // to 1.25 pixels, and the shadow turns with the card. It has to come before the card, which
    // covers most of it.
    p.drawRoundedRect(box.translated(2.5, 2.5), 7, 7);
    p.drawImage(box, card);
    p.restore();
}

QImage pokerTitle() {
    QImage image = art::canvas(234, 129, titleBlue);
    QPainter p(&image);
    // Ten to king, then the ace. As spades, the first four have the codes 49 to 52, while the ace,
    // being rank 1, has 3 x 13 + 1 = 40.
    const int ranks[] = {10, 11, 12, 13, 1};
    // The whole fan fits the picture: the pivot lies below it, the cards turn 16 degrees apart.
    const QPointF pivot(117, 164);
    for (int i = 0; i < 5; ++i) {
        const double degrees = (i - 2) * 16.0;
        const double a = degrees * M_PI / 180.0;
        const double reach = 110;  // pivot to card centre
        // Screen y grows downwards, hence the minus. The middle card, at 0 degrees, lands on (117,
        // 54) and the last, at 32 degrees, on about (175, 71). Later cards overlap earlier ones,
        // so the ace lies on top.
        const QPointF centre(pivot.x() + reach * std::sin(a), pivot.y() - reach * std::cos(a));
        placeCard(p, cardPicture(code(Spades, ranks[i])), centre, degrees, 0.88);
    }
    return image;
}

QImage blackjackTitle() {
    QImage image = art::canvas(170, 117, titleBlue);
    QPainter p(&image);
    // The centres are 46 pixels apart and each card is about 72 wide, so the ace, drawn second,
    // covers part of the jack.
    placeCard(p, cardPicture(code(Spades, 11)), QPointF(62, 59), -14, 0.98);
    placeCard(p, cardPicture(code(Hearts, 1)), QPointF(108, 57), 11, 0.98);
    return image;
}

// --- the chooser ------------------------------------------------------------------------------------

constexpr int buttonWidth = 113, buttonHeight = 73;
// Room for the picture, 4 pixels in from the left, right and top edges and so clear of the 3-pixel
// bevel. Its centre is (56.5, 29), and it ends at y = 54, above the caption's baseline at 67.
const QRectF emblemBox(4, 4, 105, 50);

QImage chooserButton(const QString& caption) {
    QImage image = art::canvas(buttonWidth, buttonHeight, QColor(192, 192, 192));
    QPainter p(&image);
    tile(p, QRect(0, 0, buttonWidth, buttonHeight), QColor(192, 192, 192), 3);
    p.setRenderHint(QPainter::Antialiasing);
    // One size for every caption, so that the four buttons match.
    const QFont f = letters(12);
    QPainterPath text;
    // Half of the leftover width goes to each side. The text is not shrunk, so a caption wider
    // than 113 pixels would run off both ends.
    text.addText((buttonWidth - QFontMetricsF(f).horizontalAdvance(caption)) / 2, 67, f, caption);
    p.fillPath(text, QColor(0, 0, 128));
    return image;
}

QImage jacksButton() {
    QImage image = chooserButton("Jacks or Better");
    QPainter p(&image);
    placeCard(p, cardPicture(code(Hearts, 11)), emblemBox.center(), 0, 0.5);
    return image;
}

// A jester's head thrown back in laughter: three-pointed cap with bells, eyes squeezed shut, mouth wide.
void laughingJoker(QPainter& p, const QPointF& c) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(40, 20, 10);
    // The cap's three points, then the band.
    const QColor capColours[3] = {QColor(210, 0, 0), QColor(0, 150, 60), QColor(230, 180, 0)};
    const QPointF tips[3] = {c + QPointF(-22, -6), c + QPointF(0, -25), c + QPointF(22, -6)};
    for (int i = 0; i < 3; ++i) {
        QPainterPath point;
        // Each base is 9 wide but the next one starts 8.5 further on, so neighbours overlap by
        // half a pixel and leave no gap.
        point.moveTo(c + QPointF(-13 + i * 8.5, -8));
        // The control point is the middle between base and tip, raised by 6, which makes the
        // points arch upwards: the left one uses (-17.5, -13) relative to c.
        point.quadTo((c + QPointF(-13 + i * 8.5, -8) + tips[i]) / 2 + QPointF(0, -6), tips[i]);
        point.lineTo(c + QPointF(-4 + i * 8.5, -8));
        point.closeSubpath();
        art::fillOutlined(p, point, capColours[i], ink, 1.0);
        p.setBrush(QColor(255, 230, 90));
        p.setPen(QPen(ink, 0.8));
        p.drawEllipse(tips[i], 2.6, 2.6);
    }
    QPainterPath band;
    band.addRoundedRect(QRectF(c.x() - 14, c.y() - 10, 28, 5), 2, 2);
    art::fillOutlined(p, band, QColor(120, 0, 140), ink, 0.9);
    // The face.
    QPainterPath head;
    head.addEllipse(QRectF(c.x() - 12, c.y() - 6, 24, 24));
    art::fillOutlined(p, head, QColor(255, 225, 190), ink, 1.0);
    p.setPen(QPen(ink, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - 8, c.y() - 1, 6, 5), 20 * 16, 140 * 16);
    p.drawArc(QRectF(c.x() + 2, c.y() - 1, 6, 5), 20 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 120, 120));
    p.drawEllipse(QPointF(c.x() - 8, c.y() + 7), 2.5, 1.8);
    p.drawEllipse(QPointF(c.x() + 8, c.y() + 7), 2.5, 1.8);
    QPainterPath mouth;
    mouth.moveTo(c.x() - 7, c.y() + 6);
    mouth.quadTo(c.x(), c.y() + 8, c.x() + 7, c.y() + 6);
    mouth.quadTo(c.x(), c.y() + 20, c.x() - 7, c.y() + 6);
    art::fillOutlined(p, mouth, QColor(150, 0, 20), ink, 0.9);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(c.x() - 5, c.y() + 6.6, 10, 1.6));
    p.restore();
}

QImage jokerButton() {
    QImage image = chooserButton("Joker Wild");
    QPainter p(&image);
    // The figure reaches about 28 pixels above its reference point but only about 18 below, so
    // moving it down by 4 keeps both bells and chin inside the emblem box.
    laughingJoker(p, emblemBox.center() + QPointF(0, 4));
    return image;
}

QImage deucesButton() {
    QImage image = chooserButton("Deuces Wild");
    QPainter p(&image);
    const Suit suits[3] = {Clubs, Hearts, Spades};
    // Fans the three cards: x shifts by -24, 0 and 24, the angles are -12, 0 and 12 degrees, and
    // the outer two sit 3 pixels lower than the middle one.
    for (int i = 0; i < 3; ++i)
        placeCard(p, cardPicture(code(suits[i], 2)), emblemBox.center() + QPointF((i - 1) * 24, 1 + std::abs(i - 1) * 3),
                  (i - 1) * 12.0, 0.47);
    return image;
}

QImage cancelButton() {
    QImage image = chooserButton("Cancel");
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = emblemBox.center();
    QPainterPath cross;
    cross.setFillRule(Qt::WindingFill);
    QPainterPath bar;
    bar.addRoundedRect(QRectF(-21, -5.5, 42, 11), 3, 3);
    cross.addPath(QTransform().translate(c.x(), c.y()).rotate(45).map(bar));
    cross.addPath(QTransform().translate(c.x(), c.y()).rotate(-45).map(bar));
    // Merging the bars first gives one outline around the whole cross; otherwise the edges of each
    // bar would be drawn across the middle.
    art::fillOutlined(p, cross.simplified(), QColor(220, 0, 0), QColor(90, 0, 0), 1.4);
    return image;
}

// --- the program icon -------------------------------------------------------------------------------

QImage programIcon() {
    QImage image = art::canvas(32, 32, titleBlue);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.translate(11, 16.5);
    p.rotate(-13);
    // face draws directly at icon size, in its small layout since 26 is below 40, so the icon does
    // not depend on the card-art folder.
    face(p, QRectF(-9, -13, 18, 26), "J", Spades);
    p.restore();
    p.save();
    p.translate(21, 15.5);
    p.rotate(11);
    face(p, QRectF(-9, -13, 18, 26), "A", Hearts);
    p.restore();
    return image;
}

}  // namespace

// Both titles and the jacks and deuces buttons are drawn through DrawCard, so folder must already
// hold the card parts. main passes the same path here and to Output, and calls writeCardArt first;
// keep that order.
void writeShellArt(Output& out, const QString& folder) {
    // The faces come from the card-art parts written into the same folder just before.
    kezzo::UseCardArtFolder(folder.toStdString());
    out.picture("TITLEPOK.BMP", pokerTitle());
    out.picture("TITLEBJ.BMP", blackjackTitle());
    out.picture("CHOOSE0.BMP", jacksButton());
    out.picture("CHOOSE1.BMP", jokerButton());
    out.picture("CHOOSE2.BMP", deucesButton());
    out.picture("CHOOSE3.BMP", cancelButton());
    out.picture("KZICON.BMP", programIcon());
    kezzo::UseCardArtFolder("");
}
