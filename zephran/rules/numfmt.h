// Number texts of the machine: the meters' decimal text and cells, display patterns, rounding.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zephran::numfmt {

// The shortest decimal text of a single-precision value with at most seven significant digits:
// no sign, no exponent, no trailing zeros after the point and no 0 before the point below 1
// (0.5 ".5", 500 "500", 1234.5 "1234.5", 0 "0").
std::string shortText(float value);

// A value in a display pattern: integer digit places '#' (shown when needed) and '0' (always
// shown), an optional '.' followed by '0' decimal places, ',' among the integer places for
// thousands grouping, and a trailing '%' that shows the value times 100 with a percent sign:
// "###,###,##0.00", "#,##0.00", "#,##0.00%". Rounded half away from zero at the last place,
// counted from the value's fifteen-significant-digit decimal form.
std::string format(double value, std::string_view pattern);

// The glyph of a meter cell: a digit 0..9 or the blank cell.
constexpr int BlankCell = 10;

struct MeterCells {
    std::vector<int> whole;     // the integer cells, left to right
    std::array<int, 2> cents{};  // the first two digits after the point (dropped, not rounded)
};

// The cells of a meter with `wholeCells` integer cells: integer digits right-aligned behind
// blank cells, a single 0 below 1. A value too large for the cells shows all nines; a negative
// value shows as 0.
MeterCells meterCells(float value, int wholeCells);

// Rounds to the nearest whole number, a half to the even neighbour.
int roundHalfEven(double x);

}  // namespace zephran::numfmt
