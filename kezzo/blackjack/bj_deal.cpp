// The shoe and the deal.
#include "bj.h"

#include "bj_rules.h"
#include "cardart.h"
#include "deck.h"
#include "sound.h"
#include "state.h"

namespace kezzo {

namespace {
// Cards kept back at the deal so that a hand rarely runs the shoe dry.
constexpr int ShoeReserve = 20;
}  // namespace

// Positions count from 1: after a shuffle the first call returns entry 1, and the last card is
// entry G.DeckSize. The next call finds the shoe used up and shuffles before it reads, which keeps
// the index within the shoe.
int BJ::TakeCard() {
    if (ShoePos >= G.DeckSize) {
        ShuffleDeck(G.Deck, G.DeckSize, G.GameType);
        ShoePos = 0;
    }
    ++ShoePos;
    return G.Deck[std::size_t(ShoePos)];
}

void BJ::placeHands() {
    DealerTop = 40;
    DealerLeft = 20;
    PlayerTop = 180;
    PlayerLeft = 20;
}

// Shuffles when fewer than ShoeReserve cards are left. With a shoe of 104 that is from position 85
// on, where 19 remain; at 84 exactly 20 remain and the deal goes ahead.
void BJ::reshuffleIfLow() {
    if (ShoePos <= G.DeckSize - ShoeReserve) return;
    cls();
    lblPlayer->setCaption("SHUFFLING...");
    lblPlayer->show();
    refresh();
    lblPlayer->refresh();
    // The synchronous sound holds the message on the screen until it has played; the caption is
    // cleared only after that.
    PlayWave("snd19.wav", plat::sound::Sync);
    ShuffleDeck(G.Deck, G.DeckSize, G.GameType);
    lblPlayer->setCaption("");
    refresh();
    lblPlayer->refresh();
    ShoePos = 0;
}

// Draws and records in one step, which keeps the picture and the repaint list alike. The caller
// still has to add the points and count the ace.
void BJ::dealPlayerCard(int x, int code) {
    DrawCard(surface(), x, PlayerTop, code);
    PlayerCards.push_back(code);
    PlayCardSound(G.SoundOn);
}

void BJ::dealDealerCard(int x, int code) {
    DrawCard(surface(), x, DealerTop, code);
    DealerCards.push_back(code);
    PlayCardSound(G.SoundOn);
}

void BJ::DealHand() {
    SplitState = 0;
    InsuranceFlag = 0;
    Image9->hide();
    Image8->hide();
    Label4->hide();
    Label5->hide();
    // Nothing is taken from the credits at the deal. The stake only has to be covered here; wins
    // and losses are booked when the hand ends.
    if (G.Credits < CoinsBet) return;

    Timer2.setInterval(0);
    Timer2.setEnabled(false);
    showStake(CoinsBet);

    if (G.BJWon + G.BJLost + G.BJPushes == 0) {
        // The first deal of the visit ends the attract mode and starts from a fresh shoe.
        Timer1.setInterval(0);
        Timer1.setEnabled(false);
        ShuffleDeck(G.Deck, G.DeckSize, G.GameType);
    }

    lblDealer->setCaption("");
    lblPlayer->setCaption("");
    PlayCnt->setCaption("");
    // The dealer's count is written further down with the hole card already in it, so it has to
    // stay hidden until the hand is over.
    DealCnt->hide();
    Label7->show();
    PlayCnt->show();
    Image5->hide();
    PlayerCards.clear();
    DealerCards.clear();
    cls();
    BetFactor = 1;
    DealerSoftAces = 0;
    PlayerSoftAces = 0;

    reshuffleIfLow();

    placeHands();
    DealerTotal = 0;
    PlayerTotal = 0;

    int c = TakeCard();
    dealPlayerCard(PlayerLeft, c);
    FirstRank = CardRank(c);
    if (FirstRank == 1) ++PlayerSoftAces;
    PlayerTotal = CardPoints(c);
    // Kept for a split: both hands restart from this one card's points, 11 for an ace.
    SplitValue = PlayerTotal;
    PlayerLeft = 95;

    c = TakeCard();
    dealDealerCard(DealerLeft, c);
    if (CardRank(c) == 1) {
        ++DealerSoftAces;
        // Only the dealer's face-up card leads to the insurance offer; an ace in the hole is
        // counted but doesn't set the flag.
        InsuranceFlag = 1;
    }
    DealerTotal = CardPoints(c);
    DealerLeft = 95;

    c = TakeCard();
    dealPlayerCard(PlayerLeft, c);
    if (CardRank(c) == 1) ++PlayerSoftAces;
    // Equal rank is required, not equal points: a king and a queen both count 10 but can't be
    // split.
    if (CardRank(c) == FirstRank) Image4->show();
    PlayerTotal += CardPoints(c);
    PlayCnt->setCaption(std::to_string(PlayerTotal));

    HoleCard = TakeCard();
    DrawCardBack(surface(), DealerLeft, DealerTop);
    DealerCards.push_back(0);  // filled when the hole card is turned
    PlayCardSound(G.SoundOn);
    if (CardRank(HoleCard) == 1) ++DealerSoftAces;
    DealerTotal += CardPoints(HoleCard);
    DealCnt->setCaption(std::to_string(DealerTotal));

    // The credits must cover the doubled stake. The product is taken in 64 bits like the credits
    // themselves.
    if (PlayerTotal >= 9 && PlayerTotal <= 11 && 2 * std::int64_t(CoinsBet) <= G.Credits) Image5->show();

    Image6->hide();
    cmdQuit->setEnabled(false);
    Image1->show();
    Image3->show();
    PlayerCardCount = 2;
    DealerCardCount = 2;

    if (PlayerTotal > 21) {  // a pair of aces
        --PlayerSoftAces;
        PlayerTotal -= 10;
        PlayCnt->setCaption(std::to_string(PlayerTotal));
    }

    if (InsuranceFlag == 1)
        Image8->show();  // the natural check waits for the player's answer
    else
        CheckBlackjack();
}

}  // namespace kezzo
