// Naturals and the settlement of a single hand or both split hands.
#include "bj.h"

#include "bj_rules.h"
#include "random.h"
#include "sound.h"
#include "state.h"
#include "tablebuttons.h"

#include <cmath>

namespace kezzo {

// Leaves the hand open when neither side has 21. If both have it, the dealer's test comes first
// and SettleHand calls a push; only a player's 21 alone is paid as a natural.
void BJ::CheckBlackjack() {
    Image8->hide();
    if (DealerTotal != 21 && PlayerTotal != 21) return;
    turnHoleCard(true);
    if (DealerTotal == 21)
        SettleHand();
    else
        PayBlackjack();
}

// Each coin waits for its sound, so the credits visibly climb one by one. A count of zero does
// nothing.
void BJ::countUp(std::int64_t credits) {
    for (std::int64_t i = 0; i < credits; ++i) {
        PlayWave("SND31.WAV", plat::sound::Sync);
        ++G.Credits;
        showCredits();
    }
}

void BJ::PayBlackjack() {
    endHandButtons();
    DealCnt->show();
    // A natural pays twice the stake: five coins win ten.
    const std::int64_t win = 2 * std::int64_t(CoinsBet);
    lblPlayer->setCaption("BlackJack pays 2-1 ($" + std::to_string(win) + ")!!!");
    // The blink may have stopped while this line was hidden.
    lblPlayer->show();
    lblPlayer->refresh();
    turnHoleCard(true);
    ++G.BJWon;
    ++G.BJBlackjacks;
    PlayWave("SND10.WAV", plat::sound::Sync);
    countUp(win);
    Timer2.setInterval(200);
    Timer2.setEnabled(true);
    Image9->show();
}

// One split hand's result; a busted hand lost its stake at the bust.
std::string BJ::splitHandResult(int total, bool busted) {
    // This has to come first: a busted 25 would otherwise beat a dealer's 20.
    if (busted) return "Busted";
    if (DealerTotal > 21 || total > DealerTotal) {
        G.Credits += CoinsBet;
        ++G.BJWon;
        return "You Won!";
    }
    if (DealerTotal > total) {
        G.Credits -= CoinsBet;
        ++G.BJLost;
        return "You Lost";
    }
    ++G.BJPushes;
    return "Push";
}

void BJ::SettleHand() {
    // Hiding leaves the captions as they are; the split branch below still reads Label4's.
    Label4->hide();
    Label5->hide();
    plat::Randomize();
    // Picks one of the loss sounds: a random value of 0.5 gives 2 + 1 = 3, so SND13.WAV.
    const int n = int(std::floor(double(plat::Rnd()) * 5)) + 1;
    const std::string lossSound = "SND1" + std::to_string(n) + ".WAV";
    endHandButtons();
    DealCnt->show();

    if (SplitState == 0) {
        const std::int64_t stake = std::int64_t(CoinsBet) * BetFactor;
        const std::string won = "You Won " + std::to_string(stake) + "!";
        // A push leaves the credits unchanged, even after a double.
        if (DealerTotal == PlayerTotal) {
            lblPlayer->setCaption("Push");
            lblPlayer->refresh();
            ++G.BJPushes;
            PlayWave("snd0.WAV", plat::sound::Async);
        } else if (DealerTotal > 21 || DealerTotal < PlayerTotal) {
            // The player's own bust never gets here in a single hand, so a dealer over 21 is
            // enough for a win.
            if (DealerTotal > 21) {
                lblDealer->setCaption("Busted");
                lblDealer->refresh();
            }
            lblPlayer->setCaption(won);
            lblPlayer->refresh();
            countUp(stake);
            ++G.BJWon;
        } else {
            lblPlayer->setCaption("You Lost");
            lblPlayer->refresh();
            ++G.BJLost;
            G.Credits -= stake;
            showCredits();
            PlayWave(lossSound, plat::sound::Async);
        }
    } else {
        // A bust of hand one doesn't store HandOneTotal, so the caption has to tell whether that
        // total counts.
        const std::string first = splitHandResult(HandOneTotal, Label4->caption() == "Busted");
        lblPlayer->setCaption(first);
        const int handTwo = shownPlayerTotal();
        const std::string second = splitHandResult(handTwo, handTwo > 21);
        lblPlayer->setCaption(SplitResultLine(first, second));
    }

    // splitHandResult changes the credits without showing them, so the line is written here for
    // both kinds of hand.
    Label1->setCaption(CreditLine());
    Image5->hide();
    Timer2.setInterval(200);
    Timer2.setEnabled(true);
    Image9->show();
}

}  // namespace kezzo
