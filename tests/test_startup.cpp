// Start-up: settings, the machine window's load, missing data files, the input lock and the keys.
#include "files.h"
#include "graphics.h"
#include "help.h"
#include "sound.h"
#include "startup.h"
#include "state.h"
#include "testenv.h"

#include <QDir>
#include <QtTest>
#include <unistd.h>

using namespace zephran;

// Runs the start-up on a program folder made for the test and checks what it leaves in the global
// state G, in the window's menus and timer, and in the folder. testenv::Machine stands for a
// machine that has started; tests of a failing start call StartUp themselves and expect a null
// window and one recorded message box. Since the folder is read during the start, files must be
// changed before the Machine is built, except where a later theme is to fail.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheDesignSettings() {
        testenv::Machine m;
        // The window belongs to the Machine, so this reference is good only as long as m lives.
        Slots& w = m.w();
        QCOMPARE(w.caption(), std::string("Zephran Slots 95"));
        QCOMPARE(w.surface().width(), 558);
        QCOMPARE(w.surface().height(), 524);
        QCOMPARE(G.Bet, 1.0f);
        // Three coins of the $1 bet.
        QCOMPARE(G.MaxWager, 3.0f);
        QCOMPARE(G.BetText, std::string("$1"));
        QCOMPARE(G.BetTextColor, std::int16_t(14));
        QCOMPARE(G.LabelColor, std::int16_t(12));
        QCOMPARE(G.SpinDelay, std::int16_t(25));
        QCOMPARE(G.SoundOn, std::int16_t(1));
        QCOMPARE(G.HandleReady, std::int16_t(1));
        QCOMPARE(G.Credits, 500.0f);
        QCOMPARE(G.Jackpot[0], 50.0f);
        QCOMPARE(G.Version, std::string("1.2"));
        QVERIFY(G.AboutText.find("payoff combinations. \r\n\r\n") != std::string::npos);
        QCOMPARE(G.AppPath, m.folder().path());

        // The checked items must agree with the values in G: item 2 of the bet menu is the $1 bet.
        // A created save slot has bet index 1 instead, so loading one changes the bet.
        QVERIFY(w.mnuBet[2]->checked() && !w.mnuBet[0]->checked() && !w.mnuBet[1]->checked());
        QVERIFY(w.mnuDigits[2]->checked());
        QVERIFY(w.mnuBanner[0]->checked() && !w.mnuBanner[1]->checked());
        QVERIFY(w.mnuSpeed[1]->checked());
        QVERIFY(w.mnuSound[0]->checked() && !w.mnuSound[1]->checked());
        for (auto* toggle : w.mnuSounds) QVERIFY(toggle->checked());
        QVERIFY(!w.mnuAuto->checked());
        QVERIFY(w.mnuGames[0]->checked());
        for (int i = 1; i < 4; ++i) QVERIFY(!w.mnuGames[i]->checked());
        QCOMPARE(w.mnuLoadSave[0]->caption(), std::string("Load "));

        QVERIFY(w.Timer1.enabled());
        // The timer is running but has not fired: FirstTick is still 1 when the start returns.
        QCOMPARE(w.Timer1.interval(), 1500);
        QCOMPARE(w.FirstTick, 1);
        QCOMPARE(w.Image1->picture(), graphics().Image2[0].image());
        // The digit strip in use has the same index as the checked item of the digits menu.
        QCOMPARE(graphics().Digits.image(), graphics().Image1[2].image());
        QVERIFY(plat::help::helpFile().ends_with("ZEPHRAN.HLP"));
    }

    void restFrameShowsPositions16_6_11() {
        // Entries 3 to 5 of a frame belong to the three wheels. The first index selects the x
        // position, the y position or the top row in the wheel's strip.
        testenv::Machine m;
        const auto& rest = G.SpinFrames[130];
        // A strip position is 66 rows high, so the rows are 66 * 16 = 1056, 66 * 6 = 396 and 66 *
        // 11 = 726.
        const int xs[3] = {55, 150, 245}, rows[3] = {1056, 396, 726};
        for (int w = 3; w <= 5; ++w) {
            QCOMPARE(int(rest[0][w]), xs[w - 3]);
            QCOMPARE(int(rest[1][w]), 83);
            QCOMPARE(int(rest[2][w]), rows[w - 3]);
        }
    }

    // A wave file read at start that is missing is created empty; one too large to be a sound is
    // left as it is, unread. Either sound stays silent for the run.
    void unreadableWaveStaysSilent_data() {
        QTest::addColumn<qint64>("size");  // -1: missing
        QTest::newRow("missing") << qint64(-1);
        // One byte above the limit, the smallest size that must be refused.
        QTest::newRow("larger than a sound file can be") << qint64(plat::sound::MaxWaveBytes) + 1;
    }
    void unreadableWaveStaysSilent() {
        QFETCH(qint64, size);
        // Prepared before the start and then handed over to the Machine. The path and the original
        // sound are fetched first because the pointer is empty after the move.
        auto folder = std::make_unique<testenv::ProgramFolder>();
        const std::string path = folder->file("MEGA8.WAV");
        const std::string sound = folder->read("MEGA8.WAV");
        QVERIFY(!sound.empty());
        if (size < 0) folder->remove("MEGA8.WAV");
        else QVERIFY(::truncate(path.c_str(), off_t(size)) == 0);  // the sound, then a hole
        testenv::Machine m(std::move(folder));
        // The -1 of the missing file becomes 0, the length of the empty file created in its place;
        // the large file must keep its size.
        QCOMPARE(plat::fileSize(path), std::optional<std::int64_t>(std::max<qint64>(size, 0)));
        // Comparing the leading bytes is enough to show the sound was not overwritten, without
        // reading the whole enlarged file.
        if (size > 0) QCOMPARE(plat::readAt(path, 0, sound.size()), std::optional<plat::Bytes>(plat::Bytes(sound.begin(), sound.end())));
        QVERIFY(G.WaveLight.empty());
        // The other wave still loads, so one bad file does not silence the rest.
        QVERIFY(!G.WaveStop.empty());
    }

    void unreadablePictureEndsCleanlyWithoutWriting() {
        for (const char* name : {"HIGH.BMP", "LEVER.BMP"}) {
            testenv::ProgramFolder folder;
            folder.remove(name);
            // A start that gets as far as the sounds would create this file empty. Its absence
            // afterwards shows that the failed start stopped before writing anything.
            folder.remove("MEGA8.WAV");
            // Listed after both removals, so the comparison at the end catches a file that was
            // created as well as one that was deleted.
            const auto before = QDir(QString::fromStdString(folder.path())).entryList(QDir::Files);
            testenv::installTestPlatform();
            QVERIFY(StartUp(folder.path()) == nullptr);
            // One message on each pass of the loop, so the calls recorded for the first picture
            // must not carry over to the second.
            QCOMPARE(int(testenv::MsgBoxes::calls().size()), 1);
            QVERIFY(testenv::MsgBoxes::calls()[0].text.find(name) != std::string::npos);
            QCOMPARE(testenv::MsgBoxes::calls()[0].icon, plat::MsgIcon::Exclamation);
            QCOMPARE(QDir(QString::fromStdString(folder.path())).entryList(QDir::Files), before);
        }
    }

    void inputLockLeavesOnlyAutoPlay() {
        testenv::Machine m;
        Slots& w = m.w();
        w.MenusEnable(0);
        QCOMPARE(G.HandleReady, std::int16_t(0));
        QVERIFY(!w.menu0->enabled() && !w.menu1->enabled() && !w.menu2->enabled() && !w.menu4->enabled());
        // This menu stays usable during the lock so that auto play can still be switched off.
        QVERIFY(w.menu3->enabled());
        w.MenusEnable(1);
        QCOMPARE(G.HandleReady, std::int16_t(1));
        QVERIFY(w.menu0->enabled() && w.menu1->enabled() && w.menu2->enabled() && w.menu4->enabled());
    }

    void keysReachTheHotSpots_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("keyAfter");
        // A key code of 0 after the call means the handler consumed the key; other keys keep their
        // code.
        QTest::newRow("Enter pulls and is consumed") << 13 << 0;
        QTest::newRow("B inserts a coin") << 66 << 66;
        QTest::newRow("right logo key inserts a coin") << 92 << 92;
        QTest::newRow("other keys do nothing") << 65 << 65;
    }
    void keysReachTheHotSpots() {
        QFETCH(int, key);
        QFETCH(int, keyAfter);
        testenv::Machine m;
        G.HandleReady = 0;  // locked: the click handler ignores the key
        const float credits = G.Credits;
        // The handler takes the code by reference and may change it, so it needs a variable of its
        // own.
        int code = key;
        m.w().Form_KeyDown(code, 0);
        // Enter is consumed even while the machine is locked, although it has no other effect.
        QCOMPARE(code, keyAfter);
        QCOMPARE(G.Credits, credits);
        QCOMPARE(G.Wager, std::int16_t(0));
    }

    // Keys as the window system delivers them to the unlocked machine: B and the right logo key
    // insert a coin, Enter pulls the lever (re-betting the last wager), other keys do nothing.
    void keysPlayTheUnlockedMachine_data() {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<uint>("keysym");
        QTest::addColumn<int>("wager");
        QTest::addColumn<int>("spins");
        QTest::newRow("B") << int(Qt::Key_B) << int(Qt::NoModifier) << 0x62u << 1 << 0;
        // Both logo keys can arrive as Key_Meta, so the native key symbol has to tell right from
        // left. The row with 0xffeb is the left key, which must do nothing.
        QTest::newRow("right logo key from X11") << int(Qt::Key_Meta) << int(Qt::MetaModifier) << 0xffecu << 1 << 0;
        QTest::newRow("right logo key") << int(Qt::Key_Super_R) << int(Qt::NoModifier) << 0u << 1 << 0;
        QTest::newRow("left logo key from X11") << int(Qt::Key_Meta) << int(Qt::MetaModifier) << 0xffebu << 0 << 0;
        QTest::newRow("A") << int(Qt::Key_A) << int(Qt::NoModifier) << 0x61u << 0 << 0;
        // The spin is counted and the wager is back at 0, because the pull has used up the bet.
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << 0xff0du << 0 << 1;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 0xff8du << 0 << 1;
    }
    void keysPlayTheUnlockedMachine() {
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QFETCH(uint, keysym);
        QFETCH(int, wager);
        QFETCH(int, spins);
        testenv::Machine m;
        // Gives Enter something to bet again, as no coin has been inserted.
        G.LastWager = 3;
        m.w().show();
        // Key events go to the active window, so sending one earlier could lose it.
        QVERIFY(QTest::qWaitForWindowActive(&m.w()));
        testenv::pressKey(qtKey, Qt::KeyboardModifiers(modifiers), keysym);
        QCOMPARE(int(G.Wager), wager);
        QCOMPARE(int(G.Spins[0]), spins);
        QVERIFY(testenv::MsgBoxes::calls().empty());
        m.w().hide();
    }

    // A picture that decodes but is cut short or smaller than its use needs is unreadable:
    // the start-up stops with the message naming it.
    void picturesCutShortOrTooSmall_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cut");
        QTest::newRow("symbol sheet cut short") << "HIGH.BMP" << true;
        QTest::newRow("symbol sheet too small") << "HIGH.BMP" << false;
        QTest::newRow("small-tile sheet cut short") << "HIGHB.BMP" << true;
        QTest::newRow("small-tile sheet too small") << "HIGHB.BMP" << false;
        QTest::newRow("cabinet cut short") << "CABINET.BMP" << true;
        QTest::newRow("digit strip too small") << "DIGITS3.BMP" << false;
        QTest::newRow("light too small") << "LIGHT1.BMP" << false;
    }
    void picturesCutShortOrTooSmall() {
        QFETCH(QString, name);
        QFETCH(bool, cut);
        testenv::ProgramFolder folder;
        const std::string file = name.toStdString();
        if (cut) {
            const std::string bytes = folder.read(file);
            // Just the last 64 bytes are missing. The header is intact and still promises the full
            // size, so the picture decodes and the missing rows have to be noticed separately.
            folder.write(file, bytes.substr(0, bytes.size() - 64));
        } else {
            // A complete and valid bitmap, so the size is the one reason to refuse it.
            QImage small(16, 16, QImage::Format_RGB888);
            small.fill(Qt::white);
            QVERIFY(small.save(QString::fromStdString(folder.file(file)), "BMP"));
        }
        testenv::installTestPlatform();
        QVERIFY(StartUp(folder.path()) == nullptr);
        QCOMPARE(int(testenv::MsgBoxes::calls().size()), 1);
        QVERIFY(testenv::MsgBoxes::calls()[0].text.find(file) != std::string::npos);
    }

    // The same for the sheets of a theme chosen later, which ends the program with the status of
    // a failed start.
    void laterThemesSheetCutShortEndsTheProgram_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("symbol sheet") << "BBANK.BMP";
        QTest::newRow("small-tile sheet") << "BBANKB.BMP";
    }
    void laterThemesSheetCutShortEndsTheProgram() {
        QFETCH(QString, name);
        const std::string file = name.toStdString();
        testenv::Machine m;
        const std::string bytes = m.folder().read(file);
        // Cut after a successful start: the sheet is first needed when the theme changes, so the
        // start itself does not notice.
        m.folder().write(file, bytes.substr(0, bytes.size() / 2));
        // The first function must end the program, the second checks that a single message named
        // the file, and 1 is the expected exit status.
        QVERIFY(testenv::endsProgram([&] { m.w().mnuChange_Click(1); }, [&] {
            const auto& calls = testenv::MsgBoxes::calls();
            return calls.size() == 1 && calls[0].text.find(file) != std::string::npos;
        }, 1));
    }

    void closingTheWindowEndsTheProgram() {
        testenv::Machine m;
        // The handler is called directly, so the window need not be shown or closed by the window
        // system.
        QVERIFY(testenv::endsProgram([&] { m.w().Form_Unload(); }));
    }
};

// Windows and key events need an application object, which this macro creates before the tests
// run.
QTEST_MAIN(StartupTest)
#include "test_startup.moc"
