// Evaluating the pay line on the machine: results, payment, jackpot, bonus awards, sounds and
// the jackpot light.
#include "clock.h"
#include "graphics.h"
#include "random.h"
#include "sound.h"
#include "state.h"
#include "testenv.h"

#include <QtTest>

using namespace zephran;

namespace {

// What the recorded sounds were, as one letter each: w win, l lose, b bonus, m memory (light or
// credit), c coin.
QString soundKinds() {
    // One letter is added for each recorded sound in the order of the list, so a single text
    // comparison checks the kind, the number and the order of the sounds.
    QString kinds;
    for (const auto& p : plat::sound::recorded()) {
        if (p.source == "memory") {
            kinds += 'm';
            continue;
        }
        // The deciding character stands right before the four characters of ".WAV", at size - 5. A
        // file source must therefore have at least five characters.
        const char c = p.source[p.source.size() - 5];  // MEGAx.WAV
        if (c >= 'A' && c <= 'E') kinds += 'w';
        else if (c >= '0' && c <= '5') kinds += 'l';
        else if (c == 'F') kinds += 'b';
        else if (c == '7') kinds += 'c';
        else kinds += '?';
    }
    return kinds;
}

// Sets the three stops to position 0 and writes the wanted symbols there, so the pay line is known
// whatever the strips hold elsewhere. The line must be three digits, since digitValue gives -1 for
// anything else.
void putOnLine(const QString& line) {
    for (int w = 0; w < 3; ++w) {
        G.StopPos[3 + w] = 0;
        G.WheelSymbols[w][0] = static_cast<std::int16_t>(line[w].digitValue());
    }
}

// A new Machine is already in game 0, so only the other games need the menu. Timer1 is switched
// off because a tick during the payout could flash the light and so add sounds and time that the
// tests do not expect.
void chooseGame(Slots& w, int game) {
    if (game != 0) w.mnuChange_Click(game);
    w.Timer1.setEnabled(false);
}

// Looks for "___0.00" in the jackpot meter. In the large strip the blank cell is at 10 * 32 = 320
// and the point at 11 * 32 = 352. The point at x 190 is 8 wide, so the cents follow at 198 and
// 230.
bool jackpotMeterShowsZero(Slots& w) {
    const auto& digital = graphics().Digital;
    auto cell = [&](int x, int sx, int width) { return testenv::sameBlock(w.surface(), x, 3, digital, sx, 0, width, 42); };
    return cell(62, 320, 32) && cell(94, 320, 32) && cell(126, 320, 32) && cell(158, 0, 32) && cell(190, 352, 8) &&
           cell(198, 0, 32) && cell(230, 0, 32);
}

}  // namespace

// Runs CalcPayoff and FlashLight on a whole Machine. The tests put a line on the wheels, set G,
// clear the recorded sounds, make the call, and then read the results from G, the sound list, the
// tick count and the window.
class PayoffTest : public QObject {
    Q_OBJECT

private slots:
    // A row of -1 stands for a line that wins nothing and 7 for a bonus award. Top awards leave
    // the sound column empty, because the test expects the five bells of the light for them
    // instead.
    void evaluatesAndPays_data() {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("freeSpinsBefore");
        QTest::addColumn<int>("spinTilWinBefore");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("freeSpinsAfter");
        QTest::addColumn<int>("spinTilWinAfter");
        QTest::addColumn<QString>("sound");  // the outcome sound before any count-up
        QTest::addColumn<bool>("jackpot");

        QTest::newRow("0: 7-0-7 top award") << 0 << "707" << 0 << 0 << 50 << 0 << 0 << 0 << "" << true;
        QTest::newRow("0: 0-0-7 top award") << 0 << "007" << 0 << 0 << 50 << 0 << 0 << 0 << "" << true;
        QTest::newRow("0: 7-0-0 top award") << 0 << "700" << 0 << 0 << 50 << 0 << 0 << 0 << "" << true;
        QTest::newRow("0: 7-3-3 row 3") << 0 << "733" << 0 << 0 << 10 << 3 << 0 << 0 << "w" << false;
        QTest::newRow("0: 3-3-4 loses") << 0 << "334" << 0 << 0 << 0 << -1 << 0 << 0 << "l" << false;
        QTest::newRow("1: 0-0-0 top award") << 1 << "000" << 0 << 0 << 100 << 0 << 0 << 0 << "" << true;
        QTest::newRow("1: 0-0-4 row 4") << 1 << "004" << 0 << 0 << 7 << 4 << 0 << 0 << "w" << false;
        QTest::newRow("1: 4-0-4 row 4") << 1 << "404" << 0 << 0 << 7 << 4 << 0 << 0 << "w" << false;
        QTest::newRow("1: 0-7-0 free spins") << 1 << "070" << 0 << 0 << 0 << 7 << 3 << 0 << "b" << false;
        QTest::newRow("1: 4-7-4 free spins") << 1 << "474" << 0 << 0 << 0 << 7 << 3 << 0 << "b" << false;
        // The two free spins are still two afterwards: CalcPayoff does not count the used spin
        // off.
        QTest::newRow("1: losing free spin") << 1 << "121" << 2 << 0 << 0 << -1 << 2 << 0 << "l" << false;
        QTest::newRow("1: last free spin loses") << 1 << "121" << 0 << 0 << 0 << -1 << 0 << 0 << "l" << false;
        QTest::newRow("1: winning free spin") << 1 << "404" << 1 << 0 << 7 << 4 << 1 << 0 << "w" << false;
        QTest::newRow("2: 0-0-0 top award") << 2 << "000" << 0 << 0 << 100 << 0 << 0 << 0 << "" << true;
        QTest::newRow("2: 7-0-7 row 6") << 2 << "707" << 0 << 0 << 1 << 6 << 0 << 0 << "w" << false;
        QTest::newRow("2: 7-7-7 row 6") << 2 << "777" << 0 << 0 << 1 << 6 << 0 << 0 << "w" << false;
        QTest::newRow("2: 0-6-0 spin til win") << 2 << "060" << 0 << 0 << 0 << 7 << 0 << 2 << "b" << false;
        // While SpinTilWin is not zero, a loss raises it by one, here from 2 to 3, and plays
        // nothing. The next row shows a win setting it back to 0.
        QTest::newRow("2: loss inside the mode is silent") << 2 << "334" << 0 << 2 << 0 << -1 << 0 << 3 << "" << false;
        QTest::newRow("2: win ends the mode") << 2 << "550" << 0 << 3 << 5 << 5 << 0 << 0 << "w" << false;
    }
    void evaluatesAndPays() {
        QFETCH(int, game);
        QFETCH(QString, line);
        QFETCH(int, freeSpinsBefore);
        QFETCH(int, spinTilWinBefore);
        QFETCH(int, multiplier);
        QFETCH(int, row);
        QFETCH(int, freeSpinsAfter);
        QFETCH(int, spinTilWinAfter);
        QFETCH(QString, sound);
        QFETCH(bool, jackpot);
        testenv::Machine m;
        chooseGame(m.w(), game);
        G.Wager = 3;
        G.WinRow = -1;
        G.FreeSpins = static_cast<std::int16_t>(freeSpinsBefore);
        G.SpinTilWin = static_cast<std::int16_t>(spinTilWinBefore);
        // This differs from the 50 a jackpot restarts at, so the check can tell an untouched
        // jackpot from one that was paid out.
        G.Jackpot[game] = 52.3f;
        const float credits = G.Credits;
        const float winnings = G.Winnings[game];
        // The menus are switched off first, so the last check proves that CalcPayoff switches them
        // on again.
        m.w().MenusEnable(0);
        m.w().mnuSounds[5]->setChecked(false);  // no credit sounds: memory sounds are the light's
        putOnLine(line);
        // Cleared as the last step before the call, so that sounds from choosing the game or
        // setting up the line are not counted.
        plat::sound::clearRecorded();

        m.w().CalcPayoff();

        QCOMPARE(int(G.WinMultiplier), multiplier);
        QCOMPARE(int(G.WinRow), row);
        QCOMPARE(int(G.FreeSpins), freeSpinsAfter);
        QCOMPARE(int(G.SpinTilWin), spinTilWinAfter);
        QCOMPARE(soundKinds(), jackpot ? QString("mmmmm") : sound);
        // With the wager of 3, the top award in game 0 pays 52.3 + 3 * 50 = 202.3, and row 4 in
        // game 1 pays 3 * 7 = 21.
        const float paid = (jackpot ? 52.3f : 0.0f) + 3 * multiplier;
        // QCOMPARE allows floats a small relative difference, which covers rounding when the win
        // is added in several steps.
        QCOMPARE(G.Credits, credits + paid);
        QCOMPARE(G.Winnings[game], winnings + paid);
        QCOMPARE(G.Jackpot[game], jackpot ? 50.0f : 52.3f);
        QCOMPARE(int(G.Wager), 0);
        QCOMPARE(int(G.HandleReady), 1);
        QVERIFY(m.w().menu0->enabled() && m.w().menu1->enabled() && m.w().menu2->enabled() && m.w().menu4->enabled());
    }

    void bonusAwardRebuildsTheMiddleStrip_data() {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("bonusSymbol");
        QTest::newRow("free spins") << 1 << "070" << 7;
        QTest::newRow("spin til win") << 2 << "060" << 6;
    }
    void bonusAwardRebuildsTheMiddleStrip() {
        QFETCH(int, game);
        QFETCH(QString, line);
        QFETCH(int, bonusSymbol);
        testenv::Machine m;
        chooseGame(m.w(), game);
        G.Wager = 1;
        putOnLine(line);
        m.w().CalcPayoff();
        // putOnLine placed the bonus symbol at position 0 of this strip, so at least one had to be
        // removed for the check to hold.
        for (int p = 0; p < 28; ++p) QVERIFY(G.WheelSymbols[1][p] != bonusSymbol);
    }

    void topAwardPaysTheWholeJackpotThenCountsTheMultiplierWin() {
        testenv::Machine m;
        chooseGame(m.w(), 1);
        G.Wager = 3;
        G.Jackpot[1] = 52.3f;
        const float credits = G.Credits;
        const float winnings = G.Winnings[1];
        putOnLine("000");
        plat::sound::clearRecorded();
        const std::uint32_t start = plat::GetTickCount();

        m.w().CalcPayoff();

        // The light's five bells first, 12 steps of more than 45 ms apart, then the 300 credits.
        const auto& played = plat::sound::recorded();
        // The multiplier of 100 at a wager of 3 makes 300 credits with one sound each, after the
        // light's five bells. The jackpot's 52.3 is added to the credits without any sounds of its
        // own.
        QCOMPARE(int(played.size()), 5 + 300);
        // A wait of more than 45 ms takes 46 ticks. The first bell comes after one wait and the
        // others 12 * 46 = 552 ticks apart, at 46, 598, 1150, 1702 and 2254 after the start.
        for (int i = 0; i < 5; ++i) QCOMPARE(played[i].tick, start + 46 + 12 * 46 * i);
        // The flash lasts 60 steps, 60 * 46 = 2760 ticks, and no credit sound may come before its
        // end.
        for (int i = 5; i < int(played.size()); ++i) QVERIFY(played[i].tick >= start + 60 * 46);
        QVERIFY(!soundKinds().contains('w'));
        QCOMPARE(G.Credits, credits + 52.3f + 300);
        QCOMPARE(G.Winnings[1], winnings + 52.3f + 300);
        // The stored jackpot is back at 50 although its meter still shows zero, so G and the
        // window differ on purpose at this point.
        QCOMPARE(G.Jackpot[1], 50.0f);
        QVERIFY(jackpotMeterShowsZero(m.w()));  // the meter is not redrawn after the flash
        QCOMPARE(m.w().Image1->picture(), graphics().Image2[0].image());
    }

    void ordinaryWinPlaysTheWinSoundThenCounts() {
        testenv::Machine m;
        chooseGame(m.w(), 0);
        G.Wager = 3;
        putOnLine("222");
        const float credits = G.Credits;
        plat::sound::clearRecorded();
        m.w().CalcPayoff();
        QCOMPARE(int(G.WinMultiplier), 15);
        QCOMPARE(int(G.WinRow), 2);
        // The win sound must come first, followed by one credit sound for each of the 3 * 15 = 45
        // credits.
        QCOMPARE(soundKinds(), "w" + QString(45, 'm'));
        QCOMPARE(G.Credits, credits + 45);
    }

    // The bells need both sound switched on and a window that is not minimised. The length of the
    // flash and the new jackpot must be the same in all three cases.
    void flashLight_data() {
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<bool>("minimised");
        QTest::newRow("with the bell") << true << false;
        QTest::newRow("sound off") << false << false;
        QTest::newRow("minimised") << true << true;
    }
    void flashLight() {
        QFETCH(bool, soundOn);
        QFETCH(bool, minimised);
        testenv::Machine m;
        m.w().Timer1.setEnabled(false);
        G.SoundOn = soundOn ? 1 : 0;
        if (minimised) {
            m.w().showMinimized();
            // The window system may report the new state only after events have been handled, so
            // this keeps processing them until the state arrives or the wait times out.
            QTRY_VERIFY(m.w().minimised());
        }
        // Starting from 0 shows that FlashLight itself puts the jackpot back to 50.
        G.Jackpot[0] = 0;
        plat::sound::clearRecorded();
        const std::uint32_t start = plat::GetTickCount();
        m.w().FlashLight();
        // 60 steps of 46 ticks make 2760, with or without bells, so leaving out the sound must not
        // shorten the flash.
        QCOMPARE(plat::GetTickCount(), start + 60 * 46);
        QCOMPARE(int(plat::sound::recorded().size()), soundOn && !minimised ? 5 : 0);
        QCOMPARE(G.Jackpot[0], 50.0f);
        QCOMPARE(m.w().Image1->picture(), graphics().Image2[0].image());
    }
};

QTEST_MAIN(PayoffTest)
#include "test_payoff.moc"
