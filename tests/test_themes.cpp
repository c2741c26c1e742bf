// Themes: wheel strips and their pictures, theme set-up, banner text and the bank.
#include "graphics.h"
#include "setup.h"
#include "state.h"
#include "testenv.h"
#include "themes.h"

#include <QtTest>

using namespace zephran;

namespace {

// Whether strip rows [row, row + n) of wheel w show rows [cellRow, cellRow + n) of symbol s.
bool stripShows(int w, int row, int n, int symbol, int cellRow) {
    return testenv::sameBlock(graphics().SlotWheel[w], 0, row, slotsWindow()->Picture2, sheetX(symbol, 64),
                              sheetY(symbol, 64) + cellRow, 64, n);
}

bool stripWhite(int w, int row, int n) {
    for (int y = row; y < row + n; ++y)
        for (int x = 0; x < 64; ++x)
            if (graphics().SlotWheel[w].pixel(x, y) != plat::rgb(255, 255, 255)) return false;
    return true;
}

}  // namespace

class ThemesTest : public QObject {
    Q_OBJECT

private slots:
    void bonusStripsLackTheBonusSymbol() {
        QVERIFY(wheelStrip(0, 1, false).find('7') == std::string::npos);
        QVERIFY(wheelStrip(1, 1, true).find('7') == std::string::npos);
        QVERIFY(wheelStrip(1, 1, false).find('7') != std::string::npos);
        QVERIFY(wheelStrip(2, 1, true).find('6') == std::string::npos);
        QCOMPARE(wheelStrip(0, 1, true), wheelStrip(0, 1, false));  // game 0 has no bonus strip
        for (int g = 0; g < 3; ++g)
            for (int w = 0; w < 3; ++w) QCOMPARE(int(wheelStrip(g, w, false).size()), StripLength);
        QVERIFY(bonusStripInUse(1, 3, 0));
        QVERIFY(!bonusStripInUse(1, 0, 2));
        QVERIFY(bonusStripInUse(2, 0, 1));
        QVERIFY(!bonusStripInUse(0, 3, 1));
    }

    void paintPlanFollowsTheRowTable() {
        const auto plan = stripPaintPlan(wheelStrip(0, 0, false));  // "5467...5423"
        QCOMPARE(int(plan.size()), 31);
        QCOMPARE(plan.front().symbol, 3);  // position 27: lower half first
        QCOMPARE(plan.front().srcRow, 32);
        QCOMPARE(plan.front().dstRow, 0);
        QCOMPARE(plan[1].dstRow, 34);
        QCOMPARE(plan[28].dstRow, 66 * 27 + 34);
        QCOMPARE(plan[29].dstRow, 1882);
        QCOMPARE(plan[29].symbol, 5);
        QCOMPARE(plan[30].dstRow, 1948);
        QCOMPARE(plan[30].rows, 32);
        QCOMPARE(plan[30].symbol, 4);
    }

    void paintedStripsRunOnAcrossTheWrap() {
        testenv::Machine m;
        const std::string& strip = wheelStrip(0, 0, false);
        auto sym = [&](int k) { return strip[std::size_t(k)] - '0'; };
        for (int w = 0; w < 3; ++w) {
            const auto& pic = graphics().SlotWheel[w];
            QCOMPARE(pic.width(), 64);
            QCOMPARE(pic.height(), 1980);
            // Rows 1848..1979 repeat rows 0..131, so any 132-row window from 0 to 1847 is seamless.
            QVERIFY(testenv::sameBlock(pic, 0, 1848, pic, 0, 0, 64, 132));
        }
        // The window at 1846: the lower 34 rows of position 27, the gap, position 0, the upper 30 rows of 1.
        QVERIFY(stripShows(0, 1846, 34, sym(27), 30));
        QVERIFY(stripWhite(0, 1880, 2));
        QVERIFY(stripShows(0, 1882, 64, sym(0), 0));
        QVERIFY(stripWhite(0, 1946, 2));
        QVERIFY(stripShows(0, 1948, 30, sym(1), 0));
        // Position p sits whole at rows 66p + 34 of its window.
        for (int p : {0, 13, 27}) QVERIFY(stripShows(0, 66 * p + 34, 64, sym(p), 0));
        QCOMPARE(int(G.WheelSymbols[0][27]), sym(27));
    }

    void themeSetUpAndBank() {
        testenv::Machine m;
        QCOMPARE(trimmed(G.GameInfo.Name), std::string("Zephran Slots"));
        QCOMPARE(int(G.GameInfo.Name.size()), 30);
        QCOMPARE(G.Credits, 500.0f);
        QCOMPARE(G.Jackpot[0], 50.0f);
        QCOMPARE(G.PayoffMultiplier[0], std::int16_t(50));

        // Themes 2 and 3 are one game: statistics and jackpot stay, pictures and files change.
        m.w().mnuGames_Click(2);
        G.Wagers[2] = 12;
        G.Jackpot[2] = 61.5f;
        G.Credits = 321;
        m.w().mnuChange_Click(3);
        QCOMPARE(G.GameNum, std::int16_t(2));
        QCOMPARE(G.FlagSet, std::int16_t(1));
        QCOMPARE(G.Wagers[2], 12.0f);
        QCOMPARE(G.Jackpot[2], 61.5f);
        QCOMPARE(G.Credits, 321.0f);
        QVERIFY(QString::fromStdString(G.PicPath).endsWith("S&S1.BMP"));
        QCOMPARE(G.PayoffMultiplier[6], std::int16_t(1));
        QCOMPARE(m.w().caption(), std::string("Zidoziraradur Ovodo 95"));

        // A first Change Game to a game without a jackpot gives it 50; New Game resets only that game.
        m.w().mnuChange_Click(1);
        QCOMPARE(G.Jackpot[1], 50.0f);
        QCOMPARE(G.Credits, 321.0f);
        G.Jackpot[1] = 0;
        m.w().mnuChange_Click(1);
        QCOMPARE(G.Jackpot[1], 50.0f);
        m.w().mnuGames_Click(1);
        QCOMPARE(G.Credits, 500.0f);
        QCOMPARE(G.Bankroll, 500.0f);
        QCOMPARE(G.Wagers[2], 12.0f);
        QCOMPARE(G.KeepCredits, std::int16_t(0));
    }

    void bannerTextFromFileOrDefault() {
        auto folder = std::make_unique<testenv::ProgramFolder>();
        const std::string raw = "  Lucky\tday!  \xE9\r\n   ";
        folder->write("BBANK.BAN", raw);
        testenv::Machine m(std::move(folder));
        QCOMPARE(G.BannerText, std::string("Welcome to Zephran Slots!"));
        G.BannerDirty = 1;
        m.w().mnuChange_Click(1);
        QCOMPARE(G.BannerText, raw);  // the whole file, byte for byte
        QCOMPARE(G.BannerDirty, std::int16_t(0));
        m.w().mnuChange_Click(2);
        QCOMPARE(G.BannerText, std::string("Welcome to Dizid aru Dodaruv!"));
    }

    void missingSmallSheetKeepsThePreviousOne() {
        auto folder = std::make_unique<testenv::ProgramFolder>();
        folder->remove("BBANKB.BMP");
        testenv::Machine m(std::move(folder));
        const QImage before = m.w().Picture3.image();
        m.w().mnuChange_Click(1);
        QVERIFY(G.PicPath2.empty());
        QCOMPARE(m.w().Picture3.image(), before);
    }
};

QTEST_MAIN(ThemesTest)
#include "test_themes.moc"
