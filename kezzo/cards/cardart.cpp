/*
 * Composes playing cards from sheets of parts and copies them onto a surface in their card shape.
 * The parts sit in one shared store that is loaded on first use and dropped when the art folder
 * changes. DrawCard turns a code into a ready picture or a face built in the store's scratch
 * picture, and throughMask puts the result on the target. Because the scratch picture and the
 * current-card globals are shared, each face must be copied out before the next is composed.
 */
#include "cardart.h"

#include "deck.h"
#include "files.h"

#include <cmath>
#include <memory>
#include <vector>

namespace kezzo {

namespace {

using plat::Rop;
using plat::Surface;

constexpr int PipSize = 15;
constexpr int GlyphW = 9, GlyphH = 14;
constexpr int MarkW = 11;

// Places in CardPic. Scratch is overwritten by every composed face; the other pictures are loaded
// or made in loadStore.
enum Pic { Scratch = 0, MaskPic = 1, EraseBlock = 2, BackPic = 3, JokerPic = 4, EmptyPic = 5 };

std::string artFolder;  // empty: the program folder
std::unique_ptr<CardArtStore> store;

std::string artPath(const char* name) {
    return artFolder.empty() ? plat::dataPath(name) : artFolder + "/" + name;
}

Surface fromRule(bool (*black)(int, int)) {
    Surface s(CardWidth, CardHeight, plat::QBColor(15));
    for (int y = 0; y < CardHeight; ++y)
        for (int x = 0; x < CardWidth; ++x)
            if (black(x, y)) s.setPixel(x, y, plat::QBColor(0));
    return s;
}

// Turns the rule around, since fromRule asks which pixels are black.
bool maskIsBlack(int x, int y) { return !CardMaskWhite(x, y); }

// The picture in the file when it has the size the composition relies on, else the stand-in.
Surface load(const char* name, int w, int h, const Surface& standIn) {
    Surface s;
    if (s.load(artPath(name)) && s.width() == w && s.height() == h) return s;
    return standIn;
}

std::unique_ptr<CardArtStore> loadStore() {
    auto st = std::make_unique<CardArtStore>();
    const Surface blank = fromRule(CardBlankBlack);
    const auto white = [](int w, int h) { return Surface(w, h, plat::QBColor(15)); };
    // Loaded before the back, the joker and the empty slot, which fall back on it when their own
    // file doesn't fit.
    st->Blank = load(card_file::Blank, CardWidth, CardHeight, blank);
    // Three figures across and two colours down, 47 by 74 each.
    st->Face = load(card_file::Faces, 141, 148, white(141, 148));
    // Four suits across, upright pips above upside-down ones, 15 by 15 each; the masks below use
    // the same grid.
    st->Suits[0] = load(card_file::Pips, 60, 30, white(60, 30));
    st->Suits[1] = load(card_file::PipMasks, 60, 30, white(60, 30));
    st->SuitsSM = load(card_file::SmallSuits, 44, 22, white(44, 22));
    // Thirteen ranks of 9 across, with upright glyphs in the first 14 rows and upside-down ones in
    // the next 14.
    st->Digits[0] = load(card_file::BlackRanks, 117, 28, white(117, 28));
    st->Digits[1] = load(card_file::RedRanks, 117, 28, white(117, 28));
    st->CardPic[Scratch] = white(CardWidth, CardHeight);
    st->CardPic[MaskPic] = load(card_file::Mask, CardWidth, CardHeight, fromRule(maskIsBlack));
    st->CardPic[EraseBlock] = white(CardWidth, CardHeight);
    st->CardPic[BackPic] = load(card_file::Back, CardWidth, CardHeight, st->Blank);
    st->CardPic[JokerPic] = load(card_file::JokerCard, CardWidth, CardHeight, st->Blank);
    st->CardPic[EmptyPic] = load(card_file::EmptySlot, CardWidth, CardHeight, st->Blank);
    return st;
}

// The two copies reach the screen together: the black card shape of the first never shows alone.
void throughMask(Surface& target, int x, int y, const Surface& picture) {
    CardArtStore& st = CardZand();
    const plat::HeldChanges together(target);
    // ANDing the mask blackens the card shape and keeps the target where the mask is white. ORing
    // the picture then fills the black, so the picture must itself be black outside the shape or
    // its corners would show.
    plat::bitBlt(target, x, y, CardWidth, CardHeight, st.CardPic[MaskPic], 0, 0, Rop::SrcAnd);
    plat::bitBlt(target, x, y, CardWidth, CardHeight, picture, 0, 0, Rop::SrcPaint);
}

struct PipSpot {
    int x, y;
    bool upsideDown;
};

// The pips of ranks 1..10 in drawing order; later pips overwrite earlier ones where they overlap.
const std::vector<PipSpot>& pipSpots(int rank) {
    static const std::vector<PipSpot> four = {{15, 15, false}, {43, 15, false}, {15, 68, true}, {43, 68, true}};
    // The first list is taken by value, so extending it leaves the shared four, six and eight
    // untouched.
    const auto join = [](std::vector<PipSpot> a, const std::vector<PipSpot>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    static const std::vector<PipSpot> six = join(four, {{15, 42, false}, {43, 42, false}});
    static const std::vector<PipSpot> eight =
        join(four, {{15, 33, false}, {43, 33, false}, {15, 50, true}, {43, 50, true}});
    static const std::vector<PipSpot> table[11] = {
        {},
        {{29, 42, false}},
        {{29, 15, false}, {29, 68, true}},
        {{29, 15, false}, {29, 68, true}, {29, 42, false}},
        four,
        join(four, {{29, 42, false}}),
        six,
        join(six, {{29, 30, false}}),
        eight,
        join(eight, {{29, 42, false}}),
        join(eight, {{29, 23, false}, {29, 60, false}}),
    };
    // The table ends at 10 and entry 0 is only a filler; composeFace sends higher ranks to the
    // court branch.
    return table[rank];
}

// A pip laid onto a court figure: white around the pip shape, the pip colour ANDed with the figure inside it.
void courtPip(CardArtStore& st, int x, int y, int suit, bool upsideDown) {
    const int sy = upsideDown ? PipSize : 0;
    plat::bitBlt(st.CardPic[Scratch], x, y, PipSize, PipSize, st.Suits[0], PipSize * suit, sy, Rop::SrcAnd);
    plat::bitBlt(st.CardPic[Scratch], x, y, PipSize, PipSize, st.Suits[1], PipSize * suit, sy, Rop::SrcPaint);
}

// Builds the face for codes 1 to 52 in the scratch picture, in layers: blank card, figure or pips,
// then rank and suit in the corners. It also leaves rank, colour and suit in the shared globals.
void composeFace(CardArtStore& st, int code) {
    Surface& face = st.CardPic[Scratch];
    const int w = int(std::lround(st.Face.width() / 3.0));
    const int h = int(std::lround(st.Face.height() / 2.0));
    face.clear();
    plat::bitBlt(face, 0, 0, CardWidth, CardHeight, st.Blank, 0, 0);

    CurCardRank = CardRank(code);
    // The two middle suits are the red ones: 14 to 26 and 27 to 39.
    CardRed = code >= 14 && code <= 39 ? 1 : 0;
    CardSuitIdx = CardSuit(code);
    const int rank = CurCardRank, suit = CardSuitIdx;

    if (rank >= 11) {
        // The sheet runs from king to jack: column 0 for 13, 47 for 12 and 94 for 11. The red
        // figures are in the lower row.
        plat::bitBlt(face, 13, 12, w, h, st.Face, (13 - rank) * w, CardRed * h);
        // The king has its pips at the upper left and lower right, the queen and jack at the upper
        // right and lower left.
        if (rank == 13) {
            courtPip(st, 15, 14, suit, false);
            courtPip(st, w - 3, h - 5, suit, true);
        } else {
            courtPip(st, w - 3, 14, suit, false);
            courtPip(st, 15, h - 5, suit, true);
        }
    } else {
        for (const PipSpot& p : pipSpots(rank))
            plat::bitBlt(face, p.x, p.y, PipSize, PipSize, st.Suits[0], PipSize * suit, p.upsideDown ? PipSize : 0);
    }

    const Surface& glyphs = st.Digits[CardRed];
    // A ten starts at 9 * 9 = 81 in the sheet.
    const int gx = GlyphW * (rank - 1);
    plat::bitBlt(face, 3, 4, GlyphW, GlyphH, glyphs, gx, 0);
    plat::bitBlt(face, w + 14, h + 7, GlyphW, GlyphH, glyphs, gx, GlyphH);
    // The upright mark takes one row of the upside-down one below it, the upside-down mark
    // leaves that row out: only the club reaches into it.
    plat::bitBlt(face, 2, 19, MarkW, 12, st.SuitsSM, MarkW * suit, 0);
    // Rows 12 to 21 of the sheet, the ten that remain below the twelve copied above.
    plat::bitBlt(face, w + 13, h - 4, MarkW, 10, st.SuitsSM, MarkW * suit, 12);
}

}  // namespace

CardArtStore& CardZand() {
    if (!store) store = loadStore();
    return *store;
}

// Dropping the store makes the next draw load from the new folder. References got from CardZand
// before this call are no longer valid.
void UseCardArtFolder(const std::string& folder) {
    artFolder = folder;
    store.reset();
}

void DrawCard(plat::Surface& target, int x, int y, int code) {
    CardArtStore& st = CardZand();
    // Tested before the second deck is folded onto the first, so that the subtraction can't change
    // the joker's code.
    if (code == Joker) {
        throughMask(target, x, y, st.CardPic[JokerPic]);
        return;
    }
    // With 52 cards to a deck, code 60 of the shoe draws as card 8.
    if (code > OneDeck) code -= OneDeck;
    // A code no deck holds shows as an empty slot rather than reading outside the parts.
    if (code < 1 || code > OneDeck) code = Placeholder;
    if (code == Placeholder) {
        throughMask(target, x, y, st.CardPic[EmptyPic]);
        return;
    }
    composeFace(st, code);
    throughMask(target, x, y, st.CardPic[Scratch]);
}

void DrawCardBack(plat::Surface& target, int x, int y) { throughMask(target, x, y, CardZand().CardPic[BackPic]); }

void EraseCard(plat::Surface& target, int x, int y) {
    Surface& block = CardZand().CardPic[EraseBlock];
    // Colour 9 is the fill Form_Load gives the blackjack table. The block is copied without the
    // mask, so the whole rectangle becomes table again.
    block.setBackColor(plat::QBColor(9));
    block.clear();
    plat::bitBlt(target, x, y, CardWidth, CardHeight, block, 0, 0);
}

}  // namespace kezzo
