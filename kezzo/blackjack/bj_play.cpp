// The player's actions (hit, stand, double, split, insurance) and the dealer's play.
#include "bj.h"

#include "bj_rules.h"
#include "cardart.h"
#include "deck.h"
#include "msgbox.h"
#include "sound.h"
#include "state.h"

#include <cstdlib>

namespace kezzo {

namespace {
constexpr int SplitStep = 16;
constexpr int HandTwoLeft = 190;
constexpr int HandOneSecondX = 36;
constexpr int HandTwoSecondX = 206;
}  // namespace

// Reads the total back from the caption, because for split aces only the caption holds hand two's
// total; PlayerTotal isn't updated there. An empty caption reads as 0.
int BJ::shownPlayerTotal() const { return std::atoi(PlayCnt->caption().c_str()); }

// Recording replaces the 0 that DealHand left in the second place, so that a later repaint shows
// the card. Split hands pass false or skip it, since Form_Paint doesn't redraw them.
void BJ::turnHoleCard(bool record) {
    DrawCard(surface(), 20 + CardStep, DealerTop, HoleCard);
    if (record && DealerCards.size() > 1) DealerCards[1] = HoleCard;
}

// Showing DEAL also lets the coin tiles work again, as Image7_Click looks at its visibility.
void BJ::endHandButtons() {
    Image1->hide();
    Image3->hide();
    Image6->show();
    cmdQuit->setEnabled(true);
    Image4->hide();
}

// A click on HIT, STAND, DOUBLE or SPLIT while insurance is offered declines it first; the click
// goes on as its own action only when neither hand has 21 or more.
bool BJ::declineInsurance() {
    if (Image8->isHidden()) return true;
    Image8->hide();
    // This can pay or settle the whole hand on the spot, so a caller that gets false must return
    // without touching the table.
    CheckBlackjack();
    return DealerTotal < 21 && PlayerTotal < 21;
}

void BJ::HitCard() {
    Image4->hide();
    Image5->hide();
    if (!declineInsurance()) return;

    ++PlayerCardCount;
    const int c = TakeCard();
    // PlayerCardCount already includes the new card. The third card goes to 95 + 75 = 170 and the
    // fourth to 195, the same places RowCardX gives on a repaint; split hands use the tighter
    // step.
    if (SplitState == 0)
        PlayerLeft += PlayerCardCount > 3 ? 25 : 75;
    else
        PlayerLeft += SplitStep;
    dealPlayerCard(PlayerLeft, c);
    if (CardRank(c) == 1) ++PlayerSoftAces;
    PlayerTotal += CardPoints(c);
    PlayCnt->setCaption(std::to_string(PlayerTotal));
    if (ApplyAceRule(PlayerTotal, PlayerSoftAces)) PlayCnt->setCaption(std::to_string(PlayerTotal));
    if (PlayerTotal <= 21) return;

    if (SplitState == 0) {
        bustSingleHand();
    } else if (SplitState == 1) {
        // The state moves on before HitCard calls itself to deal hand two's second card. That
        // inner call then counts as hand two, so the recursion goes no deeper.
        SplitState = 2;
        bustSplitHand(Label4);
        Label5->setCaption("Playing Hand Two");
        Label5->show();
        moveToHandTwo();
        HitCard();
    } else {
        bustSplitHand(Label5);
        // Hand one's caption is the record of its bust. With both hands busted the stakes are
        // already gone and the dealer need not draw; otherwise hand one still has to be compared,
        // so the dealer plays.
        if (Label4->caption() == "Busted") {
            lblPlayer->setCaption("");
            turnHoleCard(false);
            endHandButtons();
            Image9->show();
        } else {
            StandHand();
        }
    }
}

void BJ::bustSingleHand() {
    lblPlayer->setCaption("Busted");
    ++G.BJLost;
    // BetFactor is 2 after a double, so five coins doubled cost ten.
    G.Credits -= std::int64_t(CoinsBet) * BetFactor;
    showCredits();
    PlayWave("SND18.WAV", plat::sound::Async);
    turnHoleCard(true);
    endHandButtons();
    Image9->show();
}

// Takes one hand's stake at once. splitHandResult therefore leaves a busted hand's credits and
// counts alone.
void BJ::bustSplitHand(plat::Label* line) {
    line->setCaption("Busted");
    ++G.BJLost;
    G.Credits -= CoinsBet;
    showCredits();
    PlayWave("SND18.WAV", plat::sound::Sync);
}

// Hand two starts from its one card; an ace of hand one counted 11 stays with hand one.
void BJ::moveToHandTwo() {
    PlayerLeft = HandTwoLeft;
    PlayerTotal = SplitValue;
    PlayerSoftAces = 0;
    PlayCnt->setCaption(std::to_string(PlayerTotal));
    PlayCnt->refresh();
}

void BJ::StandHand() {
    if (!declineInsurance()) return;

    if (SplitState == 1) {
        SplitState = 2;
        Label4->setCaption("Standing on " + std::to_string(PlayerTotal));
        // PlayerTotal is about to be reused for hand two, so hand one's total has to be saved
        // first for the settlement.
        HandOneTotal = PlayerTotal;
        Label5->setCaption("Playing Hand Two");
        Label4->show();
        Label5->show();
        Label4->refresh();
        Label5->refresh();
        moveToHandTwo();
        // Deals hand two's second card; it has only the card from the split so far.
        HitCard();
        return;
    }

    Image4->hide();
    if (SplitState == 2) {
        // Taken from the caption because PlayerTotal still holds the value from before the split
        // when aces were split.
        Label5->setCaption("Standing on " + std::to_string(shownPlayerTotal()));
        Label5->show();
    }
    DealCnt->show();
    turnHoleCard(SplitState == 0);
    Image1->hide();
    Image3->hide();
    // The dealer's total must be final before SettleHand compares it.
    dealerPlays();
    SettleHand();
}

void BJ::DoubleDown() {
    if (!declineInsurance()) return;
    PlayWave("snd9.wav", plat::sound::Sync);
    // Set before the card is drawn, so that a bust in HitCard already costs the doubled stake.
    BetFactor = 2;
    showStake(CoinsBet * BetFactor);
    Image1->hide();
    Image3->hide();
    Image5->hide();
    HitCard();
    // A total over 21 has been settled inside HitCard; standing as well would settle the same hand
    // twice.
    if (PlayerTotal <= 21) StandHand();
}

void BJ::SplitPair() {
    Image4->hide();
    if (!declineInsurance()) return;

    SplitState = 1;
    Image5->hide();
    // PlayerLeft is still 95, the place of the second card, which moves over to become the first
    // card of hand two.
    EraseCard(surface(), PlayerLeft, PlayerTop);
    DrawCard(surface(), HandTwoLeft, PlayerTop, PlayerCards[1]);
    // For split hands the factor only serves the stake display; each hand is settled for CoinsBet
    // on its own.
    BetFactor = 2;
    showStake(CoinsBet * BetFactor);

    // Only a pair of aces leaves a soft ace here: the deal counted two and turned one to 1. Any
    // other pair has none.
    if (PlayerSoftAces > 0) {
        // Split aces take one card each and the hand is over.
        Label7->hide();
        PlayCnt->hide();
        int c = TakeCard();
        DrawCard(surface(), HandOneSecondX, PlayerTop, c);
        PlayCardSound(G.SoundOn);
        HandOneTotal = 11 + CardPoints(c);
        // A second ace makes 11 + 11 = 22, which counts as 12.
        if (HandOneTotal > 21) HandOneTotal = 12;
        Label4->setCaption(std::to_string(HandOneTotal));
        Label4->refresh();

        c = TakeCard();
        DrawCard(surface(), HandTwoSecondX, PlayerTop, c);
        PlayCardSound(G.SoundOn);
        // SplitValue now holds hand two's finished total instead of its first card. The total also
        // goes into the hidden PlayCnt, where StandHand and SettleHand read it.
        SplitValue = 11 + CardPoints(c);
        if (SplitValue > 21) SplitValue = 12;
        Label5->setCaption(std::to_string(SplitValue));
        PlayCnt->setCaption(std::to_string(SplitValue));
        Label5->refresh();

        // State 2 takes StandHand past its hand one branch and straight to the dealer.
        SplitState = 2;
        StandHand();
        return;
    }

    Label4->setCaption("Playing Hand One");
    Label4->show();
    const int c = TakeCard();
    PlayerLeft = HandOneSecondX;
    DrawCard(surface(), PlayerLeft, PlayerTop, c);
    PlayCardSound(G.SoundOn);
    if (CardRank(c) == 1) ++PlayerSoftAces;
    // No ace rule is needed: without split aces the first card is worth at most 10, so even an ace
    // makes no more than 21.
    PlayerTotal = SplitValue + CardPoints(c);
    PlayCnt->setCaption(std::to_string(PlayerTotal));
    PlayCnt->refresh();
}

void BJ::BuyInsurance() {
    Image8->hide();
    // The flag changes meaning here, from an offer to the amount insured, which is the full stake.
    // With three coins bet, the insurance wins six or loses three; CheckBlackjack then deals with
    // the hand itself.
    InsuranceFlag = CoinsBet;
    const std::int64_t bet = InsuranceFlag;
    if (DealerTotal == 21) {
        G.BJInsurance += 2 * bet;
        G.Credits += 2 * bet;
        plat::msgBox("Dealer has 21.  Your " + std::to_string(bet) + " coin insurance bet has paid 2-1 (you win " +
                         std::to_string(2 * bet) + " coins).",
                     plat::MsgButtons::OK, plat::MsgIcon::Question, "Insurance");
    } else {
        G.BJInsurance -= bet;
        plat::msgBox("Dealer does not have 21.  You have lost your " + std::to_string(bet) + " coin insurance bet.",
                     plat::MsgButtons::OK, plat::MsgIcon::Question, "Insurance");
        G.Credits -= bet;
    }
    InsuranceFlag = 0;
    showCredits();
    CheckBlackjack();
}

void BJ::dealerPlays() {
    if (DealerTotal > 21) {  // a pair of aces, 22 since the deal
        --DealerSoftAces;
        DealerTotal -= 10;
        DealCnt->setCaption(std::to_string(DealerTotal));
    }
    // An ace and a six are a soft 17, so the dealer draws; a ten makes 27, the ace drops to 1 and
    // the hard 17 stands.
    while (DealerDraws(DealerTotal, DealerSoftAces, PlayerTotal)) {
        ++DealerCardCount;
        const int c = TakeCard();
        DealerLeft += DealerCardCount > 3 ? 25 : 75;
        DrawCard(surface(), DealerLeft, DealerTop, c);
        // Split hands aren't repainted, so their dealer cards need no record.
        if (SplitState == 0) DealerCards.push_back(c);
        PlayCardSound(G.SoundOn);
        if (CardRank(c) == 1) ++DealerSoftAces;
        DealerTotal += CardPoints(c);
        DealCnt->setCaption(std::to_string(DealerTotal));
        if (ApplyAceRule(DealerTotal, DealerSoftAces)) DealCnt->setCaption(std::to_string(DealerTotal));
    }
}

}  // namespace kezzo
