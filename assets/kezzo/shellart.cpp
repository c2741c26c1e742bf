#include "generators.h"
#include "output.h"

void writeShellArt(Output&) {}
