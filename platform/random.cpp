#include "random.h"

#include "clock.h"

#include <algorithm>
#include <random>

namespace plat {

namespace {
std::mt19937 engine{12345};
std::vector<float> script;
std::size_t scriptPos = 0;
bool scripted = false;
int seeds = 0;
}  // namespace

float Rnd() {
    if (scripted) {
        if (script.empty()) return 0.0f;
        const float v = script[std::min(scriptPos, script.size() - 1)];
        if (scriptPos < script.size()) ++scriptPos;
        return v;
    }
    // 24 random bits make every value exactly representable and below 1.
    return float(engine() >> 8) / 16777216.0f;
}

void Randomize() { RandomizeAt(millisecondsSinceMidnight()); }

// Whole milliseconds, so that every millisecond of the day seeds differently.
void RandomizeAt(std::uint32_t msSinceMidnight) {
    ++seeds;
    engine.seed(msSinceMidnight ^ 0x5EEDu);
}

namespace random_script {
void set(std::vector<float> values) {
    script = std::move(values);
    scriptPos = 0;
    scripted = true;
    seeds = 0;
}
void append(const std::vector<float>& values) {
    if (!scripted) set({});
    script.insert(script.end(), values.begin(), values.end());
}
void clear() {
    scripted = false;
    script.clear();
    scriptPos = 0;
}
int seedCount() { return seeds; }
}  // namespace random_script

}  // namespace plat
