// The video-poker table: coin column, deal, hold and draw, the payout count-up, the attract mode,
// the table buttons and the hidden stacked deal.
#pragma once

#include "screens.h"
#include "tableparts.h"
#include "timer.h"

#include <array>
#include <cstdint>
#include <string>

namespace kezzo {

class VPoker : public ScreenForm {
    Q_OBJECT
public:
    VPoker();
    void Form_Load() override;
    void Form_Paint();
    void Form_MouseDown(int button, int shift, int x, int y);
    void Form_MouseUp(int button, int shift, int x, int y);

    void Image1_Click(int index);  // coin column: 0..4 unlit tiles, 5..9 their lit twins
    void DealOrDraw();             // DEAL (Image5) and DRAW (Image6)
    void cmdCredits_Click();
    void Image4_Click();           // sound icon
    void cmdStats_Click();
    void cmdQuit_Click();          // "&Menu"
    void Image3_Click();           // to the blackjack table
    void Timer1_Timer();           // attract mode
    void Timer2_Timer();           // blink

    void ShowDemoHand();
    void StopDemo();
    void EvaluateHand();

    // In the deal phase while DEAL shows, in the draw phase while DRAW shows.
    bool dealPhase() const;
    bool held(int slot) const;  // 1..5

    int CoinsBet = 0;
    std::int64_t Payout = 0;
    int CardsShown = 0;
    // Row 0 card codes, row 1 rank values, row 2 suits; columns are slots 1..5.
    std::array<std::array<int, 6>, 3> Hand{};
    int DemoPhase = 0;
    int TestCode = 0;
    std::string LossSoundName;

    CoinColumn Coins;
    std::array<plat::ImageBox*, 10>& Image1 = Coins.Image;
    const std::array<int, 6>& CoinLit = Coins.CoinLit;  // 1..5
    plat::ImageBox* Image2;  // pay table
    plat::ImageBox* Image3;  // to blackjack
    plat::ImageBox* Image4;  // sound
    plat::ImageBox* Image5;  // DEAL
    plat::ImageBox* Image6;  // DRAW
    std::array<plat::Label*, 6> HoldLabel{};  // Label1..Label5 by slot 1..5
    plat::Label* Label6;   // "COINS"
    plat::Label* Label7;   // coins bet
    plat::Label* Label8;   // "Insert Coins"
    plat::Label* Label9;   // credits
    plat::Label* Label10;  // result line
    plat::Button* cmdCredits;
    plat::Button* cmdStats;
    plat::Button* cmdQuit;
    plat::Timer Timer1;
    plat::Timer Timer2;

private:
    void deal();
    void draw();
    void countUp();
    void loadPayTable();
    void placeCard(int slot, int code, const std::string& sound);
    void showNow(plat::Label* label, bool visible);
};

}  // namespace kezzo
