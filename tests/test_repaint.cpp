// The full repaint of the machine window: what start-up shows, the colours after a digit-colour
// change, the bonus caption per game, and what the repaint leaves alone.
#include "graphics.h"
#include "state.h"
#include "testenv.h"

#include <QtTest>

using namespace zephran;
using plat::QBColor;

namespace {

constexpr plat::Color PayTableGrey = plat::rgb(128, 128, 128);

// Empty when the window shows `shown` from (x, y) in the small digits: digits, '_' for the
// blank cell (x 160), '.' for the point; otherwise which cell differs.
QString smallMeterDiff(const plat::Surface& s, int x, int y, const QString& shown) {
    for (int i = 0; i < shown.size(); ++i) {
        const QChar c = shown[i];
        const int width = c == '.' ? 4 : 16;
        const int glyphX = c == '.' ? 176 : c == '_' ? 160 : (c.unicode() - '0') * 16;
        if (!testenv::sameBlock(s, x, y, graphics().Digits, glyphX, 0, width, 21))
            return QString("cell %1 at x %2 differs").arg(i).arg(x);
        x += width;
    }
    return {};
}

bool jackpotShows50(const plat::Surface& s) {
    const int glyphs[] = {320, 320, 160, 0};  // blank, blank, 5, 0
    for (int i = 0; i < 4; ++i)
        if (!testenv::sameBlock(s, 62 + 32 * i, 3, graphics().Digital, glyphs[i], 0, 32, 42)) return false;
    return testenv::sameBlock(s, 190, 3, graphics().Digital, 352, 0, 8, 42) &&
           testenv::sameBlock(s, 198, 3, graphics().Digital, 0, 0, 32, 42) &&
           testenv::sameBlock(s, 230, 3, graphics().Digital, 0, 0, 32, 42);
}

// Whether the pay-table amount cells show `rows` (digits, or '-' for the unlit glyph at x 159).
QString payTableDiff(const plat::Surface& s, const QStringList& rows) {
    for (int row = 0; row < 7; ++row) {
        const int x0 = row < 4 ? 125 : 279, y = 290 + 32 * (row % 4);
        for (int i = 0; i < rows[row].size(); ++i) {
            const QChar c = rows[row][i];
            const int glyphX = c == '-' ? 159 : (c.unicode() - '0') * 16;
            if (!testenv::sameBlock(s, x0 + 16 * i, y, graphics().Digits, glyphX, 0, 16, 21))
                return QString("row %1 cell %2 differs").arg(row).arg(i);
        }
    }
    return {};
}

int countColour(const plat::Surface& s, const QRect& r, plat::Color c) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += s.pixel(x, y) == c;
    return n;
}

plat::Surface copyOf(const plat::Surface& s) {
    plat::Surface c;
    c.assign(s.image());
    return c;
}

QString firstDifference(const plat::Surface& a, const plat::Surface& b, const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return QString("(%1, %2) differs").arg(x).arg(y);
    return {};
}

// Left x of a text of width w centred on x 300, a half going to the even neighbour.
int centredOn300(int w) {
    const int twice = 600 - w;
    int x = twice / 2;
    if (twice % 2 != 0 && x % 2 != 0) ++x;
    return x;
}

// Whether the coin slot shows `text` over the cabinet as the repaint draws it: a dark-grey far
// shadow, a black shadow and the face in `colour`, centred on x 300 at y 13.
QString coinValueDiff(const plat::Surface& s, const std::string& text, int colour) {
    plat::Surface expected = copyOf(s);
    const QRect label(QPoint(264, 8), QPoint(345, 50));
    plat::bitBlt(expected, label.left(), label.top(), label.width(), label.height(), graphics().Cabinet, label.left(),
                 label.top());
    expected.font() = plat::Font{"MS Sans Serif", 18, true, false};
    const int x = centredOn300(expected.textWidth(text));
    expected.print(x + 4, 17, text, QBColor(8));
    expected.print(x + 2, 15, text, QBColor(0));
    expected.print(x + 1, 14, text, QBColor(colour));
    return firstDifference(s, expected, label);
}

const QStringList unlitPayTable{"----", "----", "----", "----", "---", "---", "---"};

}  // namespace

class RepaintTest : public QObject {
    Q_OBJECT

private slots:
    void repaintAfterStartUp() {
        testenv::Machine m;
        m.w().refresh();
        const plat::Surface& s = m.w().surface();
        const Graphics& gr = graphics();

        // Wheels at the load's rest view (strip positions 16, 6 and 11), apart from the pay line.
        const int restRows[3] = {1056, 396, 726};
        for (int w = 0; w < 3; ++w) {
            const int x = 55 + 95 * w;
            QVERIFY(testenv::sameBlock(s, x, 83, gr.SlotWheel[std::size_t(w)], 0, restRows[w], 64, 148 - 83));
            QVERIFY(testenv::sameBlock(s, x, 151, gr.SlotWheel[std::size_t(w)], 0, restRows[w] + 151 - 83, 64, 215 - 151));
        }
        QVERIFY(testenv::sameBlock(s, 345, 128, gr.Handle[0], 0, 0, 101, 226));

        QString diff = smallMeterDiff(s, 89, 52, "__500.00");
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        diff = smallMeterDiff(s, 265, 52, "_0.00");
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        diff = smallMeterDiff(s, 455, 257, "_____0");
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        QVERIFY(jackpotShows50(s));
        QCOMPARE(s.pixel(61, 3), QBColor(0));  // the jackpot frame's ring
        QCOMPARE(s.pixel(60, 2), QBColor(8));
        QCOMPARE(s.pixel(262, 46), QBColor(15));
        QCOMPARE(s.pixel(453, 255), QBColor(8));  // the spins panel's frame

        diff = payTableDiff(s, unlitPayTable);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        QVERIFY(testenv::sameBlock(s, 90, 285, m.w().Picture3, 0, 0, 32, 32));
        QVERIFY(testenv::sameBlock(s, 195, 381, m.w().Picture3, 32, 64, 32, 32));
        QCOMPARE(s.pixel(36, 421), PayTableGrey);
        QCOMPARE(s.pixel(328, 421), PayTableGrey);
        QCOMPARE(s.pixel(328, 246), PayTableGrey);
        QCOMPARE(s.pixel(550, 115), QBColor(3));  // the statistics panel
        QVERIFY(countColour(s, QRect(QPoint(354, 35), QPoint(420, 55)), QBColor(12)) > 0);

        // The coin value "$1" in yellow over its far shadow, centred on x 300.
        diff = coinValueDiff(s, "$1", 14);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));

        // The captions in palette colour 12.
        QVERIFY(countColour(s, QRect(QPoint(50, 245), QPoint(200, 280)), QBColor(12)) > 0);
        QVERIFY(countColour(s, QRect(QPoint(450, 220), QPoint(552, 251)), QBColor(12)) > 0);

        // No banner until the banner timer's next tick: its window shows the cabinet.
        QVERIFY(testenv::sameBlock(s, 42, 222, gr.Cabinet, 42, 222, 280, 20));
    }

    void repaintDrawsTheStateAsItStands() {
        testenv::Machine m;
        G.Wager = 3;
        G.Credits = 1234.5f;
        G.Spins[0] = 123;
        m.w().refresh();
        const plat::Surface& s = m.w().surface();
        QString diff = smallMeterDiff(s, 89, 52, "_1234.50");
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        diff = smallMeterDiff(s, 265, 52, "_3.00");
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        diff = smallMeterDiff(s, 455, 257, "___123");
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        diff = payTableDiff(s, {"-150", "--60", "--45", "--30", "-18", "-12", "--6"});
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void digitColourChangeRedrawsMetersAndCaptions() {
        testenv::Machine m;
        m.w().refresh();
        m.w().mnuDigits_Click(4);  // Red: red digits, green captions, and a full repaint
        const plat::Surface& s = m.w().surface();
        QString diff = smallMeterDiff(s, 89, 52, "__500.00");
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        diff = smallMeterDiff(s, 265, 52, "_0.00");
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        diff = smallMeterDiff(s, 455, 257, "_____0");
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        diff = payTableDiff(s, unlitPayTable);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        QVERIFY(jackpotShows50(s));  // the jackpot keeps its red digits
        for (const QRect& caption : {QRect(QPoint(50, 245), QPoint(200, 280)), QRect(QPoint(450, 220), QPoint(552, 251))}) {
            QCOMPARE(countColour(s, caption, QBColor(12)), 0);
            QVERIFY(countColour(s, caption, QBColor(10)) > 0);
        }
    }

    void betAmountRedrawsTheCoinValue_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("colour");
        QTest::newRow("$10") << 0 << "$10" << 9;
        QTest::newRow("$5") << 1 << "$5" << 12;
        QTest::newRow("$1") << 2 << "$1" << 14;
    }
    void betAmountRedrawsTheCoinValue() {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(int, colour);
        testenv::Machine m;
        m.w().mnuBet_Click(index == 0 ? 1 : 0);  // a different coin value first
        m.w().mnuBet_Click(index);
        const QString diff = coinValueDiff(m.w().surface(), text.toStdString(), colour);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void bonusCaptionFollowsTheGame_data() {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("firstX");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("secondX");
        QTest::addColumn<bool>("bold");
        QTest::newRow("Zephran") << 0 << "The Magic" << 240 << "Mover" << 250 << false;
        QTest::newRow("Duzed uzu Zivo") << 1 << "Win Three" << 240 << "Free Spins" << 250 << false;
        QTest::newRow("Dizid aru Dodaruv") << 2 << "Spin until" << 235 << "you win!" << 255 << true;
        QTest::newRow("Zidoziraradur Ovodo") << 3 << "Spin until" << 235 << "you win!" << 255 << true;
    }
    void bonusCaptionFollowsTheGame() {
        QFETCH(int, theme);
        QFETCH(QString, first);
        QFETCH(int, firstX);
        QFETCH(QString, second);
        QFETCH(int, secondX);
        QFETCH(bool, bold);
        testenv::Machine m;
        m.w().mnuGames_Click(theme);
        const plat::Surface& s = m.w().surface();

        plat::Surface expected = copyOf(s);
        const QRect area(QPoint(228, 383), QPoint(327, 421));
        expected.fillRect(area.left(), area.top(), area.right(), area.bottom(), PayTableGrey);
        expected.font() = plat::Font{"MS Sans Serif", 10, bold, false};
        for (const auto& [text, x, y] : {std::tuple{first, firstX, 385}, std::tuple{second, secondX, 400}}) {
            expected.print(x - 1, y - 1, text.toStdString(), QBColor(8));
            expected.print(x + 1, y + 1, text.toStdString(), QBColor(0));
            expected.print(x, y, text.toStdString(), QBColor(14));
        }
        const QString diff = firstDifference(s, expected, area);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }
};

QTEST_MAIN(RepaintTest)
#include "test_repaint.moc"
