// The product catalogue: entry 3 at opening, icon and caption clicks, the pane handing the
// focus to "&OK", the layout of the entries, and closing.
#include "catalog.h"
#include "testenv.h"

#include <QPlainTextEdit>
#include <QStyleHints>
#include <QtTest>
#include <functional>

using namespace zephran;

namespace {

QString pane(const std::string& crlfText) { return QString::fromLatin1(crlfText.c_str()).replace("\r\n", "\n"); }

bool runCatalog(Slots& w, const std::function<void(Catalog&)>& steps) {
    testenv::OnModal driver([&](QWidget* shown) {
        auto* catalog = dynamic_cast<Catalog*>(shown);
        QVERIFY(catalog);
        steps(*catalog);
    });
    w.mnuCatalog_Click();
    return driver.ran();
}

// The caret is as tall as its line, so the top row of its rectangle, above the capitals,
// holds only the pane's background unless the caret is drawn.
bool showsCaret(QPlainTextEdit& pane) {
    const QImage shown = pane.viewport()->grab().toImage();
    const QRect caret = pane.cursorRect();
    const QRgb background = shown.pixel(caret.left() + 30, caret.top());
    for (int x = caret.left() - 1; x <= caret.right() + 1; ++x)
        if (shown.valid(x, caret.top()) && shown.pixel(x, caret.top()) != background) return true;
    return false;
}

void verifyShows(Catalog& d, int entry) {
    QCOMPARE(d.Label2->text(), QString::fromStdString(catalogCaption(entry)));
    QCOMPARE(d.Text1->toPlainText(), pane(catalogDescription(entry)));
}

}  // namespace

class CatalogTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnEntryThree() {
        testenv::Machine m;
        QVERIFY(runCatalog(m.w(), [](Catalog& d) {
            QCOMPARE(QString::fromStdString(d.caption()), QString("The Veltrane Software Product Catalog"));
            QCOMPARE(d.Label2->text(), QString("Zephran Slots"));
            verifyShows(d, 3);
            QVERIFY(!d.windowIcon().isNull());
            d.Label1_Click(9);
            d.Command1_Click();
            QVERIFY(!d.isVisible());
        }));
        QVERIFY(runCatalog(m.w(), [](Catalog& d) {
            verifyShows(d, 3);
            d.Command1->click();
        }));
    }

    void iconAndCaptionClicksShowTheEntry_data() {
        QTest::addColumn<int>("entry");
        for (int i = 0; i < CatalogEntries; ++i) QTest::newRow(catalogCaption(i).c_str()) << i;
    }
    void iconAndCaptionClicksShowTheEntry() {
        QFETCH(int, entry);
        testenv::Machine m;
        Catalog d(&m.w());
        d.Form_Load();
        d.Image1[std::size_t(entry)]->onClick();
        verifyShows(d, entry);
        d.Image1_Click(entry == 0 ? 1 : 0);
        d.Label1[std::size_t(entry)]->onClick();
        verifyShows(d, entry);
        d.Label1_Click(entry);
        verifyShows(d, entry);
    }

    void paneHandsTheFocusToOk() {
        testenv::Machine m;
        QVERIFY(runCatalog(m.w(), [](Catalog& d) {
            d.Text1->setFocus();
            QVERIFY(d.Command1->hasFocus());
            QTest::mouseClick(d.Text1->viewport(), Qt::LeftButton);
            QVERIFY(d.Command1->hasFocus());
            QTest::keyClick(d.Command1, Qt::Key_Space);
            QVERIFY(!d.isVisible());
        }));
    }

    // The pane never shows a caret: not at the opening, nor after a click on it. A caret that
    // does not blink shows whenever the pane's text thinks it has the focus.
    void paneShowsNoCaret() {
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        testenv::Machine m;
        QVERIFY(runCatalog(m.w(), [](Catalog& d) {
            QVERIFY(d.Command1->hasFocus());
            QVERIFY2(!showsCaret(*d.Text1), "at the opening");
            QTest::mouseClick(d.Text1->viewport(), Qt::LeftButton, {}, QPoint(200, 60));
            QVERIFY(d.Command1->hasFocus());
            QVERIFY2(!showsCaret(*d.Text1), "after a click");
            d.Command1->click();
        }));
    }

    void captionsAndIcons_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("caption");
        const char* captions[CatalogEntries] = {
            "Baccarat Royale", "Keno Fever",    "Pai Gow Parlor", "Zephran Slots",   "Video Poker Bar",
            "Craps Table",     "Roulette Wheel", "Bingo Hall",    "Solitaire Suite", "Blackjack Pro",
            "Hearts",          "Mahjong Tiles", "Dominoes",       "Lottery Picks"};
        for (int i = 0; i < CatalogEntries; ++i) QTest::newRow(captions[i]) << i << captions[i];
    }
    void captionsAndIcons() {
        QFETCH(int, entry);
        QFETCH(QString, caption);
        testenv::Machine m;
        Catalog d(&m.w());
        QCOMPARE(d.Label1[std::size_t(entry)]->text(), caption);
        QCOMPARE(d.Image1[std::size_t(entry)]->picture().size(), QSize(32, 32));
        // The caption sits centred below its icon.
        const QRect icon = d.Image1[std::size_t(entry)]->geometry();
        const QRect label = d.Label1[std::size_t(entry)]->geometry();
        QCOMPARE(icon.size(), QSize(32, 32));
        QCOMPARE(label.top(), icon.top() + 32);
        QVERIFY(qAbs(label.center().x() - icon.center().x()) <= 8);
        // The caption shows whole in its box, wrapped at blanks only.
        const auto* box = d.Label1[std::size_t(entry)];
        const QRect needed = QFontMetrics(box->font()).boundingRect(QRect(0, 0, box->width(), 1000),
                                                                     Qt::AlignHCenter | Qt::TextWordWrap, box->text());
        QVERIFY2(needed.width() <= box->width() && needed.height() <= box->height(),
                 qPrintable(QString("needs %1 x %2").arg(needed.width()).arg(needed.height())));
        // Two or three paragraphs.
        const int paragraphs = int(QString::fromStdString(catalogDescription(entry)).split("\r\n\r\n").size());
        QVERIFY(paragraphs >= 2 && paragraphs <= 3);
    }

    // 9495 x 6975 twips are the drawing area as it shows, fixed. Entry 6's caption box alone
    // reaches past it, and its lower 8 pixels are cut at the edge.
    void showsAtItsSizeCuttingOnlyEntrySixCaption() {
        testenv::Machine m;
        QVERIFY(runCatalog(m.w(), [](Catalog& d) {
            QCOMPARE(d.size(), QSize(633, 465));
            QCOMPARE(d.minimumSize(), d.maximumSize());
            QCOMPARE(testenv::controlsPastTheirEdge(d), std::vector<QWidget*>{d.Label1[6]});
            QCOMPARE(d.Label1[6]->geometry().bottom() + 1 - d.height(), 8);
            QCOMPARE(d.Label1[6]->visibleRegion().boundingRect().height(), d.Label1[6]->height() - 8);
            d.Command1_Click();
        }));
    }

    // The bottom row runs 0, 1, 2, 5, 6, 7, 10 from the left; the right-hand column 3, 4, 9,
    // 8, 11, 12, 13 from the top.
    void entriesRunAlongTheBottomAndDownTheRight() {
        testenv::Machine m;
        Catalog d(&m.w());
        const int row[] = {0, 1, 2, 5, 6, 7, 10};
        const int column[] = {3, 4, 9, 8, 11, 12, 13};
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(d.Image1[std::size_t(row[i])]->y(), 392);
            QCOMPARE(d.Image1[std::size_t(column[i])]->x(), 576);
            if (i > 0) {
                QVERIFY(d.Image1[std::size_t(row[i])]->x() > d.Image1[std::size_t(row[i - 1])]->x());
                QVERIFY(d.Image1[std::size_t(column[i])]->y() > d.Image1[std::size_t(column[i - 1])]->y());
            }
        }
    }
};

QTEST_MAIN(CatalogTest)
#include "test_catalog.moc"
