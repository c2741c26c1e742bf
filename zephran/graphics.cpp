/*
 * Keeps the program's shared pictures in one store, which graphics() creates at its first call.
 * Load reads the fixed pictures from files and makes blank surfaces for the wheel strips and the
 * banner.
 */
#include "graphics.h"

#include "files.h"

namespace zephran {

namespace picture_file {
std::string digitStrip(int colour) { return "DIGITS" + std::to_string(colour) + ".BMP"; }
std::string light(int index) { return "LIGHT" + std::to_string(index) + ".BMP"; }
}  // namespace picture_file

Graphics& graphics() {
    static Graphics store;
    return store;
}

bool Graphics::Load(std::string& failedFile) {
    auto load = [&](plat::Surface& picture, const std::string& name) {
        // The first failure skips the remaining files, so failedFile names the first one that
        // failed. The caller must pass it in empty, or nothing is read and Load returns false.
        if (!failedFile.empty()) return;
        if (!picture.load(plat::dataPath(name))) failedFile = plat::dataPath(name);
    };
    load(Cabinet, picture_file::Cabinet);
    load(Handle[0], picture_file::Lever);
    load(Handle[1], picture_file::LeverPatch);
    load(Digital, picture_file::Digital);
    load(Title, picture_file::Title);
    load(Icon, picture_file::Icon);
    for (int i = 0; i < 7; ++i) load(Image1[i], picture_file::digitStrip(i));
    for (int i = 0; i < 3; ++i) load(Image2[i], picture_file::light(i));
    for (auto& wheel : SlotWheel) wheel = plat::Surface(64, 1980);
    Banner = plat::Surface(280, 20);
    return failedFile.empty();
}

}  // namespace zephran
