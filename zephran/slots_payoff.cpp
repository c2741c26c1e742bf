// Pay-line evaluation, payment, bonus awards and the jackpot light.
#include "slots.h"

namespace zephran {

void Slots::CalcPayoff() {}

void Slots::FlashLight() {}

}  // namespace zephran
