/*
 * Timers register themselves here and are driven either by Qt's event loop or, in virtual mode, by
 * fireDue. Both ways end in fire, which refuses to nest within the same timer.
 */
#include "timer.h"

#include "clock.h"
#include "timer_registry.h"

#include <algorithm>
#include <vector>

namespace plat {

namespace {
std::vector<Timer*> live;
bool virtualClock = false;
}  // namespace

namespace timers {
void add(Timer* t) { live.push_back(t); }
void remove(Timer* t) { live.erase(std::remove(live.begin(), live.end(), t), live.end()); }
bool virtualMode() { return virtualClock; }
}  // namespace timers

Timer::Timer() {
    qt_.setTimerType(Qt::PreciseTimer);
    connect(&qt_, &QTimer::timeout, this, [this] { fire(); });
    timers::add(this);
}

Timer::~Timer() { timers::remove(this); }

void Timer::setInterval(int ms) {
    interval_ = ms;
    restart();
}

void Timer::setEnabled(bool on) {
    enabled_ = on;
    restart();
}

void Timer::restart() {
    qt_.stop();
    started_ = GetTickCount();
    if (!enabled_ || interval_ <= 0) return;
    // In virtual mode the start tick alone is kept, and fireDue compares against it.
    if (!timers::virtualMode()) qt_.start(interval_);
}

void Timer::fire() {
    if (running_ || !onTimer) return;
    running_ = true;
    // The count restarts before the handler, so the handler's own time belongs to the next
    // interval.
    started_ = GetTickCount();
    onTimer();
    running_ = false;
}

void Timer::virtualTick(std::uint32_t now) {
    if (!enabled_ || interval_ <= 0 || running_) return;
    // The signed difference survives the tick count's wrap: due at 0x10, now 0xFFFFFFF0 gives -32,
    // not yet due.
    if (std::int32_t(now - (started_ + std::uint32_t(interval_))) >= 0) fire();
}

std::optional<std::uint32_t> Timer::dueAt() const {
    if (!enabled_ || interval_ <= 0 || running_) return std::nullopt;
    return started_ + std::uint32_t(interval_);
}

namespace timers {

void switchMode(bool virtualOn, std::uint32_t) {
    virtualClock = virtualOn;
    // Setting the same state again restarts the count and starts or stops the Qt timer for the new
    // mode.
    for (Timer* t : live) t->setEnabled(t->enabled());
}

std::optional<std::uint32_t> nextDue(std::uint32_t) {
    std::optional<std::uint32_t> best;
    for (Timer* t : live) {
        auto due = t->dueAt();
        if (due && (!best || std::int32_t(*due - *best) < 0)) best = due;
    }
    return best;
}

void fireDue(std::uint32_t now) {
    // Handlers may create or destroy timers, so a copy is walked and each pointer is looked up
    // before use.
    const auto snapshot = live;
    for (Timer* t : snapshot)
        if (std::find(live.begin(), live.end(), t) != live.end()) t->virtualTick(now);
}

}  // namespace timers

}  // namespace plat
