/*
 * Runs the program as a chain of screens: each form's run names the next screen, and Screen::None
 * ends the loop. The shared state is set up before the first form is built.
 */
#include "startup.h"

#include "bj.h"
#include "chooser.h"
#include "opening.h"
#include "state.h"
#include "vpoker.h"

#include <memory>

namespace kezzo {

namespace {
std::unique_ptr<ScreenForm> makeScreen(Screen screen) {
    switch (screen) {
    case Screen::Title: return std::make_unique<Opening>();
    case Screen::Chooser: return std::make_unique<Game>();
    case Screen::Poker: return std::make_unique<VPoker>();
    case Screen::Blackjack: return std::make_unique<BJ>();
    case Screen::None: break;
    }
    return nullptr;
}
}  // namespace

Screen enterScreen(Screen screen) {
    auto form = makeScreen(screen);
    // The form is destroyed on return, so two screens never exist together in this loop.
    return form ? form->run() : Screen::None;
}

int Main(const std::string& programFolder) {
    InitSharedState(programFolder);
    Screen next = Screen::Title;
    while (next != Screen::None) next = enterScreen(next);
    return 0;
}

}  // namespace kezzo
