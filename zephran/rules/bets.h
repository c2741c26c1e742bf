// The three bet amounts of the Bet menu, by item index, and the most a wager of each holds.
#pragma once

#include <algorithm>
#include <cmath>

namespace zephran {

struct BetLimit {
    int unit;       // dollars per coin
    int maxWager;   // three coins
};
constexpr BetLimit BetLimits[3] = {{10, 30}, {5, 15}, {1, 3}};

// The wager a game of that bet can hold nearest below `wager`: whole coins, from none to the
// most the bet allows.
inline int reachableWager(double wager, int betIndex) {
    const BetLimit limit = BetLimits[betIndex];
    const double bounded = std::clamp(std::nearbyint(wager), 0.0, double(limit.maxWager));
    return int(bounded) / limit.unit * limit.unit;
}

}  // namespace zephran
