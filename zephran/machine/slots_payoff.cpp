// Pay-line evaluation, payment, bonus awards and the jackpot light.
#include "clock.h"
#include "graphics.h"
#include "payrules.h"
#include "setup.h"
#include "slots.h"
#include "sounds.h"
#include "state.h"

namespace zephran {

namespace {

constexpr int FlashSteps = 60;
constexpr int FlashStepMs = 45;
constexpr int BellEverySteps = 12;
constexpr float JackpotAfterFlash = 50;

// Reads the symbol at each wheel's final stop, slots 3, 4 and 5 from left to right. The Magic
// Mover may still change slots 3 and 5, so SpinWheels has to finish first.
payrules::Line payLine() {
    return {G.WheelSymbols[0][G.StopPos[3]], G.WheelSymbols[1][G.StopPos[4]], G.WheelSymbols[2][G.StopPos[5]]};
}

// No bonus leaves both counters as they are, so a losing bonus spin does not cut the running bonus
// short.
void startBonus(payrules::Bonus bonus) {
    switch (bonus) {
        case payrules::Bonus::FreeSpins:
            G.FreeSpins = 3;
            BuildWheels();
            break;
        case payrules::Bonus::SpinTilWin:
            G.SpinTilWin = 1;
            BuildWheels();
            break;
        case payrules::Bonus::None:
            break;
    }
}

void payJackpot(Slots& w) {
    const float jackpot = G.Jackpot[G.GameNum];
    G.Credits += jackpot;
    G.Winnings[G.GameNum] += jackpot;
    G.Jackpot[G.GameNum] = 0;
    w.DisplayMeters();
    w.FlashLight();
}

void payWin(Slots& w) {
    // Ends spin-until-win, also one that startBonus has just set for this same line.
    G.SpinTilWin = 0;
    const int amount = G.Wager * G.WinMultiplier;
    w.WinAmount(G.WinRow, amount);
    if (payrules::isTopAward(G.WinMultiplier, G.PayoffMultiplier))
        payJackpot(w);
    else
        PlayWinSound();
    // The win reaches the credits inside this call, one credit at a time, so it is not added here
    // as well.
    w.CollectWinnings(G.WinRow, amount);
}

// Losing spins inside spin-until-win are silent; the spins that start a bonus ring the bonus sound.
void soundLoss() {
    if (G.SpinTilWin >= 1) {
        // SpinTilWin is 1 just after an award; counting up to 2 silences the losses that follow.
        if (G.SpinTilWin == 1) PlayBonusSound();
        G.SpinTilWin += 1;
    } else if (G.FreeSpins == 3) {
        PlayBonusSound();
    } else {
        PlayLoseSound();
    }
}

}  // namespace

void Slots::CalcPayoff() {
    // Auto play reads this after the spin, so a loss has to leave 0 here.
    G.WinMultiplier = 0;
    const payrules::Outcome outcome = payrules::evaluate(G.GameNum, payLine(), G.PayoffMultiplier);
    if (outcome.row != payrules::NoRow) {
        G.WinMultiplier = static_cast<std::int16_t>(outcome.multiplier);
        G.WinRow = static_cast<std::int16_t>(outcome.row);
    }
    startBonus(outcome.bonus);

    if (G.WinMultiplier > 0)
        payWin(*this);
    else
        soundLoss();
    MenusEnable(1);
    G.Wager = 0;
}

void Slots::FlashLight() {
    const Graphics& pics = graphics();
    std::uint32_t previous = plat::GetTickCount();
    for (int n = 0; n < FlashSteps;) {
        plat::waitTicksPast(previous, FlashStepMs);
        previous = plat::GetTickCount();
        // Rings at steps 0, 12, 24, 36 and 48.
        if (n % BellEverySteps == 0 && soundAllowed()) PlayLightSound();
        n += 1;
        Image1->setPicture(pics.Image2[n % 2 == 0 ? 1 : 2]);
        Image1->refresh();
    }
    Image1->setPicture(pics.Image2[0]);
    Image1->refresh();
    // payJackpot has zeroed the jackpot; the next one starts from 50.
    G.Jackpot[G.GameNum] = JackpotAfterFlash;
}

}  // namespace zephran
