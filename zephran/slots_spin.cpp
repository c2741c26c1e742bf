// Wheel spin: stop positions, frame table, lever and wheel animation, pay line and the Magic Mover.
#include "slots.h"

namespace zephran {

void Slots::ComputeSpin() {}

void Slots::SpinWheels() {}

void Slots::PayLine() {}

}  // namespace zephran
