// Help > About.
#include "about.h"

#include "graphics.h"
#include "infotext.h"
#include "slots.h"
#include "state.h"
#include "themes.h"

#include <QFontMetricsF>
#include <QIcon>
#include <QPixmap>

namespace zephran {

namespace {

constexpr std::size_t LongNameLine = 20;

QString paneText(const std::string& text) { return QString::fromLatin1(text.c_str()).replace("\r\n", "\n"); }

QGroupBox* frame(QWidget* parent, int left, int top, int width, int height) {
    auto* box = new QGroupBox(parent);
    plat::Dialog::place(box, left, top, width, height);
    return box;
}

}  // namespace

About::About(QWidget* owner) : plat::Dialog(owner, 6540, 4695, false) {
    Frame1 = frame(this, 120, 120, 4695, 4455);
    for (int i = 0; i < 2; ++i) {
        AboutIcon[i] = new plat::ImageBox(Frame1);
        place(AboutIcon[i], i == 0 ? 120 : 4080, 240, 480, 480);
    }
    label1 = new QLabel(Frame1);
    place(label1, 600, 240, 3495, 375);
    label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label1->setFont(plat::formFont("MS Sans Serif", 12, true));
    label1->setStyleSheet("background: transparent;");

    Text1 = new QPlainTextEdit(Frame1);
    place(Text1, 120, 960, 4455, 3375);
    Text1->setFont(plat::formFont("MS Sans Serif", 9.75));
    // Tab stops every eight average characters, as in a standard edit control.
    Text1->setTabStopDistance(QFontMetricsF(Text1->font()).averageCharWidth() * 8);
    Text1->setStyleSheet("QPlainTextEdit { background: #008080; color: #FFFFFF; }");

    Frame2 = frame(this, 4920, 120, 1575, 4455);
    const char* const captions[4] = {"&Program", "&Company", "&Internet", "&OK"};
    for (int i = 0; i < 4; ++i) {
        Command2[i] = new QPushButton(captions[i], Frame2);
        place(Command2[i], 120, 480 + 960 * i, 1335, 735);
        Command2[i]->setFont(plat::formFont("MS Sans Serif", 9.75));
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    Command2[3]->setDefault(true);
}

void About::Form_Load() {
    const std::string nameLine = G.ProductName + " " + G.Version;
    label1->setText(QString::fromLatin1(nameLine.c_str()));
    Text1->setPlainText(paneText(G.AboutText));
    if (trimmed(nameLine).size() > LongNameLine) label1->setFont(plat::formFont("MS Sans Serif", 8, true));
    centreOnScreen();
}

void About::Command2_Click(int Index) {
    switch (Index) {
    case 0: Text1->setPlainText(paneText(G.AboutText)); break;
    case 1: Text1->setPlainText(paneText(contactText())); break;
    case 2: Text1->setPlainText(paneText(webText())); break;
    default: hide(); break;
    }
}

void Slots::mnuAbout_Click() {
    About dialog(this);
    dialog.Form_Load();
    dialog.setCaption("About " + trimmed(G.GameInfo.Title));
    const plat::Surface& icon = graphics().Icon;
    dialog.setWindowIcon(QIcon(QPixmap::fromImage(icon.image())));
    for (auto* image : dialog.AboutIcon) image->setPicture(icon);
    dialog.showModal();
}

}  // namespace zephran
