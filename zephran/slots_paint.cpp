// The full repaint of the machine window.
#include "slots.h"

namespace zephran {

void Slots::Form_Paint() {}

}  // namespace zephran
