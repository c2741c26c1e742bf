// Card codes, the shuffle, blackjack points, the card sound and the sunken table frame.
#include "deck.h"
#include "kezzoenv.h"
#include "random.h"
#include "sound.h"
#include "surface.h"

#include <QTest>

#include <algorithm>
#include <vector>

using namespace kezzo;

namespace {

// How often each value occurs in deck(1..size).
std::vector<int> counts(const DeckArray& deck, int size) {
    // Indexed by card code, so counting the joker needs Joker + 1 entries. The first size
    // positions must already hold codes from 0 to Joker; a -1 left in one of them would index
    // outside the vector.
    std::vector<int> n(Joker + 1, 0);
    for (int i = 1; i <= size; ++i) ++n[std::size_t(deck[std::size_t(i)])];
    return n;
}

}  // namespace

// Tests the card helpers through the state they share: the random numbers, the CurCardRank global
// and the log of played sounds. Each test sets what it depends on before the call, and the shuffle
// tests script the random numbers where an exact position is expected.
class TestCards : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and data row, also after a failed one, so
    // scripted numbers cannot leak into the next shuffle.
    void cleanup() { plat::random_script::clear(); }

    void codes_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("suit");
        QTest::addColumn<int>("rank");
        QTest::newRow("ace of clubs") << 1 << 0 << 1;
        QTest::newRow("king of clubs") << 13 << 0 << 13;
        QTest::newRow("ace of hearts") << 14 << 1 << 1;
        QTest::newRow("king of hearts") << 26 << 1 << 13;
        QTest::newRow("ace of diamonds") << 27 << 2 << 1;
        QTest::newRow("king of diamonds") << 39 << 2 << 13;
        QTest::newRow("ace of spades") << 40 << 3 << 1;
        QTest::newRow("ten of spades") << 49 << 3 << 10;
        QTest::newRow("king of spades") << 52 << 3 << 13;
    }
    void codes() {
        QFETCH(int, code);
        QFETCH(int, suit);
        QFETCH(int, rank);
        QCOMPARE(CardSuit(code), suit);
        QCOMPARE(CardRank(code), rank);
        // The second deck of the shoe has the same ranks.
        QCOMPARE(CardRank(code + 52), rank);
    }

    // With 13 codes to a suit, the 104 codes of the shoe fill groups 0 to 7, so 8 lies past both
    // decks and cannot be mistaken for a suit.
    void jokerSuitIsEight() { QCOMPARE(CardSuit(Joker), 8); }

    void shuffleHoldsEveryCard_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("game");
        QTest::addColumn<bool>("joker");
        QTest::newRow("jacks") << 52 << "Jacks" << false;
        QTest::newRow("deuces") << 52 << "Deuces" << false;
        QTest::newRow("joker wild") << 52 << "Joker" << true;
        // The joker goes in only for the exact name "Joker" with 52 cards: neither another
        // spelling nor the 104-card shoe gets one.
        QTest::newRow("joker in other case") << 52 << "joker" << false;
        QTest::newRow("JOKER") << 52 << "JOKER" << false;
        QTest::newRow("shoe with Joker") << 104 << "Joker" << false;
        QTest::newRow("shoe") << 104 << "BJ" << false;
    }
    void shuffleHoldsEveryCard() {
        QFETCH(int, size);
        QFETCH(QString, game);
        QFETCH(bool, joker);
        testenv::CardTables tables;
        DeckArray deck;
        deck.fill(-1);
        ShuffleDeck(deck, size, game.toStdString());
        const std::vector<int> n = counts(deck, size);
        QCOMPARE(n[Joker], joker ? 1 : 0);
        int missing = 0;
        for (int code = 1; code <= size; ++code) {
            QVERIFY2(n[std::size_t(code)] <= 1, qPrintable(QString("code %1 twice").arg(code)));
            // No code may occur twice, so counting the absent ones settles the rest: with a joker,
            // 52 positions hold 51 ordinary cards and one code is missing, since the joker
            // replaces a card instead of being added.
            missing += n[std::size_t(code)] == 0;
        }
        QCOMPARE(missing, joker ? 1 : 0);
        for (std::size_t i = std::size_t(size) + 1; i < deck.size(); ++i) QCOMPARE(deck[i], -1);
        QCOMPARE(deck[0], -1);
    }

    // With one partner for every exchange each pass turns the deck one place: 20 passes, 20 places,
    // which only a shuffle that draws its partners from the whole deck gives.
    void shuffleExchangeOrder_data() {
        QTest::addColumn<float>("rnd");
        QTest::addColumn<int>("size");
        QTest::addColumn<std::vector<int>>("front");
        // Partner 1: after each pass position 1 holds the last card, the others move one on.
        QTest::newRow("partner first, 52") << 0.0f << 52 << std::vector<int>{33, 34, 35, 36};
        // Shown on four cards, one pass of exchanges with position 1 turns 1 2 3 4 into 2 1 3 4,
        // then 3 1 2 4, then 4 1 2 3. After 20 passes position 1 holds 104 - 20 + 1 = 85, or 33
        // with 52 cards.
        QTest::newRow("partner first, 104") << 0.0f << 104 << std::vector<int>{85, 86, 87, 88};
        // Partner always the last position: the last card comes first, the others move one on.
        QTest::newRow("partner last, 52") << 0.9999f << 52 << std::vector<int>{33, 34, 35, 36};
    }
    void shuffleExchangeOrder() {
        QFETCH(float, rnd);
        QFETCH(int, size);
        QFETCH(std::vector<int>, front);
        testenv::CardTables tables;
        plat::random_script::set({rnd});
        DeckArray deck{};
        ShuffleDeck(deck, size, "Jacks");
        for (std::size_t i = 0; i < front.size(); ++i) QCOMPARE(deck[i + 1], front[i]);
        // A deck turned round by whole places still holds its cards in order.
        for (int i = 1; i < size; ++i) {
            // The modulo closes the ring: 52 % 52 + 1 = 1, so card 1 may follow the highest card
            // in the middle of the deck.
            const int next = deck[std::size_t(i)] % size + 1;
            QCOMPARE(deck[std::size_t(i) + 1], next);
        }
        QCOMPARE(plat::random_script::seedCount(), 1);
    }

    // Sizes no table sets: nothing outside the 104 positions is touched.
    void shuffleSizeOutOfRange() {
        testenv::CardTables tables;
        DeckArray deck;
        deck.fill(-1);
        ShuffleDeck(deck, 0, "Jacks");
        QVERIFY(std::all_of(deck.begin(), deck.end(), [](int c) { return c == -1; }));
        ShuffleDeck(deck, -3, "Jacks");
        QVERIFY(std::all_of(deck.begin(), deck.end(), [](int c) { return c == -1; }));
        // Zero and negative sizes write nothing, but an oversized one is held to the shoe: all 104
        // codes turn up once each.
        ShuffleDeck(deck, 500, "Jacks");
        const std::vector<int> n = counts(deck, ShoeSize);
        for (int code = 1; code <= ShoeSize; ++code) QCOMPARE(n[std::size_t(code)], 1);
    }

    void jokerTakesTheDrawnPosition() {
        testenv::CardTables tables;
        // One number per exchange, 20 passes of 52, makes 1040 draws; the 0.5 added next is the
        // 1041st and decides the joker's place. The test therefore also fixes how many numbers the
        // exchanges use.
        std::vector<float> script(20 * 52, 0.0f);
        script.push_back(0.5f);  // Int(0.5 x 52) + 1 = 27
        plat::random_script::set(script);
        DeckArray deck{};
        ShuffleDeck(deck, 52, "Joker");
        QCOMPARE(deck[27], Joker);
        // Twenty turns bring 33 to the front and card 1 to position 21, so position 27 held 7
        // until the joker overwrote it.
        QCOMPARE(deck[1], 33);  // the exchanges ran before the joker came
        QCOMPARE(deck[26], 6);  // the card that stood at 27 (7) is gone
        QCOMPARE(counts(deck, 52)[7], 0);
        QCOMPARE(plat::random_script::seedCount(), 2);
    }

    void jokerCanLandAtEitherEnd_data() {
        QTest::addColumn<float>("rnd");
        QTest::addColumn<int>("position");
        QTest::newRow("first") << 0.0f << 1;
        // 0.9999 x 52 is 51.99, cut to 51, and adding 1 gives 52, the last position.
        QTest::newRow("last") << 0.9999f << 52;
    }
    void jokerCanLandAtEitherEnd() {
        QFETCH(float, rnd);
        QFETCH(int, position);
        testenv::CardTables tables;
        std::vector<float> script(20 * 52, 0.3f);
        script.push_back(rnd);
        plat::random_script::set(script);
        DeckArray deck{};
        ShuffleDeck(deck, 52, "Joker");
        QCOMPARE(deck[std::size_t(position)], Joker);
    }

    void blackjackPoints_data() {
        QTest::addColumn<int>("rank");
        QTest::addColumn<int>("points");
        QTest::newRow("ace") << 1 << 11;
        QTest::newRow("two") << 2 << 2;
        QTest::newRow("five") << 5 << 5;
        QTest::newRow("ten") << 10 << 10;
        QTest::newRow("jack, or an ace counted again") << 11 << 10;
        QTest::newRow("queen") << 12 << 10;
        QTest::newRow("king") << 13 << 10;
    }
    void blackjackPoints() {
        QFETCH(int, rank);
        QFETCH(int, points);
        CurCardRank = rank;
        SetBlackjackPoints();
        QCOMPARE(CurCardRank, points);
    }

    // The conversion overwrites CurCardRank, so it must run once per drawn card: the ace's 1
    // becomes 11, and a second call takes that 11 for a jack and makes it 10.
    void aceTwiceCountsTen() {
        CurCardRank = 1;
        SetBlackjackPoints();
        SetBlackjackPoints();
        QCOMPARE(CurCardRank, 10);
    }

    void cardSoundOnlyWithSoundOn_data() {
        QTest::addColumn<int>("soundOn");
        QTest::addColumn<bool>("plays");
        QTest::newRow("on") << 1 << true;
        QTest::newRow("off") << 0 << false;
        // Only the value 1 counts as on; a plain non-zero test would play here.
        QTest::newRow("other value") << 2 << false;
    }
    void cardSoundOnlyWithSoundOn() {
        QFETCH(int, soundOn);
        QFETCH(bool, plays);
        testenv::CardTables tables;
        // The log outlives a single row, so sounds from earlier rows have to go before this one is
        // counted.
        plat::sound::clearRecorded();
        PlayCardSound(soundOn);
        const auto& played = plat::sound::recorded();
        QCOMPARE(played.size(), plays ? std::size_t(1) : std::size_t(0));
        // The log is empty in the silent rows, and played[0] below would read past its end.
        if (!plays) return;
        QCOMPARE(played[0].flags, unsigned(plat::sound::Sync));
        const QString source = QString::fromStdString(played[0].source);
        QVERIFY2(source.endsWith("/snd20.wav", Qt::CaseInsensitive), qPrintable(source));
        QVERIFY(source.startsWith(QString::fromStdString(tables.folder().path())));
    }

    void bevelFrame() {
        const plat::Color table = plat::QBColor(9), back = plat::rgb(10, 120, 30);
        plat::Surface form(440, 380, back);
        // The numbers are the first and last pixels of the box, both included. The black line
        // therefore runs at 5 and 421 across and at 5 and 361 down, with the bevel one pixel
        // further out.
        form.fillRect(6, 6, 420, 360, table);
        DrawBevelFrame(form, 6, 6, 420, 360);
        const plat::Color black = plat::QBColor(0), grey = plat::QBColor(8), white = plat::QBColor(15);
        for (int y = 5; y <= 361; ++y) {
            QCOMPARE(form.pixel(5, y), black);
            QCOMPARE(form.pixel(421, y), black);
        }
        for (int x = 5; x <= 421; ++x) {
            QCOMPARE(form.pixel(x, 5), black);
            QCOMPARE(form.pixel(x, 361), black);
        }
        // Dark top and left, light right and bottom; the two corners where they meet.
        for (int y = 5; y <= 361; ++y) {
            QCOMPARE(form.pixel(4, y), grey);
            QCOMPARE(form.pixel(422, y), white);
        }
        for (int x = 5; x <= 421; ++x) {
            QCOMPARE(form.pixel(x, 4), grey);
            QCOMPARE(form.pixel(x, 362), white);
        }
        // The loops above stop short of the outer corners. These belong to the vertical edges, so
        // both left corners are grey and both right ones white.
        QCOMPARE(form.pixel(4, 4), grey);
        QCOMPARE(form.pixel(4, 362), grey);
        QCOMPARE(form.pixel(422, 4), white);
        QCOMPARE(form.pixel(422, 362), white);
        // Nothing inside the box or beyond the frame.
        QCOMPARE(form.pixel(6, 6), table);
        QCOMPARE(form.pixel(420, 360), table);
        QCOMPARE(form.pixel(3, 100), back);
        QCOMPARE(form.pixel(100, 3), back);
        QCOMPARE(form.pixel(423, 100), back);
        QCOMPARE(form.pixel(100, 363), back);
    }
};

// The macro supplies main(), so this suite is a program of its own. The .moc include must follow
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestCards)
#include "test_cards.moc"
