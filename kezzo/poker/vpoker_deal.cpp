// The deal/draw cycle: the bet, the deal, the draw, the evaluation and the payout count-up. It runs
// to its end without dispatching events; the synchronous card and credit sounds pace it.
#include "vpoker.h"

#include "cardart.h"
#include "deck.h"
#include "pokertable.h"
#include "sound.h"
#include "state.h"
#include "tablebuttons.h"

namespace kezzo {

void VPoker::DealOrDraw() {
    Timer2.setInterval(0);
    Timer2.setEnabled(false);
    if (!Image5->isEnabled()) {
        StopDemo();
        Image5->setEnabled(true);
    }
    if (dealPhase()) deal();
    else draw();
}

void VPoker::placeCard(int slot, int code, const std::string& sound) {
    DrawCard(surface(), SlotX(slot), CardTop, code);
    PlayWave(sound, plat::sound::Sync);
    Hand[0][std::size_t(slot)] = code;
}

void VPoker::showNow(plat::Label* label, bool visible) {
    label->setVisible(visible);
    drawingArea()->repaint(label->geometry());
}

void VPoker::deal() {
    if (G.Credits < CoinsBet) return;  // refused without a word; the blink stays stopped
    Image3->hide();
    Label8->hide();
    Label10->hide();
    G.Credits -= CoinsBet;
    CardsShown = 0;
    refresh();
    Label9->setCaption(CreditLine());
    Label9->refresh();

    if (const auto stacked = StackedDeck(TestCode)) {
        for (std::size_t i = 0; i < stacked->size(); ++i) G.Deck[i + 1] = (*stacked)[i];
    } else {
        ShuffleDeck(G.Deck, G.DeckSize, G.GameType);
    }
    TestCode = 0;

    for (int slot = 1; slot <= 5; ++slot) placeCard(slot, G.Deck[std::size_t(slot)], "snd20.wav");
    CardsShown = 5;
    Image5->hide();
    Image6->show();
}

void VPoker::draw() {
    for (int slot = 1; slot <= 5; ++slot)
        if (!held(slot)) DrawCard(surface(), SlotX(slot), CardTop, Placeholder);
    // Each slot has its own draw card, whatever is held elsewhere.
    for (int slot = 1; slot <= 5; ++slot)
        if (!held(slot)) placeCard(slot, G.Deck[std::size_t(5 + slot)], "snd20.wav");
    for (int slot = 1; slot <= 5; ++slot) showNow(HoldLabel[std::size_t(slot)], false);

    EvaluateHand();
    showNow(Label10, true);
    countUp();

    Image5->show();
    Image6->hide();
    Image3->show();
    Timer2.setInterval(200);
    Timer2.setEnabled(true);
}

void VPoker::countUp() {
    const int step = CountUpStep(Payout);
    for (std::int64_t k = step; k <= Payout; k += step) {
        PlayWave("SND31.WAV", plat::sound::Sync);
        G.Credits += step;
        Label9->setCaption(CreditLine());
        Label9->refresh();
    }
}

}  // namespace kezzo
