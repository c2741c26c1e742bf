// The play cycle: coins, the lever, refusals, bonus loops, auto play and the input lock.
#include "clock.h"
#include "random.h"
#include "sound.h"
#include "state.h"
#include "test_play_support.h"
#include "testenv.h"
#include "timer.h"

#include <QtTest>

using namespace zephran;
using namespace playsupport;

namespace {

// Plays a slot machine through the window's own click, key and menu handlers, then checks the
// global state G, the recorded sounds and the message boxes. Each test builds a Machine first,
// adjusts G, and installs a Script of wheel stops if the wheels will turn, because the play uses
// them up in order. A lever click comes back only when the whole play is over, bonus loops and
// auto play included, so results can be checked on the next line. Anything that must be seen or
// done midway runs in a Probe, whose timer fires from the events handled inside that click.
constexpr int Lever = 0;
constexpr int Coin = 1;

// Compared character for character, so the two spaces after the exclamation mark count.
const char* const InvalidWagerText =
    "Your last wager is more than your available credits!  You need to borrow more credits or place a new wager.";

// Keeps the limit at three coins: a bet of 5 gives a MaxWager of 15. A single coin then stays
// under the limit and does not pull the lever by itself.
void setBet(float bet) {
    G.Bet = bet;
    G.MaxWager = 3 * bet;
}

// The outcome sounds, one letter each: w win, l lose, b bonus.
QString outcomeSounds() {
    QString kinds;
    for (const auto& p : plat::sound::recorded()) {
        // Sounds recorded as "memory" have no file name to classify.
        if (p.source == "memory") continue;
        // The fifth character from the end is the one just before a four-character extension. The
        // coin sound MEGA7.WAV gives '7', which matches no branch, so it adds no letter. A source
        // must have at least five characters for this index to be valid.
        const char c = p.source[p.source.size() - 5];
        if (c >= 'A' && c <= 'E') kinds += 'w';
        else if (c >= '0' && c <= '5') kinds += 'l';
        else if (c == 'F') kinds += 'b';
    }
    return kinds;
}

void quietCountUp(Slots& w) {
    w.mnuSounds[4]->setChecked(false);  // coin
    w.mnuSounds[5]->setChecked(false);  // credit
}

// Game 0 needs no click, as the tests count its spins on a new Machine without choosing it.
void chooseGame(Slots& w, int game) {
    if (game != 0) w.mnuChange_Click(game);
}

// Returns null for no message as well as for several, so a plain null check proves that exactly
// one box appeared. The pointer refers into the shared call list and should not be kept across a
// clear or another message.
const plat::MsgBoxCall* onlyMessage() {
    const auto& calls = testenv::MsgBoxes::calls();
    return calls.size() == 1 ? &calls[0] : nullptr;
}

// Runs `probe` from inside the next events dispatched, once `afterMs` have passed.
class Probe {
public:
    // With repeat set, afterMs is also the gap between runs. The callback is in place before the
    // timer is enabled. A probe must be destroyed before the locals its function captures by
    // reference, so tests declare it after them.
    Probe(int afterMs, std::function<void()> probe, bool repeat = false) {
        timer_.setInterval(afterMs);
        timer_.onTimer = [this, probe, repeat] {
            // Stopped before the probe runs, so that a probe which handles events itself cannot be
            // entered a second time.
            if (!repeat) timer_.setEnabled(false);
            probe();
        };
        timer_.setEnabled(true);
    }

private:
    plat::Timer timer_;
};

// A left click or a double click on a control, as a window system delivers it: press, release,
// and for a double click press, double click, release. `at` is the time of the first press.
void sendClick(QWidget* w, ulong at, bool twice) {
    auto send = [w](QEvent::Type type, ulong time) {
        const QPointF p(10, 10);
        QMouseEvent e(type, p, w->mapToGlobal(p), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        // The explicit time makes the spacing of clicks independent of how fast the test runs. A
        // double click at 1000 is sent with the times 1000, 1040, 1100, 1100 and 1150.
        e.setTimestamp(time);
        QApplication::sendEvent(w, &e);
    };
    send(QEvent::MouseButtonPress, at);
    send(QEvent::MouseButtonRelease, at + 40);
    if (!twice) return;
    send(QEvent::MouseButtonPress, at + 100);
    send(QEvent::MouseButtonDblClick, at + 100);
    send(QEvent::MouseButtonRelease, at + 150);
}

}  // namespace

class PlayTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row. The message log outlives a
    // Machine, so without the clear onlyMessage would also count boxes from earlier rows.
    void init() { testenv::MsgBoxes::clear(); }

    // Each bet has a row with exactly enough credits and one just short, which pins the comparison
    // to "equal is allowed".
    void coinAtTheCreditBoundary_data() {
        QTest::addColumn<float>("bet");
        QTest::addColumn<float>("credits");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("$1, 1 credit") << 1.0f << 1.0f << true;
        QTest::newRow("$1, half a credit") << 1.0f << 0.5f << false;
        QTest::newRow("$5, 5 credits") << 5.0f << 5.0f << true;
        QTest::newRow("$5, 4.99 credits") << 5.0f << 4.99f << false;
        QTest::newRow("$10, 10 credits") << 10.0f << 10.0f << true;
        QTest::newRow("$10, 9 credits") << 10.0f << 9.0f << false;
    }
    void coinAtTheCreditBoundary() {
        QFETCH(float, bet);
        QFETCH(float, credits);
        QFETCH(bool, accepted);
        testenv::Machine m;
        setBet(bet);
        G.Credits = credits;
        // Drops sounds made during setup, so that the count of one below belongs to the coin
        // alone.
        plat::sound::clearRecorded();
        m.w().Label1_Click(Coin);
        if (accepted) {
            QVERIFY(testenv::MsgBoxes::calls().empty());
            QCOMPARE(G.Wager, std::int16_t(bet));
            QCOMPARE(G.Credits, credits - bet);
            QCOMPARE(G.Wagers[0], bet);
            // A tenth of each coin goes to the jackpot, which starts at 50: a $5 coin makes it
            // 50.5.
            QCOMPARE(G.Jackpot[0], 50 + bet / 10);
            QCOMPARE(int(plat::sound::recorded().size()), 1);
            QVERIFY(QString::fromStdString(plat::sound::recorded()[0].source).endsWith("MEGA7.WAV"));
        } else {
            const auto* box = onlyMessage();
            QVERIFY(box);
            QCOMPARE(box->title, std::string("Wager Not Allowed"));
            QCOMPARE(box->text, std::string("You cannot wager more credits than you have!"));
            QCOMPARE(box->icon, plat::MsgIcon::Exclamation);
            QCOMPARE(box->buttons, plat::MsgButtons::OK);
            // A refused coin must leave no trace: no wager, no charge and no sound.
            QCOMPARE(G.Wager, std::int16_t(0));
            QCOMPARE(G.Credits, credits);
            QVERIFY(plat::sound::recorded().empty());
        }
    }

    // A fast double click on the coin slot inserts one coin, as one press of B does; a click
    // well after is a coin of its own. A double click on the lever pulls it once.
    void doubleClickIsOneClick() {
        testenv::Machine m;
        m.w().show();
        Script().spin(findStops(0, false, loses)).install();
        sendClick(m.w().Label1[Coin], 1000, true);
        QCOMPARE(int(G.Wager), 1);
        sendClick(m.w().Label1[Coin], 5000, false);
        QCOMPARE(int(G.Wager), 2);
        // A second pull would not go unnoticed. It would bet the last wager of 2 again, which the
        // credits allow, and the spin count would be 2.
        sendClick(m.w().Label1[Lever], 9000, true);
        QCOMPARE(G.Spins[0], 1);
        QCOMPARE(int(G.LastWager), 2);
        QVERIFY(testenv::MsgBoxes::calls().empty());
        m.w().hide();
    }

    void theCoinThatFillsTheWagerPullsTheLever() {
        testenv::Machine m;
        G.Credits = 3;
        Script().spin(findStops(0, false, loses)).install();
        m.w().Label1_Click(Coin);
        m.w().Label1_Click(Coin);
        QCOMPARE(G.Spins[0], 0);
        // At the default $1 bet the third coin reaches the limit, and the click returns after the
        // spin. The wager has then moved to LastWager and is back at 0.
        m.w().Label1_Click(Coin);
        QCOMPARE(G.Spins[0], 1);
        QCOMPARE(int(G.LastWager), 3);
        QCOMPARE(int(G.Wager), 0);
        QCOMPARE(G.Credits, 0.0f);
        QCOMPARE(G.Jackpot[0], 50.3f);
        QCOMPARE(G.Wagers[0], 3.0f);
        QVERIFY(testenv::MsgBoxes::calls().empty());
        // The three coins used up all 3 credits, so the next one is refused.
        m.w().Label1_Click(Coin);
        QVERIFY(onlyMessage());
        QCOMPARE(onlyMessage()->title, std::string("Wager Not Allowed"));
    }

    void leverWithoutCoins_data() {
        QTest::addColumn<int>("lastWager");
        QTest::addColumn<float>("credits");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("no last wager") << 0 << 500.0f << "No Wager Placed" << "Place a bet before spinning!";
        QTest::newRow("last wager above the credits") << 3 << 2.99f << "Invalid Wager" << InvalidWagerText;
        QTest::newRow("last wager equal to the credits") << 3 << 3.0f << "" << "";
        // A repeated wager is charged in full even at 30, although three $1 coins already fill a
        // wager. The row expects 1 credit left and a jackpot of 53.
        QTest::newRow("last wager below the credits") << 30 << 31.0f << "" << "";
    }
    void leverWithoutCoins() {
        QFETCH(int, lastWager);
        QFETCH(float, credits);
        QFETCH(QString, title);
        QFETCH(QString, text);
        testenv::Machine m;
        G.LastWager = static_cast<std::int16_t>(lastWager);
        G.Credits = credits;
        Script().spin(findStops(0, false, loses)).install();
        m.w().Label1_Click(Lever);
        // Rows without a title expect the last wager to be bet again. The others expect one box,
        // no spin and unchanged credits.
        if (title.isEmpty()) {
            QVERIFY(testenv::MsgBoxes::calls().empty());
            QCOMPARE(G.Spins[0], 1);
            QCOMPARE(G.Credits, credits - lastWager);
            QCOMPARE(G.Wagers[0], float(lastWager));
            QCOMPARE(G.Jackpot[0], 50 + lastWager / 10.0f);
            QCOMPARE(int(G.LastWager), lastWager);
        } else {
            const auto* box = onlyMessage();
            QVERIFY(box);
            QCOMPARE(QString::fromStdString(box->title), title);
            QCOMPARE(QString::fromStdString(box->text), text);
            QCOMPARE(box->icon, plat::MsgIcon::Exclamation);
            QCOMPARE(G.Spins[0], 0);
            QCOMPARE(G.Credits, credits);
        }
    }

    void insertedCoinsAreSpunWithoutARebet() {
        testenv::Machine m;
        // With no last wager to fall back on, the lever can only spin on the two coins inserted.
        G.LastWager = 0;
        Script().spin(findStops(0, false, loses)).install();
        m.w().Label1_Click(Coin);
        m.w().Label1_Click(Coin);
        m.w().Label1_Click(Lever);
        QVERIFY(testenv::MsgBoxes::calls().empty());
        QCOMPARE(G.Spins[0], 1);
        QCOMPARE(int(G.LastWager), 2);
        // 500 less 2: coins are charged when inserted and not again when the lever is pulled.
        QCOMPARE(G.Credits, 498.0f);
    }

    void threeFreeSpinsAtTheLastWager() {
        testenv::Machine m;
        chooseGame(m.w(), 1);
        quietCountUp(m.w());
        G.LastWager = 3;
        // The second argument is true for spins inside the bonus and false for the spin that
        // triggers it.
        const Stops lose = findStops(1, true, loses);
        const Stops winRow6 = findStops(1, true, [](const auto& o) { return winsRow(o, 6); });
        // The order must match the order in which the play draws. Here each free spin is followed
        // by a draw for its outcome sound, while the trigger is not.
        Script()
            .spin(findStops(1, false, triggers))
            .spin(lose).soundDraw()
            .spin(winRow6).soundDraw()
            .spin(lose).soundDraw()
            .install();
        // Starts true and is cleared for good by one unlocked sample. It would also stay true if
        // the label never appeared, which is why shown is checked as well.
        bool lockedWhileShown = true;
        bool shown = false;
        Probe probe(20, [&] {
            if (m.w().Label2->isHidden()) return;
            shown = m.w().Label2->text() == "Three Free Spins!";
            lockedWhileShown = lockedWhileShown && G.HandleReady == 0 && !m.w().menu1->enabled();
        }, true);
        plat::sound::clearRecorded();

        m.w().Label1_Click(Lever);

        QCOMPARE(G.Spins[1], 4);
        QCOMPARE(outcomeSounds(), QString("blwl"));
        // One wager of 3 is paid for four spins, and the single win on row 6 returns twice the
        // wager: 500 - 3 + 6 = 503.
        QCOMPARE(G.Credits, 500.0f - 3 + 3 * 2);
        QCOMPARE(G.Wagers[1], 3.0f);
        // Only the paid spin feeds the jackpot. Four contributions of 0.3 would have made it 51.2.
        QCOMPARE(G.Jackpot[1], 50.3f);
        QCOMPARE(int(G.FreeSpins), 0);
        QVERIFY(shown);
        QVERIFY(lockedWhileShown);
        QVERIFY(m.w().Label2->isHidden());
        QVERIFY(std::count(G.WheelSymbols[1].begin(), G.WheelSymbols[1].begin() + 28, 7) > 0);  // normal strip back
        QCOMPARE(int(G.HandleReady), 1);
    }

    void spinUntilYouWin() {
        testenv::Machine m;
        chooseGame(m.w(), 2);
        quietCountUp(m.w());
        G.LastWager = 2;
        const Stops lose = findStops(2, true, loses);
        const Stops winRow5 = findStops(2, true, [](const auto& o) { return winsRow(o, 5); });
        // The two losses have no sound draw because they are silent in this mode; only the win
        // that ends it has one.
        Script().spin(findStops(2, false, triggers)).spin(lose).spin(lose).spin(winRow5).soundDraw().install();
        bool shown = false;
        Probe probe(20, [&] {
            if (!m.w().Label2->isHidden()) shown = m.w().Label2->text() == "Spin 'til You Win!";
        }, true);
        plat::sound::clearRecorded();

        m.w().Label1_Click(Lever);

        QCOMPARE(G.Spins[2], 4);
        QCOMPARE(outcomeSounds(), QString("bw"));  // the losses inside the mode are silent
        QCOMPARE(int(G.SpinTilWin), 0);
        // Four spins cost one wager of 2, and row 5 returns five times that: 500 - 2 + 10 = 508.
        QCOMPARE(G.Credits, 500.0f - 2 + 2 * 5);
        QCOMPARE(G.Wagers[2], 2.0f);
        QVERIFY(shown);
        QVERIFY(m.w().Label2->isHidden());
        QVERIFY(std::count(G.WheelSymbols[1].begin(), G.WheelSymbols[1].begin() + 28, 6) > 0);
    }

    void autoPlay_data() {
        QTest::addColumn<float>("credits");
        QTest::addColumn<QString>("outcomes");  // l lose, w win, one letter per play
        QTest::addColumn<bool>("uncheckDuringFirstPlay");
        QTest::addColumn<int>("plays");
        QTest::addColumn<QString>("message");
        // The fourth outcome is scripted but must not be reached, as the win in the third play
        // ends auto play.
        QTest::newRow("ends with a win") << 500.0f << "llwl" << false << 3 << "";
        // At 3 a play, 6 credits go to 3 and then to 0, so the third attempt is refused after two
        // plays.
        QTest::newRow("ends with a refusal") << 6.0f << "llll" << false << 2 << "Invalid Wager";
        QTest::newRow("ends when unchecked") << 500.0f << "llll" << true << 1 << "";
    }
    void autoPlay() {
        QFETCH(float, credits);
        QFETCH(QString, outcomes);
        QFETCH(bool, uncheckDuringFirstPlay);
        QFETCH(int, plays);
        QFETCH(QString, message);
        testenv::Machine m;
        quietCountUp(m.w());
        m.w().mnuAuto->setChecked(true);
        G.Credits = credits;
        G.LastWager = 3;
        Script script;
        for (QChar o : outcomes)
            script.spin(o == 'w' ? findStops(0, false, [](const auto& r) { return winsRow(r, 6); })
                                 : findStops(0, false, loses))
                .soundDraw();
        script.install();
        // Held outside the if so that the probe lives through the lever click, yet exists only in
        // the row that needs it.
        std::unique_ptr<Probe> probe;
        if (uncheckDuringFirstPlay) probe = std::make_unique<Probe>(100, [&] { m.w().mnuAuto->setChecked(false); });

        // This one click drives all the plays and returns when auto play has stopped.
        m.w().Label1_Click(Lever);

        QCOMPARE(G.Spins[0], plays);
        if (message.isEmpty()) {
            QVERIFY(testenv::MsgBoxes::calls().empty());
        } else {
            QVERIFY(onlyMessage());
            QCOMPARE(QString::fromStdString(onlyMessage()->title), message);
        }
        QVERIFY(m.w().Timer1.enabled());  // the banner scrolls again
        QCOMPARE(int(G.HandleReady), 1);
    }

    void inputIsLockedWhileTheWheelsTurn() {
        testenv::Machine m;
        G.LastWager = 3;
        Script().spin(findStops(0, false, loses)).install();
        // These flags start false, so the test also fails if the probe never runs.
        bool menusLocked = false;
        bool autoPlayOpen = false;
        bool bannerStopped = false;
        // Tries the lever and the coin by mouse and by key while the spin is under way. Any input
        // let through would show below as a second spin, a wager, a further charge or a message.
        Probe probe(300, [&] {
            m.w().Label1_Click(Lever);
            m.w().Label1_Click(Coin);
            int enter = 13;
            m.w().Form_KeyDown(enter, 0);
            int b = 'B';
            m.w().Form_KeyDown(b, 0);
            menusLocked = !m.w().menu0->enabled() && !m.w().menu1->enabled() && !m.w().menu2->enabled() &&
                          !m.w().menu4->enabled();
            // The auto play menu stays usable during a play, which is what lets auto play be
            // unchecked midway.
            autoPlayOpen = m.w().menu3->enabled();
            bannerStopped = !m.w().Timer1.enabled();
        });

        m.w().Label1_Click(Lever);

        QCOMPARE(G.Spins[0], 1);
        QCOMPARE(G.Credits, 497.0f);
        QCOMPARE(int(G.Wager), 0);
        QVERIFY(testenv::MsgBoxes::calls().empty());
        QVERIFY(menusLocked);
        QVERIFY(autoPlayOpen);
        QVERIFY(bannerStopped);
        QVERIFY(m.w().menu1->enabled());
    }

    void closingTheWindowEndsTheProgramAtOnce_data() {
        QTest::addColumn<QString>("during");
        QTest::addColumn<int>("afterMs");
        QTest::newRow("the wheels") << "wheels" << 300;
        // The close comes at 2902 ms here and at 2952 ms in the next row, against 300 ms for the
        // turning wheels.
        QTest::newRow("the Magic Mover") << "mover" << 102 * 26 + 250;
        QTest::newRow("the count-up") << "count-up" << 102 * 26 + 300;
    }
    void closingTheWindowEndsTheProgramAtOnce() {
        QFETCH(QString, during);
        QFETCH(int, afterMs);
        testenv::Machine m;
        m.w().mnuSounds[2]->setChecked(false);  // the count-up starts right after the spin
        G.LastWager = 3;
        if (during == "mover") {
            // The strip is changed before the lever is pulled, so the spin works with symbol 7 at
            // index 27 of the first wheel and all stops at 0.
            G.WheelSymbols[0][27] = 7;
            Script().spin({0, 0, 0}).install();
        } else if (during == "count-up") {
            Script().spin(findStops(0, false, [](const auto& o) { return winsRow(o, 2); })).install();
        } else {
            Script().spin(findStops(0, false, loses)).install();
        }
        // Read before the probe is armed, so the elapsed time includes the whole wait.
        const std::uint32_t start = plat::GetTickCount();
        Probe probe(afterMs, [&] { m.w().Form_Unload(); });  // what the window's close runs
        // The program must end within 100 ms of the close: for the wheels row, less than 400 ms
        // after the start. The unsigned subtraction stays correct if the tick counter wraps.
        QVERIFY(testenv::endsProgram([&] { m.w().Label1_Click(Lever); },
                                     [&] { return plat::GetTickCount() - start < std::uint32_t(afterMs + 100); }));
    }

    void bannerScrollsAgainOnlyWhenOn_data() {
        QTest::addColumn<int>("bannerItem");
        QTest::newRow("On") << 0;
        QTest::newRow("Off") << 1;
    }
    void bannerScrollsAgainOnlyWhenOn() {
        QFETCH(int, bannerItem);
        testenv::Machine m;
        m.w().mnuBanner_Click(bannerItem);
        G.LastWager = 1;
        Script().spin(findStops(0, false, loses)).install();
        // Paints the strip in a colour that stands out, so any pixel the spin fails to blank will
        // differ in the comparison below.
        m.w().surface().fillRect(30, 222, 339, 241, plat::rgb(255, 0, 255));
        m.w().Label1_Click(Lever);
        QCOMPARE(G.Spins[0], 1);
        QCOMPARE(m.w().Timer1.enabled(), bannerItem == 0);
        // The spin blanked the banner strip at its start.
        const auto& s = m.w().surface();
        // The blanked strip must repeat the 10 by 10 tile at (250, 430) on the same surface.
        // Column 39 matches 259 and column 40 starts again at 250; rows wrap the same way from
        // 222.
        for (int x = 30; x <= 339; ++x)
            for (int y = 222; y <= 241; ++y)
                QCOMPARE(s.pixel(x, y), s.pixel(250 + (x - 30) % 10, 430 + (y - 222) % 10));
    }
};

// Supplies main. The moc include after it is needed because the Q_OBJECT class is defined in a
// source file and not in a header.
QTEST_MAIN(PlayTest)
#include "test_play.moc"
