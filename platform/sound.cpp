#include "sound.h"

#include "clock.h"
#include "files.h"

#include <SDL.h>
#include <cmath>
#include <cstring>
#include <optional>

namespace plat::sound {

namespace {

constexpr int DeviceRate = 22050;

// A decoded wave: 16-bit mono samples at DeviceRate.
struct Clip {
    std::vector<std::int16_t> samples;
    int lengthMs() const { return int(std::lround(samples.size() * 1000.0 / DeviceRate)); }
};

struct WaveFormat {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};

std::uint32_t le32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

std::optional<WaveFormat> parseWave(const std::vector<std::uint8_t>& w) {
    if (w.size() < 12 || std::memcmp(w.data(), "RIFF", 4) != 0 || std::memcmp(w.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WaveFormat f;
    bool haveFormat = false;
    std::size_t pos = 12;
    while (pos + 8 <= w.size()) {
        const std::uint32_t len = le32(&w[pos + 4]);
        const std::uint8_t* body = &w[pos + 8];
        const std::size_t avail = std::min<std::size_t>(len, w.size() - pos - 8);
        if (std::memcmp(&w[pos], "fmt ", 4) == 0 && avail >= 16) {
            if (le16(body) != 1) return std::nullopt;  // PCM only
            f.channels = le16(body + 2);
            f.rate = int(le32(body + 4));
            f.bits = le16(body + 14);
            haveFormat = true;
        } else if (std::memcmp(&w[pos], "data", 4) == 0 && haveFormat) {
            f.data = body;
            f.size = avail;
            if (f.channels < 1 || f.rate < 1000 || (f.bits != 8 && f.bits != 16)) return std::nullopt;
            return f;
        }
        pos += 8 + len + (len & 1);
    }
    return std::nullopt;
}

std::optional<Clip> decode(const std::vector<std::uint8_t>& w) {
    const auto f = parseWave(w);
    if (!f) return std::nullopt;
    const int frameBytes = f->channels * f->bits / 8;
    const std::size_t frames = f->size / std::size_t(frameBytes);
    auto sampleAt = [&](std::size_t i) {
        const std::uint8_t* p = f->data + i * frameBytes;
        long sum = 0;
        for (int c = 0; c < f->channels; ++c)
            sum += f->bits == 16 ? std::int16_t(le16(p + 2 * c)) : (int(p[c]) - 128) * 256;
        return float(sum) / f->channels;
    };
    Clip clip;
    const double step = double(f->rate) / DeviceRate;
    const std::size_t outFrames = std::size_t(frames / step);
    clip.samples.reserve(outFrames);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double at = i * step;
        const std::size_t k = std::size_t(at);
        const double t = at - k;
        const float a = sampleAt(k), b = k + 1 < frames ? sampleAt(k + 1) : a;
        clip.samples.push_back(std::int16_t(std::lround(a + (b - a) * t)));
    }
    return clip;
}

const Clip& defaultSound() {
    static const Clip tone = [] {
        Clip c;
        const int n = DeviceRate * 18 / 100;
        for (int i = 0; i < n; ++i) {
            const double t = double(i) / DeviceRate;
            const double env = std::exp(-t * 14.0) * std::min(1.0, i / 60.0);
            c.samples.push_back(std::int16_t(9000 * env * (std::sin(2 * M_PI * 880 * t) + 0.3 * std::sin(2 * M_PI * 1760 * t))));
        }
        return c;
    }();
    return tone;
}

enum class Mode { Device, Recorder };
Mode mode = Mode::Recorder;
SDL_AudioDeviceID device = 0;
bool sdlStarted = false;
std::vector<Played> log;

void openDevice() {
    if (device || sdlStarted) return;
    sdlStarted = true;
    // SDL would otherwise take over SIGINT and SIGTERM, and the program would no longer end on them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{};
    want.freq = DeviceRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 256;
    SDL_AudioSpec have{};
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device) SDL_PauseAudioDevice(device, 0);
}

void start(const Clip* clip, unsigned flags, const std::string& source) {
    if (mode == Mode::Recorder) log.push_back(Played{source, flags, GetTickCount(), clip != nullptr});
    if (mode == Mode::Device && device) {
        SDL_ClearQueuedAudio(device);
        if (clip)
            SDL_QueueAudio(device, clip->samples.data(), std::uint32_t(clip->samples.size() * sizeof(std::int16_t)));
    }
    // A synchronous sound holds the caller for its length, heard or not.
    if (clip && !(flags & Async)) sleepMs(std::uint32_t(clip->lengthMs()));
}

void playBytes(const std::optional<std::vector<std::uint8_t>>& bytes, unsigned flags, const std::string& source) {
    std::optional<Clip> clip;
    if (bytes) clip = decode(*bytes);
    if (clip) {
        start(&*clip, flags, source);
    } else if (!(flags & NoDefault)) {
        start(&defaultSound(), flags, source);
    } else {
        start(nullptr, flags, source);
    }
}

}  // namespace

void play(const std::string& path, unsigned flags) { playBytes(readFile(path), flags, path); }

void play(const std::vector<std::uint8_t>& wave, unsigned flags) { playBytes(wave, flags, "memory"); }

int waveLengthMs(const std::vector<std::uint8_t>& wave) {
    const auto clip = decode(wave);
    return clip ? clip->lengthMs() : -1;
}

void useDevice() {
    mode = Mode::Device;
    openDevice();
}

void useRecorder() {
    mode = Mode::Recorder;
    log.clear();
}

const std::vector<Played>& recorded() { return log; }

void clearRecorded() { log.clear(); }

void shutdown() {
    if (device) SDL_CloseAudioDevice(device);
    device = 0;
}

}  // namespace plat::sound
