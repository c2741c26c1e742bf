// Every set of five different cards of a deck, each once, for the evaluator's tests and benchmark.
#pragma once

#include "evaluator.h"

#include <vector>

namespace testenv {

template <class Visit>
void forEveryHand(const std::vector<int>& deck, Visit visit) {
    const int n = int(deck.size());
    kezzo::poker::Cards c{};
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
                        visit(c);
                    }
                }
            }
        }
    }
}

}  // namespace testenv
