// Random numbers: a uniform generator in [0, 1) with clock re-seeding, replaceable by a script in tests.
#pragma once

#include <cstdint>
#include <vector>

namespace plat {

// Next number in [0, 1).
float Rnd();
// Re-seeds the generator from the clock's milliseconds since midnight.
void Randomize();
// Re-seeds the generator as Randomize does at that millisecond of the day.
void RandomizeAt(std::uint32_t msSinceMidnight);

namespace random_script {
// From now on Rnd returns these values in turn (then repeats the last); re-seeding does not
// change the sequence.
void set(std::vector<float> values);
void append(const std::vector<float>& values);
void clear();  // back to the real generator
int seedCount();  // how many times Randomize ran since the script was set
}  // namespace random_script

}  // namespace plat
