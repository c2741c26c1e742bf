// Help > About.
#include "slots.h"

namespace zephran {

void Slots::mnuAbout_Click() {}

}  // namespace zephran
