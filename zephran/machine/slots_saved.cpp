// Saved games: the Load and Save menu items and applying a loaded slot.
#include "loadsave.h"
#include "saverecord.h"
#include "setup.h"
#include "slots.h"
#include "state.h"

namespace zephran {

void Slots::mnuLoadSave_Click(int Index) {
    if (!CreateSaveFile()) return;
    {
        LoadSave dialog(this);
        if (!dialog.Form_Load()) return;
        dialog.setCaption(Index == 0 ? LoadCaption : SaveCaption);
        dialog.showModal();
    }
    if (Index == 0 && G.LoadSlot >= 0) LoadGame(G.LoadSlot);
}

void Slots::LoadGame(int slot) {
    if (!ReadSlot(slot)) return;
    const LoadedValues saved = readForLoad(saveBuffer());
    G.Credits = saved.credits;
    G.Bankroll = saved.bankroll;
    G.Wagers[G.GameNum] = saved.wagers;
    G.Winnings[G.GameNum] = saved.winnings;
    G.Jackpot[G.GameNum] = saved.jackpot;
    G.Spins[G.GameNum] = saved.spins;
    // The bet handler clears the last wager, so the saved one is set after it.
    mnuBet_Click(saved.betIndex);
    G.LastWager = saved.lastWager;
    mnuDigits_Click(saved.digitColor);
    mnuSpeed_Click(saved.spinSpeed);
    BuildWheels();
}

}  // namespace zephran
