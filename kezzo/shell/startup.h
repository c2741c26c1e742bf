// Program start: the shared state, then the screens one after another until the program ends.
#pragma once

#include <string>

namespace kezzo {

int Main(const std::string& programFolder);

}  // namespace kezzo
