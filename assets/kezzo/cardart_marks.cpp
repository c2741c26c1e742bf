// The pure-colour parts of the card faces: pips and their masks, small corner suit marks, rank glyphs.
#include "output.h"
#include "paint.h"

#include "cardshape.h"

#include <QPainterPath>

#include <array>
#include <cstring>

namespace {

const QColor ink(0, 0, 0);
const QColor red(255, 0, 0);
const QColor paper(255, 255, 255);

// Suit outlines in a unit box, top-left (0, 0), bottom-right (1, 1).
QPainterPath clubShape() {
    QPainterPath p;
    // The top lobe overlaps both lower ones, and the default odd-even rule would leave holes
    // there. Winding fill joins them, given that all the parts run the same way round, as the
    // ellipses and the stem do here.
    p.setFillRule(Qt::WindingFill);
    const double r = 0.235;
    p.addEllipse(QPointF(0.5, 0.25), r, r);
    p.addEllipse(QPointF(0.245, 0.56), r, r);
    p.addEllipse(QPointF(0.755, 0.56), r, r);
    // Fills the gap that the three lobes leave between them.
    p.addEllipse(QPointF(0.5, 0.5), 0.14, 0.14);
    QPainterPath stem;
    stem.moveTo(0.5, 0.45);
    stem.cubicTo(0.52, 0.75, 0.6, 0.92, 0.76, 1.0);
    stem.lineTo(0.24, 1.0);
    stem.cubicTo(0.4, 0.92, 0.48, 0.75, 0.5, 0.45);
    p.addPath(stem);
    return p;
}

QPainterPath heartShape() {
    QPainterPath p;
    p.moveTo(0.5, 0.24);
    p.cubicTo(0.44, 0.02, 0.02, -0.02, 0.0, 0.3);
    p.cubicTo(-0.01, 0.58, 0.3, 0.72, 0.5, 1.0);
    p.cubicTo(0.7, 0.72, 1.01, 0.58, 1.0, 0.3);
    p.cubicTo(0.98, -0.02, 0.56, 0.02, 0.5, 0.24);
    return p;
}

QPainterPath diamondShape() {
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    // The control point lies nearer the centre than the middle of the straight side, (0.7, 0.28)
    // against (0.735, 0.25), which curves all four sides slightly inwards.
    p.quadTo(0.7, 0.28, 0.97, 0.5);
    p.quadTo(0.7, 0.72, 0.5, 1.0);
    p.quadTo(0.3, 0.72, 0.03, 0.5);
    p.quadTo(0.3, 0.28, 0.5, 0.0);
    return p;
}

QPainterPath spadeShape() {
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    QPainterPath leaf;
    leaf.moveTo(0.5, 0.0);
    // The right half mirrors the left with x replaced by 1 - x; a change to one side needs the
    // same change on the other.
    leaf.cubicTo(0.3, 0.28, -0.01, 0.38, 0.0, 0.6);
    leaf.cubicTo(0.01, 0.86, 0.36, 0.88, 0.5, 0.68);
    leaf.cubicTo(0.64, 0.88, 0.99, 0.86, 1.0, 0.6);
    leaf.cubicTo(1.01, 0.38, 0.7, 0.28, 0.5, 0.0);
    p.addPath(leaf);
    QPainterPath stem;
    stem.moveTo(0.5, 0.6);
    stem.cubicTo(0.52, 0.8, 0.6, 0.94, 0.74, 1.0);
    stem.lineTo(0.26, 1.0);
    stem.cubicTo(0.4, 0.94, 0.48, 0.8, 0.5, 0.6);
    p.addPath(stem);
    return p;
}

// The suit numbers used throughout: 0 club, 1 heart, 2 diamond, 3 spade. They also give the column
// in the output sheets. Any other number ends up as a spade here.
QPainterPath suitShape(int suit) {
    switch (suit) {
    case 0: return clubShape();
    case 1: return heartShape();
    case 2: return diamondShape();
    default: return spadeShape();
    }
}

QColor suitColour(int suit) { return suit == 1 || suit == 2 ? red : ink; }

// Coverage of the shape scaled into box, per pixel of a w x h picture, by 8 x 8 supersampling.
QImage coverage(const QPainterPath& unit, const QRectF& box, int w, int h) {
    constexpr int S = 8;
    QImage big(w * S, h * S, QImage::Format_Grayscale8);
    big.fill(0);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        QTransform t;
        // Qt applies the last added step first: the unit shape is stretched to the box, moved to
        // its corner, then enlarged by S. With the box (1, 0.5, 13 x 14), the point (0.5, 0)
        // becomes (6.5, 0), then (7.5, 0.5), then (60, 4).
        t.scale(S, S);
        t.translate(box.left(), box.top());
        t.scale(box.width(), box.height());
        p.drawPath(t.map(unit));
    }
    QImage out(w, h, QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Averages the 64 samples of one pixel. Their sum is at most 64 * 255 = 16320, so the
            // result fits a byte again. Each line is fetched through scanLine because QImage pads
            // lines to 4 bytes: one of 15 pixels takes 16.
            int sum = 0;
            for (int j = 0; j < S; ++j) {
                const uchar* row = big.constScanLine(y * S + j) + x * S;
                for (int i = 0; i < S; ++i) sum += row[i];
            }
            reinterpret_cast<uchar*>(out.scanLine(y))[x] = uchar(sum / (S * S));
        }
    return out;
}

// Pixels of a shape: on where at least half of the pixel is covered.
QImage shapeBits(const QPainterPath& unit, const QRectF& box, int w, int h) {
    QImage cov = coverage(unit, box, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uchar& v = reinterpret_cast<uchar*>(cov.scanLine(y))[x];
            // Works in place and leaves only 0 or 255, the same form the hand-drawn bitmaps have,
            // so stamp() can treat both alike.
            v = v >= 128 ? 255 : 0;
        }
    return cov;
}

// A half-turn keeps width and height, so the turned copy fits the same cell. It supplies the lower
// row of each sheet.
QImage rotated180(const QImage& img) { return img.transformed(QTransform().rotate(180)); }

// Lays the on-pixels of bits into the picture at (x, y) in one colour.
void stamp(QImage& into, const QImage& bits, int x, int y, const QColor& colour) {
    // Pixels that are off leave the picture untouched, and the others get the colour unblended, so
    // no mixed shades arise. The bitmap must fit inside the picture at (x, y).
    for (int j = 0; j < bits.height(); ++j)
        for (int i = 0; i < bits.width(); ++i)
            if (bits.constScanLine(j)[i]) into.setPixelColor(x + i, y + j, colour);
}

// Pixel rows of the rank glyphs, 9 x 12, standing on rows 1..12 of their 9 x 14 cells.
const std::array<std::array<const char*, 12>, 13> glyphRows = {{
    {"...##....", "..####...", "..####...", ".##..##..", ".##..##..", ".##..##..",
     "##....##.", "########.", "########.", "##....##.", "##....##.", "##....##."},
    {".#####...", "##...##..", "##...##..", ".....##..", "....##...", "...##....",
     "..##.....", ".##......", "##.......", "##.......", "#######..", "#######.."},
    {".#####...", "##...##..", ".....##..", ".....##..", "...###...", "...###...",
     ".....##..", ".....##..", ".....##..", "##...##..", "##...##..", ".#####..."},
    {"....##...", "...###...", "...###...", "..#.##...", "..#.##...", ".#..##...",
     ".#..##...", "#...##...", "#######..", "#######..", "....##...", "....##..."},
    {"#######..", "##.......", "##.......", "##.......", "######...", ".....##..",
     ".....##..", ".....##..", ".....##..", "##...##..", "##...##..", ".#####..."},
    {"..####...", ".##......", "##.......", "##.......", "######...", "##...##..",
     "##...##..", "##...##..", "##...##..", "##...##..", "##...##..", ".#####..."},
    {"#######..", "#######..", ".....##..", ".....##..", "....##...", "....##...",
     "...##....", "...##....", "...##....", "..##.....", "..##.....", "..##....."},
    {".#####...", "##...##..", "##...##..", "##...##..", ".#####...", ".#####...",
     "##...##..", "##...##..", "##...##..", "##...##..", "##...##..", ".#####..."},
    {".#####...", "##...##..", "##...##..", "##...##..", "##...##..", "##...##..",
     ".######..", ".....##..", ".....##..", ".....##..", "....##...", ".####...."},
    {"##..####.", "##.##..##", "##.##..##", "##.##..##", "##.##..##", "##.##..##",
     "##.##..##", "##.##..##", "##.##..##", "##.##..##", "##.##..##", "##..####."},
    {"...#####.", "....###..", ".....##..", ".....##..", ".....##..", ".....##..",
     ".....##..", ".....##..", ".....##..", "##...##..", "##...##..", ".#####..."},
    {".#####...", "##...##..", "##...##..", "##...##..", "##...##..", "##...##..",
     "##...##..", "##...##..", "##.#.##..", "##..###..", "##...##..", ".#####.#."},
    {"##...##..", "##..##...", "##..##...", "##.##....", "####.....", "###......",
     "####.....", "##.##....", "##.##....", "##..##...", "##..##...", "##...##.."},
}};

// The rank must be 1 to 13, as it is used as an index without a check; 1 is the ace and 13 the
// king. Writing to y + 1 leaves the first and last rows of the cell empty, so the glyph keeps to
// rows 1 to 12 even when turned upside down.
QImage glyphBits(int rank) {
    QImage bits(9, 14, QImage::Format_Grayscale8);
    bits.fill(0);
    const auto& rows = glyphRows[std::size_t(rank - 1)];
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 9; ++x)
            if (rows[std::size_t(y)][x] == '#') reinterpret_cast<uchar*>(bits.scanLine(y + 1))[x] = 255;
    return bits;
}

QImage fromRows(std::initializer_list<const char*> rows) {
    // The first row sets the width for all, so the list must not be empty and no later row may be
    // shorter. Any character other than # counts as off.
    const int w = int(std::strlen(*rows.begin())), h = int(rows.size());
    QImage bits(w, h, QImage::Format_Grayscale8);
    bits.fill(0);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < w; ++x)
            if (row[x] == '#') reinterpret_cast<uchar*>(bits.scanLine(y))[x] = 255;
        ++y;
    }
    return bits;
}

// Clubs, hearts and spades are laid out by hand: drawn from outlines at this size their lobes run
// together. The spade stands on the club's stem and foot.
QImage pipBits(int suit) {
    if (suit == 0)
        return fromRows({".....#####.....", "....#######....", "...#########...", "...#########...",
                         "...#########...", "....#######....", ".####.###.####.", "######.#.######",
                         "###############", "###############", "###############", ".#####.#.#####.",
                         "..###..#..###..", "......###......", "....#######...."});
    // The heart leaves its first and last rows empty, so it covers 13 of the 15 rows, while the
    // club and the spade use them all.
    if (suit == 1)
        return fromRows({"...............", "..####...####..", ".######.######.", "###############",
                         "###############", "###############", "###############", ".#############.",
                         "..###########..", "...#########...", "....#######....", ".....#####.....",
                         "......###......", ".......#.......", "..............."});
    if (suit == 3)
        return fromRows({".......#.......", "......###......", "......###......", ".....#####.....",
                         "....#######....", "...#########...", "..###########..", ".#############.",
                         "###############", "###############", "###############", ".#####.#.#####.",
                         "..###..#..###..", "......###......", "....#######...."});
    // Only the diamond gets here. Its box runs from 1 to 14 across and from 0.5 to 14.5 down,
    // which centres it on 7.5, the middle of the 15 x 15 cell.
    return shapeBits(suitShape(suit), QRectF(1.0, 0.5, 13.0, 14.0), 15, 15);
}

// The 11 x 11 corner mark: the club fills all eleven rows, the others leave the last row empty.
// The club ends in a bare stem, so the row below it that the top-left corner also shows (the
// first row of the upside-down mark) only makes that stem one pixel longer.
QImage markBits(int suit) {
    if (suit == 0)
        return fromRows({"....###....", "...#####...", "...#####...", "...#####...", ".##.###.##.", "###########",
                         "###########", ".###.#.###.", ".....#.....", ".....#.....", ".....#....."});
    if (suit == 1)
        return fromRows({"..##...##..", ".####.####.", "###########", "###########", "###########", ".#########.",
                         "..#######..", "...#####...", "....###....", ".....#.....", "..........."});
    // Serves the diamond and the spade. The box is centred across the 11 columns and ends at y =
    // 10, which is what keeps the last row empty.
    return shapeBits(suitShape(suit), QRectF(0.5, 0.0, 10.0, 10.0), 11, 11);
}

}  // namespace

// Each sheet has one column per suit or rank and two rows, upright above and upside down below.
// The shapes are turned into on-off bitmaps first and then stamped in pure colours. Sheet sizes
// follow from the cells: 4 * 15 by 2 * 15 for pips, 4 * 11 by 2 * 11 for corner marks, 13 * 9 by 2
// * 14 for ranks.
void writeCardMarks(Output& out) {
    QImage pips = art::canvas(60, 30, paper), masks = art::canvas(60, 30, paper);
    QImage marks = art::canvas(44, 22, paper);
    for (int suit = 0; suit < 4; ++suit) {
        const QImage pip = pipBits(suit), mark = markBits(suit);
        stamp(pips, pip, 15 * suit, 0, suitColour(suit));
        stamp(pips, rotated180(pip), 15 * suit, 15, suitColour(suit));
        // The masks are stamped from the very bitmaps used for the pips, so the two match pixel
        // for pixel; only the colour of hearts and diamonds differs.
        stamp(masks, pip, 15 * suit, 0, ink);
        stamp(masks, rotated180(pip), 15 * suit, 15, ink);
        stamp(marks, mark, 11 * suit, 0, suitColour(suit));
        stamp(marks, rotated180(mark), 11 * suit, 11, suitColour(suit));
    }
    out.picture(kezzo::card_file::Pips, pips);
    out.picture(kezzo::card_file::PipMasks, masks);
    out.picture(kezzo::card_file::SmallSuits, marks);

    QImage black = art::canvas(117, 28, paper), redGlyphs = art::canvas(117, 28, paper);
    for (int rank = 1; rank <= 13; ++rank) {
        // One bitmap serves both colours and both directions. Columns count from 0, so the queen,
        // rank 12, starts at x = 99, and the king ends at 116, the last column.
        const QImage g = glyphBits(rank);
        stamp(black, g, 9 * (rank - 1), 0, ink);
        stamp(black, rotated180(g), 9 * (rank - 1), 14, ink);
        stamp(redGlyphs, g, 9 * (rank - 1), 0, red);
        stamp(redGlyphs, rotated180(g), 9 * (rank - 1), 14, red);
    }
    out.picture(kezzo::card_file::BlackRanks, black);
    out.picture(kezzo::card_file::RedRanks, redGlyphs);
}
