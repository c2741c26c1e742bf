// Scripted spins for the machine tests: random fractions that stop the wheels where a test wants
// them, and a search of the strips for lines with a wanted outcome.
#pragma once

#include "payrules.h"
#include "random.h"
#include "spinplan.h"
#include "state.h"
#include "themes.h"

#include <array>
#include <functional>
#include <stdexcept>
#include <vector>

namespace playsupport {

using Stops = std::array<int, 3>;

inline float fractionFor(int position) { return (position + 0.5f) / 28.0f; }

// The fractions one ComputeSpin draws, in order, for the wheels to stop at the given positions:
// the last random draw of each wheel decides its stop.
inline std::vector<float> spinTo(const Stops& stops) {
    std::vector<float> draws;
    for (int k = 0; k <= zephran::spinplan::lastRandomFrame(2); ++k) {
        for (int r = 0; r < 3; ++r) {
            if (k > zephran::spinplan::lastRandomFrame(r)) continue;
            const bool last = k == zephran::spinplan::lastRandomFrame(r);
            draws.push_back(fractionFor(last ? (stops[r] + zephran::spinplan::StopDistance) % 28 : (k + r) % 28));
        }
    }
    return draws;
}

// A sequence of spins and of the single draws that win and lose sounds take between them.
class Script {
public:
    Script& spin(const Stops& stops) {
        const auto draws = spinTo(stops);
        values_.insert(values_.end(), draws.begin(), draws.end());
        return *this;
    }
    Script& soundDraw() {
        values_.push_back(0.0f);
        return *this;
    }
    void install() const { plat::random_script::set(values_); }

private:
    std::vector<float> values_;
};

inline int symbolOf(int game, int wheel, bool bonus, int position) {
    return zephran::wheelStrip(game, wheel, bonus).at(position) - '0';
}

// The first stops whose pay line has the wanted outcome; on the first game also no 7 beside the
// line on the outer wheels, so that the Magic Mover leaves the line alone.
inline Stops findStops(int game, bool bonus, const std::function<bool(const zephran::payrules::Outcome&)>& wanted) {
    const auto& multipliers = zephran::payMultipliers(game);
    auto moverStill = [&](int wheel, int p) {
        if (game != 0) return true;
        return symbolOf(game, wheel, false, zephran::spinplan::positionAbove(p)) != 7 &&
               symbolOf(game, wheel, false, zephran::spinplan::positionBelow(p)) != 7;
    };
    for (int a = 0; a < 28; ++a)
        for (int b = 0; b < 28; ++b)
            for (int c = 0; c < 28; ++c) {
                if (!moverStill(0, a) || !moverStill(2, c)) continue;
                const zephran::payrules::Line line{symbolOf(game, 0, false, a), symbolOf(game, 1, bonus, b),
                                                   symbolOf(game, 2, false, c)};
                if (wanted(zephran::payrules::evaluate(game, line, multipliers))) return {a, b, c};
            }
    throw std::runtime_error("no such line on the strips");
}

inline bool loses(const zephran::payrules::Outcome& o) {
    return o.row == zephran::payrules::NoRow;
}
inline bool winsRow(const zephran::payrules::Outcome& o, int row) { return o.row == row && o.multiplier > 0; }
inline bool triggers(const zephran::payrules::Outcome& o) { return o.bonus != zephran::payrules::Bonus::None; }

}  // namespace playsupport
