// The table's layout, load and repaint, the coin column and the table buttons.
#include "bj.h"

#include "bj_rules.h"
#include "cardart.h"
#include "deck.h"
#include "state.h"
#include "stats.h"
#include "tablebuttons.h"

namespace kezzo {

namespace {

constexpr plat::Color Black = plat::rgb(0, 0, 0);
constexpr plat::Color White = plat::rgb(255, 255, 255);

// The five y values are 48 apart, one per coin tile from one coin at the top to five at the
// bottom.
const CoinColumn::Layout CoinLayout = {
    .x = 465, .createdX = 456, .y = {56, 104, 152, 200, 248}, .tile = "BCOIN", .litTile = "BCOINL", .stretched = true};

}  // namespace

BJ::BJ() : ScreenForm(509, 372) {
    setCaption("Kezzo Video BlackJack");
    setWindowStyle({plat::Border::Sizable, false, false, false});
    setBackColor(Black);
    setIcon(programIcon());

    lblDealer = tableLabel(this, 24, 8, 297, 28, 18);
    Label8 = tableLabel(this, 360, 56, 57, 17, 9.75, "Dealer", White);
    DealCnt = tableLabel(this, 360, 72, 57, 41, 24);
    lblPlayer = tableLabel(this, 16, 146, 329, 28, 18, "Play Kezzo Video BlackJack");
    // Label4 and Label5 lie over the same strip as lblPlayer, one half each for the two split
    // hands. SettleHand hides both before it writes the result there.
    Label4 = tableLabel(this, 16, 152, 161, 17, 8.25);
    Label5 = tableLabel(this, 176, 152, 161, 17, 8.25);
    Label7 = tableLabel(this, 360, 168, 57, 17, 9.75, "Player", White);
    PlayCnt = tableLabel(this, 360, 184, 57, 41, 24);
    Label3 = tableLabel(this, 128, 296, 161, 25, 18, "Insert Coins");
    Label3->setAlign(plat::Align::Centre);
    Label11 = tableLabel(this, 8, 304, 97, 17, 12, "Coins:  1");
    Label1 = tableLabel(this, 304, 304, 137, 17, 12, "Credits:  100");
    Label1->setAlign(plat::Align::Right);
    Label2 = tableLabel(this, 456, 24, 49, 17, 8.25, "COINS");
    Label2->setBackColor(Black);
    Label2->setAlign(plat::Align::Centre);

    Coins = CoinColumn(this, CoinLayout, [this](int k) { Image7_Click(k); });

    Image6 = tablePicture(this, 8, 336, 33, 33, "BDEAL.BMP");
    Image6->onClick = [this] { DealHand(); };
    Image1 = tablePicture(this, 48, 336, 33, 33, "BHIT.BMP");
    Image1->onClick = [this] { HitCard(); };
    Image3 = tablePicture(this, 88, 336, 33, 33, "BSTAND.BMP");
    Image3->onClick = [this] { StandHand(); };
    Image5 = tablePicture(this, 144, 336, 33, 33, "BDOUBLE.BMP");
    Image5->onClick = [this] { DoubleDown(); };
    Image4 = tablePicture(this, 184, 336, 33, 33, "BSPLIT.BMP");
    Image4->onClick = [this] { SplitPair(); };
    Image8 = tablePicture(this, 224, 336, 83, 29, "BINSURE.BMP");
    Image8->onClick = [this] { BuyInsurance(); };
    Image2 = tablePicture(this, 312, 336, 33, 33, "SPEAKER.BMP");
    Image2->onClick = [this] { Image2_Click(); };
    Command4 = tableButton(this, 352, 336, 49, 33, "&Credit");
    Command4->onClick = [this] { Command4_Click(); };
    Image9 = tablePicture(this, 408, 336, 32, 32, "TOPOKER.BMP");
    Image9->onClick = [this] { Image9_Click(); };
    cmdStats = tableButton(this, 456, 296, 49, 33, "&Stats");
    cmdStats->onClick = [this] { cmdStats_Click(); };
    cmdQuit = tableButton(this, 456, 336, 49, 33, "&Menu");
    cmdQuit->onClick = [this] { cmdQuit_Click(); };

    // A deal brings these pictures back as the hand allows. Image6 (DEAL) stays visible, and its
    // visibility doubles as the sign that no hand is in play.
    for (auto* hidden : {Image1, Image3, Image5, Image4, Image8}) hidden->hide();
    Label4->hide();
    Label5->hide();

    onPaint = [this] { Form_Paint(); };
    onQueryUnload = [] { return true; };  // no close box: "&Menu" and the switch icon leave
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
}

// Starts a visit from a known state: credits carry over, while the round counts, the stake, the
// shoe and the attract mode begin afresh.
void BJ::Form_Load() {
    centreOnScreen();
    // The distance from the first to the second card of a row; 20 + 75 = 95 is where the hole card
    // lies, both when it is turned and when it is repainted.
    CardStep = 75;
    background().fillRect(6, 6, 444, 326, plat::QBColor(9));
    DrawBevelFrame(background(), 6, 6, 444, 326);
    cls();

    G.StartCredits = G.Credits;
    G.Borrowed = 0;
    SplitState = 0;
    Label4->hide();
    Label5->hide();

    for (int tile = 1; tile < 5; ++tile) Coins.unlight(tile);
    Coins.light(0);

    G.DeckSize = ShoeSize;
    DemoToggle = 0;
    // DealHand takes a sum of zero wins, losses and pushes to mean the first deal of the visit, so
    // these must be cleared here for the attract mode to end properly.
    G.BJBlackjacks = G.BJWon = G.BJLost = G.BJPushes = G.BJInsurance = 0;
    placeHands();
    CoinsBet = 1;
    // TakeCard steps before it reads, so 0 means that no card has been taken and that entry 1
    // comes next.
    ShoePos = 0;
    ShuffleDeck(G.Deck, G.DeckSize, G.GameType);

    showCredits();
    Label11->setCaption("Coins:  " + std::to_string(CoinsBet));

    // Phase 1 with a 10 ms interval makes the first tick show a demo round almost at once;
    // Timer1_Timer then sets its own longer intervals.
    DemoPhase = 1;
    Timer1.setInterval(10);
    Timer1.setEnabled(true);
    Timer2.setInterval(200);
    Timer2.setEnabled(true);
}

// Redraws both rows from the recorded card codes, so a card that is drawn but not pushed to
// PlayerCards or DealerCards is gone after a repaint.
void BJ::Form_Paint() {
    if (SplitState != 0) return;  // split hands are not redrawn
    for (int i = 1; i <= DealerCount(); ++i) {
        // STAND being visible means the hole card is still face down. Its entry in DealerCards is
        // 0 until turnHoleCard records the real code, so the back has to be drawn instead.
        if (i == 2 && !Image3->isHidden())
            DrawCardBack(surface(), 20 + CardStep, DealerTop);
        else
            DrawCard(surface(), RowCardX(i), DealerTop, DealerCards[std::size_t(i - 1)]);
    }
    for (int i = 1; i <= PlayerCount(); ++i) DrawCard(surface(), RowCardX(i), PlayerTop, PlayerCards[std::size_t(i - 1)]);
}

// Tiles 0 to 4 set the stake to their index plus one, so tile 2 bets three coins. Their lit twins
// 5 to 9 keep the present stake. Either kind of click then deals at once.
void BJ::Image7_Click(int Index) {
    if (Image6->isHidden()) return;  // only between hands
    if (Index < 5) {
        CoinsBet = Index + 1;
        Label11->setCaption("Coins:  " + std::to_string(CoinsBet));
        Coins.light(Index);
    }
    DealHand();
}

void BJ::showStake(int coins) {
    Label11->setCaption("Coins:  " + std::to_string(coins));
    Label11->refresh();
}

// The refresh matters to countUp, which calls this once per coin inside a single handler: each
// step of the count should be seen.
void BJ::showCredits() {
    Label1->setCaption(CreditLine());
    Label1->refresh();
}

void BJ::Command4_Click() {
    if (OfferExtraCredits()) Label1->setCaption(CreditLineAfterOffer());
}

void BJ::Image2_Click() { ToggleSound(); }

void BJ::cmdStats_Click() {
    G.GameType = "BJ";
    ShowStatsDialog(this);
}

// DealHand disables this button and endHandButtons enables it again, so a hand in play can't be
// left this way.
void BJ::cmdQuit_Click() {
    G.GameType = "BJ";
    SaveStats();
    leaveTo(Screen::Title);
}

void BJ::Image9_Click() {
    G.GameType = "Jacks";
    leaveTo(Screen::Poker);
}

}  // namespace kezzo
