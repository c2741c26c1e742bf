// EvaluateHand: the table's side of a hand's evaluation - the sorted hand, the result line, the
// hand's counter and the loss sound; the decision itself is the evaluator's.
#include "vpoker.h"

#include "evaluator.h"
#include "random.h"
#include "sound.h"
#include "state.h"

namespace kezzo {

void VPoker::EvaluateHand() {
    const poker::Variant variant = poker::VariantOf(G.GameType);
    poker::Cards dealt{};
    for (std::size_t k = 0; k < 5; ++k) dealt[k] = Hand[0][k + 1];
    const poker::Result result = poker::Evaluate(dealt, variant, CoinsBet);

    for (std::size_t k = 0; k < 5; ++k) {
        Hand[0][k + 1] = result.code[k];
        Hand[1][k + 1] = result.rank[k];
        Hand[2][k + 1] = result.suit[k];
    }
    G.PokerStats[std::size_t(result.row)] += 1;
    Payout = result.payout;
    Label10->setCaption(poker::ResultText(variant, result.row, result.payout));

    if (result.row == poker::LosingRow(variant)) {
        plat::Randomize();
        const int n = 11 + int(plat::Rnd() * 5);
        LossSoundName = "SND" + std::to_string(n) + ".WAV";
        PlayWave(LossSoundName, plat::sound::Async);
    }
}

}  // namespace kezzo
