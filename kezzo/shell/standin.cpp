/*
 * Starts a table visit and ends it: loading takes the present bank as the baseline, which puts
 * VisitWinnings at 0, and the menu button saves the statistics before it names the title screen.
 */
#include "standin.h"

#include "state.h"
#include "stats.h"

namespace kezzo {

StandInTable::StandInTable(const std::string& caption) : ScreenForm(517, 366) {
    setCaption(caption);
    setWindowStyle({plat::Border::FixedSingle, false, false, false});
    setBackColor(plat::rgb(0, 0, 0));
    cmdQuit = addButton(472, 328, 41, 33, "&Menu");
    cmdQuit->onClick = [this] { cmdQuit_Click(); };
    onQueryUnload = [] { return true; };
}

void StandInTable::Form_Load() {
    centreOnScreen();
    G.StartCredits = G.Credits;
    G.Borrowed = 0;
}

void StandInTable::cmdQuit_Click() {
    SaveStats();
    leaveTo(Screen::Title);
}

}  // namespace kezzo
