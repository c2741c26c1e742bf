/*
 * Offers the poker variants as clickable pictures and turns a click into G.GameType before handing
 * over to the poker screen. One table drives both layout and click handling, so a picture and its
 * variant share an index. The fourth picture and the Enter key go back to the title screen and
 * leave G.GameType as it was.
 */
#include "chooser.h"

#include "state.h"

namespace kezzo {

namespace {
struct Choice {
    int leftTwips, topTwips;
    const char* picture;
    const char* gameType;  // none for Cancel
};
constexpr std::array<Choice, 4> Choices = {{
    {240, 240, "CHOOSE0.BMP", "Jacks"},
    {2160, 240, "CHOOSE1.BMP", "Joker"},
    {240, 1560, "CHOOSE2.BMP", "Deuces"},
    {2160, 1560, "CHOOSE3.BMP", nullptr},
}};
}  // namespace

Game::Game() : ScreenForm(plat::twips(4110), plat::twips(2910)) {
    setCaption("Choose Video Poker Game");
    setWindowStyle({plat::Border::FixedSingle, false, false, false});
    setBackColor(plat::rgb(0, 0, 255));
    setIcon(programIcon());
    for (int i = 0; i < 4; ++i) {
        Image1[i] = addStretchedImage(plat::twips(Choices[i].leftTwips), plat::twips(Choices[i].topTwips),
                                      plat::twips(1695), plat::twips(1095));
        Image1[i]->setPicture(loadPicture(Choices[i].picture));
        Image1[i]->onClick = [this, i] { Image1_Click(i); };
    }
    onKeyDown = [this](int& keyCode, int shift) {
        // Enter held with Ctrl or Alt types no carriage return, so the chooser never sees it.
        if (shift & (plat::shift::Ctrl | plat::shift::Alt)) return;
        // The key code goes in by reference, so the zero stored for Enter reaches the caller of
        // onKeyDown too.
        Form_KeyPress(keyCode);
    };
    onQueryUnload = [] { return true; };  // no close box
}

void Game::Form_Load() { centreOnScreen(); }

void Game::Image1_Click(int Index) {
    // Tested first because a null pointer must not be assigned to a std::string.
    if (Choices[Index].gameType == nullptr) {
        leaveTo(Screen::Title);
        return;
    }
    G.GameType = Choices[Index].gameType;
    leaveTo(Screen::Poker);
}

void Game::Form_KeyPress(int& keyAscii) {
    if (keyAscii != plat::key::Return) return;
    keyAscii = 0;
    leaveTo(Screen::Title);
}

}  // namespace kezzo
