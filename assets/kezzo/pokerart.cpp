#include "generators.h"
#include "output.h"

void writePokerArt(Output&) {}
