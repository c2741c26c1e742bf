// Real spins on the real clock, sound silent: per Spin Speed, the wheel animation's wall time
// against its paced minimum of 94 x (SpinDelay + 1) ms, and the processor time of the spin.
#include "clock.h"
#include "random.h"
#include "sound.h"
#include "state.h"
#include "testenv.h"

#include <QApplication>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

using namespace zephran;

namespace {

constexpr int SpinsPerSpeed = 3;
constexpr int ShownFrames = 94;
constexpr int LeverSteps = 8;

struct SpeedSetting {
    const char* name;
    int delay;
};
constexpr SpeedSetting Speeds[4] = {{"Very Fast", 10}, {"Fast", 25}, {"Medium", 40}, {"Slow", 60}};

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double wallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

struct SpinFigures {
    double framesMs;  // from the spin sound's start after the pull to the last frame's end
    double wallMs;    // the whole spin: pull and frames
    double cpuMs;
};

SpinFigures measureSpin(Slots& w) {
    w.ComputeSpin();
    plat::sound::clearRecorded();
    const double cpu0 = cpuSeconds();
    const double wall0 = wallSeconds();
    w.SpinWheels();
    const std::uint32_t end = plat::GetTickCount();
    const double wall = (wallSeconds() - wall0) * 1000;
    const double cpu = (cpuSeconds() - cpu0) * 1000;
    const auto& played = plat::sound::recorded();
    const double frames = played.empty() ? 0 : double(end - played.front().tick);
    return {frames, wall, cpu};
}

void setSpeed(Slots& w, int index) {
    for (auto* item : w.mnuSpeed) item->setChecked(false);
    w.mnuSpeed[index]->setChecked(true);
    G.SpinDelay = static_cast<std::int16_t>(Speeds[index].delay);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testenv::Machine machine;
    // Real time, real random stops; the recorder stays as the silent sound backend (the spin
    // plays only asynchronous sounds, so it never waits on it).
    plat::virtual_clock::uninstall();
    plat::random_script::clear();
    Slots& w = machine.w();
    w.mnuChange_Click(1);  // a theme without the Magic Mover: the spin is the lever and the wheels
    w.Timer1.setEnabled(false);
    w.show();

    std::printf("%-10s %6s %10s %10s %8s %10s %8s %8s\n", "speed", "delay", "minimum", "frames", "over", "whole",
                "cpu", "cpu/wall");
    for (int s = 0; s < 4; ++s) {
        setSpeed(w, s);
        const double minimum = ShownFrames * (Speeds[s].delay + 1);
        double worstFrames = 0, wall = 0, cpu = 0;
        for (int i = 0; i < SpinsPerSpeed; ++i) {
            const SpinFigures f = measureSpin(w);
            worstFrames = std::max(worstFrames, f.framesMs);
            wall += f.wallMs;
            cpu += f.cpuMs;
        }
        const double over = (worstFrames / minimum - 1) * 100;
        const double cpuShare = cpu / wall * 100;
        std::printf("%-10s %4d ms %7.0f ms %7.0f ms %7.2f%% %7.0f ms %5.1f ms %7.2f%%   %s\n", Speeds[s].name,
                    Speeds[s].delay, minimum, worstFrames, over, wall / SpinsPerSpeed, cpu / SpinsPerSpeed, cpuShare,
                    over <= 3 && cpuShare < 5 ? "goals met" : "GOALS MISSED");
    }
    std::printf("frames: slowest of %d spins, from the spin sound after the pull to the last frame; "
                "whole and cpu: mean per spin (pull of %d steps included)\n",
                SpinsPerSpeed, LeverSteps);
    return 0;
}
