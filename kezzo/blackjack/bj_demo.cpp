// The attract mode before the first deal of a visit, and the blink of the result lines.
#include "bj.h"

#include "cardart.h"
#include "deck.h"
#include "sound.h"
#include "state.h"

namespace kezzo {

// Alternates between two states: a finished demo round stands for 5000 ms, then the captions
// return to the invitation for 500 ms. The blink is off while the round is drawn so that it can't
// switch labels in between.
void BJ::Timer1_Timer() {
    if (DemoPhase == 1) {
        DemoPhase = 0;
        Timer2.setEnabled(false);
        ShowDemoRound();
        Timer2.setEnabled(true);
        Timer1.setInterval(5000);
    } else {
        DemoPhase = 1;
        ClearTotals();
        Timer1.setInterval(500);
    }
}

void BJ::demoCard(bool player, int x, int code, bool sound) {
    DrawCard(surface(), x, player ? PlayerTop : DealerTop, code);
    (player ? PlayerCards : DealerCards).push_back(code);
    if (sound) PlayCardSound(G.SoundOn);
}

void BJ::ShowDemoRound() {
    cls();
    PlayerCards.clear();
    DealerCards.clear();
    // The toggle flips on each call, so the two sample rounds take turns.
    const bool handA = DemoToggle == 0;
    DemoToggle = handA ? 1 : 0;
    if (handA) {
        // An ace and a jack against sixteen.
        demoCard(true, PlayerLeft, 40, true);
        demoCard(false, DealerLeft, 19, true);
        demoCard(true, PlayerLeft + 75, 50, true);
        DrawCardBack(surface(), DealerLeft + 75, DealerTop);
        // The code is recorded while the table still shows a back. STAND is hidden in the attract
        // mode, so a repaint would show this card face up.
        DealerCards.push_back(13);
        PlayCardSound(G.SoundOn);
        PlayWave("SND0.WAV", plat::sound::Async);
        DrawCard(surface(), DealerLeft + 75, DealerTop, 13);
        // Card 19 is a six and card 13 a king: 6 + 10 = 16.
        DealCnt->setCaption("16");
    } else {
        // Twenty-one in five cards against twenty.
        demoCard(true, PlayerLeft, 5, true);
        demoCard(false, DealerLeft, 26, true);
        demoCard(true, PlayerLeft + 75, 19, true);
        DrawCardBack(surface(), DealerLeft + 75, DealerTop);
        DealerCards.push_back(45);
        PlayCardSound(G.SoundOn);
        demoCard(true, PlayerLeft + 150, 41, true);
        demoCard(true, PlayerLeft + 166, 27, true);
        demoCard(true, PlayerLeft + 182, 7, false);
        DrawCard(surface(), DealerLeft + 75, DealerTop, 45);
        PlayCardSound(G.SoundOn);
        demoCard(false, DealerLeft + 150, 30, true);
        PlayWave("SND0.WAV", plat::sound::Async);
        // A king, a six and a four: 10 + 6 + 4 = 20. The player's five, six, two, ace and seven
        // make the 21 below.
        DealCnt->setCaption("20");
    }
    PlayCnt->setCaption("21");
    lblPlayer->setCaption("Win!  Win!  Win!");
}

// All three labels follow the state of Label3, so they blink in step even if one of them was shown
// or hidden elsewhere.
void BJ::Timer2_Timer() {
    const bool show = Label3->isHidden();
    Label3->setVisible(show);
    lblPlayer->setVisible(show);
    lblDealer->setVisible(show);
}

// Only the captions change; the cards of the last demo round stay on the table until the next one
// clears them.
void BJ::ClearTotals() {
    PlayCnt->setCaption("");
    DealCnt->setCaption("");
    lblPlayer->setCaption("Play Kezzo Video BlackJack");
}

}  // namespace kezzo
