// The attract mode until the first deal, and the hidden stacked-deal gesture.
#include "vpoker.h"

#include "pokertable.h"
#include "sound.h"

namespace kezzo {

namespace {
// Ten, jack, queen, king and ace of spades.
constexpr int DemoHand[5] = {49, 50, 51, 52, 40};
}  // namespace

// Ticks alternate: one arms a short wait, the next deals the demo hand and then waits long.
void VPoker::Timer1_Timer() {
    if (DemoPhase != 1) {
        DemoPhase = 1;
        Timer1.setInterval(500);
        return;
    }
    DemoPhase = 0;
    Timer2.setEnabled(false);
    Label8->hide();
    Label10->hide();
    CardsShown = 0;
    refresh();
    ShowDemoHand();
    CardsShown = 5;
    Timer2.setEnabled(true);
    Timer1.setInterval(5000);
}

void VPoker::ShowDemoHand() {
    for (int slot = 1; slot <= 5; ++slot) placeCard(slot, DemoHand[slot - 1], "SND20.WAV");
    PlayWave("SND0.WAV", plat::sound::Async);
}

void VPoker::StopDemo() {
    Timer1.setInterval(0);
    Timer1.setEnabled(false);
}

void VPoker::Form_MouseUp(int button, int shift, int x, int y) {
    TestCode = GestureRelease(TestCode, button, shift, x, y, dealPhase());
}

}  // namespace kezzo
