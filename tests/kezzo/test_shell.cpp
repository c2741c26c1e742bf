// The title screen, the chooser and the screen sequence: start-up values, the banner ring, the
// manual pane, picture clicks and the chooser's keys.
#include "chooser.h"
#include "kezzoenv.h"
#include "opening.h"
#include "startup.h"
#include "state.h"

#include "clock.h"

#include <QtTest>
#include <sys/stat.h>

using namespace kezzo;
using namespace Qt::StringLiterals;

namespace {
// Drives the title screen and the chooser by mouse, key or direct handler call, and checks the
// captions, the pane, the shared state G and the screen named by next(). Apart from the path test,
// each test builds a CardTables before any screen; tests that build a screen themselves call its
// Form_Load where they need it. The last test goes through enterScreen instead, which does not
// return until the screen is left, so whenShown has to queue the action beforehand. Expected pane
// texts pass through pane, because toPlainText gives line ends as a bare \n.
QString pane(const std::string& crlfText) { return QString::fromLatin1(crlfText.c_str()).replace("\r\n", "\n"); }

// Runs the action on the screen of that kind once its modal show is running.
template <class ScreenType, class Action>
void whenShown(Action action) {
    // A zero-delay timer fires only when an event loop runs, which here is the loop of the modal
    // show that follows. The visibility test passes over screens that exist but are not up. If no
    // visible screen has the wanted type, the action does not run.
    QTimer::singleShot(0, [action] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<ScreenType*>(w); s && s->isVisible()) action(*s);
    });
}
}  // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot of the same name. The class has no fields, so the tests share nothing through it,
// only through G.
class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void startUpValues() {
        testenv::CardTables tables;
        QCOMPARE(G.GameType, std::string("Jacks"));
        QCOMPARE(G.Credits, std::int64_t(100));
        QCOMPARE(G.SoundOn, 1);
        QCOMPARE(G.DeckSize, 104);
        QCOMPARE(G.Borrowed, std::int64_t(0));
        QCOMPARE(G.AppPath, tables.folder().path());
        QCOMPARE(G.ProductName + " " + G.Version, std::string("Kezzo Video Poker and Blackjack 4.1"));
        // The expected path has a single slash between folder and file name, which relies on
        // AppPath having none at its end.
        QCOMPARE(G.JacksBmp, tables.folder().path() + "/_JACKS.BMP");
    }

    void programFolderLosesItsTrailingSeparator() {
        testenv::ProgramFolder folder;
        // This test calls InitSharedState itself, on a bare ProgramFolder, so that it can pass the
        // path with a slash added.
        InitSharedState(folder.path() + "/");
        QCOMPARE(G.AppPath, folder.path());
    }

    void titleLoadStartsTheBannerAndThePane() {
        testenv::CardTables tables;
        Opening title;
        title.Form_Load();
        QCOMPARE(title.Label4->caption(), std::string("Veltrane Software\r\nPresents"));
        QCOMPARE(title.Text1->toPlainText(), pane(WelcomeText()));
        QCOMPARE(title.Label1->caption(), std::string("About the Kezzo Card Games"));
        QCOMPARE(title.caption(), std::string("Kezzo Video Poker and Kezzo Video BlackJack"));
        QCOMPARE(title.surface().width(), 537);
        QCOMPARE(title.surface().height(), 369);
    }

    // The ring moves every 2 s and the blink every 0.5 s, independently.
    void bannerRingsThroughItsFourCaptions() {
        testenv::CardTables tables;
        Opening title;
        title.Form_Load();
        // The ring starts at entry 1 and moves at 2 s and 4 s, so 4001 ms take it to entry 3. The
        // extra millisecond puts the second move inside the wait.
        plat::doEventsFor(4000 + 1);
        QCOMPARE(title.Label4->caption(), BannerEntry(3));
        // Two more moves, at 6 s and 8 s, go to entry 4 and then wrap round to entry 1.
        plat::doEventsFor(4000);
        QCOMPARE(title.Label4->caption(), BannerEntry(1));
    }

    void bannerBlinksEveryHalfSecond() {
        testenv::CardTables tables;
        Opening title;
        // A child widget counts as visible only while its window is shown, so without this the
        // first visibility check would fail.
        title.show();
        title.Form_Load();
        QVERIFY(title.Label4->isVisible());
        // One toggle falls within 501 ms and hides the label; the next 500 ms reach the second
        // toggle at 1 s, which shows it again.
        plat::doEventsFor(500 + 1);
        QVERIFY(!title.Label4->isVisible());
        plat::doEventsFor(500);
        QVERIFY(title.Label4->isVisible());
        title.hide();
    }

    void captionOutsideTheRingStays() {
        testenv::CardTables tables;
        Opening title;
        title.Form_Load();
        title.Label4->setCaption("Something else");
        // The handler is called directly, so the outcome does not depend on the clock.
        title.Timer2_Timer();
        QCOMPARE(title.Label4->caption(), std::string("Something else"));
    }

    // Each byte is one character of the ANSI code page, Windows-1252.
    void manualFillsThePane_data() {
        // The manual travels as raw bytes, so that values above 0x7F reach the file unchanged and
        // only the screen's own reading decodes them.
        QTest::addColumn<QByteArray>("manual");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lines") << QByteArray("Line one\r\nLine two \xe9t\xe9\r\n") << u"Line one\nLine two \u00e9t\u00e9\n"_s;
        // An empty manual still counts as read: the pane goes blank and no message box appears.
        QTest::newRow("empty") << QByteArray() << QString();
        // The literal is split before the letter a because a hex escape takes in every hex digit
        // that follows, and \x91a would be read as one escape.
        QTest::newRow("quotes, dashes, euro") << QByteArray("\x93Hold\x94 \x96 it\x92s \x80 5\x85 \x97 \x91" "a\x92")
                                              << u"\u201cHold\u201d \u2013 it\u2019s \u20ac 5\u2026 \u2014 \u2018a\u2019"_s;
        // These 19 bytes, the 8 in the row above and the 5 in the row below cover 0x80 to 0x9F
        // completely.
        QTest::newRow("the rest of 0x80 to 0x9F")
            << QByteArray("\x82\x83\x84\x86\x87\x88\x89\x8a\x8b\x8c\x8e\x95\x98\x99\x9a\x9b\x9c\x9e\x9f")
            << u"\u201a\u0192\u201e\u2020\u2021\u02c6\u2030\u0160\u2039\u0152\u017d\u2022\u02dc\u2122\u0161\u203a\u0153\u017e\u0178"_s;
        // Windows-1252 assigns no character to these five bytes; each is shown as the control
        // character with the same code.
        QTest::newRow("unassigned bytes") << QByteArray("\x81\x8d\x8f\x90\x9d") << u"\u0081\u008d\u008f\u0090\u009d"_s;
        // From 0xA0 up the code page agrees with Latin-1, so the character code equals the byte,
        // as in 0xA9 and U+00A9.
        QTest::newRow("above 0x9F as Latin-1") << QByteArray("\xa9\xbf\xc0\xff") << u"\u00a9\u00bf\u00c0\u00ff"_s;
    }
    void manualFillsThePane() {
        QFETCH(QByteArray, manual);
        QFETCH(QString, shown);
        testenv::CardTables tables;
        tables.folder().write("manual.doc", manual.toStdString());
        Opening title;
        title.Form_Load();
        title.cmdManual_Click();
        QCOMPARE(title.Text1->toPlainText(), shown);
        QCOMPARE(title.Label1->caption(), std::string("Kezzo Video Poker Manual"));
        QVERIFY(testenv::MsgBoxes::calls().empty());
    }

    // A manual that is missing, or no file to read (a pipe that nothing writes, a folder), keeps
    // the pane and says so at once.
    void unreadableManualKeepsThePaneAndSaysSo_data() {
        QTest::addColumn<QString>("manual");
        QTest::newRow("missing") << "";
        QTest::newRow("a pipe") << "pipe";
        QTest::newRow("a folder") << "folder";
    }
    void unreadableManualKeepsThePaneAndSaysSo() {
        QFETCH(QString, manual);
        testenv::CardTables tables;
        // The name has to be free first, since mkfifo and mkdir both fail on one that exists.
        tables.folder().remove("manual.doc");
        const std::string path = tables.folder().file("manual.doc");
        // Opening a pipe for reading normally waits until something opens it for writing. A plain
        // open would therefore hang the test here.
        if (manual == "pipe") QVERIFY(::mkfifo(path.c_str(), 0644) == 0);
        if (manual == "folder") QVERIFY(QDir().mkdir(QString::fromStdString(path)));
        Opening title;
        title.show();
        title.Form_Load();
        QTest::mouseClick(title.cmdManual, Qt::LeftButton);
        title.hide();
        QCOMPARE(title.Text1->toPlainText(), pane(WelcomeText()));
        // The label changes to the manual's caption even though the pane keeps the welcome text.
        QCOMPARE(title.Label1->caption(), std::string("Kezzo Video Poker Manual"));
        QCOMPARE(testenv::MsgBoxes::calls().size(), std::size_t(1));
        const auto& box = testenv::MsgBoxes::calls()[0];
        QCOMPARE(box.text, std::string("File \"manual.doc\" not found."));
        QCOMPARE(box.title, std::string("File Load Error"));
        QCOMPARE(box.icon, plat::MsgIcon::Exclamation);
        // Trying to read a missing manual must not create one.
        if (manual.isEmpty()) QVERIFY(!QFileInfo::exists(QString::fromStdString(path)));
    }

    void paneDiscardsTyping() {
        testenv::CardTables tables;
        Opening title;
        title.show();
        title.Form_Load();
        title.Text1->setFocus();
        QTest::keyClicks(title.Text1, "xyz");
        // Delete is tried as well as letters because it would alter the text without inserting
        // anything.
        QTest::keyClick(title.Text1, Qt::Key_Delete);
        QCOMPARE(title.Text1->toPlainText(), pane(WelcomeText()));
        title.hide();
    }

    void picturesLeaveForTheirScreens() {
        testenv::CardTables tables;
        // A value other than the start value "Jacks" shows that leaving for blackjack does not
        // touch GameType.
        G.GameType = "Deuces";
        Opening title;
        title.show();
        title.Form_Load();
        QTest::mouseClick(title.Image4, Qt::LeftButton);
        QCOMPARE(title.next(), Screen::Blackjack);
        QVERIFY(!title.isVisible());
        QCOMPARE(G.GameType, std::string("Deuces"));

        // The first title has already been left and has its next() set, so the chooser picture
        // needs a new one.
        Opening again;
        again.show();
        again.Form_Load();
        QTest::mouseClick(again.Image1, Qt::RightButton);
        QCOMPARE(again.next(), Screen::None);  // the right button is no click
        QTest::mouseClick(again.Image1, Qt::LeftButton);
        QCOMPARE(again.next(), Screen::Chooser);
    }

    // "&Quit" and the close box end the program at once; nothing is saved.
    void quitAndTheCloseBoxEndTheProgram() {
        testenv::CardTables tables;
        // With the file gone beforehand, any save on the way out would show up as a new STATS.DAT.
        tables.folder().remove("STATS.DAT");
        Opening title;
        title.show();
        title.Form_Load();
        QVERIFY(testenv::endsProgram([&] { QTest::mouseClick(title.cmdQuit, Qt::LeftButton); }));
        QVERIFY(testenv::endsProgram([&] { title.close(); }));
        QVERIFY(!QFileInfo::exists(QString::fromStdString(tables.folder().file("STATS.DAT"))));
        title.hide();
    }

    void chooserSetsTheGame_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("gameType");
        // The screen travels as an int, and the test casts next() the same way before comparing.
        QTest::addColumn<int>("next");
        QTest::newRow("Jacks or Better") << 0 << "Jacks" << int(Screen::Poker);
        QTest::newRow("Joker Wild") << 1 << "Joker" << int(Screen::Poker);
        QTest::newRow("Deuces Wild") << 2 << "Deuces" << int(Screen::Poker);
        QTest::newRow("Cancel") << 3 << "BJ" << int(Screen::Title);
    }
    void chooserSetsTheGame() {
        QFETCH(int, index);
        QFETCH(QString, gameType);
        QFETCH(int, next);
        testenv::CardTables tables;
        // None of the three game pictures sets "BJ", so their rows must show a change, while
        // Cancel must leave the value as it was.
        G.GameType = "BJ";
        Game chooser;
        chooser.show();
        chooser.Form_Load();
        QTest::mouseClick(chooser.Image1[index], Qt::LeftButton);
        QCOMPARE(QString::fromStdString(G.GameType), gameType);
        QCOMPARE(int(chooser.next()), next);
    }

    void chooserEnterGoesBackOtherKeysDoNothing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        // Keypad Enter arrives with KeypadModifier set, so the chooser cannot simply insist on no
        // modifiers. Shift is also allowed, while Ctrl and Alt stop Enter from leaving.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
        QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << false;
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
        QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << int(Qt::AltModifier) << false;
        QTest::newRow("Ctrl+keypad Enter") << int(Qt::Key_Enter) << int(Qt::ControlModifier | Qt::KeypadModifier)
                                           << false;
    }
    void chooserEnterGoesBackOtherKeysDoNothing() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, leaves);
        testenv::CardTables tables;
        Game chooser;
        chooser.show();
        chooser.Form_Load();
        // The key is sent only once the window system has put the window up.
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        QTest::keyClick(chooser.drawingArea(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(chooser.next(), leaves ? Screen::Title : Screen::None);
        QCOMPARE(chooser.isVisible(), !leaves);
        QCOMPARE(G.GameType, std::string("Jacks"));
        chooser.hide();
    }

    void chooserHasNoCloseBox() {
        testenv::CardTables tables;
        Game chooser;
        QVERIFY(!(chooser.windowFlags() & Qt::WindowCloseButtonHint));
        chooser.show();
        // close() returns false when the window refuses its close event, so this covers ways of
        // closing other than the missing button.
        QVERIFY(!chooser.close());
        QVERIFY(chooser.isVisible());
        chooser.hide();
    }

    // From the title screen through the chooser and back: each screen is entered afresh.
    void screenSequenceEntersEachScreenAfresh() {
        testenv::CardTables tables;
        whenShown<Opening>([](Opening& t) {
            // The manual has to be opened before the picture click, which leaves the screen. It
            // puts the pane in a state that the second visit must not inherit.
            t.cmdManual_Click();
            t.Image1_Click();
        });
        QCOMPARE(enterScreen(Screen::Title), Screen::Chooser);
        // Picture 3 is Cancel, which leads back to the title.
        whenShown<Game>([](Game& c) { c.Image1_Click(3); });
        QCOMPARE(enterScreen(Screen::Chooser), Screen::Title);
        whenShown<Opening>([](Opening& t) {
            // The welcome text and the first banner entry must be back, although the first visit
            // ended with the manual chosen.
            QCOMPARE(t.Text1->toPlainText(), pane(WelcomeText()));
            QCOMPARE(t.Label4->caption(), BannerEntry(1));
            t.Image4_Click();
        });
        QCOMPARE(enterScreen(Screen::Title), Screen::Blackjack);
    }
};

// Supplies main with the application object that widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ShellTest)
#include "test_shell.moc"
