#include "generators.h"
#include "output.h"

void writeCardArt(Output&) {}
