/*
 * Turns numbers into display text and meter cells, and rounds amounts to whole numbers. For text,
 * snprintf supplies a fixed count of significant digits, decimalOf splits them at the decimal
 * point, and the later steps work on digit strings, so format rounds by decimal digits and not by
 * the binary value. shortText keeps seven digits, format applies a pattern to fifteen, and
 * meterCells builds on shortText.
 */
#include "numfmt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zephran::numfmt {

namespace {

// A magnitude as its whole and fractional decimal digits, taken from its first significant digits.
struct Decimal {
    std::string whole;  // may carry leading zeros
    std::string fraction;
};

// Needs a finite magnitude and at least two significant digits, since the digits after the point
// are read from buf + 2. 1234.5 at seven digits prints as 1.234500e+03 and splits into 1234 and
// 500.
Decimal decimalOf(double magnitude, int significant, int shift = 0) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, magnitude);  // d.ddd...e+XX
    std::string digits(1, buf[0]);
    digits.append(buf + 2, std::size_t(significant - 1));
    // shift moves the point without arithmetic: 0.75 with shift 2 gives point 2 and so 75.
    const int point = std::atoi(std::strchr(buf, 'e') + 1) + 1 + shift;  // digits before the point
    const int count = int(digits.size());
    // For 0.05 the point is -1, so one zero goes before the digits.
    if (point <= 0) return {"", std::string(std::size_t(-point), '0') + digits};
    if (point >= count) return {digits + std::string(std::size_t(point - count), '0'), ""};
    return {digits.substr(0, std::size_t(point)), digits.substr(std::size_t(point))};
}

std::string withoutLeadingZeros(const std::string& s) {
    const auto first = s.find_first_not_of('0');
    return first == std::string::npos ? std::string() : s.substr(first);
}

// Adds one at the last digit of a digit string, growing it when the carry runs out.
void incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Reached when no digit could absorb the carry: 999 becomes 1000.
    digits.insert(digits.begin(), '1');
}

std::string grouped(const std::string& whole) {
    std::string out;
    const int n = int(whole.size());
    for (int i = 0; i < n; ++i) {
        // Seven digits get commas before indexes 1 and 4, as in 1,234,567.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += whole[std::size_t(i)];
    }
    return out;
}

}  // namespace

std::string shortText(float value) {
    if (!std::isfinite(value)) return "0";
    const Decimal d = decimalOf(std::fabs(double(value)), 7);
    const std::string whole = withoutLeadingZeros(d.whole);
    std::string fraction = d.fraction;
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (whole.empty() && fraction.empty()) return "0";
    // A value below one has no leading zero: 0.5 gives .5.
    return fraction.empty() ? whole : whole + "." + fraction;
}

std::string format(double value, std::string_view pattern) {
    const bool percent = !pattern.empty() && pattern.back() == '%';
    if (percent) pattern.remove_suffix(1);
    const auto dot = pattern.find('.');
    const std::string_view wholePattern = pattern.substr(0, dot);
    const int decimals = dot == std::string_view::npos ? 0 : int(std::count(pattern.begin() + dot, pattern.end(), '0'));
    const int minWholeDigits = int(std::count(wholePattern.begin(), wholePattern.end(), '0'));
    const bool grouping = pattern.find(',') != std::string_view::npos;

    // A value that is not finite is formatted as 0.
    const double magnitude = std::isfinite(value) ? std::fabs(value) : 0.0;
    Decimal d = decimalOf(magnitude, 15, percent ? 2 : 0);
    // One digit more than shown decides the rounding. 2.005 with two decimals keeps 005, so 200
    // becomes 201 and reads 2.01.
    d.fraction.resize(std::size_t(decimals) + 1, '0');
    const bool roundUp = d.fraction[std::size_t(decimals)] >= '5';
    std::string digits = d.whole + d.fraction.substr(0, std::size_t(decimals));
    if (roundUp) incrementDigits(digits);

    // Split from the right because a carry may add a digit: 9.995 turns 999 into 1000, read as 10
    // and 00.
    std::string whole = withoutLeadingZeros(digits.substr(0, digits.size() - std::size_t(decimals)));
    const std::string fraction = digits.substr(digits.size() - std::size_t(decimals));
    if (int(whole.size()) < minWholeDigits) whole.insert(0, std::size_t(minWholeDigits) - whole.size(), '0');

    // A value that rounds to zero loses its minus: -0.001 with two decimals reads 0.00.
    const bool negative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
    std::string out = negative ? "-" : "";
    out += grouping ? grouped(whole) : whole;
    if (decimals > 0) out += "." + fraction;
    if (percent) out += '%';
    return out;
}

// wholeCells must be at least 1. 12.5 in five cells gives three blanks, 1 and 2, with 5 as the
// first cent digit.
MeterCells meterCells(float value, int wholeCells) {
    MeterCells cells;
    cells.whole.assign(std::size_t(wholeCells), BlankCell);
    if (!(value > 0)) value = 0;  // also a NaN
    std::string whole, fraction;
    if (std::isfinite(value)) {
        const std::string s = shortText(value);
        const auto point = s.find('.');
        whole = withoutLeadingZeros(s.substr(0, point));
        if (point != std::string::npos) fraction = s.substr(point + 1);
    }
    if (!std::isfinite(value) || int(whole.size()) > wholeCells) {
        // Beyond the meter's capacity: the largest value it can show.
        std::fill(cells.whole.begin(), cells.whole.end(), 9);
        cells.cents = {9, 9};
        return cells;
    }
    const std::size_t lead = std::size_t(wholeCells) - whole.size();
    for (std::size_t i = 0; i < whole.size(); ++i) cells.whole[lead + i] = whole[i] - '0';
    if (whole.empty()) cells.whole.back() = 0;
    // Further digits are cut, not rounded: 1.239 shows 23 cents.
    for (std::size_t i = 0; i < 2 && i < fraction.size(); ++i) cells.cents[i] = fraction[i] - '0';
    return cells;
}

int roundHalfEven(double x) {
    const double below = std::floor(x);
    const double rest = x - below;
    if (rest > 0.5) return int(below) + 1;
    if (rest < 0.5) return int(below);
    // A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    return std::fmod(below, 2.0) == 0.0 ? int(below) : int(below) + 1;
}

}  // namespace zephran::numfmt
