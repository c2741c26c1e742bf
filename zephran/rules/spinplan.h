// One spin of the three wheels as numbers: the frame table with its slowing schedule and stop
// rule, and the Magic Mover's choice of which outer wheel slides where.
#pragma once

#include <array>
#include <functional>

namespace zephran::spinplan {

constexpr int WheelCount = 3;
constexpr int AnimatedFrames = 130;  // frames 0..129
constexpr int RestFrame = 130;
constexpr int ShownFrames = 94;      // every wheel stands still from frame 94 on
constexpr int ReelSpacing = 95;
constexpr int WheelSlot0 = 3;        // wheels use slots 3, 4, 5 of the frame table
constexpr int SlowingFrames = 33;
constexpr int StopDistance = 5;      // the slowing moves a wheel on by this many symbols

struct WheelView {
    int x = 0;
    int y = 0;
    int sourceY = 0;  // top row of the 132-row window into the wheel's strip picture

    bool operator==(const WheelView&) const = default;
};

struct Plan {
    std::array<std::array<WheelView, WheelCount>, RestFrame + 1> frames{};
    std::array<int, WheelCount> stops{};  // strip position on the pay line, per wheel
};

// The last frame in which the wheel still shows a fresh random position (36, 48, 60).
int lastRandomFrame(int wheel);
// The frame in which the wheel comes to rest (69, 81, 93).
int stopFrame(int wheel);
// Pixels the wheel moves in the n-th frame after its last random frame (n = 1..33).
int slowingStep(int n);
// The strip position for a uniform random fraction in [0, 1).
int randomPosition(float fraction);
// Where a wheel stops whose last random position was p: five symbols before it, wrapping.
int stopFromLastRandom(int p);

// Builds the whole table, drawing random fractions in frame order and, within a frame, left to
// right. Frame 130 is a copy of frame 129.
Plan planSpin(int wheelX, int wheelY, const std::function<float()>& nextRandom);

// Magic Mover.
enum class Slide { None, Down, Up };  // Down brings the symbol above the line onto it

int positionAbove(int stop);  // the neighbour shown above the line, -1 read as 27
int positionBelow(int stop);  // the neighbour shown below the line, 28 read as 0

// Only the first game slides wheels.
bool moverPlays(int game);
// What an outer wheel does: the symbol above is tried before the symbol below.
// symbolAt gives the wheel's strip symbol at a position.
Slide slideFor(int stop, const std::function<int(int position)>& symbolAt);
// The position a slide brings onto the line.
int slideTarget(int stop, Slide slide);
// Source y of slide step 1..4 for a wheel resting at source y restY.
int slideSourceY(int restY, Slide slide, int step);

constexpr int MoverSymbol = 7;
constexpr int SlideSteps = 4;

}  // namespace zephran::spinplan
