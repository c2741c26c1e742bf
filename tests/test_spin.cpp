// One spin on the machine window: pacing, sounds, lever, wheels at rest, and the Magic Mover.
#include "clock.h"
#include "files.h"
#include "graphics.h"
#include "random.h"
#include "sound.h"
#include "state.h"
#include "test_play_support.h"
#include "testenv.h"

#include <QtTest>
#include <map>

using namespace zephran;
using playsupport::Stops;

namespace {

// Delay of each speed by its menu index. One step of a spin takes the delay and one tick more, so
// the tests count in steps of 11, 26, 41 and 61.
constexpr int Delays[4] = {10, 25, 40, 60};

void setSpeed(Slots& w, int index) {
    for (auto* item : w.mnuSpeed) item->setChecked(false);
    w.mnuSpeed[index]->setChecked(true);
    G.SpinDelay = static_cast<std::int16_t>(Delays[index]);
}

// Spins straight through the window's procedures, with the banner clock out of the way.
std::uint32_t spin(Slots& w, const Stops& stops) {
    w.Timer1.setEnabled(false);
    // Order matters: the script must be set before ComputeSpin draws the stops from it, and the
    // record is cleared afterwards, so that the sounds and the returned start tick belong to
    // SpinWheels alone.
    plat::random_script::set(playsupport::spinTo(stops));
    w.ComputeSpin();
    plat::sound::clearRecorded();
    const std::uint32_t start = plat::GetTickCount();
    w.SpinWheels();
    return start;
}

// Matches the end of the source, as it may hold a full path. The size is checked first because the
// subtraction is unsigned and would wrap for a shorter source such as memory.
std::vector<plat::sound::Played> playedFrom(const std::string& fileName) {
    std::vector<plat::sound::Played> out;
    for (const auto& p : plat::sound::recorded())
        if (p.source.size() >= fileName.size() && p.source.compare(p.source.size() - fileName.size(), fileName.size(), fileName) == 0)
            out.push_back(p);
    return out;
}

int waveLength(const std::string& name) {
    return plat::sound::waveLengthMs(plat::readFile(plat::dataPath(name)).value_or(plat::Bytes{}));
}

// Reel window `wheel` shows its strip from `row` on (the pay line row aside).
bool reelShows(Slots& w, int wheel, int row) {
    // The windows start at x 55, 150 and 245. Rows 83 to 148 show 66 rows of the strip, y 149
    // belongs to the pay line and is skipped, and y 150 goes on with strip row 67: 66 + 1 + 65
    // make the window's 132 rows.
    const int x = 55 + 95 * wheel;
    const auto& strip = graphics().SlotWheel[wheel];
    return testenv::sameBlock(w.surface(), x, 83, strip, 0, row, 64, 66) &&
           testenv::sameBlock(w.surface(), x, 150, strip, 0, row + 67, 64, 65);
}

}  // namespace

class SpinTest : public QObject {
    Q_OBJECT

private slots:
    void pacingAndSoundsOfOneSpin_data() {
        QTest::addColumn<int>("speed");
        QTest::newRow("Very Fast") << 0;
        QTest::newRow("Fast") << 1;
        QTest::newRow("Medium") << 2;
        QTest::newRow("Slow") << 3;
    }
    void pacingAndSoundsOfOneSpin() {
        QFETCH(int, speed);
        testenv::Machine m;
        m.w().mnuChange_Click(1);  // no Magic Mover
        setSpeed(m.w(), speed);
        const std::uint32_t step = Delays[speed] + 1;
        const bool veryFast = speed == 0;

        // Stop sounds alone: frames 69, 81 and 93, after 8 pull steps and the frames before them.
        m.w().mnuSounds[0]->setChecked(false);
        std::uint32_t start = spin(m.w(), {3, 4, 5});
        const auto stops = plat::sound::recorded();
        QCOMPARE(stops.size(), std::size_t(3));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(stops[i].source, std::string("memory"));
            QCOMPARE(stops[i].flags, 7u);
            // Pulling the lever takes 8 steps, and frame k is done after 9 + k. For Very Fast the
            // first stop sound is due at (9 + 69) * 11 = 858 ticks.
            QCOMPARE(stops[i].tick, start + (8 + 1 + spinplan::stopFrame(i)) * step);
        }
        QCOMPARE(plat::GetTickCount(), start + (8 + 94) * step);

        // Spin sounds alone: one start after the pull, then restarts after wheel copies.
        m.w().mnuSounds[0]->setChecked(true);
        m.w().mnuSounds[1]->setChecked(false);
        start = spin(m.w(), {3, 4, 5});
        std::map<std::uint32_t, int> perTick;
        for (const auto& p : plat::sound::recorded()) perTick[p.tick] += 1;
        QCOMPARE(perTick[start + 8 * step], 1);
        for (int k = 0; k < 94; ++k) {
            // Very Fast has one restart in even frames and two in odd ones, 47 * 1 + 47 * 2 = 141
            // in all; the slower speeds have three per frame, 94 * 3 = 282.
            const int expected = veryFast ? (k % 2 == 0 ? 1 : 2) : 3;
            QCOMPARE(perTick[start + (9 + k) * step], expected);
        }
        QCOMPARE(int(plat::sound::recorded().size()), 1 + (veryFast ? 141 : 282));
    }

    void leverGoesDownAndComesBack() {
        testenv::Machine m;
        m.w().mnuChange_Click(1);
        std::vector<QRect> leverCopies;
        int wheelCopies = 0;
        // Copies are told apart by where they land: x 345 is the lever, x 55 with the full window
        // size is the left wheel, which must be copied once per frame.
        m.w().surface().setChangeListener([&](const QRect& r) {
            if (r.x() == 345) leverCopies.push_back(r);
            if (r.x() == 55 && r.size() == QSize(64, 132)) ++wheelCopies;
        });
        spin(m.w(), {0, 0, 0});
        std::vector<QRect> expected;
        for (int s = 1; s <= 8; ++s) {
            expected.emplace_back(345, 128 + 15 * (s - 1), 101, 70);  // background patch over the knob
            expected.emplace_back(345, 128 + 15 * s, 101, 70);        // the knob one step lower
        }
        // Nine copies, from y 248 in steps of 15 back to 128, the rest position compared at the
        // end.
        for (int k = 0; k <= 8; ++k) expected.emplace_back(345, 248 - 15 * k, 101, 90);
        QCOMPARE(leverCopies, expected);
        QCOMPARE(wheelCopies, 94);
        QVERIFY(testenv::sameBlock(m.w().surface(), 345, 128, graphics().Handle[0], 0, 0, 101, 90));
    }

    void spinEndsAlignedAndCounted() {
        testenv::Machine m;
        m.w().mnuChange_Click(2);
        const int spinsBefore = G.Spins[2];
        spin(m.w(), {27, 0, 14});
        QCOMPARE(G.Spins[2], spinsBefore + 1);
        QCOMPARE(plat::random_script::seedCount(), 1);  // re-seeded before the positions are drawn
        const Stops want{27, 0, 14};
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(int(G.StopPos[3 + r]), want[r]);
            // A stop is 66 strip rows, so stop 27 means row 1782. Frame 130 must repeat the
            // positions of frame 129.
            QCOMPARE(int(G.SpinFrames[129][2][3 + r]), 66 * want[r]);
            QCOMPARE(G.SpinFrames[130][0][3 + r], G.SpinFrames[129][0][3 + r]);
            QCOMPARE(G.SpinFrames[130][2][3 + r], G.SpinFrames[129][2][3 + r]);
            QVERIFY(reelShows(m.w(), r, 66 * want[r]));
        }
        // Both points are beside the reel windows, which span x 55 to 308, on the row that
        // reelShows leaves out.
        QCOMPARE(m.w().surface().pixel(37, 149), plat::QBColor(12));
        QCOMPARE(m.w().surface().pixel(329, 149), plat::QBColor(12));
    }

    void magicMover_data() {
        QTest::addColumn<int>("game");
        QTest::addColumn<QList<int>>("sevens");  // pairs of wheel, position made 7
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<int>("leftStop");
        QTest::addColumn<int>("rightStop");
        QTest::addColumn<int>("slides");  // slide steps taken

        // Position 27 is the neighbour of 0 through the wrap, so a 7 there moves the stop from 0
        // to 27. One wheel's slide takes four steps, two wheels take eight.
        QTest::newRow("left slides down through the wrap") << 0 << QList<int>{0, 27} << true << 27 << 0 << 4;
        QTest::newRow("left slides up") << 0 << QList<int>{0, 1} << true << 1 << 0 << 4;
        QTest::newRow("right only, 7 below") << 0 << QList<int>{2, 1} << true << 0 << 1 << 4;
        QTest::newRow("right, above before below") << 0 << QList<int>{2, 27, 2, 1} << true << 0 << 27 << 4;
        QTest::newRow("both, left first") << 0 << QList<int>{0, 27, 2, 1} << true << 27 << 1 << 8;
        QTest::newRow("sound off still pauses") << 0 << QList<int>{0, 27} << false << 27 << 0 << 4;
        QTest::newRow("no 7 beside the line") << 0 << QList<int>{} << true << 0 << 0 << 0;
        QTest::newRow("game 1 never slides") << 1 << QList<int>{0, 27, 0, 1, 2, 27, 2, 1} << true << 0 << 0 << 0;
        QTest::newRow("game 2 never slides") << 2 << QList<int>{0, 27, 0, 1, 2, 27, 2, 1} << true << 0 << 0 << 0;
    }
    void magicMover() {
        QFETCH(int, game);
        QFETCH(QList<int>, sevens);
        QFETCH(bool, soundOn);
        QFETCH(int, leftStop);
        QFETCH(int, rightStop);
        QFETCH(int, slides);
        testenv::Machine m;
        if (game != 0) m.w().mnuChange_Click(game);
        // Done after the game is chosen, so the change cannot put other symbols over these.
        for (int i = 0; i < sevens.size(); i += 2) G.WheelSymbols[sevens[i]][sevens[i + 1]] = 7;
        G.SoundOn = soundOn ? 1 : 0;
        const std::uint32_t step = G.SpinDelay + 1;

        const std::uint32_t start = spin(m.w(), {0, 0, 0});
        const std::uint32_t framesEnd = start + (8 + 94) * step;
        const std::uint32_t stopSound = soundOn ? waveLength("MEGA6.WAV") : 0;
        const auto steps = playedFrom("MEGA6.WAV");
        QCOMPARE(int(steps.size()), soundOn ? slides : 0);
        for (int i = 0; i < int(steps.size()); ++i) {
            QCOMPARE(steps[i].flags, 0u);
            // The first step sounds 1000 ticks after the frames: one pause of 500 before the mover
            // starts and one before each step. Each further step comes later by the sound's
            // length, as it plays to its end, and another 500.
            QCOMPARE(steps[i].tick, framesEnd + 500 + 500 + i * (stopSound + 500));
        }
        // With sound off only the pauses remain: 500 + 4 * 500 = 2500 ticks for one wheel.
        const std::uint32_t moverTime = slides ? 500 + slides * (500 + stopSound) : 0;
        QCOMPARE(plat::GetTickCount(), framesEnd + moverTime);

        QCOMPARE(int(G.StopPos[3]), leftStop);
        QCOMPARE(int(G.StopPos[4]), 0);
        QCOMPARE(int(G.StopPos[5]), rightStop);
        QCOMPARE(int(G.SpinFrames[130][2][3]), 66 * leftStop);
        QCOMPARE(int(G.SpinFrames[130][2][5]), 66 * rightStop);
        QVERIFY(reelShows(m.w(), 0, 66 * leftStop));
        QVERIFY(reelShows(m.w(), 2, 66 * rightStop));
        // x 100 is inside the left window, so this shows that the pay line lies over the wheel
        // after the slide.
        QCOMPARE(m.w().surface().pixel(100, 149), plat::QBColor(12));

        m.w().refresh();  // a repaint shows the moved wheels
        QVERIFY(reelShows(m.w(), 0, 66 * leftStop));
        QVERIFY(reelShows(m.w(), 2, 66 * rightStop));
    }
};

QTEST_MAIN(SpinTest)
#include "test_spin.moc"
