// The poker table's pictures: the three pay tables, the coin tiles, DEAL and DRAW, the speaker and the
// switch to blackjack.
#include "generators.h"
#include "minicards.h"
#include "output.h"
#include "paint.h"

#include <QFontMetrics>

#include <vector>

using namespace minicard;

namespace {

// One line of a pay table: the hand's name as printed, and its award for a single coin. The awards
// for two to five coins are not stored but worked out by pays, and a row's place in its table
// matters, because payTable treats row 0 as the royal flush.
struct PayRow {
    const char* hand;
    int perCoin;
};

// A total for five coins, not a rate: it replaces the 5 x 250 = 1250 that plain multiplication
// would give.
constexpr int royalFiveCoins = 4000;

// The pay tables per coin, best hand first; the first row of each is the natural royal flush.
const std::vector<PayRow> jacksTable = {
    {"ROYAL FLUSH", 250}, {"STRAIGHT FLUSH", 50}, {"4 OF A KIND", 25}, {"FULL HOUSE", 8},  {"FLUSH", 5},
    {"STRAIGHT", 4},      {"3 OF A KIND", 3},     {"2 PAIR", 2},       {"JACKS OR BETTER", 1},
};
// JOKER ROYAL is third, so it gets no five-coin jump and pays 5 x 100 = 500. With eleven rows this
// is the longest table, which makes its rows the lowest and its lettering the smallest.
const std::vector<PayRow> jokerTable = {
    {"NATURAL ROYAL", 250}, {"5 OF A KIND", 200}, {"JOKER ROYAL", 100}, {"STRAIGHT FLUSH", 50},
    {"4 OF A KIND", 20},    {"FULL HOUSE", 7},    {"FLUSH", 5},         {"STRAIGHT", 3},
    {"THREE OF A KIND", 2}, {"2 PAIR", 1},        {"KINGS OR BETTER", 1},
};
const std::vector<PayRow> deucesTable = {
    {"NATURAL ROYAL", 250}, {"4 DEUCES", 200},  {"DEUCES ROYAL", 25}, {"5 OF A KIND", 15}, {"STRAIGHT FLUSH", 9},
    {"4 OF A KIND", 5},     {"FULL HOUSE", 3}, {"FLUSH", 2},         {"STRAIGHT", 2},     {"3 OF A KIND", 1},
};

// The award grows in proportion to the coins except for the royal at five: four coins give 1000,
// five give 4000. Other hands stay linear, so a straight flush at 50 pays 250 for five.
int pays(const PayRow& row, int coins, bool royal) {
    return royal && coins == 5 ? royalFiveCoins : row.perCoin * coins;
}

// The largest lettering, up to the given size, in which every hand's name fits the column.
QFont fittingFont(const std::vector<PayRow>& rows, int pixelSize, int columnWidth) {
    // Shrinks by one pixel per round until all names fit. Size 8 is returned even if a name is
    // still too wide, which also guarantees that the loop ends.
    for (;; --pixelSize) {
        const QFont f = letters(pixelSize, true);
        const QFontMetrics metrics(f);
        bool fits = true;
        for (const PayRow& row : rows) fits = fits && metrics.horizontalAdvance(row.hand) <= columnWidth;
        if (fits || pixelSize <= 8) return f;
    }
}

// Draws in layers: fields first, then text, then grid lines, and the bevelled border last. The
// widths add up exactly: 2 + 116 + 5 x 39 + 2 = 315, so changing one means adjusting another. The
// table needs at least one row, since the row count is a divisor.
QImage payTable(const QString& title, const std::vector<PayRow>& rows) {
    constexpr int width = 315, height = 171, border = 2, nameWidth = 116, coinWidth = 39, headerHeight = 15;
    QImage image = art::canvas(width, height, QColor(0, 0, 112));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor yellow(255, 240, 0), gridLine(70, 90, 220), fiveCoinField(150, 0, 0);

    const int bodyTop = border + headerHeight, bodyHeight = height - border - bodyTop;
    // Multiplying before dividing spreads the leftover pixels over the rows. With nine rows in 152
    // pixels the tops are 17, 33, 50 and so on, and rowTop(9) is 169, exactly the body's lower
    // edge.
    auto rowTop = [&](int i) { return bodyTop + bodyHeight * i / int(rows.size()); };
    auto columnLeft = [&](int c) { return border + nameWidth + coinWidth * c; };

    p.fillRect(QRect(columnLeft(4), bodyTop, coinWidth, bodyHeight), fiveCoinField);
    p.fillRect(QRect(border, border, width - 2 * border, headerHeight), QColor(0, 0, 40));

    // The header: the game's name over the hands, the coins over their columns.
    p.setPen(yellow);
    p.setFont(letters(11, true));
    p.drawText(QRect(border + 4, border, nameWidth - 4, headerHeight), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setPen(Qt::white);
    p.setFont(letters(8, true));
    for (int c = 0; c < 5; ++c)
        p.drawText(QRect(columnLeft(c), border, coinWidth, headerHeight), Qt::AlignCenter,
                   c == 0 ? QString("1 COIN") : QString("%1 COINS").arg(c + 1));

    // The rounded-down height, so the font chosen from it suits the lowest row: nine rows give 16
    // and a 12-pixel font, eleven give 13 and a 10-pixel one.
    const int rowHeight = bodyHeight / int(rows.size());
    const QFont handFont = fittingFont(rows, std::min(12, rowHeight - 3), nameWidth - 7);
    const QFont payFont = letters(std::min(12, rowHeight - 3), false);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The height comes from the next row's top, so neighbouring rows meet without a gap even
        // where their heights differ by a pixel.
        const int top = rowTop(int(i)), h = rowTop(int(i) + 1) - top;
        p.setPen(yellow);
        p.setFont(handFont);
        p.drawText(QRect(border + 4, top, nameWidth - 4, h), Qt::AlignLeft | Qt::AlignVCenter, rows[i].hand);
        p.setFont(payFont);
        for (int c = 0; c < 5; ++c) {
            p.setPen(c == 4 ? yellow : Qt::white);
            p.drawText(QRect(columnLeft(c), top, coinWidth - 4, h), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(pays(rows[i], c + 1, i == 0)));
        }
    }

    p.setPen(gridLine);
    for (std::size_t i = 1; i < rows.size(); ++i) p.drawLine(border, rowTop(int(i)), width - border - 1, rowTop(int(i)));
    for (int c = 0; c < 5; ++c) p.drawLine(columnLeft(c), border, columnLeft(c), height - border - 1);
    p.setPen(yellow);
    // Drawn after the column lines so that it crosses them unbroken under the header.
    p.drawLine(border, bodyTop, width - border - 1, bodyTop);
    art::bevelEdge(p, QRect(0, 0, width, height), border, QColor(255, 250, 150), QColor(180, 120, 0));
    return image;
}

// --- the coin column -------------------------------------------------------------------------------

QImage coinTile(int digit, bool lit) {
    QImage image = art::canvas(32, 32, Qt::black);
    QPainter p(&image);
    tile(p, QRect(0, 0, 32, 32), lit ? QColor(255, 230, 0) : QColor(192, 192, 192), 3);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath d = fitted(QString::number(digit), letters(26), QRectF(6, 4, 20, 24));
    // The pale copy goes one pixel down and right, then the shift is undone and the dark digit
    // covers it, leaving a light edge that makes the digit look engraved.
    p.translate(1, 1);
    p.fillPath(d, lit ? QColor(255, 255, 190) : QColor(240, 240, 240));
    p.translate(-1, -1);
    p.fillPath(d, lit ? QColor(160, 0, 0) : QColor(0, 0, 128));
    return image;
}

// --- DEAL, DRAW, speaker, switch ---------------------------------------------------------------------

QImage wordOverFan(const QString& word) {
    QImage image = art::canvas(32, 32, Qt::black);
    QPainter p(&image);
    tile(p, QRect(0, 0, 32, 32), QColor(255, 220, 0), 2);
    p.setRenderHint(QPainter::Antialiasing);
    // Three backs fanned from a point below the tile.
    const QPointF pivot(16, 40);
    // Turns of -18, 0 and 18 degrees about the pivot, ten pixels below the cards' lower edge. The
    // right-hand card is drawn last and lies on top; restoring each time keeps the turns from
    // adding up.
    for (int i = -1; i <= 1; ++i) {
        p.save();
        p.translate(pivot);
        p.rotate(i * 18);
        p.translate(-pivot);
        back(p, QRectF(10, 14, 12, 16));
        p.restore();
    }
    const QPainterPath text = fitted(word, letters(12), QRectF(2.5, 3, 27, 9));
    // The stroke is centred on the outline, so about 1.1 pixels show outside the letters. Filling
    // afterwards covers the inner half and keeps the strokes of the word at full thickness.
    p.setPen(QPen(QColor(255, 250, 200), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(text);
    p.fillPath(text, QColor(150, 0, 0));
    return image;
}

QImage speaker() {
    QImage image = art::canvas(24, 22, QColor(200, 0, 0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.moveTo(3, 8);
    body.lineTo(7, 8);
    body.lineTo(12.5, 3);
    body.lineTo(12.5, 19);
    body.lineTo(7, 14);
    body.lineTo(3, 14);
    body.closeSubpath();
    art::fillOutlined(p, body, QColor(30, 30, 30), QColor(255, 255, 255), 1.2);
    p.fillRect(QRectF(3.5, 8.5, 3, 5), QColor(150, 150, 150));
    p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 3; ++k) {
        const double r = 3.5 + k * 3.0;
        // Sound waves of radius 3.5, 6.5 and 9.5 around the middle of the cone's mouth. Qt counts
        // angles in sixteenths of a degree, so each arc runs from -45 to 45 degrees, facing right.
        p.drawArc(QRectF(12.5 - r, 11 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
    return image;
}

QImage toBlackjack() {
    QImage image = art::canvas(32, 32, Qt::black);
    QPainter p(&image);
    tile(p, QRect(0, 0, 32, 32), QColor(255, 220, 0), 2);
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.translate(11, 16);
    p.rotate(-12);
    // The rectangle is centred on the origin, so the card turns about its own middle. The ace is
    // placed the same way and drawn later, overlapping this back.
    back(p, QRectF(-8, -11, 16, 22));
    p.restore();
    p.save();
    p.translate(20, 16);
    p.rotate(10);
    face(p, QRectF(-8.5, -11.5, 17, 23), "A", Hearts);
    p.restore();
    return image;
}

}  // namespace

void writePokerArt(Output& out) {
    out.picture("_JACKS.BMP", payTable("JACKS OR BETTER", jacksTable));
    out.picture("_JOKER.BMP", payTable("JOKER WILD", jokerTable));
    out.picture("_DEUCE.BMP", payTable("DEUCES WILD", deucesTable));
    // One unlit and one lit tile per coin count, matching the five columns of the pay tables.
    for (int digit = 1; digit <= 5; ++digit) {
        out.picture(QString("PCOIN%1.BMP").arg(digit), coinTile(digit, false));
        out.picture(QString("PCOINL%1.BMP").arg(digit), coinTile(digit, true));
    }
    out.picture("PDEAL.BMP", wordOverFan("DEAL"));
    out.picture("PDRAW.BMP", wordOverFan("DRAW"));
    out.picture("SPEAKER.BMP", speaker());
    out.picture("TOBJ.BMP", toBlackjack());
}
