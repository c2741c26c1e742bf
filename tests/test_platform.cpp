// The platform layer: rectangle copies, drawing primitives, files, time, timers, sound and random numbers.
#include "clock.h"
#include "files.h"
#include "form.h"
#include "menu.h"
#include "msgbox.h"
#include "random.h"
#include "sound.h"
#include "sound_clips.h"
#include "surface.h"
#include "testenv.h"
#include "timer.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <QScreen>
#include <QtTest>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using plat::Color;
using plat::rgb;

namespace {

// A little wave image: 16-bit mono PCM of the given length.
std::vector<std::uint8_t> wave(int ms, int rate = 22050) {
    // Integer division rounds down: 300 ms at 22050 gives 6615 samples and 13230 data bytes, while
    // 500 ms at 11025 gives 5512, half a sample short. The product is 32 bits wide, so at 22050 a
    // length above 194783 ms would wrap round.
    const std::uint32_t samples = std::uint32_t(rate) * ms / 1000, data = samples * 2;
    std::vector<std::uint8_t> w;
    w.reserve(44 + data);
    // The low byte goes first, as RIFF files want it: 22050 is 0x5622 and becomes 22 56 00 00.
    auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) w.push_back(std::uint8_t(v >> (8 * i))); };
    auto put16 = [&](std::uint16_t v) { w.push_back(std::uint8_t(v)); w.push_back(std::uint8_t(v >> 8)); };
    auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) w.push_back(std::uint8_t(t[i])); };
    // The RIFF length counts what follows its own field: 4 bytes of "WAVE", 24 of the format chunk
    // and 8 of the data chunk's header make the 36, then come the samples.
    tag("RIFF"); put32(36 + data); tag("WAVE");
    // In order: a body of 16 bytes, plain PCM, one channel, the frames a second, the bytes a
    // second (two for each frame), the bytes in a frame and the bits in a sample.
    tag("fmt "); put32(16); put16(1); put16(1); put32(std::uint32_t(rate)); put32(std::uint32_t(rate) * 2); put16(2); put16(16);
    tag("data"); put32(data);
    // Zero is the middle of the range for signed 16-bit samples, so the wave is silent yet has a
    // real length.
    w.resize(w.size() + data, 0);
    return w;
}


// The parts of a wave image, so a test can build every kind and every fault.
struct WaveParts {
    std::uint16_t tag = 1;  // 1 PCM, 2 MS ADPCM, 3 float, 0x11 IMA ADPCM
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
    std::uint16_t blockAlign = 0;        // 0: one frame of PCM
    std::vector<std::uint8_t> fmtExtra;  // what follows the 16 bytes of the format chunk
    std::vector<std::uint8_t> data;
    std::int64_t factFrames = -1;  // the frame count of a fact chunk after the format; -1: none
    // Signed and wider than the 32-bit field, so that -1 can mean "not set" while each length the
    // field can hold, 0 included, stays usable.
    std::int64_t dataField = -1;  // the data chunk's length field; -1: its true length
    std::int64_t riffField = -1;  // the RIFF length field; -1: its true length
    bool dataFirst = false;       // the data chunk before the format chunk
};

// Collects bytes with the lowest first, whatever the order of the machine. A chunk is built in one
// of these by itself, so that its size is known before the file around it is put together.
struct LittleEndian {
    std::vector<std::uint8_t> bytes;
    // Only the low 16 bits of the argument are written; anything above them is dropped.
    void u16(std::uint32_t v) { for (int i = 0; i < 2; ++i) bytes.push_back(std::uint8_t(v >> (8 * i))); }
    // Takes 64 bits so that sizes and products can be passed as they are; the low 32 bits are
    // written.
    void u32(std::uint64_t v) { for (int i = 0; i < 4; ++i) bytes.push_back(std::uint8_t(v >> (8 * i))); }
    void tag(const char* t) { for (int i = 0; i < 4; ++i) bytes.push_back(std::uint8_t(t[i])); }
    void append(const std::vector<std::uint8_t>& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
};

QByteArray waveImage(const WaveParts& p) {
    const std::uint16_t align = p.blockAlign ? p.blockAlign : std::uint16_t(p.channels * p.bits / 8);
    LittleEndian format;
    format.tag("fmt ");
    format.u32(16 + p.fmtExtra.size());
    format.u16(p.tag);
    format.u16(p.channels);
    format.u32(p.rate);
    format.u32(std::uint64_t(p.rate) * align);
    format.u16(align);
    format.u16(p.bits);
    format.append(p.fmtExtra);
    if (p.factFrames >= 0) {
        format.tag("fact");
        format.u32(4);
        format.u32(std::uint64_t(p.factFrames));
    }
    LittleEndian data;
    data.tag("data");
    data.u32(p.dataField >= 0 ? std::uint64_t(p.dataField) : p.data.size());
    data.append(p.data);
    LittleEndian w;
    w.tag("RIFF");
    w.u32(p.riffField >= 0 ? std::uint64_t(p.riffField) : 4 + format.bytes.size() + data.bytes.size());
    w.tag("WAVE");
    w.append(p.dataFirst ? data.bytes : format.bytes);
    w.append(p.dataFirst ? format.bytes : data.bytes);
    return QByteArray(reinterpret_cast<const char*>(w.bytes.data()), qsizetype(w.bytes.size()));
}

// QByteArray holds char, which may be signed; the conversion to an unsigned byte keeps the bit
// pattern, so a char of -18 arrives as 0xEE.
std::vector<std::uint8_t> bytesOf(const QByteArray& a) { return std::vector<std::uint8_t>(a.begin(), a.end()); }

// frames frames of the same sample, each channel's given as its bytes.
std::vector<std::uint8_t> frames(std::size_t count, const std::vector<std::uint8_t>& frame) {
    std::vector<std::uint8_t> out;
    out.reserve(count * frame.size());
    // A frame is appended whole, so the result is count * frame.size() bytes long: 4410 stereo
    // frames of 4 bytes make 17640.
    for (std::size_t i = 0; i < count; ++i) out.insert(out.end(), frame.begin(), frame.end());
    return out;
}

// Each sample has the same level, so a change of rate leaves the level in the middle of the sound
// as it was, and a test can compare it without knowing how the samples were converted.
WaveParts pcm16(std::uint32_t rate, std::size_t count, std::int16_t level = 8000) {
    WaveParts p;
    p.rate = rate;
    // 8000 is 0x1F40, so the frame is the bytes 0x40 and 0x1F, low byte first.
    p.data = frames(count, {std::uint8_t(level), std::uint8_t(level >> 8)});
    return p;
}

// Silent blocks of the compressed kinds, 256 bytes each.
WaveParts imaAdpcm(int blocks) {
    WaveParts p;
    p.tag = 0x11;
    p.bits = 4;
    p.blockAlign = 256;
    // The first two bytes say that two more follow; those hold 505 as 0x01F9. A mono block of 256
    // bytes has a 4-byte header carrying one sample, then 252 bytes with two samples each: 1 + 504
    // = 505.
    p.fmtExtra = {2, 0, 0xF9, 0x01};  // 505 frames a block
    p.data.assign(std::size_t(blocks) * 256, 0);
    return p;
}

// MS ADPCM blocks of 256 bytes that hold one level throughout: every block header gives both
// of its samples at the level, and its nibbles, all zero, keep it under predictor 0.
WaveParts msAdpcm(int blocks, std::uint16_t channels = 1, std::int16_t level = 0) {
    WaveParts p;
    p.tag = 2;
    p.bits = 4;
    p.channels = channels;
    p.blockAlign = 256;
    LittleEndian extra;
    extra.u16(32);                                 // bytes that follow
    extra.u16((256 - 7 * channels) * 2 / channels + 2);  // frames a block
    extra.u16(7);
    const int coefficients[7][2] = {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}};
    for (const auto& c : coefficients) {
        extra.u16(std::uint16_t(c[0]));
        extra.u16(std::uint16_t(c[1]));
    }
    p.fmtExtra = extra.bytes;
    p.data.assign(std::size_t(blocks) * 256, 0);
    for (int b = 0; b < blocks; ++b) {
        std::uint8_t* header = p.data.data() + std::size_t(b) * 256;
        for (int c = 0; c < channels; ++c) {
            header[channels + 2 * c] = 16;  // the first delta
            for (int sample : {3, 5}) {
                header[sample * channels + 2 * c] = std::uint8_t(level);
                header[sample * channels + 2 * c + 1] = std::uint8_t(level >> 8);
            }
        }
    }
    return p;
}

// The byte of an MS ADPCM block header that names a channel's predictor.
std::uint8_t& predictorOf(WaveParts& p, int block, int channel) {
    return p.data[std::size_t(block) * p.blockAlign + std::size_t(channel)];
}

// 24-bit stereo PCM in the extensible format, both channels at 8000.
WaveParts extensible24(std::uint16_t blockAlign = 0) {
    WaveParts p;
    p.tag = 0xFFFE;
    p.channels = 2;
    p.rate = 48000;
    p.bits = 24;
    p.blockAlign = blockAlign;
    LittleEndian extra;
    extra.u16(22);  // bytes that follow
    extra.u16(24);  // valid bits
    extra.u32(3);   // front left and right
    extra.append({1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71});  // PCM
    p.fmtExtra = extra.bytes;
    p.data = frames(4800, {0, 0x40, 0x1F, 0, 0x40, 0x1F});
    return p;
}

// Copies the bit pattern of the float into an integer and splits that with shifts, so the low byte
// comes first on any machine: 0.25 is 0x3E800000 and gives 00 00 80 3E.
std::vector<std::uint8_t> float32(float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    return {std::uint8_t(u), std::uint8_t(u >> 8), std::uint8_t(u >> 16), std::uint8_t(u >> 24)};
}

// Takes the sample halfway through, away from both ends, where a change of rate can disturb the
// level. An empty clip is caught first, because it has no element to index.
int deviceSampleAtMiddle(const plat::sound::Clip& clip) {
    return clip.samples.empty() ? INT_MIN : clip.samples[clip.samples.size() / 2];
}

constexpr int DefaultSoundMs = 180;

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count_;
        return false;
    }

private:
    int count_ = 0;
};

}  // namespace

class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and again before each row of a table. Tests lean on that
    // fresh start: playableWaves, for one, expects exactly two recorded sounds in a row without
    // clearing the record first.
    void init() { testenv::installTestPlatform(); }

    // The operation travels through the table as an int and is turned back into a Rop in the test.
    void rasterOperations_data() {
        QTest::addColumn<int>("rop");
        QTest::addColumn<uint>("dst");
        QTest::addColumn<uint>("src");
        QTest::addColumn<uint>("expected");
        const int copy = int(plat::Rop::SrcCopy), andOp = int(plat::Rop::SrcAnd), orOp = int(plat::Rop::SrcPaint);
        QTest::newRow("copy") << copy << uint(rgb(10, 20, 30)) << uint(rgb(200, 100, 50)) << uint(rgb(200, 100, 50));
        // A white mask keeps the table, a black one cuts the card's shape out of it...
        QTest::newRow("and white mask") << andOp << uint(rgb(0, 128, 0)) << uint(rgb(255, 255, 255)) << uint(rgb(0, 128, 0));
        QTest::newRow("and black mask") << andOp << uint(rgb(0, 128, 0)) << uint(rgb(0, 0, 0)) << uint(rgb(0, 0, 0));
        // ...and painting through it adds the picture where the mask was black.
        QTest::newRow("paint on black") << orOp << uint(rgb(0, 0, 0)) << uint(rgb(200, 10, 10)) << uint(rgb(200, 10, 10));
        QTest::newRow("paint black on table") << orOp << uint(rgb(0, 128, 0)) << uint(rgb(0, 0, 0)) << uint(rgb(0, 128, 0));
        // 0x0F and 0xF0 share no bits, so the result 0xFF shows that both the target's and the
        // source's bits survive; a plain copy would leave 0xF0.
        QTest::newRow("paint mixes bits") << orOp << uint(rgb(0x0F, 0, 0)) << uint(rgb(0xF0, 0, 0)) << uint(rgb(0xFF, 0, 0));
    }
    void rasterOperations() {
        QFETCH(int, rop);
        QFETCH(uint, dst);
        QFETCH(uint, src);
        QFETCH(uint, expected);
        plat::Surface d(4, 4, dst), s(4, 4, src);
        // The 2 by 2 copy at (1, 1) covers the pixels up to (2, 2) of a 4 by 4 picture. Its two
        // opposite corners must show the result, and the corners of the picture must keep the old
        // colour.
        plat::bitBlt(d, 1, 1, 2, 2, s, 0, 0, plat::Rop(rop));
        QCOMPARE(d.pixel(1, 1), Color(expected));
        QCOMPARE(d.pixel(2, 2), Color(expected));
        QCOMPARE(d.pixel(0, 0), Color(dst));
        QCOMPARE(d.pixel(3, 3), Color(dst));
    }

    void copiesAreClippedToBothPictures() {
        plat::Surface src(10, 10, rgb(255, 0, 0));
        // One blue pixel marks the source's origin, so the checks can tell which source pixel
        // landed where and not just that something was copied.
        src.setPixel(0, 0, rgb(0, 0, 255));
        plat::Surface dst(6, 6, rgb(0, 0, 0));
        plat::bitBlt(dst, 4, 4, 10, 10, src, 0, 0);  // runs past the right and bottom edges
        QCOMPARE(dst.pixel(4, 4), rgb(0, 0, 255));
        QCOMPARE(dst.pixel(5, 5), rgb(255, 0, 0));
        // The copy covers -2 to 1 both ways, so just (0, 0) to (1, 1) is visible. Clipping has to
        // move the source's start along with the target's; if it did not, the blue origin would
        // appear at (0, 0).
        plat::bitBlt(dst, -2, -2, 4, 4, src, 0, 0);  // starts left of and above the target
        QCOMPARE(dst.pixel(0, 0), rgb(255, 0, 0));  // source (2, 2)
        plat::Surface dst2(6, 6, rgb(0, 0, 0));
        // Source columns 8 and 9 land in target columns 0 and 1. Columns 2 to 5 have no source
        // behind them and must stay as they were.
        plat::bitBlt(dst2, 0, 0, 6, 6, src, 8, 8);  // the source ends after two columns
        QCOMPARE(dst2.pixel(1, 1), rgb(255, 0, 0));
        QCOMPARE(dst2.pixel(2, 2), rgb(0, 0, 0));
    }

    void rectanglesCoverBothCornersAndLinesOmitTheirEnd() {
        plat::Surface s(10, 10, rgb(0, 0, 0));
        // Both corners belong to the rectangle, so this fills columns 2 to 6 and rows 3 to 6; (7,
        // 6) is the first pixel to the right of it.
        s.fillRect(6, 6, 2, 3, rgb(255, 255, 255));  // corners given in any order
        QCOMPARE(s.pixel(2, 3), rgb(255, 255, 255));
        QCOMPARE(s.pixel(6, 6), rgb(255, 255, 255));
        QCOMPARE(s.pixel(7, 6), rgb(0, 0, 0));
        s.fill(rgb(0, 0, 0));
        // Drawn upwards from row 8, the line lights rows 8 down to 3 and leaves out row 2, its
        // end.
        s.line(1, 8, 1, 2, rgb(255, 0, 0));
        QCOMPARE(s.pixel(1, 8), rgb(255, 0, 0));
        QCOMPARE(s.pixel(1, 3), rgb(255, 0, 0));
        QCOMPARE(s.pixel(1, 2), rgb(0, 0, 0));
        s.line(2, 2, 7, 2, rgb(0, 255, 0));
        QCOMPARE(s.pixel(6, 2), rgb(0, 255, 0));
        QCOMPARE(s.pixel(7, 2), rgb(0, 0, 0));
    }

    // A line lights the pixels from its start up to, not including, its end, inside the picture,
    // and reports exactly the rectangle it lit.
    void linesLightAndReportTheirPixels_data() {
        QTest::addColumn<QLine>("line");
        QTest::addColumn<QRect>("lit");  // every pixel of a straight line, the box of a slanted one
        QTest::addColumn<int>("pixels");
        QTest::newRow("rightwards") << QLine(2, 2, 7, 2) << QRect(2, 2, 5, 1) << 5;
        // The end is left out in this direction too: columns 7, 6, 5, 4 and 3 are lit, so the box
        // starts at 3 and not at 2.
        QTest::newRow("leftwards") << QLine(7, 2, 2, 2) << QRect(3, 2, 5, 1) << 5;
        // The line runs from column -5 to 2; columns 0 to 2 lie in the picture.
        QTest::newRow("from left of the picture") << QLine(-5, 4, 3, 4) << QRect(0, 4, 3, 1) << 3;
        // Of columns 8 to 19 just 8 and 9 exist in a picture 10 wide.
        QTest::newRow("past the right edge") << QLine(8, 4, 20, 4) << QRect(8, 4, 2, 1) << 2;
        QTest::newRow("on a row above the picture") << QLine(0, -1, 9, -1) << QRect() << 0;
        QTest::newRow("a single point") << QLine(3, 3, 3, 3) << QRect() << 0;
        QTest::newRow("upwards") << QLine(1, 8, 1, 2) << QRect(1, 3, 1, 6) << 6;
        QTest::newRow("diagonal") << QLine(0, 0, 4, 4) << QRect(0, 0, 4, 4) << 4;
        // The points (-2, -2) to (2, 2) are drawn and the last three of them lie inside. Clipping
        // must not shift the slope or the place where the line enters.
        QTest::newRow("diagonal from outside") << QLine(-2, -2, 3, 3) << QRect(0, 0, 3, 3) << 3;
        // The rows are inside the picture but the columns run from -9 to -6, so nothing is lit and
        // no change may be reported.
        QTest::newRow("diagonal beside the picture") << QLine(-9, 0, -5, 4) << QRect() << 0;
    }
    void linesLightAndReportTheirPixels() {
        QFETCH(QLine, line);
        QFETCH(QRect, lit);
        QFETCH(int, pixels);
        plat::Surface s(10, 10, rgb(0, 0, 0));
        QRect reported;
        int reports = 0;
        // Uniting the rectangles and counting the calls separately catches both a wrong area and
        // one line reported in several pieces. With no call at all, reported stays the null
        // rectangle that the empty rows expect.
        s.setChangeListener([&](const QRect& r) {
            reported |= r;
            ++reports;
        });
        s.line(line.x1(), line.y1(), line.x2(), line.y2(), rgb(255, 0, 0));
        QCOMPARE(reported, lit);
        QCOMPARE(reports, pixels ? 1 : 0);
        int count = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                if (s.pixel(x, y) == rgb(255, 0, 0)) {
                    ++count;
                    QVERIFY(lit.contains(x, y));
                }
        // Each lit pixel was already found inside the box, so for a straight line an equal count
        // means the box is filled without gaps: 5 pixels in a box of 5 by 1.
        QCOMPARE(count, pixels);
    }

    // A copy into a picture that shares its bitmap with another changes only the target.
    void copiesLeaveSharedPicturesAlone() {
        plat::Surface original(6, 6, rgb(0, 0, 255));
        plat::Surface target;
        // From here the target shows the original's picture; the checks below make sure that
        // drawing on the one never reaches the other.
        target.assign(original);
        plat::Surface red(2, 2, rgb(255, 0, 0));
        plat::bitBlt(target, 1, 1, 2, 2, red, 0, 0);
        QCOMPARE(target.pixel(2, 2), rgb(255, 0, 0));
        QCOMPARE(original.pixel(2, 2), rgb(0, 0, 255));
        target.line(0, 5, 6, 5, rgb(0, 255, 0));
        QCOMPARE(target.pixel(3, 5), rgb(0, 255, 0));
        QCOMPARE(original.pixel(3, 5), rgb(0, 0, 255));
        // Before this the target has a red block at (1, 1) to (2, 2). The copy moves columns 0 to
        // 3 to columns 2 to 5, so column 2 is both read and written. Copying from left to right
        // without care would put blue into (2, 1) first and then carry it on to (4, 1).
        plat::bitBlt(target, 2, 0, 4, 4, target, 0, 0);  // onto itself, overlapping
        QCOMPARE(target.pixel(2, 2), rgb(0, 0, 255));  // from (0, 2)
        QCOMPARE(target.pixel(3, 1), rgb(255, 0, 0));  // from (1, 1)
        QCOMPARE(target.pixel(4, 1), rgb(255, 0, 0));  // from (2, 1), read before it was overwritten
        QCOMPARE(target.pixel(4, 4), rgb(0, 0, 255));  // below the copy
    }

    void textIsTransparentWithItsTopLeftAtThePoint() {
        plat::Surface s(80, 30, rgb(0, 0, 128));
        s.font().size = 12;
        s.font().bold = true;
        s.print(5, 5, "W", rgb(255, 255, 0));
        QVERIFY(s.textWidth("WW") > s.textWidth("W"));
        // Both start beyond the 80 by 30 picture, so if nothing is printed they stay at 99 and the
        // range checks below fail.
        int top = 99, left = 99;
        // Looks for any pixel that differs from the background and not for pure yellow, because
        // smoothed edges of a letter have mixed colours.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 80; ++x)
                if (s.pixel(x, y) != rgb(0, 0, 128)) { top = std::min(top, y); left = std::min(left, x); }
        // The room of a few pixels below and to the right of the point allows for the gap a font
        // leaves above and beside a letter, whichever font is installed.
        QVERIFY(top >= 5 && top <= 10);
        QVERIFY(left >= 5 && left <= 7);
        QCOMPARE(s.pixel(70, 25), rgb(0, 0, 128));  // no background box was painted
    }

    void paletteColours() {
        QCOMPARE(plat::QBColor(0), rgb(0, 0, 0));
        QCOMPARE(plat::QBColor(3), rgb(0, 128, 128));
        QCOMPARE(plat::QBColor(8), rgb(128, 128, 128));
        QCOMPARE(plat::QBColor(12), rgb(255, 0, 0));
        QCOMPARE(plat::QBColor(14), rgb(255, 255, 0));
        // A Color keeps red in its lowest byte, then green, then blue: 0x80 is red 128, 0x40 is
        // green 64 and the next byte is blue 0.
        QCOMPARE(Color(0x00004080), rgb(128, 64, 0));
    }

    void dataFilesAreFoundIgnoringCase() {
        testenv::ProgramFolder folder;
        plat::setAppPath(folder.path() + "/ ");  // spaces and a trailing separator are dropped
        QCOMPARE(plat::AppPath(), folder.path());
        folder.write("snd20.WAV", "x");
        // The path that comes back carries the name as it stands on the disk, not as it was asked
        // for; on a file system that tells case apart nothing else would open.
        QCOMPARE(plat::dataPath("SND20.WAV"), folder.file("snd20.WAV"));
        QCOMPARE(plat::dataPath("snd20.wav"), folder.file("snd20.WAV"));
        QCOMPARE(plat::dataPath("NEW.BAN"), folder.file("NEW.BAN"));  // a new file keeps the name as written
    }

    void fileWritesNeverTruncate() {
        testenv::ProgramFolder folder;
        const std::string path = folder.file("DATA.SAV");
        QVERIFY(!plat::writeAt(path, 0, {'x'}));  // in-place writes need an existing file
        QVERIFY(plat::replaceFile(path, {'a', 'b', 'c', 'd'}));
        // One byte is changed at offset 1. The "cd" behind it must survive, which would fail if
        // the file were cut off when opened.
        QVERIFY(plat::writeAt(path, 1, {'X'}));
        QCOMPARE(folder.read("DATA.SAV"), std::string("aXcd"));
        // Ten bytes are asked for but only two lie behind offset 2. A read that meets the end of
        // the file returns the shorter part and does not count as a failure.
        const auto part = plat::readAt(path, 2, 10);
        QVERIFY(part);
        QCOMPARE(part->size(), std::size_t(2));
        QVERIFY(plat::touchFile(folder.file("EMPTY.WAV")));
        // An empty file gives an empty result that still holds a value, while a missing one gives
        // no value at all; callers can tell the two apart.
        QCOMPARE(plat::readFile(folder.file("EMPTY.WAV"))->size(), std::size_t(0));
        QVERIFY(!plat::readFile(folder.file("MISSING.WAV")));
    }

    // On a full disk a replacement reports failure and leaves the old file whole; so does a
    // write in place that cannot reach the disk.
    void writesOnAFullDiskFailAndKeepTheOldFile_data() {
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<int>("size");
        QTest::newRow("replace, one byte") << false << 1;
        QTest::newRow("replace, more than a buffer") << false << 40000;
        QTest::newRow("in place, past the file's room") << true << 40000;
    }
    void writesOnAFullDiskFailAndKeepTheOldFile() {
        QFETCH(bool, inPlace);
        QFETCH(int, size);
        testenv::SmallDisk disk;
        if (!disk.mounted()) QSKIP("mounting a small disk needs root");
        const std::string old = "Welcome back!";
        disk.write("HIGH.BAN", old);
        // The old file has to be written before the disk is filled, so that its contents are there
        // to lose when the next write finds no room.
        disk.fill();
        const plat::Bytes bytes(std::size_t(size), 'n');
        const std::string path = disk.file("HIGH.BAN");
        if (inPlace) {
            // The write starts at offset 13, just behind the old text, and needs room the disk
            // doesn't have. The check that follows compares the first 13 bytes alone, so part of
            // the new tail may have arrived.
            QVERIFY(!plat::writeAt(path, std::int64_t(old.size()), bytes));
            QCOMPARE(disk.read("HIGH.BAN").substr(0, old.size()), old);
        } else {
            QVERIFY(!plat::replaceFile(path, bytes));
            QCOMPARE(disk.read("HIGH.BAN"), old);
            // The replacement works through a second file with this ending; a failed one must not
            // leave it behind to take up room.
            QVERIFY(!plat::fileExists(path + ".new"));
        }
        QFile::remove(QString::fromStdString(disk.file("FILLER")));
        // After the failure the same call has to work once there is room. The file then holds
        // exactly the new bytes, so in the in-place case nothing of the old text is left in front
        // of them.
        QVERIFY(plat::replaceFile(path, bytes));  // room again
        QCOMPARE(disk.read("HIGH.BAN").size(), std::size_t(size));
    }

    // Both writes reach the file a link names and leave the link a link; a replacement keeps
    // the file's mode and makes a file behind a dangling link; a loop of links is no file.
    void writesFollowLinksAndKeepTheMode_data() {
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<QString>("link");  // where HIGH.BAN points, empty for none
        QTest::addColumn<bool>("written");
        QTest::newRow("replace through a link") << false << "mine/real.ban" << true;
        QTest::newRow("replace through two links") << false << "second.ban" << true;
        QTest::newRow("replace, dangling link") << false << "mine/missing.ban" << true;
        // HIGH.BAN is made to point at itself, so following the link never reaches a file.
        QTest::newRow("replace, loop of links") << false << "HIGH.BAN" << false;
        QTest::newRow("replace, mode 600") << false << "" << true;
        QTest::newRow("in place through a link") << true << "mine/real.ban" << true;
    }
    void writesFollowLinksAndKeepTheMode() {
        QFETCH(bool, inPlace);
        QFETCH(QString, link);
        QFETCH(bool, written);
        testenv::ProgramFolder folder;
        QVERIFY(QDir(QString::fromStdString(folder.path())).mkdir("mine"));
        folder.write("mine/real.ban", "abcd");
        QVERIFY(::chmod(folder.file("mine/real.ban").c_str(), 0600) == 0);
        // A relative link is resolved from the folder the link is in, so this text leads to
        // mine/real.ban below the program's folder. HIGH.BAN pointing at second.ban then makes a
        // chain of two.
        QVERIFY(::symlink("mine/real.ban", folder.file("second.ban").c_str()) == 0);
        const std::string path = folder.file("HIGH.BAN");
        if (link.isEmpty()) {
            // Without a link the file itself is moved to HIGH.BAN; a rename keeps its mode, so the
            // replacement still has 0600 to preserve.
            QVERIFY(QFile::rename(QString::fromStdString(folder.file("mine/real.ban")), QString::fromStdString(path)));
        } else {
            QVERIFY(::symlink(link.toStdString().c_str(), path.c_str()) == 0);
        }
        const bool ok = inPlace ? plat::writeAt(path, 1, {'X'}) : plat::replaceFile(path, {'n', 'e', 'w'});
        QCOMPARE(ok, written);
        // Renaming a new file over the path would turn the link into a plain file; the links must
        // still be links, the looping one included.
        QCOMPARE(QFileInfo(QString::fromStdString(path)).isSymLink(), !link.isEmpty());
        // Behind the loop there is no file whose contents or mode could be checked.
        if (!written) return;
        QCOMPARE(folder.read("HIGH.BAN"), std::string(inPlace ? "aXcd" : "new"));
        // stat follows links, so the mode compared is that of the file at the end of the chain and
        // not that of the link.
        struct stat st {};
        QVERIFY(::stat(path.c_str(), &st) == 0);
        // The file behind the dangling link was just created, so there was no earlier mode to
        // keep.
        if (link != "mine/missing.ban") QCOMPARE(int(st.st_mode & 0777), 0600);
        // The working file might lie beside the link or beside the file it leads to, so both
        // places are looked at.
        QVERIFY(!plat::fileExists(path + ".new") && !plat::fileExists(folder.file("mine/real.ban.new")));
    }

    // A file the player made read-only is written by neither way, as a player without root.
    void readOnlyFilesAreNeverWritten_data() {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("replace") << false;
        QTest::newRow("in place") << true;
    }
    void readOnlyFilesAreNeverWritten() {
        QFETCH(bool, inPlace);
        testenv::ProgramFolder folder;
        const std::string path = folder.file("HIGH.BAN");
        folder.write("HIGH.BAN", "abcd");
        testenv::ordinary_user::own(path);
        // The folder belongs to the ordinary user as well. The system would therefore let that
        // user rename a new file over the read-only one, since a rename asks for rights on the
        // folder and not on the file; the refusal has to come from looking at the file's own mode.
        testenv::ordinary_user::own(folder.path());
        QVERIFY(::chmod(path.c_str(), 0444) == 0);
        // Root may write a file whatever its mode says, so the attempt runs as another user. The
        // result is true when the write was refused and empty when it could not be run at all,
        // which skips the test.
        const auto refused = testenv::ordinary_user::run(folder.path(), [&] {
            return !(inPlace ? plat::writeAt(path, 1, {'X'}) : plat::replaceFile(path, {'n', 'e', 'w'}));
        });
        if (!refused) QSKIP("no ordinary user can work in the test folder here");
        QVERIFY(*refused);
        QCOMPARE(folder.read("HIGH.BAN"), std::string("abcd"));
        struct stat st {};
        QVERIFY(::stat(path.c_str(), &st) == 0);
        // The mask includes the set-id and sticky bits, so the whole mode must be untouched, not
        // just the read and write rights.
        QCOMPARE(int(st.st_mode & 07777), 0444);
    }

    // A pipe or a device under a data file's name is no file: every read fails at once instead
    // of waiting for a writer or reading without end, and writes refuse it.
    void onlyRegularFilesAreDataFiles_data() {
        QTest::addColumn<bool>("pipe");  // otherwise a link to the endless zero device
        QTest::newRow("a pipe") << true;
        QTest::newRow("a link to /dev/zero") << false;
    }
    void onlyRegularFilesAreDataFiles() {
        QFETCH(bool, pipe);
        testenv::ProgramFolder folder;
        const std::string path = folder.file("SND1.WAV");
        folder.remove("SND1.WAV");
        QVERIFY(pipe ? ::mkfifo(path.c_str(), 0644) == 0 : ::symlink("/dev/zero", path.c_str()) == 0);
        QVERIFY(!plat::readAt(path, 0, 10));
        QVERIFY(!plat::readFile(path));
        QVERIFY(!plat::fileSize(path));
        plat::Surface picture;
        QVERIFY(!picture.load(path));
        QVERIFY(!plat::writeAt(path, 0, {'x'}));
        // Never tried on the device: a replacement that got past its check would replace it.
        if (pipe) QVERIFY(!plat::replaceFile(path, {'x'}));
        QVERIFY(!plat::touchFile(path));
    }

    // A bitmap counts as whole only when the file holds every row its header announces.
    void bitmapsCutShort_data() {
        QTest::addColumn<int>("cut");
        QTest::addColumn<bool>("whole");
        QTest::newRow("whole") << 0 << true;
        QTest::newRow("last byte missing") << 1 << false;
        // A row of 24 pixels at 3 bytes is 72 bytes, a multiple of 4, so it has no padding. The
        // ten rows take 720 bytes and this cuts off 360, the last five.
        QTest::newRow("half the rows") << 24 * 10 * 3 / 2 << false;
        QTest::newRow("header only") << 24 * 10 * 3 << false;
        // Takes the 720 bytes of the rows and 30 more, so even the sizes in the header cannot all
        // be read.
        QTest::newRow("header cut") << 24 * 10 * 3 + 30 << false;
    }
    void bitmapsCutShort() {
        QFETCH(int, cut);
        QFETCH(bool, whole);
        testenv::ProgramFolder folder;
        QImage image(24, 10, QImage::Format_RGB888);
        image.fill(Qt::red);
        const std::string path = folder.file("CUT.BMP");
        QVERIFY(image.save(QString::fromStdString(path), "BMP"));
        std::string bytes = folder.read("CUT.BMP");
        bytes.resize(bytes.size() - std::size_t(cut));
        folder.write("CUT.BMP", bytes);
        QCOMPARE(plat::bitmapFileWhole(path), whole);
        folder.write("NOTE.TXT", "not a bitmap");
        // The function vouches only against bitmaps that were cut off: a file that is no bitmap at
        // all counts as whole, while a missing file does not.
        QVERIFY(plat::bitmapFileWhole(folder.file("NOTE.TXT")));
        QVERIFY(!plat::bitmapFileWhole(folder.file("MISSING.BMP")));
    }

    void tickDifferencesSurviveTheWrap() {
        // The counter starts 256 ticks before the end of its 32 bits, so the 500 ticks waited next
        // carry it across the wrap.
        plat::virtual_clock::install(0xFFFFFF00u);
        const std::uint32_t start = plat::GetTickCount();
        plat::waitTicksPast(start, 500);
        // The wait ends on the first tick whose difference is greater than 500, hence 501. The
        // counter then stands at 245, and 245 - 0xFFFFFF00 in 32-bit unsigned arithmetic is again
        // 501; comparing the ticks themselves with < would go wrong here.
        QCOMPARE(std::uint32_t(plat::GetTickCount() - start), 501u);
        QVERIFY(plat::GetTickCount() < start);  // the counter wrapped
        plat::doEventsFor(40);
        QCOMPARE(std::uint32_t(plat::GetTickCount() - start), 541u);
    }

    void timersKeepTheFormsMeaning() {
        plat::Timer t;
        int ticks = 0;
        t.onTimer = [&] { ++ticks; };
        t.setInterval(100);
        t.setEnabled(true);
        // One tick short of the interval nothing may fire; the single millisecond after it
        // completes the 100.
        plat::doEventsFor(99);
        QCOMPARE(ticks, 0);
        plat::doEventsFor(1);
        QCOMPARE(ticks, 1);
        plat::doEventsFor(60);
        t.setInterval(100);  // setting the interval starts the count again
        // 120 ms have passed since the last tick, but just 60 since the interval was set again, so
        // the count stays at 1 until another 40 have gone by.
        plat::doEventsFor(60);
        QCOMPARE(ticks, 1);
        plat::doEventsFor(40);
        QCOMPARE(ticks, 2);
        t.setInterval(0);  // an interval of 0 stops it
        plat::doEventsFor(1000);
        QCOMPARE(ticks, 2);
        t.setInterval(50);
        // Now there is an interval again but the timer is switched off; it takes both for a tick.
        t.setEnabled(false);
        plat::doEventsFor(1000);
        QCOMPARE(ticks, 2);
        plat::waitTicksPast(plat::GetTickCount(), 1000);  // waits that dispatch nothing fire nothing
        QCOMPARE(ticks, 2);
    }

    void soundFlags() {
        testenv::ProgramFolder folder;
        const std::uint32_t t0 = plat::GetTickCount();
        plat::sound::play(folder.file("NOSUCH.WAV"), plat::sound::Sync);  // the default sound stands in
        const auto played = plat::sound::recorded();
        QCOMPARE(played.size(), std::size_t(1));
        QVERIFY(played[0].audible);
        // Just a lower bound: any default sound longer than 100 ms will do here, and the exact
        // length is checked elsewhere through DefaultSoundMs.
        QVERIFY(plat::GetTickCount() - t0 > 100);  // a synchronous sound takes its length

        // Forgets the sound played above, so that the three entries counted below are those of the
        // next three calls.
        plat::sound::clearRecorded();
        const std::uint32_t t1 = plat::GetTickCount();
        plat::sound::play(std::vector<std::uint8_t>{}, 7);  // empty image, no default: silent
        plat::sound::play(std::vector<std::uint8_t>{1, 2, 3}, 7);  // broken image: silent
        plat::sound::play(wave(300), 7);
        QCOMPARE(plat::GetTickCount(), t1);  // asynchronous: no time passes
        // Silent calls are recorded as well, marked as not audible, so a test can tell a sound
        // that failed from one that was never asked for.
        QCOMPARE(plat::sound::recorded().size(), std::size_t(3));
        QVERIFY(!plat::sound::recorded()[0].audible);
        QVERIFY(!plat::sound::recorded()[1].audible);
        QVERIFY(plat::sound::recorded()[2].audible);
        QCOMPARE(plat::sound::waveLengthMs(wave(300)), 300);
        // The image holds 5512 samples, or 499.95 ms; the length is rounded to the nearest
        // millisecond and not cut down to 499.
        QCOMPARE(plat::sound::waveLengthMs(wave(500, 11025)), 500);
    }

    // Every common kind of wave plays for its own length, at the device's rate and level.
    void playableWaves_data() {
        QTest::addColumn<QByteArray>("wave");
        QTest::addColumn<int>("lengthMs");
        QTest::addColumn<int>("level");  // the device sample in the middle of the sound
        QTest::newRow("16-bit at the device rate") << waveImage(pcm16(22050, 6615)) << 300 << 8000;
        QTest::newRow("16-bit at half the rate") << waveImage(pcm16(11025, 5512)) << 500 << 8000;
        QTest::newRow("16-bit at 44100") << waveImage(pcm16(44100, 11025)) << 250 << 8000;
        QTest::newRow("16-bit at 384000") << waveImage(pcm16(384000, 38400)) << 100 << 8000;
        WaveParts song;
        song.channels = 2;
        song.rate = 44100;
        song.data = frames(441000, {0x40, 0x1F, 0x40, 0x1F});
        QTest::newRow("ten seconds of stereo at 44100") << waveImage(song) << 10000 << 8000;
        WaveParts eightBit;
        eightBit.bits = 8;
        eightBit.rate = 8000;
        eightBit.data = frames(8000, {192});
        QTest::newRow("8-bit at 8000") << waveImage(eightBit) << 1000 << 16384;
        eightBit.rate = 1000;
        eightBit.data = frames(600000, {192});
        QTest::newRow("ten minutes at 1000 Hz") << waveImage(eightBit) << 600000 << 16384;
        WaveParts stereo;
        stereo.channels = 2;
        stereo.data = frames(4410, {0x40, 0x1F, 0, 0});
        QTest::newRow("stereo, one side sounding") << waveImage(stereo) << 200 << 4000;
        WaveParts bits24;
        bits24.bits = 24;
        bits24.rate = 48000;
        bits24.data = frames(4800, {0, 0x40, 0x1F});
        QTest::newRow("24-bit at 48000") << waveImage(bits24) << 100 << 8000;
        QTest::newRow("24-bit stereo, extensible") << waveImage(extensible24()) << 100 << 8000;
        WaveParts bits32;
        bits32.bits = 32;
        bits32.data = frames(2205, {0, 0, 0x40, 0x1F});
        QTest::newRow("32-bit") << waveImage(bits32) << 100 << 8000;
        WaveParts floats;
        floats.tag = 3;
        floats.bits = 32;
        floats.data = frames(4410, float32(0.25f));
        QTest::newRow("float") << waveImage(floats) << 200 << 8192;
        QTest::newRow("IMA ADPCM") << waveImage(imaAdpcm(10)) << 229 << 0;
        QTest::newRow("MS ADPCM") << waveImage(msAdpcm(10)) << 227 << 0;
        WaveParts msLevel = msAdpcm(10, 1, 8000);
        predictorOf(msLevel, 9, 0) = 6;  // the last of the seven pairs
        QTest::newRow("MS ADPCM at a level, the last block under the last predictor") << waveImage(msLevel) << 227 << 8000;
        QTest::newRow("MS ADPCM stereo at a level") << waveImage(msAdpcm(10, 2, 8000)) << 111 << 8000;
        WaveParts ima = imaAdpcm(10), ms = msAdpcm(10), pcmFact = pcm16(22050, 6615);
        ima.factFrames = ms.factFrames = 4410;
        QTest::newRow("IMA ADPCM ending where its fact chunk says") << waveImage(ima) << 200 << 0;
        QTest::newRow("MS ADPCM ending where its fact chunk says") << waveImage(ms) << 200 << 0;
        pcmFact.factFrames = 0;
        QTest::newRow("a fact chunk left at zero") << waveImage(pcmFact) << 300 << 8000;
        WaveParts cut = pcm16(22050, 6615);
        cut.dataField = 1000000;
        QTest::newRow("data length past the end") << waveImage(cut) << 300 << 8000;
        WaveParts shortRiff = pcm16(22050, 6615);
        shortRiff.riffField = 4;
        QTest::newRow("RIFF length too small") << waveImage(shortRiff) << 300 << 8000;
        WaveParts oddByte = pcm16(22050, 6615);
        oddByte.data.push_back(0x55);
        QTest::newRow("a byte after the last frame") << waveImage(oddByte) << 300 << 8000;
    }
    void playableWaves() {
        QFETCH(QByteArray, wave);
        QFETCH(int, lengthMs);
        QFETCH(int, level);
        const auto bytes = bytesOf(wave);
        const auto clip = plat::sound::decodeWave(bytes.data(), bytes.size());
        QVERIFY(clip);
        QCOMPARE(clip->lengthMs, lengthMs);
        QVERIFY(std::abs(double(clip->samples.size()) * 1000 / plat::sound::DeviceRate - lengthMs) <= 1);
        QCOMPARE(clip->samples.capacity(), clip->samples.size());  // nothing kept of the converter's work
        QVERIFY2(std::abs(deviceSampleAtMiddle(*clip) - level) <= 40 + level / 100,
                 qPrintable(QString::number(deviceSampleAtMiddle(*clip))));
        QCOMPARE(plat::sound::waveLengthMs(bytes), lengthMs);

        testenv::ProgramFolder folder;
        folder.write("KIND.WAV", wave.toStdString());
        const std::uint32_t t0 = plat::GetTickCount();
        plat::sound::play(bytes, plat::sound::Memory);  // synchronous: holds for exactly its length
        QCOMPARE(plat::GetTickCount() - t0, std::uint32_t(lengthMs));
        const std::uint32_t t1 = plat::GetTickCount();
        plat::sound::play(folder.file("KIND.WAV"), plat::sound::Sync);
        QCOMPARE(plat::GetTickCount() - t1, std::uint32_t(lengthMs));
        QCOMPARE(plat::sound::recorded().size(), std::size_t(2));
        QVERIFY(plat::sound::recorded()[0].audible && plat::sound::recorded()[1].audible);
    }

    // What is no wave, holds no sound, would hold the caller for long or cannot be converted
    // right is no sound to play: an image stays silent, a file sounds the default sound unless
    // the caller says not to.
    void unplayableWaves_data() {
        QTest::addColumn<QByteArray>("wave");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("three bytes") << QByteArray("\x01\x02\x03");
        QTest::newRow("no RIFF") << waveImage(pcm16(22050, 100)).replace(0, 4, "RIFX");
        LittleEndian onlyData;
        onlyData.tag("RIFF");
        onlyData.u32(4 + 8 + 200);
        onlyData.tag("WAVE");
        onlyData.tag("data");
        onlyData.u32(200);
        onlyData.append(std::vector<std::uint8_t>(200, 0x10));
        QTest::newRow("no format chunk") << QByteArray(reinterpret_cast<const char*>(onlyData.bytes.data()), 220);
        QTest::newRow("no data chunk") << waveImage(pcm16(22050, 0)).chopped(8);
        WaveParts p = pcm16(22050, 100);
        p.channels = 0;
        QTest::newRow("no channels") << waveImage(p);
        p = pcm16(0, 100);
        QTest::newRow("no rate") << waveImage(p);
        p = pcm16(999, 999);
        QTest::newRow("a second at 999 Hz") << waveImage(p);
        QTest::newRow("at 4194301 Hz, where the resampler overflows") << waveImage(pcm16(4194301, 160));
        QTest::newRow("a second at 384001 Hz") << waveImage(pcm16(384001, 384001));
        QTest::newRow("50 frames at 2 MHz") << waveImage(pcm16(2000000, 50));
        QTest::newRow("ten frames at 384000 Hz, less than a device sample") << waveImage(pcm16(384000, 10));
        p = pcm16(22050, 100);
        p.bits = 12;
        QTest::newRow("12-bit samples") << waveImage(p);
        p = pcm16(22050, 100);
        p.bits = 24;
        p.data = frames(300, {0, 0x40, 0x1F});
        p.blockAlign = 1;
        QTest::newRow("24-bit mono, block align 1") << waveImage(p);
        p.channels = 2;
        p.blockAlign = 3;
        QTest::newRow("24-bit stereo, block align 3") << waveImage(p);
        QTest::newRow("24-bit stereo, extensible, block align 3") << waveImage(extensible24(3));
        p = msAdpcm(10, 1, 8000);
        predictorOf(p, 4, 0) = 7;
        QTest::newRow("MS ADPCM naming predictor 7 of 7") << waveImage(p);
        p = msAdpcm(10, 2, 8000);
        predictorOf(p, 9, 1) = 7;
        QTest::newRow("MS ADPCM stereo, predictor 7 for the last block's right channel") << waveImage(p);
        p = pcm16(22050, 100);
        p.channels = 9;
        p.data = frames(100, std::vector<std::uint8_t>(18, 0x10));
        QTest::newRow("nine channels") << waveImage(p);
        p = pcm16(22050, 100);
        p.tag = 0x55;
        QTest::newRow("compressed beyond the loader") << waveImage(p);
        QTest::newRow("empty data chunk") << waveImage(pcm16(22050, 0));
        p = pcm16(22050, 0);
        p.data = {0x10};
        QTest::newRow("less than one frame") << waveImage(p);
        p = pcm16(22050, 100);
        p.dataFirst = true;
        QTest::newRow("data before the format") << waveImage(p);
        WaveParts hours;
        hours.bits = 8;
        hours.rate = 1000;
        hours.data.assign(12000000, 128);
        QTest::newRow("hours at 1000 Hz, beyond one queue") << waveImage(hours);
        hours.data.resize(11000000);
        QTest::newRow("three hours at 1000 Hz, within one queue") << waveImage(hours);
        hours.data.resize(600001);
        QTest::newRow("ten minutes and one frame at 1000 Hz") << waveImage(hours);
    }
    void unplayableWaves() {
        QFETCH(QByteArray, wave);
        const auto bytes = bytesOf(wave);
        QVERIFY(!plat::sound::decodeWave(bytes.data(), bytes.size()));
        QCOMPARE(plat::sound::waveLengthMs(bytes), -1);
        testenv::ProgramFolder folder;
        folder.write("BAD.WAV", wave.toStdString());
        const std::uint32_t t0 = plat::GetTickCount();
        plat::sound::play(bytes, plat::sound::Async | plat::sound::NoDefault | plat::sound::Memory);
        plat::sound::play(folder.file("BAD.WAV"), plat::sound::Async | plat::sound::NoDefault);
        QCOMPARE(plat::GetTickCount(), t0);
        plat::sound::play(folder.file("BAD.WAV"), plat::sound::Sync);  // the default sound stands in
        QCOMPARE(plat::GetTickCount() - t0, std::uint32_t(DefaultSoundMs));
        const auto& played = plat::sound::recorded();
        QCOMPARE(played.size(), std::size_t(3));
        QVERIFY(!played[0].audible && !played[1].audible && played[2].audible);
    }

    // A file is read again once it changed, even where its size and modification time say
    // nothing: another file put in its place, or its bytes rewritten, with the old times put back.
    void fileWavesAreReadAgainOnlyWhenChanged() {
        testenv::ProgramFolder folder;
        const std::string path = folder.file("CHANGE.WAV");
        auto write = [&](const std::vector<std::uint8_t>& w) { folder.write("CHANGE.WAV", std::string(w.begin(), w.end())); };
        auto heldFor = [&] {
            const std::uint32_t t0 = plat::GetTickCount();
            plat::sound::play(path, plat::sound::Sync);
            return int(plat::GetTickCount() - t0);
        };
        auto statOf = [&] {
            struct stat st {};
            ::stat(path.c_str(), &st);
            return st;
        };
        auto putBackTimes = [&](const std::string& file, const struct stat& old) {
            const timespec times[2] = {old.st_atim, old.st_mtim};
            QVERIFY(::utimensat(AT_FDCWD, file.c_str(), times, 0) == 0);
        };
        write(wave(300));
        QCOMPARE(heldFor(), 300);
        const struct stat before = statOf();
        // A copy that keeps its times, of the same size, no wave, put in place of the file.
        folder.write("CHANGE.NEW", std::string(wave(300).size(), '\xEE'));
        putBackTimes(folder.file("CHANGE.NEW"), before);
        QVERIFY(::rename(folder.file("CHANGE.NEW").c_str(), path.c_str()) == 0);
        QCOMPARE(heldFor(), DefaultSoundMs);
        write(wave(450));
        QCOMPARE(heldFor(), 450);
        folder.remove("CHANGE.WAV");
        QCOMPARE(heldFor(), DefaultSoundMs);
        write(wave(200));
        QCOMPARE(heldFor(), 200);
        const struct stat shorter = statOf();
        write(wave(450));  // another size, the old times put back
        putBackTimes(path, shorter);
        QCOMPARE(heldFor(), 450);

        // The same file rewritten at its size with its times put back: only its change time
        // tells, once the clock the file system stamps it by has moved on.
        const struct stat same = statOf();
        auto changedSince = [](const struct stat& now, const struct stat& then) {
            return now.st_ctim.tv_sec != then.st_ctim.tv_sec || now.st_ctim.tv_nsec != then.st_ctim.tv_nsec;
        };
        write(wave(900, 11025));  // as many bytes as 450 ms at 22050
        putBackTimes(path, same);
        for (int wait = 0; wait < 1000 && !changedSince(statOf(), same); ++wait) {
            QThread::msleep(1);
            putBackTimes(path, same);
        }
        const struct stat rewritten = statOf();
        QVERIFY(changedSince(rewritten, same));
        QVERIFY(rewritten.st_ino == same.st_ino && rewritten.st_size == same.st_size);
        QVERIFY(rewritten.st_mtim.tv_sec == same.st_mtim.tv_sec && rewritten.st_mtim.tv_nsec == same.st_mtim.tv_nsec);
        QCOMPARE(heldFor(), 900);
    }

    // A sound file is sized before it is read: one larger than a sound can be is no playable
    // wave and costs no memory, however large it is.
    void soundFilesAreSizedBeforeTheyAreRead_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("heldMs");
        QTest::newRow("the largest sound file") << qint64(plat::sound::MaxWaveBytes) << 300;
        QTest::newRow("a byte larger") << qint64(plat::sound::MaxWaveBytes) + 1 << DefaultSoundMs;
        QTest::newRow("3 GB") << (qint64(3) << 30) << DefaultSoundMs;
    }
    void soundFilesAreSizedBeforeTheyAreRead() {
        QFETCH(qint64, size);
        QFETCH(int, heldMs);
        testenv::ProgramFolder folder;
        const std::vector<std::uint8_t> sound = wave(300);
        folder.write("LARGE.WAV", std::string(sound.begin(), sound.end()));
        // A hole after the sound: the file takes no room on the disk.
        QVERIFY(::truncate(folder.file("LARGE.WAV").c_str(), off_t(size)) == 0);
        QVERIFY(testenv::resetPeakResident());
        const std::int64_t before = testenv::memoryKb("VmRSS:");
        const std::uint32_t t0 = plat::GetTickCount();
        plat::sound::play(folder.file("LARGE.WAV"), plat::sound::Sync);
        QCOMPARE(int(plat::GetTickCount() - t0), heldMs);
        if (heldMs == DefaultSoundMs) QVERIFY2(testenv::memoryKb("VmHWM:") - before < 8 * 1024, "the file was read");
    }

    // An image is known by its bytes, not by its buffer: the same buffer changed is a new sound,
    // and many other images in between change nothing of how a known one sounds.
    void imagesAreKnownByTheirBytes() {
        std::vector<std::uint8_t> buffer = wave(300);
        QCOMPARE(plat::sound::waveLengthMs(buffer), 300);
        buffer = wave(500);
        QCOMPARE(plat::sound::waveLengthMs(buffer), 500);
        QCOMPARE(plat::sound::waveLengthMs(wave(600, 11025)), 600);  // as many bytes as 300 ms at 22050
        QCOMPARE(plat::sound::waveLengthMs(wave(300)), 300);
        for (int ms = 10; ms < 400; ms += 10) QCOMPARE(plat::sound::waveLengthMs(wave(ms)), ms);
        buffer.back() = 1;  // the same length, other bytes
        QCOMPARE(plat::sound::waveLengthMs(buffer), 500);
        const std::uint32_t t0 = plat::GetTickCount();
        plat::sound::play(wave(300), plat::sound::Memory);
        QCOMPARE(plat::GetTickCount() - t0, 300u);
    }

    void formCentresItsFixedSizeBeforeTheFirstShow() {
        plat::Form form(558, 524);
        // The menu bar needs room of its own; it must add to the height of the window and not take
        // any from the drawing area, whose size is checked below.
        form.addMenu("&File")->addItem("Quit");
        form.centreOnScreen();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The frame's border and title count towards the outer size, so centring has to use them
        // even though the position was asked for before the window was shown.
        const QRect outer = form.frameGeometry();
        QCOMPARE(form.drawingArea()->size(), QSize(558, 524));
        QCOMPARE(outer.left() - screen.left(), (screen.width() - outer.width()) / 2);
        QCOMPARE(outer.top() - screen.top(), (screen.height() - outer.height()) / 2);
    }

    void formPaintsWhenShownRefreshedRestoredAndUncovered() {
        plat::Form form(60, 40);
        form.setBackColor(rgb(128, 64, 0));
        // The white picture covers (0, 0) to (19, 19); the rest of the drawing area keeps the
        // brown back colour.
        form.setBackgroundPicture(plat::Surface(20, 20, rgb(255, 255, 255)));
        int paints = 0;
        form.onPaint = [&] { ++paints; };
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(paints, 1);
        form.surface().fillRect(0, 0, 59, 39, rgb(0, 0, 255));  // run-time drawing shows at once...
        form.refresh();                                          // ...and a refresh clears it
        QCOMPARE(paints, 2);
        QCOMPARE(form.surface().pixel(5, 5), rgb(255, 255, 255));  // the persistent background
        QCOMPARE(form.surface().pixel(40, 30), rgb(128, 64, 0));
        form.showMinimized();
        QTRY_VERIFY(form.minimised());
        QTest::qWait(20);  // the platform confirms the new state
        form.showNormal();
        QTRY_COMPARE(paints, 3);
        QTest::qWait(20);
        // Waiting a little longer catches a second paint that a late message from the window
        // system might cause.
        QCOMPARE(paints, 3);  // one restore, one paint
        plat::Dialog dialog(&form, 3000, 2000, true);
        // Has to be in place before showModal(), which does not return until the dialog is gone.
        // It hides the dialog as soon as that is open, and ran() proves that this really happened.
        testenv::OnModal close([](QWidget* d) { if (d) d->hide(); });
        dialog.showModal();
        QVERIFY(close.ran());
        // Taking away the dialog that covered the form makes it paint once more.
        QCOMPARE(paints, 4);
    }

    // An exposure that reaches the drawing area repaints it as refresh() does: the background,
    // then what Paint draws, and nothing of what was drawn on it before.
    void formPaintsWhenTheWindowSystemExposesItsDrawingArea_data() {
        QTest::addColumn<QRect>("part");  // in the drawing area; empty: the menu bar alone
        QTest::newRow("whole drawing area") << QRect(0, 0, 60, 40);
        QTest::newRow("corner away from the painted block") << QRect(50, 30, 10, 10);
        // Starts five rows above the drawing area and is six rows high, so it touches just row 0
        // of it; that is enough to repaint the whole area.
        QTest::newRow("menu bar and the top row") << QRect(0, -5, 60, 6);
        QTest::newRow("menu bar alone") << QRect();
    }
    void formPaintsWhenTheWindowSystemExposesItsDrawingArea() {
        QFETCH(QRect, part);
        constexpr Color Brown = rgb(128, 64, 0), White = rgb(255, 255, 255), Green = rgb(0, 255, 0);
        constexpr Color Blue = rgb(0, 0, 255);
        plat::Form form(60, 40);
        form.addMenu("&File")->addItem("Quit");
        form.setBackColor(Brown);
        form.setBackgroundPicture(plat::Surface(20, 20, White));
        int paints = 0;
        form.onPaint = [&] {
            ++paints;
            // Both corners belong to the block, so it covers columns 30 to 39 and rows 10 to 19,
            // the same bounds the pixel check uses.
            form.surface().fillRect(30, 10, 39, 19, Green);
        };
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(paints, 1);
        form.surface().fillRect(0, 0, 59, 39, Blue);  // run-time drawing

        // The place of the drawing area within the form, below the menu bar. The parts in the
        // table count from here and are moved by it, as the exposure is given in the form's
        // coordinates.
        const QPoint area = form.drawingArea()->mapTo(&form, QPoint(0, 0));
        // The row that starts at -5 has to begin on the menu bar, so the bar must be higher than
        // five rows.
        QVERIFY(area.y() > 5);
        testenv::expose(&form, part.isEmpty() ? QRect(0, 0, form.width(), area.y()) : part.translated(area));
        const bool painted = !part.isEmpty();
        QCOMPARE(paints, painted ? 2 : 1);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x) {
                // With the menu bar alone exposed, the blue run-time drawing must still be there.
                // After a paint no blue may be left anywhere, not even outside the exposed part.
                Color want = Blue;
                if (painted) want = x < 20 && y < 20 ? White : x >= 30 && x < 40 && y >= 10 && y < 20 ? Green : Brown;
                if (form.surface().pixel(x, y) != want) QFAIL(qPrintable(QString("(%1, %2) differs").arg(x).arg(y)));
            }
        // What the widget shows on screen has to match the surface behind it. The grabbed picture
        // is brought to RGB32 first, since images in different formats do not compare equal.
        QCOMPARE(form.drawingArea()->grab().toImage().convertToFormat(QImage::Format_RGB32), form.surface().image());
    }

    // A drawing reaches the window as its own rectangle and a batch as one rectangle, the union of
    // its drawings, with the controls over the drawing area on top; a refresh sends the whole
    // area. A part no control covers (a click area paints nothing) goes to the window without
    // a paint event of the drawing area, and lands where the drawing area lies in the window,
    // below a menu bar as well. The surface turns grey unannounced first, so grey shows where the
    // window took pixels.
    void formSendsTheWindowOnlyWhatADrawingChanged_data() {
        QTest::addColumn<QList<QRect>>("drawn");  // blue blocks drawn in one batch; none: a refresh
        QTest::addColumn<QRect>("sent");          // the part of the drawing area the window takes
        QTest::addColumn<bool>("menuBar");
        QTest::addColumn<bool>("painted");        // by a paint event of the drawing area
        QTest::newRow("one block") << QList<QRect>{{2, 2, 10, 10}} << QRect(2, 2, 10, 10) << false << false;
        QTest::newRow("one block below a menu bar") << QList<QRect>{{2, 2, 10, 10}} << QRect(2, 2, 10, 10) << true << false;
        QTest::newRow("a batch as one rectangle") << QList<QRect>{{2, 2, 4, 4}, {20, 10, 4, 4}} << QRect(2, 2, 22, 12)
                                                  << false << false;
        QTest::newRow("over a picture") << QList<QRect>{{35, 0, 25, 20}} << QRect(35, 0, 25, 20) << false << true;
        QTest::newRow("over a picture below a menu bar") << QList<QRect>{{35, 0, 25, 20}} << QRect(35, 0, 25, 20) << true << true;
        QTest::newRow("over a filled caption") << QList<QRect>{{35, 20, 25, 20}} << QRect(35, 20, 25, 20) << false << true;
        QTest::newRow("over a click area") << QList<QRect>{{0, 20, 20, 20}} << QRect(0, 20, 20, 20) << false << false;
        QTest::newRow("refresh") << QList<QRect>{} << QRect(0, 0, 60, 40) << false << true;
    }
    void formSendsTheWindowOnlyWhatADrawingChanged() {
        QFETCH(QList<QRect>, drawn);
        QFETCH(QRect, sent);
        QFETCH(bool, menuBar);
        QFETCH(bool, painted);
        constexpr Color Brown = rgb(128, 64, 0), Grey = rgb(128, 128, 128), Blue = rgb(0, 0, 255);
        constexpr Color Red = rgb(255, 0, 0), Yellow = rgb(255, 255, 0);
        plat::Form form(60, 40, menuBar);
        if (menuBar) form.addMenu("&File")->addItem("Quit");
        form.setBackColor(Brown);
        const QRect picture(40, 5, 10, 10), caption(40, 25, 10, 10);
        form.addImage(picture.x(), picture.y())->setPicture(plat::Surface(picture.width(), picture.height(), Red));
        form.addCaption(caption.x(), caption.y(), caption.width(), caption.height())->setBackColor(Yellow);
        form.addClickArea(5, 25, 10, 10);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPoint area = form.drawingArea()->mapTo(&form, QPoint(0, 0));
        QCOMPARE(area.y() > 5, menuBar);

        form.surface().image().fill(plat::toQRgb(Grey));
        form.background().fill(Grey);  // shows at the next refresh
        PaintCounter paints(form.drawingArea());
        if (drawn.isEmpty()) form.refresh();
        form.batch([&] {
            for (const QRect& b : drawn) form.surface().fillRect(b.left(), b.top(), b.right(), b.bottom(), Blue);
        });
        QCOMPARE(paints.count() > 0, painted);

        const QImage shown = QGuiApplication::primaryScreen()->grabWindow(form.winId()).toImage();
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x) {
                Color want = Brown;
                if (picture.contains(x, y)) want = Red;
                else if (caption.contains(x, y)) want = Yellow;
                else if (sent.contains(x, y)) want = form.surface().pixel(x, y);
                if (plat::fromQRgb(shown.pixel(area + QPoint(x, y))) != want)
                    QFAIL(qPrintable(QString("(%1, %2) differs").arg(x).arg(y)));
            }
    }

    void keysReachTheFormWithTheRuntimesCodes_data() {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<uint>("keysym");
        QTest::addColumn<int>("code");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << 0xff0du << 13;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 0xff8du << 13;
        QTest::newRow("b") << int(Qt::Key_B) << int(Qt::NoModifier) << 0x62u << 66;
        // The code names the key and not the character, so b with and without Shift gives 66.
        QTest::newRow("shifted B") << int(Qt::Key_B) << int(Qt::ShiftModifier) << 0x42u << 66;
        // No keysym comes with this one, so the code has to be found from Qt's key alone.
        QTest::newRow("right logo key") << int(Qt::Key_Super_R) << int(Qt::NoModifier) << 0u << 92;
        // What X11 delivers on the usual keyboard maps: Qt's Meta key with the logo keysym.
        QTest::newRow("right logo key from X11") << int(Qt::Key_Meta) << int(Qt::MetaModifier) << 0xffecu << 92;
        QTest::newRow("left logo key from X11") << int(Qt::Key_Meta) << int(Qt::MetaModifier) << 0xffebu << 91;
        // Qt reports the same key and modifier as in the two rows above; the keysym is all that
        // tells a real Meta key from a logo key.
        QTest::newRow("Meta key of its own") << int(Qt::Key_Meta) << int(Qt::MetaModifier) << 0xffe7u << 0;
    }
    void keysReachTheFormWithTheRuntimesCodes() {
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QFETCH(uint, keysym);
        QFETCH(int, code);
        plat::Form form(60, 40);
        int seen = 0;
        form.onKeyDown = [&](int& keyCode, int) { seen = keyCode; };
        form.show();
        // Key presses go to the active window, so the form has to have become that first.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        testenv::pressKey(qtKey, Qt::KeyboardModifiers(modifiers), keysym);
        QCOMPARE(seen, code);
    }

    // Three buttons (the middle one the default), a line box and a multi-line box whose Enter
    // presses the default; the steps run in the open dialog, keys going where the focus is.
    void dialogEnterPressesTheFocusedButtonElseTheDefault_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("Enter at the open") << "enter" << "Default";
        QTest::newRow("Tab to the last button") << "tab enter" << "Last";
        QTest::newRow("Back to the first button") << "backtab enter" << "First";
        QTest::newRow("in the line box") << "line enter" << "Default";
        QTest::newRow("in the multi-line box") << "text enter" << "Default";
        QTest::newRow("Ctrl+Enter breaks the line") << "text ctrl-enter" << "";
        QTest::newRow("in the line box, default hidden") << "line hide-default enter" << "";
    }
    void dialogEnterPressesTheFocusedButtonElseTheDefault() {
        QFETCH(QString, steps);
        QFETCH(QString, pressed);
        plat::Form owner(60, 40);
        plat::Dialog dialog(&owner, 6000, 3000, false);
        QString clicked;
        std::array<QPushButton*, 3> buttons{};
        const char* names[3] = {"First", "Default", "Last"};
        for (int i = 0; i < 3; ++i) {
            buttons[i] = new QPushButton(names[i], &dialog);
            // Places and sizes are in twips. The buttons start 1500 apart and are 1335 wide, so
            // they stand in a row with a gap of 165.
            plat::Dialog::place(buttons[i], 120 + 1500 * i, 1800, 1335, 495);
            // i is copied, because the loop's variable is gone by the time a button is clicked;
            // names and clicked outlive the dialog's run and are taken by reference. Hiding the
            // dialog is what lets showModal() return.
            QObject::connect(buttons[i], &QPushButton::clicked, [&, i] {
                clicked += names[i];
                dialog.hide();
            });
        }
        auto* line = new QLineEdit(&dialog);
        plat::Dialog::place(line, 120, 120, 2000, 285);
        auto* text = new QPlainTextEdit(&dialog);
        plat::Dialog::place(text, 120, 600, 4000, 900);
        dialog.setDefaultButton(buttons[1]);
        dialog.enterPressesDefault(text);
        // Fixes the order First, Default, Last. The focus starts on the middle button, so Tab
        // leads to Last and Shift+Tab to First.
        QWidget::setTabOrder(buttons[0], buttons[1]);
        QWidget::setTabOrder(buttons[1], buttons[2]);
        bool defaultMoved = false;
        // Runs the row's steps, split at the spaces, inside the open dialog; showModal() below
        // blocks, so they cannot be given after it.
        testenv::OnModal drive([&](QWidget*) {
            for (const QString& step : steps.split(' ')) {
                if (step == "tab") testenv::pressKey(Qt::Key_Tab);
                if (step == "backtab") testenv::pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
                if (step == "line") line->setFocus();
                if (step == "text") text->setFocus();
                if (step == "hide-default") buttons[1]->hide();
                if (step == "ctrl-enter") testenv::pressKey(Qt::Key_Return, Qt::ControlModifier);
                if (step == "enter") {
                    // Taking the focus never makes a button the default.
                    for (auto* b : {buttons[0], buttons[2]}) defaultMoved = defaultMoved || b->isDefault();
                    testenv::pressKey(Qt::Key_Return);
                }
            }
        });
        dialog.showModal();
        QVERIFY(drive.ran());
        QCOMPARE(clicked, pressed);
        QVERIFY(!defaultMoved);
        // Ctrl+Enter leaves one line break in the box, while plain Enter must press the default
        // without adding one.
        QCOMPARE(text->toPlainText(), steps.contains("ctrl-enter") ? QString("\n") : QString());
    }

    // The twips are the drawing area; a control that reaches past it is cut at the edge and
    // grows nothing. The dialog shows centred on that size.
    void dialogKeepsItsSizePastItsControlsAndIsCentredOnIt() {
        plat::Form owner(60, 40);
        plat::Dialog dialog(&owner, 3000, 1500, false);
        auto* wide = new QPushButton("OK", &dialog);
        plat::Dialog::place(wide, 120, 120, 6000, 3000);  // reaches past the dialog
        dialog.centreOnScreen();
        QRect outer;
        QSize shown;
        QRect wideShown;
        testenv::OnModal look([&](QWidget*) {
            outer = dialog.frameGeometry();
            shown = dialog.size();
            wideShown = wide->visibleRegion().boundingRect();
        });
        dialog.showModal();
        QVERIFY(look.ran());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(shown, QSize(200, 100));
        QCOMPARE(wideShown, QRect(0, 0, 192, 92));
        QCOMPARE(outer.left() - screen.left(), (screen.width() - outer.width()) / 2);
        QCOMPARE(outer.top() - screen.top(), (screen.height() - outer.height()) / 2);
    }

    // A real message box, short or long, shows centred on the screen on its final size.
    void messageBoxIsCentredOnItsShownSize_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << "No coins.";
        // The sixty letters without a space cannot be broken, which makes for a wide box.
        QTest::newRow("wide") << QString("The banner text could not be saved to the file ") + QString(60, 'x') + ".";
    }
    void messageBoxIsCentredOnItsShownSize() {
        QFETCH(QString, text);
        // Takes away any hook that would answer in place of the box, so that a real window opens.
        plat::setMsgBoxHook(nullptr);
        plat::Form owner(558, 524);
        // Puts the owner in the corner: a box centred on its owner instead of the screen would
        // then fail the check.
        owner.move(10, 10);
        owner.show();
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));  // the box's owner, off the centre
        QRect outer;
        testenv::OnModal look([&](QWidget* box) {
            QVERIFY(box);
            outer = box->frameGeometry();
            // The frame is read first, as this key press closes the box and lets msgBox() return.
            QTest::keyClick(box, Qt::Key_Return);
        });
        plat::msgBox(text.toStdString(), plat::MsgButtons::OK, plat::MsgIcon::Exclamation, "Zephran Slots");
        QVERIFY(look.ran());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(outer.left() - screen.left(), (screen.width() - outer.width()) / 2);
        QCOMPARE(outer.top() - screen.top(), (screen.height() - outer.height()) / 2);
        owner.hide();
    }

    void menuCheckMarksMoveOnlyByCode() {
        plat::Form form(100, 100);
        plat::MenuItem* item = form.addMenu("&Options")->addItem("Banner Text");
        int clicks = 0;
        item->onClick = [&] { ++clicks; };
        QVERIFY(!item->action()->isCheckable());  // an unchecked item shows no check box
        item->action()->trigger();
        QCOMPARE(clicks, 1);
        QVERIFY(!item->checked() && !item->action()->isChecked());
        item->setChecked(true);
        QVERIFY(item->action()->isChecked());
        // Qt flips a checkable action when it is triggered, so the item has to put the mark back
        // itself; its own state and the action's must still agree afterwards.
        item->action()->trigger();  // the click itself does not move the mark
        QCOMPARE(clicks, 2);
        QVERIFY(item->checked() && item->action()->isChecked());
        // Taking the mark away also makes the action uncheckable again, as it was at the start.
        item->setChecked(false);
        QVERIFY(!item->action()->isChecked() && !item->action()->isCheckable());
    }

    // Each millisecond of the day seeds its own sequence; these ones once shared their
    // neighbour's seed through a rounding of fractional seconds.
    void seedsOneMillisecondApartDiffer_data() {
        QTest::addColumn<uint>("ms");
        QTest::newRow("just past one second") << 1001u;
        QTest::newRow("past one hour") << 4096003u;
        // 32768 seconds and one millisecond, a little after nine. Single-precision numbers of this
        // size are 1/256 of a second apart, nearly 4 ms, so seconds held that way could not tell
        // this millisecond from the next.
        QTest::newRow("in the morning") << 32768001u;
        QTest::newRow("in the evening") << 65536002u;
        // The next millisecond is 86,400,000, a full day, and it too has to give other draws than
        // this one.
        QTest::newRow("last of the day") << 86399999u;
    }
    void seedsOneMillisecondApartDiffer() {
        QFETCH(uint, ms);
        // Without a script Rnd() draws from the real generator, which is the one that depends on
        // the seed.
        plat::random_script::clear();
        auto drawsAt = [](std::uint32_t at) {
            plat::RandomizeAt(at);
            std::vector<float> draws;
            for (int i = 0; i < 4; ++i) draws.push_back(plat::Rnd());
            return draws;
        };
        const auto here = drawsAt(ms);
        // The four draws made before must leave no trace: the same millisecond starts the same
        // sequence, whatever state the generator was in.
        QCOMPARE(drawsAt(ms), here);
        QVERIFY(drawsAt(ms - 1) != here);
        QVERIFY(drawsAt(ms + 1) != here);
    }

    void scriptedRandomNumbers() {
        plat::random_script::set({0.25f, 0.999f});
        // Seeding is counted but does not disturb the script; the first draw after it is still
        // 0.25.
        plat::Randomize();
        QCOMPARE(plat::Rnd(), 0.25f);
        QCOMPARE(plat::Rnd(), 0.999f);
        // Once the script runs out, its last number is repeated.
        QCOMPARE(plat::Rnd(), 0.999f);
        QCOMPARE(plat::random_script::seedCount(), 1);
        plat::random_script::clear();
        // 1 itself must never come up: a caller that scales a draw to an index, as in int(r * n),
        // would land one past the end.
        for (int i = 0; i < 10000; ++i) {
            const float r = plat::Rnd();
            QVERIFY(r >= 0.0f && r < 1.0f);
        }
    }
};

QTEST_MAIN(PlatformTest)
#include "test_platform.moc"
