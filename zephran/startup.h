// Program start: shared strings, settings defaults, in-memory sounds, picture store and machine window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zephran {

class Slots;

std::vector<std::uint8_t> LoadWaveFile(const std::string& name);
// Steps of Main up to the modal show; returns the loaded machine window, or nullptr after a
// failure has been reported (the program then ends without writing anything).
Slots* StartUp(const std::string& programFolder);
// The program's entry after the application exists.
int Main(const std::string& programFolder);

}  // namespace zephran
