// The card renderer: composes faces from the card-art store's parts and puts cards through the mask.
#pragma once

#include "cardshape.h"
#include "surface.h"

#include <string>

namespace kezzo {

// The hidden pictures the faces are composed from, loaded once at the first use.
struct CardArtStore {
    plat::Surface Blank;       // 73x98 white face with its black outline
    plat::Surface Face;        // 141x148: kings, queens, jacks in 47x74 cells; row 0 black suits, row 1 red
    plat::Surface Suits[2];    // 60x30 pips in 15x15 cells (row 1 upside down), and their masks
    plat::Surface SuitsSM;     // 44x22 small corner marks, 11 wide; rows 0..10 upright, 11..21 upside down
    plat::Surface Digits[2];   // 117x28 rank glyphs 9x14, A..K; black and red; row 1 upside down
    plat::Surface CardPic[6];  // 73x98: scratch face, mask, erase block, back, joker, empty slot
};

// The store, loading it on first use. A part whose file is missing, unreadable or of the wrong
// size stands in as: the mask and the blank drawn by their outline rules, any other full-card
// picture as the blank, pips, marks, glyphs and figures as plain white.
CardArtStore& CardZand();

// Loads the store from this folder at the next use instead of the program folder; an empty
// folder goes back to the program folder. Drops what is loaded.
void UseCardArtFolder(const std::string& folder);

// A face (1..104), the empty slot (0) or the joker (110), 73x98 with (x, y) its top-left corner;
// a face leaves its rank, red flag and suit in CurCardRank, CardRed, CardSuitIdx. Any other code
// draws the empty slot.
void DrawCard(plat::Surface& target, int x, int y, int code);
// The back of a face-down card.
void DrawCardBack(plat::Surface& target, int x, int y);
// A card-size block in the table's blue, ring and corners included.
void EraseCard(plat::Surface& target, int x, int y);

}  // namespace kezzo
