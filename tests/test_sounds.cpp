// Sound effects: the guards, the file each routine plays, re-seeding, and the timed waits.
#include "clock.h"
#include "random.h"
#include "sound.h"
#include "sounds.h"
#include "state.h"
#include "testenv.h"

#include <QtTest>

using namespace zephran;

namespace {

// Gives the file name alone, since the recorded source may be a full path. Without a slash
// find_last_of returns npos, and npos + 1 is 0, so the whole text is kept. A sound played from
// memory has no name and stays memory.
std::string lastFile() {
    const auto& played = plat::sound::recorded();
    if (played.empty()) return "none";
    const std::string& s = played.back().source;
    return s == "memory" ? s : s.substr(s.find_last_of('/') + 1);
}

// The position in this table is the routine column of the rows below, so both must be kept in the
// same order.
void (*const routines[])() = {PlayCoinSound, PlaySpinSound, PlayStopSound, PlayLastStopSound, PlayCreditSound,
                              PlayLightSound, PlayBonusSound, PlayWinSound, PlayLoseSound};

}  // namespace

class SoundsTest : public QObject {
    Q_OBJECT

private slots:
    void eachRoutinePlaysItsSound_data() {
        QTest::addColumn<int>("routine");
        QTest::addColumn<QString>("file");
        QTest::addColumn<uint>("flags");
        QTest::addColumn<int>("toggle");  // -1: the routine has none
        QTest::newRow("coin") << 0 << "MEGA7.WAV" << 1u << 4;
        QTest::newRow("spin") << 1 << "memory" << 7u << 0;
        QTest::newRow("stop") << 2 << "memory" << 7u << 1;
        QTest::newRow("last stop") << 3 << "MEGA6.WAV" << 0u << 1;
        QTest::newRow("credit") << 4 << "memory" << 7u << 5;
        QTest::newRow("light") << 5 << "memory" << 7u << -1;
        QTest::newRow("bonus") << 6 << "MEGAF.WAV" << 0u << -1;
        QTest::newRow("win") << 7 << "MEGAA.WAV" << 0u << 2;
        QTest::newRow("lose") << 8 << "MEGA0.WAV" << 0u << 3;
    }
    void eachRoutinePlaysItsSound() {
        QFETCH(int, routine);
        QFETCH(QString, file);
        QFETCH(uint, flags);
        QFETCH(int, toggle);
        testenv::Machine m;
        m.w().Timer1.setEnabled(false);  // the banner's first tick would flash the light meanwhile
        // A random value of 0 makes the win and lose routines take their first file, which their
        // rows expect.
        plat::random_script::set({0.0f});
        routines[routine]();
        QCOMPARE(plat::sound::recorded().size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(lastFile()), file);
        QCOMPARE(uint(plat::sound::recorded().back().flags), flags);

        plat::sound::clearRecorded();
        G.SoundOn = 0;  // Sound Off silences every routine
        routines[routine]();
        QVERIFY(plat::sound::recorded().empty());
        // Back on, so that silence in the next part can only come from the toggle.
        G.SoundOn = 1;

        if (toggle >= 0) {
            m.w().mnuSounds[toggle]->setChecked(false);
            routines[routine]();
            QVERIFY(plat::sound::recorded().empty());
        } else {
            for (auto* t : m.w().mnuSounds) t->setChecked(false);  // no toggle of its own
            routines[routine]();
            QCOMPARE(plat::sound::recorded().size(), std::size_t(1));
        }
    }

    void minimisedWindowIsSilent() {
        testenv::Machine m;
        m.w().showMinimized();
        // The minimised state may arrive through window events, so this waits for it while events
        // run.
        QTRY_VERIFY(m.w().minimised());
        for (auto routine : routines) routine();
        QVERIFY(plat::sound::recorded().empty());
    }

    // The rows fit an even split of 0 to 1 over five win files and six lose files: 0.5 * 5 = 2.5
    // gives index 2, MEGAC, and 0.5 * 6 = 3 gives MEGA3. With 0.9999 the last file is taken and
    // not one past it.
    void winAndLoseSoundsChooseTheirFile_data() {
        QTest::addColumn<bool>("win");
        QTest::addColumn<float>("rnd");
        QTest::addColumn<QString>("file");
        QTest::newRow("win low") << true << 0.0f << "MEGAA.WAV";
        QTest::newRow("win middle") << true << 0.5f << "MEGAC.WAV";
        QTest::newRow("win top") << true << 0.9999f << "MEGAE.WAV";
        QTest::newRow("lose low") << false << 0.0f << "MEGA0.WAV";
        QTest::newRow("lose middle") << false << 0.5f << "MEGA3.WAV";
        QTest::newRow("lose top") << false << 0.9999f << "MEGA5.WAV";
    }
    void winAndLoseSoundsChooseTheirFile() {
        QFETCH(bool, win);
        QFETCH(float, rnd);
        QFETCH(QString, file);
        testenv::Machine m;
        plat::random_script::set({rnd});
        (win ? PlayWinSound : PlayLoseSound)();
        QCOMPARE(QString::fromStdString(lastFile()), file);
        QCOMPARE(plat::random_script::seedCount(), 1);
        // Re-seeding happens even when the sound is off.
        G.SoundOn = 0;
        (win ? PlayWinSound : PlayLoseSound)();
        QCOMPARE(plat::random_script::seedCount(), 2);
    }

    void lastStopSoundPausesEvenInSilence() {
        testenv::Machine m;
        G.SoundOn = 0;
        // With sound off the half second remains and just the sound's own length drops out, so the
        // difference must be exactly 500.
        const std::uint32_t t0 = plat::GetTickCount();
        PlayLastStopSound();
        QCOMPARE(plat::GetTickCount() - t0, 500u);
        QVERIFY(plat::sound::recorded().empty());
        G.SoundOn = 1;
        const std::uint32_t t1 = plat::GetTickCount();
        PlayLastStopSound();
        const std::uint32_t stopLength = std::uint32_t(plat::sound::waveLengthMs(G.WaveStop));
        QCOMPARE(plat::GetTickCount() - t1, 500u + stopLength);  // then the sound plays to its end
    }

    void pauseIsWrapSafeAndDispatchesEvents() {
        testenv::Machine m;
        // The clock starts 512 ticks before the 32-bit counter wraps, so the one-second pause
        // crosses zero and ends at 488. Unsigned subtraction still gives 1000, while a plain
        // comparison with the end time would stop the pause at once.
        plat::virtual_clock::install(0xFFFFFE00u);
        int ticks = 0;
        plat::Timer t;
        t.onTimer = [&] { ++ticks; };
        t.setInterval(100);
        t.setEnabled(true);
        const std::uint32_t t0 = plat::GetTickCount();
        Pause(1.0f);
        QCOMPARE(plat::GetTickCount() - t0, 1000u);
        // Ticks at 100, 200 and so on up to 1000: the one due at the very end of the pause is
        // delivered too.
        QCOMPARE(ticks, 10);
        const std::uint32_t t1 = plat::GetTickCount();
        Pause(0.0f);
        QCOMPARE(plat::GetTickCount(), t1);
    }
};

// Creates the application object that the machine's window and its events need.
QTEST_MAIN(SoundsTest)
#include "test_sounds.moc"
