// Help > Catalog.
#include "slots.h"

namespace zephran {

void Slots::mnuCatalog_Click() {}

}  // namespace zephran
