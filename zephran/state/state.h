// The slot machine's shared state: program strings, bank and statistics, theme, wager, spin and sound state.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zephran {

// Theme record: fixed-length text fields padded with blanks.
struct ThemeRecord {
    std::string Name;      // 30 characters
    std::string Title;     // 30
    std::string PicFile;   // 8
    std::string PicFile2;  // 8
};

struct SharedState {
    // Program strings
    std::string CRLF;
    std::string AppPath;
    std::string ProductName;
    std::string Version;
    std::string AboutText;

    // Bank and statistics; the per-game arrays are indexed by GameNum (slot 3 unused)
    float Credits = 0;
    float Bankroll = 0;
    std::array<float, 4> Wagers{};
    std::array<float, 4> Winnings{};
    std::array<std::int32_t, 4> Spins{};
    std::array<float, 4> Jackpot{};

    // Theme in play
    std::int16_t GameNum = 0;
    std::int16_t FlagSet = 0;
    std::int16_t KeepCredits = 0;
    ThemeRecord GameInfo;
    std::array<std::int16_t, 8> PayoffMultiplier{};
    std::array<std::array<std::int16_t, 29>, 4> WheelSymbols{};  // wheel by strip position
    std::string PicPath;
    std::string PicPath2;

    // Wager and display settings
    float Bet = 0;
    std::string BetText;
    std::int16_t BetTextColor = 0;
    float MaxWager = 0;
    std::int16_t Wager = 0;
    std::int16_t LastWager = 0;
    std::int16_t LabelColor = 0;

    // Spin and play state. SpinFrames[frame][field][slot]: field 0 window x, 1 window y,
    // 2 source row in the wheel strip; wheels use slots 3, 4, 5; frame 130 is the rest frame.
    std::int16_t WheelX = 0;
    std::int16_t WheelY = 0;
    std::array<std::array<std::array<std::int16_t, 10>, 4>, 132> SpinFrames{};
    std::array<std::int16_t, 10> StopPos{};
    std::int16_t SpinDelay = 0;
    std::int16_t WinMultiplier = 0;
    std::int16_t WinRow = 0;
    std::int16_t FreeSpins = 0;
    std::int16_t SpinTilWin = 0;
    std::int16_t HandleReady = 0;

    // Sound
    std::int16_t SoundOn = 0;
    std::vector<std::uint8_t> WaveStop;
    std::vector<std::uint8_t> WaveSpin;
    std::vector<std::uint8_t> WaveLight;
    std::vector<std::uint8_t> WaveCredit;

    // Banner
    std::string BannerText;
    std::string NewBannerText;
    std::int16_t BannerDirty = 0;

    // Saved games: slot chosen in the Load dialog, -1 for none
    std::int16_t LoadSlot = -1;
};

// The one instance; it starts zeroed and lives for the whole run.
extern SharedState G;

}  // namespace zephran
