/*
 * Holds the shared state and gives it its starting values.
 */
#include "state.h"

#include "files.h"

namespace kezzo {

SharedState G;

void InitSharedState(const std::string& programFolder) {
    // Resets every field, counters included, so it has to come before the assignments below.
    G = SharedState{};
    plat::setAppPath(programFolder);
    // Read back after setAppPath and needed by the bitmap paths built at the end.
    G.AppPath = plat::AppPath();
    G.CRLF = "\r\n";
    G.ProductName = "Kezzo Video Poker and Blackjack";
    G.Version = "4.1";
    G.AboutText =
        "Video poker and blackjack machine simulation games--just like those found in casinos.  "
        "Includes wacky sound effects that put a smile on your face even when you lose.";
    G.Borrowed = 0;
    G.GameType = "Jacks";
    G.SoundOn = 1;
    G.Credits = 100;
    G.DeckSize = ShoeSize;
    G.JacksBmp = G.AppPath + "/_JACKS.BMP";
    G.JokerBmp = G.AppPath + "/_JOKER.BMP";
    G.DeuceBmp = G.AppPath + "/_DEUCE.BMP";
}

}  // namespace kezzo
