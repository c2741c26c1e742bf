// Blackjack scoring without a window: points, the ace rule, the dealer's drawing rule, card places
// and the split result line.
#include "bj_rules.h"
#include "deck.h"

#include <QtTest>

using namespace kezzo;

// Checks the blackjack rule functions against tables of hands and expected results. Qt Test pairs
// a slot with the one of the same name ending in _data: the data slot declares typed columns and
// named rows, then the test slot runs once per row. A QFETCH has to match its addColumn in name
// and type, which shows only at run time.
class BlackjackRulesTest : public QObject {
    Q_OBJECT
private slots:
    void cardPointsOfBothDecks_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("points");
        QTest::newRow("ace of clubs") << 1 << 11;
        QTest::newRow("ace of the second deck") << 53 << 11;
        QTest::newRow("ten of spades") << 49 << 10;
        // Codes run 13 to a suit, so 24 is 13 + 11, a jack; 104 is 52 + 52, the last card of the
        // second deck.
        QTest::newRow("jack of hearts") << 24 << 10;
        QTest::newRow("king of spades, second deck") << 104 << 10;
        QTest::newRow("five of diamonds") << 31 << 5;
        QTest::newRow("two of the second deck") << 54 << 2;
    }
    void cardPointsOfBothDecks() {
        QFETCH(int, code);
        QFETCH(int, points);
        QCOMPARE(CardPoints(code), points);
    }

    void aceRuleCountsAcesAsOneOnlyWhileOver21_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("softAces");
        QTest::addColumn<int>("newTotal");
        QTest::addColumn<int>("newSoft");
        QTest::addColumn<bool>("changed");
        QTest::newRow("soft 18 stays") << 18 << 1 << 18 << 1 << false;
        QTest::newRow("soft 21 stays") << 21 << 1 << 21 << 1 << false;
        QTest::newRow("ace-seven and a nine") << 27 << 1 << 17 << 0 << true;
        // Both aces stand at 11, so one step is not enough: 32 - 10 = 22 is still over 21, and 22
        // - 10 = 12 leaves no soft ace. The pair of aces stops after one step.
        QTest::newRow("soft 21 and an ace") << 32 << 2 << 12 << 0 << true;
        QTest::newRow("pair of aces") << 22 << 2 << 12 << 1 << true;
        QTest::newRow("hard 22 is bust") << 22 << 0 << 22 << 0 << false;
    }
    void aceRuleCountsAcesAsOneOnlyWhileOver21() {
        QFETCH(int, total);
        QFETCH(int, softAces);
        QFETCH(int, newTotal);
        QFETCH(int, newSoft);
        QFETCH(bool, changed);
        // The call rewrites total and softAces in place, so it has to come before the comparisons
        // that read them.
        QCOMPARE(ApplyAceRule(total, softAces), changed);
        QCOMPARE(total, newTotal);
        QCOMPARE(softAces, newSoft);
    }

    void dealerHitsSoft17UnlessHandTwoBusted_data() {
        QTest::addColumn<int>("dealer");
        QTest::addColumn<int>("soft");
        QTest::addColumn<int>("player");
        QTest::addColumn<bool>("draws");
        QTest::newRow("16") << 16 << 0 << 18 << true;
        QTest::newRow("hard 17") << 17 << 0 << 18 << false;
        QTest::newRow("soft 17") << 17 << 1 << 18 << true;
        QTest::newRow("soft 17, player 21") << 17 << 1 << 21 << true;
        // A busted hand two stops only the draw on soft 17: 12 against 25 below still draws.
        QTest::newRow("soft 17, hand two busted") << 17 << 1 << 22 << false;
        QTest::newRow("soft 18") << 18 << 1 << 18 << false;
        QTest::newRow("12 against a bust") << 12 << 0 << 25 << true;
    }
    void dealerHitsSoft17UnlessHandTwoBusted() {
        QFETCH(int, dealer);
        QFETCH(int, soft);
        QFETCH(int, player);
        QFETCH(bool, draws);
        QCOMPARE(DealerDraws(dealer, soft, player), draws);
    }

    void rowPlacesWideThenNarrow() {
        const std::vector<int> expected = {20, 95, 170, 195, 220, 245, 270};
        // Cards are numbered from 1. The first three stand 75 apart, the later ones 25, so card 4
        // is at 170 + 25 = 195.
        for (int i = 1; i <= 7; ++i) QCOMPARE(RowCardX(i), expected[std::size_t(i - 1)]);
    }

    void splitLineSecondResultAtColumn18_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("line");
        QTest::newRow("won lost") << "You Won!" << "You Lost" << "You Won!         You Lost";
        QTest::newRow("busted won") << "Busted" << "You Won!" << "Busted           You Won!";
        QTest::newRow("push busted") << "Push" << "Busted" << "Push             Busted";
    }
    void splitLineSecondResultAtColumn18() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, line);
        const std::string got = SplitResultLine(first.toStdString(), second.toStdString());
        QCOMPARE(QString::fromStdString(got), line);
        // substr counts from 0, so 17 is column 18: "You Won!" has 8 characters and is followed by
        // 9 blanks. It would throw on a line shorter than 17, but the comparison above fails
        // first.
        QCOMPARE(got.substr(17), second.toStdString());
    }
};

QTEST_MAIN(BlackjackRulesTest)
#include "test_blackjack_rules.moc"
