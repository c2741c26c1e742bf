/*
 * Sets up the shared state, then opens screen after screen until None comes back.
 */
#include "startup.h"

#include "screens.h"
#include "state.h"

namespace kezzo {

int Main(const std::string& programFolder) {
    InitSharedState(programFolder);
    Screen next = Screen::Title;
    while (next != Screen::None) next = enterScreen(next);
    return 0;
}

}  // namespace kezzo
