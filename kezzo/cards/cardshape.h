// The card outline shared by every 73 x 98 card picture: where the table shows through, where the face is edged.
#pragma once

namespace kezzo {

constexpr int CardWidth = 73;
constexpr int CardHeight = 98;

// The mask is white on the outermost ring and the cut corners, black on the card.
bool CardMaskWhite(int x, int y);
// The blank face is black on its two outer rings and the four inner corner pixels, white inside.
bool CardBlankBlack(int x, int y);

// The card-art files in the program folder.
namespace card_file {
inline constexpr const char* Blank = "CBLANK.BMP";
inline constexpr const char* Faces = "CFACES.BMP";
inline constexpr const char* Pips = "CPIPS.BMP";
inline constexpr const char* PipMasks = "CPIPMASK.BMP";
inline constexpr const char* SmallSuits = "CSUITSM.BMP";
inline constexpr const char* BlackRanks = "CRANKBLK.BMP";
inline constexpr const char* RedRanks = "CRANKRED.BMP";
inline constexpr const char* Mask = "CMASK.BMP";
inline constexpr const char* Back = "CBACK.BMP";
inline constexpr const char* JokerCard = "CJOKER.BMP";
inline constexpr const char* EmptySlot = "CEMPTY.BMP";
}  // namespace card_file

}  // namespace kezzo
