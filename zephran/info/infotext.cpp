/*
 * Holds the fixed wording of the information screens as strings built once at program start, and
 * gives it out by reference through four small functions. The contact and web texts are single
 * strings, while captions and descriptions are two parallel arrays read with the same entry
 * number. Line ends are stored as CR LF, so a reader that wants another form converts its own
 * copy, as the catalogue does for its pane.
 */
#include "infotext.h"

#include <array>

namespace zephran {

namespace {

// These are string literals, so the compiler joins them to the literals beside them; no operator
// may stand between. Both are undefined again after the last text, to keep such general names from
// reaching further.
#define CRLF "\r\n"
// Two line ends in a row: the first closes the line and the second leaves one empty line before
// the next paragraph.
#define PARAGRAPH CRLF CRLF

// A CRLF alone on a source line makes an empty line. The tabs line up the second column, counting
// characters with a stop every eight: "Orders:" has 7 and needs two tabs to reach 16, while "From
// abroad:" has 12 and needs one. A longer label may need fewer tabs.
const std::string Contact =
    "Veltrane Software" CRLF
    "5550 Imaginary Lane, Suite 555" CRLF
    "Nowhereville, ZZ 00000" CRLF
    "Fictional Republic" CRLF
    CRLF
    "Orders:\t\t(555) 555-0142" CRLF
    "From abroad:\t+99 555 555-0143" CRLF
    "Fax:\t\t(555) 555-0199" CRLF
    CRLF
    "E-mail:" CRLF
    "   Orders\t\torders@example.com" CRLF
    "   Support\t\tsupport@example.com" CRLF
    "   Catalog\t\tcatalog@example.net";

// Only CRLF breaks a line here. The break between the first two literals is in the source alone,
// so the space before the closing quote is needed to keep the words apart.
const std::string Web =
    "Come and see us on the World Wide Web! Our site has news of every Veltrane game, free demo "
    "versions to try, hints from our designers and the latest updates." CRLF
    CRLF
    "     www.example.com/veltrane";

// The position in the list is the entry number, shared with Descriptions and with the catalogue's
// places and picture files. A new entry therefore needs a larger CatalogEntries and an addition in
// each of them. Too many strings here won't compile, but too few will, leaving the last captions
// empty.
const std::array<std::string, CatalogEntries> Captions = {
    "Baccarat Royale", "Keno Fever",  "Pai Gow Parlor", "Zephran Slots",  "Video Poker Bar",
    "Craps Table",     "Roulette Wheel", "Bingo Hall", "Solitaire Suite", "Blackjack Pro",
    "Hearts",          "Mahjong Tiles", "Dominoes",   "Lottery Picks",
};

// The comma after an entry's last literal is what ends it. Without the one after entry 3, the
// texts of 3 and 4 would join into one string, each later text would move down a number and entry
// 13 would be empty, all without a compile error.
const std::array<std::string, CatalogEntries> Descriptions = {
    // 0 Baccarat Royale
    "Step past the velvet rope and take a seat at the most elegant table in the house. Baccarat "
    "Royale deals the classic game of Player against Banker from an eight-deck shoe, with a "
    "dealer who calls every third card by the book." PARAGRAPH
    "Bet the Player, the Banker or a daring Tie, follow the trends on the scorecard, and watch "
    "the cards turn over one corner at a time. No tuxedo required!",

    // 1 Keno Fever
    "Pick up to fifteen lucky numbers, press Draw and feel the fever rise as twenty balls come "
    "tumbling out of the blower." PARAGRAPH
    "Keno Fever plays straight tickets, way tickets and the Fever Round, where every catch in the "
    "last five balls pays double. A running board keeps your favourite numbers ready for the "
    "next game.",

    // 2 Pai Gow Parlor
    "Seven cards, two hands and one joker that can change everything. Set your five-card high "
    "hand and your two-card low hand, then see whether both beat the banker." PARAGRAPH
    "Pai Gow Parlor shows you the house way with a single click, lets you take the bank "
    "yourself, and keeps score of every push. A calm game with a sly sting in its tail.",

    // 3 Zephran Slots
    "Pull the lever on three slot machines in one! Zephran, Duzed uzu Zivo and Dizid aru "
    "Dodaruv each bring their own reels, their own pay table and their own progressive jackpot, "
    "and Dizid aru Dodaruv comes dressed in two sets of pictures." PARAGRAPH
    "Chase the Magic Mover, win three free spins or a run of Spin 'til You Win, and save your "
    "lucky streak in any of ten game slots per machine." PARAGRAPH
    "Bright digits, ringing bells and a banner you write yourself: the casino floor on your "
    "desktop.",

    // 4 Video Poker Bar
    "Hold the pair, draw three and hope for the fourth king. Video Poker Bar brings the bar-top "
    "favourite home with Jacks or Better, Bonus Poker, Joker Poker and Deuces Wild." PARAGRAPH
    "Every variation shows its full pay table, a strategy hint waits behind the Advice button, "
    "and the statistics page counts every royal flush you hit (or almost hit).",

    // 5 Craps Table
    "Shake, blow on them and let them fly! Craps Table puts the whole green felt layout under "
    "your mouse: pass and don't pass, come bets, place bets, field bets and the hardways." PARAGRAPH
    "The stickman calls every roll, the chips stack up where you drop them, and the shooter's "
    "streak is yours to ride for as long as the point holds out.",

    // 6 Roulette Wheel
    "Red or black, odd or even, or all on number seventeen? Roulette Wheel spins a beautifully "
    "drawn single-zero or double-zero wheel with a ball that really bounces." PARAGRAPH
    "Place inside and outside bets, splits, corners and the whole neighbourhood, replay your "
    "last layout with one click, and watch the history board for hot numbers.",

    // 7 Bingo Hall
    "Dab your way to glory in the friendliest hall in town. Bingo Hall lets you play up to "
    "twelve cards at once against a room full of lively computer players." PARAGRAPH
    "Straight lines, four corners, the picture frame and the big blackout: thirty patterns in "
    "all, with a caller who never loses the rhythm. B-4? Bingo!",

    // 8 Solitaire Suite
    "Twenty-one patience games in one deck box. From the old favourites to brain-twisters with "
    "names like Windmill Hill and Lantern Row, there is a game for every coffee break." PARAGRAPH
    "Unlimited undo, a hint key, smooth drag-and-drop and your choice of card backs make the "
    "Solitaire Suite the only deck of cards you will ever need.",

    // 9 Blackjack Pro
    "Sharpen your game at a table that plays by real casino rules. Blackjack Pro deals from one to "
    "eight decks and lets you hit, stand, double down, split and take insurance." PARAGRAPH
    "The built-in coach whispers the basic-strategy play, a card counter's trainer keeps the "
    "running count for you, and the rules are yours to set.",

    // 10 Hearts
    "Pass three cards to the left, duck the queen of spades and dump your hearts on the "
    "unsuspecting. Hearts pits you against three crafty opponents with personalities of their "
    "own." PARAGRAPH
    "Dare to shoot the moon and watch the scores swing. Beginners get a gentle table; old hands "
    "can face the sharks.",

    // 11 Mahjong Tiles
    "One hundred and forty-four hand-painted tiles stacked in towering layouts, waiting to be "
    "matched in pairs. Clear the board and the dragon is yours." PARAGRAPH
    "Mahjong Tiles comes with thirty layouts, from the Pagoda to the Fortress, a layout editor "
    "for your own designs, and a soothing soundtrack of wind chimes.",

    // 12 Dominoes
    "Block, draw or score in fives: Dominoes sets out the bones for five classic games on a table "
    "of polished hardwood." PARAGRAPH
    "Play against one to three computer partners who think fast and slam their tiles with "
    "gusto, or sit a friend down beside you for a head-to-head match.",

    // 13 Lottery Picks
    "Everyone has a hunch, but Lottery Picks has a system. Keep your tickets and drawings in one "
    "place and let the program spot the hot, cold and overdue numbers." PARAGRAPH
    "Generate lucky picks by birthday, by pattern or by pure chance, print your play slips, and "
    "check every ticket against the results in a flash. Good luck!",
};

#undef PARAGRAPH
#undef CRLF

}  // namespace

// The reference stays valid until the program ends. The strings are set up during program start,
// so initialisers of globals in other source files must not rely on them.
const std::string& contactText() { return Contact; }
const std::string& webText() { return Web; }
// The entry must be from 0 to CatalogEntries - 1, as the index is used without a range check; a
// negative number would turn into a huge one in the cast.
const std::string& catalogCaption(int entry) { return Captions[std::size_t(entry)]; }
// The same range holds here. Catalog::Form_Load copies all fourteen texts into Desc, so later
// clicks read the dialog's copies.
const std::string& catalogDescription(int entry) { return Descriptions[std::size_t(entry)]; }

}  // namespace zephran
