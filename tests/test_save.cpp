// Saved games: the file created by the first Load or Save, saving and loading through the
// dialog in both modes, what a save changes in the file, and bad files.
#include "files.h"
#include "graphics.h"
#include "loadsave.h"
#include "saverecord.h"
#include "state.h"
#include "testenv.h"

#include <QDir>
#include <QtTest>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace zephran;

namespace {

using Steps = std::function<void(LoadSave&)>;

// Runs File > Load (mode 0) or File > Save (1) with the steps done in the open dialog.
bool runDialog(Slots& w, int mode, const Steps& steps) {
    // The driver has to exist before the menu click, because the dialog opens inside that click
    // and the steps run while it is open. ran() then tells whether a dialog was met at all;
    // fileCannotBeCreated relies on it being false when none appears.
    testenv::OnModal driver([&](QWidget* shown) {
        auto* dialog = dynamic_cast<LoadSave*>(shown);
        // On failure QVERIFY returns from the function around it, here the lambda, so a widget of
        // another type is never dereferenced in the next line.
        QVERIFY(dialog);
        steps(*dialog);
    });
    w.mnuLoadSave_Click(mode);
    return driver.ran();
}

// In Load mode one slot button is the whole dialogue: the click chooses the slot and loads it.
// Slots are counted from 0 here, so slot 4 is the button for "Game Slot #5".
void loadSlot(Slots& w, int slot) {
    QVERIFY(runDialog(w, 0, [slot](LoadSave& d) { d.Command1_Click(slot); }));
}

// The order matters: choosing a slot puts that slot's own name into the box, so the text must be
// set after the slot click or it would be overwritten.
void saveSlot(Slots& w, int slot, const QString& name) {
    QVERIFY(runDialog(w, 1, [&](LoadSave& d) {
        d.Command1_Click(slot);
        d.Text1->setText(name);
        d.Command3_Click();
    }));
}

// Cuts out the record alone, without the CR LF behind it. A file that ends inside the slot gives a
// shorter string, and one that ends before it makes substr throw std::out_of_range.
std::string slotOf(const std::string& file, int slot) {
    return file.substr(std::size_t(slotOffset(slot)), std::size_t(RecordSize));
}

// Apart from its name, the record holds what a never saved slot holds, so a test can tell slots
// apart without changing what they load.
SaveRecord recordNamed(int slot, const std::string& name) {
    SaveRecord r = creationRecord(slot);
    r.set(field::SlotName, name);
    return r;
}

QStringList buttonNames(LoadSave& d) {
    QStringList names;
    for (auto* button : d.Command1) names << button->text();
    return names;
}

// Names count from 1 and list positions from 0: "Game Slot #3" is at index 2.
QStringList defaultNames() {
    QStringList names;
    for (int k = 1; k <= 10; ++k) names << QString("Game Slot #%1").arg(k);
    return names;
}

// Expects exactly one message since the list was last cleared, so callers clear it just before the
// step that should fail. The size is checked first because calls[0] needs an entry.
void verifyFileErrorMessage(const testenv::Machine& m, const std::string& file) {
    const auto& calls = testenv::MsgBoxes::calls();
    QCOMPARE(calls.size(), std::size_t(1));
    QCOMPARE(calls[0].icon, plat::MsgIcon::Exclamation);
    QVERIFY(QString::fromStdString(calls[0].text).contains(QString::fromStdString(m.folder().file(file))));
}

}  // namespace

// Qt Test runs each private slot as a test, once per row of the function with the same name plus
// "_data" where there is one. Each test builds its own testenv::Machine first, and several count
// on the starting values that come with it, such as 500 credits and a $1 bet.
class SaveTest : public QObject {
    Q_OBJECT
private slots:
    // The dialog as the player drives it: keys go where the focus is, clicks land on buttons.
    // Slot 1 holds 111 credits and slot 5 holds 555; the game runs with 640.
    void keysAndClicksInTheDialog_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<float>("credits");  // after the dialog
        QTest::addColumn<int>("savedSlot");  // -1: the file is as it was
        QTest::addColumn<QString>("savedName");
        QTest::newRow("Load, Enter at the open cancels") << 0 << "enter" << 640.0f << -1 << "";
        QTest::newRow("Load, Tab to slot 1 and Enter") << 0 << "tab enter" << 111.0f << -1 << "";
        QTest::newRow("Load, click on slot 5") << 0 << "click4" << 555.0f << -1 << "";
        QTest::newRow("Save, Enter at the open cancels") << 1 << "enter" << 640.0f << -1 << "";
        // The row gives the slot from 0 and the text expected in the record: "click2" is the third
        // button, so savedSlot is 2.
        QTest::newRow("Save, slot 3, a typed name, Enter") << 1 << "click2 type enter" << 640.0f << 2 << "Zed";
        // Both the slot and the offered name must follow the second click. Were the first name
        // kept, slot 7 would be saved as "Game Slot #3".
        QTest::newRow("Save, slot 3 then 7, Enter") << 1 << "click2 click6 enter" << 640.0f << 6 << "Game Slot #7";
        // Enter on the focused slot 1 button chooses it; the second Enter presses "&OK".
        QTest::newRow("Save, slot 3, Tab to slot 1, Enter twice") << 1 << "click2 tab enter enter" << 640.0f << 0 << "One";
    }
    void keysAndClicksInTheDialog() {
        QFETCH(int, mode);
        QFETCH(QString, steps);
        QFETCH(float, credits);
        QFETCH(int, savedSlot);
        QFETCH(QString, savedName);
        testenv::Machine m;
        G.Credits = 111;
        saveSlot(m.w(), 0, "One");
        G.Credits = 555;
        saveSlot(m.w(), 4, "Five");
        G.Credits = 640;
        // Taken after both preparing saves, so the rows that must not write can be compared with
        // it byte for byte.
        const std::string before = m.folder().read("HIGH.SAV");
        // Starts as false and is set only when all steps have run, so a step that ends the lambda
        // early also fails the test.
        bool closedByTheSteps = false;
        QVERIFY(runDialog(m.w(), mode, [&](LoadSave& d) {
            for (const QString& step : steps.split(' ')) {
                if (step == "enter") testenv::pressKey(Qt::Key_Return);
                if (step == "tab") testenv::pressKey(Qt::Key_Tab);
                // Typing replaces the offered name because the slot click left it selected;
                // otherwise the record would read "Game Slot #3Zed".
                if (step == "type") QTest::keyClicks(QApplication::focusWidget(), "Zed");
                // The number after "click" is the index of the button: "click4" gives mid(5) = "4"
                // and so Command1[4], which is slot 5.
                if (step.startsWith("click")) QTest::mouseClick(d.Command1[step.mid(5).toInt()], Qt::LeftButton);
            }
            // Read inside the lambda while the dialog object still exists. It proves that the keys
            // and clicks closed the dialog themselves.
            closedByTheSteps = !d.isVisible();
        }));
        QVERIFY(closedByTheSteps);
        QCOMPARE(G.Credits, credits);
        const std::string after = m.folder().read("HIGH.SAV");
        if (savedSlot < 0) {
            QCOMPARE(after, before);
        } else {
            QCOMPARE(QString::fromStdString(slotName(SaveRecord(slotOf(after, savedSlot)))), savedName);
            // Credits take ten characters from position 40, padded on the right: "640.00" and four
            // spaces. 640 is neither 111 nor 555, so the value can only come from the running
            // game.
            QCOMPARE(QString::fromStdString(slotOf(after, savedSlot).substr(40, 10)), QString("640.00    "));
        }
    }

    // 4680 x 4095 twips are the drawing area as it shows, fixed, with every control inside,
    // the name prompt, box and "&OK" of a chosen save slot among them.
    void showsAtItsSizeWithEveryControlInside_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("Load") << 0;
        QTest::newRow("Save, a slot chosen") << 1;
    }
    void showsAtItsSizeWithEveryControlInside() {
        QFETCH(int, mode);
        testenv::Machine m;
        QVERIFY(runDialog(m.w(), mode, [&](LoadSave& d) {
            // In Save mode the name controls appear only after a slot is chosen, so this must come
            // before anything is measured.
            if (mode == 1) d.Command1_Click(9);
            // At 15 twips to the pixel, 4680 / 15 = 312 and 4095 / 15 = 273.
            QCOMPARE(d.size(), QSize(312, 273));
            QCOMPARE(d.minimumSize(), d.maximumSize());
            QCOMPARE(testenv::controlsPastTheirEdge(d), std::vector<QWidget*>{});
            QCOMPARE(d.Text1->isVisible(), mode == 1);
            d.Command2_Click();
        }));
    }

    // On a full disk a save that must complete a short file fails with a message and leaves
    // the file as it was.
    void saveOnAFullDiskLeavesTheFile() {
        testenv::Machine m;
        testenv::SmallDisk disk;
        if (!disk.mounted()) QSKIP("mounting a small disk needs root");
        // From here on HIGH.SAV is looked for on the small disk, not in the machine's own folder,
        // so the file is written, read and compared through disk.
        plat::setAppPath(disk.path());
        // One whole slot of 517 bytes and 90 bytes of the next make 607. Saving into index 7 would
        // have to add the 4,563 bytes up to 5,170.
        const std::string file = recordNamed(0, "Alpha").bytes() + "\r\n" + recordNamed(1, "Beta").bytes().substr(0, 90);
        disk.write("HIGH.SAV", file);
        // Must follow the write above, which itself needs room on the disk.
        disk.fill();
        G.Credits = 640;
        testenv::MsgBoxes::clear();
        saveSlot(m.w(), 7, "Eta");
        QCOMPARE(testenv::MsgBoxes::calls().size(), std::size_t(1));
        QVERIFY(QString::fromStdString(testenv::MsgBoxes::calls()[0].text).contains(QString::fromStdString(disk.file("HIGH.SAV"))));
        QCOMPARE(disk.read("HIGH.SAV"), file);
    }

    // A saved last wager no game of the loaded bet can bet is read as the nearest one below it
    // that it can: whole coins of the bet, at most three; a negative one as none.
    void loadedLastWagerIsOneAGameCanBet_data() {
        QTest::addColumn<QString>("bet");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("loaded");
        QTest::newRow("999 at $10") << "0" << "999" << 30;
        // Bet index 1 is $5, so three coins are 15 and 999 comes down to that. In the row with 7
        // the nearest whole coin below is 5.
        QTest::newRow("999 at $5") << "1" << "999" << 15;
        QTest::newRow("999 at $1") << "2" << "999" << 3;
        QTest::newRow("7 at $5") << "1" << "7" << 5;
        QTest::newRow("-9 at $5") << "1" << "-9" << 0;
        QTest::newRow("15 at $5") << "1" << "15" << 15;
    }
    void loadedLastWagerIsOneAGameCanBet() {
        QFETCH(QString, bet);
        QFETCH(QString, stored);
        QFETCH(int, loaded);
        testenv::Machine m;
        SaveRecord r = creationRecord(3);
        r.set(field::BetIndex, bet.toStdString());
        r.set(field::LastWager, stored.toStdString());
        std::string file = creationFile();
        // Text of the same length is put in, so the slots behind keep their offsets.
        file.replace(std::size_t(slotOffset(3)), std::size_t(RecordSize), r.bytes());
        m.folder().write("HIGH.SAV", file);
        loadSlot(m.w(), 3);
        QCOMPARE(int(G.LastWager), loaded);
        // Holds for each bet, since the limit is three coins: 30 at $10, 15 at $5, 3 at $1.
        QVERIFY(G.LastWager <= G.MaxWager);
    }

    void firstLoadOrSaveCreatesTheFile_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Load") << 0 << "Load a Game";
        QTest::newRow("Save") << 1 << "Save a Game";
    }
    void firstLoadOrSaveCreatesTheFile() {
        QFETCH(int, mode);
        QFETCH(QString, caption);
        testenv::Machine m;
        // Shows that the machine starts without a save file, so the one found later was made by
        // opening the dialog.
        QVERIFY(m.folder().read("HIGH.SAV").empty());
        QVERIFY(runDialog(m.w(), mode, [&](LoadSave& d) {
            QCOMPARE(QString::fromStdString(d.caption()), caption);
            QCOMPARE(buttonNames(d), defaultNames());
            QVERIFY(!d.Command3->isVisible());
            QVERIFY(!d.Text1->isVisible());
            QVERIFY(!d.Label1->isVisible());
            // The dialog is cancelled, yet the file stays: it is created by opening the dialog and
            // not by choosing a slot.
            d.Command2_Click();
        }));
        const std::string file = m.folder().read("HIGH.SAV");
        // Ten slots, each a record of 515 bytes and a CR LF pair: 10 * 517 = 5170.
        QCOMPARE(file.size(), std::size_t(5170));
        QCOMPARE(file, creationFile());
    }

    // The left column holds slots 1 to 5, the right one 6 to 10, top to bottom.
    void slotButtonsInTwoColumns() {
        testenv::Machine m;
        QVERIFY(runDialog(m.w(), 0, [](LoadSave& d) {
            for (int k = 0; k < SlotCount; ++k) {
                const QRect r = d.Command1[k]->geometry();
                // Index 7, for example, is in the right column at x = 160 and, with 7 % 5 = 2, at
                // y = 40 + 64 = 104.
                QCOMPARE(r.x(), k < 5 ? 8 : 160);
                QCOMPARE(r.y(), 40 + 32 * (k % 5));
            }
            d.Command2_Click();
        }));
    }

    void saveThenLoadRestoresTheGame() {
        testenv::Machine m;
        Slots& w = m.w();
        w.mnuBet_Click(0);
        w.mnuDigits_Click(4);
        w.mnuSpeed_Click(3);
        G.Credits = 1234.5f;
        G.Bankroll = 1500;
        G.Wagers[0] = 321.5f;
        G.Winnings[0] = 88.25f;
        G.Jackpot[0] = 57.3f;
        G.Spins[0] = 42;
        G.LastWager = 30;
        // The blanks around the name check the trimming: the record must start with "Lucky
        // streak", 12 characters, padded with 28 spaces to 40.
        saveSlot(w, 4, "  Lucky streak  ");

        const std::string record = slotOf(m.folder().read("HIGH.SAV"), 4);
        QCOMPARE(record.substr(0, 40), "Lucky streak" + std::string(28, ' '));
        QCOMPARE(record.substr(40, 10), std::string("1234.50   "));
        // The leading 0 is the bet index, and the closing 4 and 3 are the digits and the speed
        // chosen above.
        QCOMPARE(record.substr(109, 6), std::string("0 1143"));

        w.mnuGames_Click(0);
        // Bet, digits and speed are moved off their saved values, so that the checks after the
        // load cannot pass on what was left over from before it.
        w.mnuBet_Click(2);
        w.mnuDigits_Click(2);
        w.mnuSpeed_Click(1);
        // A wager still on the table belongs to the game being left. The load must clear it to 0
        // and not carry it into the loaded game.
        G.Wager = 2;
        loadSlot(w, 4);
        QCOMPARE(G.Credits, 1234.5f);
        QCOMPARE(G.Bankroll, 1500.0f);
        QCOMPARE(G.Wagers[0], 321.5f);
        QCOMPARE(G.Winnings[0], 88.25f);
        QCOMPARE(G.Jackpot[0], 57.3f);
        QCOMPARE(G.Spins[0], 42);
        QCOMPARE(G.LastWager, std::int16_t(30));
        QCOMPARE(G.Wager, std::int16_t(0));
        QVERIFY(w.mnuBet[0]->checked() && !w.mnuBet[2]->checked());
        QCOMPARE(G.Bet, 10.0f);
        QCOMPARE(G.MaxWager, 30.0f);
        QVERIFY(w.mnuDigits[4]->checked() && !w.mnuDigits[2]->checked());
        // The checked menu item alone would not show that the picture changed, so the digit strip
        // itself is compared with the source image for style 4.
        QVERIFY(testenv::sameBlock(graphics().Digits, 0, 0, graphics().Image1[4], 0, 0, 181, 21));
        QVERIFY(w.mnuSpeed[3]->checked() && !w.mnuSpeed[1]->checked());
        QCOMPARE(G.SpinDelay, std::int16_t(60));
    }

    // The record goes out whole, and nothing else changes: not the CR LF pairs, not the
    // other slots, not what lies behind the tenth slot.
    void saveRewritesExactlyItsRecord() {
        testenv::Machine m;
        std::string file = creationFile();
        // The fields end at byte 115 and the other 400 bytes of the record are filler. The marks
        // put there must come back as spaces, which shows that the record is written whole.
        file.replace(std::size_t(slotOffset(6) + 115), 400, std::string(400, '#'));
        // Bytes 515 and 516 of a slot are its CR and LF. With other characters in their place, a
        // save that wrote the pair again would be noticed.
        file[std::size_t(slotOffset(6) + 515)] = 'x';
        file[std::size_t(slotOffset(7) - 1)] = 'y';
        file += "tail";
        m.folder().write("HIGH.SAV", file);
        saveSlot(m.w(), 6, "Six");
        const std::string after = m.folder().read("HIGH.SAV");
        QCOMPARE(after.size(), file.size());
        for (std::size_t i = 0; i < file.size(); ++i) {
            const bool inRecord = i >= std::size_t(slotOffset(6)) && i < std::size_t(slotOffset(6) + RecordSize);
            if (!inRecord) QCOMPARE(after[i], file[i]);
        }
        QCOMPARE(slotOf(after, 6).substr(0, 3), std::string("Six"));
        QCOMPARE(slotOf(after, 6).substr(115), std::string(400, ' '));
    }

    void loadingANeverSavedSlot() {
        testenv::Machine m;
        Slots& w = m.w();
        w.mnuChange_Click(1);
        w.mnuBorrow_Click(0);
        w.mnuDigits_Click(3);
        w.mnuSpeed_Click(3);
        G.Spins[1] = 12;
        G.Wagers[1] = 40;
        G.Winnings[1] = 30;
        G.Jackpot[1] = 66;
        G.LastWager = 3;
        // Slot 3 exists in the new file but was never saved, so the load gives a fresh game: 500
        // credits, a jackpot of 50, a $5 bet for this game. Each value set above differs from the
        // one expected, so none can pass by being left alone.
        loadSlot(w, 2);
        QCOMPARE(G.Credits, 500.0f);
        QCOMPARE(G.Bankroll, 500.0f);
        QCOMPARE(G.Spins[1], 0);
        QCOMPARE(G.Wagers[1], 0.0f);
        QCOMPARE(G.Winnings[1], 0.0f);
        QCOMPARE(G.Jackpot[1], 50.0f);
        QCOMPARE(G.LastWager, std::int16_t(0));
        QVERIFY(w.mnuBet[1]->checked());
        QCOMPARE(G.Bet, 5.0f);
        QVERIFY(w.mnuDigits[2]->checked());
        QVERIFY(testenv::sameBlock(graphics().Digits, 0, 0, graphics().Image1[2], 0, 0, 181, 21));
        QCOMPARE(G.LabelColor, std::int16_t(12));
        QVERIFY(w.mnuSpeed[1]->checked());
        QCOMPARE(G.SpinDelay, std::int16_t(25));
    }

    void lastWagerIsBetAgainAfterALoad() {
        testenv::Machine m;
        Slots& w = m.w();
        G.LastWager = 3;
        saveSlot(w, 0, "Three coins");
        w.mnuGames_Click(0);
        // Changes the bet to $10, so the $1 checked after the load can only come from the record.
        w.mnuBet_Click(0);
        loadSlot(w, 0);
        QCOMPARE(G.LastWager, std::int16_t(3));
        QCOMPARE(G.Bet, 1.0f);
        // Read after the load, because the load replaces the totals; only the difference of 3 made
        // by the next click counts.
        const float wagered = G.Wagers[0];
        w.Label1_Click(0);
        QCOMPARE(G.Wagers[0], wagered + 3);
        QCOMPARE(G.LastWager, std::int16_t(3));
    }

    // Save mode: the name box offers the chosen slot's name, selected; another slot button
    // switches the slot and the name; "&OK" saves into the slot chosen last.
    void saveModeSwitchesSlotsBeforeOk() {
        testenv::Machine m;
        QVERIFY(runDialog(m.w(), 1, [](LoadSave& d) {
            d.Command1_Click(2);
            QVERIFY(d.Label1->isVisible());
            QVERIFY(d.Text1->isVisible());
            QVERIFY(d.Command3->isVisible());
            QVERIFY(d.Command3->isDefault());
            QCOMPARE(d.Text1->text(), QString("Game Slot #3"));
            QVERIFY(d.Text1->hasFocus());
            QCOMPARE(d.Text1->selectedText(), QString("Game Slot #3"));
            d.Command1_Click(6);
            QCOMPARE(d.SaveSlot, 6);
            QCOMPARE(d.Text1->text(), QString("Game Slot #7"));
            QTest::keyClick(d.Text1, Qt::Key_Return);  // "&OK" is the default button now
            QVERIFY(!d.isVisible());
        }));
        const std::string file = m.folder().read("HIGH.SAV");
        // Slot 3 was chosen first and then left for slot 7, so its record must be as the file was
        // created.
        QCOMPARE(slotOf(file, 2), creationRecord(2).bytes());
        QCOMPARE(slotOf(file, 6).substr(0, 50), "Game Slot #7" + std::string(28, ' ') + "500.00    ");
    }

    void cancelIsTheDefaultButtonAtFirst() {
        testenv::Machine m;
        // runDialog is not used here, so the test creates the file itself before Form_Load. The
        // dialog is never shown, and only the state of its buttons is looked at.
        QVERIFY(CreateSaveFile());
        LoadSave d(&m.w());
        QVERIFY(d.Form_Load());
        QVERIFY(d.Command2->isDefault());
        QVERIFY(!d.Command3->isDefault());
    }

    void nameBoxSelectsTheTrimmedLength() {
        testenv::Machine m;
        LoadSave d(&m.w());
        d.Text1->setText("Ab  ");
        // Called directly, with no window shown and no real change of focus. The text has four
        // characters, but the selection must stop after the two that are not trailing blanks.
        d.Text1_GotFocus();
        QCOMPARE(d.Text1->selectionStart(), 0);
        QCOMPARE(d.Text1->selectedText(), QString("Ab"));
    }

    void nothingIsSaved_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("blank name") << "     " << false;
        QTest::newRow("empty name") << "" << false;
        QTest::newRow("cancel") << "Kept?" << true;
    }
    void nothingIsSaved() {
        QFETCH(QString, name);
        QFETCH(bool, cancel);
        testenv::Machine m;
        G.Credits = 777;
        QVERIFY(runDialog(m.w(), 1, [&](LoadSave& d) {
            d.Command1_Click(1);
            d.Text1->setText(name);
            cancel ? d.Command2_Click() : d.Command3_Click();
        }));
        // The file exists because the dialog was opened, so "nothing saved" means that it equals
        // the freshly created one. A blank name also passes without a message.
        QCOMPARE(m.folder().read("HIGH.SAV"), creationFile());
        QVERIFY(testenv::MsgBoxes::calls().empty());
    }

    void cancelLoadsNothing() {
        testenv::Machine m;
        saveSlot(m.w(), 0, "Saved");
        // Differs from the credits saved in slot 1, so a load in spite of the cancel would show.
        G.Credits = 777;
        G.LastWager = 2;
        QVERIFY(runDialog(m.w(), 0, [](LoadSave& d) { d.Command2_Click(); }));
        QCOMPARE(G.Credits, 777.0f);
        QCOMPARE(G.LastWager, std::int16_t(2));
        // -1 stands for no slot chosen; 0 would not do, as it is the first slot.
        QCOMPARE(G.LoadSlot, std::int16_t(-1));
    }

    void longNamesKeepTheirFirstFortyCharacters() {
        testenv::Machine m;
        const QString name = "An evening at the wheels of the machine, long remembered";
        saveSlot(m.w(), 9, name);
        QVERIFY(runDialog(m.w(), 0, [&](LoadSave& d) {
            // The first 40 characters end with the comma after "machine", and the rest of the name
            // is dropped.
            QCOMPARE(d.Command1[9]->text(), name.left(40).trimmed());
            d.Command2_Click();
        }));
    }

    // Themes 2 and 3 keep their totals in game 2 but their saved games in files of their own.
    void gameTwoThemesUseTheirOwnFiles() {
        testenv::Machine m;
        Slots& w = m.w();
        w.mnuChange_Click(2);
        G.Credits = 800;
        G.Wagers[2] = 77;
        saveSlot(w, 0, "Dizid");
        QVERIFY(!m.folder().read("S&S0.SAV").empty());
        // The second theme's file appears only with that theme's own first Load or Save, below.
        QVERIFY(m.folder().read("S&S1.SAV").empty());

        w.mnuChange_Click(3);
        loadSlot(w, 0);
        QCOMPARE(m.folder().read("S&S1.SAV"), creationFile());
        QCOMPARE(G.Credits, 500.0f);
        // Both themes use Wagers[2], so loading the new file of theme 3 overwrites the 77 with 0.
        // It comes back only by loading from the file of theme 2.
        QCOMPARE(G.Wagers[2], 0.0f);

        w.mnuChange_Click(2);
        loadSlot(w, 0);
        QCOMPARE(G.Credits, 800.0f);
        QCOMPARE(G.Wagers[2], 77.0f);
    }

    // A file cut inside a slot: the slot keeps its name, loads what it holds, and the next save
    // into another slot completes the file around every byte that is there.
    void shortFile() {
        testenv::Machine m;
        std::string file;
        for (int k = 0; k < 5; ++k) file += recordNamed(k, "Whole " + std::to_string(k)).bytes() + "\r\n";
        SaveRecord cut = recordNamed(5, "Zeta");
        cut.set(field::Credits, "1234.50");
        cut.set(field::SpinSpeed, "3");
        // Five whole slots of 517 bytes are 2,585, and 415 more make the 3,000.
        file += cut.bytes().substr(0, 415);  // 3,000 bytes: every field a load uses is there
        m.folder().write("HIGH.SAV", file);
        QStringList expected = defaultNames();
        for (int k = 0; k < 5; ++k) expected[k] = QString("Whole %1").arg(k);
        expected[5] = "Zeta";
        QVERIFY(runDialog(m.w(), 0, [&](LoadSave& d) {
            QCOMPARE(buttonNames(d), expected);
            d.Command1_Click(5);
        }));
        QCOMPARE(G.Credits, 1234.5f);
        QVERIFY(m.w().mnuSpeed[3]->checked());
        // Loading only reads: the short file is not completed until something is saved.
        QCOMPARE(m.folder().read("HIGH.SAV"), file);

        G.Credits = 640;
        saveSlot(m.w(), 7, "Eta");
        const std::string after = m.folder().read("HIGH.SAV");
        QCOMPARE(after.size(), std::size_t(SaveFileSize));
        QCOMPARE(after.substr(0, file.size()), file);
        // The 100 bytes missing from the cut record are taken from the same positions of a newly
        // created one, so the bytes that were there stay and the record is 515 long again.
        QCOMPARE(slotOf(after, 5), cut.bytes().substr(0, 415) + creationRecord(5).bytes().substr(415));
        // Starts at 5 because the slots before it are covered by the comparison with the old file.
        // Slots 5 and 7 have checks of their own, but their CR LF pairs are checked here too.
        for (int k = 5; k < SlotCount; ++k) {
            if (k != 5 && k != 7) QCOMPARE(slotOf(after, k), creationRecord(k).bytes());
            QCOMPARE(after.substr(std::size_t(slotOffset(k) + RecordSize), 2), std::string("\r\n"));
        }
        QCOMPARE(slotOf(after, 7).substr(0, 50), "Eta" + std::string(37, ' ') + "640.00    ");
    }

    // A save file behind a symbolic link: a save reaches the link's target, whole or cut short,
    // and the link and the file's mode stay.
    void saveThroughALinkReachesItsTarget_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("whole file") << SaveFileSize;
        // 517 + 100 = 617 bytes end inside the second slot, so saving into index 3 must complete
        // the file as well as write the record.
        QTest::newRow("cut short") << SlotSize + 100;
    }
    void saveThroughALinkReachesItsTarget() {
        QFETCH(int, size);
        testenv::Machine m;
        QVERIFY(QDir(QString::fromStdString(m.folder().path())).mkdir("games"));
        const std::string target = m.folder().file("games/high.sav"), link = m.folder().file("HIGH.SAV");
        m.folder().write("games/high.sav", creationFile().substr(0, std::size_t(size)));
        // An unusual mode is set on purpose: a new file put in the target's place would be likely
        // to show another one.
        QVERIFY(::chmod(target.c_str(), 0600) == 0);
        // symlink() fails if the name is already taken, so the name is freed first.
        m.folder().remove("HIGH.SAV");
        // A relative target is resolved from the folder of the link, not from the working
        // directory of the test.
        QVERIFY(::symlink("games/high.sav", link.c_str()) == 0);
        G.Credits = 640;
        saveSlot(m.w(), 3, "Delta");
        QVERIFY(testenv::MsgBoxes::calls().empty());
        QVERIFY(QFileInfo(QString::fromStdString(link)).isSymLink());
        const std::string after = m.folder().read("games/high.sav");
        QCOMPARE(after.size(), std::size_t(SaveFileSize));
        QCOMPARE(slotOf(after, 3).substr(0, 50), "Delta" + std::string(35, ' ') + "640.00    ");
        struct stat st {};
        QVERIFY(::stat(target.c_str(), &st) == 0);
        QCOMPARE(int(st.st_mode & 07777), 0600);
    }

    void fieldsThatHoldNoNumbers() {
        testenv::Machine m;
        SaveRecord r = creationRecord(0);
        r.set(field::Credits, "plenty");
        r.set(field::Bankroll, "12abc");
        r.set(field::Spins, "--");
        r.set(field::BetIndex, "7");
        r.set(field::DigitColor, "x");
        r.set(field::SpinSpeed, "9");
        // The changed record replaces the first slot, and the created file is appended from its
        // second slot on, so the size stays 5,170.
        m.folder().write("HIGH.SAV", r.bytes() + "\r\n" + creationFile().substr(SlotSize));
        G.Spins[0] = 5;
        loadSlot(m.w(), 0);
        QCOMPARE(G.Credits, 0.0f);
        // Leading digits count and the rest is ignored, so "12abc" gives 12, while "plenty" and
        // "--" have none and give 0.
        QCOMPARE(G.Bankroll, 12.0f);
        QCOMPARE(G.Spins[0], 0);
        // An index outside the menu falls back to a default: bet 7 becomes 1, which is $5, and
        // speed 9 becomes 1. The digits entry "x" gives 0, which is a valid choice.
        QVERIFY(m.w().mnuBet[1]->checked());
        QCOMPARE(G.Bet, 5.0f);
        QVERIFY(m.w().mnuDigits[0]->checked());
        QVERIFY(m.w().mnuSpeed[1]->checked());
        QCOMPARE(G.SpinDelay, std::int16_t(25));
    }

    void valuesTooLargeForTheirFields() {
        testenv::Machine m;
        // With two decimals this needs 11 characters and the field has 10, so the largest value
        // that fits, 9999999.99, is stored and the neighbouring bankroll is untouched.
        G.Credits = 12345678.0f;
        G.Jackpot[0] = 10000000.0f;
        G.Spins[0] = 1234567;
        saveSlot(m.w(), 3, "Rich");
        const std::string record = slotOf(m.folder().read("HIGH.SAV"), 3);
        QCOMPARE(record.substr(40, 20), std::string("9999999.99500.00    "));
        // Two fields side by side: the jackpot in ten characters and the spins in six, each at its
        // largest value.
        QCOMPARE(record.substr(84, 16), std::string("9999999.99999999"));
        QCOMPARE(record.substr(100, 3), std::string("0  "));
        loadSlot(m.w(), 3);
        // A float near ten million holds only whole numbers, so the literal and the loaded value
        // are both 10000000.
        QCOMPARE(G.Credits, 9999999.99f);
        QCOMPARE(G.Spins[0], 999999);
    }

    // A directory where the file should be: a message naming the file, no dialog, and the
    // running game as it was.
    void fileCannotBeCreated_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("Load") << 0;
        QTest::newRow("Save") << 1;
    }
    void fileCannotBeCreated() {
        QFETCH(int, mode);
        testenv::Machine m;
        QVERIFY(QDir().mkdir(QString::fromStdString(m.folder().file("HIGH.SAV"))));
        G.Credits = 640;
        testenv::MsgBoxes::clear();
        // The file is dealt with before the dialog opens, so ran() is false and the empty steps
        // are never called.
        QVERIFY(!runDialog(m.w(), mode, [](LoadSave&) {}));
        verifyFileErrorMessage(m, "HIGH.SAV");
        QCOMPARE(G.Credits, 640.0f);
    }

    void fileGoneBeforeTheSave() {
        testenv::Machine m;
        G.Credits = 640;
        QVERIFY(runDialog(m.w(), 1, [&](LoadSave& d) {
            d.Command1_Click(4);
            // The dialog opened with a good file. It is swapped for a directory only after the
            // slot was chosen, so the failure falls in the save itself.
            QFile::remove(QString::fromStdString(m.folder().file("HIGH.SAV")));
            QVERIFY(QDir().mkdir(QString::fromStdString(m.folder().file("HIGH.SAV"))));
            // Cleared right before "&OK", so the single message counted below belongs to that
            // click.
            testenv::MsgBoxes::clear();
            d.Command3_Click();
        }));
        verifyFileErrorMessage(m, "HIGH.SAV");
        QCOMPARE(G.Credits, 640.0f);
    }

    void fileGoneBeforeTheLoad() {
        testenv::Machine m;
        G.Credits = 640;
        QVERIFY(runDialog(m.w(), 0, [&](LoadSave& d) {
            QFile::remove(QString::fromStdString(m.folder().file("HIGH.SAV")));
            QVERIFY(QDir().mkdir(QString::fromStdString(m.folder().file("HIGH.SAV"))));
            testenv::MsgBoxes::clear();
            d.Command1_Click(4);
        }));
        verifyFileErrorMessage(m, "HIGH.SAV");
        QCOMPARE(G.Credits, 640.0f);
        // The $1 bet of the start is still checked: a failed load must leave the menus alone as
        // well as the credits.
        QVERIFY(m.w().mnuBet[2]->checked());
    }
};

// Supplies main() with the application object that the widgets need. The .moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(SaveTest)
#include "test_save.moc"
