// The screens of the card tables: exactly one is open at a time; the handler that leaves a screen
// names the next one, and Main's loop opens it afresh.
#pragma once

#include "form.h"

#include <string>

namespace kezzo {

enum class Screen { None, Title, Chooser, Poker, Blackjack };

// A form that is one screen: run() loads it, shows it and returns the screen to open next.
class ScreenForm : public plat::Form {
    Q_OBJECT
public:
    ScreenForm(int clientWidth, int clientHeight) : plat::Form(clientWidth, clientHeight, false) {}
    Screen run();
    Screen next() const { return next_; }
    virtual void Form_Load() = 0;

protected:
    // Closes this screen (its timers stop with it) and names the one to open next.
    void leaveTo(Screen next);

private:
    Screen next_ = Screen::None;
};

// The program's pictures, looked up by name whatever its case; an empty picture when unreadable.
plat::Surface loadPicture(const std::string& name);
// The program icon.
const plat::Surface& programIcon();

// Plays a wave of the program folder while the sound is on (flags as plat::sound::play).
void PlayWave(const std::string& name, unsigned flags);

}  // namespace kezzo
