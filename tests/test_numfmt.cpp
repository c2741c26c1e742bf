// Number texts: the meters' shortest decimal text and cells, display patterns, half-even rounding.
#include "numfmt.h"

#include <QtTest>
#include <limits>

using namespace zephran;

namespace {

// Cells as text: a digit, or '_' for the blank cell.
QString cellsText(const numfmt::MeterCells& cells) {
    // The point is added here, since the cells hold glyph numbers for the whole part and the cents
    // only. Just the whole cells are tested for BlankCell; the cents are taken to be digits from 0
    // to 9.
    QString s;
    for (int g : cells.whole) s += g == numfmt::BlankCell ? QChar('_') : QChar('0' + g);
    s += '.';
    for (int g : cells.cents) s += QChar('0' + g);
    return s;
}

}  // namespace

// Compares the results of numfmt's functions with fixed texts and numbers, without a window or the
// global state. Each _data slot fills a table, and Qt Test then runs the slot of the same name
// once for each row.
class NumFmtTest : public QObject {
    Q_OBJECT

private slots:
    // At most seven significant digits are kept, trailing zeros go, and so do the zero before the
    // point and the sign. A value of zero still gives "0" and not an empty text.
    void shortTextIsTheShortestSevenDigitForm_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0f << "0";
        QTest::newRow("half has no leading zero") << 0.5f << ".5";
        QTest::newRow("small fraction") << 0.05f << ".05";
        QTest::newRow("tiny value has no exponent") << 0.00001f << ".00001";
        QTest::newRow("whole number") << 500.0f << "500";
        QTest::newRow("one decimal") << 1234.5f << "1234.5";
        QTest::newRow("two decimals") << 12.25f << "12.25";
        QTest::newRow("binary fraction shown in seven digits") << 0.1f << ".1";
        // In single precision this sum comes to about 50.299995. Seven digits round it to
        // 50.30000, and without the trailing zeros that is 50.3.
        QTest::newRow("jackpot sum") << (50.0f + 0.1f + 0.1f + 0.1f) << "50.3";
        QTest::newRow("largest credits") << 99999.99f << "99999.99";
        QTest::newRow("seven digits") << 1234567.0f << "1234567";
        QTest::newRow("eighth digit rounded away") << 12345678.0f << "12345680";
        QTest::newRow("no sign") << -2.5f << "2.5";
    }
    void shortTextIsTheShortestSevenDigitForm() {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(numfmt::shortText(value)), text);
    }

    // A 0 in the pattern forces a digit, so 7 under "000.0" gives 007.0, while a # adds none. The
    // comma asks for groups of three, which go on past the pattern's own length, and % multiplies
    // the value by 100.
    void formatFollowsThePattern_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero keeps one integer digit") << 0.0 << "###,###,##0.00" << "0.00";
        QTest::newRow("millions grouped") << 1234567.0 << "###,###,##0.00" << "1,234,567.00";
        QTest::newRow("beyond the pattern's groups") << 1234567890.0 << "###,###,##0.00" << "1,234,567,890.00";
        QTest::newRow("thousands grouped") << 1000.0 << "#,##0.00" << "1,000.00";
        QTest::newRow("below a thousand") << 95.0 << "#,##0.00" << "95.00";
        // The single-precision ratio is about 333.33334, and multiplied in double it gives
        // 33333.33435, hence .33. The next row starts from a single that is really 33333.3359375,
        // so it rounds to .34.
        QTest::newRow("single ratio times 100 in double") << double(1000.0f / 3.0f) * 100 << "#,##0.00" << "33,333.33";
        QTest::newRow("a single's binary digits count") << double(33333.334f) << "#,##0.00" << "33,333.34";
        QTest::newRow("half rounded up") << 0.125 << "#,##0.00" << "0.13";
        // The double nearest to 2.675 lies slightly below it, so rounding the exact binary value
        // would give 2.67. The expected 2.68 requires the half to be judged on the decimal digits.
        QTest::newRow("decimal half of a binary value") << 2.675 << "#,##0.00" << "2.68";
        QTest::newRow("carry into a new group") << 999.995 << "#,##0.00" << "1,000.00";
        QTest::newRow("below the last place") << 0.004 << "#,##0.00" << "0.00";
        QTest::newRow("negative") << -1234.5 << "#,##0.00" << "-1,234.50";
        // 0.95f is about 0.94999999 as a double. Times 100 that is 94.999999, which two decimals
        // round to 95.00.
        QTest::newRow("percent of a ratio") << double(0.95f) << "#,##0.00%" << "95.00%";
        QTest::newRow("percent grouped") << double(1000.0f / 3.0f) << "#,##0.00%" << "33,333.33%";
        QTest::newRow("percent of zero") << 0.0 << "#,##0.00%" << "0.00%";
        // A half goes away from zero here, 1234.5 to 1235, whereas numfmt::roundHalfEven would
        // give 1234. The two roundings are not interchangeable.
        QTest::newRow("no grouping, no decimals") << 1234.5 << "0" << "1235";
        QTest::newRow("zero padding") << 7.0 << "000.0" << "007.0";
    }
    void formatFollowsThePattern() {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(numfmt::format(value, pattern.toStdString())), text);
    }

    // `cells` counts the whole cells only; two cells for the cents always follow. Decimals past
    // the second are cut, so 0.999 stays at 0.99, and a value from 10 to the power of `cells`
    // upwards shows all nines.
    void meterCellsStandRightAligned_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("cells");
        QTest::addColumn<QString>("shown");
        QTest::newRow("credits 0") << 0.0f << 5 << "____0.00";
        QTest::newRow("credits .5") << 0.5f << 5 << "____0.50";
        QTest::newRow("credits 500") << 500.0f << 5 << "__500.00";
        QTest::newRow("credits 1234.5") << 1234.5f << 5 << "_1234.50";
        QTest::newRow("credits 99,999.99") << 99999.99f << 5 << "99999.99";
        QTest::newRow("third decimal dropped") << 12.259f << 5 << "___12.25";
        QTest::newRow("just below 1") << 0.999f << 5 << "____0.99";
        QTest::newRow("credits at capacity show all nines") << 100000.0f << 5 << "99999.99";
        // 3.0e9 does not fit a 32-bit int and infinity fits no integer, and C++ leaves such
        // conversions undefined. The nines therefore depend on the capacity being applied before
        // any conversion of that kind.
        QTest::newRow("far beyond capacity") << 3.0e9f << 5 << "99999.99";
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << 5 << "99999.99";
        QTest::newRow("negative shows 0") << -5.0f << 5 << "____0.00";
        // Ordering comparisons with NaN are false, so a range check alone can let it through; it
        // has to end up as zero like the negative value.
        QTest::newRow("not a number shows 0") << std::numeric_limits<float>::quiet_NaN() << 5 << "____0.00";
        QTest::newRow("wager 0") << 0.0f << 2 << "_0.00";
        QTest::newRow("wager 30") << 30.0f << 2 << "30.00";
        QTest::newRow("jackpot 50") << 50.0f << 4 << "__50.00";
        QTest::newRow("jackpot 9,999.99") << 9999.99f << 4 << "9999.99";
        QTest::newRow("jackpot 10,000") << 10000.0f << 4 << "9999.99";
        QTest::newRow("spins 123") << 123.0f << 6 << "___123.00";
        QTest::newRow("spins 999,999") << 999999.0f << 6 << "999999.00";
        // At capacity the cents turn to nines too. The spins counter on the window has no cents,
        // so there the same value reads 999999.
        QTest::newRow("spins 1,000,000") << 1000000.0f << 6 << "999999.99";
    }
    void meterCellsStandRightAligned() {
        QFETCH(float, value);
        QFETCH(int, cells);
        QFETCH(QString, shown);
        QCOMPARE(cellsText(numfmt::meterCells(value, cells)), shown);
    }

    // A half goes to the even neighbour: 286.5 down to 286 but 287.5 up to 288. The same holds
    // below zero, where -0.5 gives 0 and -1.5 gives -2.
    void roundHalfEven_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("rounded");
        QTest::newRow("half to even below") << 286.5 << 286;
        QTest::newRow("half to even above") << 287.5 << 288;
        QTest::newRow("zero and a half") << 0.5 << 0;
        QTest::newRow("negative half") << -0.5 << 0;
        QTest::newRow("negative one and a half") << -1.5 << -2;
        QTest::newRow("below a half") << 3.49 << 3;
        QTest::newRow("above a half") << 3.51 << 4;
        QTest::newRow("whole") << 300.0 << 300;
    }
    void roundHalfEven() {
        QFETCH(double, x);
        QFETCH(int, rounded);
        QCOMPARE(numfmt::roundHalfEven(x), rounded);
    }
};

// No application object is created, as these functions need neither a window nor an event loop.
QTEST_APPLESS_MAIN(NumFmtTest)
#include "test_numfmt.moc"
