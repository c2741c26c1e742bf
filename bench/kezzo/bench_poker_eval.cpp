// Every hand of each poker variant's deck through the hand evaluator on one core: the time of the
// whole enumeration and the hands decided per second (best of a few runs).
#include "deck.h"
#include "evaluator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace kezzo::poker;

namespace {

constexpr int DefaultRuns = 5;

struct Pass {
    long hands = 0;
    long rowSum = 0;  // keeps the work from being optimised away
};

Pass enumerate(const std::vector<int>& deck, Variant variant) {
    Pass pass;
    const int n = int(deck.size());
    Cards c{};
    for (int a = 0; a < n; ++a) {
        c[0] = deck[a];
        for (int b = a + 1; b < n; ++b) {
            c[1] = deck[b];
            for (int d = b + 1; d < n; ++d) {
                c[2] = deck[d];
                for (int e = d + 1; e < n; ++e) {
                    c[3] = deck[e];
                    for (int f = e + 1; f < n; ++f) {
                        c[4] = deck[f];
                        const Result r = Evaluate(c, variant, 5);
                        pass.rowSum += r.row + r.payout;
                        ++pass.hands;
                    }
                }
            }
        }
    }
    return pass;
}

}  // namespace

// Optional argument: the number of runs per variant.
int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : DefaultRuns;
    struct Case {
        const char* name;
        Variant variant;
        bool joker;
    };
    const Case cases[] = {{"Jacks or Better", Variant::Jacks, false},
                          {"Joker Wild", Variant::Joker, true},
                          {"Deuces Wild", Variant::Deuces, false}};

    std::printf("%-16s %10s %10s %14s\n", "variant", "hands", "best ms", "hands/s");
    for (const Case& c : cases) {
        std::vector<int> deck;
        for (int code = 1; code <= 52; ++code) deck.push_back(code);
        if (c.joker) deck.push_back(kezzo::Joker);

        double best = 1e9;
        Pass pass;
        for (int run = 0; run < runs; ++run) {
            const auto t0 = std::chrono::steady_clock::now();
            pass = enumerate(deck, c.variant);
            const auto t1 = std::chrono::steady_clock::now();
            best = std::min(best, std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
        std::printf("%-16s %10ld %10.1f %14.0f   (check %ld)\n", c.name, pass.hands, best,
                    pass.hands / (best / 1000.0), pass.rowSum);
    }
    return 0;
}
