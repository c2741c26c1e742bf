/*
 * Plays one wave at a time through an SDL queue, or only logs the requests, depending on mode.
 * Both play() functions look up a decoded clip and pass it to playClip(), which picks a substitute
 * for a missing one; start() then logs or queues it and waits if the call is synchronous. Requests
 * are recorded until useDevice() is called.
 */
#include "sound.h"

#include "clock.h"
#include "sound_clips.h"

#include <SDL.h>
#include <cmath>

namespace plat::sound {

namespace {

const Clip& defaultSound() {
    static const Clip tone = [] {
        Clip c;
        // 22050 * 18 / 100 gives 3969 samples, which the length below turns into 180 ms.
        const int n = DeviceRate * 18 / 100;
        for (int i = 0; i < n; ++i) {
            const double t = double(i) / DeviceRate;
            // The rise over the first 60 samples avoids a click at the start, and the decay fades
            // the tone. The peak stays under 9000 * 1.3 = 11700, inside the 16-bit range.
            const double env = std::exp(-t * 14.0) * std::min(1.0, i / 60.0);
            c.samples.push_back(std::int16_t(9000 * env * (std::sin(2 * M_PI * 880 * t) + 0.3 * std::sin(2 * M_PI * 1760 * t))));
        }
        c.lengthMs = n * 1000 / DeviceRate;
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
    // Opening is tried once: a failure leaves device at 0, and later calls return here.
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
    // No format change is allowed, so the queue takes clips as they are and SDL converts if
    // needed.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device) SDL_PauseAudioDevice(device, 0);
}

void start(const Clip* clip, unsigned flags, const std::string& source) {
    if (mode == Mode::Recorder) log.push_back(Played{source, flags, GetTickCount(), clip != nullptr});
    if (mode == Mode::Device && device) {
        // Dropping the queue ends the running sound, also when no clip follows.
        SDL_ClearQueuedAudio(device);
        if (clip)
            SDL_QueueAudio(device, clip->samples.data(), std::uint32_t(clip->samples.size() * sizeof(std::int16_t)));
    }
    // A synchronous sound holds the caller for its length, heard or not.
    if (clip && !(flags & Async)) sleepMs(std::uint32_t(clip->lengthMs));
}

void playClip(const Clip* clip, unsigned flags, const std::string& source) {
    if (clip) {
        start(clip, flags, source);
    } else if (!(flags & NoDefault)) {
        start(&defaultSound(), flags, source);
    } else {
        // Still goes through start(), so the request is logged or the running sound stops.
        start(nullptr, flags, source);
    }
}

}  // namespace

void play(const std::string& path, unsigned flags) { playClip(fileClip(path), flags, path); }

void play(const std::vector<std::uint8_t>& wave, unsigned flags) { playClip(imageClip(wave), flags, "memory"); }

int waveLengthMs(const std::vector<std::uint8_t>& wave) {
    const Clip* clip = imageClip(wave);
    return clip ? clip->lengthMs : -1;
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
