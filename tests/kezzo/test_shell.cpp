// The title screen, the chooser and the screen sequence: start-up values, the banner ring, the
// manual pane, picture clicks and the chooser's keys.
#include "chooser.h"
#include "kezzoenv.h"
#include "opening.h"
#include "startup.h"
#include "state.h"

#include "clock.h"

#include <QtTest>

using namespace kezzo;

namespace {
QString pane(const std::string& crlfText) { return QString::fromLatin1(crlfText.c_str()).replace("\r\n", "\n"); }

// Runs the action on the screen of that kind once its modal show is running.
template <class ScreenType, class Action>
void whenShown(Action action) {
    QTimer::singleShot(0, [action] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<ScreenType*>(w); s && s->isVisible()) action(*s);
    });
}
}  // namespace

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
        QCOMPARE(G.JacksBmp, tables.folder().path() + "/_JACKS.BMP");
    }

    void programFolderLosesItsTrailingSeparator() {
        testenv::ProgramFolder folder;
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
        plat::doEventsFor(4000 + 1);
        QCOMPARE(title.Label4->caption(), BannerEntry(3));
        plat::doEventsFor(4000);
        QCOMPARE(title.Label4->caption(), BannerEntry(1));
    }

    void bannerBlinksEveryHalfSecond() {
        testenv::CardTables tables;
        Opening title;
        title.show();
        title.Form_Load();
        QVERIFY(title.Label4->isVisible());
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
        title.Timer2_Timer();
        QCOMPARE(title.Label4->caption(), std::string("Something else"));
    }

    void manualFillsThePane_data() {
        QTest::addColumn<QByteArray>("manual");
        QTest::newRow("lines") << QByteArray("Line one\r\nLine two \xe9t\xe9\r\n");
        QTest::newRow("empty") << QByteArray();
    }
    void manualFillsThePane() {
        QFETCH(QByteArray, manual);
        testenv::CardTables tables;
        tables.folder().write("manual.doc", manual.toStdString());
        Opening title;
        title.Form_Load();
        title.cmdManual_Click();
        QCOMPARE(title.paneText(), manual.toStdString());
        QCOMPARE(title.Label1->caption(), std::string("Kezzo Video Poker Manual"));
        QVERIFY(testenv::MsgBoxes::calls().empty());
    }

    void missingManualKeepsThePaneAndSaysSo() {
        testenv::CardTables tables;
        tables.folder().remove("manual.doc");
        Opening title;
        title.Form_Load();
        title.cmdManual_Click();
        QCOMPARE(title.Text1->toPlainText(), pane(WelcomeText()));
        QCOMPARE(title.Label1->caption(), std::string("Kezzo Video Poker Manual"));
        QCOMPARE(testenv::MsgBoxes::calls().size(), std::size_t(1));
        const auto& box = testenv::MsgBoxes::calls()[0];
        QCOMPARE(box.text, std::string("File \"manual.doc\" not found."));
        QCOMPARE(box.title, std::string("File Load Error"));
        QCOMPARE(box.icon, plat::MsgIcon::Exclamation);
        QVERIFY(!tables.folder().read("manual.doc").size());
    }

    void paneDiscardsTyping() {
        testenv::CardTables tables;
        Opening title;
        title.show();
        title.Form_Load();
        title.Text1->setFocus();
        QTest::keyClicks(title.Text1, "xyz");
        QTest::keyClick(title.Text1, Qt::Key_Delete);
        QCOMPARE(title.Text1->toPlainText(), pane(WelcomeText()));
        title.hide();
    }

    void picturesLeaveForTheirScreens() {
        testenv::CardTables tables;
        G.GameType = "Deuces";
        Opening title;
        title.show();
        title.Form_Load();
        QTest::mouseClick(title.Image4, Qt::LeftButton);
        QCOMPARE(title.next(), Screen::Blackjack);
        QVERIFY(!title.isVisible());
        QCOMPARE(G.GameType, std::string("Deuces"));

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
        G.GameType = "BJ";
        Game chooser;
        chooser.show();
        chooser.Form_Load();
        QTest::mouseClick(chooser.Image1[index], Qt::LeftButton);
        QCOMPARE(QString::fromStdString(G.GameType), gameType);
        QCOMPARE(int(chooser.next()), next);
    }

    void chooserEnterGoesBackOtherKeysDoNothing() {
        testenv::CardTables tables;
        Game chooser;
        chooser.show();
        chooser.Form_Load();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        QTest::keyClick(chooser.drawingArea(), Qt::Key_Escape);
        QTest::keyClick(chooser.drawingArea(), Qt::Key_A);
        QVERIFY(chooser.isVisible());
        QTest::keyClick(chooser.drawingArea(), Qt::Key_Return);
        QCOMPARE(chooser.next(), Screen::Title);
        QVERIFY(!chooser.isVisible());
        QCOMPARE(G.GameType, std::string("Jacks"));
    }

    void chooserHasNoCloseBox() {
        testenv::CardTables tables;
        Game chooser;
        QVERIFY(!(chooser.windowFlags() & Qt::WindowCloseButtonHint));
        chooser.show();
        QVERIFY(!chooser.close());
        QVERIFY(chooser.isVisible());
        chooser.hide();
    }

    // From the title screen through the chooser and back: each screen is entered afresh.
    void screenSequenceEntersEachScreenAfresh() {
        testenv::CardTables tables;
        whenShown<Opening>([](Opening& t) {
            t.cmdManual_Click();
            t.Image1_Click();
        });
        QCOMPARE(enterScreen(Screen::Title), Screen::Chooser);
        whenShown<Game>([](Game& c) { c.Image1_Click(3); });
        QCOMPARE(enterScreen(Screen::Chooser), Screen::Title);
        whenShown<Opening>([](Opening& t) {
            QCOMPARE(t.Text1->toPlainText(), pane(WelcomeText()));
            QCOMPARE(t.Label4->caption(), BannerEntry(1));
            t.Image4_Click();
        });
        QCOMPARE(enterScreen(Screen::Title), Screen::Blackjack);
    }
};

QTEST_MAIN(ShellTest)
#include "test_shell.moc"
