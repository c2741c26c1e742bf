// The card renderer: composed faces pixel for pixel, the mask's ring, backs, the empty slot, the erase
// block, and the generated card-art files the composition relies on.
#include "cardart.h"
#include "deck.h"
#include "files.h"
#include "kezzoenv.h"
#include "surface.h"

#include <QTest>

#include <vector>

using namespace kezzo;
using plat::Color;
using plat::Surface;

namespace {

constexpr Color White = plat::rgb(255, 255, 255);
constexpr Color Black = plat::rgb(0, 0, 0);
constexpr Color Red = plat::rgb(255, 0, 0);
constexpr int BackKind = -1, EraseKind = -2;

// A table whose every pixel differs, so a ring pixel that is not the table's own shows.
Surface table() {
    Surface s(200, 160);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) s.setPixel(x, y, plat::rgb(x, y, (x * 7 + y * 3) & 0xFF));
    return s;
}

// A 73 x 98 face being built by hand, pixel by pixel, from the store's parts.
struct Face {
    std::vector<Color> px = std::vector<Color>(std::size_t(CardWidth * CardHeight), White);
    Color& at(int x, int y) { return px[std::size_t(y * CardWidth + x)]; }
    void copy(const Surface& src, int sx, int sy, int w, int h, int dx, int dy) {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) at(dx + i, dy + j) = src.pixel(sx + i, sy + j);
    }
};

Face blankFace(const CardArtStore& st) {
    Face f;
    f.copy(st.Blank, 0, 0, CardWidth, CardHeight, 0, 0);
    return f;
}

void corners(Face& f, const CardArtStore& st, int rank, int suit, bool red) {
    const Surface& glyphs = st.Digits[red ? 1 : 0];
    f.copy(glyphs, 9 * (rank - 1), 0, 9, 14, 3, 4);
    f.copy(glyphs, 9 * (rank - 1), 14, 9, 14, 61, 81);
    f.copy(st.SuitsSM, 11 * suit, 0, 11, 12, 2, 19);
    f.copy(st.SuitsSM, 11 * suit, 12, 11, 10, 60, 70);
}

struct Pip {
    int x, y;
    bool down;
};

Face pipFace(const CardArtStore& st, int rank, int suit, bool red, const std::vector<Pip>& pips) {
    Face f = blankFace(st);
    for (const Pip& p : pips) f.copy(st.Suits[0], 15 * suit, p.down ? 15 : 0, 15, 15, p.x, p.y);
    corners(f, st, rank, suit, red);
    return f;
}

// A court pip: the pip colour ANDed with the figure inside the pip, white around it.
void courtPip(Face& f, const CardArtStore& st, int suit, int x, int y, bool down) {
    for (int j = 0; j < 15; ++j)
        for (int i = 0; i < 15; ++i) {
            const Color pip = st.Suits[0].pixel(15 * suit + i, (down ? 15 : 0) + j);
            const Color mask = st.Suits[1].pixel(15 * suit + i, (down ? 15 : 0) + j);
            f.at(x + i, y + j) = (f.at(x + i, y + j) & pip) | mask;
        }
}

Face courtFace(const CardArtStore& st, int rank, int suit, bool red) {
    Face f = blankFace(st);
    f.copy(st.Face, (13 - rank) * 47, red ? 74 : 0, 47, 74, 13, 12);
    if (rank == 13) {
        courtPip(f, st, suit, 15, 14, false);
        courtPip(f, st, suit, 44, 69, true);
    } else {
        courtPip(f, st, suit, 44, 14, false);
        courtPip(f, st, suit, 15, 69, true);
    }
    corners(f, st, rank, suit, red);
    return f;
}

Face wholePicture(const Surface& pic) {
    Face f;
    f.copy(pic, 0, 0, CardWidth, CardHeight, 0, 0);
    return f;
}

// What a card must leave on the table: the table on the mask's white ring, the face elsewhere.
void checkCard(const Surface& before, const Surface& after, int x, int y, Face& face) {
    for (int j = 0; j < CardHeight; ++j)
        for (int i = 0; i < CardWidth; ++i) {
            const Color want = CardMaskWhite(i, j) ? before.pixel(x + i, y + j) : face.at(i, j);
            if (after.pixel(x + i, y + j) != want)
                QFAIL(qPrintable(QString("card pixel (%1, %2): %3, want %4")
                                     .arg(i).arg(j).arg(after.pixel(x + i, y + j), 6, 16).arg(want, 6, 16)));
        }
    // Nothing beside the card.
    for (int j = -1; j <= CardHeight; ++j) {
        QCOMPARE(after.pixel(x - 1, y + j), before.pixel(x - 1, y + j));
        QCOMPARE(after.pixel(x + CardWidth, y + j), before.pixel(x + CardWidth, y + j));
    }
    for (int i = 0; i < CardWidth; ++i) {
        QCOMPARE(after.pixel(x + i, y - 1), before.pixel(x + i, y - 1));
        QCOMPARE(after.pixel(x + i, y + CardHeight), before.pixel(x + i, y + CardHeight));
    }
}

std::vector<Pip> pipsOf(int rank) {
    const std::vector<Pip> four = {{15, 15, false}, {43, 15, false}, {15, 68, true}, {43, 68, true}};
    auto with = [](std::vector<Pip> a, std::vector<Pip> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<Pip> six = with(four, {{15, 42, false}, {43, 42, false}});
    const std::vector<Pip> eight = with(four, {{15, 33, false}, {43, 33, false}, {15, 50, true}, {43, 50, true}});
    switch (rank) {
    case 1: return {{29, 42, false}};
    case 2: return {{29, 15, false}, {29, 68, true}};
    case 3: return {{29, 15, false}, {29, 68, true}, {29, 42, false}};
    case 4: return four;
    case 5: return with(four, {{29, 42, false}});
    case 6: return six;
    case 7: return with(six, {{29, 30, false}});
    case 8: return eight;
    case 9: return with(eight, {{29, 42, false}});
    case 10: return with(eight, {{29, 23, false}, {29, 60, false}});
    }
    return {};
}

}  // namespace

class TestCardsArt : public QObject {
    Q_OBJECT
private slots:
    void init() { UseCardArtFolder(""); }

    void pipCards_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("rank");
        QTest::addColumn<int>("suit");
        QTest::newRow("ace of clubs") << 1 << 1 << 0;
        QTest::newRow("ace of clubs, second deck") << 53 << 1 << 0;
        QTest::newRow("ace of hearts") << 14 << 1 << 1;
        QTest::newRow("two of spades") << 41 << 2 << 3;
        QTest::newRow("three of clubs") << 3 << 3 << 0;
        QTest::newRow("four of hearts") << 17 << 4 << 1;
        QTest::newRow("five of diamonds") << 31 << 5 << 2;
        QTest::newRow("six of clubs, second deck") << 58 << 6 << 0;
        QTest::newRow("eight of spades") << 47 << 8 << 3;
        QTest::newRow("seven of diamonds") << 33 << 7 << 2;
        QTest::newRow("nine of hearts") << 22 << 9 << 1;
        QTest::newRow("ten of spades") << 49 << 10 << 3;
        QTest::newRow("ten of diamonds, second deck") << 88 << 10 << 2;
    }
    void pipCards() {
        QFETCH(int, code);
        QFETCH(int, rank);
        QFETCH(int, suit);
        testenv::CardTables tables;
        const bool red = suit == 1 || suit == 2;
        Face face = pipFace(CardZand(), rank, suit, red, pipsOf(rank));
        Surface target = table(), before = table();
        DrawCard(target, 30, 20, code);
        checkCard(before, target, 30, 20, face);
        QCOMPARE(CurCardRank, rank);
        QCOMPARE(CardRed, red ? 1 : 0);
        QCOMPARE(CardSuitIdx, suit);
    }

    void courtCards_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("rank");
        QTest::addColumn<int>("suit");
        QTest::newRow("queen of clubs") << 12 << 12 << 0;
        QTest::newRow("king of clubs") << 13 << 13 << 0;
        QTest::newRow("jack of diamonds") << 37 << 11 << 2;
        QTest::newRow("queen of hearts") << 25 << 12 << 1;
        QTest::newRow("king of hearts") << 26 << 13 << 1;
        QTest::newRow("king of spades, second deck") << 104 << 13 << 3;
    }
    void courtCards() {
        QFETCH(int, code);
        QFETCH(int, rank);
        QFETCH(int, suit);
        testenv::CardTables tables;
        const bool red = suit == 1 || suit == 2;
        Face face = courtFace(CardZand(), rank, suit, red);
        Surface target = table(), before = table();
        DrawCard(target, 100, 40, code);
        checkCard(before, target, 100, 40, face);
        QCOMPARE(CurCardRank, rank);
        QCOMPARE(CardRed, red ? 1 : 0);
        QCOMPARE(CardSuitIdx, suit);
    }

    // The corner pips of a court card are pure pip colour on white at their own corners only.
    void courtPipCorners() {
        testenv::CardTables tables;
        Surface card(CardWidth, CardHeight, Black);
        DrawCard(card, 0, 0, 12);  // queen of clubs: pips top right and bottom left
        const Surface& pips = CardZand().Suits[0];
        QVERIFY(testenv::sameBlock(card, 44, 14, pips, 0, 0, 15, 15));
        QVERIFY(testenv::sameBlock(card, 15, 69, pips, 0, 15, 15, 15));
        QVERIFY(!testenv::sameBlock(card, 15, 14, pips, 0, 0, 15, 15));
        DrawCard(card, 0, 0, 26);  // king of hearts: top left and bottom right
        QVERIFY(testenv::sameBlock(card, 15, 14, pips, 15, 0, 15, 15));
        QVERIFY(testenv::sameBlock(card, 44, 69, pips, 15, 15, 15, 15));
    }

    void wholeCardPictures_data() {
        QTest::addColumn<int>("kind");  // card code, or -1 for the back
        QTest::addColumn<int>("picture");
        QTest::newRow("joker") << Joker << 4;
        QTest::newRow("empty slot") << Placeholder << 5;
        QTest::newRow("back") << -1 << 3;
    }
    void wholeCardPictures() {
        QFETCH(int, kind);
        QFETCH(int, picture);
        testenv::CardTables tables;
        CurCardRank = 7;
        CardRed = 1;
        CardSuitIdx = 2;
        Face face = wholePicture(CardZand().CardPic[picture]);
        Surface target = table(), before = table();
        if (kind < 0)
            DrawCardBack(target, 60, 30);
        else
            DrawCard(target, 60, 30, kind);
        checkCard(before, target, 60, 30, face);
        // Only faces tell the blackjack table what was drawn.
        QCOMPARE(CurCardRank, 7);
        QCOMPARE(CardRed, 1);
        QCOMPARE(CardSuitIdx, 2);
    }

    void codesNoDeckHoldsShowAnEmptySlot() {
        testenv::CardTables tables;
        Surface slot = table();
        DrawCard(slot, 10, 10, Placeholder);
        CurCardRank = 4;
        for (int code : {-1, -52, 105, 109, 111, 30000}) {
            Surface target = table();
            DrawCard(target, 10, 10, code);
            QVERIFY2(target.image() == slot.image(), qPrintable(QString::number(code)));
        }
        QCOMPARE(CurCardRank, 4);
    }

    // The window shows every change of the table at once: a card reaches it in one change that
    // already holds the whole card, never its black mask alone.
    void eachCardReachesTheTableWhole_data() {
        QTest::addColumn<int>("kind");  // a card code, or BackKind, or EraseKind
        QTest::newRow("empty slot") << int(Placeholder);
        QTest::newRow("five of clubs") << 5;
        QTest::newRow("queen of clubs") << 12;
        QTest::newRow("ace of spades") << 40;
        QTest::newRow("second deck's ten of hearts") << 75;
        QTest::newRow("joker") << int(Joker);
        QTest::newRow("back") << BackKind;
        QTest::newRow("erase") << EraseKind;
    }
    void eachCardReachesTheTableWhole() {
        QFETCH(int, kind);
        testenv::CardTables tables;
        const auto draw = [kind](Surface& target) {
            if (kind == BackKind) DrawCardBack(target, 20, 10);
            else if (kind == EraseKind) EraseCard(target, 20, 10);
            else DrawCard(target, 20, 10, kind);
        };
        const QRect card(20, 10, CardWidth, CardHeight);
        Surface finished = table();
        draw(finished);
        Surface target = table();
        std::vector<QRect> changes;
        target.setChangeListener([&](const QRect& r) {
            changes.push_back(r);
            QVERIFY(target.image().copy(card) == finished.image().copy(card));
        });
        draw(target);
        QCOMPARE(changes, std::vector<QRect>{card});
        QVERIFY(target.image() == finished.image());
    }

    void eraseCoversRingAndCorners() {
        testenv::CardTables tables;
        Surface target = table(), before = table();
        DrawCard(target, 40, 30, 26);
        EraseCard(target, 40, 30);
        for (int y = 29; y <= 30 + CardHeight; ++y)
            for (int x = 39; x <= 40 + CardWidth; ++x) {
                const bool inside = x >= 40 && x < 40 + CardWidth && y >= 30 && y < 30 + CardHeight;
                QCOMPARE(target.pixel(x, y), inside ? plat::QBColor(9) : before.pixel(x, y));
            }
    }

    // A card partly off the table draws its visible part.
    void clippedAtTheEdges() {
        testenv::CardTables tables;
        Surface whole(CardWidth, CardHeight), offTopLeft(40, 50), offBottomRight(40, 50);
        DrawCard(whole, 0, 0, 49);
        DrawCard(offTopLeft, -33, -48, 49);
        QVERIFY(testenv::sameBlock(offTopLeft, 0, 0, whole, 33, 48, 40, 50));
        DrawCard(offBottomRight, 30, 40, 49);
        QVERIFY(testenv::sameBlock(offBottomRight, 30, 40, whole, 0, 0, 10, 10));
        QCOMPARE(offBottomRight.pixel(29, 39), White);
        EraseCard(offBottomRight, 30, 40);
        QCOMPARE(offBottomRight.pixel(39, 49), plat::QBColor(9));
        QCOMPARE(offBottomRight.pixel(29, 49), White);
    }

    // A part that cannot be read stands in blank, the mask by its rule: the table never gets
    // garbage and nothing is reported.
    void missingArtFiles() {
        testenv::CardTables tables;
        tables.folder().remove(card_file::Pips);
        tables.folder().remove(card_file::Mask);
        tables.folder().write(card_file::Back, "not a picture");
        UseCardArtFolder("");
        Surface target = table(), before = table();
        DrawCard(target, 10, 10, 1);
        Face face = blankFace(CardZand());
        corners(face, CardZand(), 1, 0, false);
        checkCard(before, target, 10, 10, face);
        QCOMPARE(target.pixel(10 + 36, 10 + 49), White);  // where the pip would be
        Surface back = table();
        DrawCardBack(back, 10, 10);
        Face blank = blankFace(CardZand());
        checkCard(before, back, 10, 10, blank);
    }

    // The store can be pointed at another folder and goes back to the program folder.
    void storeFolder() {
        testenv::CardTables tables;
        testenv::ProgramFolder other;
        other.remove(card_file::Faces);
        UseCardArtFolder(other.path());
        Surface a(CardWidth, CardHeight);
        DrawCard(a, 0, 0, 13);
        QCOMPARE(a.pixel(13, 40), White);  // no figure there
        UseCardArtFolder("");
        DrawCard(a, 0, 0, 13);
        QCOMPARE(a.pixel(13, 40), Black);  // the figure's frame
    }

    // The generated files: the sizes, the pure colours and the black ring the composition relies on.
    void generatedArt() {
        testenv::CardTables tables;
        const CardArtStore& st = CardZand();
        Surface mask, blank;
        QVERIFY(mask.load(plat::dataPath(card_file::Mask)));
        QVERIFY(blank.load(plat::dataPath(card_file::Blank)));
        for (int y = 0; y < CardHeight; ++y)
            for (int x = 0; x < CardWidth; ++x) {
                QCOMPARE(mask.pixel(x, y), CardMaskWhite(x, y) ? White : Black);
                QCOMPARE(blank.pixel(x, y), CardBlankBlack(x, y) ? Black : White);
                for (int pic : {3, 4, 5})
                    if (CardMaskWhite(x, y)) QCOMPARE(st.CardPic[pic].pixel(x, y), Black);
            }
        // Pips, masks, marks and glyphs hold white and their ink only; masks match their pips.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 60; ++x) {
                const int suit = x / 15;
                const Color ink = suit == 1 || suit == 2 ? Red : Black;
                const Color pip = st.Suits[0].pixel(x, y);
                QVERIFY(pip == White || pip == ink);
                QCOMPARE(st.Suits[1].pixel(x, y), pip == White ? White : Black);
            }
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 44; ++x) {
                const int suit = x / 11;
                const Color c = st.SuitsSM.pixel(x, y);
                QVERIFY(c == White || c == (suit == 1 || suit == 2 ? Red : Black));
            }
        for (int y = 0; y < 28; ++y)
            for (int x = 0; x < 117; ++x) {
                QVERIFY(st.Digits[0].pixel(x, y) == White || st.Digits[0].pixel(x, y) == Black);
                QCOMPARE(st.Digits[1].pixel(x, y), st.Digits[0].pixel(x, y) == Black ? Red : White);
            }
        // Only the club reaches the row the two corner cuts share.
        for (int x = 0; x < 44; ++x)
            if (x >= 11) QCOMPARE(st.SuitsSM.pixel(x, 11), White);
        QVERIFY(st.SuitsSM.pixel(5, 11) == Black);
        // There the club's stem runs on, one pixel under one pixel, rather than a foot doubling.
        for (int y : {10, 11})
            for (int x = 0; x < 11; ++x) QCOMPARE(st.SuitsSM.pixel(x, y), x == 5 ? Black : White);
        // The placeholder's dots keep the same distance from the border on all four sides.
        const Color grey = plat::rgb(192, 192, 192);
        QRect field, dots;
        for (int y = 0; y < CardHeight; ++y)
            for (int x = 0; x < CardWidth; ++x) {
                const Color c = st.CardPic[5].pixel(x, y);
                if (c == grey) field |= QRect(x, y, 1, 1);
            }
        for (int y = field.top(); y <= field.bottom(); ++y)
            for (int x = field.left(); x <= field.right(); ++x)
                if (st.CardPic[5].pixel(x, y) != grey) dots |= QRect(x, y, 1, 1);
        QVERIFY(!dots.isEmpty());
        const int margin = dots.left() - field.left();
        QVERIFY(margin > 0);
        QCOMPARE(field.right() - dots.right(), margin);
        QCOMPARE(dots.top() - field.top(), margin);
        QCOMPARE(field.bottom() - dots.bottom(), margin);
        // Each court cell has its black frame.
        for (int cell = 0; cell < 6; ++cell) {
            const int cx = (cell % 3) * 47, cy = (cell / 3) * 74;
            for (int i = 0; i < 47; ++i) {
                QCOMPARE(st.Face.pixel(cx + i, cy), Black);
                QCOMPARE(st.Face.pixel(cx + i, cy + 73), Black);
            }
            for (int j = 0; j < 74; ++j) {
                QCOMPARE(st.Face.pixel(cx, cy + j), Black);
                QCOMPARE(st.Face.pixel(cx + 46, cy + j), Black);
            }
        }
    }

    // Every face of the deck differs from every other: no two cards look alike.
    void everyFaceDistinct() {
        testenv::CardTables tables;
        std::vector<QImage> faces;
        for (int code = 1; code <= 52; ++code) {
            Surface s(CardWidth, CardHeight);
            DrawCard(s, 0, 0, code);
            for (const QImage& other : faces) QVERIFY(other != s.image());
            faces.push_back(s.image());
        }
    }
};

QTEST_MAIN(TestCardsArt)
#include "test_cards_art.moc"
