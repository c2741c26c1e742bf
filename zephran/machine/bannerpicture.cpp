/*
 * Serves a picture from one of two sources: a whole copy given to assign, or text that is drawn in
 * sections when copyTo or pixel first needs them. draw only records the tile, text and colours;
 * section then finds a kept section or has drawSection paint one. Both draw and assign drop the
 * kept sections first, so old content is not shown. draw leaves the width alone, so the caller
 * sets it with resize.
 */
#include "bannerpicture.h"

#include <algorithm>

namespace zephran {

namespace {

constexpr int TextX = 12;
constexpr int TextY = 2;

}  // namespace

int BannerPicture::textWidth(const std::string& text) const {
    plat::Surface probe;
    probe.font() = font_;
    return probe.textWidth(text);
}

void BannerPicture::draw(const plat::Surface& tile, const std::string& text, plat::Color shadow, plat::Color front) {
    dropSections();
    // copyTo and pixel prefer whole_ to the sections, so it must be emptied for the text to show.
    whole_ = plat::Surface();
    tile_ = plat::Surface(tile.width(), tile.height());
    plat::bitBlt(tile_, 0, 0, tile.width(), tile.height(), tile, 0, 0);
    text_ = plat::TextLine(text, font_);
    shadow_ = shadow;
    front_ = front;
}

void BannerPicture::assign(const plat::Surface& picture) {
    dropSections();
    text_ = plat::TextLine();
    whole_ = plat::Surface(picture.width(), picture.height());
    plat::bitBlt(whole_, 0, 0, picture.width(), picture.height(), picture, 0, 0);
    width_ = picture.width();
}

void BannerPicture::copyTo(plat::Surface& target, int x, int y, int column, int columns) {
    if (!whole_.isNull()) {
        plat::bitBlt(target, x, y, columns, Height, whole_, column, 0);
        return;
    }
    // Splits the copy at section borders: 280 columns from column 300 are 20 from section 0, then
    // 260 from the start of section 1.
    while (columns > 0) {
        const int index = column / SectionWidth;
        const int within = column % SectionWidth;
        const int piece = std::min(columns, SectionWidth - within);
        plat::bitBlt(target, x, y, piece, Height, section(index), within, 0);
        x += piece;
        column += piece;
        columns -= piece;
    }
}

plat::Color BannerPicture::pixel(int x, int y) {
    if (x < 0 || x >= width_ || y < 0 || y >= Height) return 0;
    if (!whole_.isNull()) return whole_.pixel(x, y);
    return section(x / SectionWidth).pixel(x % SectionWidth, y);
}

const plat::Surface& BannerPicture::section(int index) {
    auto found = std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) { return s.index == index; });
    if (found == sections_.end()) {
        // The section used longest ago makes room: after 0, 1 and 2 in that order, asking for 3
        // replaces 0. A returned reference therefore holds its content only until a later call
        // reuses that slot.
        found = std::min_element(sections_.begin(), sections_.end(),
                                 [](const Section& a, const Section& b) { return a.lastUse < b.lastUse; });
        // Set before drawing, because drawSection works out its offset from the index.
        found->index = index;
        drawSection(*found);
    }
    found->lastUse = ++uses_;
    return found->picture;
}

// The section as the whole picture would show it there: the tiles from the picture's origin,
// and the whole text at its place, clipped to the section, so that every glyph lands where
// it does in a drawing of the whole line.
void BannerPicture::drawSection(Section& s) const {
    if (s.picture.isNull()) s.picture = plat::Surface(SectionWidth, Height);
    const int left = s.index * SectionWidth;
    // Starting the tiles at the section's own left edge keeps the pattern unbroken only while
    // SectionWidth is a multiple of the tile width.
    if (!tile_.isNull())
        for (int x = 0; x < SectionWidth; x += tile_.width())
            for (int y = 0; y < Height; y += tile_.height())
                plat::bitBlt(s.picture, x, y, tile_.width(), tile_.height(), tile_, 0, 0);
    // In section 1 left is 320, so the front text starts at 12 - 320 = -308. The shadow goes
    // first, so that the front covers it.
    text_.draw(s.picture, TextX + 1 - left, TextY + 1, shadow_);
    text_.draw(s.picture, TextX - left, TextY, front_);
}

void BannerPicture::dropSections() {
    // No column gives index -1, so the sections count as empty, while their surfaces stay for
    // reuse.
    for (Section& s : sections_) s.index = -1;
}

}  // namespace zephran
