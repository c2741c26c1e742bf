// The play cycle: coins, lever, bonus loops and auto play.
#include "msgbox.h"
#include "payrules.h"
#include "setup.h"
#include "slots.h"
#include "sounds.h"
#include "state.h"

namespace zephran {

namespace {

constexpr int Lever = 0;
constexpr int CoinSlot = 1;
constexpr int AllRowsFirst = 0;
constexpr int AllRowsLast = 7;
constexpr float BonusCaptionSeconds = 1;

void refuse(const char* title, const char* text) {
    plat::msgBox(text, plat::MsgButtons::OK, plat::MsgIcon::Exclamation, title);
}

// Books a paid stake in the game's wager total and jackpot. Callers take the credits themselves,
// and bonusSpin skips this, so a bonus spin adds to neither figure.
void stake(float amount) {
    G.Wagers[G.GameNum] += amount;
    G.Jackpot[G.GameNum] = payrules::jackpotAfterStake(G.Jackpot[G.GameNum], amount);
}

void showWager(Slots& w) {
    w.DisplayMeters();
    w.PayoffValues(AllRowsFirst, AllRowsLast, G.Wager);
}

// Lever step 1: with no coins inserted the last wager is bet again. False after a refusal.
bool placeWager(Slots& w) {
    if (G.Wager > 0) return true;
    if (G.LastWager <= 0) {
        refuse("No Wager Placed", "Place a bet before spinning!");
        return false;
    }
    // Equality passes: a last wager of 3 with 3 credits is accepted and leaves 0.
    if (G.LastWager > G.Credits) {
        refuse("Invalid Wager",
               "Your last wager is more than your available credits!  You need to borrow more credits or place a "
               "new wager.");
        return false;
    }
    G.Wager = G.LastWager;
    G.Credits -= G.Wager;
    stake(G.Wager);
    showWager(w);
    return true;
}

// ComputeSpin fixes the stops and frames, SpinWheels shows them and may slide an outer wheel, and
// CalcPayoff reads the final stops, so the order must hold.
void spinAndPay(Slots& w) {
    w.ComputeSpin();
    w.ShowSpins();
    w.SpinWheels();
    // A wager of 0 turns the amount cells unlit, so a win then lights its own row alone.
    w.PayoffValues(AllRowsFirst, AllRowsLast, 0);
    w.CalcPayoff();
}

// A bonus spin stakes the last wager again without taking it from the credits.
void bonusSpin(Slots& w) {
    // CalcPayoff enabled the menus and cleared the wager at the end of the previous spin, so both
    // are set again.
    w.MenusEnable(0);
    G.Wager = G.LastWager;
    showWager(w);
    spinAndPay(w);
}

void announceBonus(Slots& w, const char* caption) {
    w.MenusEnable(0);
    w.Label2->setText(QString::fromLatin1(caption));
    w.Label2->show();
    Pause(BonusCaptionSeconds);
}

void endBonus(Slots& w) {
    w.Label2->hide();
    BuildWheels();
}

void playBonusSpins(Slots& w) {
    if (G.SpinTilWin >= 1) {
        announceBonus(w, "Spin 'til You Win!");
        while (G.SpinTilWin >= 1) bonusSpin(w);
        endBonus(w);
    } else if (G.FreeSpins > 0) {
        announceBonus(w, "Three Free Spins!");
        while (G.FreeSpins > 0) {
            // Counting down before the spin keeps soundLoss from taking it for the award, and lets
            // a new award inside it restore the full 3.
            G.FreeSpins -= 1;
            bonusSpin(w);
        }
        endBonus(w);
    }
}

// Lever step 2 and 3: the paid spin and the bonus spins it awards.
void play(Slots& w) {
    w.MenusEnable(0);
    // Kept before the spin clears G.Wager; bonus spins and a lever pull without coins bet this
    // amount.
    G.LastWager = G.Wager;
    w.BannerOff();
    spinAndPay(w);
    w.Statistics();
    playBonusSpins(w);
}

bool autoPlayGoesOn(const Slots& w) { return w.mnuAuto->checked() && G.WinMultiplier == 0; }

void pullLever(Slots& w) {
    if (!placeWager(w)) return;
    // The auto play test comes first, so no further wager is taken once it fails.
    do {
        play(w);
    } while (autoPlayGoesOn(w) && placeWager(w));
    if (w.mnuBanner[0]->checked()) w.Timer1.setEnabled(true);
}

void insertCoin(Slots& w) {
    if (G.Credits < G.Bet) {
        refuse("Wager Not Allowed", "You cannot wager more credits than you have!");
        return;
    }
    PlayCoinSound();
    G.Wager = static_cast<std::int16_t>(G.Wager + G.Bet);
    G.Credits -= G.Bet;
    stake(G.Bet);
    showWager(w);
    // Reaching the maximum pulls the lever; with a bet of 1 and a maximum of 3 the third coin does
    // it.
    if (G.Wager >= G.MaxWager) w.Label1_Click(Lever);
}

}  // namespace

void Slots::Label1_Click(int Index) {
    if (G.HandleReady != 1) return;
    if (Index == CoinSlot)
        insertCoin(*this);
    else if (Index == Lever)
        pullLever(*this);
}

}  // namespace zephran
