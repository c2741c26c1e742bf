// Entry points of the generator: each draws or synthesises one family of data files into the output.
#pragma once

class Output;

void writeCabinetAndLights(Output& out);  // CABINET, LIGHT0..2
void writeLever(Output& out);             // LEVER, LEVERBG
void writeTitleAndIcon(Output& out);      // TITLE, ZICON
void writeDigitStrips(Output& out);       // DIGITS0..6, DIGITAL
void writeSymbolSheets(Output& out);      // the four themes' big and small sheets
void writeCatalogIcons(Output& out);      // CAT0..13, CATICON
void writeSounds(Output& out);            // MEGA0..MEGAG
void writeManual(Output& out);            // ZEPHRAN.HLP
