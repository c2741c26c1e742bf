// STATS.DAT and the statistics dialog: field reading and writing, adding a visit to each game's
// block, short and missing files, and the dialog's two views.
#include "kezzoenv.h"
#include "state.h"
#include "stats.h"
#include "statsfile.h"

#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace kezzo;

namespace {

// Converts one char to one byte with no terminator added, so sizes measured on either side are the
// file's own size.
stats::Bytes bytes(const std::string& s) { return stats::Bytes(s.begin(), s.end()); }
std::string text(const stats::Bytes& b) { return std::string(b.begin(), b.end()); }
// Each field is five characters wide with the digit at the right, so zeros(42) is 210 bytes, the
// size of a complete file, and zeros(4) is a 20-byte one.
std::string zeros(int fields) {
    std::string s;
    for (int i = 0; i < fields; ++i) s += "    0";
    return s;
}
// The file with one field replaced.
std::string withField(std::string file, int position, const std::string& field) {
    file.replace(std::size_t(position - 1), 5, field);
    return file;
}

// Follows symbolic links, so the result describes the target and not the link. If the path can't
// be read, the zeroed structure comes back, with inode 0 and mode 0.
struct stat statusOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

// Makes the present credits the zero point of the visit and clears its counters. A test must call
// this before it changes credits or counters: winnings come out as Credits minus StartCredits
// minus Borrowed, so a change made earlier would be lost.
void startVisit() {
    G.StartCredits = G.Credits;
    G.Borrowed = 0;
    G.PokerStats = {};
    G.BJWon = G.BJLost = G.BJPushes = G.BJBlackjacks = G.BJInsurance = 0;
}

}  // namespace

// The tests share one picture of the file: 42 fields in four blocks, blackjack at position 1 (6
// fields), Jacks at 31 (11), Joker at 86 (13) and Deuces at 151 (12). Entry k of a block starts at
// the block's position plus 5k, and entry 0 holds the winnings. Tests that go through the global
// state G first create CardTables, which gives them their own program folder; the others work on
// byte vectors alone.
class StatsTest : public QObject {
    Q_OBJECT
private slots:
    // The reader skips spaces anywhere in the five characters, takes a minus only ahead of the
    // digits, and stops at the first other character. So "1 2  " gives 12 and "  3-4" gives 3,
    // while " - -4" stops at its second minus before any digit and gives 0.
    void fieldsReadLeniently_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("position");
        QTest::addColumn<qint64>("value");
        QTest::newRow("right-aligned") << "    7" << 1 << qint64(7);
        QTest::newRow("negative") << "  -15" << 1 << qint64(-15);
        QTest::newRow("stops at a letter") << "  1x3" << 1 << qint64(1);
        QTest::newRow("no digits") << "abcde" << 1 << qint64(0);
        QTest::newRow("lone minus") << "    -" << 1 << qint64(0);
        QTest::newRow("left-aligned") << "42   " << 1 << qint64(42);
        QTest::newRow("second field") << "    1   22" << 6 << qint64(22);
        // The file has 8 bytes, so the field at position 6 has just three characters left, "  3",
        // and these still count.
        QTest::newRow("cut short") << "    1  3" << 6 << qint64(3);
        QTest::newRow("beyond the end") << "    1" << 6 << qint64(0);
        QTest::newRow("space between digits") << "1 2  " << 1 << qint64(12);
        QTest::newRow("space after the minus") << "- 5  " << 1 << qint64(-5);
        QTest::newRow("spaces all through") << " 1 0 " << 1 << qint64(10);
        QTest::newRow("minus after a digit") << "  3-4" << 1 << qint64(3);
        QTest::newRow("second minus") << " - -4" << 1 << qint64(0);
    }
    void fieldsReadLeniently() {
        QFETCH(QString, file);
        QFETCH(int, position);
        QFETCH(qint64, value);
        QCOMPARE(qint64(stats::readField(bytes(file.toStdString()), position)), value);
    }

    // The limits are lopsided because the minus sign takes one of the five characters: 99999
    // upward but -9999 downward. Values outside are clamped, since a sixth character would run
    // into the next field.
    void fieldsAreWrittenInFiveCharacters_data() {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("field");
        QTest::newRow("zero") << qint64(0) << "    0";
        QTest::newRow("seven") << qint64(7) << "    7";
        QTest::newRow("negative") << qint64(-15) << "  -15";
        QTest::newRow("largest") << qint64(99999) << "99999";
        QTest::newRow("too large") << qint64(100000) << "99999";
        QTest::newRow("smallest") << qint64(-9999) << "-9999";
        QTest::newRow("too small") << qint64(-10000) << "-9999";
    }
    void fieldsAreWrittenInFiveCharacters() {
        QFETCH(qint64, value);
        QFETCH(QString, field);
        QCOMPARE(QString::fromStdString(stats::formatField(value)), field);
    }

    void visitGoesIntoItsOwnBlockOnly() {
        // Jacks or Better: 3 flushes and 20 credits lost.
        std::vector<std::int64_t> jacks(11, 0);
        // Entry 0 carries the winnings as a signed number, so a loss is stored as a negative
        // value.
        jacks[0] = -20;
        jacks[5] = 3;
        const std::string after = text(stats::addVisit(bytes(zeros(42)), stats::blockOf("Jacks"), jacks));
        // The Jacks block starts at 31, so entry 0 lands at 31 and entry 5 at 31 + 5 x 5 = 56.
        // Comparing the whole file also proves that the other blocks were left as they were.
        QCOMPARE(after, withField(withField(zeros(42), 31, "  -20"), 56, "    3"));

        const std::vector<std::int64_t> bj = {7, 2, 1, 0, 0, -5};
        const std::string bjAfter = text(stats::addVisit(bytes(zeros(42)), stats::blockOf("BJ"), bj));
        QCOMPARE(bjAfter.substr(0, 30), std::string("    7    2    1    0    0   -5"));
        // The blackjack block ends at byte 30, which leaves 42 - 6 = 36 fields untouched.
        QCOMPARE(bjAfter.substr(30), zeros(36));
    }

    void visitAddsToWhatTheFieldHeld() {
        // Position 206 is entry 11 of the Deuces block (151 + 5 x 11) and the last field of the
        // file, so a result that grew to six characters would also lengthen the file.
        std::string file = withField(zeros(42), 206, "99990");
        file = withField(file, 151, "  -12");
        std::vector<std::int64_t> deuces(12, 0);
        deuces[0] = 2;
        deuces[11] = 50;
        const std::string after = text(stats::addVisit(bytes(file), stats::blockOf("Deuces"), deuces));
        // The string index is one less than the field position: 150 is the field at 151, where -12
        // + 2 gives -10. At 206 the sum 99990 + 50 = 100040 no longer fits and is held at 99999.
        QCOMPARE(after.substr(150, 5), std::string("  -10"));
        QCOMPARE(after.substr(205, 5), std::string("99999"));  // saturated, the neighbour untouched
        QCOMPARE(after.size(), std::size_t(210));
    }

    // Ten bytes is the threshold. Below it the content is dropped and a full 210-byte file of
    // zeros takes its place before the visit is added. From ten bytes on the content is kept and
    // the file grows just as far as the written block needs: a blackjack block ends at byte 30, so
    // 10 and 20 bytes become 30, while 209 stays 209.
    void shortFilesBelowTenBytesAreRefilled_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("sizeAfter");
        QTest::newRow("empty") << 0 << 210;
        QTest::newRow("1 byte") << 1 << 210;
        QTest::newRow("9 bytes") << 9 << 210;
        QTest::newRow("10 bytes") << 10 << 30;
        QTest::newRow("20 bytes") << 20 << 30;
        QTest::newRow("209 bytes") << 209 << 209;
    }
    void shortFilesBelowTenBytesAreRefilled() {
        QFETCH(int, size);
        QFETCH(int, sizeAfter);
        const std::string before = zeros(42).substr(0, std::size_t(size));
        const std::vector<std::int64_t> bj = {1, 1, 0, 0, 0, 0};
        const std::string after = text(stats::addVisit(bytes(before), stats::blockOf("BJ"), bj));
        QCOMPARE(int(after.size()), sizeAfter);
        QCOMPARE(after.substr(0, 10), std::string("    1    1"));
        // The guard is needed because substr throws when its start lies beyond the end of the
        // string, as it would for the rows with fewer than 30 bytes.
        if (size >= 30) QCOMPARE(after.substr(30), before.substr(30));
    }

    void gapsBeforeAFieldReadAsZero() {
        // A 20-byte file gets the Joker Wild block written past its end.
        std::vector<std::int64_t> joker(13, 0);
        joker[0] = 5;
        const auto after = stats::addVisit(bytes(zeros(4)), stats::blockOf("Joker"), joker);
        // The Joker block starts at 86 and holds 13 fields of five bytes, so it ends at 85 + 65 =
        // 150. The file stops there and is not extended to 210.
        QCOMPARE(after.size(), std::size_t(150));
        // Position 21 is the first byte after the original 20, inside the stretch that nobody
        // wrote a field to.
        QCOMPARE(stats::readField(after, 21), std::int64_t(0));
        QCOMPARE(stats::readField(after, 86), std::int64_t(5));
    }

    void saveStatsWritesANewFile() {
        testenv::CardTables tables;
        tables.folder().remove("STATS.DAT");
        G.GameType = "Jacks";
        startVisit();
        // The winnings of -20 expected below rely on the visit having started with 100 credits.
        G.Credits = 80;
        G.PokerStats[5] = 3;
        SaveStats();
        // With no file present, SaveStats starts from a full set of zero fields. PokerStats[5]
        // goes to entry 5 of the block, so the counter's index is also its place in the file, with
        // entry 0 left for the winnings.
        QCOMPARE(tables.folder().read("STATS.DAT"), withField(withField(zeros(42), 31, "  -20"), 56, "    3"));
        QVERIFY(testenv::MsgBoxes::calls().empty());
    }

    // A file of fewer than ten bytes is refilled with zero fields, in the same file.
    void saveStatsRefillsATinyFileInPlace() {
        testenv::CardTables tables;
        tables.folder().write("STATS.DAT", "  9x");
        // The inode is taken before saving. If the save wrote a new file and renamed it over the
        // old one, the content would match but this number would differ.
        const ino_t inode = statusOf(tables.folder().file("STATS.DAT")).st_ino;
        G.GameType = "Deuces";
        startVisit();
        G.PokerStats[11] = 2;
        SaveStats();
        // The 9 in the old four bytes does not survive, because so short a file is replaced by
        // zeros and not read.
        QCOMPARE(tables.folder().read("STATS.DAT"), withField(zeros(42), 206, "    2"));
        QCOMPARE(statusOf(tables.folder().file("STATS.DAT")).st_ino, inode);
        QVERIFY(testenv::MsgBoxes::calls().empty());
    }

    void saveStatsOfBlackjackCountsBorrowedCredits() {
        testenv::CardTables tables;
        // The extra text after the 210 bytes of fields must come through the save unchanged.
        tables.folder().write("STATS.DAT", zeros(42) + "tail");
        G.GameType = "BJ";
        startVisit();
        G.Borrowed = 100;
        // Credits rise by 98, but 100 of that was borrowed, so the winnings are 98 - 100 = -2.
        // Without taking off the loan the file would show a gain.
        G.Credits += 100 - 5 + 3;  // borrowed, insurance lost, two hands won
        G.BJWon = 2;
        G.BJInsurance = -5;
        SaveStats();
        const std::string after = tables.folder().read("STATS.DAT");
        QCOMPARE(after.substr(0, 30), std::string("   -2    2    0    0    0   -5"));
        QCOMPARE(after.substr(30), zeros(36) + "tail");
    }

    void saveStatsThatCannotWriteSaysSo() {
        testenv::CardTables tables;
        // A folder under the file's name can't be opened for writing by any user, root included,
        // so this failure does not depend on who runs the suite.
        QVERIFY(QDir(QString::fromStdString(tables.folder().path())).mkdir("STATS.DAT"));
        G.GameType = "Joker";
        SaveStats();
        QCOMPARE(testenv::MsgBoxes::calls().size(), std::size_t(1));
        QCOMPARE(testenv::MsgBoxes::calls()[0].text, std::string("Sorry, but I can't find STATS.DAT (the statistics database)."));
        QCOMPARE(testenv::MsgBoxes::calls()[0].title, std::string("File Load Error"));
        QCOMPARE(testenv::MsgBoxes::calls()[0].icon, plat::MsgIcon::Exclamation);
    }

    // A full disk still takes the visit: the fields are rewritten where they lie, in the same file.
    void saveStatsOnAFullDiskAddsTheVisitInPlace() {
        testenv::CardTables tables;
        testenv::SmallDisk disk;
        if (!disk.mounted()) QSKIP("no small disk can be mounted here");
        // The long tail of spaces makes the file over 30,000 bytes, so a second copy of it would
        // need room that the filled disk no longer has.
        const std::string before = withField(zeros(42), 31, "   12") + std::string(30000, ' ');
        disk.write("STATS.DAT", before);
        // The file has to be written before this, while there is still space for it.
        disk.fill();
        const ino_t inode = statusOf(disk.file("STATS.DAT")).st_ino;
        // Points the program at the small disk in place of the folder CardTables set up, so that
        // SaveStats finds the file there.
        InitSharedState(disk.path());
        G.GameType = "Jacks";
        startVisit();
        G.Credits += 5;
        SaveStats();
        QCOMPARE(disk.read("STATS.DAT"), withField(before, 31, "   17"));
        QCOMPARE(statusOf(disk.file("STATS.DAT")).st_ino, inode);
        QVERIFY(testenv::MsgBoxes::calls().empty());
    }

    // The file stays the one the player set up: a link stays a link and its target is updated,
    // a hard link keeps both names on the one file, the mode stays.
    void saveStatsKeepsTheFileAsItWasSetUp_data() {
        QTest::addColumn<QString>("setUp");
        QTest::newRow("symbolic link") << "symlink";
        QTest::newRow("hard link") << "hardlink";
        QTest::newRow("mode 600") << "private";
    }
    void saveStatsKeepsTheFileAsItWasSetUp() {
        QFETCH(QString, setUp);
        testenv::CardTables tables;
        const testenv::ProgramFolder& folder = tables.folder();
        folder.remove("STATS.DAT");
        const std::string link = folder.file("STATS.DAT"), kept = folder.file("kept.dat");
        folder.write("kept.dat", zeros(42));
        // The link's target is relative and is resolved from the folder that holds the link, so it
        // names kept.dat beside it.
        if (setUp == "symlink") QVERIFY(::symlink("kept.dat", link.c_str()) == 0);
        if (setUp == "hardlink") QVERIFY(::link(kept.c_str(), link.c_str()) == 0);
        if (setUp == "private") QVERIFY(QFile::rename(QString::fromStdString(kept), QString::fromStdString(link)));
        // In the "private" row kept.dat has been renamed to STATS.DAT, so the status and mode
        // checks must use that name. In the other rows they look at kept.dat, the file behind the
        // link.
        const std::string file = setUp == "private" ? link : kept;
        QVERIFY(::chmod(file.c_str(), setUp == "private" ? 0600 : 0640) == 0);
        const struct stat before = statusOf(file);
        G.GameType = "BJ";
        startVisit();
        G.BJWon = 4;
        SaveStats();
        QVERIFY(testenv::MsgBoxes::calls().empty());
        // Hands won are entry 1 of the blackjack block, position 6. The result is read under both
        // names, so a save that updated one and left the other stale is caught.
        QCOMPARE(folder.read(setUp == "private" ? "STATS.DAT" : "kept.dat"), withField(zeros(42), 6, "    4"));
        QCOMPARE(folder.read("STATS.DAT"), withField(zeros(42), 6, "    4"));
        QCOMPARE(QFileInfo(QString::fromStdString(link)).isSymLink(), setUp == "symlink");
        const struct stat after = statusOf(file);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        // For the hard link this count is 2, and it would drop to 1 if either name were detached
        // from the file.
        QCOMPARE(after.st_nlink, before.st_nlink);
    }

    // A player without root: a file made read-only is left alone with the message; a file that
    // may be written is updated even in a folder that may not.
    void saveStatsAsAPlayer_data() {
        QTest::addColumn<int>("fileMode");  // 0: no file
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("saved");
        QTest::newRow("read-only file") << 0444 << 0755 << false;
        QTest::newRow("read-only folder, writable file") << 0644 << 0555 << true;
        QTest::newRow("read-only folder, no file") << 0 << 0555 << false;
    }
    void saveStatsAsAPlayer() {
        QFETCH(int, fileMode);
        QFETCH(int, folderMode);
        QFETCH(bool, saved);
        testenv::CardTables tables;
        const testenv::ProgramFolder& folder = tables.folder();
        const std::string file = folder.file("STATS.DAT");
        const std::string before = withField(zeros(42), 31, "   12");
        folder.remove("STATS.DAT");
        if (fileMode != 0) {
            folder.write("STATS.DAT", before);
            // The user gets ownership of the file and the folder, so the owner bits of the modes
            // set here decide what is allowed.
            testenv::ordinary_user::own(file);
            QVERIFY(::chmod(file.c_str(), mode_t(fileMode)) == 0);
        }
        testenv::ordinary_user::own(folder.path());
        // The folder's mode is set last, after the file has been put in it, because a 0555 folder
        // takes no new entries from an ordinary user.
        QVERIFY(::chmod(folder.path().c_str(), mode_t(folderMode)) == 0);
        G.GameType = "Jacks";
        startVisit();
        G.Credits += 5;
        // The message boxes are counted inside the function that runs as the user, and the answer
        // comes back as its result: none after a save, exactly one after a refusal. An empty
        // result means the user could not be run at all, which is a skip and not a failure.
        const auto toldOnlyOnFailure = testenv::ordinary_user::run(folder.path(), [saved] {
            SaveStats();
            return testenv::MsgBoxes::calls().size() == (saved ? 0u : 1u);
        });
        ::chmod(folder.path().c_str(), 0755);
        if (!toldOnlyOnFailure) QSKIP("no ordinary user can work in the test folder here");
        QVERIFY(*toldOnlyOnFailure);
        QCOMPARE(QFileInfo::exists(QString::fromStdString(file)), fileMode != 0);
        // Without a file there is nothing to read or to take a mode from; that none was created
        // has just been checked.
        if (fileMode == 0) return;
        QCOMPARE(folder.read("STATS.DAT"), saved ? withField(before, 31, "   17") : before);
        // The mask removes the file type bits from st_mode, leaving the permissions to compare
        // with the row's value.
        QCOMPARE(int(statusOf(file).st_mode & 07777), fileMode);
    }

    // A game has one row fewer than its block has fields, since the winnings go to a line of their
    // own: Jacks has 11 fields and 10 rows.
    void dialogShowsTheGamesRows_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("blackjack") << "BJ" << "Blackjack Stats" << 5 << "Hands Won:" << "Insurance:";
        QTest::newRow("jacks") << "Jacks" << "Jacks or Better Stats" << 10 << "Royal Flush:" << "Hands Lost:";
        QTest::newRow("joker") << "Joker" << "Joker Wild Stats" << 12 << "Royal Flush (N):" << "Hands Lost:";
        QTest::newRow("deuces") << "Deuces" << "Deuces Wild Stats" << 11 << "Royal Flush (N):" << "Hands Lost:";
    }
    void dialogShowsTheGamesRows() {
        QFETCH(QString, game);
        QFETCH(QString, caption);
        QFETCH(int, rows);
        QFETCH(QString, first);
        QFETCH(QString, last);
        testenv::CardTables tables;
        G.GameType = game.toStdString();
        startVisit();
        // Each counter gets its own index as its value, so a row that shows the wrong counter is
        // noticed. Entries past the game's last row are filled as well, which makes the later
        // check for blank rows mean something: Jacks must not show counters 11 and 12.
        for (int i = 1; i <= 12; ++i) G.PokerStats[std::size_t(i)] = i;
        G.BJWon = 1, G.BJLost = 2, G.BJPushes = 3, G.BJBlackjacks = 4, G.BJInsurance = -5;
        G.Credits += 7;
        plat::Form table(509, 372, false);
        Stats dialog(&table);
        dialog.Form_Load();
        QCOMPARE(QString::fromStdString(dialog.caption()), caption);
        QVERIFY(dialog.Option1->isChecked());
        QCOMPARE(QString::fromStdString(dialog.Label1[0]->caption()), first);
        QCOMPARE(QString::fromStdString(dialog.Label1[std::size_t(rows - 1)]->caption()), last);
        for (int k = rows; k < 12; ++k) QVERIFY(dialog.Label1[std::size_t(k)]->caption().empty());
        for (int k = rows; k < 12; ++k) QVERIFY(dialog.Label3[std::size_t(k)]->caption().empty());
        QCOMPARE(dialog.Label3[0]->caption(), std::string("1"));
        // Row k, counted from 0, shows counter k + 1, so the last row shows the number of rows.
        // Blackjack ends with the insurance, which was set to -5.
        QCOMPARE(dialog.Label3[std::size_t(rows - 1)]->caption(), game == "BJ" ? std::string("-5") : std::to_string(rows));
        QCOMPARE(dialog.Label2->caption(), std::string("Winnings:  7"));
    }

    // 7320 x 2865 twips inside the border, which is the ordinary resizable one; nothing in the
    // dialog follows a new size.
    void dialogShowsAtItsSizeWithASizableBorder() {
        testenv::CardTables tables;
        G.GameType = "Jacks";
        plat::Form table(517, 366, false);
        QSize shown, resized;
        QRect doneBefore, doneAfter;
        Qt::WindowFlags flags;
        // The look must be set up before the dialog opens, because ShowStatsDialog doesn't return
        // until the dialog is closed. Sizes and flags are copied out to the variables above and
        // compared afterwards.
        testenv::OnModal look([&](QWidget* dialog) {
            QVERIFY(dialog);
            shown = dialog->size();
            flags = dialog->windowFlags();
            QCOMPARE(testenv::controlsPastTheirEdge(*dialog), std::vector<QWidget*>{});
            // Zero and QWIDGETSIZE_MAX are Qt's values for no limit, so the size is not pinned in
            // either direction.
            QCOMPARE(dialog->minimumSize(), QSize(0, 0));
            QCOMPARE(dialog->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
            doneBefore = static_cast<Stats*>(dialog)->Option3->geometry();
            dialog->resize(640, 300);
            resized = dialog->size();
            doneAfter = static_cast<Stats*>(dialog)->Option3->geometry();
        });
        ShowStatsDialog(&table);
        // Without this check, a dialog that never appeared would leave the variables unset and the
        // comparisons below would say nothing useful.
        QVERIFY(look.ran());
        QCOMPARE(shown, QSize(488, 191));
        for (Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
            QVERIFY(flags & button);
        QCOMPARE(resized, QSize(640, 300));
        QCOMPARE(doneAfter, doneBefore);
        QCOMPARE(doneBefore, QRect(368, 160, 105, 25));
    }

    void overallAddsTheFileToTheVisit() {
        testenv::CardTables tables;
        // Both fields belong to the Joker block: 86 is its winnings and 141 = 86 + 5 x 11 is
        // counter 11, which the dialog shows in row 10.
        tables.folder().write("STATS.DAT", withField(withField(zeros(42), 86, "  100"), 141, "   40"));
        G.GameType = "Joker";
        startVisit();
        G.PokerStats[11] = 2;
        G.Credits -= 3;
        plat::Form table(517, 366, false);
        Stats dialog(&table);
        dialog.Form_Load();
        // A click beside the caption, inside the option's box, selects it.
        QTest::mouseClick(dialog.Option2, Qt::LeftButton, {}, QPoint(dialog.Option2->width() - 4, 10));
        QVERIFY(dialog.Option2->isChecked());
        // The file's 100 and the visit's -3 give 97, and the file's 40 and the visit's 2 give 42.
        QCOMPARE(dialog.Label2->caption(), std::string("Overall Winnings:  97"));
        QCOMPARE(dialog.Label3[10]->caption(), std::string("42"));
        QCOMPARE(dialog.Label3[0]->caption(), std::string("0"));
        dialog.Option1->click();
        // Going back shows the visit's own figures again, so the overall view must add for display
        // only and leave the counters in G as they were.
        QCOMPARE(dialog.Label2->caption(), std::string("Winnings:  -3"));
        QCOMPARE(dialog.Label3[10]->caption(), std::string("2"));
    }

    void overallWithoutAFileCreatesItEmpty() {
        testenv::CardTables tables;
        tables.folder().remove("STATS.DAT");
        G.GameType = "BJ";
        startVisit();
        G.BJWon = 3;
        plat::Form table(509, 372, false);
        Stats dialog(&table);
        dialog.Form_Load();
        dialog.Option2_Click();
        // The visit changed no credits and the missing file counts as zeros, so the overall
        // figures equal the visit's: 0 winnings and 3 hands won.
        QCOMPARE(dialog.Label2->caption(), std::string("Overall Winnings:  0"));
        QCOMPARE(dialog.Label3[0]->caption(), std::string("3"));
        QVERIFY(QFileInfo::exists(QString::fromStdString(tables.folder().file("STATS.DAT"))));
        // Looking at the overall view creates the file with no bytes in it. It stays at zero
        // length until a save, which refills a file that short.
        QCOMPARE(tables.folder().read("STATS.DAT"), std::string());
        QVERIFY(testenv::MsgBoxes::calls().empty());
    }

    void doneClearsTheBlackjackTableOnly_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("blackjack") << "BJ" << true;
        QTest::newRow("poker") << "Jacks" << false;
    }
    void doneClearsTheBlackjackTableOnly() {
        QFETCH(QString, game);
        QFETCH(bool, cleared);
        testenv::CardTables tables;
        G.GameType = game.toStdString();
        plat::Form table(509, 372, false);
        table.background().fillRect(6, 6, 444, 326, plat::rgb(0, 0, 255));
        // Puts the blue background on the surface. The white card is then painted on the surface
        // alone, so clearing the table again brings the blue back at that spot.
        table.cls();
        table.surface().fillRect(20, 40, 92, 137, plat::rgb(255, 255, 255));  // a card
        Stats dialog(&table);
        dialog.Form_Load();
        // The dialog has to be visible first, or the check that Done hides it would pass without
        // Done having any effect.
        dialog.show();
        dialog.Option3_Click();
        QVERIFY(!dialog.isVisible());
        // The point (50, 80) lies inside the card, which covers x 20 to 111 and y 40 to 176. Blue
        // there means the table was cleared; white means the poker table kept its cards.
        QCOMPARE(table.surface().pixel(50, 80), cleared ? plat::rgb(0, 0, 255) : plat::rgb(255, 255, 255));
    }
};

QTEST_MAIN(StatsTest)
#include "test_stats.moc"
