// Sound effects of the machine and the timed wait that play and animation use.
#pragma once

namespace zephran {

void PlayCoinSound();
void PlaySpinSound();
void PlayStopSound();
void PlayLastStopSound();
void PlayCreditSound();
void PlayLightSound();
void PlayBonusSound();
void PlayWinSound();
void PlayLoseSound();

// Returns after the given seconds, dispatching pending events all the while.
void Pause(float seconds);

// The sound guards: window not minimised and sound on (what the light's bell checks too).
bool soundAllowed();

}  // namespace zephran
