#include "startup.h"

#include "state.h"

namespace kezzo {

int Main(const std::string& programFolder) {
    InitSharedState(programFolder);
    return 0;
}

}  // namespace kezzo
