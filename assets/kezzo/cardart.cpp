#include "generators.h"
#include "output.h"

void writeCardFrames(Output& out);  // blank, mask, back, joker, empty slot
void writeCardMarks(Output& out);   // pips and masks, corner marks, rank glyphs
void writeCardCourts(Output& out);  // the six court figures

void writeCardArt(Output& out) {
    writeCardFrames(out);
    writeCardMarks(out);
    writeCardCourts(out);
}
