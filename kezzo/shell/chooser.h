// The variant chooser: Jacks or Better, Joker Wild, Deuces Wild, or back to the title screen.
#pragma once

#include "screens.h"

#include <array>

namespace kezzo {

class Game : public ScreenForm {
    Q_OBJECT
public:
    Game();
    void Form_Load() override;
    void Image1_Click(int Index);
    void Form_KeyPress(int& keyAscii);

    std::array<plat::ImageBox*, 4> Image1{};
};

}  // namespace kezzo
