// Help > Catalog.
#include "catalog.h"

#include "files.h"
#include "slots.h"

#include <QIcon>
#include <QPixmap>

namespace zephran {

namespace {

// All values are in twips. Each captionTop is its iconTop plus 480, the icon's height, so a
// caption starts right under its icon: entry 3 has its icon at 0 and its caption at 480. The array
// index is the entry number that also picks the caption, the description and the CATn.BMP picture,
// so rows cannot be reordered alone.
struct EntryPlace {
    int iconLeft, iconTop;
    int captionLeft, captionTop, captionWidth, captionHeight;
};

// By entry: the bottom row holds 0, 1, 2, 5, 6, 7 and 10, the right-hand column 3, 4, 9, 8,
// 11, 12 and 13.
constexpr EntryPlace Places[CatalogEntries] = {
    {360, 5880, 0, 6360, 1215, 615},     {1440, 5880, 1080, 6360, 1215, 615},
    {2640, 5880, 2280, 6360, 1215, 615}, {8640, 0, 8160, 480, 1335, 255},
    {8640, 840, 8160, 1320, 1335, 375},  {3960, 5880, 3480, 6360, 1335, 615},
    {5160, 5880, 4800, 6360, 1215, 735}, {6360, 5880, 6120, 6360, 975, 615},
    {8640, 2640, 8160, 3120, 1335, 495}, {8640, 1680, 8160, 2160, 1335, 495},
    {7440, 5880, 7200, 6360, 855, 375},  {8640, 3720, 8160, 4200, 1335, 255},
    {8640, 4560, 8160, 5040, 1335, 255}, {8640, 5400, 8160, 5880, 1335, 255},
};

// A twip is 1/1440 inch, so 480 is a third of an inch, or 32 pixels at 96 dpi.
constexpr int IconTwips = 480;

QString paneText(const std::string& text) { return QString::fromLatin1(text.c_str()).replace("\r\n", "\n"); }

plat::Surface picture(const std::string& name) {
    plat::Surface s;
    s.load(plat::dataPath(name));
    return s;
}

}  // namespace

Catalog::Catalog(QWidget* owner) : plat::Dialog(owner, 9495, 6975, true) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setCaption("The Veltrane Software Product Catalog");
    setWindowIcon(QIcon(QPixmap::fromImage(picture("CATICON.BMP").image())));

    // Only the header is filled here; the pane stays empty until Form_Load, which uses the same
    // first entry so that the two agree.
    Label2 = new QLabel(QString::fromLatin1(catalogCaption(FirstCatalogEntry).c_str()), this);
    place(Label2, 360, 240, 7695, 495);
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(plat::formFont("MS Sans Serif", 13.5, true));
    Label2->setStyleSheet("QLabel { color: #000000; background: transparent; }");

    // The callback looks up Command1 when the focus arrives, not now, so it may be set up before
    // that button exists.
    Text1 = new plat::FocusReporting<QPlainTextEdit>(this, [this] { Text1_GotFocus(); });
    place(Text1, 360, 840, 7695, 4815);
    // The pane's background takes the button colour in place of the usual edit-box colour, which
    // marks it as text to read.
    QPalette pane = Text1->palette();
    pane.setColor(QPalette::Base, pane.color(QPalette::Button));
    pane.setColor(QPalette::Text, Qt::black);
    Text1->setPalette(pane);

    Command1 = new QPushButton("&OK", this);
    place(Command1, 8400, 6240, 975, 615);
    Command1->setFont(plat::formFont("MS Sans Serif", 9.75, true));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // The handlers capture i by value, so each icon and caption keeps its own entry number after
    // the loop has moved on.
    for (int i = 0; i < CatalogEntries; ++i) {
        const EntryPlace& at = Places[i];
        Image1[i] = new plat::ImageBox(this);
        Image1[i]->setPicture(picture("CAT" + std::to_string(i) + ".BMP"));
        place(Image1[i], at.iconLeft, at.iconTop, IconTwips, IconTwips);
        Image1[i]->onClick = [this, i] { Image1_Click(i); };

        Label1[i] = new plat::ClickLabel(this);
        Label1[i]->setText(QString::fromLatin1(catalogCaption(i).c_str()));
        place(Label1[i], at.captionLeft, at.captionTop, at.captionWidth, at.captionHeight);
        Label1[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Label1[i]->setWordWrap(true);
        Label1[i]->setFont(plat::formFont("MS Sans Serif", 8.25, true));
        Label1[i]->setStyleSheet("QLabel { color: #0000FF; background: transparent; }");
        Label1[i]->onClick = [this, i] { Label1_Click(i); };
    }
    // The pane comes first in the tab order, so it would take the focus at the opening, before
    // the window is active, when handing the focus on leaves the pane's caret blinking.
    Command1->setFocus();
}

// Must run before the first click: until then Desc holds empty strings and showEntry would clear
// the pane.
void Catalog::Form_Load() {
    centreOnScreen();
    for (int i = 0; i < CatalogEntries; ++i) Desc[i] = catalogDescription(i);
    Text1->setPlainText(paneText(Desc[FirstCatalogEntry]));
}

// The header takes its text from the clicked entry's own label, so both read the same. The entry
// indexes Label1 and Desc unchecked and must lie in 0 to CatalogEntries - 1, as the loop's
// handlers ensure.
void Catalog::showEntry(int entry) {
    Label2->setText(Label1[entry]->text());
    Text1->setPlainText(paneText(Desc[entry]));
}

void Catalog::Image1_Click(int Index) { showEntry(Index); }

void Catalog::Label1_Click(int Index) { showEntry(Index); }

// The pane is for reading: the focus goes on to "&OK" at once, so no caret shows.
void Catalog::Text1_GotFocus() { Command1->setFocus(); }

void Catalog::Command1_Click() { accept(); }

// Form_Load has to come before showModal, since the constructor leaves the descriptions unread.
// The dialog lives on the stack and is gone when this handler returns.
void Slots::mnuCatalog_Click() {
    Catalog dialog(this);
    dialog.Form_Load();
    dialog.showModal();
}

}  // namespace zephran
