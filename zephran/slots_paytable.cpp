// The pay table: symbols, amounts and the payout count-up.
#include "slots.h"

namespace zephran {

void Slots::PayoffSymbols() {}

void Slots::PayoffValues(int, int, float) {}

void Slots::WinAmount(int, int) {}

void Slots::CollectWinnings(int, int) {}

}  // namespace zephran
