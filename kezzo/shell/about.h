// The about box of the card tables, opened by the title screen's "&About".
#pragma once

#include <string>

namespace plat {
class Form;
}

namespace kezzo {

std::string ContactText();
std::string WebText();
// Builds the about box afresh on the Program page, shows it modally over the title screen and
// discards it.
void ShowAboutBox(plat::Form* owner);

}  // namespace kezzo
