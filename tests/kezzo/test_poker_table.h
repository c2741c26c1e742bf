// The poker suites' fixture: a loaded, shown table on a fresh program folder, a scripted shuffle,
// and clicks through the table's real controls and drawing area.
#pragma once

#include "cardart.h"
#include "clock.h"
#include "kezzoenv.h"
#include "pokertable.h"
#include "random.h"
#include "sound.h"
#include "state.h"
#include "vpoker.h"

#include <QtTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace pokertest {

// Scripts the next shuffle so that the deck begins with these codes and goes on with the others
// in ascending order; a Joker Wild deal puts its joker in place of the card at jokerAt.
inline void stackShuffle(const std::vector<int>& first, int jokerAt = 52) {
    std::vector<int> wanted(first);
    for (int code = 1; code <= 52; ++code)
        if (std::find(first.begin(), first.end(), code) == first.end()) wanted.push_back(code);
    std::vector<int> deck(53);
    for (int i = 1; i <= 52; ++i) deck[std::size_t(i)] = i;
    // A draw of r picks position Int(r x 52) + 1.
    auto position = [](int p) { return (float(p) - 0.5f) / 52.0f; };
    std::vector<float> script;
    for (int i = 1; i <= 52; ++i) {
        const auto at = int(std::find(deck.begin() + i, deck.end(), wanted[std::size_t(i - 1)]) - deck.begin());
        script.push_back(position(at));
        std::swap(deck[std::size_t(i)], deck[std::size_t(at)]);
    }
    for (int pass = 1; pass < 20; ++pass)
        for (int i = 1; i <= 52; ++i) script.push_back(position(i));
    script.push_back(position(jokerAt));
    plat::random_script::set(script);
}

// The table after its load, shown; the load's message boxes and sounds are put aside.
struct Table {
    testenv::CardTables tables;
    kezzo::VPoker form;
    std::vector<plat::MsgBoxCall> loadBoxes;
    std::uint32_t loadedAt = 0;

    explicit Table(const std::string& game = "Jacks",
                   const std::function<void(const testenv::ProgramFolder&)>& prepare = {}) {
        kezzo::G.GameType = game;
        if (prepare) prepare(tables.folder());
        form.Form_Load();
        loadedAt = plat::GetTickCount();
        form.show();
        loadBoxes = testenv::MsgBoxes::calls();
        testenv::MsgBoxes::clear();
        plat::sound::clearRecorded();
    }
    ~Table() { form.hide(); }

    void press(int x, int y, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {}) {
        QTest::mouseClick(form.drawingArea(), button, mods, QPoint(x, y));
    }
    void gesture(int x, int y) { press(x, y, Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier); }
    // The coin tile with this digit, lit or not.
    void coin(int digit) {
        auto* lit = form.Image1[std::size_t(digit + 4)];
        auto* tile = lit->x() == 456 ? lit : form.Image1[std::size_t(digit - 1)];
        QTest::mouseClick(tile, Qt::LeftButton);
    }
    void holdSlot(int slot) { press(kezzo::SlotX(slot) + 36, kezzo::CardTop + 49); }
    void drawCards() { QTest::mouseClick(form.Image6, Qt::LeftButton); }

    std::vector<int> hand() const {
        std::vector<int> codes;
        for (int slot = 1; slot <= 5; ++slot) codes.push_back(form.Hand[0][std::size_t(slot)]);
        return codes;
    }
};

inline bool endsWithNoCase(const std::string& s, const std::string& tail) {
    if (s.size() < tail.size()) return false;
    return std::equal(tail.rbegin(), tail.rend(), s.rbegin(),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

// The recorded plays of one wave file (named ignoring case).
inline std::vector<plat::sound::Played> plays(const std::string& name) {
    std::vector<plat::sound::Played> found;
    for (const auto& p : plat::sound::recorded())
        if (endsWithNoCase(p.source, "/" + name)) found.push_back(p);
    return found;
}

inline std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Whether the slot on the table shows this card as DrawCard puts it on the table.
inline bool showsCard(kezzo::VPoker& form, int slot, int code) {
    plat::Surface expected(kezzo::CardWidth, kezzo::CardHeight);
    expected.fill(plat::QBColor(9));
    kezzo::DrawCard(expected, 0, 0, code);
    return testenv::sameBlock(form.surface(), kezzo::SlotX(slot), kezzo::CardTop, expected, 0, 0, kezzo::CardWidth,
                              kezzo::CardHeight);
}

}  // namespace pokertest
