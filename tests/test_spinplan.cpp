// The frame table of a spin and the Magic Mover's decisions, without a window.
#include "spinplan.h"

#include <QtTest>
#include <string>
#include <vector>

using namespace zephran::spinplan;

namespace {

// A source of fractions that always names the same strip position.
std::function<float()> always(int position) {
    // Aiming at the middle of a slot keeps float rounding from tipping the value into a neighbour:
    // position 4 gives 4.5 / 28, which times 28 is about 4.5 and truncates back to 4.
    return [position] { return (position + 0.5f) / 28.0f; };
}

// Hands out positions 0, 1, 2, ... (mod 28) and counts the draws.
struct CountingSource {
    int draws = 0;
    // The returned function holds a pointer to this object, so copies of it share one counter and
    // the test can read draws afterwards. The CountingSource must outlive every use of the
    // function.
    std::function<float()> fn() {
        return [this] { return ((draws++ % 28) + 0.5f) / 28.0f; };
    }
};

// The digits are captured by value because the caller passes a temporary string. Indexing with
// at() throws outside the string, so with a 28-digit strip slideFor has to wrap a neighbour such
// as -1 or 28 before asking for it.
std::function<int(int)> stripWith(const std::string& digits) {
    return [digits](int position) { return digits.at(position) - '0'; };
}

}  // namespace

// Each private slot is a test case; Qt Test runs the matching _data slot first and then the test
// once per row of its table. Most cases feed planSpin a predictable source of fractions and read
// the frames and stops of the returned Plan. A strip has 28 positions of 66 rows, so source rows
// count modulo 1848.
class SpinPlanTest : public QObject {
    Q_OBJECT

private slots:
    // The stop is the last random position minus five, modulo 28, because the slowing steps add up
    // to 330 rows, or five positions of 66. From 4 that gives 4 - 5 + 28 = 27.
    void stopIsFiveBeforeLastRandom_data() {
        QTest::addColumn<int>("lastRandom");
        QTest::addColumn<int>("stop");
        QTest::newRow("no wrap") << 12 << 7;
        QTest::newRow("lands on 0") << 5 << 0;
        QTest::newRow("wraps to 27") << 4 << 27;
        QTest::newRow("from 0") << 0 << 23;
        QTest::newRow("from 27") << 27 << 22;
    }
    void stopIsFiveBeforeLastRandom() {
        QFETCH(int, lastRandom);
        QFETCH(int, stop);
        QCOMPARE(stopFromLastRandom(lastRandom), stop);
        const Plan plan = planSpin(55, 83, always(lastRandom));
        for (int r = 0; r < WheelCount; ++r) {
            QCOMPARE(plan.stops[r], stop);
            // Frame 129 lies well after the last wheel's stop frame, 93, so its source row must
            // agree with the separately stored stop: stop 7 means row 462.
            QCOMPARE(plan.frames[129][r].sourceY, 66 * stop);
        }
    }

    // Runs all 28 last positions, so both the wrapping and the non-wrapping slowdowns are covered.
    void everyWheelComesToRestAlignedInItsStopFrame() {
        for (int p = 0; p < 28; ++p) {
            const Plan plan = planSpin(55, 83, always(p));
            for (int r = 0; r < WheelCount; ++r) {
                const int rest = stopFrame(r);
                // The wheel must still move in the frame just before its stop frame; this catches
                // a wheel that settles too early, which the equality loop below would let pass.
                QVERIFY(plan.frames[rest][r] != plan.frames[rest - 1][r]);
                for (int k = rest; k <= RestFrame; ++k) QCOMPARE(plan.frames[k][r], plan.frames[rest][r]);
                QCOMPARE(plan.frames[rest][r].sourceY % 66, 0);
                for (int k = 0; k < AnimatedFrames; ++k) {
                    QVERIFY(plan.frames[k][r].sourceY >= 0);
                    // The last valid source row is 1847, since 28 * 66 = 1848 is already row 0
                    // again.
                    QVERIFY(plan.frames[k][r].sourceY <= 1847);
                }
            }
        }
    }

    // Each wheel stops 12 frames after the one to its left, and the shown frames end with the
    // right wheel's stop frame, so there are 94 of them counting frame 0.
    void stopFramesAndScheduleDistance() {
        QCOMPARE(stopFrame(0), 69);
        QCOMPARE(stopFrame(1), 81);
        QCOMPARE(stopFrame(2), 93);
        QCOMPARE(ShownFrames, stopFrame(2) + 1);
        int distance = 0;
        for (int n = 1; n <= SlowingFrames; ++n) distance += slowingStep(n);
        // 4 * 32 + 3 * 16 + 16 * 8 + 3 * 4 + 7 * 2 = 330. A changed step must keep this a whole
        // number of 66-row positions, or the wheels rest between symbols; another whole number
        // would also move the stop.
        QCOMPARE(distance, 330);
    }

    // The rows sit on both sides of each change of step: 4 and 5, 7 and 8, 23 and 24, 26 and 27,
    // plus the first and last step.
    void slowingStepsFollowTheSchedule_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("step");
        QTest::newRow("1") << 1 << 32;
        QTest::newRow("4") << 4 << 32;
        QTest::newRow("5") << 5 << 16;
        QTest::newRow("7") << 7 << 16;
        QTest::newRow("8") << 8 << 8;
        QTest::newRow("23") << 23 << 8;
        QTest::newRow("24") << 24 << 4;
        QTest::newRow("26") << 26 << 4;
        QTest::newRow("27") << 27 << 2;
        QTest::newRow("33") << 33 << 2;
    }
    void slowingStepsFollowTheSchedule() {
        QFETCH(int, n);
        QFETCH(int, step);
        // The left wheel's source y in consecutive frames shows the step directly.
        const Plan plan = planSpin(55, 83, always(20));
        const int k = lastRandomFrame(0) + n;
        // The source row falls as the wheel slows, so the earlier row minus the later one gives
        // the step. Adding 1848 before the modulo keeps the result positive if the row wraps
        // between the two frames.
        const int moved = (plan.frames[k - 1][0].sourceY - plan.frames[k][0].sourceY + 1848) % 1848;
        QCOMPARE(moved, step);
    }

    void slowingWrapsThroughRowZero() {
        // Last random position 2 (row 132): the fifth step takes the window below row 0.
        const Plan plan = planSpin(55, 83, always(2));
        const int k = lastRandomFrame(0);
        QCOMPARE(plan.frames[k][0].sourceY, 132);
        // Four steps of 32 take 128 rows from 132 and leave 4. The next step of 16 would reach
        // -12, which must come out as row 1836.
        QCOMPARE(plan.frames[k + 4][0].sourceY, 4);
        QCOMPARE(plan.frames[k + 5][0].sourceY, 4 - 16 + 1848);
        QCOMPARE(plan.stops[0], 25);
    }

    void randomPositionsAreDrawnInFrameOrderLeftToRight() {
        CountingSource source;
        const Plan plan = planSpin(55, 83, source.fn());
        // All three wheels draw in frames 0 to 36, two in frames 37 to 48 and one in frames 49 to
        // 60: 111 + 24 + 12 = 147 draws. An extra or missing draw would shift the positions after
        // it.
        QCOMPARE(source.draws, 37 * 3 + 12 * 2 + 12);
        // Dividing by 66 recovers the drawn position only while the wheel is in its random frames,
        // where the source row is an exact multiple of 66.
        auto drawnAt = [&](int k, int r) { return plan.frames[k][r].sourceY / 66; };
        QCOMPARE(drawnAt(0, 0), 0);
        QCOMPARE(drawnAt(0, 1), 1);
        QCOMPARE(drawnAt(0, 2), 2);
        QCOMPARE(drawnAt(36, 2), (36 * 3 + 2) % 28);
        QCOMPARE(drawnAt(37, 1), 111 % 28);  // the left wheel has stopped drawing
        QCOMPARE(drawnAt(37, 2), 112 % 28);
        QCOMPARE(drawnAt(49, 2), 135 % 28);
        QCOMPARE(drawnAt(60, 2), 146 % 28);
        // Draw number 146, counted from 0, is the right wheel's last one; it gives position 6 and
        // therefore stop 1.
        QCOMPARE(plan.stops[2], stopFromLastRandom(146 % 28));
    }

    void windowPlacesOfTheWheels() {
        const Plan plan = planSpin(55, 83, always(0));
        // The window places must stay the same in random, slowing and resting frames; only the
        // source row may change.
        for (int k : {0, 50, 129, 130}) {
            QCOMPARE(plan.frames[k][0].x, 55);
            QCOMPARE(plan.frames[k][1].x, 150);
            QCOMPARE(plan.frames[k][2].x, 245);
            for (int r = 0; r < WheelCount; ++r) QCOMPARE(plan.frames[k][r].y, 83);
        }
    }

    void fractionJustBelowOneIsTheLastPosition() {
        QCOMPARE(randomPosition(0.0f), 0);
        // This is the largest float below 1. Scaling it by 28 must not round up to 28, which would
        // name a position past the end of the strip.
        QCOMPARE(randomPosition(0.99999994f), 27);
    }

    // The plain strip has no 7, so each row places its own. A 7 at stop - 1 is pulled down onto
    // the line and one at stop + 1 is pulled up, both modulo 28; a 7 already on the line leaves
    // the wheel alone.
    void moverSlideChoice_data() {
        QTest::addColumn<QString>("strip");
        QTest::addColumn<int>("stop");
        QTest::addColumn<int>("slide");
        QTest::addColumn<int>("target");
        const QString plain = "1234561234561234561234561234";
        QTest::newRow("none beside") << plain << 10 << int(Slide::None) << 10;
        QString above = plain;
        above[9] = '7';
        QTest::newRow("7 above slides down") << above << 10 << int(Slide::Down) << 9;
        QString below = plain;
        below[11] = '7';
        QTest::newRow("7 below slides up") << below << 10 << int(Slide::Up) << 11;
        QString both = above;
        both[11] = '7';
        QTest::newRow("above wins over below") << both << 10 << int(Slide::Down) << 9;
        QString wrapAbove = plain;
        wrapAbove[27] = '7';
        QTest::newRow("above 0 is 27") << wrapAbove << 0 << int(Slide::Down) << 27;
        QString wrapBelow = plain;
        wrapBelow[0] = '7';
        QTest::newRow("below 27 is 0") << wrapBelow << 27 << int(Slide::Up) << 0;
        QString onLine = plain;
        onLine[10] = '7';
        QTest::newRow("7 on the line stays") << onLine << 10 << int(Slide::None) << 10;
    }
    void moverSlideChoice() {
        QFETCH(QString, strip);
        QFETCH(int, stop);
        QFETCH(int, slide);
        QFETCH(int, target);
        // The enum travels through the test table as int, so it is cast back here for comparison,
        // while slideTarget receives the Slide value itself.
        const Slide s = slideFor(stop, stripWith(strip.toStdString()));
        QCOMPARE(int(s), slide);
        QCOMPARE(slideTarget(stop, s), target);
    }

    void moverSlideRows_data() {
        QTest::addColumn<int>("restY");
        QTest::addColumn<int>("slide");
        QTest::addColumn<QList<int>>("rows");
        // Three steps of 16 rows and a last one of 18 make up the 66 rows of one position. Going
        // down from row 0 the first step wraps to 1848 - 16 = 1832, and the last lands on 27 * 66
        // = 1782.
        QTest::newRow("down through the wrap") << 0 << int(Slide::Down) << QList<int>{1832, 1816, 1800, 1782};
        QTest::newRow("down") << 660 << int(Slide::Down) << QList<int>{644, 628, 612, 594};
        QTest::newRow("up") << 660 << int(Slide::Up) << QList<int>{676, 692, 708, 726};
        // Going up, the last row stays 1848 and is not folded back to 0, unlike the downward
        // slide, which wraps at once.
        QTest::newRow("up from 27") << 1782 << int(Slide::Up) << QList<int>{1798, 1814, 1830, 1848};
    }
    void moverSlideRows() {
        QFETCH(int, restY);
        QFETCH(int, slide);
        QFETCH(QList<int>, rows);
        // Steps count from 1 while the list starts at 0. Each row needs SlideSteps entries, so a
        // change to that constant must be matched in the table.
        for (int step = 1; step <= SlideSteps; ++step)
            QCOMPARE(slideSourceY(restY, Slide(slide), step), rows[step - 1]);
    }

    void onlyTheFirstGameSlides() {
        QVERIFY(moverPlays(0));
        QVERIFY(!moverPlays(1));
        QVERIFY(!moverPlays(2));
    }
};

// No application object is created, since these tests only calculate.
QTEST_APPLESS_MAIN(SpinPlanTest)
#include "test_spinplan.moc"
