// The Banner Text dialog: edits the current theme's banner text.
#pragma once

#include "form.h"

#include <string>

class QPlainTextEdit;
class QPushButton;

namespace zephran {

// The most characters the Banner Text box holds (a line end counts two, as in the file).
constexpr int MaxBannerLength = 65535;
// The spaces a banner file holds after the text, the gap before the text comes round again.
constexpr int SpacesAfterText = 20;
// The most a banner file is read to: everything the dialog writes.
constexpr int MaxBannerFileLength = MaxBannerLength + SpacesAfterText;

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
// The box text cut where its banner form would pass MaxBannerLength.
QString withinBannerLength(const QString& text);

}  // namespace zephran
