// Entry points of the card-table generator: each draws or synthesises one family of data files.
#pragma once

#include <QString>

class Output;

void writeCardArt(Output& out);       // the card-art store's parts, back, joker and placeholder
// Title pictures, chooser buttons, program icon; their cards are drawn from the card-art parts
// already written into the folder.
void writeShellArt(Output& out, const QString& folder);
void writePokerArt(Output& out);      // pay tables, coin tiles, DEAL/DRAW, sound and switch icons
void writeBlackjackArt(Output& out);  // coin tiles, action pictures, switch icon
void writeKezzoSounds(Output& out);   // every SND wave
void writeKezzoTexts(Output& out, const QString& textFolder);  // manual.doc
