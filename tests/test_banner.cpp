// The scrolling banner: rendering, scroll steps and the wrap, Banner Off and On, the first tick's
// light flash, and the Banner Text dialog with the banner file it writes.
#include "clock.h"
#include "files.h"
#include "custombanner.h"
#include "graphics.h"
#include "sound.h"
#include "state.h"
#include "testenv.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace zephran;

namespace {

// A banner picture whose every column has its own colour.
plat::Surface columnCoded(int width) {
    plat::Surface picture(width, 20);
    // Red holds the column modulo 256 and green steps by 60 every 256 columns, so columns 44 and
    // 300 give (44, 0) and (44, 60) and cannot be mistaken for each other. Blue carries the row,
    // which exposes a vertical shift too.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < 20; ++y) picture.setPixel(x, y, plat::rgb(x % 256, (x / 256) * 60, 100 + y));
    return picture;
}

// The banner running with a prepared picture, past its first tick.
void runWithPicture(Slots& w, int width, int offset = 0) {
    graphics().Banner.assign(columnCoded(width));
    // The value 1 means the picture is current, whatever the name suggests. Left at 0, the next
    // step would render G.BannerText over the prepared picture.
    G.BannerDirty = 1;
    // With FirstTick still 1, the next tick would also flash the light, ring its bells and change
    // the jackpot. That tick is also what switches the interval from 1500 to 80, so the interval
    // is set by hand below.
    w.FirstTick = 0;
    w.BannerOffset = offset;
    w.Timer1.setInterval(80);
    w.Timer1.setEnabled(true);
}

// The banner window shows the picture from column `offset` on, laid end to end.
bool showsFrom(Slots& w, int offset) {
    BannerPicture& picture = graphics().Banner;
    // The window is 280 columns wide, x 42 to 321, with its top row at y 222. The modulo lays
    // copies end to end: with width 100 and offset 90, window column 15 must show picture column
    // 5. Top, middle and bottom rows are sampled to keep the many calls quick.
    for (int i = 0; i < 280; ++i)
        for (int y : {0, 9, 19})
            if (w.surface().pixel(42 + i, 222 + y) != picture.pixel((offset + i) % picture.width(), y)) return false;
    return true;
}

bool isBackgroundTile(Slots& w, int x, int y, int originX, int originY) {
    // The 10 x 10 tile is read from the same surface at (250, 430). The origin sets where the
    // pattern starts: x 43 with origin 30 compares with tile column 3, at x 253. Points left of or
    // above the origin would give negative remainders, so callers stay at or past it.
    return w.surface().pixel(x, y) == w.surface().pixel(250 + (x - originX) % 10, 430 + (y - originY) % 10);
}

int lightBells() {
    int n = 0;
    // The recorded list grows until clearRecorded is called, so a test that needs an exact count
    // clears it first. Only sounds played from memory count as bells.
    for (const auto& p : plat::sound::recorded()) n += p.source == "memory";
    return n;
}

// Runs the Banner Text dialog, typing `typed` (unless null) and pressing "&OK"; returns the text
// the box showed when it opened.
QString editBanner(Slots& w, const char* typed) {
    QString shown;
    // The menu handler below blocks while the modal dialog is open, so the steps are queued
    // beforehand and run inside the dialog's own event loop. Capturing locals by reference works
    // because the handler returns only after the dialog closes.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CustomBanner*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        shown = dialog->Text1->toPlainText();
        if (typed) dialog->Text1->setPlainText(QString::fromLatin1(typed));
        // The click closes the dialog, which lets mnuBannerText_Click continue and save the text.
        dialog->Command1->click();
    });
    w.mnuBannerText_Click();
    return shown;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data supplies the rows for
// the slot it is named after, and each row then runs with a Machine of its own.
class BannerTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test and every data row. The recorded message boxes outlive a single test,
    // and several tests compare their exact number.
    void init() { testenv::MsgBoxes::clear(); }

    void scrollsThroughA600PixelPicture() {
        testenv::Machine m;
        runWithPicture(m.w(), 600);
        // Columns 41 and 322 lie just outside the window. They are read before the first step so
        // the end of the test can show that no step drew past either side.
        const QRgb leftOfWindow = m.w().surface().image().pixel(41, 230);
        const QRgb rightOfWindow = m.w().surface().image().pixel(322, 230);
        // Sixty steps of 10 bring a 600-pixel picture back to offset 0; the 61st shows that
        // scrolling carries on from there at 10.
        for (int step = 1; step <= 61; ++step) {
            m.w().Timer1_Timer();
            const int offset = (10 * step) % 600;
            QCOMPARE(m.w().BannerOffset, offset);
            QVERIFY2(showsFrom(m.w(), offset), qPrintable(QString("offset %1").arg(offset)));
            if (offset >= 330) {  // two pieces: the picture's start follows its end at 42 + 600 - offset
                const int join = 42 + 600 - offset;
                // Window row 230 is picture row 8, since the strip starts at y 222. At offset 330
                // the join is at x 312: picture column 599 stands at 311 and column 0 at 312.
                QCOMPARE(m.w().surface().pixel(join, 230), graphics().Banner.pixel(0, 8));
                QCOMPARE(m.w().surface().pixel(join - 1, 230), graphics().Banner.pixel(599, 8));
            }
        }
        QCOMPARE(m.w().surface().image().pixel(41, 230), leftOfWindow);
        QCOMPARE(m.w().surface().image().pixel(322, 230), rightOfWindow);
    }

    void narrowPicturesAreTiled_data() {
        QTest::addColumn<int>("width");
        // A 37-pixel picture needs at least eight copies to fill 280 columns. Widths 279 and 280
        // sit on either side of the point where one copy fills the window at offset 0.
        QTest::newRow("37") << 37;
        QTest::newRow("100") << 100;
        QTest::newRow("279") << 279;
        QTest::newRow("280") << 280;
    }
    void narrowPicturesAreTiled() {
        QFETCH(int, width);
        testenv::Machine m;
        runWithPicture(m.w(), width);
        int offset = 0;
        for (int step = 0; step < 40; ++step) {
            m.w().Timer1_Timer();
            offset += 10;
            // The remainder is carried over instead of restarting at 0: width 37 gives 10, 20, 30,
            // then 40 - 37 = 3. One subtraction is enough because each step is shorter than the
            // narrowest picture.
            if (offset >= width) offset -= width;
            QCOMPARE(m.w().BannerOffset, offset);
            QVERIFY(showsFrom(m.w(), offset));
        }
    }

    void offsetBeyondANarrowerNewPicture_data() {
        QTest::addColumn<int>("newWidth");
        QTest::addColumn<QList<int>>("offsets");
        // Each step adds 10 and takes off the width at most once. From 590, width 300 gives 600 -
        // 300 = 300, which equals the width and stays until the next step makes it 310 - 300 = 10.
        QTest::newRow("300 wide") << 300 << QList<int>{300, 10, 20};
        QTest::newRow("250 wide") << 250 << QList<int>{350, 110, 120};
        // The offset works its way down over several steps: 600 - 120 = 480, then 490 - 120 = 370,
        // 260, 150 and 40, after which it advances normally to 50. Meanwhile the window must still
        // show the column the offset reaches modulo the width.
        QTest::newRow("120 wide") << 120 << QList<int>{480, 370, 260, 150, 40, 50};
    }
    void offsetBeyondANarrowerNewPicture() {
        QFETCH(int, newWidth);
        QFETCH(QList<int>, offsets);
        testenv::Machine m;
        // 590 is the last offset a 600-pixel picture reaches before it wraps, the furthest a
        // narrower successor can inherit from it.
        runWithPicture(m.w(), newWidth, 590);
        for (int offset : offsets) {
            m.w().Timer1_Timer();
            QCOMPARE(m.w().BannerOffset, offset);
            QVERIFY(showsFrom(m.w(), offset));
        }
    }

    void rendersTextOnTheBackgroundTiles() {
        testenv::Machine m;
        BannerPicture& picture = graphics().Banner;
        G.BannerDirty = 0;
        const std::string text = "Lucky Sevens";
        // The arguments 14 and 0 are the QBColor numbers of the letters and their shadow, as the
        // pixel counts below confirm.
        m.w().MakeBanner(picture, 14, 0, text);
        QCOMPARE(int(G.BannerDirty), 1);
        // The one-pixel surface is never drawn on; it only measures text in the banner's font.
        plat::Surface probe(1, 1);
        probe.font() = plat::Font{"MS Sans Serif", 10, true, false};
        const int textWidth = probe.textWidth(text);
        // The 25 spaces form the gap between the end of the text and its next appearance. They are
        // measured separately from the text, so the expected width is the sum of two measurements.
        QCOMPARE(picture.width(), textWidth + probe.textWidth(std::string(25, ' ')));
        QCOMPARE(picture.height(), 20);
        // Inside the picture the tile pattern starts at column 0, row 0, so no origin is
        // subtracted here.
        auto tileAt = [&](int x, int y) { return m.w().surface().pixel(250 + x % 10, 430 + y % 10); };
        // Rows 0 and 1 lie above the letters, and columns beyond 15 + textWidth lie past the
        // shadow, so both must be bare tiles. The two spare pixels allow for glyphs that overhang
        // their measured width.
        for (int x = 0; x < picture.width(); ++x) {
            for (int y : {0, 1}) QCOMPARE(picture.pixel(x, y), tileAt(x, y));
            if (x > 13 + textWidth + 2)
                for (int y = 0; y < 20; ++y) QCOMPARE(picture.pixel(x, y), tileAt(x, y));
        }
        // The exact glyph shapes depend on the installed font, so low thresholds only establish
        // that both the letters and the shadow were drawn.
        int yellow = 0, black = 0;
        for (int x = 12; x < 14 + textWidth; ++x)
            for (int y = 2; y < 20; ++y) {
                yellow += picture.pixel(x, y) == plat::QBColor(14);
                black += picture.pixel(x, y) == plat::QBColor(0);
            }
        QVERIFY(yellow > 20);
        QVERIFY(black > 5);

        // A current picture is not drawn again: it keeps the tile it was drawn on.
        const plat::Color drawnTile = picture.pixel(picture.width() - 1, 0);
        // Repainting the source tile in magenta makes any redraw visible: the picture's last
        // column would turn magenta as well. It must keep its colour while BannerDirty is 1 and
        // change once it is 0.
        m.w().surface().fillRect(250, 430, 259, 439, plat::rgb(255, 0, 255));
        m.w().MakeBanner(picture, 14, 0, text);
        QCOMPARE(picture.pixel(picture.width() - 1, 0), drawnTile);
        G.BannerDirty = 0;
        m.w().MakeBanner(picture, 14, 0, text);
        QCOMPARE(picture.pixel(picture.width() - 1, 0), plat::rgb(255, 0, 255));
    }

    // However long the text, the banner shows every pixel as one drawing of the whole line
    // would: the tiles from column 0, the shadow at (13, 3), the letters at (12, 2). The
    // window is followed through the whole picture and across its wrap.
    void longTextLooksAsOneDrawingOfTheLine_data() {
        QTest::addColumn<QByteArray>("text");
        QByteArray mixed;
        // The growing number makes the repeated phrases differ, so a piece drawn in the wrong
        // place cannot pass as its neighbour. The loop stops at the first length of 900 bytes or
        // more.
        for (int i = 0; mixed.size() < 900; ++i) mixed += "AVAWAY To fiffle, Wo! Caf\xe9 \r\n" + QByteArray::number(i * 37) + " ";
        QTest::newRow("mixed letters, kerning pairs and line ends") << mixed;
        QTest::newRow("wide letters") << QByteArray(700, 'W');
    }
    void longTextLooksAsOneDrawingOfTheLine() {
        QFETCH(QByteArray, text);
        testenv::Machine m;
        m.w().FirstTick = 0;
        G.BannerText = text.toStdString();
        // Marking the picture as out of date makes the tick below render the text before it shows
        // the first step.
        G.BannerDirty = 0;
        m.w().Timer1_Timer();
        BannerPicture& picture = graphics().Banner;

        plat::Surface whole(picture.width(), 20);
        // Running up to and including the width covers the last partial tile when the width is not
        // a multiple of 10.
        for (int x = 0; x <= whole.width(); x += 10)
            for (int y : {0, 10}) plat::bitBlt(whole, x, y, 10, 10, m.w().surface(), 250, 430);
        whole.font() = plat::Font{"MS Sans Serif", 10, true, false};
        // The shadow goes first so that the letters cover it where the two overlap; the other
        // order would leave black pixels inside the yellow.
        whole.print(13, 3, G.BannerText, plat::QBColor(0));
        whole.print(12, 2, G.BannerText, plat::QBColor(14));

        // Width / 10 steps reach the end of the picture, and 30 more move 300 pixels, further than
        // the 280-column window, so the whole join passes through it.
        const int steps = whole.width() / 10 + 30;
        for (int step = 0; step < steps; ++step) {
            // The offset is read before the tick, because the window still shows the state that
            // the previous tick left.
            const int offset = m.w().BannerOffset;
            for (int i = 0; i < 280; ++i)
                for (int y = 0; y < 20; ++y)
                    if (m.w().surface().pixel(42 + i, 222 + y) != whole.pixel((offset + i) % whole.width(), y))
                        QFAIL(qPrintable(QString("offset %1, column %2, row %3").arg(offset).arg(i).arg(y)));
            m.w().Timer1_Timer();
        }
    }

    void bannerOffBlanksTheStripAndStops() {
        testenv::Machine m;
        // The magenta covers more than the strip, so every blanked pixel must have been painted by
        // the click, and every pixel beyond the strip must still be magenta.
        m.w().surface().fillRect(0, 210, 400, 250, plat::rgb(255, 0, 255));
        m.w().mnuBanner_Click(1);
        QVERIFY(!m.w().Timer1.enabled());
        QVERIFY(m.w().mnuBanner[1]->checked());
        QVERIFY(!m.w().mnuBanner[0]->checked());
        // The blanked strip, x 30 to 339, is wider than the picture window, x 42 to 321. Its tile
        // pattern starts at its own corner (30, 222).
        for (int x = 30; x <= 339; ++x)
            for (int y = 222; y <= 241; ++y) QVERIFY(isBackgroundTile(m.w(), x, y, 30, 222));
        for (int y = 222; y <= 241; ++y) {
            QCOMPARE(m.w().surface().pixel(29, y), plat::rgb(255, 0, 255));
            QCOMPARE(m.w().surface().pixel(340, y), plat::rgb(255, 0, 255));
        }
        for (int x = 30; x <= 339; ++x) {
            QCOMPARE(m.w().surface().pixel(x, 221), plat::rgb(255, 0, 255));
            QCOMPARE(m.w().surface().pixel(x, 242), plat::rgb(255, 0, 255));
        }
    }

    void bannerOnResumesAtTheOffset() {
        testenv::Machine m;
        runWithPicture(m.w(), 600);
        // Five intervals of 80 fit in 400, so the offset reaches 50. The 1000 that pass while the
        // banner is off must add nothing.
        plat::doEventsFor(400);
        QCOMPARE(m.w().BannerOffset, 50);
        m.w().mnuBanner_Click(1);
        plat::doEventsFor(1000);
        QCOMPARE(m.w().BannerOffset, 50);
        m.w().mnuBanner_Click(0);
        QVERIFY(m.w().mnuBanner[0]->checked());
        QVERIFY(!m.w().mnuBanner[1]->checked());
        // One full interval after switching on, exactly one step follows from the kept offset.
        plat::doEventsFor(80);
        QCOMPARE(m.w().BannerOffset, 60);
        QVERIFY(showsFrom(m.w(), 60));
    }

    void firstTickFlashesTheLightOnce() {
        testenv::Machine m;
        // The first tick takes this jackpot from 51 to 50, as checked below, so its effect can be
        // seen apart from the bells.
        G.Jackpot[0] = 51;
        plat::sound::clearRecorded();
        QCOMPARE(m.w().Timer1.interval(), 1500);
        const std::uint32_t firstDue = *m.w().Timer1.dueAt();
        // Stops one millisecond before the tick is due, so the checks pin down the moment at which
        // it fires.
        plat::doEventsFor(firstDue - plat::GetTickCount() - 1);
        QCOMPARE(m.w().FirstTick, 1);
        QCOMPARE(lightBells(), 0);
        plat::doEventsFor(1);
        QCOMPARE(m.w().FirstTick, 0);
        QCOMPARE(lightBells(), 5);
        QCOMPARE(G.Jackpot[0], 50.0f);
        // The one tick does everything: it flashes, shortens the interval from 1500 to 80 and
        // already scrolls by 10. The next 800 therefore bring ten steps, to 110, and no further
        // bells.
        QCOMPARE(m.w().Timer1.interval(), 80);
        QCOMPARE(m.w().BannerOffset, 10);
        QVERIFY(showsFrom(m.w(), 10));
        plat::doEventsFor(800);
        QCOMPARE(m.w().BannerOffset, 110);
        QCOMPARE(lightBells(), 5);
    }

    void firstTickWaitsForARestartedBanner() {
        testenv::Machine m;
        m.w().mnuBanner_Click(1);
        plat::sound::clearRecorded();
        plat::doEventsFor(5000);
        QCOMPARE(m.w().FirstTick, 1);
        m.w().mnuBanner_Click(0);
        // Switching on starts the full 1500 afresh, whatever time passed while the banner was off:
        // nothing at 1499, the flash one millisecond later.
        plat::doEventsFor(1499);
        QCOMPARE(lightBells(), 0);
        QCOMPARE(m.w().Timer1.interval(), 1500);
        plat::doEventsFor(1);
        QCOMPARE(lightBells(), 5);
        QCOMPARE(m.w().FirstTick, 0);
    }

    void themeChangeRendersTheNewTextAtTheNextStep() {
        testenv::Machine m;
        // Without this file the theme falls back to its built-in text, whose width is measured
        // below.
        m.folder().remove("BBANK.BAN");
        runWithPicture(m.w(), 600, 50);
        m.w().mnuChange_Click(1);
        // The theme change only marks the picture as out of date; the next step renders it. The
        // offset survives the change, moving on from 50 to 60.
        QCOMPARE(int(G.BannerDirty), 0);
        m.w().Timer1_Timer();
        QCOMPARE(m.w().BannerOffset, 60);
        plat::Surface probe(1, 1);
        probe.font() = plat::Font{"MS Sans Serif", 10, true, false};
        QCOMPARE(graphics().Banner.width(),
                 probe.textWidth("Welcome to Duzed uzu Zivo!") + probe.textWidth(std::string(25, ' ')));
    }

    void editWritesTheTrimmedTextAndTwentySpaces() {
        testenv::Machine m;
        const std::string saved = std::string("Lucky sevens tonight") + std::string(20, ' ');
        editBanner(m.w(), "   Lucky sevens tonight  ");
        QCOMPARE(m.folder().read("HIGH.BAN"), saved);
        QCOMPARE(G.BannerText, saved);
        QCOMPARE(int(G.BannerDirty), 0);

        // Opened again the box shows the spaces, and OK writes the same file.
        const QString shown = editBanner(m.w(), nullptr);
        QCOMPARE(shown, QString::fromStdString(saved));
        QCOMPARE(m.folder().read("HIGH.BAN"), saved);
        QVERIFY(testenv::MsgBoxes::calls().empty());
    }

    void failedSaveNamesTheFileAndKeepsTheText() {
        testenv::Machine m;
        m.folder().remove("HIGH.BAN");
        // A folder under the file's name makes the save fail for any user, root included, which
        // file permissions would not do.
        QVERIFY(QDir(QString::fromStdString(m.folder().path())).mkdir("HIGH.BAN"));  // cannot become a file
        editBanner(m.w(), "Jackpot tonight");
        const auto& calls = testenv::MsgBoxes::calls();
        QCOMPARE(int(calls.size()), 1);
        QVERIFY(QString::fromStdString(calls[0].text).contains("HIGH.BAN"));
        QCOMPARE(calls[0].icon, plat::MsgIcon::Exclamation);
        // The new text stays in use although it could not be saved, and the picture is marked for
        // redrawing just as after a successful save.
        QCOMPARE(G.BannerText, std::string("Jackpot tonight") + std::string(20, ' '));
        QCOMPARE(int(G.BannerDirty), 0);
    }

    // The edit reaches the file the player set up: through a link into another folder, which
    // stays a link, and with the file's own mode.
    void editKeepsTheFileAsItWasSetUp_data() {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("mode");
        QTest::newRow("symbolic link") << true << 0644;
        QTest::newRow("mode 600") << false << 0600;
    }
    void editKeepsTheFileAsItWasSetUp() {
        QFETCH(bool, linked);
        QFETCH(int, mode);
        testenv::Machine m;
        const QDir folder(QString::fromStdString(m.folder().path()));
        QVERIFY(folder.mkdir("mine"));
        const std::string link = m.folder().file("HIGH.BAN");
        const std::string file = linked ? m.folder().file("mine/banner.txt") : link;
        m.folder().remove("HIGH.BAN");
        m.folder().write(linked ? "mine/banner.txt" : "HIGH.BAN", "Old text");
        // The link's target is relative, so it is resolved from the folder that holds the link and
        // not from the working directory.
        if (linked) QVERIFY(::symlink("mine/banner.txt", link.c_str()) == 0);
        QVERIFY(::chmod(file.c_str(), mode_t(mode)) == 0);
        editBanner(m.w(), "New text");
        QVERIFY(testenv::MsgBoxes::calls().empty());
        QCOMPARE(m.folder().read("HIGH.BAN"), std::string("New text") + std::string(20, ' '));
        QCOMPARE(QFileInfo(QString::fromStdString(link)).isSymLink(), linked);
        struct stat st {};
        QVERIFY(::stat(file.c_str(), &st) == 0);
        // The mask keeps the permission bits and drops the file type bits that st_mode also
        // carries.
        QCOMPARE(int(st.st_mode & 07777), mode);
        // No temporary file may remain, neither beside the link nor beside its target.
        QVERIFY(!folder.exists("HIGH.BAN.new") && !folder.exists("mine/banner.txt.new"));
    }

    // A banner file the player made read-only is not replaced; the edit says so.
    void editOfAReadOnlyFileIsRefused() {
        testenv::Machine m;
        const std::string file = m.folder().file("HIGH.BAN");
        m.folder().write("HIGH.BAN", "Old text");
        // Root may write to a file whatever its mode, so the file and its folder are handed to an
        // ordinary user, for whom 0444 takes effect. Owning the folder, that user could still
        // replace the file by a rename, so the refusal has to respect the file's own mode.
        testenv::ordinary_user::own(file);
        testenv::ordinary_user::own(m.folder().path());
        QVERIFY(::chmod(file.c_str(), 0444) == 0);
        const auto refusedWithAMessage = testenv::ordinary_user::run(m.folder().path(), [&m] {
            editBanner(m.w(), "New text");
            const auto& calls = testenv::MsgBoxes::calls();
            return calls.size() == 1 && calls[0].text.find("HIGH.BAN") != std::string::npos;
        });
        // An empty result means the steps could not run as that user, which differs from a result
        // of false: the first skips the test, the second fails it.
        if (!refusedWithAMessage) QSKIP("no ordinary user can work in the test folder here");
        QVERIFY(*refusedWithAMessage);
        QCOMPARE(m.folder().read("HIGH.BAN"), std::string("Old text"));
        struct stat st {};
        QVERIFY(::stat(file.c_str(), &st) == 0);
        QCOMPARE(int(st.st_mode & 07777), 0444);
    }

    // Keys reach the box from the open; Enter presses "&OK", Ctrl+Enter breaks the line.
    void enterInTheBoxPressesOk_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QByteArray>("saved");
        const QByteArray spaces(20, ' ');
        // No key moves the cursor or types here, so the text the dialog opened with is saved,
        // followed by the 20 spaces.
        QTest::newRow("Enter at the open") << "enter" << "Welcome to Zephran Slots!" + spaces;
        QTest::newRow("typed, then Enter") << "end type enter" << "Welcome to Zephran Slots! Win" + spaces;
        QTest::newRow("Ctrl+Enter, typed, Enter") << "end ctrl-enter type enter" << "Welcome to Zephran Slots!\r\n Win" + spaces;
    }
    void enterInTheBoxPressesOk() {
        QFETCH(QString, steps);
        QFETCH(QByteArray, saved);
        testenv::Machine m;
        bool closed = false, iconless = false;
        testenv::OnModal drive([&](QWidget* shown) {
            auto* dialog = qobject_cast<CustomBanner*>(shown);
            QVERIFY(dialog);
            const QImage icon = dialog->windowIcon().pixmap(16, 16).toImage();
            // A null image would leave the loops with nothing to check, so it counts as a failure.
            // The dialog must carry an icon whose every pixel is fully transparent.
            iconless = !icon.isNull();
            for (int y = 0; y < icon.height(); ++y)
                for (int x = 0; x < icon.width(); ++x) iconless = iconless && qAlpha(icon.pixel(x, y)) == 0;
            for (const QString& step : steps.split(' ')) {
                if (step == "end") dialog->Text1->moveCursor(QTextCursor::End);
                // The keys go to whichever widget has the focus, not to Text1 by name, so this
                // also shows that the box has the focus from the opening.
                if (step == "type") QTest::keyClicks(QApplication::focusWidget(), " Win");
                if (step == "ctrl-enter") testenv::pressKey(Qt::Key_Return, Qt::ControlModifier);
                if (step == "enter") testenv::pressKey(Qt::Key_Return);
            }
            // Read before the driver returns, so it records that Enter itself closed the dialog.
            closed = !dialog->isVisible();
        });
        m.w().mnuBannerText_Click();
        QVERIFY(drive.ran());
        QVERIFY(closed);
        QVERIFY(iconless);  // not even the machine's icon
        QCOMPARE(QByteArray::fromStdString(m.folder().read("HIGH.BAN")), saved);
    }

    // 7365 x 2250 twips are the drawing area as it shows, fixed, with both controls inside.
    void dialogShowsAtItsSizeWithBothControlsInside() {
        testenv::Machine m;
        testenv::OnModal look([&](QWidget* shown) {
            auto* dialog = qobject_cast<CustomBanner*>(shown);
            QVERIFY(dialog);
            // At 15 twips to the pixel, 7365 / 15 = 491 and 2250 / 15 = 150.
            QCOMPARE(dialog->size(), QSize(491, 150));
            QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
            QCOMPARE(testenv::controlsPastTheirEdge(*dialog), std::vector<QWidget*>{});
            dialog->Command1->click();
        });
        m.w().mnuBannerText_Click();
        QVERIFY(look.ran());
    }

    // However long the file, the banner holds its first 65,555 characters: the longest text the
    // box holds, 65,535, with the 20 spaces after it. The longest edit reads back whole.
    void bannerTextsAreBounded() {
        // The folder is filled before the Machine takes it over, because the banner file is read
        // while the Machine is being built.
        auto folder = std::make_unique<testenv::ProgramFolder>();
        folder->write("HIGH.BAN", std::string(1000000, 'x'));
        testenv::Machine m(std::move(folder));
        QCOMPARE(G.BannerText, std::string(65555, 'x'));
        editBanner(m.w(), std::string(70000, 'z').c_str());
        const std::string longest = std::string(65535, 'z') + std::string(20, ' ');
        QCOMPARE(m.folder().read("HIGH.BAN"), longest);
        // Choosing the theme again reads the file back. The 65,555 characters just fit the reading
        // limit, so none of the 20 spaces is lost.
        m.w().mnuChange_Click(0);
        QCOMPARE(G.BannerText, longest);

        CustomBanner dialog(&m.w());
        dialog.Text1->setPlainText(QString(70000, 'y'));
        QCOMPARE(dialog.Text1->toPlainText().size(), 65535);
        // A line end counts two, as in the file, and is never split.
        dialog.Text1->setPlainText(QString("ab\n").repeated(30000));
        const std::string banner = boxToBanner(dialog.Text1->toPlainText());
        // Each line takes four bytes with its two-byte end: 16,383 lines make 65,532, and "ab"
        // brings that to 65,534. One byte is left, too few for another line end, so the text stops
        // there.
        QCOMPARE(banner.size(), std::size_t(65534));
        QCOMPARE(banner.substr(0, 8), std::string("ab\r\nab\r\n"));
        dialog.Text1->setPlainText("short");
        QCOMPARE(dialog.Text1->toPlainText(), QString("short"));
    }

    // On a full disk the edit fails with a message naming the file, which keeps its old text.
    void editOnAFullDiskKeepsTheOldFile() {
        testenv::Machine m;
        testenv::SmallDisk disk;
        if (!disk.mounted()) QSKIP("mounting a small disk needs root");
        // The program folder is switched only after the Machine has started, so the start uses the
        // ordinary folder and only the edit meets the full disk.
        plat::setAppPath(disk.path());
        disk.write("HIGH.BAN", "Old text");
        // The old file has to be in place before the remaining space is used up. The 9000 bytes of
        // the edit then need far more room than its 8 bytes held.
        disk.fill();
        editBanner(m.w(), std::string(9000, 'n').c_str());
        const auto& calls = testenv::MsgBoxes::calls();
        QCOMPARE(int(calls.size()), 1);
        QVERIFY(QString::fromStdString(calls[0].text).contains(QString::fromStdString(disk.file("HIGH.BAN"))));
        QCOMPARE(disk.read("HIGH.BAN"), std::string("Old text"));
    }

    void dialogTakesAndGivesTheText_data() {
        QTest::addColumn<QByteArray>("banner");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QByteArray>("result");
        const QByteArray spaces(20, ' ');
        QTest::newRow("plain") << QByteArray("Welcome!") << "Welcome!" << QByteArray("  Hi there ") << "Hi there" + spaces;
        // The banner keeps line ends as two bytes, the box as a single newline; the text is
        // converted on the way in and again on the way out.
        QTest::newRow("two lines") << QByteArray("One\r\nTwo") << "One\nTwo" << QByteArray("One\nTwo") << "One\r\nTwo" + spaces;
        QTest::newRow("Latin-1") << QByteArray("Caf\xe9") << QString::fromLatin1("Caf\xe9") << QByteArray(" Caf\xe9 ")
                                 << "Caf\xe9" + spaces;
        // Blanks alone are trimmed to nothing, and the 20 spaces are still added, so the result is
        // never empty.
        QTest::newRow("empty") << QByteArray("") << "" << QByteArray("    ") << spaces;
    }
    void dialogTakesAndGivesTheText() {
        QFETCH(QByteArray, banner);
        QFETCH(QString, box);
        QFETCH(QByteArray, typed);
        QFETCH(QByteArray, result);
        testenv::Machine m;
        // Has to be set before the dialog is constructed, since the constructor fills the box from
        // it.
        G.BannerText = banner.toStdString();
        CustomBanner dialog(&m.w());
        QCOMPARE(dialog.windowTitle(), QString("Change the Banner Text"));
        QCOMPARE(dialog.Command1->text(), QString("&OK"));
        QVERIFY(dialog.Command1->isDefault());
        QCOMPARE(dialog.Text1->toPlainText(), box);
        dialog.Text1->setPlainText(QString::fromLatin1(typed));
        // A dialog that was never shown also counts as hidden, so it is shown first; otherwise the
        // check after the click would prove nothing.
        dialog.show();
        dialog.Command1_Click();
        QVERIFY(dialog.isHidden());
        // The dialog hands its result over in G.NewBannerText; writing the file is left to the
        // menu handler, which this test does not call.
        QCOMPARE(QByteArray::fromStdString(G.NewBannerText), result);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(BannerTest)
#include "test_banner.moc"
