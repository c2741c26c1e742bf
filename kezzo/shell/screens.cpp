/*
 * Runs a screen from load to hand-over and supplies the picture, icon and sound helpers.
 */
#include "screens.h"

#include "files.h"
#include "sound.h"
#include "state.h"

namespace kezzo {

Screen ScreenForm::run() {
    // Cleared on each run, so a form that closes without leaveTo returns None, the value that ends
    // Main's loop.
    next_ = Screen::None;
    Form_Load();
    showModal();
    return next_;
}

void ScreenForm::leaveTo(Screen next) {
    next_ = next;
    hide();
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
