// Setting a theme up: banner text, symbol sheets, painted wheel strips, multipliers and bank.
#pragma once

namespace zephran {

void SetUpGame();
void BuildWheels();
void ReadBannerText();

}  // namespace zephran
