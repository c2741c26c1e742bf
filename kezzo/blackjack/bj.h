// The blackjack table: a two-deck shoe, bets of 1 to 5 coins, hit, stand, double, split and
// insurance against the dealer, the settlement, and the attract mode before the first deal.
#pragma once

#include "screens.h"
#include "tableparts.h"
#include "timer.h"

#include <array>
#include <string>
#include <vector>

namespace kezzo {

class BJ : public ScreenForm {
    Q_OBJECT
public:
    BJ();
    void Form_Load() override;
    void Form_Paint();

    // Coin column, deal and the table buttons (bj.cpp, bj_deal.cpp).
    void Image7_Click(int Index);
    void DealHand();                // Image6 Click
    void Command4_Click();          // "&Credit"
    void Image2_Click();            // sound icon
    void cmdStats_Click();          // "&Stats"
    void cmdQuit_Click();           // "&Menu"
    void Image9_Click();            // switch to the poker table

    // The player's actions and the dealer's play (bj_play.cpp).
    void HitCard();       // Image1 Click
    void StandHand();     // Image3 Click
    void DoubleDown();    // Image5 Click
    void SplitPair();     // Image4 Click
    void BuyInsurance();  // Image8 Click

    // Naturals and the settlement (bj_settle.cpp).
    void CheckBlackjack();
    void PayBlackjack();
    void SettleHand();

    // Attract mode and blink (bj_demo.cpp).
    void Timer1_Timer();
    void Timer2_Timer();
    void ShowDemoRound();
    void ClearTotals();

    // The next card of the shoe. A shoe used up in the middle of a hand is replaced by a fresh
    // one without a word; the cards on the table stay.
    int TakeCard();

    plat::Label* lblDealer;
    plat::Label* Label8;   // "Dealer"
    plat::Label* DealCnt;
    plat::Label* lblPlayer;
    plat::Label* Label4;   // split hand one
    plat::Label* Label5;   // split hand two
    plat::Label* Label7;   // "Player"
    plat::Label* PlayCnt;
    plat::Label* Label3;   // "Insert Coins"
    plat::Label* Label11;  // the stake
    plat::Label* Label1;   // the credit line
    plat::Label* Label2;   // "COINS"
    CoinColumn Coins;
    std::array<plat::ImageBox*, 10>& Image7 = Coins.Image;  // coin tiles 0..4, their lit twins 5..9
    plat::ImageBox* Image6;  // DEAL
    plat::ImageBox* Image1;  // HIT
    plat::ImageBox* Image3;  // STAND
    plat::ImageBox* Image5;  // DOUBLE
    plat::ImageBox* Image4;  // SPLIT
    plat::ImageBox* Image8;  // INSURANCE
    plat::ImageBox* Image2;  // sound icon
    plat::ImageBox* Image9;  // switch to poker
    plat::Button* Command4;
    plat::Button* cmdStats;
    plat::Button* cmdQuit;
    plat::Timer Timer1;  // attract mode
    plat::Timer Timer2;  // blink

    int CoinsBet = 0;
    const std::array<int, 6>& CoinLit = Coins.CoinLit;  // 1..5
    int ShoePos = 0;
    // The repaint tables grow with the hand, so no hand the shoe allows can overrun them.
    std::vector<int> PlayerCards;
    std::vector<int> DealerCards;
    int PlayerCardCount = 0;
    int DealerCardCount = 0;
    int PlayerTop = 0;
    int DealerTop = 0;
    int PlayerLeft = 0;
    int DealerLeft = 0;
    int CardStep = 0;
    int PlayerTotal = 0;
    int DealerTotal = 0;
    int PlayerSoftAces = 0;
    int DealerSoftAces = 0;
    int HoleCard = 0;
    int FirstRank = 0;
    int SplitValue = 0;
    int HandOneTotal = 0;
    int SplitState = 0;
    int BetFactor = 0;
    int InsuranceFlag = 0;
    int DemoPhase = 0;
    int DemoToggle = 0;

    int PlayerCount() const { return int(PlayerCards.size()); }
    int DealerCount() const { return int(DealerCards.size()); }

private:
    void showStake(int coins);
    void showCredits();
    void placeHands();  // both hands back at their first places
    void reshuffleIfLow();
    void dealPlayerCard(int x, int code);
    void dealDealerCard(int x, int code);
    void turnHoleCard(bool record);
    void endHandButtons();
    void bustSingleHand();
    void bustSplitHand(plat::Label* line);
    bool declineInsurance();
    void dealerPlays();
    void countUp(std::int64_t credits);
    int shownPlayerTotal() const;
    std::string splitHandResult(int total, bool busted);
    void moveToHandTwo();
    void demoCard(bool player, int x, int code, bool sound);
};

}  // namespace kezzo
