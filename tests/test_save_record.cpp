// The saved-game record: creation values, field layout, number formats, lenient reading,
// fallback menu indexes and what a save writes into files of every length.
#include "saverecord.h"

#include <QtTest>

using namespace zephran;

namespace {

// What the file holds after the write.
std::string applied(std::string file, const FileWrite& write) {
    // One past the last byte written. A write at offset 1551 of 515 bytes ends at 2066, so a
    // shorter file has to grow to that length first.
    const auto end = std::size_t(write.offset) + write.bytes.size();
    // Growing first also keeps the replace below from throwing, since std::string::replace rejects
    // a start beyond the end. Bytes that neither the file nor the write supplies stay zero, so a
    // gap left by a write shows up in the comparisons.
    if (file.size() < end) file.resize(end, '\0');
    // As many bytes go in as come out, so the length stays put and whatever follows the write is
    // kept.
    file.replace(std::size_t(write.offset), write.bytes.size(), write.bytes);
    return file;
}

// A record that differs from the creation records in name and credits, so a test can tell saved
// bytes from filled-in ones. Values not set here keep the defaults of SaveValues, not those of the
// creation record.
SaveRecord savedRecord() {
    SaveRecord r = creationRecord(0);
    SaveValues v;
    v.name = "Lucky Streak";
    v.credits = 1234.5f;
    fillForSave(r, v);
    return r;
}

// The record alone, without the CR LF that follows it in the file. The file must reach at least to
// the start of the slot, or substr throws.
std::string slotBytes(const std::string& file, int slot) {
    return file.substr(std::size_t(slotOffset(slot)), std::size_t(RecordSize));
}

}  // namespace

// Qt Test runs the private slots in order of declaration and calls a slot once for each row of the
// _data slot that shares its name. The tests share no state: each builds its own records and file
// contents as strings, and nothing here touches the disk.
class SaveRecordTest : public QObject {
    Q_OBJECT
private slots:
    void createdFileHoldsTenDefaultSlots() {
        const std::string file = creationFile();
        // Ten slots of 517 bytes: a record of 515 and its CR LF.
        QCOMPARE(file.size(), std::size_t(5170));
        for (int k = 0; k < SlotCount; ++k) {
            const SaveRecord r(slotBytes(file, k));
            // Slots count from 0 in the code and from 1 in the name shown to the player.
            QCOMPARE(slotName(r), "Game Slot #" + std::to_string(k + 1));
            // The last slot has its CR LF too, so every slot starts at a multiple of 517.
            QCOMPARE(file.substr(std::size_t(slotOffset(k) + RecordSize), 2), std::string("\r\n"));
        }
        // The tenth slot has the longest default name: 13 characters and 27 blanks make up the 40
        // of the name field.
        const SaveRecord r(slotBytes(file, 9));
        QCOMPARE(r.get(field::SlotName), std::string("Game Slot #10") + std::string(27, ' '));
        // The 75 characters between the name and the long reserved block, at offsets 40 to 114. In
        // order: credits and bankroll (10 each), wagers and winnings (12 each), jackpot (10),
        // spins (6), last wager (3), six reserved characters, bet index (2), two reserved
        // characters, digit color and spin speed. A shift of one field moves everything behind it.
        QCOMPARE(r.bytes().substr(40, 75),
                 std::string("500       500       0           0           50        0     0  ") +
                     "000000" + "1 " + "11" + "2" + "1");
        QCOMPARE(r.get(field::Reserved), std::string(400, ' '));
    }

    // Loading a slot that was never saved must give a playable game, so the creation text has to
    // pass the same reading as saved text. Credits of "500" without decimals are read as well as
    // "500.00".
    void defaultSlotLoadsAsANewGame() {
        const LoadedValues v = readForLoad(creationRecord(4));
        QCOMPARE(v.credits, 500.0f);
        QCOMPARE(v.bankroll, 500.0f);
        QCOMPARE(v.wagers, 0.0f);
        QCOMPARE(v.winnings, 0.0f);
        QCOMPARE(v.jackpot, 50.0f);
        QCOMPARE(v.spins, 0);
        QCOMPARE(v.lastWager, std::int16_t(0));
        QCOMPARE(v.betIndex, 1);
        QCOMPARE(v.digitColor, 2);
        QCOMPARE(v.spinSpeed, 1);
    }

    // Money goes out with two decimals even when it is whole, counts and indexes without any. The
    // rest of each field is filled with blanks.
    void saveWritesEveryFieldLeftAligned() {
        SaveRecord r = creationRecord(9);
        SaveValues v;
        v.name = "Friday night";
        v.credits = 1234.5f;
        v.bankroll = 1500;
        v.wagers = 321.5f;
        v.winnings = 88;
        v.jackpot = 50.3f;
        v.spins = 42;
        v.lastWager = 3;
        v.betIndex = 2;
        v.digitColor = 6;
        v.spinSpeed = 3;
        fillForSave(r, v);
        // The new name is one character shorter than "Game Slot #10", so a write that did not pad
        // would leave the old final 0 behind.
        QCOMPARE(r.get(field::SlotName), "Friday night" + std::string(28, ' '));
        QCOMPARE(r.get(field::Credits), std::string("1234.50   "));
        QCOMPARE(r.get(field::Bankroll), std::string("1500.00   "));
        QCOMPARE(r.get(field::Wagers), std::string("321.50      "));
        QCOMPARE(r.get(field::Winnings), std::string("88.00       "));
        // 50.3f is slightly below 50.3 in binary, so the text depends on rounding; cutting off
        // after two decimals would give 50.29.
        QCOMPARE(r.get(field::Jackpot), std::string("50.30     "));
        QCOMPARE(r.get(field::Spins), std::string("42    "));
        QCOMPARE(r.get(field::LastWager), std::string("3  "));
        QCOMPARE(r.get(field::BetIndex), std::string("2 "));
        QCOMPARE(r.get(field::DigitColor), std::string("6"));
        QCOMPARE(r.get(field::SpinSpeed), std::string("3"));

        // Reading back goes through the limits of readForLoad. The last wager of 3 survives
        // because bet index 2 means $1 coins; with $10 coins it would round down to 0.
        const LoadedValues back = readForLoad(r);
        QCOMPARE(back.credits, 1234.5f);
        QCOMPARE(back.wagers, 321.5f);
        QCOMPARE(back.jackpot, 50.3f);
        QCOMPARE(back.spins, 42);
        QCOMPARE(back.lastWager, std::int16_t(3));
        QCOMPARE(back.betIndex, 2);
        QCOMPARE(back.digitColor, 6);
        QCOMPARE(back.spinSpeed, 3);
    }

    // The one-character reserved fields go out as the buffer last held them.
    void saveKeepsTheReservedCharacters() {
        std::string bytes = creationRecord(0).bytes();
        // Two runs, 103 to 108 and 111 to 112, with the two characters of the bet index between
        // them.
        for (int offset : {103, 104, 105, 106, 107, 108, 111, 112}) bytes[std::size_t(offset)] = 'x';
        // The long reserved block starts at 115 and runs to the end of the record. Filling it with
        // a visible character shows whether the save clears it.
        bytes.replace(115, 400, std::string(400, '#'));
        SaveRecord r(bytes);
        fillForSave(r, SaveValues{});
        for (int offset : {103, 104, 105, 106, 107, 108, 111, 112}) QCOMPARE(r.bytes()[std::size_t(offset)], 'x');
        // Unlike the single characters, the long block is blanked by each save, whatever it held.
        QCOMPARE(r.get(field::Reserved), std::string(400, ' '));
        QCOMPARE(r.bytes().size(), std::size_t(RecordSize));
    }

    void formatDecimal_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::newRow("two decimals") << 1234.5 << 10 << "1234.50";
        QTest::newRow("zero") << 0.0 << 10 << "0.00";
        QTest::newRow("below one") << 0.5 << 10 << "0.50";
        QTest::newRow("single precision") << double(50.3f) << 10 << "50.30";
        // 0.125 is exact in binary, so this is a true tie; rounding half to even would give 0.12.
        QTest::newRow("half away from zero") << 0.125 << 10 << "0.13";
        QTest::newRow("largest that fits") << 9999999.99 << 10 << "9999999.99";
        // Ten characters leave seven digits before the point. A larger value becomes the largest
        // that fits, not a cut-off text that would read as a different amount.
        QTest::newRow("too large") << 12345678.9 << 10 << "9999999.99";
        // This value is below ten million but rounds to 10000000.00, which is 11 characters, so
        // the limit has to hold for the rounded value too.
        QTest::newRow("rounds up past the field") << 9999999.999 << 10 << "9999999.99";
        QTest::newRow("wide field") << 999999999.99 << 12 << "999999999.99";
        QTest::newRow("wide field too large") << 1e12 << 12 << "999999999.99";
        QTest::newRow("negative") << -5.0 << 10 << "-5.00";
        // The minus sign takes one of the ten characters, which leaves six digits before the
        // point.
        QTest::newRow("negative too large") << -1e9 << 10 << "-999999.99";
    }
    void formatDecimal() {
        QFETCH(double, value);
        QFETCH(int, width);
        QFETCH(QString, text);
        // The qualified name is needed: inside the class, formatDecimal alone finds the test slot,
        // which hides the function being tested.
        QCOMPARE(QString::fromStdString(zephran::formatDecimal(value, width)), text);
    }

    void formatWhole_data() {
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        // The LL suffix makes the literal match the qlonglong column; Qt Test checks the type of
        // the data streamed into a row.
        QTest::newRow("spins") << 42LL << 6 << "42";
        QTest::newRow("largest spins") << 999999LL << 6 << "999999";
        QTest::newRow("too many spins") << 1234567LL << 6 << "999999";
        QTest::newRow("last wager") << 30LL << 3 << "30";
        QTest::newRow("too large a wager") << 1000LL << 3 << "999";
        QTest::newRow("negative") << -12LL << 3 << "-12";
        // The sign counts towards the width, so three characters reach from -99 to 999.
        QTest::newRow("negative too large") << -1000LL << 3 << "-99";
        QTest::newRow("one digit") << 7LL << 1 << "7";
    }
    void formatWhole() {
        QFETCH(qlonglong, value);
        QFETCH(int, width);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(zephran::formatWhole(value, width)), text);
    }

    // Whatever a save writes into a field is never wider than the field.
    void hugeValuesStayInTheirFields() {
        // Each value set below is beyond what its field can show, though it fits its C++ type, so
        // the limit must come from the field width.
        SaveRecord r = creationRecord(0);
        SaveValues v;
        v.credits = 3e9f;
        v.bankroll = 1.5e10f;
        v.wagers = 3e12f;
        v.winnings = 3e12f;
        v.jackpot = 1e20f;
        v.spins = 2000000000;
        v.lastWager = 32000;
        fillForSave(r, v);
        QCOMPARE(r.get(field::Credits), std::string("9999999.99"));
        QCOMPARE(r.get(field::Bankroll), std::string("9999999.99"));
        QCOMPARE(r.get(field::Wagers), std::string("999999999.99"));
        QCOMPARE(r.get(field::Winnings), std::string("999999999.99"));
        QCOMPARE(r.get(field::Jackpot), std::string("9999999.99"));
        QCOMPARE(r.get(field::Spins), std::string("999999"));
        QCOMPARE(r.get(field::LastWager), std::string("999"));
        // No bet index was set, so the default 0 of SaveValues replaces the "1 " of the creation
        // record.
        QCOMPARE(r.get(field::BetIndex), std::string("0 "));
    }

    void leniently_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("padded") << "1234.50   " << 1234.5;
        QTest::newRow("leading spaces") << "   500" << 500.0;
        // Blanks are skipped wherever they stand, even between digits, so they do not end the
        // number as a letter does.
        QTest::newRow("spaces inside") << "1 2 3" << 123.0;
        QTest::newRow("stops at a letter") << "12x3" << 12.0;
        QTest::newRow("second point ends it") << "1.2.3" << 1.2;
        QTest::newRow("no digits") << "abc" << 0.0;
        QTest::newRow("blank") << "          " << 0.0;
        QTest::newRow("point only") << "." << 0.0;
        QTest::newRow("fraction only") << ".75" << 0.75;
        QTest::newRow("negative") << "-7.5" << -7.5;
        QTest::newRow("plus sign") << "+4" << 4.0;
        QTest::newRow("sign after digits ends it") << "4-2" << 4.0;
        // A zero byte is not treated as a blank: it ends the number before the 12 is reached. It
        // is added as a QChar because a string literal would end there.
        QTest::newRow("zero bytes") << QString(QChar(0)) + "12" << 0.0;
    }
    void leniently() {
        // The conversion by way of QByteArray keeps the length, so an embedded zero byte reaches
        // the function.
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(zephran::leniently(text.toLatin1().toStdString()), value);
    }

    // Indexes that name no menu item give $5, Green and Fast; a field without a number reads
    // as 0, which is an item ($10, Blue, Very Fast).
    void menuIndexes_data() {
        QTest::addColumn<QString>("bet");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<int>("betIndex");
        QTest::addColumn<int>("digitColor");
        QTest::addColumn<int>("spinSpeed");
        QTest::newRow("in range") << "2 " << "6" << "3" << 2 << 6 << 3;
        QTest::newRow("lowest") << "0 " << "0" << "0" << 0 << 0 << 0;
        // The valid ranges are 0 to 2 for the bet, 0 to 6 for the digits and 0 to 3 for the speed.
        // These are the first values outside them.
        QTest::newRow("one past the group") << "3 " << "7" << "4" << 1 << 2 << 1;
        QTest::newRow("far out") << "99" << "9" << "9" << 1 << 2 << 1;
        // The two-character bet field has room for -1, which is out of range and falls back to 1.
        // The others hold a lone minus sign, which has no digits and reads as 0, a valid index.
        QTest::newRow("negative") << "-1" << "-" << "-" << 1 << 0 << 0;
        QTest::newRow("not numbers") << "ab" << "x" << "?" << 0 << 0 << 0;
    }
    void menuIndexes() {
        QFETCH(QString, bet);
        QFETCH(QString, digits);
        QFETCH(QString, speed);
        SaveRecord r = creationRecord(0);
        r.set(field::BetIndex, bet.toStdString());
        r.set(field::DigitColor, digits.toStdString());
        r.set(field::SpinSpeed, speed.toStdString());
        const LoadedValues v = readForLoad(r);
        QTEST(v.betIndex, "betIndex");
        QTEST(v.digitColor, "digitColor");
        QTEST(v.spinSpeed, "spinSpeed");
    }

    void fieldsWithoutNumbersReadAsZero() {
        SaveRecord r = creationRecord(0);
        r.set(field::Credits, "lots");
        r.set(field::Jackpot, "");
        r.set(field::Spins, "many");
        // Reading stops at the x, so the 3 behind it does not count.
        r.set(field::LastWager, "x3");
        const LoadedValues v = readForLoad(r);
        QCOMPARE(v.credits, 0.0f);
        QCOMPARE(v.jackpot, 50.0f);  // no jackpot is below the one a game starts with
        QCOMPARE(v.spins, 0);
        QCOMPARE(v.lastWager, std::int16_t(0));
        // A field that was not touched still loads its own value: unreadable neighbours do not
        // make the whole slot fall back.
        QCOMPARE(v.bankroll, 500.0f);
    }

    // The last wager reads as whole coins of the loaded bet (index 0 $10, 1 $5, 2 $1), rounded
    // down, from none to three coins.
    void valuesNoGameReachesReadAsTheNearestOne_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bet");
        QTest::addColumn<double>("loaded");
        QTest::newRow("last wager far above three $10 coins") << "LastWager" << "999" << "0" << 30.0;
        QTest::newRow("last wager one above three $10 coins") << "LastWager" << "31" << "0" << 30.0;
        QTest::newRow("last wager of three $10 coins") << "LastWager" << "30" << "0" << 30.0;
        QTest::newRow("last wager of 7 in a $10 game") << "LastWager" << "7" << "0" << 0.0;
        // 25 holds two whole $10 coins, so it loads as 20; the remaining 5 is dropped.
        QTest::newRow("last wager of 25 in a $10 game") << "LastWager" << "25" << "0" << 20.0;
        QTest::newRow("negative last wager in a $10 game") << "LastWager" << "-5" << "0" << 0.0;
        QTest::newRow("last wager far above three $5 coins") << "LastWager" << "999" << "1" << 15.0;
        QTest::newRow("last wager of 7 in a $5 game") << "LastWager" << "7" << "1" << 5.0;
        QTest::newRow("last wager of three $5 coins") << "LastWager" << "15" << "1" << 15.0;
        QTest::newRow("negative last wager in a $5 game") << "LastWager" << "-5" << "1" << 0.0;
        QTest::newRow("last wager far above three $1 coins") << "LastWager" << "999" << "2" << 3.0;
        QTest::newRow("last wager of 7 in a $1 game") << "LastWager" << "7" << "2" << 3.0;
        QTest::newRow("last wager of 2 in a $1 game") << "LastWager" << "2" << "2" << 2.0;
        QTest::newRow("negative last wager in a $1 game") << "LastWager" << "-5" << "2" << 0.0;
        // Index 7 falls back to 1, a $5 bet, and three such coins give 15. The bet must therefore
        // be settled before the last wager is limited.
        QTest::newRow("last wager of a bet no item names") << "LastWager" << "999" << "7" << 15.0;
        QTest::newRow("negative credits") << "Credits" << "-12.50" << "1" << 0.0;
        QTest::newRow("no credits") << "Credits" << "0.00" << "1" << 0.0;
        QTest::newRow("jackpot just below the start") << "Jackpot" << "49.99" << "1" << 50.0;
        QTest::newRow("negative jackpot") << "Jackpot" << "-100.00" << "1" << 50.0;
        QTest::newRow("jackpot at the start") << "Jackpot" << "50.00" << "1" << 50.0;
        QTest::newRow("jackpot grown") << "Jackpot" << "1234.50" << "1" << 1234.5;
    }
    void valuesNoGameReachesReadAsTheNearestOne() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, bet);
        QFETCH(double, loaded);
        SaveRecord r = creationRecord(0);
        // Any name other than the first two selects the jackpot, here and in the choice of the
        // result below, so a row for another field needs a change in both places.
        const Field f = field == "LastWager" ? field::LastWager : field == "Credits" ? field::Credits : field::Jackpot;
        r.set(f, text.toStdString());
        r.set(field::BetIndex, bet.toStdString());
        const LoadedValues v = readForLoad(r);
        // Credits and jackpot are single precision widened to double. Values for new rows should
        // be exact in a float, like 1234.5; 50.3 would not match.
        const double got = field == "LastWager" ? v.lastWager : field == "Credits" ? v.credits : v.jackpot;
        QCOMPARE(got, loaded);
    }

    // A slot cut short keeps every byte it holds; only what is missing comes from its creation
    // record.
    void aShortReadKeepsTheBytesItHolds() {
        QCOMPARE(recordFromFile("", 6).bytes(), creationRecord(6).bytes());
        const std::string saved = savedRecord().bytes();
        // A single byte, everything up to the long reserved block, and all but the last byte.
        for (const std::size_t held : {std::size_t(1), std::size_t(115), std::size_t(RecordSize - 1)}) {
            const std::string read = recordFromFile(saved.substr(0, held), 2).bytes();
            // The missing tail is taken from the same offset in the creation record, so a field
            // cut in the middle can mix characters of both.
            QCOMPARE(read, saved.substr(0, held) + creationRecord(2).bytes().substr(held));
        }
        // With a full record the slot number has no influence on the result.
        QCOMPARE(recordFromFile(savedRecord().bytes(), 2).bytes(), savedRecord().bytes());
        // The cut at 415 falls inside the long reserved block. The value fields end at 114, so
        // they must load just as from the full record.
        const LoadedValues v = readForLoad(recordFromFile(saved.substr(0, 415), 2));
        QCOMPARE(v.credits, readForLoad(savedRecord()).credits);
        QCOMPARE(v.spinSpeed, readForLoad(savedRecord()).spinSpeed);
    }

    // Files of every length: a whole file gets just the record; a file cut short comes out
    // whole, with every byte it held unchanged but those of the saved record, the saved slot
    // reading back as saved and every other slot reading as it read before.
    void saveIntoFilesOfAnyLength_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("slot");
        QTest::addColumn<qlonglong>("offset");
        QTest::addColumn<int>("length");
        // Slot 3 starts at 3 * 517 = 1551. The CR LF is already there, so 515 bytes are enough.
        QTest::newRow("whole file") << 5170 << 3 << 1551LL << 515;
        QTest::newRow("whole file, last slot") << 5170 << 9 << 4653LL << 515;
        QTest::newRow("empty file") << 0 << 0 << 0LL << 5170;
        QTest::newRow("empty file, later slot") << 0 << 4 << 0LL << 5170;
        // Slot 2 is missing as well, so the write starts at the end of the file and fills it in on
        // the way to slot 3.
        QTest::newRow("two slots, fourth saved") << 1034 << 3 << 1034LL << 5170 - 1034;
        QTest::newRow("two slots, first saved") << 1034 << 0 << 0LL << 5170;
        // 1134 is 100 bytes into slot 2. The write starts there and not at 1034, so those 100
        // bytes are not written again.
        QTest::newRow("third slot cut short") << 1134 << 5 << 1134LL << 5170 - 1134;
        // Slot 1 ends at 517 + 515 = 1032. The file is two bytes short of a whole slot, so the
        // write must go on past the record to the end.
        QTest::newRow("record whole, no CR LF") << 1032 << 1 << 517LL << 5170 - 517;
        QTest::newRow("CR LF missing before the slot") << 1032 << 3 << 1032LL << 5170 - 1032;
        QTest::newRow("slot inside, file cut later") << 3000 << 2 << 1034LL << 5170 - 1034;
        QTest::newRow("slot after a cut inside slot 6") << 3000 << 8 << 3000LL << 5170 - 3000;
        QTest::newRow("the cut slot saved") << 3000 << 5 << 2585LL << 5170 - 2585;
        // Six slots end at 3102, so the CR is present and its LF is missing.
        QTest::newRow("cut inside the CR LF") << 3101 << 7 << 3101LL << 5170 - 3101;
    }
    void saveIntoFilesOfAnyLength() {
        QFETCH(int, size);
        QFETCH(int, slot);
        // A file of saved slots, cut to the size.
        std::string full;
        // Every slot gets its own name and credits, and a speed other than the creation value, so
        // a swapped or reset slot is noticed.
        for (int k = 0; k < SlotCount; ++k) {
            SaveRecord r = creationRecord(k);
            r.set(field::SlotName, "Saved " + std::to_string(k));
            r.set(field::Credits, std::to_string(1000 + k));
            r.set(field::SpinSpeed, "3");
            full += r.bytes() + "\r\n";
        }
        const std::string before = full.substr(0, std::size_t(size));
        const FileWrite write = saveWrite(before, slot, savedRecord());
        QTEST(qlonglong(write.offset), "offset");
        QTEST(int(write.bytes.size()), "length");

        const std::string after = applied(before, write);
        QCOMPARE(after.size(), std::size_t(SaveFileSize));
        const auto savedFrom = std::size_t(slotOffset(slot));
        // Byte for byte, not by loaded values, so bytes of a half-held field or a CR LF count as
        // well.
        for (std::size_t i = 0; i < before.size(); ++i)
            if (i < savedFrom || i >= savedFrom + RecordSize) QCOMPARE(after[i], before[i]);
        for (int k = 0; k < SlotCount; ++k) {
            const auto start = std::size_t(slotOffset(k));
            // A slot that begins beyond the end held nothing; substr would throw for such a start.
            const std::string readBefore = start < before.size() ? before.substr(start, RecordSize) : "";
            // A slot that was cut or missing must come out as recordFromFile would have read it
            // before the save, so completing the file does not change what the player sees.
            const std::string expected = k == slot ? savedRecord().bytes() : recordFromFile(readBefore, k).bytes();
            QCOMPARE(slotBytes(after, k), expected);
            QCOMPARE(after.substr(start + RecordSize, 2), std::string("\r\n"));
        }
    }
};

// No application object is created; the tests work on strings and numbers alone.
QTEST_APPLESS_MAIN(SaveRecordTest)
#include "test_save_record.moc"
