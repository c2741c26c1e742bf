// The sunken frame pixel by pixel, raised and shadowed text layers, and the statistics panel.
#include "state.h"
#include "testenv.h"

#include <QtTest>

using namespace zephran;
using plat::QBColor;

namespace {

// The frame does not use this colour, so a pixel that still has it was not painted.
constexpr plat::Color Marker = plat::rgb(1, 2, 3);

// The colour the frame around (l, t)-(r, b) leaves at (x, y), or Marker outside its ground.
plat::Color frameColourAt(int l, int t, int r, int b, int x, int y) {
    // A pixel is on ring d if it lies on the border of the rectangle grown by d on each side; the
    // first four tests keep out pixels that merely share a row or column with that border.
    auto onRing = [&](int d) { return x >= l - d && x <= r + d && y >= t - d && y <= b + d &&
                                      (x == l - d || x == r + d || y == t - d || y == b + d); };
    if (x < l - 3 || x > r + 3 || y < t - 3 || y > b + 3) return Marker;
    if (onRing(1)) return QBColor(0);
    if (onRing(2)) {
        // Each corner belongs to one edge: top-left to the top, top-right to the right,
        // bottom-right to the bottom, bottom-left to the left.
        if (x == r + 2 && y == t - 2) return QBColor(15);
        if (x == l - 2 && y == b + 2) return QBColor(8);
        // The top-right corner must have been answered above, because y == t - 2 would make it
        // grey here although it belongs to the white right edge.
        return (x == l - 2 || y == t - 2) ? QBColor(8) : QBColor(15);
    }
    return QBColor(7);  // the outer ground ring and the inside
}

// The font is carried over along with the picture, since print and textWidth on the copy depend on
// it.
plat::Surface copyOf(const plat::Surface& s) {
    plat::Surface c;
    c.assign(s.image());
    c.font() = s.font();
    return c;
}

// The two lists run in parallel, so colours needs at least as many entries as at. Order matters:
// later layers cover earlier ones where the glyphs overlap.
void printLayers(plat::Surface& s, const QList<QPoint>& at, const QList<int>& colours, const std::string& text) {
    for (int i = 0; i < at.size(); ++i) s.print(at[i].x(), at[i].y(), text, QBColor(colours[i]));
}

// Where two pictures first differ inside a rectangle; empty when they agree.
QString firstDifference(const plat::Surface& a, const plat::Surface& b, int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QString("(%1, %2): %3 instead of %4").arg(x).arg(y).arg(a.pixel(x, y), 6, 16, QChar('0'))
                    .arg(b.pixel(x, y), 6, 16, QChar('0'));
    return {};
}

// The face goes last so that it covers the highlight, one pixel up and left, and the shadow, one
// pixel down and right, leaving just their edges visible.
void text3D(plat::Surface& s, int x, int y, int highlight, int shadow, int face, const std::string& text) {
    printLayers(s, {{x - 1, y - 1}, {x + 1, y + 1}, {x, y}}, {highlight, shadow, face}, text);
}

}  // namespace

// Tests the drawing routines on a real machine window's surface. Frames are compared with a colour
// rule or fixed pixels; text is compared with a second surface on which the expected layers are
// printed one by one with the same font, so the tests do not depend on how the installed font
// looks. The surface is filled with a known colour first, so whatever the window drew at start
// does not count.
class TextFramesTest : public QObject {
    Q_OBJECT

private slots:
    void bevelFrameRingsAndCorners_data() {
        QTest::addColumn<QRect>("framed");  // left, top, right, bottom as given to the routine
        // Built from two points, a QRect returns exactly these corners from right() and bottom().
        // The form with width and height would give values one less than the sum, and the frame
        // would shift.
        QTest::newRow("spins counter") << QRect(QPoint(455, 257), QPoint(549, 277));
        QTest::newRow("jackpot meter") << QRect(QPoint(62, 4), QPoint(260, 44));
        QTest::newRow("statistics panel") << QRect(QPoint(354, 5), QPoint(550, 115));
    }
    void bevelFrameRingsAndCorners() {
        QFETCH(QRect, framed);
        testenv::Machine m;
        plat::Surface& s = m.w().surface();
        s.fill(Marker);
        const int l = framed.left(), t = framed.top(), r = framed.right(), b = framed.bottom();
        DrawBevelFrame(s, l, t, r, b);
        // The frame reaches 3 pixels outwards, so a margin of 6 also catches stray drawing beyond
        // it. The clamping is needed near the window edge: the jackpot meter's top of 4 would
        // start the scan at -2.
        for (int y = std::max(0, t - 6); y <= std::min(s.height() - 1, b + 6); ++y)
            for (int x = std::max(0, l - 6); x <= std::min(s.width() - 1, r + 6); ++x)
                if (s.pixel(x, y) != frameColourAt(l, t, r, b, x, y))
                    QFAIL(qPrintable(QString("pixel (%1, %2) is %3").arg(x).arg(y).arg(s.pixel(x, y), 6, 16, QChar('0'))));
    }

    // Repeats one frame with literal coordinates, so a mistake shared by the routine and
    // frameColourAt would still show. For instance, 452 = 455 - 3 is the outer ground ring and 451
    // lies just outside it.
    void bevelFrameCornersOfTheSpinsPanel() {
        testenv::Machine m;
        plat::Surface& s = m.w().surface();
        s.fill(Marker);
        DrawBevelFrame(s, 455, 257, 549, 277);
        QCOMPARE(s.pixel(452, 254), QBColor(7));
        QCOMPARE(s.pixel(552, 280), QBColor(7));
        QCOMPARE(s.pixel(454, 256), QBColor(0));
        QCOMPARE(s.pixel(550, 278), QBColor(0));
        QCOMPARE(s.pixel(453, 255), QBColor(8));
        QCOMPARE(s.pixel(551, 255), QBColor(15));
        QCOMPARE(s.pixel(551, 279), QBColor(15));
        QCOMPARE(s.pixel(453, 279), QBColor(8));
        QCOMPARE(s.pixel(500, 267), QBColor(7));
        QCOMPARE(s.pixel(451, 253), Marker);
    }

    void textLayersInTheirOrder_data() {
        QTest::addColumn<bool>("shadowRoutine");
        QTest::addColumn<int>("first");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QPoint>>("offsets");
        QTest::addColumn<QList<int>>("colours");
        QTest::newRow("raised caption") << false << 7 << 24.0 << true << "Payoffs:"
                                        << QList<QPoint>{{-1, -1}, {1, 1}, {0, 0}} << QList<int>{7, 0, 12};
        QTest::newRow("raised small regular") << false << 8 << 10.0 << false << "Mover"
                                              << QList<QPoint>{{-1, -1}, {1, 1}, {0, 0}} << QList<int>{8, 0, 14};
        // With -1 as the first colour, the shadow routine is expected to put a layer of colour 8
        // at (4, 4). With a real colour, as in the next row, that first layer sits at the point
        // itself.
        QTest::newRow("far drop shadow for -1") << true << -1 << 18.0 << true << "$10"
                                                << QList<QPoint>{{4, 4}, {2, 2}, {1, 1}} << QList<int>{8, 0, 9};
        QTest::newRow("first colour at the point") << true << 6 << 18.0 << true << "Spins:"
                                                   << QList<QPoint>{{0, 0}, {2, 2}, {1, 1}} << QList<int>{6, 0, 9};
    }
    void textLayersInTheirOrder() {
        QFETCH(bool, shadowRoutine);
        QFETCH(int, first);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(QString, text);
        QFETCH(QList<QPoint>, offsets);
        QFETCH(QList<int>, colours);
        testenv::Machine m;
        plat::Surface& s = m.w().surface();
        s.fill(QBColor(3));
        s.font().size = size;
        s.font().bold = bold;
        // The copy is taken after the fill and the font settings but before any text, so both
        // surfaces start out equal and differ only by what is printed next.
        plat::Surface expected = copyOf(s);
        const QPoint at(200, 300);
        QList<QPoint> points;
        // Turns the offsets into absolute places: (4, 4) becomes (204, 304).
        for (const QPoint& d : offsets) points << at + d;
        printLayers(expected, points, colours, text.toStdString());

        if (shadowRoutine)
            m.w().DrawShadowText(at.x(), at.y(), first, colours[1], colours[2], text.toStdString());
        else
            m.w().DrawText3D(at.x(), at.y(), colours[0], colours[1], colours[2], text.toStdString());
        // The whole surface is compared, so a layer printed in a wrong place is found even far
        // from the text.
        const QString diff = firstDifference(s, expected, 0, 0, s.width() - 1, s.height() - 1);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void statisticsPanel_data() {
        QTest::addColumn<int>("game");
        QTest::addColumn<float>("wagers");
        QTest::addColumn<float>("winnings");
        QTest::addColumn<QString>("wagersText");
        QTest::addColumn<QString>("winningsText");
        QTest::addColumn<QString>("payoffText");
        // With no wagers the payoff must read 0.00, so the division by zero has to be avoided.
        QTest::newRow("no wagers yet") << 0 << 0.0f << 0.0f << "0.00" << "0.00" << "0.00";
        QTest::newRow("95 of 100") << 1 << 100.0f << 95.0f << "100.00" << "95.00" << "95.00";
        // The payoff is winnings / wagers * 100: 1000 / 3 * 100 = 33,333.33, which also tests the
        // thousands separator.
        QTest::newRow("1,000 of 3") << 2 << 3.0f << 1000.0f << "3.00" << "1,000.00" << "33,333.33";
        // 1234567 is below 2^24, so a float holds it exactly and the text can be compared to the
        // last digit.
        QTest::newRow("long value") << 0 << 1234567.0f << 0.0f << "1,234,567.00" << "0.00" << "0.00";
    }
    void statisticsPanel() {
        QFETCH(int, game);
        QFETCH(float, wagers);
        QFETCH(float, winnings);
        QFETCH(QString, wagersText);
        QFETCH(QString, winningsText);
        QFETCH(QString, payoffText);
        testenv::Machine m;
        plat::Surface& s = m.w().surface();
        s.fill(Marker);
        G.GameNum = std::int16_t(game);
        G.Wagers = {5, 5, 5, 5};
        G.Winnings = {7, 7, 7, 7};
        // Only the chosen game's entries get the row's values. Reading a wrong game would show
        // 5.00, 7.00 and a payoff of 140.00 instead.
        G.Wagers[std::size_t(game)] = wagers;
        G.Winnings[std::size_t(game)] = winnings;
        m.w().Statistics();

        plat::Surface expected = copyOf(s);
        // The copy already contains the panel drawn by Statistics, so this fill must cover the
        // complete compared rectangle; otherwise old pixels would agree with themselves and hide
        // an error.
        expected.fillRect(354, 5, 550, 115, QBColor(3));
        expected.font() = plat::Font{"MS Sans Serif", 14, false, false};
        text3D(expected, 433, 6, 7, 0, 14, "Stats");
        // The size has to change before the labels are printed and before textWidth is called,
        // since the right-aligned values below depend on it.
        expected.font().size = 12;
        text3D(expected, 356, 35, 7, 0, 12, "Wagers:");
        text3D(expected, 356, 60, 7, 0, 12, "Winnings:");
        text3D(expected, 356, 85, 7, 0, 12, "Payoff:");
        const std::string w = wagersText.toStdString(), n = winningsText.toStdString(), p = payoffText.toStdString();
        // Subtracting the text's width makes the value end at x = 533 whatever its length.
        text3D(expected, 533 - expected.textWidth(w), 35, 7, 0, 15, w);
        text3D(expected, 533 - expected.textWidth(n), 60, 7, 0, 15, n);
        // The number is placed by the width of number and sign together, which leaves room for the
        // sign. The sign is printed separately because its face colour is 0, and it starts one
        // pixel further right.
        text3D(expected, 547 - expected.textWidth(p + "%"), 85, 7, 0, 15, p);
        text3D(expected, 548 - expected.textWidth("%"), 85, 7, 0, 0, "%");

        const QString diff = firstDifference(s, expected, 354, 5, 550, 115);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        // The comparison above stops at the panel's edge, so these three pixels check that the
        // frame is there: one, two and three pixels outside (354, 5)-(550, 115).
        QCOMPARE(s.pixel(353, 4), QBColor(0));   // inside the frame
        QCOMPARE(s.pixel(552, 117), QBColor(15));
        QCOMPARE(s.pixel(351, 2), QBColor(7));
    }
};

QTEST_MAIN(TextFramesTest)
#include "test_textframes.moc"
