// Program start: the shared state, then the screens one after another until the program ends.
// The one place that knows every screen, above the shell and both tables.
#pragma once

#include "screens.h"

#include <string>

namespace kezzo {

int Main(const std::string& programFolder);

// Builds the screen's form, runs it and discards it; returns the next screen.
Screen enterScreen(Screen screen);

}  // namespace kezzo
