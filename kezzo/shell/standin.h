// A table screen that only starts a visit and leaves it with "&Menu".
#pragma once

#include "screens.h"

#include <string>

namespace kezzo {

class StandInTable : public ScreenForm {
    Q_OBJECT
public:
    explicit StandInTable(const std::string& caption);
    void Form_Load() override;
    void cmdQuit_Click();
    plat::Button* cmdQuit;
};

}  // namespace kezzo
