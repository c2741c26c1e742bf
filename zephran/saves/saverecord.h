// The saved-game file: ten fixed 517-byte slots of space-padded text fields, the records a new
// file holds, numbers written to fit their fields and read back leniently.
#pragma once

#include <cstdint>
#include <string>

namespace zephran {

constexpr int SlotCount = 10;
constexpr int RecordSize = 515;
constexpr int SlotSize = RecordSize + 2;  // the record and CR LF
constexpr int SaveFileSize = SlotCount * SlotSize;

constexpr std::int64_t slotOffset(int slot) { return std::int64_t(SlotSize) * slot; }

// A field of the record: its offset and width in bytes.
struct Field {
    int offset;
    int width;
};

namespace field {
constexpr Field SlotName{0, 40};
constexpr Field Credits{40, 10};
constexpr Field Bankroll{50, 10};
constexpr Field Wagers{60, 12};
constexpr Field Winnings{72, 12};
constexpr Field Jackpot{84, 10};
constexpr Field Spins{94, 6};
constexpr Field LastWager{100, 3};
constexpr Field BetIndex{109, 2};
constexpr Field DigitColor{113, 1};
constexpr Field SpinSpeed{114, 1};
constexpr Field Reserved{115, 400};
}  // namespace field

// The menu items a record falls back to when its index names no item: $5, Green, Fast.
constexpr int DefaultBetIndex = 1;
constexpr int DefaultDigitColor = 2;
constexpr int DefaultSpinSpeed = 1;

// The jackpot a game starts from, and the least it holds.
constexpr int LowestJackpot = 50;

// One 515-byte record, one byte per character.
class SaveRecord {
public:
    SaveRecord() : bytes_(RecordSize, ' ') {}
    explicit SaveRecord(std::string bytes);

    const std::string& bytes() const { return bytes_; }
    // The field's text, left-aligned and filled with spaces to its width (cut when longer).
    void set(Field f, const std::string& text);
    std::string get(Field f) const;

private:
    std::string bytes_;
};

// What a save puts into a record.
struct SaveValues {
    std::string name;  // already trimmed
    float credits = 0;
    float bankroll = 0;
    float wagers = 0;
    float winnings = 0;
    float jackpot = 0;
    std::int32_t spins = 0;
    std::int16_t lastWager = 0;
    int betIndex = 0;
    int digitColor = 0;
    int spinSpeed = 0;
};

// What a load takes from a record; the indexes always name an existing menu item, and credits,
// jackpot and last wager lie within what a running game reaches (the last wager: whole coins of
// the loaded bet, at most its maximum wager).
struct LoadedValues {
    float credits = 0;
    float bankroll = 0;
    float wagers = 0;
    float winnings = 0;
    float jackpot = 0;
    std::int32_t spins = 0;
    std::int16_t lastWager = 0;
    int betIndex = DefaultBetIndex;
    int digitColor = DefaultDigitColor;
    int spinSpeed = DefaultSpinSpeed;
};

// The record of slot k in a newly created file ("Game Slot #1" ... "Game Slot #10").
SaveRecord creationRecord(int slot);
// A whole new file: the ten creation records, each followed by CR LF.
std::string creationFile();

// Sets every field a save writes; the eight one-character reserved fields keep what the
// record held.
void fillForSave(SaveRecord& record, const SaveValues& values);
LoadedValues readForLoad(const SaveRecord& record);
// The slot's name as the dialog shows it: without leading and trailing spaces.
std::string slotName(const SaveRecord& record);

// Reading slot k from the bytes found at its offset: a record cut short (or missing) reads as
// the bytes there, followed by the rest of the slot's creation record.
SaveRecord recordFromFile(const std::string& bytesRead, int slot);

// What a save writes into a file that holds the given bytes. When the file is whole, just the
// record at its offset. A file cut short is completed to its ten slots at the same time: every
// byte it holds stays, what is missing comes from a new file's bytes, and then the saved record
// goes in; the one contiguous write starts at the saved record or at the end of the file,
// whichever comes first, and rewrites any byte on the way with its own value.
struct FileWrite {
    std::int64_t offset;
    std::string bytes;
};
FileWrite saveWrite(const std::string& fileBytes, int slot, const SaveRecord& record);

// "######0.00"-style: two decimals, rounded half away from zero; a value too large for the
// width becomes the largest one that fits.
std::string formatDecimal(double value, int width);
// "#####0"-style whole numbers, clamped the same way.
std::string formatWhole(std::int64_t value, int width);
// The lenient conversion: spaces skipped, reading stops at the first character that cannot
// continue the number, no digits read as 0.
double leniently(const std::string& text);

}  // namespace zephran
