#include "generators.h"
#include "output.h"

void writeKezzoSounds(Output&) {}
