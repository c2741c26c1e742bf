// The about box: its caption per theme, the name line, the three pages, and a fresh start on
// the Program page at every opening.
#include "about.h"
#include "graphics.h"
#include "infotext.h"
#include "state.h"
#include "testenv.h"

#include <QtTest>
#include <functional>

using namespace zephran;

namespace {

// The box's plain text uses single line feeds, while the source texts end lines with CR LF.
QString pane(const std::string& crlfText) { return QString::fromLatin1(crlfText.c_str()).replace("\r\n", "\n"); }

// The driver must exist before the click, which does not return until the box is closed. A failed
// check in the steps leaves only the lambda: the failure is recorded, but ran() is still true and
// the calling test goes on.
bool runAbout(Slots& w, const std::function<void(About&)>& steps) {
    testenv::OnModal driver([&](QWidget* shown) {
        // A null widget, when no dialog is showing, fails here as well as a dialog of another
        // type.
        auto* about = dynamic_cast<About*>(shown);
        QVERIFY(about);
        steps(*about);
    });
    w.mnuAbout_Click();
    return driver.ran();
}

// Keeps empty entries, so a gap between blocks is an element "" and a closing line break would add
// one more.
QStringList lines(const std::string& text) { return QString::fromLatin1(text.c_str()).split("\r\n"); }

}  // namespace

// Tests that need the box on screen go through runAbout; the others build an About and call
// Form_Load themselves, with no event loop. Each test function starts a Machine of its own, except
// the two that look only at the texts.
class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void captionNamesTheThemeInPlay_data() {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Zephran") << 0 << "About Zephran Slots";
        QTest::newRow("Duzed uzu Zivo") << 1 << "About Duzed uzu Zivo";
        QTest::newRow("Dizid aru Dodaruv") << 2 << "About Dizid aru Dodaruv";
        QTest::newRow("Zidoziraradur Ovodo") << 3 << "About Zidoziraradur Ovodo";
    }
    void captionNamesTheThemeInPlay() {
        QFETCH(int, theme);
        QFETCH(QString, caption);
        testenv::Machine m;
        m.w().mnuChange_Click(theme);
        QVERIFY(runAbout(m.w(), [&](About& d) {
            QCOMPARE(QString::fromStdString(d.caption()), caption);
            // The name line is the same for all four themes; only the caption follows the theme.
            // Its 17 characters keep it at 12 points.
            QCOMPARE(d.label1->text(), QString("Zephran Slots 1.2"));
            QCOMPARE(d.label1->font(), plat::formFont("MS Sans Serif", 12, true));
            QCOMPARE(d.AboutIcon[0]->picture(), graphics().Icon.image());
            QCOMPARE(d.AboutIcon[1]->picture(), graphics().Icon.image());
            QVERIFY(!d.windowIcon().isNull());
            // Index 3 closes the box, while 0 to 2 choose a page.
            d.Command2_Click(3);
        }));
    }

    // The limit is twenty characters, version included: 16 + 4 = 20 stays at 12 points, 17 + 4 =
    // 21 drops to 8. The last row has 22 characters, but 19 without its leading spaces, so it
    // keeps 12.
    void longNameLineIsShownInEightPoint_data() {
        QTest::addColumn<QString>("product");
        QTest::addColumn<double>("points");
        QTest::newRow("twenty characters") << "Zephran Slots 95" << 12.0;  // & " 1.2"
        QTest::newRow("twenty-one characters") << "Zephran Slots 950" << 8.0;
        QTest::newRow("leading spaces do not count") << "   Zephran Slots 9" << 12.0;
    }
    void longNameLineIsShownInEightPoint() {
        QFETCH(QString, product);
        QFETCH(double, points);
        testenv::Machine m;
        // Set after the machine's start-up, which sets the shared state, and before Form_Load, so
        // that the box is loaded with this name.
        G.ProductName = product.toStdString();
        About d(&m.w());
        d.Form_Load();
        QCOMPARE(d.label1->font(), plat::formFont("MS Sans Serif", points, true));
    }

    void pageButtonsReplaceThePane() {
        testenv::Machine m;
        About d(&m.w());
        d.Form_Load();
        QCOMPARE(d.Text1->toPlainText(), pane(G.AboutText));
        d.Command2_Click(1);
        QCOMPARE(d.Text1->toPlainText(), pane(contactText()));
        d.Command2_Click(2);
        QCOMPARE(d.Text1->toPlainText(), pane(webText()));
        // Going back to page 0 shows that a page replaces the text rather than adding to it.
        d.Command2_Click(0);
        QCOMPARE(d.Text1->toPlainText(), pane(G.AboutText));
    }

    // Keys from the open: the focus starts in the page box, where Enter presses "&OK"; Tab
    // leads on to the page buttons, and Enter presses the one with the focus.
    void keysInTheOpenBox_data() {
        // Tabs are counted from the page box: two reach Company (page 1), three Internet (page 2),
        // four OK. Rows that close the box expect page 0, as no page button was pressed.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("page");
        QTest::newRow("Enter at the open") << "enter" << true << 0;
        QTest::newRow("typing, then Enter") << "type enter" << true << 0;
        QTest::newRow("Tab to Company, Enter") << "tab tab enter" << false << 1;
        QTest::newRow("Tab to Internet, Enter") << "tab tab tab enter" << false << 2;
        QTest::newRow("Tab to OK, Enter") << "tab tab tab tab enter" << true << 0;
    }
    void keysInTheOpenBox() {
        QFETCH(QString, steps);
        QFETCH(bool, closed);
        QFETCH(int, page);
        testenv::Machine m;
        // Starts as true, so a row that expects a closed box fails if the steps break off early.
        bool visibleAfter = true;
        QString shown;
        QVERIFY(runAbout(m.w(), [&](About& d) {
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d.Text1));
            for (const QString& step : steps.split(' ')) {
                if (step == "tab") testenv::pressKey(Qt::Key_Tab);
                // keyClicks sends letters with their text, which the events of pressKey do not
                // carry.
                if (step == "type") QTest::keyClicks(QApplication::focusWidget(), "abc");
                if (step == "enter") testenv::pressKey(Qt::Key_Return);
            }
            // Must be read inside the steps: OnModal hides a box left open as soon as they return,
            // and it would then look closed in every row.
            visibleAfter = d.isVisible();
            shown = d.Text1->toPlainText();
        }));
        QCOMPARE(!visibleAfter, closed);
        const std::string pages[3] = {G.AboutText, contactText(), webText()};
        // Left out after typing, as the typed letters may have changed the pane.
        if (!steps.contains("type")) QCOMPARE(shown, pane(pages[page]));
        // A line break at the end would mean that Enter went into the text instead of pressing a
        // button.
        QVERIFY(!shown.endsWith("\n"));
    }

    // 6540 x 4695 twips are the drawing area as it shows, fixed, with every control inside.
    void showsAtItsSizeWithEveryControlInside() {
        testenv::Machine m;
        QVERIFY(runAbout(m.w(), [](About& d) {
            // At 15 twips to the pixel, 6540 / 15 = 436 and 4695 / 15 = 313.
            QCOMPARE(d.size(), QSize(436, 313));
            QCOMPARE(d.minimumSize(), d.maximumSize());
            // The frame ends at 328 + 105 = 433 across and 8 + 297 = 305 down, just inside the 436
            // x 313 area.
            QCOMPARE(d.Frame2->geometry(), QRect(328, 8, 105, 297));
            QCOMPARE(testenv::controlsPastTheirEdge(d), std::vector<QWidget*>{});
            d.Command2_Click(3);
        }));
    }

    // Both openings use one machine, so a page remembered from the first, left on page 2, would
    // show in the second.
    void everyOpeningStartsOnTheProgramPage() {
        testenv::Machine m;
        QVERIFY(runAbout(m.w(), [](About& d) {
            d.Command2_Click(2);
            d.Command2_Click(3);
            QVERIFY(!d.isVisible());
        }));
        QVERIFY(runAbout(m.w(), [](About& d) {
            QCOMPARE(d.Text1->toPlainText(), pane(G.AboutText));
            d.Command2[3]->click();
        }));
    }

    // Name and address a line each, the three numbers, the e-mail heading and three
    // accounts indented by three spaces, with empty lines between the blocks.
    void contactTextLayout() {
        const QStringList l = lines(contactText());
        QCOMPARE(l.first(), QString("Veltrane Software"));
        // indexOf gives -1 when there is no empty line, which the next check catches before the
        // index is used.
        const int firstGap = int(l.indexOf(""));
        QVERIFY(firstGap >= 3);
        for (int i = firstGap + 1; i <= firstGap + 3; ++i) {
            QVERIFY(QRegularExpression("^[A-Za-z ]+:\\t\\t?\\S.*555").match(l[i]).hasMatch());
        }
        QCOMPARE(l[firstGap + 4], QString(""));
        // With the first gap at index 4, the numbers are at 5 to 7, a gap at 8, the heading at 9
        // and the accounts at 10 to 12: 13 lines, or 4 + 9. A line break at the very end would
        // make it 14.
        QCOMPARE(l.size(), firstGap + 9);
        QVERIFY(!l[firstGap + 5].startsWith(' '));
        for (int i = firstGap + 6; i < l.size(); ++i) {
            // Exactly three spaces, a name without tabs, then one or more tabs and the address.
            QVERIFY(QRegularExpression("^   \\S[^\\t]*\\t+\\S+@example\\.(com|net)$").match(l[i]).hasMatch());
        }
    }

    void webTextLayout() {
        const QStringList l = lines(webText());
        // Three entries also rule out a closing line break, which would give a fourth, empty one.
        QCOMPARE(l.size(), 3);
        QVERIFY(!l[0].isEmpty());
        QCOMPARE(l[1], QString(""));
        QVERIFY(QRegularExpression("^     www\\.example\\.com/\\S+$").match(l[2]).hasMatch());
    }
};

// Creates the QApplication that the widgets need. The moc file is included below because the
// Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(AboutTest)
#include "test_about.moc"
