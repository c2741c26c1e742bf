// Menu handlers of the machine window: themes, bet amount, digit colours, speed, sounds, bank, auto play, help.
#include "bets.h"
#include "graphics.h"
#include "help.h"
#include "setup.h"
#include "slots.h"
#include "state.h"
#include "themes.h"

namespace zephran {

namespace {

struct BetChoice {
    float bet;
    const char* text;
    std::int16_t textColor;
    float maxWager;
};
constexpr BetChoice BetChoices[3] = {{float(BetLimits[0].unit), "$10", 9, float(BetLimits[0].maxWager)},
                                     {float(BetLimits[1].unit), "$5", 12, float(BetLimits[1].maxWager)},
                                     {float(BetLimits[2].unit), "$1", 14, float(BetLimits[2].maxWager)}};
constexpr std::int16_t DigitLabelColors[7] = {12, 14, 12, 15, 10, 14, 12};
constexpr std::int16_t SpinDelays[4] = {10, 25, 40, 60};
constexpr float BorrowAmounts[5] = {1000, 500, 250, 100, 50};

// Puts the check mark on one item of a menu group only.
template <std::size_t N>
void checkOnly(const std::array<plat::MenuItem*, N>& group, int index) {
    for (auto* item : group) item->setChecked(false);
    group[std::size_t(index)]->setChecked(true);
}

// Steps shared by Change Game and New Game once KeepCredits is decided.
void setUpTheme(Slots& w, int index) {
    SetGameInfo(index);
    if (index < 2) {
        G.GameNum = static_cast<std::int16_t>(index);
    } else {
        G.GameNum = 2;
        G.FlagSet = static_cast<std::int16_t>(index - 2);
    }
    checkOnly(w.mnuGames, index);
    SetUpGame();
    w.setCaption(trimmed(G.GameInfo.Name) + " 95");
    w.refresh();
}

}  // namespace

void Slots::menu0_Open() {
    const int themeInPlay = G.GameNum < 2 ? G.GameNum : 2 + G.FlagSet;
    for (int i = 0; i < ThemeCount; ++i) mnuChange[std::size_t(i)]->setEnabled(i != themeInPlay);
}

void Slots::mnuChange_Click(int Index) {
    G.KeepCredits = 1;
    setUpTheme(*this, Index);
}

void Slots::mnuGames_Click(int Index) { setUpTheme(*this, Index); }

// Closing the window runs its Unload handler, which ends the program.
void Slots::mnuQuit_Click() { close(); }

void Slots::mnuBet_Click(int Index) {
    // Coins already inserted are not returned.
    G.Wager = 0;
    G.LastWager = 0;
    checkOnly(mnuBet, Index);
    const BetChoice& choice = BetChoices[Index];
    G.Bet = choice.bet;
    G.BetText = choice.text;
    G.BetTextColor = choice.textColor;
    G.MaxWager = choice.maxWager;
    refresh();
}

void Slots::mnuDigits_Click(int Index) {
    graphics().Digits.assign(graphics().Image1[std::size_t(Index)]);
    checkOnly(mnuDigits, Index);
    G.LabelColor = DigitLabelColors[Index];
    refresh();
}

void Slots::mnuSpeed_Click(int Index) {
    checkOnly(mnuSpeed, Index);
    G.SpinDelay = SpinDelays[Index];
}

void Slots::mnuSound_Click(int Index) {
    checkOnly(mnuSound, Index);
    G.SoundOn = Index == 0 ? 1 : 0;
}

void Slots::mnuSounds_Click(int Index) {
    plat::MenuItem* toggle = mnuSounds[std::size_t(Index)];
    toggle->setChecked(!toggle->checked());
}

void Slots::mnuBorrow_Click(int Index) {
    G.Bankroll += BorrowAmounts[Index];
    G.Credits += BorrowAmounts[Index];
    DisplayMeters();
    PayoffValues(0, 7, G.Wager);
}

void Slots::mnuAuto_Click() { mnuAuto->setChecked(!mnuAuto->checked()); }

void Slots::mnuHelp_Click() { plat::help::sendF1(); }

}  // namespace zephran
