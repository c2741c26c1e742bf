#include "screens.h"

#include "bj.h"
#include "chooser.h"
#include "files.h"
#include "opening.h"
#include "sound.h"
#include "state.h"
#include "vpoker.h"

#include <memory>

namespace kezzo {

Screen ScreenForm::run() {
    next_ = Screen::None;
    Form_Load();
    showModal();
    return next_;
}

void ScreenForm::leaveTo(Screen next) {
    next_ = next;
    hide();
}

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
    return form ? form->run() : Screen::None;
}

plat::Surface loadPicture(const std::string& name) {
    plat::Surface picture;
    picture.load(plat::dataPath(name));
    return picture;
}

const plat::Surface& programIcon() {
    static const plat::Surface icon = loadPicture("KZICON.BMP");
    return icon;
}

void PlayWave(const std::string& name, unsigned flags) {
    if (G.SoundOn == 1) plat::sound::play(plat::dataPath(name), flags);
}

}  // namespace kezzo
