/*
 * Builds the about box from texts fixed at construction. The constructor lays out the controls and
 * wires the buttons but leaves the name line, the page and the pictures empty; Form_Load fills in
 * the first two and setIcon the pictures, so the caller needs both. After that each click either
 * swaps the page in the one text box or hides the window.
 */
#include "aboutbox.h"

#include <QFontMetricsF>
#include <QIcon>
#include <QPixmap>

namespace plat {

namespace {

constexpr std::size_t LongNameLine = 20;

// Each byte becomes one Latin-1 character, and the text ends at the first zero byte.
QString paneText(const std::string& text) { return QString::fromLatin1(text.c_str()).replace("\r\n", "\n"); }

// Only spaces at the two ends are left out: "  Ab 1 " gives 5 - 2 + 1 = 4. The early return covers
// empty and all-space strings, where the subtraction would have no positions to work on.
std::size_t trimmedLength(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return 0;
    return s.find_last_not_of(' ') - first + 1;
}

QGroupBox* frame(QWidget* parent, int left, int top, int width, int height) {
    auto* box = new QGroupBox(parent);
    Dialog::place(box, left, top, width, height);
    return box;
}

}  // namespace

AboutBox::AboutBox(QWidget* owner, AboutTexts texts)
    : Dialog(owner, 6540, 4695, false), texts_(std::move(texts)) {
    Frame1 = frame(this, 120, 120, 4695, 4455);
    for (int i = 0; i < 2; ++i) {
        AboutIcon[i] = new ImageBox(Frame1);
        place(AboutIcon[i], i == 0 ? 120 : 4080, 240, 480, 480);
    }
    label1 = new QLabel(Frame1);
    place(label1, 600, 240, 3495, 375);
    label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label1->setFont(formFont("MS Sans Serif", 12, true));
    // The label ends at 600 + 3495 = 4095, 15 past the left edge of the right picture, and lies
    // above it; an opaque background would cover that strip.
    label1->setStyleSheet("background: transparent;");

    Text1 = new QPlainTextEdit(Frame1);
    place(Text1, 120, 960, 4455, 3375);
    Text1->setFont(formFont("MS Sans Serif", 9.75));
    // Tab stops every eight average characters, as in a standard edit control.
    Text1->setTabStopDistance(QFontMetricsF(Text1->font()).averageCharWidth() * 8);
    Text1->setStyleSheet("QPlainTextEdit { background: #008080; color: #FFFFFF; }");
    Text1->setTabChangesFocus(true);
    enterPressesDefault(Text1);

    Frame2 = frame(this, 4920, 120, 1575, 4455);
    const char* const captions[4] = {"&Program", "&Company", "&Internet", "&OK"};
    for (int i = 0; i < 4; ++i) {
        Command2[i] = new QPushButton(captions[i], Frame2);
        place(Command2[i], 120, 480 + 960 * i, 1335, 735);
        Command2[i]->setFont(formFont("MS Sans Serif", 9.75));
        // i is captured by value because the loop variable is gone by the time of a click.
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    setDefaultButton(Command2[3]);
}

void AboutBox::Form_Load() {
    label1->setText(QString::fromLatin1(texts_.nameLine.c_str()));
    Text1->setPlainText(paneText(texts_.program));
    // Nothing sets the font back to 12 point; texts_ does not change after construction.
    if (trimmedLength(texts_.nameLine) > LongNameLine) label1->setFont(formFont("MS Sans Serif", 8, true));
    centreOnScreen();
}

void AboutBox::Command2_Click(int Index) {
    switch (Index) {
    case 0: Text1->setPlainText(paneText(texts_.program)); break;
    case 1: Text1->setPlainText(paneText(texts_.company)); break;
    case 2: Text1->setPlainText(paneText(texts_.internet)); break;
    // Button 3, like any other index, hides the box without deleting it.
    default: hide(); break;
    }
}

void AboutBox::setIcon(const Surface& icon) {
    setWindowIcon(QIcon(QPixmap::fromImage(icon.image())));
    for (auto* image : AboutIcon) image->setPicture(icon);
}

}  // namespace plat
