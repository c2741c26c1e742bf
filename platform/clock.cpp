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

std::uint32_t realTicks() {
    using namespace std::chrono;
    static const auto origin = steady_clock::now() - milliseconds(1000);
    return std::uint32_t(duration_cast<milliseconds>(steady_clock::now() - origin).count());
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
    for (std::int32_t left = until(target); left > 0; left = until(target)) {
        if (left > 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(left - 1));
        else
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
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
