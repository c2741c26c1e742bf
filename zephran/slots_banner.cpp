// The scrolling banner, Banner On/Off and the banner-text editor.
#include "slots.h"

namespace zephran {

void Slots::MakeBanner(plat::Surface&, int, int, const std::string&) {}

void Slots::BannerOff() {}

void Slots::Timer1_Timer() {}

void Slots::mnuBanner_Click(int) {}

void Slots::mnuBannerText_Click() {}

}  // namespace zephran
