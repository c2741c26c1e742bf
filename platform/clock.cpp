#include "clock.h"

#include "timer_registry.h"

#include <QCoreApplication>
#include <QTime>
#include <chrono>
#include <thread>

namespace plat {

namespace {

bool virtualOn = false;
std::uint32_t virtualNow = 0;

using RealClock = std::chrono::steady_clock;

RealClock::time_point origin() {
    static const auto start = RealClock::now() - std::chrono::milliseconds(1000);
    return start;
}

std::chrono::milliseconds realElapsed() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(RealClock::now() - origin());
}

std::uint32_t realTicks() { return std::uint32_t(realElapsed().count()); }

// The moment the real tick counter reaches target (at most 2^31 ticks ahead).
RealClock::time_point momentOf(std::uint32_t target) {
    const std::chrono::milliseconds elapsed = realElapsed();
    const std::int32_t ahead = std::int32_t(target - std::uint32_t(elapsed.count()));
    return origin() + elapsed + std::chrono::milliseconds(ahead);
}

std::int32_t until(std::uint32_t target) { return std::int32_t(target - GetTickCount()); }

void processPending() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace

std::uint32_t GetTickCount() { return virtualOn ? virtualNow : realTicks(); }

std::uint32_t millisecondsSinceMidnight() { return std::uint32_t(QTime::currentTime().msecsSinceStartOfDay()); }

void waitTicksPast(std::uint32_t since, std::uint32_t ms) {
    const std::uint32_t target = since + ms + 1;
    if (virtualOn) {
        if (until(target) > 0) virtualNow = target;
        return;
    }
    // One sleep to the very moment, not a poll: every wake-up costs the processor.
    while (until(target) > 0) std::this_thread::sleep_until(momentOf(target));
}

void sleepMs(std::uint32_t ms) {
    if (ms == 0) return;
    waitTicksPast(GetTickCount(), ms - 1);
}

void doEvents() {
    processPending();
    if (virtualOn) timers::fireDue(virtualNow);
}

void doEventsFor(std::uint32_t ms) {
    const std::uint32_t end = GetTickCount() + ms;
    if (virtualOn) {
        processPending();
        // Step through the timers that fall due inside the wait, in time order.
        for (;;) {
            const auto next = timers::nextDue(virtualNow);
            if (!next || std::int32_t(*next - end) > 0) break;
            if (std::int32_t(*next - virtualNow) > 0) virtualNow = *next;
            timers::fireDue(virtualNow);
            processPending();
        }
        // A handler that waited on past the end has already moved the clock further.
        if (std::int32_t(end - virtualNow) > 0) virtualNow = end;
        timers::fireDue(virtualNow);
        return;
    }
    for (;;) {
        processPending();
        const std::int32_t left = until(end);
        if (left <= 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(left, 2)));
    }
}

namespace virtual_clock {

void install(std::uint32_t start) {
    virtualOn = true;
    virtualNow = start;
    timers::switchMode(true, virtualNow);
}

void uninstall() {
    virtualOn = false;
    timers::switchMode(false, 0);
}

bool active() { return virtualOn; }

void advance(std::uint32_t ms) { virtualNow += ms; }

}  // namespace virtual_clock

}  // namespace plat
