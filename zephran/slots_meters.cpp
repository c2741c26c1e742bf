// Meters in bitmap digits: credits, wager, jackpot and spins.
#include "slots.h"

namespace zephran {

void Slots::DisplayMeters() {}

void Slots::ShowCredits() {}

void Slots::ShowSpins() {}

}  // namespace zephran
