// Times a full repaint of the machine window and the drawing of one payout count-up step.
#include "app.h"
#include "state.h"
#include "testenv.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

// Mean microseconds per run over `runs` runs, after a few warm-up runs.
double microsecondsPerRun(int runs, const std::function<void()>& run) {
    // Ten untimed runs keep one-off costs of first use out of the mean.
    for (int i = 0; i < 10; ++i) run();
    // One pair of clock readings spans the whole loop, which spreads their cost over the runs;
    // runs must be above zero for the division.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) run();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::micro>(elapsed).count() / runs;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    plat::prepareProcess();
    QApplication app(argc, argv);
    testenv::Machine machine;
    zephran::Slots& w = machine.w();
    zephran::G.Wager = 3;

    const double refresh = microsecondsPerRun(500, [&] { w.refresh(); });
    const double paint = microsecondsPerRun(500, [&] { w.batch([&] { w.Form_Paint(); }); });
    int amount = 0;
    const double step = microsecondsPerRun(5000, [&] {
        // The amount wraps from 2999 to 0, so no two runs in a row draw the same number. The 5,010
        // runs, warm-up included, wrap once and end at 2010.
        w.WinAmount(0, amount = (amount + 1) % 3000);
        zephran::G.Credits += 1;
        w.ShowCredits();
    });

    std::printf("full repaint (clear to the background and paint): %8.1f us\n", refresh);
    std::printf("paint handler alone:                              %8.1f us\n", paint);
    std::printf("one count-up step's drawing (row and credits):    %8.1f us\n", step);
    // Printed for comparison only: the exit code is 0 either way.
    std::printf("target for the full repaint:                      %8.1f us\n", 2000.0);
    return 0;
}
