// The card tables' about box: built afresh on the Program page, its name line, its pages, "&OK"
// at Enter, and the title screen's pane reset before it opens.
#include "about.h"
#include "aboutbox.h"
#include "kezzoenv.h"
#include "opening.h"
#include "state.h"

#include <QtTest>
#include <functional>

using namespace kezzo;

namespace {
// The edit's plain text separates lines with a bare "\n", so the expected text is brought to that
// form: "a\r\nb" becomes "a\nb".
QString pane(const std::string& crlfText) { return QString::fromLatin1(crlfText.c_str()).replace("\r\n", "\n"); }

// The driver has to exist before the click, because the steps run on the box while it is shown and
// ran() is read only once the click has returned. A failing QVERIFY in the lambda leaves just the
// lambda, so the steps are skipped for a widget of another type.
bool runAbout(Opening& title, const std::function<void(plat::AboutBox&)>& steps) {
    testenv::OnModal driver([&](QWidget* shown) {
        auto* about = dynamic_cast<plat::AboutBox*>(shown);
        QVERIFY(about);
        steps(*about);
    });
    title.cmdCatalog_Click();
    return driver.ran();
}
}  // namespace

class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheProgramPageAfterResettingThePane() {
        testenv::CardTables tables;
        Opening title;
        title.show();
        title.Form_Load();
        // Moves the title screen on first, so the Label1 and Text1 checks see what
        // cmdCatalog_Click put there. They run while the box is open, which proves the reset comes
        // before it.
        title.cmdManual_Click();
        QVERIFY(runAbout(title, [&](plat::AboutBox& about) {
            QCOMPARE(title.Label1->caption(), std::string("About the Kezzo Card Games"));
            QCOMPARE(title.Text1->toPlainText(), pane(WelcomeText()));
            QCOMPARE(QString::fromStdString(about.caption()), QString("About Kezzo Video Poker and Blackjack"));
            QCOMPARE(about.label1->text(), QString("Kezzo Video Poker and Blackjack 4.1"));
            QCOMPARE(about.label1->font(), plat::formFont("MS Sans Serif", 8, true));
            QCOMPARE(about.Text1->toPlainText(), pane(G.AboutText));
            QCOMPARE(about.Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QVERIFY(!(about.windowFlags() & Qt::WindowCloseButtonHint));
            // 6540 x 4695 twips inside the border, with the frames where they were placed.
            QCOMPARE(about.size(), QSize(436, 313));
            // Equal limits mean the user cannot resize the box.
            QCOMPARE(about.minimumSize(), about.maximumSize());
            QCOMPARE(about.Frame2->geometry(), QRect(328, 8, 105, 297));
            QCOMPARE(testenv::controlsPastTheirEdge(about), std::vector<QWidget*>{});
            about.Command2_Click(1);
            QCOMPARE(about.Text1->toPlainText(), pane(ContactText()));
            about.Command2_Click(2);
            QCOMPARE(about.Text1->toPlainText(), pane(WebText()));
            about.Command2_Click(0);
            QCOMPARE(about.Text1->toPlainText(), pane(G.AboutText));
            // Leaves the box on the Contact page, so a reused box would fail the first check of
            // the next opening.
            about.Command2_Click(1);
        }));
        // Built afresh: the next opening is on the Program page again.
        QVERIFY(runAbout(title, [&](plat::AboutBox& about) {
            QCOMPARE(about.Text1->toPlainText(), pane(G.AboutText));
            // The key goes to the text box, not to the button: Enter must close the box from there
            // too.
            QTest::keyClick(about.Text1, Qt::Key_Return);
            QVERIFY(!about.isVisible());
        }));
        QCOMPARE(title.Label1->caption(), std::string("About the Kezzo Card Games"));
        title.hide();
    }

    void enterAtTheOpenPressesOk() {
        testenv::CardTables tables;
        Opening title;
        title.show();
        title.Form_Load();
        QVERIFY(runAbout(title, [&](plat::AboutBox& about) {
            // Sends the key to whichever widget holds the focus at the open, without choosing one.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!about.isVisible());
        }));
        title.hide();
    }

    void contactAndWebPagesAreLaidOutAsLines() {
        testenv::CardTables tables;
        const QStringList contact = QString::fromStdString(ContactText()).split("\r\n");
        // On a string list this matches a whole element, so it asks for a blank line.
        QVERIFY(contact.contains(""));
        QVERIFY(contact.filter("\t").size() >= 6);
        // Exactly three spaces of indent, since a fourth would fail the \S.
        QVERIFY(contact.filter(QRegularExpression("^   \\S")).size() == 3);
        const QStringList web = QString::fromStdString(WebText()).split("\r\n");
        QCOMPARE(web.size(), 3);
        QVERIFY(web[1].isEmpty());
        // Exactly five spaces of indent.
        QVERIFY(web[2].startsWith("     ") && !web[2].startsWith("      "));
    }
};

QTEST_MAIN(AboutTest)
#include "test_about.moc"
