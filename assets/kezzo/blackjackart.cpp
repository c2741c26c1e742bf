#include "generators.h"
#include "output.h"

void writeBlackjackArt(Output&) {}
