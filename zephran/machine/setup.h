// Setting a theme up: banner text, symbol sheets, painted wheel strips, multipliers and bank.
#pragma once

#include <string>

namespace zephran {

void SetUpGame();
void BuildWheels();
void ReadBannerText();
// The message for a picture the program cannot go on without.
void reportUnreadablePicture(const std::string& path);

}  // namespace zephran
