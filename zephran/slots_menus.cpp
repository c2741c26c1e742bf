// Menu handlers of the machine window: themes, bet amount, digit colours, speed, sounds, bank, auto play, help.
#include "setup.h"
#include "slots.h"
#include "state.h"
#include "themes.h"

namespace zephran {

namespace {

// Steps shared by Change Game and New Game once KeepCredits is decided.
void setUpTheme(Slots& w, int index) {
    SetGameInfo(index);
    for (auto* item : w.mnuGames) item->setChecked(false);
    if (index < 2) {
        G.GameNum = static_cast<std::int16_t>(index);
    } else {
        G.GameNum = 2;
        G.FlagSet = static_cast<std::int16_t>(index - 2);
    }
    w.mnuGames[index]->setChecked(true);
    SetUpGame();
    w.setCaption(trimmed(G.GameInfo.Name) + " 95");
    w.refresh();
}

}  // namespace

void Slots::mnuChange_Click(int Index) {
    G.KeepCredits = 1;
    setUpTheme(*this, Index);
}

void Slots::mnuGames_Click(int Index) { setUpTheme(*this, Index); }

void Slots::menu0_Open() {}

void Slots::mnuQuit_Click() {}

void Slots::mnuBet_Click(int) {}

void Slots::mnuDigits_Click(int) {}

void Slots::mnuSpeed_Click(int) {}

void Slots::mnuSound_Click(int) {}

void Slots::mnuSounds_Click(int) {}

void Slots::mnuBorrow_Click(int) {}

void Slots::mnuAuto_Click() {}

void Slots::mnuHelp_Click() {}

}  // namespace zephran
