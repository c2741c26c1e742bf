/*
 * Shows the current game's figures in a modal dialog and adds them to the totals kept in
 * STATS.DAT. VisitFigures turns the shared state into one list, winnings first and then the
 * counters in row order, and both the dialog and SaveStats work from it. Row names, labels, list
 * and file block are matched by position alone, so a change of order in one has to be made in the
 * others. The Overall view adds stored and visit figures for display only; SaveStats writes the
 * sums.
 */
#include "stats.h"

#include "files.h"
#include "msgbox.h"
#include "state.h"
#include "statsfile.h"

#include <QButtonGroup>

namespace kezzo {

namespace {

constexpr plat::Color Yellow = plat::rgb(255, 255, 0);
constexpr plat::Color Blue = plat::rgb(0, 0, 255);
constexpr plat::Color Red = plat::rgb(255, 0, 0);

// Name i labels counter row i + 1 of the same game, so the order here must follow the pay table
// rows, or VisitFigures' order for blackjack. The dialog has twelve label pairs, which Joker fills
// completely; a longer list would run past them. The lists are static, so the returned reference
// stays valid.
const std::vector<std::string>& rowNames(const std::string& gameType) {
    static const std::vector<std::string> none;
    static const std::vector<std::string> bj = {"Hands Won:", "Hands Lost:", "Pushes:", "Blackjacks:", "Insurance:"};
    static const std::vector<std::string> jacks = {"Royal Flush:", "Straight Flush:", "4 of a Kind:", "Full House:",
                                                   "Flush:", "Straight:", "3 of a Kind:", "2 Pair:",
                                                   "Jacks or Better:", "Hands Lost:"};
    static const std::vector<std::string> joker = {"Royal Flush (N):", "5 of a Kind:", "Royal Flush (J):",
                                                   "Straight Flush:", "4 of a Kind:", "Full House:", "Flush:",
                                                   "Straight:", "3 of a Kind:", "2 Pair:", "Kings or Better:",
                                                   "Hands Lost:"};
    static const std::vector<std::string> deuces = {"Royal Flush (N):", "4 Deuces:", "Royal Flush (D):",
                                                    "5 of a Kind:", "Straight Flush:", "4 of a Kind:", "Full House:",
                                                    "Flush:", "Straight:", "3 of a Kind:", "Hands Lost:"};
    if (gameType == "BJ") return bj;
    if (gameType == "Jacks") return jacks;
    if (gameType == "Joker") return joker;
    if (gameType == "Deuces") return deuces;
    return none;
}

const char* StatsCaption(const std::string& gameType) {
    if (gameType == "BJ") return "Blackjack Stats";
    if (gameType == "Jacks") return "Jacks or Better Stats";
    if (gameType == "Joker") return "Joker Wild Stats";
    if (gameType == "Deuces") return "Deuces Wild Stats";
    return "";
}

std::string statsPath() { return plat::dataPath("STATS.DAT"); }

// The part of STATS.DAT that holds the fields, the file created empty when missing; nothing
// when it cannot be created or read.
std::optional<stats::Bytes> readFields(const std::string& path) {
    if (!plat::touchFile(path)) return std::nullopt;
    return plat::readAt(path, 0, stats::FileSize);
}

// Writes what adding a visit changed back at its position, from the first changed byte to the
// last, in one write. The update only changes or adds bytes, never removes any.
bool writeChanges(const std::string& path, const stats::Bytes& before, const stats::Bytes& after) {
    // The common start and end are trimmed away. If 8 bytes differ only at offsets 3 and 5, begin
    // stops at 3 and end at 6, and three bytes go out at position 3. When the data has grown, end
    // lies beyond the old size, so the second loop does not run and the added tail is written
    // whole.
    std::size_t begin = 0, end = after.size();
    while (begin < before.size() && begin < end && before[begin] == after[begin]) ++begin;
    while (end > begin && end <= before.size() && before[end - 1] == after[end - 1]) --end;
    const stats::Bytes changed(after.begin() + std::ptrdiff_t(begin), after.begin() + std::ptrdiff_t(end));
    return plat::writeAt(path, std::int64_t(begin), changed);
}

plat::Label* statsLabel(QWidget* parent, int leftTwips, int topTwips, int widthTwips, int heightTwips) {
    auto* label = new plat::Label(parent);
    plat::Dialog::place(label, leftTwips, topTwips, widthTwips, heightTwips);
    label->setBackColor(Yellow);
    label->setFontSpec("MS Sans Serif", 8.25);
    label->setWordWrap(false);
    return label;
}

// An option button answers a click anywhere in its box, not only on its circle and caption.
class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

QRadioButton* option(QWidget* parent, const char* caption, int leftTwips, int widthTwips) {
    auto* button = new OptionButton(QString::fromLatin1(caption), parent);
    plat::Dialog::place(button, leftTwips, 2400, widthTwips, 375);
    button->setFont(plat::formFont("MS Sans Serif", 12, true));
    button->setStyleSheet("QRadioButton { color: #FF0000; background: #FFFF00; }");
    return button;
}

}  // namespace

// Borrowed credits are not winnings: with 250 in the bank, 100 at the start and 100 borrowed, the
// visit has won 50. The result is negative after a loss.
std::int64_t VisitWinnings() { return G.Credits - G.Borrowed - G.StartCredits; }

std::vector<std::int64_t> VisitFigures() {
    std::vector<std::int64_t> figures = {VisitWinnings()};
    if (G.GameType == "BJ") {
        figures.insert(figures.end(), {G.BJWon, G.BJLost, G.BJPushes, G.BJBlackjacks, G.BJInsurance});
        return figures;
    }
    const stats::Block block = stats::blockOf(G.GameType);
    // Index 0 is taken by the winnings, so a counter's index in the list equals its row in
    // PokerStats. A negative counter count adds nothing and leaves the winnings alone in the list.
    for (int row = 1; row <= block.counters; ++row) figures.push_back(G.PokerStats[std::size_t(row)]);
    return figures;
}

// Adds the whole visit to the file but does not reset the counters, so a second call with the same
// state would count the visit twice. A game without a block returns before the file is touched.
void SaveStats() {
    const stats::Block block = stats::blockOf(G.GameType);
    if (block.counters < 0) return;
    const std::string path = statsPath();
    const auto fields = readFields(path);
    // The && order matters: fields is dereferenced only after a successful read, and a failed read
    // or write ends in the same message.
    const bool saved = fields && writeChanges(path, *fields, stats::addVisit(*fields, block, VisitFigures()));
    if (!saved)
        plat::msgBox("Sorry, but I can't find STATS.DAT (the statistics database).", plat::MsgButtons::OK,
                     plat::MsgIcon::Exclamation, "File Load Error");
}

Stats::Stats(plat::Form* table) : plat::Dialog(table, 7320, 2865, true), table_(table) {
    setSizableBorder();
    clearIcon();
    setBackColor(Yellow);
    setFont(plat::formFont("MS Sans Serif", 8.25, true));
    for (int k = 0; k < 12; ++k) {
        // Six rows to a column, 240 twips apart: k = 7 gives 120 + 240 * 1 = 360 in the right-hand
        // column, so rows run down the left column first.
        const int top = 120 + 240 * (k % 6);
        Label1[k] = statsLabel(this, k < 6 ? 120 : 3600, top, 1815, 255);
        Label1[k]->setAlign(plat::Align::Right);
        Label3[k] = statsLabel(this, k < 6 ? 2160 : 5640, top, 735, 255);
        Label3[k]->setAlign(plat::Align::Right);
        Label3[k]->setForeColor(Blue);
    }
    Label2 = statsLabel(this, 360, 1680, 6495, 615);
    Label2->setAlign(plat::Align::Centre);
    Label2->setForeColor(Blue);
    Label2->setFontSpec("MS Sans Serif", 24);

    Option1 = option(this, "Currect Session", 480, 2415);
    Option2 = option(this, "Overall", 3240, 1695);
    Option3 = option(this, "Done", 5520, 1575);
    auto* group = new QButtonGroup(this);
    for (QRadioButton* b : {Option1, Option2, Option3}) group->addButton(b);
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
}

void Stats::Form_Load() {
    move(plat::twips(1140), plat::twips(1290));
    Option1->setChecked(true);
    // setChecked does not emit clicked, so the handler is called directly to fill in the figures.
    Option1_Click();
    setCaption(StatsCaption(G.GameType));
    const auto& names = rowNames(G.GameType);
    for (std::size_t i = 0; i < names.size(); ++i) Label1[i]->setCaption(names[i]);
}

void Stats::Option1_Click() {
    const auto figures = VisitFigures();
    // Starts at 1 because figure 0, the winnings, goes to Label2; row 1 lands in Label3[0].
    for (std::size_t row = 1; row < figures.size(); ++row) Label3[row - 1]->setCaption(std::to_string(figures[row]));
    Label2->setCaption("Winnings:  " + std::to_string(VisitWinnings()));
}

void Stats::Option2_Click() {
    const std::string path = statsPath();
    const stats::Block block = stats::blockOf(G.GameType);
    const auto fields = readFields(path);
    // On failure the labels keep the figures shown before.
    if (!fields) {
        plat::msgBox("The file STATS.DAT wasn't found!", plat::MsgButtons::OK, plat::MsgIcon::Exclamation, "File Load Error");
        return;
    }
    if (block.counters < 0) return;
    const auto figures = VisitFigures();
    // Stored total plus the running visit: 300 on file and a visit of -50 show 250. This holds
    // only while the visit has not yet been saved.
    Label2->setCaption("Overall Winnings:  " + std::to_string(stats::readField(*fields, block.position) + figures[0]));
    for (int row = 1; row <= block.counters; ++row) {
        const std::int64_t total = stats::readField(*fields, stats::rowPosition(block, row)) + figures[std::size_t(row)];
        Label3[std::size_t(row - 1)]->setCaption(std::to_string(total));
    }
}

void Stats::Option3_Click() {
    // The table pointer is used only here, and for blackjack it must not be null.
    if (G.GameType == "BJ") table_->cls();
    hide();
}

void ShowStatsDialog(plat::Form* table) {
    Stats dialog(table);
    // Loading first means the names and visit figures are in place before the dialog appears. It
    // is a local object, so each opening starts again on the session view.
    dialog.Form_Load();
    dialog.showModal();
}

}  // namespace kezzo
