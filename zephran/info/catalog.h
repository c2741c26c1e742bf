// The product catalogue: fourteen entries around a text pane; a click on an entry's icon or
// caption shows its caption in the header and its description in the pane.
#pragma once

#include "form.h"
#include "infotext.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <string>

namespace zephran {

// The entry shown when the catalogue opens.
constexpr int FirstCatalogEntry = 3;

class Catalog : public plat::Dialog {
public:
    explicit Catalog(QWidget* owner);

    void Form_Load();
    void Image1_Click(int Index);
    void Label1_Click(int Index);
    void Text1_GotFocus();
    void Command1_Click();

    QLabel* Label2 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    std::array<plat::ImageBox*, CatalogEntries> Image1{};
    std::array<plat::ClickLabel*, CatalogEntries> Label1{};
    std::array<std::string, CatalogEntries> Desc;

private:
    void showEntry(int entry);
};

}  // namespace zephran
