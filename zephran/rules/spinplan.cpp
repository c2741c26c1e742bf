/*
 * Computes a whole spin in advance as source rows into the wheel strips, and the slides that may
 * follow it. planSpin gives each wheel random positions up to its last random frame, then slows it
 * by slowingStep and finally repeats the resting view. The stops are read back from the last
 * animated frame, so the table alone decides where the wheels stand.
 */
#include "spinplan.h"

namespace zephran::spinplan {

namespace {

constexpr int StripLength = 28;
constexpr int SymbolPitch = 66;
constexpr int StripTurn = StripLength * SymbolPitch;  // 1848

int wrapRow(int row) { return row < 0 ? row + StripTurn : row; }

}  // namespace

int lastRandomFrame(int wheel) { return 36 + 12 * wheel; }

int stopFrame(int wheel) { return lastRandomFrame(wheel) + SlowingFrames; }

// The 33 steps add up to 4*32 + 3*16 + 16*8 + 3*4 + 7*2 = 330 rows, exactly StopDistance symbols
// of 66; other steps would leave a wheel between two symbols.
int slowingStep(int n) {
    if (n <= 4) return 32;
    if (n <= 7) return 16;
    if (n <= 23) return 8;
    if (n <= 26) return 4;
    return 2;
}

int randomPosition(float fraction) {
    const int p = static_cast<int>(StripLength * fraction);
    // A fraction of 1 would give 28, one past the strip, so it is held at 27.
    return p < StripLength ? p : StripLength - 1;
}

int stopFromLastRandom(int p) { return (p - StopDistance + StripLength) % StripLength; }

Plan planSpin(int wheelX, int wheelY, const std::function<float()>& nextRandom) {
    Plan plan;
    for (int k = 0; k < AnimatedFrames; ++k) {
        for (int r = 0; r < WheelCount; ++r) {
            WheelView& view = plan.frames[k][r];
            const int n = k - lastRandomFrame(r);
            if (n <= 0) {
                view = {wheelX + ReelSpacing * r, wheelY, SymbolPitch * randomPosition(nextRandom())};
            } else if (n <= SlowingFrames) {
                // Each later frame builds on the one before; frame 0 is random for every wheel, so
                // k - 1 is never negative here.
                view = plan.frames[k - 1][r];
                view.sourceY = wrapRow(view.sourceY - slowingStep(n));
            } else {
                view = plan.frames[k - 1][r];
            }
        }
    }
    for (int r = 0; r < WheelCount; ++r)
        plan.stops[r] = plan.frames[AnimatedFrames - 1][r].sourceY / SymbolPitch;
    plan.frames[RestFrame] = plan.frames[AnimatedFrames - 1];
    return plan;
}

int positionAbove(int stop) { return stop == 0 ? StripLength - 1 : stop - 1; }

int positionBelow(int stop) { return stop == StripLength - 1 ? 0 : stop + 1; }

bool moverPlays(int game) { return game == 0; }

Slide slideFor(int stop, const std::function<int(int position)>& symbolAt) {
    if (symbolAt(positionAbove(stop)) == MoverSymbol) return Slide::Down;
    if (symbolAt(positionBelow(stop)) == MoverSymbol) return Slide::Up;
    return Slide::None;
}

int slideTarget(int stop, Slide slide) {
    switch (slide) {
        case Slide::Down: return positionAbove(stop);
        case Slide::Up: return positionBelow(stop);
        case Slide::None: break;
    }
    return stop;
}

int slideSourceY(int restY, Slide slide, int step) {
    static constexpr std::array<int, SlideSteps> offsets{16, 32, 48, SymbolPitch};
    const int offset = offsets[step - 1];
    switch (slide) {
        case Slide::Down: return wrapRow(restY - offset);
        // From stop 27 the last step reaches 1782 + 66 = 1848, which wrapRow leaves alone: the
        // strip picture repeats its first symbols there.
        case Slide::Up: return wrapRow(restY + offset);
        case Slide::None: break;
    }
    return restY;
}

}  // namespace zephran::spinplan
