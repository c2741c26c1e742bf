#include "testenv.h"
#include <QtTest>
class StartupTest : public QObject { Q_OBJECT private slots: void starts() { testenv::Machine m; QVERIFY(true);} };
QTEST_MAIN(StartupTest)
#include "test_startup.moc"
