#include "pokertable.h"

namespace kezzo {

namespace {
// The corner releases leave 41 or 58; the arming release adds 200.
constexpr int FirstCorner = 41;
constexpr int SecondCorner = 58;
constexpr int Arming = 200;
// The form mouse handlers' codes: left button 1; Ctrl 2 and Alt 4, Shift (1) not held.
constexpr int LeftButton = 1;
constexpr int CtrlAlt = 2 | 4;
}  // namespace

int SlotAt(int x, int y) {
    if (y < CardTop || y > CardTop + CardHeight) return 0;
    for (int slot = 1; slot <= 5; ++slot)
        if (x >= SlotX(slot) && x <= SlotX(slot) + CardWidth) return slot;
    return 0;
}

int CountUpStep(long long payout) { return payout > 250 ? 10 : 1; }

int GestureRelease(int testCode, int button, int shift, int x, int y, bool dealPhase) {
    if (button == LeftButton && shift == CtrlAlt && dealPhase) {
        if (x > 425 && y < 8) return FirstCorner;
        if (x < 95 && y < 8) return SecondCorner;
        if (x < 8 && y > 150 && y < 250) return testCode + Arming;
    }
    return 0;
}

std::optional<std::array<int, 10>> StackedDeck(int testCode) {
    switch (testCode) {
    case FirstCorner + Arming: return std::array<int, 10>{10, 11, 12, 13, 1, 23, 24, 25, 26, 14};
    case SecondCorner + Arming: return std::array<int, 10>{27, 28, 29, 30, 31, 13, 26, 39, 52, 25};
    default: return std::nullopt;
    }
}

}  // namespace kezzo
