// Every hand of each poker variant's deck through the hand evaluator on one core: the time of the
// whole enumeration and the hands decided per second, best of a few runs, by the wall clock and by
// the thread's own processor time (which leaves out time the machine gave to other work).
#include "deck.h"
#include "evaluator.h"
#include "everyhand.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <time.h>

using namespace kezzo::poker;

namespace {

constexpr int DefaultRuns = 5;

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Pass {
    long hands = 0;
    long rowSum = 0;  // keeps the work from being optimised away
};

Pass enumerate(const std::vector<int>& deck, Variant variant) {
    Pass pass;
    testenv::forEveryHand(deck, [&](const Cards& c) {
        const Result r = Evaluate(c, variant, 5);
        pass.rowSum += r.row + r.payout;
        ++pass.hands;
    });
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

    std::printf("%-16s %10s %9s %13s %9s %13s\n", "variant", "hands", "wall ms", "hands/s", "cpu ms",
                "hands/s");
    for (const Case& c : cases) {
        std::vector<int> deck;
        for (int code = 1; code <= 52; ++code) deck.push_back(code);
        if (c.joker) deck.push_back(kezzo::Joker);

        double bestWall = 1e9;
        double bestCpu = 1e9;
        Pass pass;
        for (int run = 0; run < runs; ++run) {
            const double cpu0 = threadCpuMs();
            const auto t0 = std::chrono::steady_clock::now();
            pass = enumerate(deck, c.variant);
            const auto t1 = std::chrono::steady_clock::now();
            bestCpu = std::min(bestCpu, threadCpuMs() - cpu0);
            bestWall = std::min(bestWall, std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
        std::printf("%-16s %10ld %9.1f %13.0f %9.1f %13.0f   (check %ld)\n", c.name, pass.hands, bestWall,
                    pass.hands / (bestWall / 1000.0), bestCpu, pass.hands / (bestCpu / 1000.0), pass.rowSum);
    }
    return 0;
}
