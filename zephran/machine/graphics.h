// The hidden picture store: wheel strips, digit strips, lever, jackpot light and banner pictures.
#pragma once

#include "bannerpicture.h"
#include "surface.h"

#include <array>
#include <string>

namespace zephran {

struct Graphics {
    std::array<plat::Surface, 3> SlotWheel;  // 64 x 1980 each
    std::array<plat::Surface, 7> Image1;     // digit strips: blue, cyan, green, purple, red, white, yellow
    plat::Surface Digits;                    // strip of the current digit colour
    plat::Surface Digital;                   // large red jackpot digits
    std::array<plat::Surface, 2> Handle;     // lever at rest, background patch
    std::array<plat::Surface, 3> Image2;     // jackpot light: unlit, lit left, lit right
    BannerPicture Banner;                    // the banner text, 20 rows high
    plat::Surface Cabinet;                   // the machine window's background picture
    plat::Surface Title;                     // the title picture
    plat::Surface Icon;                      // the program icon

    // Loads the fixed pictures from the program folder. On failure returns false with the
    // name of the file that could not be read.
    bool Load(std::string& failedFile);
};

// Loads a picture file that holds at least the given size and all of its rows; otherwise
// false and the picture unchanged.
bool loadWhole(plat::Surface& picture, const std::string& path, int minWidth, int minHeight);
// The size a theme's symbol sheet needs: three 64-pixel cells a row, as many rows as the
// strips' symbols fill; and the small sheet's, in 32-pixel cells.
int symbolSheetWidth(int cell);
int symbolSheetHeight(int cell);

// The store, loaded by its first use.
Graphics& graphics();

// File names of the fixed pictures.
namespace picture_file {
inline const char* Cabinet = "CABINET.BMP";
inline const char* Lever = "LEVER.BMP";
inline const char* LeverPatch = "LEVERBG.BMP";
inline const char* Digital = "DIGITAL.BMP";
inline const char* Title = "TITLE.BMP";
inline const char* Icon = "ZICON.BMP";
std::string digitStrip(int colour);  // DIGITS0.BMP .. DIGITS6.BMP
std::string light(int index);        // LIGHT0.BMP .. LIGHT2.BMP
}  // namespace picture_file

}  // namespace zephran
