// What the two card tables build alike: the coin column and the small control helpers.
#pragma once

#include "form.h"

#include <array>
#include <functional>
#include <string>

namespace kezzo {

constexpr plat::Color TableYellow = plat::rgb(255, 255, 0);

// A caption in the tables' font (MS Sans Serif unless named), yellow unless told.
plat::Label* tableLabel(plat::Form* form, int x, int y, int w, int h, double points, const std::string& text = {},
                        plat::Color colour = TableYellow, const std::string& font = "MS Sans Serif");
// A picture drawn at w x h whatever its own size.
plat::ImageBox* tablePicture(plat::Form* form, int x, int y, int w, int h, const std::string& file);
// A picture at its own size in a 32 x 32 place that stays clickable when the picture is missing.
plat::ImageBox* tableTile(plat::Form* form, int x, int y, const std::string& file);
// A table button in bold 8.25 pt.
plat::Button* tableButton(plat::Form* form, int x, int y, int w, int h, const std::string& text);

// The bet column: five coin tiles (0..4) and their lit twins (5..9). A lit tile's twin takes its
// place in the column and the tile itself waits off the window; one tile is lit at a time.
class CoinColumn {
public:
    struct Layout {
        int x;                 // the column once the table has loaded
        int createdX;          // where the unlit tiles stand until then
        std::array<int, 5> y;
        std::string tile;      // picture names: tile + "1".."5" + ".BMP"
        std::string litTile;
        bool stretched;        // tiles drawn at 32 x 32, or at their own size in a 32 x 32 place
    };
    static constexpr int OffWindow = 2000;

    CoinColumn() = default;
    // Builds the ten tiles on the form; a click on tile k calls onClick(k).
    CoinColumn(plat::Form* form, const Layout& layout, const std::function<void(int)>& onClick);

    // Lights one tile (0..4); the tile that was lit goes back.
    void light(int tile);
    // Puts a tile (0..4) in the column unlit and its twin off the window.
    void unlight(int tile);

    std::array<plat::ImageBox*, 10> Image{};
    std::array<int, 6> CoinLit{};  // 1..5, 1 where lit

private:
    int x_ = 0;
    std::array<int, 5> y_{};
};

}  // namespace kezzo
