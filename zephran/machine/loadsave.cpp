/*
 * Keeps saved games in one file per theme, and offers the slots in a dialog that either loads or
 * saves, depending on its caption. A save gathers the state from G and the menu checks into the
 * shared record buffer and writes that slot; a read fills the same buffer from the file. For a
 * load the dialog only leaves the chosen slot in G.LoadSlot, while for a save it calls SaveGame
 * itself.
 */
#include "loadsave.h"

#include "files.h"
#include "msgbox.h"
#include "slots.h"
#include "state.h"
#include "themes.h"

#include <QLabel>

namespace zephran {

namespace {

// Overwritten by each successful ReadSlot and each SaveGame, even one that then fails to write, so
// take what you need from it before the next call.
SaveRecord buffer;

void reportFileError(const std::string& path, const std::string& failure) {
    plat::msgBox("The saved-game file " + path + " " + failure + ".", plat::MsgButtons::OK,
                 plat::MsgIcon::Exclamation, "Saved Games");
}

plat::Bytes toBytes(const std::string& s) { return plat::Bytes(s.begin(), s.end()); }
std::string fromBytes(const plat::Bytes& b) { return std::string(b.begin(), b.end()); }

// The index of the first checked item is the saved setting; the fallback covers a group with
// nothing checked.
template <std::size_t N>
int firstChecked(const std::array<plat::MenuItem*, N>& group, int fallback) {
    for (std::size_t i = 0; i < N; ++i)
        if (group[i]->checked()) return int(i);
    return fallback;
}

// Wagers, winnings, jackpot and spins are taken for the current GameNum only. The machine window
// must exist, as its menus are read through an unchecked pointer.
SaveValues currentState(const std::string& name) {
    const Slots& w = *slotsWindow();
    SaveValues v;
    v.name = name;
    v.credits = G.Credits;
    v.bankroll = G.Bankroll;
    v.wagers = G.Wagers[G.GameNum];
    v.winnings = G.Winnings[G.GameNum];
    v.jackpot = G.Jackpot[G.GameNum];
    v.spins = G.Spins[G.GameNum];
    v.lastWager = G.LastWager;
    v.betIndex = firstChecked(w.mnuBet, DefaultBetIndex);
    v.digitColor = firstChecked(w.mnuDigits, DefaultDigitColor);
    v.spinSpeed = firstChecked(w.mnuSpeed, DefaultSpinSpeed);
    return v;
}

}  // namespace

std::string saveFilePath() { return plat::dataPath(trimmed(G.GameInfo.PicFile) + ".SAV"); }

SaveRecord& saveBuffer() { return buffer; }

// An existing file is accepted by name alone, whatever its length; SaveGame and ReadSlot deal with
// one cut short.
bool CreateSaveFile() {
    const std::string path = saveFilePath();
    if (plat::fileExists(path)) return true;
    if (plat::replaceFile(path, toBytes(creationFile()))) return true;
    reportFileError(path, "cannot be created");
    return false;
}

bool SaveGame(int slot, const std::string& name) {
    const std::string path = saveFilePath();
    fillForSave(buffer, currentState(name));
    // A file cut short is completed by the same save, through a whole new file.
    if (const auto bytes = plat::readAt(path, 0, std::size_t(SaveFileSize))) {
        const std::string held = fromBytes(*bytes);
        const FileWrite write = saveWrite(held, slot, buffer);
        // A full-length file has just the written bytes replaced in place. A shorter one is
        // rebuilt from what it holds before write.offset plus the new bytes; that offset must not
        // pass the end of held, or substr throws.
        const bool saved = held.size() >= std::size_t(SaveFileSize)
                               ? plat::writeAt(path, write.offset, toBytes(write.bytes))
                               : plat::replaceFile(path, toBytes(held.substr(0, std::size_t(write.offset)) + write.bytes));
        if (saved) return true;
    }
    reportFileError(path, "cannot be written");
    return false;
}

bool ReadSlot(int slot) {
    const std::string path = saveFilePath();
    const auto bytes = plat::readAt(path, slotOffset(slot), std::size_t(RecordSize));
    if (!bytes) {
        reportFileError(path, "cannot be read");
        return false;
    }
    buffer = recordFromFile(fromBytes(*bytes), slot);
    return true;
}

LoadSave::LoadSave(QWidget* owner) : plat::Dialog(owner, 4680, 4095, false) {
    setBackColor(0x00C0C0C0);
    setFont(plat::formFont("MS Sans Serif", 8.25, true));

    Label1 = new QLabel("Name of Game:", this);
    place(Label1, 120, 120, 1935, 375);
    Label1->setFont(plat::formFont("MS Sans Serif", 9.75, true));
    Label1->setStyleSheet("color: #0000FF; background: transparent;");
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->hide();

    Text1 = new plat::FocusReporting<QLineEdit>(this, [this] { Text1_GotFocus(); });
    place(Text1, 2160, 120, 2415, 285);
    Text1->hide();

    const QFont buttonFont = plat::formFont("MS Sans Serif", 8.25, false);
    for (int k = 0; k < SlotCount; ++k) {
        Command1[k] = new QPushButton(this);
        // Two columns of five, filled downwards: slot 7 gets column 1, row 2, at (2400, 1560).
        const int column = k / 5, row = k % 5;
        place(Command1[k], 120 + 2280 * column, 600 + 480 * row, 2175, 375);
        Command1[k]->setFont(buttonFont);
        connect(Command1[k], &QPushButton::clicked, this, [this, k] { Command1_Click(k); });
    }

    Command2 = new QPushButton("&Cancel", this);
    place(Command2, 360, 3360, 1695, 495);
    // Cancel is the default until a slot is picked for saving; Command1_Click then hands that role
    // to OK.
    setDefaultButton(Command2);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    Command3 = new QPushButton("&OK", this);
    place(Command3, 2640, 3360, 1695, 495);
    Command3->hide();
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

// Both slots start at -1, so a cancelled dialog leaves G.LoadSlot at -1. Each name is copied to
// its button before the next read replaces the buffer.
bool LoadSave::Form_Load() {
    SaveSlot = -1;
    G.LoadSlot = -1;
    centreOnScreen();
    for (int k = 0; k < SlotCount; ++k) {
        if (!ReadSlot(k)) return false;
        Command1[k]->setText(QString::fromLatin1(slotName(buffer).c_str()));
    }
    return true;
}

void LoadSave::Command1_Click(int Index) {
    // The caption selects the mode, so it must be set before a click; anything but SaveCaption
    // means load.
    if (caption() != SaveCaption) {
        G.LoadSlot = std::int16_t(Index);
        hide();
        return;
    }
    SaveSlot = Index;
    Label1->show();
    Text1->setText(Command1[Index]->text());
    Text1->show();
    Command3->show();
    setDefaultButton(Command3);
    // Comes after setText, because gaining the focus selects the name then in the box.
    Text1->setFocus();
}

// Selects by the trimmed length, so a name of "Lucky" gives 5 selected characters and typing
// replaces it.
void LoadSave::Text1_GotFocus() {
    const std::string name = Text1->text().toLatin1().toStdString();
    Text1->setSelection(0, int(trimmed(name).size()));
}

// A blank name closes the dialog without saving. It also closes when SaveGame fails, which has
// already shown its message.
void LoadSave::Command3_Click() {
    const std::string name = trimmed(Text1->text().toLatin1().toStdString());
    if (SaveSlot >= 0 && !name.empty()) SaveGame(SaveSlot, name);
    hide();
}

void LoadSave::Command2_Click() { hide(); }

}  // namespace zephran
