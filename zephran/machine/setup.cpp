/*
 * Prepares the theme described by G.GameInfo: banner text and file paths first, then the wheels
 * and the bank. BuildWheels relies on the paths SetUpGame has put in G, and on the machine window,
 * whose Picture2 and Picture3 receive the symbol sheets.
 */
#include "setup.h"

#include "app.h"
#include "custombanner.h"
#include "files.h"
#include "msgbox.h"
#include "graphics.h"
#include "slots.h"
#include "state.h"
#include "themes.h"

namespace zephran {

// A banner file that exists but cannot be read gets the same welcome text as a missing one.
void ReadBannerText() {
    const std::string path = plat::dataPath(trimmed(G.GameInfo.PicFile) + ".BAN");
    if (plat::fileExists(path)) {
        if (const auto bytes = plat::readAt(path, 0, std::size_t(MaxBannerFileLength))) {
            G.BannerText.assign(bytes->begin(), bytes->end());
            return;
        }
    }
    G.BannerText = "Welcome to " + trimmed(G.GameInfo.Name) + "!";
}

void SetUpGame() {
    ReadBannerText();
    G.PicPath = plat::dataPath(trimmed(G.GameInfo.PicFile) + ".BMP");
    G.PicPath2 = plat::dataPath(trimmed(G.GameInfo.PicFile2) + ".BMP");
    // The small sheet is optional: an empty PicPath2 makes BuildWheels skip it and leave Picture3
    // as it was.
    if (!plat::fileExists(G.PicPath2)) G.PicPath2.clear();
    BuildWheels();
    ResetBank();
    G.BannerDirty = 0;
}

void reportUnreadablePicture(const std::string& path) {
    plat::msgBox("The picture file " + path + " is missing or cannot be read.", plat::MsgButtons::OK,
                 plat::MsgIcon::Exclamation, "Zephran Slots");
}

void BuildWheels() {
    Graphics& gr = graphics();
    Slots& w = *slotsWindow();
    for (auto& strip : gr.SlotWheel) strip.fill(plat::rgb(255, 255, 255));
    if (!loadWhole(w.Picture2, G.PicPath, symbolSheetWidth(SymbolSize), symbolSheetHeight(SymbolSize))) {
        reportUnreadablePicture(G.PicPath);
        plat::endProgram(1);
    }
    if (!G.PicPath2.empty() &&
        !loadWhole(w.Picture3, G.PicPath2, symbolSheetWidth(SmallSymbolSize), symbolSheetHeight(SmallSymbolSize))) {
        reportUnreadablePicture(G.PicPath2);
        plat::endProgram(1);
    }

    // The strip is chosen from the values at this moment; later changes to them do not repaint the
    // wheels.
    const bool bonus = bonusStripInUse(G.GameNum, G.FreeSpins, G.SpinTilWin);
    for (int wheel = 0; wheel < 3; ++wheel) {
        const std::string& strip = wheelStrip(G.GameNum, wheel, bonus);
        // Strips are strings of digits, so '4' becomes symbol 4; each needs at least StripLength
        // characters.
        for (int k = 0; k < StripLength; ++k) G.WheelSymbols[wheel][k] = std::int16_t(strip[k] - '0');
        for (const StripCopy& c : stripPaintPlan(strip)) {
            plat::bitBlt(gr.SlotWheel[wheel], 0, c.dstRow, SymbolSize, c.rows, w.Picture2,
                         sheetX(c.symbol, SymbolSize), sheetY(c.symbol, SymbolSize) + c.srcRow);
        }
    }
    const auto& rows = payMultipliers(G.GameNum);
    // Game 0 fills rows 0 to 6 and leaves PayoffMultiplier[7] untouched; other games fill 0 to 7.
    const int lastRow = G.GameNum == 0 ? 6 : 7;
    for (int r = 0; r <= lastRow; ++r) G.PayoffMultiplier[r] = rows[r];
}

}  // namespace zephran
