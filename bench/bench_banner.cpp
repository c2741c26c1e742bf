// Resident memory and scroll-step times of the banner with the longest text its box accepts:
// 65,535 'W', entered through the Banner Text dialog as a player would.
#include "app.h"
#include "custombanner.h"
#include "graphics.h"
#include "state.h"
#include "testenv.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

// VmRSS and VmHWM of this process, in MB.
struct Resident {
    double now = 0;
    double peak = 0;
};

// The peak is the kernel's high-water mark for the whole process, so a later line also carries the
// peaks of earlier phases.
Resident resident() { return {testenv::memoryKb("VmRSS:") / 1024.0, testenv::memoryKb("VmHWM:") / 1024.0}; }

void print(const char* when, const Resident& r) {
    std::printf("%-48s resident %7.1f MB, peak so far %7.1f MB\n", when, r.now, r.peak);
}

void enterBannerText(zephran::Slots& w, const QString& text) {
    // Queued before the click because the lambda has to run inside the dialog's own event loop,
    // while mnuBannerText_Click is still on the stack. It holds text by reference, so it must not
    // outlive this call.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<zephran::CustomBanner*>(QApplication::activeModalWidget());
        if (!dialog) return;
        dialog->Text1->setPlainText(text);
        dialog->Command1->click();
    });
    w.mnuBannerText_Click();
}

// Mean and longest milliseconds of `steps` scroll steps.
void timeSteps(zephran::Slots& w, int steps, const char* what) {
    double total = 0, longest = 0;
    for (int i = 0; i < steps; ++i) {
        // The clock brackets a single Timer1_Timer call, so one slow step shows up as the longest
        // instead of vanishing in the mean.
        const auto start = std::chrono::steady_clock::now();
        w.Timer1_Timer();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        total += ms;
        longest = std::max(longest, ms);
    }
    std::printf("%-48s mean %6.2f ms, longest %6.2f ms a step\n", what, total / steps, longest);
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform while QApplication is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    plat::prepareProcess();
    QApplication app(argc, argv);
    testenv::Machine machine;
    zephran::Slots& w = machine.w();
    w.FirstTick = 0;
    timeSteps(w, 400, "welcome text, 400 steps:");
    print("welcome text:", resident());

    enterBannerText(w, QString(zephran::MaxBannerLength - 20, 'W'));
    timeSteps(w, 400, "65,535 'W', the first 400 steps:");
    print("65,535 'W' after Banner Text \"OK\":", resident());

    // Starts 2000 short of the banner's end, so 400 steps cross the wrap only if a step advances
    // more than 5 on average.
    w.BannerOffset = zephran::graphics().Banner.width() - 2000;
    timeSteps(w, 400, "65,535 'W', 400 steps across the wrap:");
    print("65,535 'W' after the wrap:", resident());

    // A second entry shows whether replacing a long banner leaves memory behind or raises the
    // peak.
    enterBannerText(w, QString(zephran::MaxBannerLength - 20, 'W'));
    timeSteps(w, 400, "the same text entered again, 400 steps:");
    print("65,535 'W' entered a second time:", resident());
    std::printf("%-48s %7.1f MB\n", "target, steady and at the peak:", 80.0);
    return 0;
}
