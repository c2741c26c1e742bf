// The credits, wager, jackpot and spins meters, cell by cell on the window.
#include "graphics.h"
#include "state.h"
#include "testenv.h"

#include <QtTest>

using namespace zephran;

namespace {

// Checks what the machine's meters draw by comparing blocks of window pixels with the glyphs of
// the digit strips. A test builds a Machine, sets fields of the global state G, calls a drawing
// method and hands the expected text to meterDiff, which walks the cells from left to right. Where
// a test first fills the window with Marker, that colour survives wherever nothing was drawn, and
// allMarker uses this to show that the neighbouring areas were left alone. Changing G or a strip
// does not alter the window by itself; the drawing call has to follow.
constexpr plat::Color Marker = plat::rgb(1, 2, 3);

// The glyphs stand side by side in the picture: ten digits of cellWidth, the blank cell, then the
// point, which is only pointWidth wide. The picture is held by reference, so it must outlive the
// Strip, and a change made to it later is seen through it.
struct Strip {
    const plat::Surface& picture;
    int cellWidth;
    int height;
    int pointWidth;
};
// The credits, wager and spins meters use this strip; the jackpot meter uses the one below, whose
// cells are twice as wide and high.
Strip small() { return {graphics().Digits, 16, 21, 4}; }
Strip large() { return {graphics().Digital, 32, 42, 8}; }

// Empty when the window shows `shown` from (x, y): digits, '_' for the blank cell, '.' for the
// point; otherwise which cell differs.
QString meterDiff(const plat::Surface& window, int x, int y, const Strip& strip, const QString& shown) {
    // x advances by the width of the cell just compared, so a point shifts the rest by 4 pixels,
    // not 16. For "_1234.50" from x 89 the point stands at 89 + 5 * 16 = 169 and the next digit at
    // 173.
    for (int i = 0; i < shown.size(); ++i) {
        const QChar c = shown[i];
        const int width = c == '.' ? strip.pointWidth : strip.cellWidth;
        // In the small strip the digit 7 starts at 7 * 16 = 112, the blank cell at 160 and the
        // point at 176. Other characters would be taken for digits and give a wrong offset, so
        // `shown` must keep to digits, '_' and '.'.
        const int glyphX = c == '.' ? 11 * strip.cellWidth : c == '_' ? 10 * strip.cellWidth : (c.unicode() - '0') * strip.cellWidth;
        if (!testenv::sameBlock(window, x, y, strip.picture, glyphX, 0, width, strip.height))
            return QString("cell %1 ('%2') at x %3 differs").arg(i).arg(c).arg(x);
        x += width;
    }
    return {};
}

// Both corners belong to the rectangle: x2 and y2 are the last column and row tested, not one past
// them.
bool allMarker(const plat::Surface& s, int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (s.pixel(x, y) != Marker) return false;
    return true;
}

}  // namespace

class MetersTest : public QObject {
    Q_OBJECT

private slots:
    // Five whole cells and two for the cents. 7.999 must show 7.99, so further decimals are cut
    // off and not rounded, and 100000 would need a sixth whole cell, so it shows all nines.
    void creditsMeterShowsTheBank_data() {
        QTest::addColumn<float>("credits");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << 0.0f << "____0.00";
        QTest::newRow(".5") << 0.5f << "____0.50";
        QTest::newRow("500") << 500.0f << "__500.00";
        QTest::newRow("1234.5") << 1234.5f << "_1234.50";
        QTest::newRow("99,999.99") << 99999.99f << "99999.99";
        QTest::newRow("third decimal dropped") << 7.999f << "____7.99";
        QTest::newRow("100,000 shows the largest that fits") << 100000.0f << "99999.99";
    }
    void creditsMeterShowsTheBank() {
        QFETCH(float, credits);
        QFETCH(QString, shown);
        testenv::Machine m;
        // Without this fill a cell that was never drawn could pass on what the window showed
        // before.
        m.w().surface().fill(Marker);
        G.Credits = credits;
        m.w().DisplayMeters();
        const QString diff = meterDiff(m.w().surface(), 89, 52, small(), shown);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // Each row draws a long value and then a shorter one. 1000 fills four whole cells and 999
    // three, so the cell that held the 1 has to be painted blank.
    void shorterValueLeavesNoOldDigit_data() {
        QTest::addColumn<int>("meter");  // 0 credits, 1 wager, 2 jackpot
        QTest::addColumn<float>("before");
        QTest::addColumn<float>("after");
        QTest::addColumn<QString>("shown");
        QTest::newRow("credits 1,000 then 999") << 0 << 1000.0f << 999.0f << "__999.00";
        QTest::newRow("credits 12.5 then .25") << 0 << 12.5f << 0.25f << "____0.25";
        QTest::newRow("wager 30 then 5") << 1 << 30.0f << 5.0f << "_5.00";
        QTest::newRow("jackpot 1,234.56 then 0") << 2 << 1234.56f << 0.0f << "___0.00";
    }
    void shorterValueLeavesNoOldDigit() {
        QFETCH(int, meter);
        QFETCH(float, before);
        QFETCH(float, after);
        QFETCH(QString, shown);
        testenv::Machine m;
        // Wager is a 16-bit integer, hence the cast. The jackpot written is that of game 0, so
        // this case counts on a new Machine starting in game 0.
        auto set = [&](float v) {
            if (meter == 0) G.Credits = v;
            if (meter == 1) G.Wager = std::int16_t(v);
            if (meter == 2) G.Jackpot[0] = v;
        };
        set(before);
        m.w().DisplayMeters();
        set(after);
        // The window is not cleared between the two draws, so the second one has to cover the
        // first by itself.
        m.w().DisplayMeters();
        const QString diff = meter == 0   ? meterDiff(m.w().surface(), 89, 52, small(), shown)
                             : meter == 1 ? meterDiff(m.w().surface(), 265, 52, small(), shown)
                                          : meterDiff(m.w().surface(), 62, 3, large(), shown);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // The wager has two whole cells and the jackpot four, so a jackpot of 10000 shows 9999.99. The
    // rows with game 1 and 2 show that G.GameNum chooses which jackpot appears.
    void wagerAndJackpotMeters_data() {
        QTest::addColumn<int>("wager");
        QTest::addColumn<int>("game");
        QTest::addColumn<float>("jackpot");
        QTest::addColumn<QString>("wagerShown");
        QTest::addColumn<QString>("jackpotShown");
        QTest::newRow("new game") << 0 << 0 << 50.0f << "_0.00" << "__50.00";
        QTest::newRow("largest wager, jackpot emptied") << 30 << 0 << 0.0f << "30.00" << "___0.00";
        QTest::newRow("cents of the jackpot") << 3 << 0 << 1234.56f << "_3.00" << "1234.56";
        QTest::newRow("jackpot of the game in play") << 15 << 1 << 75.3f << "15.00" << "__75.30";
        QTest::newRow("jackpot 10,000 shows the largest that fits") << 1 << 2 << 10000.0f << "_1.00" << "9999.99";
    }
    void wagerAndJackpotMeters() {
        QFETCH(int, wager);
        QFETCH(int, game);
        QFETCH(float, jackpot);
        QFETCH(QString, wagerShown);
        QFETCH(QString, jackpotShown);
        testenv::Machine m;
        m.w().surface().fill(Marker);
        G.Wager = std::int16_t(wager);
        G.GameNum = std::int16_t(game);
        // Distinct values in the other entries expose a wrong index: with game 0 at 50, reading
        // entry 1 would show 2222.00 in place of __50.00.
        G.Jackpot = {1111, 2222, 3333, 4444};
        G.Jackpot[std::size_t(game)] = jackpot;
        m.w().DisplayMeters();
        QString diff = meterDiff(m.w().surface(), 265, 52, small(), wagerShown);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        diff = meterDiff(m.w().surface(), 62, 3, large(), jackpotShown);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        // The jackpot meter has no frame of its own: the pixels around it stay as they were.
        QVERIFY(allMarker(m.w().surface(), 59, 0, 264, 2));
        // The jackpot digits are 42 pixels high from y 3, so they end at y 44 and this area begins
        // right below them. Across, six cells of 32 and a point of 8 take x 62 to 261.
        QVERIFY(allMarker(m.w().surface(), 59, 45, 88, 47));
    }

    // The counter has six whole cells and no point or cents; a seventh digit turns the display
    // into all nines.
    void spinsCounterInItsFrame_data() {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("spins");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << 0 << 0 << "_____0";
        QTest::newRow("123") << 0 << 123 << "___123";
        QTest::newRow("999,999") << 1 << 999999 << "999999";
        QTest::newRow("1,000,000 shows the largest that fits") << 2 << 1000000 << "999999";
    }
    void spinsCounterInItsFrame() {
        QFETCH(int, game);
        QFETCH(int, spins);
        QFETCH(QString, shown);
        testenv::Machine m;
        plat::Surface& s = m.w().surface();
        s.fill(Marker);
        G.GameNum = std::int16_t(game);
        // The other games get 7 spins, so a counter read from the wrong entry would show _____7.
        G.Spins = {7, 7, 7, 7};
        G.Spins[std::size_t(game)] = spins;
        m.w().ShowSpins();
        const QString diff = meterDiff(s, 455, 257, small(), shown);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        // The frame came first: its ring stands around the digits, its ground beyond them.
        QCOMPARE(s.pixel(454, 256), plat::QBColor(0));
        QCOMPARE(s.pixel(453, 255), plat::QBColor(8));
        QCOMPARE(s.pixel(551, 279), plat::QBColor(15));
        QCOMPARE(s.pixel(452, 254), plat::QBColor(7));
        // Six cells of 16 by 21 cover x 455 to 550 and y 257 to 277. This sample lies directly
        // above the last digit column, and the next one directly below the first.
        QCOMPARE(s.pixel(550, 256), plat::QBColor(0));
        QCOMPARE(s.pixel(455, 278), plat::QBColor(0));
        // The corner pixel at 452, 254 still has the ground's colour; one step further out the
        // marker must survive, so the frame reaches no further.
        QCOMPARE(s.pixel(451, 253), Marker);
    }

    void showCreditsDrawsOnlyTheCredits() {
        testenv::Machine m;
        plat::Surface& s = m.w().surface();
        s.fill(Marker);
        G.Credits = 42;
        // The wager is set as well, so that a ShowCredits which also redrew the wager meter would
        // break the marker check to the right.
        G.Wager = 9;
        m.w().ShowCredits();
        const QString diff = meterDiff(s, 89, 52, small(), "___42.00");
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        // The credits meter ends at 89 + 7 * 16 + 4 = 205, so this area starts in the first column
        // after it. The next two cover the rows above and below the digits.
        QVERIFY(allMarker(s, 205, 52, 557, 72));
        QVERIFY(allMarker(s, 0, 0, 557, 51));
        QVERIFY(allMarker(s, 0, 73, 557, 523));
    }

    void digitColourTakesEffectAtTheNextRedraw() {
        testenv::Machine m;
        G.Credits = 1234.5f;
        G.Wager = 3;
        m.w().DisplayMeters();
        // The strip's picture is replaced in place. small() refers to that same picture, so from
        // here on meterDiff expects the new colour, which the window does not show until the next
        // DisplayMeters.
        graphics().Digits.assign(graphics().Image1[4]);
        QVERIFY(!meterDiff(m.w().surface(), 89, 52, small(), "_1234.50").isEmpty());  // still the old colour
        m.w().DisplayMeters();
        QVERIFY(meterDiff(m.w().surface(), 89, 52, small(), "_1234.50").isEmpty());
        QVERIFY(meterDiff(m.w().surface(), 265, 52, small(), "_3.00").isEmpty());
        // The strip belongs to graphics() and not to the Machine, so it is assigned again here
        // rather than leaving Image1[4] in it for whatever runs next.
        graphics().Digits.assign(graphics().Image1[2]);
    }
};

// Runs the slots with an application object, which the window needs. The moc file is included
// below because the Q_OBJECT class is defined in this .cpp file and not in a header.
QTEST_MAIN(MetersTest)
#include "test_meters.moc"
