// The tables' "&Credit" question and sound icon.
#include "kezzoenv.h"
#include "state.h"
#include "tablebuttons.h"

#include <QtTest>

using namespace kezzo;

// Each test builds its own CardTables before it sets G, so no credits, sound setting or message
// boxes are meant to carry over from one test to the next.
class TableButtonsTest : public QObject {
    Q_OBJECT
private slots:
    void extraCreditsOnYesOnly_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<qint64>("credits");
        QTest::addColumn<qint64>("borrowed");
        // Yes adds the 100 to both sums: 75 + 100 = 175 credits, with 100 borrowed. No leaves 75
        // credits and nothing borrowed.
        QTest::newRow("yes") << int(plat::MsgResult::Yes) << qint64(175) << qint64(100);
        QTest::newRow("no") << int(plat::MsgResult::No) << qint64(75) << qint64(0);
    }
    void extraCreditsOnYesOnly() {
        QFETCH(int, answer);
        QFETCH(qint64, credits);
        QFETCH(qint64, borrowed);
        testenv::CardTables tables;
        G.Credits = 75;
        // Queued before the call, because a box without a queued answer gets OK, which is neither
        // of the two choices tested here.
        testenv::MsgBoxes::answerNext(plat::MsgResult(answer));
        QCOMPARE(OfferExtraCredits(), answer == int(plat::MsgResult::Yes));
        QCOMPARE(qint64(G.Credits), credits);
        QCOMPARE(qint64(G.Borrowed), borrowed);
        // at() throws when no box was shown, where a plain index would read past the end of an
        // empty list.
        const auto& box = testenv::MsgBoxes::calls().at(0);
        QCOMPARE(box.text, std::string("You currently have 75 credits.  Would you like to add an extra 100 credits to your bank?"));
        QCOMPARE(box.title, std::string("Add Credits"));
        QCOMPARE(box.buttons, plat::MsgButtons::YesNo);
        QCOMPARE(box.icon, plat::MsgIcon::Information);
    }

    void creditLinesAndNegativeCredits() {
        testenv::CardTables tables;
        G.Credits = -7;
        // The two lines differ in spacing: two spaces after the colon here, one in the line after
        // an offer.
        QCOMPARE(CreditLine(), std::string("Credits:  -7"));
        QCOMPARE(CreditLineAfterOffer(), std::string("Credits: -7"));
        G.Credits = 40000;  // past the old 16-bit bank, no wrap
        QCOMPARE(CreditLine(), std::string("Credits:  40000"));
    }

    void soundIconSaysWhichWay() {
        testenv::CardTables tables;
        ToggleSound();
        QCOMPARE(G.SoundOn, 0);
        ToggleSound();
        QCOMPARE(G.SoundOn, 1);
        const auto& calls = testenv::MsgBoxes::calls();
        // Checked before the texts are read: a failed QCOMPARE leaves the function, so calls[1] is
        // not reached with fewer than two boxes.
        QCOMPARE(calls.size(), std::size_t(2));
        QCOMPARE(calls[0].text, std::string("Sound Now Off"));
        QCOMPARE(calls[1].text, std::string("Sound Now On"));
        QCOMPARE(calls[0].title, std::string("Sound On/Off"));
        QCOMPARE(calls[0].icon, plat::MsgIcon::Information);
    }
};

QTEST_MAIN(TableButtonsTest)
#include "test_tablebuttons.moc"
