// Bookkeeping of live timers, so the virtual clock can fire them.
#pragma once

#include <cstdint>
#include <optional>

namespace plat {
class Timer;
namespace timers {
void add(Timer* t);
void remove(Timer* t);
bool virtualMode();
void switchMode(bool virtualClock, std::uint32_t now);
std::optional<std::uint32_t> nextDue(std::uint32_t now);
void fireDue(std::uint32_t now);
}  // namespace timers
}  // namespace plat
