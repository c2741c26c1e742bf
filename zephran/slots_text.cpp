// Raised and shadowed text, the sunken frame and the statistics panel.
#include "slots.h"

namespace zephran {

void Slots::DrawText3D(int, int, int, int, int, const std::string&) {}

void Slots::DrawShadowText(int, int, int, int, int, const std::string&) {}

void Slots::Statistics() {}

void DrawBevelFrame(plat::Surface&, int, int, int, int) {}

}  // namespace zephran
