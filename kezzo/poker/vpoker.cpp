/*
 * Builds the video poker table and turns its clicks, paints and timer ticks into game actions. The
 * constructor creates the controls and wires their handlers; Form_Load then resets the counters,
 * bet and labels for a new session. Much of the state lives in the controls themselves: a visible
 * Image5 means the deal phase, and a visible HOLD label means a held card. Showing or hiding those
 * controls therefore changes how later clicks are treated. Coins, both tiles and the right button
 * all lead to DealOrDraw.
 */
#include "vpoker.h"

#include "cardart.h"
#include "deck.h"
#include "files.h"
#include "msgbox.h"
#include "pokertable.h"
#include "state.h"
#include "stats.h"
#include "tablebuttons.h"

namespace kezzo {

namespace {

constexpr plat::Color Black = plat::rgb(0, 0, 0);
constexpr plat::Color Red = plat::rgb(255, 0, 0);

const CoinColumn::Layout CoinLayout = {
    .x = 456, .createdX = 456, .y = {40, 80, 120, 160, 200}, .tile = "PCOIN", .litTile = "PCOINL", .stretched = false};
constexpr int HoldX[5] = {32, 104, 176, 256, 328};
constexpr int ButtonX = 472;

std::string fileNameOf(const std::string& path) {
    // Cuts after the last slash of either kind, so "pics/a.bmp" gives "a.bmp"; a bare name comes
    // back whole.
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

VPoker::VPoker() : ScreenForm(517, 366) {
    setCaption("Kezzo Video Poker ");
    setWindowStyle({plat::Border::FixedSingle, false, false, false});
    setBackColor(Black);
    setIcon(programIcon());

    Image2 = addImage(56, 16);

    Label10 = tableLabel(this, 16, 192, 377, 25, 13.5, "Play Kezzo Video Poker");
    Label10->setAlign(plat::Align::Centre);

    for (int slot = 1; slot <= 5; ++slot) {
        auto* hold = tableLabel(this, HoldX[slot - 1], 200, 57, 17, 12, "HOLD", Red);
        hold->setAlign(plat::Align::Centre);
        HoldLabel[std::size_t(slot)] = hold;
    }

    Label8 = tableLabel(this, 120, 324, 185, 33, 24, "Insert Coins", TableYellow, "Times New Roman");
    Label8->setAlign(plat::Align::Centre);
    Label7 = tableLabel(this, 8, 344, 105, 17, 8.25, "Coins:  1");
    Label9 = tableLabel(this, 328, 344, 89, 17, 8.25, "Credits:  100");
    Label9->setAlign(plat::Align::Right);

    Label6 = tableLabel(this, 432, 8, 81, 25, 13.5, "COINS");
    Label6->setBackColor(Black);
    Label6->setAlign(plat::Align::Centre);

    Coins = CoinColumn(this, CoinLayout, [this](int k) { Image1_Click(k); });

    // Shares its place with Image6, so only one of the two should be visible at a time; dealPhase
    // reads the phase from this one.
    Image5 = tableTile(this, 432, 248, "PDEAL.BMP");
    Image5->onClick = [this] { DealOrDraw(); };
    Image6 = tableTile(this, 432, 248, "PDRAW.BMP");
    Image6->onClick = [this] { DealOrDraw(); };
    Image4 = tablePicture(this, 432, 288, 33, 33, "SPEAKER.BMP");
    Image4->onClick = [this] { Image4_Click(); };
    Image3 = tableTile(this, 432, 328, "TOBJ.BMP");
    Image3->onClick = [this] { Image3_Click(); };

    cmdCredits = tableButton(this, ButtonX, 248, 41, 33, "&Credit");
    cmdCredits->onClick = [this] { cmdCredits_Click(); };
    cmdStats = tableButton(this, ButtonX, 288, 41, 33, "&Stats");
    cmdStats->onClick = [this] { cmdStats_Click(); };
    cmdQuit = tableButton(this, ButtonX, 328, 41, 33, "&Menu");
    cmdQuit->onClick = [this] { cmdQuit_Click(); };

    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
    onPaint = [this] { Form_Paint(); };
    onMouseDown = [this](int button, int shift, int x, int y) { Form_MouseDown(button, shift, x, y); };
    onMouseUp = [this](int button, int shift, int x, int y) { Form_MouseUp(button, shift, x, y); };
    // No close box: "&Menu" and the switch icon are the ways out.
    onQueryUnload = [] { return true; };
}

void VPoker::Form_Load() {
    centreOnScreen();

    auto& table = background();
    table.fillRect(6, 6, 420, 360, plat::QBColor(9));
    DrawBevelFrame(table, 6, 6, 420, 360);
    cls();

    // Starts the session's accounts: the present credits become the baseline, and the counters are
    // cleared up to row 12, the length of the longest pay table.
    G.StartCredits = G.Credits;
    G.Borrowed = 0;
    for (int row = 1; row <= 12; ++row) G.PokerStats[std::size_t(row)] = 0;

    loadPayTable();

    Image5->show();
    // Disabled but not hidden, so dealPhase is already true and coins are accepted while the tile
    // itself does not react.
    Image5->setEnabled(false);  // the first deal comes from a coin or a right click
    Image6->hide();

    TestCode = 0;
    G.DeckSize = OneDeck;
    Label9->setCaption(CreditLine());
    for (int slot = 1; slot <= 5; ++slot) HoldLabel[std::size_t(slot)]->hide();
    Label10->show();

    // The bet and the lit coin must agree: coin indexes start at 0, bets at 1.
    CoinsBet = 1;
    Coins.light(0);

    DemoPhase = 2;
    Timer1.setInterval(1000);
    Timer1.setEnabled(true);
    Timer2.setInterval(500);
    Timer2.setEnabled(true);
}

void VPoker::loadPayTable() {
    const std::string& path = G.GameType == "Joker" ? G.JokerBmp : G.GameType == "Deuces" ? G.DeuceBmp : G.JacksBmp;
    // Only the file name is kept; any folder in the stored path is dropped before loading.
    const std::string name = fileNameOf(path);
    const plat::Surface picture = loadPicture(name);
    if (picture.isNull()) {
        // Tells a missing file from one that exists but cannot be decoded. Either way the table
        // still opens, only without a new pay-table picture.
        const bool exists = plat::fileExists(plat::dataPath(name));
        plat::msgBox("File \"" + name + (exists ? "\" cannot be read." : "\" not found."), plat::MsgButtons::OK,
                     plat::MsgIcon::Exclamation, "File Load Error");
        return;
    }
    Image2->setPicture(picture);
}

void VPoker::Form_Paint() {
    // Row 0 of Hand holds the card codes. Until CardsShown is above 0 all five places are painted
    // as empty slots.
    for (int slot = 1; slot <= 5; ++slot)
        DrawCard(surface(), SlotX(slot), CardTop, CardsShown > 0 ? Hand[0][std::size_t(slot)] : Placeholder);
}

bool VPoker::dealPhase() const { return !Image5->isHidden(); }

bool VPoker::held(int slot) const { return !HoldLabel[std::size_t(slot)]->isHidden(); }

void VPoker::Image1_Click(int index) {
    // Refuses coins between deal and draw, so the bet cannot change while a hand is open.
    if (!dealPhase()) return;
    refresh();
    // Index 2 bets 3 coins. An index of 5 or more leaves the bet as it is and goes straight on to
    // the deal.
    if (index < 5) {
        CoinsBet = index + 1;
        Label7->setCaption("Coins:  " + std::to_string(CoinsBet));
        Coins.light(index);
    }
    DealOrDraw();
}

void VPoker::Form_MouseDown(int button, int, int x, int y) {
    // In the draw phase a press of any button on the card row toggles that card's hold. The return
    // also covers the gaps, such as x = 92 between slot 1 (18..91) and slot 2 (from 93), so a
    // right click there does not draw by accident.
    if (!dealPhase() && y >= CardTop && y <= CardTop + CardHeight) {
        if (const int slot = SlotAt(x, y)) {
            auto* hold = HoldLabel[std::size_t(slot)];
            hold->setVisible(hold->isHidden());
        }
        return;
    }
    if (button == plat::mouse::Right) DealOrDraw();
}

void VPoker::cmdCredits_Click() {
    if (OfferExtraCredits()) Label9->setCaption(CreditLineAfterOffer());
}

void VPoker::Image4_Click() { ToggleSound(); }

void VPoker::cmdStats_Click() { ShowStatsDialog(this); }

void VPoker::cmdQuit_Click() {
    // Runs before the form is left for the title screen.
    SaveStats();
    leaveTo(Screen::Title);
}

void VPoker::Image3_Click() { leaveTo(Screen::Blackjack); }

void VPoker::Timer2_Timer() {
    // Both labels take their new state from Label8 alone, so they blink in step even if Label10
    // was shown or hidden separately.
    const bool show = Label8->isHidden();
    Label8->setVisible(show);
    Label10->setVisible(show);
}

}  // namespace kezzo
