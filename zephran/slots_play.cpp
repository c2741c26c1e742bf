// The play cycle: coins, lever, bonus loops and auto play.
#include "slots.h"

namespace zephran {

void Slots::Label1_Click(int) {}

}  // namespace zephran
