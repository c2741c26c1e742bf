// The generated data files: names, formats and the pixel layouts that the machine's drawing relies on.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>

namespace {

// qRgb sets alpha to 255, and pixel() on the RGB32 images from picture() does too, so the two can
// be compared exactly.
const QRgb windowBrown = qRgb(128, 64, 0);

// The offset counts bytes and need not be aligned. It is not checked against the array's length,
// so the caller must know that the value lies inside.
quint32 le32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 le16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

// The mask drops the alpha byte: opaque black is 0xFF000000 and would not equal 0 without it.
bool isBlack(QRgb c) { return (c & 0xFFFFFF) == 0; }

// Mean absolute channel difference between two equally sized images.
double distance(const QImage& a, const QImage& b) {
    // The differences of the three channels are added, not averaged, and only the pixel count
    // divides the sum, so black against white gives 765. The thresholds in the tests are on this
    // scale.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (a.width() * a.height());
}

// Sheets are three cells wide and numbered row by row from 0. With size 64, index 7 is column 1 of
// row 2, cut out at (64, 128).
QImage cell(const QImage& sheet, int index, int size) {
    return sheet.copy((index % 3) * size, (index / 3) * size, size, size);
}

}  // namespace

// Qt Test calls initTestCase first, which runs the generator once into the temporary folder; the
// other slots only read the files there, so they do not depend on each other's order. A slot
// ending in _data supplies the rows for the slot of the same name without that ending, which runs
// once per row. The folder is deleted together with the test object.
class AssetsTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    QString path(const QString& name) const { return folder.filePath(name); }
    // Converting to RGB32 gives every picture the same pixel format whatever the file stores. The
    // stored depth is therefore tested on the raw bytes instead.
    QImage picture(const QString& name) const { return QImage(path(name)).convertToFormat(QImage::Format_RGB32); }
    // A file that cannot be opened gives an empty array, which then fails the caller's signature,
    // size or level check.
    QByteArray bytes(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    // If a check fails here, Qt Test skips the remaining slots, so they never run on a half-filled
    // folder.
    void initTestCase() {
        QVERIFY(folder.isValid());
        QProcess generator;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the generator start on a machine without a display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        generator.setProcessEnvironment(env);
        generator.start(ZEPHRAN_ASSETS_GEN, {folder.path()});
        // The exit code means something only once the process has ended, so the wait of at most 60
        // seconds is checked first.
        QVERIFY(generator.waitForFinished(60000));
        QCOMPARE(generator.exitCode(), 0);
    }

    void picturesAre24BitBitmapsOfTheirSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("cabinet") << "CABINET.BMP" << 353 << 522;
        QTest::newRow("lever") << "LEVER.BMP" << 102 << 226;
        QTest::newRow("lever patch") << "LEVERBG.BMP" << 103 << 72;
        QTest::newRow("jackpot digits") << "DIGITAL.BMP" << 362 << 42;
        QTest::newRow("title") << "TITLE.BMP" << 200 << 127;
        QTest::newRow("icon") << "ZICON.BMP" << 32 << 32;
        QTest::newRow("catalogue icon") << "CATICON.BMP" << 32 << 32;
        // A width of 181 is eleven cells of 16 columns, 0 to 175, and five more columns for the
        // point.
        for (int i = 0; i < 7; ++i) QTest::addRow("DIGITS%d", i) << QString("DIGITS%1.BMP").arg(i) << 181 << 21;
        for (int i = 0; i < 3; ++i) QTest::addRow("LIGHT%d", i) << QString("LIGHT%1.BMP").arg(i) << 32 << 41;
        for (int i = 0; i < 14; ++i) QTest::addRow("CAT%d", i) << QString("CAT%1.BMP").arg(i) << 32 << 32;
        // Each big sheet holds 3 x 3 cells of 64 pixels, and its "B" sheet the same grid with
        // cells of 32.
        for (const char* base : {"HIGH", "BBANK", "S&S0", "S&S1"}) {
            QTest::addRow("%s", base) << QString(base) + ".BMP" << 192 << 192;
            QTest::addRow("%sB", base) << QString(base) + "B.BMP" << 96 << 96;
        }
    }
    void picturesAre24BitBitmapsOfTheirSize() {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, height);
        const QByteArray file = bytes(name);
        QVERIFY2(file.startsWith("BM"), qPrintable(name));
        // Offset 28 of a BMP file holds the bits per pixel. It is read from the file because a
        // loaded QImage may use another depth than the one stored.
        QCOMPARE(int(le16(file, 28)), 24);
        QCOMPARE(QImage(path(name)).size(), QSize(width, height));
    }

    void leverPatchAndLeverGroundAreWindowColour() {
        const QImage patch = picture("LEVERBG.BMP");
        for (int y = 0; y < patch.height(); ++y)
            for (int x = 0; x < patch.width(); ++x) QCOMPARE(patch.pixel(x, y), windowBrown);
        const QImage lever = picture("LEVER.BMP");
        QCOMPARE(lever.pixel(0, 0), windowBrown);
        // (101, 225) is the last pixel of the 102 x 226 picture, the corner opposite the one
        // tested before.
        QCOMPARE(lever.pixel(101, 225), windowBrown);
    }

    // The lever picture covers these columns of the cabinet, and its ground is the window colour.
    void cabinetLeavesTheLeverColumnsWindowColour() {
        const QImage cabinet = picture("CABINET.BMP");
        for (int y = 128; y <= 354; ++y)
            for (int x = 345; x < 353; ++x) QCOMPARE(cabinet.pixel(x, y), windowBrown);
    }

    // The program blanks the banner band tile by tile from the block at (250, 430).
    void bannerBandRepeatsTheTileAtTheBase() {
        const QImage cabinet = picture("CABINET.BMP");
        // i and j choose one of 31 x 2 tiles, u and v the pixel inside it. Together they cover x
        // 30 to 339 and y 222 to 241, each tile compared with the same 10 x 10 block.
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 31; ++i)
                for (int v = 0; v < 10; ++v)
                    for (int u = 0; u < 10; ++u)
                        QCOMPARE(cabinet.pixel(30 + u + 10 * i, 222 + v + 10 * j), cabinet.pixel(250 + u, 430 + v));
    }

    // The pull animation shifts the top rows of the lever down and its return leaves rod rows drawn
    // down to row 209: the straight rod must look alike in all those rows.
    void leverRodIsTheSameInEveryRow() {
        const QImage lever = picture("LEVER.BMP");
        for (int y = 60; y < 210; ++y)
            for (int x = 0; x < 101; ++x) QCOMPARE(lever.pixel(x, y), lever.pixel(x, 60));
        // A picture of plain window colour would pass the comparison above, so some pixel must
        // differ from it. One row is enough, since all the rows from 60 to 209 have just been
        // found equal.
        bool rod = false;
        for (int x = 0; x < 101; ++x) rod = rod || lever.pixel(x, 120) != windowBrown;
        QVERIFY(rod);
    }

    void jackpotLightsStandOnTheCabinetBehindThem() {
        const QImage cabinet = picture("CABINET.BMP");
        for (int state = 0; state < 3; ++state) {
            const QImage light = picture(QString("LIGHT%1.BMP").arg(state));
            // The light sits at (24, 4) on the cabinet, so its corner (31, 40) must match cabinet
            // pixel (55, 44). A mismatch would show as an edge around the light.
            for (const QPoint& corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 40), QPoint(31, 40)})
                QCOMPARE(light.pixel(corner), cabinet.pixel(corner + QPoint(24, 4)));
        }
        // The states must also be told apart by eye: a mean difference near 0 would mean that two
        // pictures are practically the same.
        QVERIFY(distance(picture("LIGHT1.BMP"), picture("LIGHT0.BMP")) > 10);
        QVERIFY(distance(picture("LIGHT1.BMP"), picture("LIGHT2.BMP")) > 5);
    }

    // The pay table copies a 16-wide unlit glyph from x 159, so every cell keeps its outer columns black.
    void digitCellsKeepTheirOuterColumnsBlack() {
        for (int colour = 0; colour < 7; ++colour) {
            const QImage strip = picture(QString("DIGITS%1.BMP").arg(colour));
            for (int c = 0; c < 11; ++c)
                for (int y = 0; y < 21; ++y) {
                    QVERIFY(isBlack(strip.pixel(16 * c, y)));
                    QVERIFY(isBlack(strip.pixel(16 * c + 15, y)));
                }
            // Cell 10, columns 160 to 175, is the unlit glyph and must show something between its
            // black edges. The point must be visibly lit somewhere in columns 176 to 179, below
            // row 12.
            bool unlitShows = false, pointShows = false;
            for (int y = 0; y < 21; ++y) {
                for (int x = 161; x < 175; ++x) unlitShows = unlitShows || !isBlack(strip.pixel(x, y));
                for (int x = 176; x < 180; ++x) pointShows = pointShows || (y > 12 && qGray(strip.pixel(x, y)) > 60);
            }
            QVERIFY(unlitShows);
            QVERIFY(pointShows);
        }
    }

    void jackpotStripHasABlackEmptyCell() {
        const QImage strip = picture("DIGITAL.BMP");
        // Columns 320 to 351 are cell 10 of the strip, counted from 0 in cells of 32.
        for (int y = 0; y < 42; ++y)
            for (int x = 320; x < 352; ++x) QVERIFY(isBlack(strip.pixel(x, y)));
    }

    // Small sheets hold the big sheet's symbols, except that the game-2 sheets swap cells 6 and 7.
    void smallSheetsHoldTheSymbolsTheirRowsShow_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("swapped");
        QTest::newRow("Zephran") << "HIGH" << false;
        QTest::newRow("Duzed uzu Zivo") << "BBANK" << false;
        QTest::newRow("Dizid aru Dodaruv") << "S&S0" << true;
        QTest::newRow("Zidoziraradur Ovodo") << "S&S1" << true;
    }
    void smallSheetsHoldTheSymbolsTheirRowsShow() {
        QFETCH(QString, base);
        QFETCH(bool, swapped);
        const QImage big = picture(base + ".BMP");
        const QImage small = picture(base + "B.BMP");
        // Halving the big cell brings it to the small tile's size, which distance() needs.
        auto shrunk = [&](int s) { return cell(big, s, 64).scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); };
        for (int position = 0; position < 8; ++position) {
            // 13 - position exchanges the last two: 6 becomes 7 and 7 becomes 6.
            const int expected = swapped && position >= 6 ? 13 - position : position;
            const QImage tile = cell(small, position, 32);
            // The tile need not equal the shrunken symbol, only be nearer to it than to each of
            // the other seven. This allows for differences in scaling, while a tie still fails.
            for (int other = 0; other < 8; ++other)
                if (other != expected) QVERIFY(distance(tile, shrunk(expected)) < distance(tile, shrunk(other)));
        }
        for (const QImage& sheet : {big, small}) {
            const int size = sheet.width() / 3;
            // The ninth cell holds no symbol. For size 64 the points tested are (130, 130), (189,
            // 189) and (160, 160).
            for (const QPoint& p : {QPoint(2, 2), QPoint(size - 3, size - 3), QPoint(size / 2, size / 2)})
                QCOMPARE(sheet.pixel(QPoint(2 * size, 2 * size) + p), qRgb(255, 255, 255));
        }
    }

    void wavesAreCanonicalQuietAndClean_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        // Looping over a QByteArray visits just the six characters; a bare string literal would
        // also yield its terminating zero.
        for (char c : QByteArray("012345"))
            QTest::addRow("lose %c", c) << QString("MEGA%1.WAV").arg(c) << 0.4 << 0.8;
        QTest::newRow("wheel stop") << "MEGA6.WAV" << 0.08 << 0.16;
        QTest::newRow("coin") << "MEGA7.WAV" << 0.3 << 0.4;
        QTest::newRow("light bell") << "MEGA8.WAV" << 0.4 << 0.5;
        QTest::newRow("spin") << "MEGA9.WAV" << 0.2 << 0.3;
        for (char c : QByteArray("ABCDE")) QTest::addRow("win %c", c) << QString("MEGA%1.WAV").arg(c) << 0.8 << 1.6;
        QTest::newRow("bonus") << "MEGAF.WAV" << 1.6 << 2.0;
        QTest::newRow("credit") << "MEGAG.WAV" << 0.03 << 0.05;
    }
    void wavesAreCanonicalQuietAndClean() {
        QFETCH(QString, name);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        const QByteArray w = bytes(name);
        // The header takes 44 bytes, so this check comes before any read at a fixed offset.
        QVERIFY2(w.size() > 44, qPrintable(name));
        QVERIFY(w.startsWith("RIFF") && w.mid(8, 8) == "WAVEfmt " && w.mid(36, 4) == "data");
        // The RIFF size leaves out the first eight bytes, the tag and the size field itself.
        QCOMPARE(le32(w, 4), quint32(w.size() - 8));
        QCOMPARE(le16(w, 20), quint16(1));      // PCM
        QCOMPARE(le16(w, 22), quint16(1));      // mono
        QCOMPARE(le32(w, 24), quint32(22050));  // rate
        QCOMPARE(le16(w, 34), quint16(16));     // bits
        QCOMPARE(le32(w, 40), quint32(w.size() - 44));
        const int count = (w.size() - 44) / 2;
        const double seconds = count / 22050.0;
        QVERIFY2(seconds >= shortest && seconds <= longest, qPrintable(QString::number(seconds)));
        // The cast to a signed 16-bit value restores negative samples before scaling to the range
        // -1 to 1.
        auto sample = [&](int i) { return qint16(le16(w, 44 + 2 * i)) / 32768.0; };
        double peak = 0;
        for (int i = 0; i < count; ++i) peak = std::max(peak, std::abs(sample(i)));
        QVERIFY(peak <= 0.71);  // -3 dBFS
        // The lower bound catches a silent or nearly silent wave.
        QVERIFY(peak >= 0.15);
        // A wave that starts or ends far from zero makes an audible click.
        QVERIFY(std::abs(sample(0)) < 0.01);
        QVERIFY(std::abs(sample(count - 1)) < 0.01);
    }

    // The spin sound restarts every 26 ms or so: it must reach full level at once, not fade in.
    void spinSoundStartsAtFullLevel() {
        const QByteArray w = bytes("MEGA9.WAV");
        const int count = (w.size() - 44) / 2;
        double early = 0, overall = 0;
        for (int i = 0; i < count; ++i) {
            const double s = std::abs(qint16(le16(w, 44 + 2 * i)) / 32768.0);
            overall = std::max(overall, s);
            // 22050 * 3 / 1000 is 66 in whole numbers, so the first 66 samples, about 3 ms, count
            // as early.
            if (i < 22050 * 3 / 1000) early = std::max(early, s);
        }
        // The comparison is strict, so a silent or missing wave fails too: 0 is not greater than
        // 0.
        QVERIFY(early > 0.5 * overall);
    }

    void manualIsTheCommittedText() {
        QFile source(ZEPHRAN_MANUAL_SOURCE);
        QVERIFY(source.open(QIODevice::ReadOnly));
        // Both sides are read as raw bytes, so a changed line ending also counts as a difference.
        QCOMPARE(bytes("ZEPHRAN.HLP"), source.readAll());
    }
};

// QImage needs no GUI application, so the test runs on a core application and without a display.
QTEST_GUILESS_MAIN(AssetsTest)
#include "test_assets.moc"
