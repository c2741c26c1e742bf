/*
 * Builds labels, pictures and buttons on a form for the card tables, and runs the column of coin
 * tiles on top of them. A CoinColumn creates its ten pictures once and afterwards only moves them,
 * with CoinLit recording which tile is lit.
 */
#include "tableparts.h"

#include "screens.h"

namespace kezzo {

plat::Label* tableLabel(plat::Form* form, int x, int y, int w, int h, double points, const std::string& text,
                        plat::Color colour, const std::string& font) {
    auto* label = form->addCaption(x, y, w, h);
    label->setFontSpec(font, points);
    label->setForeColor(colour);
    label->setCaption(text);
    return label;
}

plat::ImageBox* tablePicture(plat::Form* form, int x, int y, int w, int h, const std::string& file) {
    auto* image = form->addStretchedImage(x, y, w, h);
    image->setPicture(loadPicture(file));
    return image;
}

plat::ImageBox* tableTile(plat::Form* form, int x, int y, const std::string& file) {
    auto* image = form->addImage(x, y);
    image->setPicture(loadPicture(file));
    // Sized after the picture is set, so the 32 x 32 place holds whatever was loaded.
    image->resize(32, 32);
    return image;
}

plat::Button* tableButton(plat::Form* form, int x, int y, int w, int h, const std::string& text) {
    auto* button = form->addButton(x, y, w, h, text);
    button->setFont(plat::formFont("MS Sans Serif", 8.25, true));
    return button;
}

CoinColumn::CoinColumn(plat::Form* form, const Layout& layout, const std::function<void(int)>& onClick)
    : x_(layout.x), y_(layout.y) {
    for (int k = 0; k < 10; ++k) {
        const bool lit = k >= 5;
        // For k = 7 this gives the lit twin of tile 2, litTile + "3.BMP", which starts off the
        // window.
        const std::string file = (lit ? layout.litTile : layout.tile) + std::to_string(k % 5 + 1) + ".BMP";
        const int x = lit ? OffWindow : layout.createdX;
        const int y = y_[std::size_t(k % 5)];
        auto* image = layout.stretched ? tablePicture(form, x, y, 32, 32, file) : tableTile(form, x, y, file);
        // The handler is copied into the closure because it is called long after the constructor
        // has returned.
        image->onClick = [onClick, k] { onClick(k); };
        Image[std::size_t(k)] = image;
    }
}

// Lighting tile 2 moves Image[2] away, puts Image[7] in its place and sets CoinLit[3]; CoinLit
// counts from 1, the tiles from 0.
void CoinColumn::light(int tile) {
    for (int j = 0; j < 5; ++j)
        if (CoinLit[std::size_t(j + 1)] == 1) unlight(j);
    Image[std::size_t(tile)]->move(OffWindow, y_[std::size_t(tile)]);
    Image[std::size_t(tile + 5)]->move(x_, y_[std::size_t(tile)]);
    CoinLit[std::size_t(tile + 1)] = 1;
}

// Also brings a tile from its createdX position into the column at x_, whether or not it was lit.
void CoinColumn::unlight(int tile) {
    Image[std::size_t(tile)]->move(x_, y_[std::size_t(tile)]);
    Image[std::size_t(tile + 5)]->move(OffWindow, y_[std::size_t(tile)]);
    CoinLit[std::size_t(tile + 1)] = 0;
}

}  // namespace kezzo
