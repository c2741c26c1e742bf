// Wheel spin: stop positions, frame table, lever and wheel animation, pay line and the Magic Mover.
#include "clock.h"
#include "graphics.h"
#include "random.h"
#include "slots.h"
#include "sounds.h"
#include "spinplan.h"
#include "state.h"
#include "themes.h"

namespace zephran {

namespace {

using spinplan::Slide;

constexpr int LeverX = 345;
constexpr int LeverRestY = 128;
constexpr int LeverTravelPerStep = 15;
constexpr int LeverSteps = 8;
constexpr int LeverWidth = 101;
constexpr int KnobRows = 70;
constexpr int ReturningLeverRows = 90;
constexpr int ReelWidth = 64;
constexpr int FieldX = 0;
constexpr int FieldY = 1;
constexpr int FieldSourceY = 2;

// Maps wheels 0 to 2 to slots 3 to 5, the numbering that StopPos and SpinFrames share.
int slotOf(int wheel) { return spinplan::WheelSlot0 + wheel; }

auto& restFrame() { return G.SpinFrames[spinplan::RestFrame]; }

void drawWheel(Slots& w, int wheel, int x, int y, int sourceY) {
    plat::bitBlt(w.surface(), x, y, ReelWidth, ReelWindowHeight, graphics().SlotWheel[wheel], 0, sourceY);
}

void pullLever(Slots& w) {
    const Graphics& pics = graphics();
    std::uint32_t previous = plat::GetTickCount();
    for (int s = 1; s <= LeverSteps; ++s) {
        plat::waitTicksPast(previous, G.SpinDelay);
        previous = plat::GetTickCount();
        w.batch([&] {
            // The knob's old place is painted over first: the two areas overlap, so the reverse
            // order would cut into the new knob. Eight steps of 15 pixels take it from y 128 to
            // 248.
            plat::bitBlt(w.surface(), LeverX, LeverRestY + LeverTravelPerStep * (s - 1), LeverWidth, KnobRows,
                         pics.Handle[1], 0, 0);
            plat::bitBlt(w.surface(), LeverX, LeverRestY + LeverTravelPerStep * s, LeverWidth, KnobRows,
                         pics.Handle[0], 0, 0);
        });
    }
}

// Restarts the spin sound after a wheel copy: after every copy, or every second one at Very Fast.
class SpinSoundPacer {
public:
    explicit SpinSoundPacer(bool veryFast) : veryFast_(veryFast) {}
    void wheelCopied() {
        if (!veryFast_) {
            PlaySpinSound();
            return;
        }
        // The count runs on across frames: with three wheels, the sound restarts after the second
        // wheel of one frame, then after the first and third of the next.
        if (++copies_ == 2) {
            PlaySpinSound();
            copies_ = 0;
        }
    }

private:
    bool veryFast_;
    int copies_ = 0;
};

bool isStopFrame(int k) {
    for (int r = 0; r < spinplan::WheelCount; ++r)
        if (k == spinplan::stopFrame(r)) return true;
    return false;
}

void animateWheels(Slots& w) {
    const Graphics& pics = graphics();
    SpinSoundPacer spinSound(w.mnuSpeed[0]->checked());
    std::uint32_t previous = plat::GetTickCount();
    PlaySpinSound();
    for (int k = 0; k < spinplan::ShownFrames; ++k) {
        plat::waitTicksPast(previous, G.SpinDelay);
        previous = plat::GetTickCount();
        const auto& frame = G.SpinFrames[k];
        w.batch([&] {
            // Frames 0 to 8 bring the lever back up from y 248 to 128. The 90 rows cover the 70
            // knob rows of the previous frame, 15 pixels lower, so no separate repaint is needed.
            if (k <= LeverSteps) {
                plat::bitBlt(w.surface(), LeverX, LeverRestY + LeverTravelPerStep * (LeverSteps - k), LeverWidth,
                             ReturningLeverRows, pics.Handle[0], 0, 0);
            }
            for (int r = 0; r < spinplan::WheelCount; ++r) {
                const int slot = slotOf(r);
                drawWheel(w, r, frame[FieldX][slot], frame[FieldY][slot], frame[FieldSourceY][slot]);
                // A wheel copy can paint over the line, so it is drawn again after each one.
                w.PayLine();
                spinSound.wheelCopied();
            }
        });
        if (isStopFrame(k)) PlayStopSound();
        plat::doEvents();
    }
}

// Slides one outer wheel when a 7 stands beside the line; keeps StopPos and the rest frame in step.
void slideOuterWheel(Slots& w, int wheel, Slide slide) {
    if (slide == Slide::None) return;
    const int slot = slotOf(wheel);
    const int x = restFrame()[FieldX][slot];
    const int y = restFrame()[FieldY][slot];
    const int restY = restFrame()[FieldSourceY][slot];
    for (int step = 1; step <= spinplan::SlideSteps; ++step) {
        // Its half-second pause paces the slide, with the sound on or off.
        PlayLastStopSound();
        w.batch([&] {
            drawWheel(w, wheel, x, y, spinplan::slideSourceY(restY, slide, step));
            w.PayLine();
        });
    }
    // CalcPayoff judges the stop, so it has to name the position now shown; position 5 gives
    // source row 5 times SymbolPitch.
    const int target = spinplan::slideTarget(G.StopPos[slot], slide);
    G.StopPos[slot] = static_cast<std::int16_t>(target);
    restFrame()[FieldSourceY][slot] = static_cast<std::int16_t>(SymbolPitch * target);
}

Slide slideOf(int wheel) {
    const auto& symbols = G.WheelSymbols[wheel];
    return spinplan::slideFor(G.StopPos[slotOf(wheel)], [&](int position) { return symbols[position]; });
}

void magicMover(Slots& w) {
    constexpr int Left = 0;
    constexpr int Right = 2;
    // Slots 1 and 2 hold the positions above and below the left wheel's stop, slots 6 and 7 those
    // of the right wheel. The middle wheel does not slide.
    G.StopPos[1] = static_cast<std::int16_t>(spinplan::positionAbove(G.StopPos[3]));
    G.StopPos[2] = static_cast<std::int16_t>(spinplan::positionBelow(G.StopPos[3]));
    G.StopPos[6] = static_cast<std::int16_t>(spinplan::positionAbove(G.StopPos[5]));
    G.StopPos[7] = static_cast<std::int16_t>(spinplan::positionBelow(G.StopPos[5]));
    const Slide left = slideOf(Left);
    const Slide right = slideOf(Right);
    // Both slides are decided before either wheel moves, and a spin without one skips the pause.
    if (left == Slide::None && right == Slide::None) return;
    Pause(0.5f);
    slideOuterWheel(w, Left, left);
    slideOuterWheel(w, Right, right);
}

}  // namespace

void Slots::ComputeSpin() {
    plat::Randomize();
    G.Spins[G.GameNum] += 1;
    // The stops are drawn here, before anything moves; the animation plays back the planned
    // frames.
    const spinplan::Plan plan = spinplan::planSpin(G.WheelX, G.WheelY, [] { return plat::Rnd(); });
    // The bound includes the rest frame, which slideOuterWheel reads and updates.
    for (int k = 0; k <= spinplan::RestFrame; ++k) {
        for (int r = 0; r < spinplan::WheelCount; ++r) {
            auto& fields = G.SpinFrames[k];
            const spinplan::WheelView& view = plan.frames[k][r];
            fields[FieldX][slotOf(r)] = static_cast<std::int16_t>(view.x);
            fields[FieldY][slotOf(r)] = static_cast<std::int16_t>(view.y);
            fields[FieldSourceY][slotOf(r)] = static_cast<std::int16_t>(view.sourceY);
        }
    }
    for (int r = 0; r < spinplan::WheelCount; ++r) G.StopPos[slotOf(r)] = static_cast<std::int16_t>(plan.stops[r]);
}

// Needs the frames and stops of ComputeSpin. The Magic Mover comes last because it slides wheels
// from the rest frame, and its changes to StopPos count in CalcPayoff.
void Slots::SpinWheels() {
    pullLever(*this);
    animateWheels(*this);
    if (spinplan::moverPlays(G.GameNum)) magicMover(*this);
}

// The line starts 18 pixels left of WheelX and lies 66 below WheelY, so it follows the wheels when
// that origin changes.
void Slots::PayLine() {
    const int y = G.WheelY + 66;
    surface().line(G.WheelX - 18, y, G.WheelX + 275, y, plat::QBColor(12));
}

}  // namespace zephran
