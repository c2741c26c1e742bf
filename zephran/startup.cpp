#include "startup.h"

#include "app.h"
#include "files.h"
#include "graphics.h"
#include "help.h"
#include "msgbox.h"
#include "setup.h"
#include "slots.h"
#include "sound.h"
#include "state.h"
#include "themes.h"

namespace zephran {

namespace {

const char* const Description =
    "ZEPHRAN SLOTS is a collection of 3 slot machine games: ZEPHRAN, DUZED uzu ZIVO and DIZID aru DODARUV Slots.  "
    "Each of the games are fun and exciting and will keep you entertained for hours.  All 3 games are played from a "
    "standard 3 wheel slot machine but have different graphics and payoff combinations. ";
const char* const ClosingNotice = "Veltrane Software wishes you good luck at the wheels!";

// Every picture the machine cannot run without, checked before anything is written.
bool picturesReadable() {
    std::string failed;
    if (!graphics().Load(failed)) {
        reportUnreadablePicture(failed);
        return false;
    }
    plat::Surface sheet;
    const std::string firstSheet = plat::dataPath(std::string(theme(0).picFile) + ".BMP");
    if (!loadWhole(sheet, firstSheet, symbolSheetWidth(SymbolSize), symbolSheetHeight(SymbolSize))) {
        reportUnreadablePicture(firstSheet);
        return false;
    }
    // The small tiles are optional, but a file that is there must be whole.
    const std::string firstTiles = plat::dataPath(std::string(theme(0).picFile2) + ".BMP");
    if (plat::fileExists(firstTiles) &&
        !loadWhole(sheet, firstTiles, symbolSheetWidth(SmallSymbolSize), symbolSheetHeight(SmallSymbolSize))) {
        reportUnreadablePicture(firstTiles);
        return false;
    }
    return true;
}

}  // namespace

std::vector<std::uint8_t> LoadWaveFile(const std::string& name) {
    const std::string path = plat::dataPath(name);
    // A missing file is created empty, and a file too large to be a sound is left as it is
    // unread; either sound then stays silent for the run.
    if (!plat::touchFile(path)) return {};
    return plat::readFile(path, plat::sound::MaxWaveBytes).value_or(std::vector<std::uint8_t>{});
}

Slots* StartUp(const std::string& programFolder) {
    G = SharedState{};
    G.CRLF = "\r\n";
    plat::setAppPath(programFolder);
    G.AppPath = plat::AppPath();
    G.ProductName = "Zephran Slots";
    G.Version = "1.2";
    G.AboutText = std::string(Description) + G.CRLF + G.CRLF + ClosingNotice;
    G.MaxWager = 3;
    plat::help::setHelpFile(plat::dataPath("ZEPHRAN.HLP"));
    G.SoundOn = 1;
    G.SpinDelay = 25;
    G.Wager = 0;
    G.LastWager = 0;
    G.HandleReady = 1;

    if (!picturesReadable()) return nullptr;

    G.WaveStop = LoadWaveFile("MEGA6.WAV");
    G.WaveSpin = LoadWaveFile("MEGA9.WAV");
    G.WaveLight = LoadWaveFile("MEGA8.WAV");
    G.WaveCredit = LoadWaveFile("MEGAG.WAV");

    Graphics& gr = graphics();
    gr.Digits.assign(gr.Image1[2]);

    auto* machine = new Slots;
    machine->Form_Load();
    machine->Image1->setPicture(gr.Image2[0]);
    return machine;
}

int Main(const std::string& programFolder) {
    Slots* machine = StartUp(programFolder);
    if (!machine) return 1;
    machine->showModal();
    plat::endProgram();
}

}  // namespace zephran
