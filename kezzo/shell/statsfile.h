// STATS.DAT: 42 fields of 5 characters, one block per game (its winnings, then its counters).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kezzo::stats {

constexpr int FieldWidth = 5;
constexpr int FieldCount = 42;
constexpr int FileSize = FieldWidth * FieldCount;
constexpr std::int64_t FieldMax = 99999;
constexpr std::int64_t FieldMin = -9999;

using Bytes = std::vector<std::uint8_t>;

// A game's block: the 1-based byte position of its winnings field and its number of counters.
struct Block {
    int position;
    int counters;
};
// The block of "BJ", "Jacks", "Joker" or "Deuces"; counters 0 for any other game.
Block blockOf(const std::string& gameType);
// Position of counter row i (1-based) of a block.
inline int rowPosition(const Block& b, int row) { return b.position + FieldWidth * row; }

// The field at a 1-based position, by lenient numeric conversion: spaces skipped wherever they
// stand, an optional minus sign and the digits after it, up to the first other character; 0
// without digits or beyond the end of the file.
std::int64_t readField(const Bytes& file, int position);
// A number right-aligned in five characters; a value that does not fit is stored as the nearest
// one that does.
std::string formatField(std::int64_t value);

// The file after one visit has been added: a file shorter than 10 bytes is first refilled with
// zero fields; each field of the block gets its amount added (amounts[0] the winnings, then the
// counters). A file too short for a field is lengthened with zero bytes up to it, as a write at
// that position would; nothing else changes.
Bytes addVisit(Bytes file, const Block& block, const std::vector<std::int64_t>& amounts);

}  // namespace kezzo::stats
