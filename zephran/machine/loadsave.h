// Saved games of the current theme: creating its file, saving into a slot, reading a slot, and
// the LoadSave dialog that shows the ten slot names.
#pragma once

#include "form.h"
#include "saverecord.h"

#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <string>

class QLabel;

namespace zephran {

constexpr const char* LoadCaption = "Load a Game";
constexpr const char* SaveCaption = "Save a Game";

// AppPath, the current theme's trimmed PicFile and ".SAV".
std::string saveFilePath();
// The one record buffer of the dialog, the save and the load.
SaveRecord& saveBuffer();

// Creates the current theme's file with the ten creation records when no file of that name
// exists. False, after a message naming the file, when the file is missing and cannot be made.
bool CreateSaveFile();
// Writes the current state into the slot (0 to 9) under the name. False, after a message
// naming the file, when it cannot be written; the file is then unchanged.
bool SaveGame(int slot, const std::string& name);
// Reads the slot into the buffer (a slot cut short reads as the bytes it holds and the rest of
// its creation record). False, after a message naming the file, when it cannot be read; the
// buffer is then unchanged.
bool ReadSlot(int slot);

class LoadSave : public plat::Dialog {
public:
    explicit LoadSave(QWidget* owner);

    // Reads the ten slot names onto the buttons and resets the chosen slots. False, after a
    // message naming the file, when the file cannot be read.
    bool Form_Load();
    void Command1_Click(int Index);
    void Command2_Click();
    void Command3_Click();
    void Text1_GotFocus();

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    std::array<QPushButton*, SlotCount> Command1{};
    QPushButton* Command2 = nullptr;  // "&Cancel"
    QPushButton* Command3 = nullptr;  // "&OK"
    int SaveSlot = -1;
};

}  // namespace zephran
