// Saved games: the Load and Save menu items and applying a loaded slot.
#include "slots.h"

namespace zephran {

void Slots::mnuLoadSave_Click(int) {}

void Slots::LoadGame(int) {}

}  // namespace zephran
