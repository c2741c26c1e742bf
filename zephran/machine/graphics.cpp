/*
 * Loads the fixed pictures into one shared store and works out how big a theme's symbol sheet must
 * be. Load fills the cabinet, lever, digit, title, icon and light pictures from files but only
 * sizes the wheel strips and the banner, which BuildWheels and MakeBanner paint later.
 */
#include "graphics.h"

#include "files.h"
#include "themes.h"

#include <algorithm>

namespace zephran {

namespace picture_file {
std::string digitStrip(int colour) { return "DIGITS" + std::to_string(colour) + ".BMP"; }
std::string light(int index) { return "LIGHT" + std::to_string(index) + ".BMP"; }
}  // namespace picture_file

bool loadWhole(plat::Surface& picture, const std::string& path, int minWidth, int minHeight) {
    if (!plat::bitmapFileWhole(path)) return false;
    // Loading into a temporary keeps the caller's picture untouched when the file fails or is too
    // small.
    plat::Surface loaded;
    if (!loaded.load(path) || loaded.width() < minWidth || loaded.height() < minHeight) return false;
    picture.assign(loaded);
    return true;
}

int symbolSheetWidth(int cell) { return 3 * cell; }

int symbolSheetHeight(int cell) {
    int last = 0;
    for (int t = 0; t < ThemeCount; ++t)
        for (int wheel = 0; wheel < 3; ++wheel)
            for (bool bonus : {false, true})
                for (char symbol : wheelStrip(theme(t).gameNum, wheel, bonus)) last = std::max(last, symbol - '0');
    // Symbols sit three to a row from 0, so a highest symbol of 7 gives 7 / 3 + 1 = 3 rows, 192
    // pixels with 64-pixel cells.
    return (last / 3 + 1) * cell;
}

Graphics& graphics() {
    static Graphics store;
    return store;
}

bool Graphics::Load(std::string& failedFile) {
    auto load = [&](plat::Surface& picture, const std::string& name, int width, int height) {
        // The first failure stops the later loads, so failedFile must be empty on entry and ends
        // up naming that file.
        if (!failedFile.empty()) return;
        if (!loadWhole(picture, plat::dataPath(name), width, height)) failedFile = plat::dataPath(name);
    };
    load(Cabinet, picture_file::Cabinet, 353, 522);
    load(Handle[0], picture_file::Lever, 102, 226);
    load(Handle[1], picture_file::LeverPatch, 103, 72);
    load(Digital, picture_file::Digital, 362, 42);
    load(Title, picture_file::Title, 200, 127);
    load(Icon, picture_file::Icon, 32, 32);
    for (int i = 0; i < 7; ++i) load(Image1[i], picture_file::digitStrip(i), 181, 21);
    for (int i = 0; i < 3; ++i) load(Image2[i], picture_file::light(i), 32, 41);
    for (auto& wheel : SlotWheel) wheel = plat::Surface(64, 1980);
    Banner.assign(plat::Surface(280, BannerPicture::Height));
    return failedFile.empty();
}

}  // namespace zephran
