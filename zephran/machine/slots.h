// The machine window: cabinet, reels, lever, coin slot, meters, pay table, banner, statistics and menus.
#pragma once

#include "bannerpicture.h"
#include "form.h"
#include "surface.h"
#include "timer.h"

#include <array>
#include <string>

namespace zephran {

constexpr int ClientWidth = 558;
constexpr int ClientHeight = 524;
constexpr plat::Color WindowBackColor = 0x00004080;

class Slots : public plat::Form {
    Q_OBJECT
public:
    Slots();
    ~Slots() override;

    // Window events
    void Form_Load();
    void Form_Unload();
    void Form_KeyDown(int& KeyCode, int Shift);
    void Form_Paint();
    // Input lock: mode 0 locks, any other value unlocks.
    void MenusEnable(int mode);

    // Play cycle: index 1 inserts a coin, 0 pulls the lever.
    void Label1_Click(int Index);

    // Wheel spin
    void ComputeSpin();
    void SpinWheels();
    void PayLine();

    // Pay-line evaluation and jackpot light
    void CalcPayoff();
    void FlashLight();

    // Pay table and count-up
    void PayoffSymbols();
    void PayoffValues(int firstRow, int lastRow, float wager);
    void WinAmount(int row, int amount);
    void CollectWinnings(int row, int amount);

    // Meters
    void DisplayMeters();
    void ShowCredits();
    void ShowSpins();

    // Text effects and statistics panel (the window's frame routine is DrawBevelFrame)
    void DrawText3D(int x, int y, int highlight, int shadow, int face, const std::string& text);
    void DrawShadowText(int x, int y, int first, int second, int face, const std::string& text);
    void Statistics();

    // Banner
    void MakeBanner(BannerPicture& picture, int frontColor, int shadowColor, const std::string& text);
    void BannerOff();
    void Timer1_Timer();

    // Menu handlers
    void menu0_Open();
    void mnuChange_Click(int Index);
    void mnuGames_Click(int Index);
    void mnuLoadSave_Click(int Index);
    void mnuQuit_Click();
    void mnuBet_Click(int Index);
    void mnuDigits_Click(int Index);
    void mnuBanner_Click(int Index);
    void mnuSpeed_Click(int Index);
    void mnuSound_Click(int Index);
    void mnuSounds_Click(int Index);
    void mnuBannerText_Click();
    void mnuBorrow_Click(int Index);
    void mnuAuto_Click();
    void mnuAbout_Click();
    void mnuHelp_Click();
    void mnuCatalog_Click();

    // Saved games
    void LoadGame(int slot);

    // Controls
    std::array<plat::ClickArea*, 2> Label1{};  // 0 lever, 1 coin slot
    QLabel* Label2 = nullptr;                  // bonus caption
    plat::ImageBox* Image1 = nullptr;          // jackpot light
    plat::ImageBox* Image2 = nullptr;          // title picture
    plat::Surface Picture2;                    // the theme's symbol sheet
    plat::Surface Picture3;                    // the theme's small symbol sheet
    plat::Timer Timer1;

    // Menus
    plat::Menu* menu0 = nullptr;  // File
    plat::Menu* menu1 = nullptr;  // Options
    plat::Menu* menu2 = nullptr;  // Bank
    plat::Menu* menu3 = nullptr;  // Auto Play
    plat::Menu* menu4 = nullptr;  // Help
    std::array<plat::MenuItem*, 4> mnuChange{};
    std::array<plat::MenuItem*, 4> mnuGames{};
    std::array<plat::MenuItem*, 2> mnuLoadSave{};
    plat::MenuItem* mnuQuit = nullptr;
    std::array<plat::MenuItem*, 3> mnuBet{};
    std::array<plat::MenuItem*, 7> mnuDigits{};
    std::array<plat::MenuItem*, 2> mnuBanner{};
    std::array<plat::MenuItem*, 4> mnuSpeed{};
    std::array<plat::MenuItem*, 2> mnuSound{};
    std::array<plat::MenuItem*, 6> mnuSounds{};
    plat::MenuItem* mnuBannerText = nullptr;
    std::array<plat::MenuItem*, 5> mnuBorrow{};
    plat::MenuItem* mnuAuto = nullptr;
    plat::MenuItem* mnuAbout = nullptr;
    plat::MenuItem* mnuHelp = nullptr;
    plat::MenuItem* mnuCatalog = nullptr;

    // Form variables
    int FirstTick = 0;
    int BannerOffset = 0;

private:
    void buildMenus();
    void buildControls();
};

// The machine window of the run (null before start-up loads it).
Slots* slotsWindow();

// The sunken frame with a black outline around (x1, y1)-(x2, y2) of a window's surface.
void DrawBevelFrame(plat::Surface& form, int x1, int y1, int x2, int y2);

}  // namespace zephran
