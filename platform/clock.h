// Time: the millisecond tick counter, waits that dispatch no events, event dispatch, and the virtual clock of tests.
#pragma once

#include <cstdint>

namespace plat {

// Milliseconds since an arbitrary start, wrapping at 2^32; take differences as uint32_t.
std::uint32_t GetTickCount();
// Milliseconds since midnight, as a seeding value.
std::uint32_t millisecondsSinceMidnight();

// Returns once the tick counter exceeds `since` by more than `ms`; dispatches no events, sleeps.
void waitTicksPast(std::uint32_t since, std::uint32_t ms);
// Sleeps ms milliseconds without dispatching events.
void sleepMs(std::uint32_t ms);
// Dispatches the pending events once.
void doEvents();
// Dispatches events for up to ms milliseconds of the tick counter, sleeping while none arrive.
void doEventsFor(std::uint32_t ms);

// The virtual clock: while installed, the tick counter moves only when a wait, a sleep or
// doEventsFor advances it, so paced code runs in no real time. Timers fire by it too.
namespace virtual_clock {
void install(std::uint32_t start = 1000);
void uninstall();
bool active();
void advance(std::uint32_t ms);  // moves time on and fires due timers
}  // namespace virtual_clock

}  // namespace plat
