/*
 * Turns game values into fixed-width text records and back, and works out which bytes a save has
 * to write; it does no file access itself. Saving runs fillForSave on a record and hands it to
 * saveWrite; loading runs recordFromFile and then readForLoad. The creation records serve both as
 * a new file's content and as the filler for a file cut short. Numbers are limited on writing to
 * fit their fields and checked again on reading, since a file may hold any text.
 */
#include "saverecord.h"

#include "bets.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace zephran {

namespace {

// The eight one-character fields a save leaves as they are.
constexpr int ReservedZeroFirst = 103, ReservedZeroLast = 108;
constexpr int ReservedOneA = 111, ReservedOneB = 112;

const std::string CRLF = "\r\n";

double powerOfTen(int exponent) { return std::pow(10.0, exponent); }

// Strips only the space character; text of nothing but spaces gives an empty string.
std::string trimSpaces(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// A whole number as a record index: rounded to the nearest (halves to even), as an Integer
// argument is; a number that names no item of the group gives its default item.
int menuIndex(double value, int itemCount, int fallback) {
    const double index = std::nearbyint(value);
    // The range is tested on the double, so a huge value never reaches the cast to int. With three
    // items, 1.5 rounds to 2 and is kept, while 2.6 rounds to 3 and gives the fallback.
    return index >= 0 && index < itemCount ? int(index) : fallback;
}

}  // namespace

// Cuts or pads to exactly 515 bytes, so every field offset lies inside the record.
SaveRecord::SaveRecord(std::string bytes) : bytes_(std::move(bytes)) { bytes_.resize(RecordSize, ' '); }

// The replacement has exactly the field's width, so the record's length and the other fields'
// offsets never shift.
void SaveRecord::set(Field f, const std::string& text) {
    std::string padded = text.substr(0, std::size_t(f.width));
    padded.resize(std::size_t(f.width), ' ');
    bytes_.replace(std::size_t(f.offset), std::size_t(f.width), padded);
}

std::string SaveRecord::get(Field f) const { return bytes_.substr(std::size_t(f.offset), std::size_t(f.width)); }

SaveRecord creationRecord(int slot) {
    SaveRecord r;
    r.set(field::SlotName, "Game Slot #" + std::to_string(slot + 1));
    r.set(field::Credits, "500");
    r.set(field::Bankroll, "500");
    r.set(field::Wagers, "0");
    r.set(field::Winnings, "0");
    r.set(field::Jackpot, "50");
    r.set(field::Spins, "0");
    r.set(field::LastWager, "0");
    for (int offset = ReservedZeroFirst; offset <= ReservedZeroLast; ++offset) r.set({offset, 1}, "0");
    r.set(field::BetIndex, std::to_string(DefaultBetIndex));
    r.set({ReservedOneA, 1}, "1");
    r.set({ReservedOneB, 1}, "1");
    r.set(field::DigitColor, std::to_string(DefaultDigitColor));
    r.set(field::SpinSpeed, std::to_string(DefaultSpinSpeed));
    r.set(field::Reserved, "");
    return r;
}

std::string creationFile() {
    std::string file;
    for (int k = 0; k < SlotCount; ++k) file += creationRecord(k).bytes() + CRLF;
    return file;
}

void fillForSave(SaveRecord& record, const SaveValues& v) {
    record.set(field::Jackpot, formatDecimal(v.jackpot, field::Jackpot.width));
    record.set(field::SlotName, v.name);
    record.set(field::Credits, formatDecimal(v.credits, field::Credits.width));
    record.set(field::Bankroll, formatDecimal(v.bankroll, field::Bankroll.width));
    record.set(field::Wagers, formatDecimal(v.wagers, field::Wagers.width));
    record.set(field::Winnings, formatDecimal(v.winnings, field::Winnings.width));
    record.set(field::Spins, formatWhole(v.spins, field::Spins.width));
    record.set(field::LastWager, formatWhole(v.lastWager, field::LastWager.width));
    // The field is two characters wide, so set() adds a space after the digit, which leniently()
    // skips on loading.
    record.set(field::BetIndex, formatWhole(v.betIndex, 1));
    record.set(field::DigitColor, formatWhole(v.digitColor, 1));
    record.set(field::SpinSpeed, formatWhole(v.spinSpeed, 1));
    record.set(field::Reserved, "");
}

LoadedValues readForLoad(const SaveRecord& record) {
    auto number = [&](Field f) { return leniently(record.get(f)); };
    LoadedValues v;
    // Values no running game reaches read as the nearest one it does.
    v.credits = float(std::max(0.0, number(field::Credits)));
    v.bankroll = float(number(field::Bankroll));
    v.wagers = float(number(field::Wagers));
    v.winnings = float(number(field::Winnings));
    v.jackpot = float(std::max(double(LowestJackpot), number(field::Jackpot)));
    // Six characters hold at most 999999, so the cast cannot overflow.
    v.spins = std::int32_t(std::nearbyint(number(field::Spins)));
    v.betIndex = menuIndex(number(field::BetIndex), 3, DefaultBetIndex);
    // Needs betIndex from the line above: a stored 7 becomes 5 at the $5 bet, and a stored 30
    // becomes 15.
    v.lastWager = std::int16_t(reachableWager(number(field::LastWager), v.betIndex));
    v.digitColor = menuIndex(number(field::DigitColor), 7, DefaultDigitColor);
    v.spinSpeed = menuIndex(number(field::SpinSpeed), 4, DefaultSpinSpeed);
    return v;
}

std::string slotName(const SaveRecord& record) { return trimSpaces(record.get(field::SlotName)); }

SaveRecord recordFromFile(const std::string& bytesRead, int slot) {
    const std::string held = bytesRead.substr(0, std::size_t(RecordSize));
    // held is never longer than a record, so the substr start is valid; with no bytes read, the
    // whole creation record results.
    return SaveRecord(held + creationRecord(slot).bytes().substr(held.size()));
}

FileWrite saveWrite(const std::string& fileBytes, int slot, const SaveRecord& record) {
    const std::int64_t offset = slotOffset(slot);
    const auto fileSize = std::int64_t(fileBytes.size());
    if (fileSize >= SaveFileSize) return {offset, record.bytes()};
    std::string image = fileBytes + creationFile().substr(std::size_t(fileSize));
    image.replace(std::size_t(offset), std::size_t(RecordSize), record.bytes());
    // With 1000 bytes present and slot 3 at offset 1551, writing starts at 1000 and runs to 5170,
    // leaving no gap. For slot 0 it starts at 0.
    const std::int64_t start = std::min(offset, fileSize);
    return {start, image.substr(std::size_t(start))};
}

std::string formatDecimal(double value, int width) {
    const double maxCents = powerOfTen(width - 1) - 1;     // 9999999.99 in ten characters
    const double minCents = -(powerOfTen(width - 2) - 1);  // the sign takes one character
    // Rounding to whole cents comes before the split, so 1.999 gives 200 cents and "2.00". NaN is
    // replaced first because clamp would let it through to the integer cast.
    double cents = std::isnan(value) ? 0 : std::round(value * 100);
    cents = std::clamp(cents, minCents, maxCents);
    const auto whole = static_cast<long long>(std::fabs(cents));
    std::string fraction = std::to_string(whole % 100);
    // Keeps two decimals: 305 cents give "3.05", not "3.5".
    if (fraction.size() < 2) fraction.insert(0, "0");
    return (cents < 0 ? "-" : "") + std::to_string(whole / 100) + "." + fraction;
}

std::string formatWhole(std::int64_t value, int width) {
    const auto maxValue = static_cast<std::int64_t>(powerOfTen(width) - 1);
    // The sign costs one digit: width 6 allows -99999 to 999999, and width 1 allows 0 to 9, so a
    // negative index is written as 0.
    const auto minValue = -static_cast<std::int64_t>(powerOfTen(width - 1) - 1);
    return std::to_string(std::clamp(value, minValue, maxValue));
}

// Collects the usable characters first and converts them afterwards: "1 2x3" gives 12, "1-2" gives
// 1, and a lone "-" or "." gives 0.
double leniently(const std::string& text) {
    std::string number;
    bool digits = false, point = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') continue;
        if ((c == '-' || c == '+') && number.empty()) {
            number += c;
        } else if (c >= '0' && c <= '9') {
            number += c;
            digits = true;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0.0;
    // from_chars accepts a leading minus but not a plus.
    if (number[0] == '+') number.erase(0, 1);
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);  // locale-independent
    return value;
}

}  // namespace zephran
