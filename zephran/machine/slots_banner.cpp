// The scrolling banner, Banner On/Off and the banner-text editor.
#include "custombanner.h"
#include "files.h"
#include "graphics.h"
#include "msgbox.h"
#include "slots.h"
#include "state.h"
#include "themes.h"

#include <algorithm>

namespace zephran {

namespace {

constexpr int BannerX = 42;
constexpr int BannerY = 222;
constexpr int BannerWidth = 280;
constexpr int TileX = 250;
constexpr int TileY = 430;
constexpr int TileSize = 10;
constexpr int ScrollStep = 10;
constexpr int StepIntervalMs = 80;
constexpr int GapSpaces = 25;
constexpr int BlankedLeft = 30;
constexpr int BlankedTiles = 31;  // x 30 to 339

// The machine picture's 10 x 10 background tile, copied out so that it can be laid on the
// window itself.
plat::Surface backgroundTile(Slots& w) {
    plat::Surface tile(TileSize, TileSize);
    plat::bitBlt(tile, 0, 0, TileSize, TileSize, w.surface(), TileX, TileY);
    return tile;
}

// Shows the picture from column `offset` on, laid end to end as often as the window needs, so
// that a picture narrower than the window, or an offset beyond a picture that has just become
// narrower, never reads outside the picture.
void showBannerAt(Slots& w, BannerPicture& picture, int offset) {
    const int width = picture.width();
    if (width <= 0) return;
    w.batch([&] {
        int column = offset % width;
        for (int shown = 0; shown < BannerWidth;) {
            const int piece = std::min(width - column, BannerWidth - shown);
            picture.copyTo(w.surface(), BannerX + shown, BannerY, column, piece);
            shown += piece;
            column = 0;
        }
    });
}

std::string bannerFile() { return plat::dataPath(trimmed(G.GameInfo.PicFile) + ".BAN"); }

void saveBannerText() {
    const std::string path = bannerFile();
    const plat::Bytes bytes(G.BannerText.begin(), G.BannerText.end());
    if (!plat::replaceFile(path, bytes)) {
        plat::msgBox("The banner text could not be saved to the file " + path + ".", plat::MsgButtons::OK,
                     plat::MsgIcon::Exclamation, "Banner Text");
    }
}

}  // namespace

void Slots::MakeBanner(BannerPicture& picture, int frontColor, int shadowColor, const std::string& text) {
    picture.font().bold = true;
    picture.font().size = 10;
    const int width = picture.textWidth(text) + picture.textWidth(std::string(GapSpaces, ' '));
    picture.resize(width);
    if (G.BannerDirty != 0) return;
    G.BannerDirty = 1;
    picture.draw(backgroundTile(*this), text, plat::QBColor(shadowColor), plat::QBColor(frontColor));
}

void Slots::BannerOff() {
    Timer1.setEnabled(false);
    const plat::Surface tile = backgroundTile(*this);
    batch([&] {
        for (int i = 0; i < BlankedTiles; ++i) {
            plat::bitBlt(surface(), BlankedLeft + TileSize * i, BannerY, TileSize, TileSize, tile, 0, 0);
            plat::bitBlt(surface(), BlankedLeft + TileSize * i, BannerY + TileSize, TileSize, TileSize, tile, 0, 0);
        }
    });
}

void Slots::Timer1_Timer() {
    if (FirstTick == 1) {
        FlashLight();
        FirstTick = 0;
    }
    BannerPicture& picture = graphics().Banner;
    if (G.BannerDirty == 0) {
        MakeBanner(picture, 14, 0, G.BannerText);
        Timer1.setInterval(StepIntervalMs);
    }
    BannerOffset += ScrollStep;
    if (BannerOffset >= picture.width()) BannerOffset -= picture.width();
    showBannerAt(*this, picture, BannerOffset);
}

void Slots::mnuBanner_Click(int Index) {
    if (Index == 0) {
        mnuBanner[1]->setChecked(false);
        Timer1.setEnabled(true);
    } else {
        mnuBanner[0]->setChecked(false);
        BannerOff();
    }
    mnuBanner[Index]->setChecked(true);
}

void Slots::mnuBannerText_Click() {
    {
        CustomBanner dialog(this);
        dialog.showModal();
    }
    G.BannerText = G.NewBannerText;
    saveBannerText();
    G.BannerDirty = 0;
}

}  // namespace zephran
