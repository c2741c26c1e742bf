/*
 * Plays the machine's sound effects and provides the timed wait. Each effect first asks
 * soundAllowed, and those with a menu item also ask toggleOn. The spin, stop, credit and light
 * sounds come from buffers in G that StartUp fills; the others are read from data files by name.
 * Bonus, win and lose sounds use Sync, so play waits for them.
 */
#include "sounds.h"

#include "clock.h"
#include "files.h"
#include "random.h"
#include "slots.h"
#include "sound.h"
#include "state.h"

#include <string>

namespace zephran {

namespace {

// Values index mnuSounds, so their order must follow the menu.
enum Toggle { SpinSound = 0, StopSound, WinSounds, LoseSounds, CoinSound, CreditSound };

// Needs an existing window; callers test soundAllowed first for that reason.
bool toggleOn(Toggle t) { return slotsWindow()->mnuSounds[t]->checked(); }

void playFile(const std::string& name, unsigned flags) { plat::sound::play(plat::dataPath(name), flags); }

constexpr unsigned FromMemory = plat::sound::Async | plat::sound::NoDefault | plat::sound::Memory;

}  // namespace

bool soundAllowed() {
    const Slots* w = slotsWindow();
    return w && !w->minimised() && G.SoundOn == 1;
}

void PlayCoinSound() {
    if (soundAllowed() && toggleOn(CoinSound)) playFile("MEGA7.WAV", plat::sound::Async);
}

void PlaySpinSound() {
    if (soundAllowed() && toggleOn(SpinSound)) plat::sound::play(G.WaveSpin, FromMemory);
}

void PlayStopSound() {
    if (soundAllowed() && toggleOn(StopSound)) plat::sound::play(G.WaveStop, FromMemory);
}

void PlayLastStopSound() {
    Pause(0.5f);
    if (soundAllowed() && toggleOn(StopSound)) playFile("MEGA6.WAV", plat::sound::Sync);
}

void PlayCreditSound() {
    if (soundAllowed() && toggleOn(CreditSound)) plat::sound::play(G.WaveCredit, FromMemory);
}

void PlayLightSound() {
    if (soundAllowed()) plat::sound::play(G.WaveLight, FromMemory);
}

void PlayBonusSound() {
    if (soundAllowed()) playFile("MEGAF.WAV", plat::sound::Sync);
}

void PlayWinSound() {
    plat::Randomize();
    if (!soundAllowed() || !toggleOn(WinSounds)) return;
    // A draw of 0.5 gives 2 and so MEGAC.WAV.
    const int k = int(plat::Rnd() * 5);
    playFile(std::string("MEGA") + "ABCDE"[k] + ".WAV", plat::sound::Sync);
}

void PlayLoseSound() {
    plat::Randomize();
    if (!soundAllowed() || !toggleOn(LoseSounds)) return;
    const int k = int(plat::Rnd() * 6);
    playFile("MEGA" + std::to_string(k) + ".WAV", plat::sound::Sync);
}

void Pause(float seconds) {
    const std::uint32_t start = plat::GetTickCount();
    const double total = double(seconds) * 1000.0;
    for (;;) {
        // Unsigned subtraction stays right when the tick counter wraps to 0.
        const std::uint32_t elapsed = plat::GetTickCount() - start;
        if (double(elapsed) >= total) return;
        // Adding 0.999 rounds a fraction up: 0.4 ms left waits 1 ms, not 0.
        plat::doEventsFor(std::uint32_t(total - elapsed + 0.999));
    }
}

}  // namespace zephran
