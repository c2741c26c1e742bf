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

constexpr plat::Color Yellow = plat::rgb(255, 255, 0);
constexpr plat::Color Black = plat::rgb(0, 0, 0);
constexpr plat::Color Red = plat::rgb(255, 0, 0);

constexpr int CoinX = 456;
constexpr int OffTable = 2000;
constexpr int CoinY[5] = {40, 80, 120, 160, 200};
constexpr int HoldX[5] = {32, 104, 176, 256, 328};

plat::Label* textLabel(VPoker* form, int x, int y, int w, int h, const std::string& text, plat::Color colour) {
    auto* label = form->addCaption(x, y, w, h);
    label->setCaption(text);
    label->setForeColor(colour);
    label->setFontSpec("MS Sans Serif", 8.25);
    return label;
}

plat::ImageBox* tile(VPoker* form, int x, int y, const std::string& picture) {
    auto* image = form->addImage(x, y);
    image->setPicture(loadPicture(picture));
    image->resize(32, 32);  // the place stays clickable when the picture is missing
    return image;
}

plat::Button* tableButton(VPoker* form, int y, const std::string& text) {
    auto* button = form->addButton(472, y, 41, 33, text);
    button->setFont(plat::formFont("MS Sans Serif", 8.25, true));
    return button;
}

std::string fileNameOf(const std::string& path) {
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

    Label10 = addCaption(16, 192, 377, 25);
    Label10->setCaption("Play Kezzo Video Poker");
    Label10->setForeColor(Yellow);
    Label10->setAlign(plat::Align::Centre);
    Label10->setFontSpec("MS Sans Serif", 13.5);

    for (int slot = 1; slot <= 5; ++slot) {
        auto* hold = addCaption(HoldX[slot - 1], 200, 57, 17);
        hold->setCaption("HOLD");
        hold->setForeColor(Red);
        hold->setAlign(plat::Align::Centre);
        hold->setFontSpec("MS Sans Serif", 12);
        HoldLabel[std::size_t(slot)] = hold;
    }

    Label8 = addCaption(120, 324, 185, 33);
    Label8->setCaption("Insert Coins");
    Label8->setForeColor(Yellow);
    Label8->setAlign(plat::Align::Centre);
    Label8->setFontSpec("Times New Roman", 24);
    Label7 = textLabel(this, 8, 344, 105, 17, "Coins:  1", Yellow);
    Label9 = textLabel(this, 328, 344, 89, 17, "Credits:  100", Yellow);
    Label9->setAlign(plat::Align::Right);

    Label6 = addCaption(432, 8, 81, 25);
    Label6->setCaption("COINS");
    Label6->setForeColor(Yellow);
    Label6->setBackColor(Black);
    Label6->setAlign(plat::Align::Centre);
    Label6->setFontSpec("MS Sans Serif", 13.5);

    for (int k = 0; k < 10; ++k) {
        const int digit = k % 5 + 1;
        const std::string name = (k < 5 ? "PCOIN" : "PCOINL") + std::to_string(digit) + ".BMP";
        Image1[std::size_t(k)] = tile(this, k < 5 ? CoinX : OffTable, CoinY[k % 5], name);
        Image1[std::size_t(k)]->onClick = [this, k] { Image1_Click(k); };
    }

    Image5 = tile(this, 432, 248, "PDEAL.BMP");
    Image5->onClick = [this] { DealOrDraw(); };
    Image6 = tile(this, 432, 248, "PDRAW.BMP");
    Image6->onClick = [this] { DealOrDraw(); };
    Image4 = addStretchedImage(432, 288, 33, 33);
    Image4->setPicture(loadPicture("SPEAKER.BMP"));
    Image4->onClick = [this] { Image4_Click(); };
    Image3 = tile(this, 432, 328, "TOBJ.BMP");
    Image3->onClick = [this] { Image3_Click(); };

    cmdCredits = tableButton(this, 248, "&Credit");
    cmdCredits->onClick = [this] { cmdCredits_Click(); };
    cmdStats = tableButton(this, 288, "&Stats");
    cmdStats->onClick = [this] { cmdStats_Click(); };
    cmdQuit = tableButton(this, 328, "&Menu");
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

    G.StartCredits = G.Credits;
    G.Borrowed = 0;
    for (int row = 1; row <= 12; ++row) G.PokerStats[std::size_t(row)] = 0;

    loadPayTable();

    Image5->show();
    Image5->setEnabled(false);  // the first deal comes from a coin or a right click
    Image6->hide();

    TestCode = 0;
    G.DeckSize = OneDeck;
    Label9->setCaption(CreditLine());
    for (int slot = 1; slot <= 5; ++slot) HoldLabel[std::size_t(slot)]->hide();
    Label10->show();

    CoinsBet = 1;
    CoinLit.fill(0);
    lightCoin(0);

    DemoPhase = 2;
    Timer1.setInterval(1000);
    Timer1.setEnabled(true);
    Timer2.setInterval(500);
    Timer2.setEnabled(true);
}

void VPoker::loadPayTable() {
    const std::string& path = G.GameType == "Joker" ? G.JokerBmp : G.GameType == "Deuces" ? G.DeuceBmp : G.JacksBmp;
    const std::string name = fileNameOf(path);
    const plat::Surface picture = loadPicture(name);
    if (picture.isNull()) {
        const bool exists = plat::fileExists(plat::dataPath(name));
        plat::msgBox("File \"" + name + (exists ? "\" cannot be read." : "\" not found."), plat::MsgButtons::OK,
                     plat::MsgIcon::Exclamation, "File Load Error");
        return;
    }
    Image2->setPicture(picture);
}

void VPoker::Form_Paint() {
    for (int slot = 1; slot <= 5; ++slot)
        DrawCard(surface(), SlotX(slot), CardTop, CardsShown > 0 ? Hand[0][std::size_t(slot)] : Placeholder);
}

bool VPoker::dealPhase() const { return !Image5->isHidden(); }

bool VPoker::held(int slot) const { return !HoldLabel[std::size_t(slot)]->isHidden(); }

void VPoker::lightCoin(int tile) {
    for (int j = 0; j < 5; ++j) {
        if (CoinLit[std::size_t(j + 1)] != 1) continue;
        CoinLit[std::size_t(j + 1)] = 0;
        Image1[std::size_t(j)]->move(CoinX, CoinY[j]);
        Image1[std::size_t(j + 5)]->move(OffTable, CoinY[j]);
    }
    Image1[std::size_t(tile)]->move(OffTable, CoinY[tile]);
    Image1[std::size_t(tile + 5)]->move(CoinX, CoinY[tile]);
    CoinLit[std::size_t(tile + 1)] = 1;
}

void VPoker::Image1_Click(int index) {
    if (!dealPhase()) return;
    refresh();
    if (index < 5) {
        CoinsBet = index + 1;
        Label7->setCaption("Coins:  " + std::to_string(CoinsBet));
        lightCoin(index);
    }
    DealOrDraw();
}

void VPoker::Form_MouseDown(int button, int, int x, int y) {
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
    SaveStats();
    leaveTo(Screen::Title);
}

void VPoker::Image3_Click() { leaveTo(Screen::Blackjack); }

void VPoker::Timer2_Timer() {
    const bool show = Label8->isHidden();
    Label8->setVisible(show);
    Label10->setVisible(show);
}

}  // namespace kezzo
