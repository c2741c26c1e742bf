// The statistics of the visit: SaveStats adds it to STATS.DAT; the dialog shows the visit or the
// file's totals with it.
#pragma once

#include "form.h"

#include <QRadioButton>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kezzo {

// Adds the current visit of GameType's game to STATS.DAT, all or nothing; a failure is reported
// and the program goes on.
void SaveStats();

// Credits won in the current visit, less those the player added.
std::int64_t VisitWinnings();
// The visit's figures of GameType's game: its winnings, then its counters in row order.
std::vector<std::int64_t> VisitFigures();

class Stats : public plat::Dialog {
    Q_OBJECT
public:
    explicit Stats(plat::Form* table);
    void Form_Load();
    void Option1_Click();  // "Currect Session"
    void Option2_Click();  // "Overall"
    void Option3_Click();  // "Done"

    std::array<plat::Label*, 12> Label1{};  // row names
    std::array<plat::Label*, 12> Label3{};  // row values
    plat::Label* Label2;                     // winnings line
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;

private:
    plat::Form* table_;
};

// "&Stats" of a table: the dialog built afresh, shown modally over the table.
void ShowStatsDialog(plat::Form* table);

}  // namespace kezzo
