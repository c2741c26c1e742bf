// The about box of the machine window: the program's name line and pages, and the theme in play.
#pragma once

#include "aboutbox.h"

namespace zephran {

class About : public plat::AboutBox {
public:
    explicit About(QWidget* owner);
};

}  // namespace zephran
