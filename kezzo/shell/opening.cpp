/*
 * Shows the title screen, from which the user picks a game, reads the manual, opens the about box
 * or quits. The constructor builds and wires the controls; Form_Load then sets the starting texts
 * and starts two timers, one blinking the banner and one changing its caption. The caption on the
 * label is itself the record of the banner's place in the ring. Text for the pane goes through
 * setPane, which converts it from single bytes, and the two game pictures name the next screen
 * through leaveTo.
 */
#include "opening.h"

#include "about.h"
#include "app.h"
#include "files.h"
#include "msgbox.h"
#include "state.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <array>

namespace kezzo {

namespace {

constexpr plat::Color Blue = plat::rgb(0, 0, 255);
constexpr plat::Color White = plat::rgb(255, 255, 255);
constexpr plat::Color Yellow = plat::rgb(255, 255, 0);
constexpr plat::Color Black = plat::rgb(0, 0, 0);

const char* const PaneHeading = "About the Kezzo Card Games";
const char* const ManualHeading = "Kezzo Video Poker Manual";

plat::Label* heading(Opening* form, int x, int y, int w, int h, const std::string& caption) {
    auto* label = form->addCaption(x, y, w, h);
    label->setCaption(caption);
    label->setForeColor(White);
    label->setBackColor(Blue);
    label->setAlign(plat::Align::Centre);
    label->setFontSpec("MS Sans Serif", 13.5);
    return label;
}

// The buttons share top and size, so only the left edge varies: 975 twips wide from 3720 ends at
// 4695, which leaves 105 before the next one at 4800.
plat::Button* paneButton(Opening* form, int leftTwips, const std::string& caption) {
    auto* button = form->addButton(plat::twips(leftTwips), plat::twips(4920), plat::twips(975), plat::twips(495), caption);
    button->setFont(plat::formFont("MS Sans Serif", 8.25, true));
    return button;
}

// The pane shows text and lets it be scrolled and selected, but typing never changes it.
class ReadOnlyPane : public QPlainTextEdit {
public:
    explicit ReadOnlyPane(QWidget* parent) : QPlainTextEdit(parent) {
        setReadOnly(true);
        // Has to follow setReadOnly, which chooses interaction flags of its own and would
        // overwrite these.
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Mouse events the pane leaves unhandled stop here instead of passing on to the widget
        // beneath.
        setAttribute(Qt::WA_NoMousePropagation);
    }
};

// One character of the ANSI code page: Latin-1 but for 0x80..0x9F, which hold typographic
// characters; the five bytes the code page leaves unassigned stand for the control characters.
QChar ansiCharacter(unsigned char byte) {
    static constexpr char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    // Outside this range the byte value is already the Unicode value; inside it the table index is
    // the distance from 0x80, so byte 0x93 reads entry 19.
    return byte >= 0x80 && byte <= 0x9F ? QChar(high[byte - 0x80]) : QChar(byte);
}

// Each byte gives exactly one QChar, so the byte count is enough to reserve. CR LF pairs then
// shrink to a single LF, while a lone CR or LF passes unchanged.
QString paneString(const std::string& text) {
    QString pane;
    pane.reserve(qsizetype(text.size()));
    for (const char byte : text) pane += ansiCharacter(static_cast<unsigned char>(byte));
    return pane.replace("\r\n", "\n");
}

}  // namespace

std::string WelcomeText() {
    return "KEZZO VIDEO POKER for Windows" + G.CRLF + "KEZZO VIDEO BLACKJACK for Windows" + G.CRLF + G.CRLF +
           "Click on cards to start.";
}

// The strings are built on the first call and live for the rest of the run, so the reference stays
// valid. They must differ from one another, because Timer2_Timer recognises its place by comparing
// text.
const std::string& BannerEntry(int entry) {
    static const std::array<std::string, 4> entries = {
        "Veltrane Software\r\nPresents",
        "Kezzo Video Poker\r\nfor Windows",
        "Kezzo Video BlackJack\r\nfor Windows",
        "To Play\r\nClick on Cards",
    };
    return entries[std::size_t(entry - 1)];
}

Opening::Opening() : ScreenForm(plat::twips(8055), plat::twips(5535)) {
    setCaption("Kezzo Video Poker and Kezzo Video BlackJack");
    setWindowStyle({plat::Border::Sizable, true, true, true});
    setBackColor(Blue);
    setIcon(programIcon());
    setFont(plat::formFont("MS Sans Serif", 8.25, true));

    // The dividing line lies in the background, under every control.
    background().line(plat::twips(3600), 0, plat::twips(3600), plat::twips(5520), Yellow);

    Label3 = heading(this, 0, 0, plat::twips(3615), plat::twips(375), "Kezzo Video Poker");
    Image1 = addStretchedImage(plat::twips(40), plat::twips(360), plat::twips(3510), plat::twips(1935));
    Image1->setPicture(loadPicture("TITLEPOK.BMP"));
    Image1->onClick = [this] { Image1_Click(); };

    Label4 = addCaption(plat::twips(120), plat::twips(2520), plat::twips(3375), plat::twips(735));
    Label4->setForeColor(Yellow);
    Label4->setAlign(plat::Align::Centre);
    Label4->setFontSpec("MS Sans Serif", 13.5);

    Image4 = addStretchedImage(plat::twips(480), plat::twips(3480), plat::twips(2550), plat::twips(1755));
    Image4->setPicture(loadPicture("TITLEBJ.BMP"));
    Image4->onClick = [this] { Image4_Click(); };
    Label2 = heading(this, 0, plat::twips(5160), plat::twips(3615), plat::twips(375), "Kezzo Video BlackJack");

    Label1 = addCaption(plat::twips(3600), 0, plat::twips(4455), plat::twips(375));
    Label1->setForeColor(Yellow);
    Label1->setBackColor(Black);
    Label1->setAlign(plat::Align::Centre);
    Label1->setFontSpec("MS Sans Serif", 12);

    // The parent widget owns the pane and deletes it, so the form never does.
    Text1 = new ReadOnlyPane(drawingArea());
    Text1->setGeometry(plat::twips(3720), plat::twips(480), plat::twips(4215), plat::twips(4335));
    Text1->setFont(plat::formFont("MS Sans Serif", 8.25, true));
    // The two colours repeat Blue and White from above as text; change them together.
    Text1->setStyleSheet("QPlainTextEdit { background: #0000FF; color: #FFFFFF; }");

    cmdManual = paneButton(this, 3720, "&Manual");
    cmdManual->onClick = [this] { cmdManual_Click(); };
    cmdCatalog = paneButton(this, 4800, "&About");
    cmdCatalog->onClick = [this] { cmdCatalog_Click(); };
    cmdQuit = paneButton(this, 6960, "&Quit");
    cmdQuit->onClick = [this] { cmdQuit_Click(); };

    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
    // The close box ends the program at once, as "&Quit" does.
    onQueryUnload = [this] {
        cmdQuit_Click();
        return true;
    };
}

void Opening::Form_Load() {
    centreOnScreen();
    // This must be one of the ring's own captions: Timer2_Timer looks for a match, and a caption
    // that matches none would never change again.
    Label4->setCaption(BannerEntry(1));
    Label4->show();
    setPane(WelcomeText());
    Label1->setCaption(PaneHeading);
    // The blink runs at 500 against 2000 for the caption, so about four toggles fall on each
    // caption, which is two full blinks.
    Timer1.setInterval(500);
    Timer1.setEnabled(true);
    Timer2.setInterval(2000);
    Timer2.setEnabled(true);
}

void Opening::Timer1_Timer() { Label4->setVisible(!Label4->isVisible()); }

void Opening::Timer2_Timer() {
    for (int entry = 1; entry <= 4; ++entry) {
        if (Label4->caption() == BannerEntry(entry)) {
            // Entry 3 leads to 3 % 4 + 1 = 4, and entry 4 wraps to 4 % 4 + 1 = 1. The return
            // matters: without it the new caption would match the next entry in the same loop, and
            // every tick would run on to entry 1.
            Label4->setCaption(BannerEntry(entry % 4 + 1));
            return;
        }
    }
}

void Opening::cmdManual_Click() {
    Label1->setCaption(ManualHeading);
    // Brings the heading up to date before the file is read, since the handler keeps the event
    // loop waiting meanwhile.
    Label1->refresh();
    const auto manual = plat::readFile(plat::dataPath("manual.doc"));
    if (!manual) {
        plat::msgBox("File \"manual.doc\" not found.", plat::MsgButtons::OK, plat::MsgIcon::Exclamation, "File Load Error");
        return;
    }
    // The bytes are passed on unconverted and read as ANSI, one character each; a manual saved as
    // UTF-8 would show several characters for one accented letter.
    setPane(std::string(manual->begin(), manual->end()));
    Text1->repaint();
}

void Opening::cmdCatalog_Click() {
    // The pane returns to its welcome state first, so the manual no longer stands behind the modal
    // about box.
    Label1->setCaption(PaneHeading);
    setPane(WelcomeText());
    ShowAboutBox(this);
}

void Opening::cmdQuit_Click() { plat::endProgram(); }

void Opening::Image1_Click() { leaveTo(Screen::Chooser); }

void Opening::Image4_Click() { leaveTo(Screen::Blackjack); }

void Opening::setPane(const std::string& text) {
    Text1->setPlainText(paneString(text));
    // Starts a new text at its first line, wherever the previous one was scrolled to.
    Text1->verticalScrollBar()->setValue(0);
}

}  // namespace kezzo
