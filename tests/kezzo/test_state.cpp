// Start-up values of the shared state.
#include "kezzoenv.h"
#include "state.h"

#include <QTest>

// Checks the values that the shared state G holds once a CardTables has been built and before any
// screen is loaded; AppPath must be that fixture's own folder.
class TestState : public QObject {
    Q_OBJECT
private slots:
    void startValues() {
        testenv::CardTables tables;
        QCOMPARE(kezzo::G.GameType, std::string("Jacks"));
        QCOMPARE(kezzo::G.Credits, std::int64_t(100));
        QCOMPARE(kezzo::G.SoundOn, 1);
        QCOMPARE(kezzo::G.DeckSize, 104);
        QCOMPARE(kezzo::G.Borrowed, std::int64_t(0));
        QCOMPARE(kezzo::G.AppPath, tables.folder().path());
    }
};

QTEST_MAIN(TestState)
#include "test_state.moc"
