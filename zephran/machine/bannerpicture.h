// The banner picture: a line of text on background tiles, drawn a section at a time as the
// banner window reaches it, so that a long text never needs a bitmap as wide as itself.
#pragma once

#include "surface.h"
#include "textline.h"

#include <array>
#include <string>

namespace zephran {

class BannerPicture {
public:
    static constexpr int Height = 20;

    int width() const { return width_; }
    int height() const { return Height; }

    plat::Font& font() { return font_; }
    int textWidth(const std::string& text) const;
    // The width the picture spans; what it shows stays as drawn.
    void resize(int width) { width_ = width; }
    // From now on the picture is `text` drawn in `front` over its `shadow`, one pixel down and
    // right, from (12, 2), on `tile` laid from (0, 0) again and again. Sections already drawn
    // are dropped first, so one drawing is held at a time.
    void draw(const plat::Surface& tile, const std::string& text, plat::Color shadow, plat::Color front);
    // A picture drawn elsewhere, shown as it is.
    void assign(const plat::Surface& picture);

    // Copies columns `column` to `column` + `columns` - 1, all rows, to (x, y) of `target`.
    void copyTo(plat::Surface& target, int x, int y, int column, int columns);
    plat::Color pixel(int x, int y);

private:
    static constexpr int SectionWidth = 320;  // a whole number of tiles, wider than the window
    static constexpr int SectionsKept = 3;    // the window's two and the start, for the wrap

    struct Section {
        int index = -1;
        unsigned lastUse = 0;
        plat::Surface picture;
    };
    const plat::Surface& section(int index);
    void drawSection(Section& s) const;
    void dropSections();

    int width_ = 0;
    plat::Font font_;
    plat::Surface tile_;
    plat::TextLine text_;
    plat::Color shadow_ = 0;
    plat::Color front_ = 0;
    plat::Surface whole_;  // a picture given by assign, in place of the text
    std::array<Section, SectionsKept> sections_;
    unsigned uses_ = 0;
};

}  // namespace zephran
