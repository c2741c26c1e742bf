// A blackjack table for the suites: loaded on a fresh program folder, past the first hand of its
// visit (so the shoe is no longer reshuffled at the deal), with the shoe stacked by the test.
#pragma once

#include "bj.h"
#include "kezzoenv.h"
#include "sound.h"
#include "state.h"

#include <QtTest>
#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

namespace bjtest {

// Card codes by rank (1 ace .. 13 king) and suit (0 clubs, 1 hearts, 2 diamonds, 3 spades).
constexpr int card(int rank, int suit = 3) { return 13 * suit + rank; }
constexpr int Ace = 1, Jack = 11, Queen = 12, King = 13;

struct Counters {
    std::int64_t won, lost, pushes, blackjacks, insurance;
    static Counters now() {
        using kezzo::G;
        return {G.BJWon, G.BJLost, G.BJPushes, G.BJBlackjacks, G.BJInsurance};
    }
    Counters since(const Counters& b) const {
        return {won - b.won, lost - b.lost, pushes - b.pushes, blackjacks - b.blackjacks, insurance - b.insurance};
    }
    bool operator==(const Counters&) const = default;
};

inline std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

// The wave file names played since the last clear, upper-cased, with their flags.
struct Sound {
    std::string name;
    unsigned flags;
    bool operator==(const Sound&) const = default;
};
inline std::vector<Sound> sounds() {
    std::vector<Sound> out;
    for (const auto& p : plat::sound::recorded()) {
        const auto slash = p.source.find_last_of("/\\");
        out.push_back({upper(slash == std::string::npos ? p.source : p.source.substr(slash + 1)), p.flags});
    }
    return out;
}
inline std::vector<Sound> soundsWithoutCards() {
    auto all = sounds();
    all.erase(std::remove_if(all.begin(), all.end(), [](const Sound& s) { return s.name == "SND20.WAV"; }), all.end());
    return all;
}

class Table {
public:
    // pastFirstHand: one hand of the visit has been played and settled, so the attract mode is
    // over and the next deal takes the shoe as it stands.
    explicit Table(bool pastFirstHand = true) {
        bj.Form_Load();
        if (pastFirstHand) {
            bj.DealHand();
            while (!bj.Image3->isHidden()) bj.StandHand();
        }
        kezzo::G.Credits = 100;
        base = Counters::now();
        plat::sound::clearRecorded();
        testenv::MsgBoxes::clear();
    }

    // The next cards of the shoe, in the order they will be taken.
    void stack(std::initializer_list<int> cards) {
        int pos = bj.ShoePos;
        for (int c : cards) kezzo::G.Deck[std::size_t(++pos)] = c;
    }
    // Stacks the four cards of the deal (player, dealer up, player, hole) and what follows, then deals.
    void deal(std::initializer_list<int> cards) {
        stack(cards);
        bj.DealHand();
    }
    Counters counted() const { return Counters::now().since(base); }
    bool shown(QWidget* w) const { return !w->isHidden(); }
    bool inPlay() const { return shown(bj.Image1) && shown(bj.Image3) && bj.Image6->isHidden(); }
    bool betweenHands() const {
        return shown(bj.Image6) && bj.Image1->isHidden() && bj.Image3->isHidden() && bj.Image4->isHidden() &&
               bj.cmdQuit->isEnabled() && shown(bj.Image9);
    }

    testenv::CardTables env;
    kezzo::BJ bj;
    Counters base{};
};

}  // namespace bjtest
