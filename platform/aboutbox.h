// The about box of both programs: the program icon twice around the name line, a page text box,
// three page buttons and "&OK", with the product texts and icon given by the program.
#pragma once

#include "form.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <string>

namespace plat {

struct AboutTexts {
    std::string nameLine;  // product name and version
    std::string program;   // the pages; lines joined with CR LF
    std::string company;
    std::string internet;
};

class AboutBox : public Dialog {
public:
    AboutBox(QWidget* owner, AboutTexts texts);

    // The name line (8 point when longer than 20 characters without surrounding spaces), the
    // Program page, and the place in the middle of the screen.
    void Form_Load();
    // 0 "&Program", 1 "&Company", 2 "&Internet", 3 "&OK".
    void Command2_Click(int Index);
    // The title bar icon and both pictures beside the name line.
    void setIcon(const Surface& icon);

    QGroupBox* Frame1 = nullptr;
    std::array<ImageBox*, 2> AboutIcon{};
    QLabel* label1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QPushButton*, 4> Command2{};

private:
    AboutTexts texts_;
};

}  // namespace plat
