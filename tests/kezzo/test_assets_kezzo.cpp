// The card tables' generated data files: every picture at the size its control shows, every wave
// as 16-bit PCM of a length that fits where it plays, and the manual as the pane shows it.
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

namespace {

// The programs look data files up ignoring case, and so does this test.
QString programFile(const QString& name) {
    // The first entry that matches in any case wins. With no match the plain name comes back, and
    // opening it fails in the caller.
    const QDir folder(PROGRAM_DIR);
    for (const QString& entry : folder.entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder.filePath(entry);
    return folder.filePath(name);
}

// A file that cannot be opened reads as empty, which the size checks of the tests report as
// missing.
QByteArray contents(const QString& name) {
    QFile f(programFile(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// There is no bounds check here: callers first make sure the file is longer than the header they
// read from.
quint16 le16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 le32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }

}  // namespace

class TestAssetsKezzo : public QObject {
    Q_OBJECT
private slots:
    void picturesHaveTheirSizes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("poker title") << "TITLEPOK.BMP" << 234 << 129;
        QTest::newRow("blackjack title") << "TITLEBJ.BMP" << 170 << 117;
        for (int i = 0; i < 4; ++i) QTest::addRow("chooser %d", i) << QString("CHOOSE%1.BMP").arg(i) << 113 << 73;
        QTest::newRow("program icon") << "KZICON.BMP" << 32 << 32;
        for (const char* table : {"_JACKS.BMP", "_JOKER.BMP", "_DEUCE.BMP"}) QTest::newRow(table) << table << 315 << 171;
        // Four prefixes with five digits give 20 rows, PCOIN1 to BCOINL5.
        for (const char* prefix : {"PCOIN", "PCOINL", "BCOIN", "BCOINL"})
            for (int digit = 1; digit <= 5; ++digit)
                QTest::addRow("%s%d", prefix, digit) << QString("%1%2.BMP").arg(prefix).arg(digit) << 32 << 32;
        for (const char* icon : {"PDEAL.BMP", "PDRAW.BMP", "TOBJ.BMP", "BDEAL.BMP", "BHIT.BMP", "BSTAND.BMP",
                                 "BDOUBLE.BMP", "BSPLIT.BMP", "TOPOKER.BMP"})
            QTest::newRow(icon) << icon << 32 << 32;
        QTest::newRow("speaker") << "SPEAKER.BMP" << 24 << 22;
        QTest::newRow("insurance") << "BINSURE.BMP" << 83 << 29;
    }
    void picturesHaveTheirSizes() {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, height);
        const QByteArray bmp = contents(name);
        // 54 bytes are the 14-byte file header and the 40-byte info header. Passing this also
        // makes the read at offset 28 valid.
        QVERIFY2(bmp.size() > 54, qPrintable(name + " is missing"));
        QCOMPARE(bmp.left(2), QByteArray("BM"));
        QCOMPARE(le16(bmp, 28), quint16(24));  // bits per pixel
        // The size is asked from the reader, so the pixels need not be decoded.
        QImageReader reader(programFile(name));
        QCOMPARE(reader.size(), QSize(width, height));
    }

    // Lengths in seconds: the card and credit sounds pace every deal and count-up, so they stay short.
    void wavesArePcmOfFittingLength_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        QTest::newRow("card") << "SND20.WAV" << 0.15 << 0.25;
        QTest::newRow("credit tick") << "SND31.WAV" << 0.04 << 0.06;
        QTest::newRow("fanfare") << "SND0.WAV" << 0.3 << 1.5;
        for (int n = 11; n <= 15; ++n) QTest::addRow("loss %d", n) << QString("SND%1.WAV").arg(n) << 0.5 << 1.5;
        QTest::newRow("double down") << "SND9.WAV" << 0.2 << 1.0;
        QTest::newRow("blackjack") << "SND10.WAV" << 0.5 << 2.5;
        QTest::newRow("bust") << "SND18.WAV" << 0.3 << 1.5;
        QTest::newRow("shuffle") << "SND19.WAV" << 0.7 << 1.4;
    }
    void wavesArePcmOfFittingLength() {
        QFETCH(QString, name);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        const QByteArray wav = contents(name);
        // 44 bytes are the RIFF header (12), a plain format chunk (24) and the data chunk's header
        // (8), the layout that the fixed offsets below rely on.
        QVERIFY2(wav.size() > 44, qPrintable(name + " is missing"));
        QCOMPARE(wav.mid(0, 4), QByteArray("RIFF"));
        QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(le16(wav, 20), quint16(1));   // PCM
        QCOMPARE(le16(wav, 34), quint16(16));  // bits per sample
        // A further chunk between format and data would move this tag and fail here, before its
        // bytes could be taken for a length.
        QCOMPARE(wav.mid(36, 4), QByteArray("data"));
        const quint32 dataBytes = le32(wav, 40);
        // Rules out both a cut-off file and extra chunks after the samples.
        QCOMPARE(qsizetype(44 + dataBytes), wav.size());
        // Offset 28 holds the bytes per second. At 44100 bytes a second, 8820 data bytes last 0.2
        // s, which fits the card sound's 0.15 to 0.25. A rate of zero gives infinity or NaN, and
        // the range check fails.
        const double seconds = double(dataBytes) / le32(wav, 28);
        QVERIFY2(seconds >= shortest && seconds <= longest, qPrintable(QString("%1 s").arg(seconds)));
    }

    // The loss sounds are drawn at random: five of the same would make the draw pointless.
    void lossSoundsDiffer() {
        // Compares the ten pairs of the five files once each. Two missing files would both read as
        // empty and so count as the same.
        for (int a = 11; a <= 15; ++a)
            for (int b = a + 1; b <= 15; ++b)
                QVERIFY2(contents(QString("SND%1.WAV").arg(a)) != contents(QString("SND%1.WAV").arg(b)),
                         qPrintable(QString("SND%1 and SND%2 are the same").arg(a).arg(b)));
    }

    void manualIsSingleByteTextWithCrLfLines() {
        const QByteArray manual = contents("manual.doc");
        QVERIFY(manual.size() > 2000);
        QVERIFY(manual.endsWith("\r\n"));
        // The cast keeps bytes from 128 up from turning negative where char is signed. Tabs are
        // refused as well, since just CR and LF are allowed below 32.
        for (char c : manual) QVERIFY2(uchar(c) < 128 && (uchar(c) >= 32 || c == '\r' || c == '\n'), "not plain text");
        const QList<QByteArray> lines = manual.split('\n');
        // The text ends in a line feed, so the last piece of the split is empty and is left out:
        // "a\r\nb\r\n" gives "a\r", "b\r" and "".
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            QVERIFY2(lines[i].endsWith('\r'), qPrintable(QString("line %1 lacks its CR").arg(i + 1)));
            // Together with the check above, the one CR must be the last character.
            QVERIFY2(lines[i].count('\r') == 1, qPrintable(QString("stray CR on line %1").arg(i + 1)));
            // The CR is still part of the piece, so one is taken off before the width is compared
            // with 40.
            QVERIFY2(lines[i].size() - 1 <= 40, qPrintable(QString("line %1 is wider than the pane").arg(i + 1)));
        }
    }
};

QTEST_MAIN(TestAssetsKezzo)
#include "test_assets_kezzo.moc"
