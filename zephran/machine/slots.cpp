/*
 * Builds the machine window, wires its events and menus to handlers, and sets the starting state.
 * The constructor registers the window for slotsWindow(), then creates controls and menus with
 * pictures taken from the store, so Graphics::Load has to run first. Form_Load then sets up theme
 * 0, fills the opening values in G and starts the timer. After that, clicks on the hot spots and
 * the matching keys meet in Label1_Click.
 */
#include "slots.h"

#include "app.h"
#include "graphics.h"
#include "state.h"

namespace zephran {

namespace {
Slots* theWindow = nullptr;

const char* const ThemeCaptions[4] = {"Zephran", "Duzed uzu Zivo", "Dizid aru Dodaruv", "Zidoziraradur Ovodo"};

// Adds items to a menu, wiring each to an indexed handler.
template <std::size_t N>
void addItems(plat::Menu* menu, std::array<plat::MenuItem*, N>& items, const std::array<const char*, N>& captions,
              std::function<void(int)> handler) {
    for (std::size_t i = 0; i < N; ++i) {
        items[i] = menu->addItem(captions[i]);
        // Both captures are copies, because handler and i are gone once addItems returns and
        // clicks come later.
        items[i]->onClick = [handler, i] { handler(int(i)); };
    }
}
}  // namespace

Slots* slotsWindow() { return theWindow; }

Slots::Slots() : plat::Form(ClientWidth, ClientHeight) {
    theWindow = this;
    setBackColor(WindowBackColor);
    setBackgroundPicture(graphics().Cabinet);
    surface().font() = plat::Font{"MS Sans Serif", 9.75, true, false};
    setIcon(graphics().Icon);
    setCaption("3 Slots");
    buildControls();
    buildMenus();
    // Only the opening wait lasts 1500 ms; Timer1_Timer drops the interval to 80 ms when it draws
    // the banner.
    Timer1.setInterval(1500);
    Timer1.setEnabled(false);
    Timer1.onTimer = [this] { Timer1_Timer(); };
    onPaint = [this] { Form_Paint(); };
    onUnload = [this] { Form_Unload(); };
    onKeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
}

Slots::~Slots() {
    // Clears the pointer only if it is still this window's, so destroying an older window does not
    // unregister a newer one.
    if (theWindow == this) theWindow = nullptr;
}

void Slots::buildControls() {
    Image1 = addImage(24, 4);
    Image2 = addImage(356, 392);
    Image2->setPicture(graphics().Title);

    Label2 = addLabel(450, 136, 97, 89);
    Label2->setText("Spin 'til You Win!");
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setWordWrap(true);
    Label2->setFont(plat::formFont("MS Sans Serif", 13.5, true));
    Label2->setStyleSheet("color: #FFFF00; background: transparent;");
    Label2->hide();

    // The lever area covers the upper right of the lever picture, which Form_Paint draws at 345,
    // 128.
    Label1[0] = addClickArea(384, 128, 65, 65);
    Label1[1] = addClickArea(272, 0, 65, 49);
    Label1[0]->onClick = [this] { Label1_Click(0); };
    Label1[1]->onClick = [this] { Label1_Click(1); };
}

// An item's position in its group is the index its handler gets, and several handlers use it to
// look up a table, so captions and tables must keep the same order: "Slow" is item 3 and picks
// SpinDelays[3], 60.
void Slots::buildMenus() {
    menu0 = addMenu("&File");
    // Opening File greys out the Change Game entry of the theme in play.
    menu0->onOpen = [this] { menu0_Open(); };
    addItems<4>(menu0->addSubmenu("Change Game"), mnuChange, {ThemeCaptions[0], ThemeCaptions[1], ThemeCaptions[2], ThemeCaptions[3]},
                [this](int i) { mnuChange_Click(i); });
    menu0->addSeparator();
    addItems<4>(menu0->addSubmenu("New Game"), mnuGames, {ThemeCaptions[0], ThemeCaptions[1], ThemeCaptions[2], ThemeCaptions[3]},
                [this](int i) { mnuGames_Click(i); });
    menu0->addSeparator();
    addItems<2>(menu0, mnuLoadSave, {"Load ", "Save"}, [this](int i) { mnuLoadSave_Click(i); });
    menu0->addSeparator();
    mnuQuit = menu0->addItem("Quit");
    mnuQuit->onClick = [this] { mnuQuit_Click(); };

    menu1 = addMenu("&Options");
    addItems<3>(menu1->addSubmenu("Bet Amount"), mnuBet, {"$10", "$5", "$1"}, [this](int i) { mnuBet_Click(i); });
    addItems<7>(menu1->addSubmenu("Digit Colors"), mnuDigits, {"Blue", "Cyan", "Green", "Purple", "Red", "White", "Yellow"},
                [this](int i) { mnuDigits_Click(i); });
    addItems<2>(menu1->addSubmenu("Banner"), mnuBanner, {"On", "Off"}, [this](int i) { mnuBanner_Click(i); });
    addItems<4>(menu1->addSubmenu("Spin Speed"), mnuSpeed, {"Very Fast", "Fast", "Medium", "Slow"},
                [this](int i) { mnuSpeed_Click(i); });
    addItems<2>(menu1->addSubmenu("Sound"), mnuSound, {"On", "Off"}, [this](int i) { mnuSound_Click(i); });
    menu1->addSeparator();
    addItems<6>(menu1, mnuSounds, {"Spin Sound", "Stop Sound", "Win Sounds", "Lose Sounds", "Coin Sound", "Credit Sound"},
                [this](int i) { mnuSounds_Click(i); });
    mnuBannerText = menu1->addItem("Banner Text");
    mnuBannerText->onClick = [this] { mnuBannerText_Click(); };

    menu2 = addMenu("&Bank");
    addItems<5>(menu2->addSubmenu("Borrow"), mnuBorrow, {"$1000", "$500", "$250", "$100", "$50"},
                [this](int i) { mnuBorrow_Click(i); });

    menu3 = addMenu("Auto Play");
    mnuAuto = menu3->addItem("Auto Spin");
    mnuAuto->onClick = [this] { mnuAuto_Click(); };

    menu4 = addMenu("&Help");
    mnuAbout = menu4->addItem("About");
    mnuAbout->onClick = [this] { mnuAbout_Click(); };
    menu4->addSeparator();
    mnuHelp = menu4->addItem("Manual");
    mnuHelp->onClick = [this] { mnuHelp_Click(); };
    menu4->addSeparator();
    mnuCatalog = menu4->addItem("Catalog");
    mnuCatalog->onClick = [this] { mnuCatalog_Click(); };

    // The check marks at design.
    mnuBet[2]->setChecked(true);
    mnuDigits[2]->setChecked(true);
    mnuBanner[0]->setChecked(true);
    mnuSpeed[1]->setChecked(true);
    mnuSound[0]->setChecked(true);
    for (auto* toggle : mnuSounds) toggle->setChecked(true);
}

void Slots::Form_Load() {
    // Makes the first timer tick flash the jackpot light once.
    FirstTick = 1;
    mnuGames_Click(0);
    G.WheelX = 55;
    G.WheelY = 83;
    // The bet and label values match the items checked in buildMenus: "$1" has colour 14 in
    // BetChoices, and green digits have label colour 12.
    G.Bet = 1;
    G.BetText = "$1";
    G.BetTextColor = 14;
    G.LabelColor = 12;
    Timer1.setEnabled(true);
    // The hot spots are transparent click areas from the start.
    constexpr std::int16_t restRows[3] = {1056, 396, 726};
    // Frame 130 is the one drawWheelsAtRest shows; its slots 3 to 5 hold x, y and strip row for
    // the three wheels. WheelX must already be set: the columns come out at 55, 150 and 245.
    for (int w = 3; w <= 5; ++w) {
        auto& rest = G.SpinFrames[130];
        rest[0][w] = std::int16_t((w % 3) * 95 + G.WheelX);
        rest[1][w] = G.WheelY;
        rest[2][w] = restRows[w - 3];
    }
    centreOnScreen();
}

void Slots::Form_Unload() { plat::endProgram(); }

void Slots::Form_KeyDown(int& KeyCode, int) {
    if (KeyCode == plat::key::Return) {
        // Zeroing KeyCode through the reference hides Return from the caller before the lever is
        // pulled.
        KeyCode = 0;
        Label1_Click(0);
    } else if (KeyCode == 'B' || KeyCode == plat::key::RightWindows) {
        Label1_Click(1);
    }
}

void Slots::MenusEnable(int mode) {
    const bool on = mode != 0;
    // menu3 is left out, so this lock does not stop Auto Spin from being switched.
    for (auto* menu : {menu0, menu1, menu2, menu4}) menu->setEnabled(on);
    G.HandleReady = on ? 1 : 0;
}

}  // namespace zephran
