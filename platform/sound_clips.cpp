#include "sound_clips.h"

#include "files.h"

#include <SDL.h>
#include <sys/stat.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace plat::sound {

namespace {

// Below this rate a few bytes would hold a synchronous caller for hours; above this one no
// wave is made to be heard, and SDL's resampler goes wrong near 4.2 MHz.
constexpr int MinRate = 1000;
constexpr int MaxRate = 384000;
// A longer wave is no sound effect; it would hold a synchronous caller, and its conversion
// gigabytes, for nothing.
constexpr std::uint32_t MaxSeconds = 600;
// In-memory images kept decoded; the machine plays four, more only come and go.
constexpr std::size_t KeptImages = 16;

using WaveBuffer = std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)>;

// SDL's loader, heeding a fact chunk's frame count: a compressed wave ends there, not after the
// padding of its last block (a count left at zero is a writer's placeholder and says nothing).
// Told to heed it, SDL looks for one past the data chunk too, and fails where that chunk runs
// past the end of the image or lacks its pad byte; such a wave loads again without.
bool loadWave(const std::uint8_t* bytes, std::size_t size, SDL_AudioSpec& spec, Uint8*& pcm, Uint32& pcmBytes) {
    // Many writers get the RIFF size wrong; the chunks themselves and the end of the image decide.
    SDL_SetHint(SDL_HINT_WAVE_RIFF_CHUNK_SIZE, "ignore");
    for (const char* fact : {"ignorezero", "ignore"}) {
        SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, fact);
        if (SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes, int(size)), 1, &spec, &pcm, &pcmBytes)) return true;
    }
    return false;
}

// The samples SDL's converter makes of frames in the loaded format: 16-bit mono at DeviceRate,
// in a vector of their own size (the converter's work buffer is many times larger).
std::optional<std::vector<std::int16_t>> toDeviceSamples(const SDL_AudioSpec& spec, const Uint8* pcm,
                                                          std::uint32_t frames, std::uint32_t frameBytes) {
    const std::uint32_t bytes = frames * frameBytes;
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, DeviceRate);
    if (built < 0) return std::nullopt;
    const std::int64_t workBytes = std::int64_t(bytes) * (built ? cvt.len_mult : 1);
    if (workBytes > INT_MAX) return std::nullopt;
    std::vector<std::int16_t> work(std::size_t(workBytes + 1) / 2);
    std::memcpy(work.data(), pcm, bytes);
    int outBytes = int(bytes);
    if (built) {
        cvt.buf = reinterpret_cast<Uint8*>(work.data());
        cvt.len = int(bytes);
        if (SDL_ConvertAudio(&cvt) < 0) return std::nullopt;
        outBytes = cvt.len_cvt;
    }
    // The converter can overflow, report success and leave the length of an earlier stage: what
    // it gives must be the wave's frames at the device rate.
    const int made = outBytes / 2;
    if (std::abs(made - double(frames) * DeviceRate / spec.freq) > 1) return std::nullopt;
    return std::vector<std::int16_t>(work.begin(), work.begin() + made);
}

// What tells a file's bytes may have changed. Size and modification time alone miss a copy that
// kept its times put in the file's place (another inode) and bytes rewritten with the old times
// put back (the change time moves with every write and cannot be set back).
struct FileStamp {
    std::uint64_t device, inode;
    std::int64_t size, modifiedNs, changedNs;
    bool operator==(const FileStamp&) const = default;
};

std::int64_t nanoseconds(const timespec& t) { return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; }

std::optional<FileStamp> stampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return FileStamp{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), std::int64_t(st.st_size),
                     nanoseconds(st.st_mtim), nanoseconds(st.st_ctim)};
}

struct FileEntry {
    FileStamp stamp;
    std::optional<Clip> clip;
};

struct ImageEntry {
    std::vector<std::uint8_t> bytes;
    std::optional<Clip> clip;
};

std::unordered_map<std::string, FileEntry> files;
std::vector<std::unique_ptr<ImageEntry>> images;  // the oldest first

const Clip* clipOf(const std::optional<Clip>& clip) { return clip ? &*clip : nullptr; }

}  // namespace

std::optional<Clip> decodeWave(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0 || size > std::size_t(INT_MAX)) return std::nullopt;
    SDL_AudioSpec spec{};
    Uint8* loaded = nullptr;
    Uint32 loadedBytes = 0;
    if (!loadWave(bytes, size, spec, loaded, loadedBytes)) return std::nullopt;
    const WaveBuffer pcm(loaded, SDL_FreeWAV);
    const std::uint32_t frameBytes = std::uint32_t(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    const std::uint32_t frames = frameBytes ? loadedBytes / frameBytes : 0;
    // SDL accepts an empty data chunk and any rate above zero; neither is a sound to play here.
    if (frames == 0 || spec.freq < MinRate || spec.freq > MaxRate) return std::nullopt;
    if (frames > std::uint64_t(spec.freq) * MaxSeconds) return std::nullopt;
    const int lengthMs = int(std::lround(frames * 1000.0 / spec.freq));
    auto samples = toDeviceSamples(spec, pcm.get(), frames, frameBytes);
    // Too few frames for one device sample are no sound either.
    if (!samples || samples->empty()) return std::nullopt;
    return Clip{std::move(*samples), lengthMs};
}

const Clip* fileClip(const std::string& path) {
    const auto stamp = stampOf(path);
    auto known = files.find(path);
    if (stamp && known != files.end() && known->second.stamp == *stamp) return clipOf(known->second.clip);
    const auto bytes = stamp ? readFile(path) : std::nullopt;
    if (!bytes) {
        // Missing or unreadable now; it may be readable at the next play.
        if (known != files.end()) files.erase(known);
        return nullptr;
    }
    FileEntry& entry = files.insert_or_assign(path, FileEntry{*stamp, decodeWave(bytes->data(), bytes->size())})
                           .first->second;
    return clipOf(entry.clip);
}

const Clip* imageClip(const std::vector<std::uint8_t>& wave) {
    for (const auto& entry : images)
        if (entry->bytes == wave) return clipOf(entry->clip);
    if (images.size() == KeptImages) images.erase(images.begin());
    images.push_back(std::make_unique<ImageEntry>(ImageEntry{wave, decodeWave(wave.data(), wave.size())}));
    return clipOf(images.back()->clip);
}

}  // namespace plat::sound
