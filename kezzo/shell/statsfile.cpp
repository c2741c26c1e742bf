/*
 * Works out the new content of the statistics file in memory; reading and storing the bytes is
 * left to the caller. A visit goes through addVisit, which takes the game's block, reads each
 * field as a number, adds the amount and writes the field back as text of fixed width.
 */
#include "statsfile.h"

#include <algorithm>

namespace kezzo::stats {

Block blockOf(const std::string& gameType) {
    if (gameType == "BJ") return {1, 5};
    if (gameType == "Jacks") return {31, 10};
    if (gameType == "Joker") return {86, 12};
    if (gameType == "Deuces") return {151, 11};
    // A counter number of -1 marks an unknown game, and addVisit then returns the file unchanged.
    return {0, -1};
}

std::int64_t readField(const Bytes& file, int position) {
    const std::size_t begin = std::size_t(position - 1);
    const std::size_t end = std::min(file.size(), begin + FieldWidth);
    bool negative = false, started = false;
    std::int64_t value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const std::uint8_t c = file[i];
        if (c == ' ') continue;
        if (c == '-' && !started) {
            negative = started = true;
        } else if (c >= '0' && c <= '9') {
            started = true;
            value = value * 10 + (c - '0');
        } else {
            // Zero bytes end up here too, so a field that was only padded reads as 0.
            break;
        }
    }
    return negative ? -value : value;
}

std::string formatField(std::int64_t value) {
    // Clamping to at most five characters keeps the padding length below from wrapping: 100250
    // becomes "99999", -12 becomes "  -12".
    const std::string digits = std::to_string(std::clamp(value, FieldMin, FieldMax));
    return std::string(std::size_t(FieldWidth) - digits.size(), ' ') + digits;
}

Bytes addVisit(Bytes file, const Block& block, const std::vector<std::int64_t>& amounts) {
    if (block.counters < 0) return file;
    if (file.size() < 10) {
        file.clear();
        for (int k = 0; k < FieldCount; ++k) {
            const std::string zero = formatField(0);
            file.insert(file.end(), zero.begin(), zero.end());
        }
    }
    // Row 0 is the winnings, so amounts must hold counters + 1 entries.
    for (int row = 0; row <= block.counters; ++row) {
        const int position = rowPosition(block, row);
        const std::string field = formatField(readField(file, position) + amounts[std::size_t(row)]);
        const std::size_t at = std::size_t(position - 1);
        if (file.size() < at + FieldWidth) file.resize(at + FieldWidth, 0);
        std::copy(field.begin(), field.end(), file.begin() + std::ptrdiff_t(at));
    }
    return file;
}

}  // namespace kezzo::stats
