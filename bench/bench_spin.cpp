// Real spins on the real clock, sound silent: per Spin Speed, the wheel animation's wall time
// against its paced minimum of 94 x (SpinDelay + 1) ms, and the processor time of the spin; then
// the processor time of one play of an in-memory wave and of a wave file, first and later plays.
#include "app.h"
#include "clock.h"
#include "files.h"
#include "random.h"
#include "sound.h"
#include "state.h"
#include "testenv.h"

#include <QApplication>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>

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
constexpr double CpuShareGoal = 2.0;  // per cent of the spin's wall time
constexpr int FirstPlays = 10;        // waves never heard before, each played once
constexpr int LaterPlays = 500;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double threadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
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

struct PlayCost {
    double firstUs;  // mean of the first plays of waves not heard before
    double laterUs;  // mean of the plays of one of them after its first
};

// play(k) plays wave k of FirstPlays different waves.
PlayCost costOfPlays(const std::function<void(int)>& play) {
    PlayCost cost{};
    for (int k = 0; k < FirstPlays; ++k) {
        const double t0 = threadCpuMicros();
        play(k);
        cost.firstUs += threadCpuMicros() - t0;
        plat::sound::clearRecorded();
    }
    cost.firstUs /= FirstPlays;
    const double t0 = threadCpuMicros();
    for (int i = 0; i < LaterPlays; ++i) play(0);
    cost.laterUs = (threadCpuMicros() - t0) / LaterPlays;
    plat::sound::clearRecorded();
    return cost;
}

// The spin sound with its last sample changed k times: as many different images of one length.
plat::Bytes spinWaveVariant(int k) {
    plat::Bytes wave = G.WaveSpin;
    wave.back() = static_cast<std::uint8_t>(wave.back() + k + 1);
    return wave;
}

void printPlayCosts(const testenv::ProgramFolder& folder) {
    std::vector<plat::Bytes> images;
    std::vector<std::string> files;
    for (int k = 0; k < FirstPlays; ++k) {
        images.push_back(spinWaveVariant(k));
        files.push_back(folder.file("PLAY" + std::to_string(k) + ".WAV"));
        plat::replaceFile(files.back(), images.back());
    }
    constexpr unsigned FromMemory = plat::sound::Async | plat::sound::NoDefault | plat::sound::Memory;
    const PlayCost memory = costOfPlays([&](int k) { plat::sound::play(images[k], FromMemory); });
    const PlayCost file = costOfPlays([&](int k) { plat::sound::play(files[k], plat::sound::Async); });
    std::printf("one play (%zu-byte wave): in memory %.1f us first, %.2f us later; from a file %.1f us first, "
                "%.2f us later\n",
                G.WaveSpin.size(), memory.firstUs, memory.laterUs, file.firstUs, file.laterUs);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    plat::prepareProcess();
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
                    over <= 3 && cpuShare < CpuShareGoal ? "goals met" : "GOALS MISSED");
    }
    std::printf("frames: slowest of %d spins, from the spin sound after the pull to the last frame; "
                "whole and cpu: mean per spin (pull of %d steps included)\n",
                SpinsPerSpeed, LeverSteps);
    printPlayCosts(machine.folder());
    return 0;
}
