// The Banner Text dialog: edits the current theme's banner text.
#pragma once

#include "form.h"

#include <string>

class QPlainTextEdit;
class QPushButton;

namespace zephran {

class CustomBanner : public plat::Dialog {
    Q_OBJECT
public:
    explicit CustomBanner(QWidget* owner);

    void Form_Load();
    void Command1_Click();

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;  // "&OK"
};

// The banner text as it goes into a multi-line box (line ends CR LF become box line breaks),
// and back.
QString bannerToBox(const std::string& text);
std::string boxToBanner(const QString& text);

}  // namespace zephran
