// The about box: program name and version beside the program icon, and three text pages.
#pragma once

#include "form.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

namespace zephran {

class About : public plat::Dialog {
public:
    explicit About(QWidget* owner);

    void Form_Load();
    // 0 "&Program", 1 "&Company", 2 "&Internet", 3 "&OK".
    void Command2_Click(int Index);

    QGroupBox* Frame1 = nullptr;
    std::array<plat::ImageBox*, 2> AboutIcon{};
    QLabel* label1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QPushButton*, 4> Command2{};
};

}  // namespace zephran
