#include "sound_clips.h"

#include "files.h"
#include "sound.h"

#include <SDL.h>
#include <sys/stat.h>

#include <algorithm>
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

enum : std::uint16_t { Pcm = 1, MsAdpcm = 2, IeeeFloat = 3, ALaw = 6, MuLaw = 7, ImaAdpcm = 0x11, Extensible = 0xFFFE };

std::uint32_t le16(const std::uint8_t* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8; }
std::uint32_t le32(const std::uint8_t* p) { return le16(p) | le16(p + 2) << 16; }

struct Span {
    const std::uint8_t* bytes = nullptr;
    std::size_t size = 0;  // what the image holds of the chunk, which may claim more
};

struct Chunks {
    Span format, data;
};

// Finds the chunks as SDL does: from after the form type, each chunk's header after the one
// before (padded to an even length), until both are found or no whole header is left.
std::optional<Chunks> findChunks(const std::uint8_t* bytes, std::size_t size) {
    if (size < 12) return std::nullopt;
    std::size_t at;
    if (std::memcmp(bytes, "RIFF", 4) == 0 && std::memcmp(bytes + 8, "WAVE", 4) == 0) at = 12;
    else if (std::memcmp(bytes, "WAVE", 4) == 0) at = 4;  // a RIFF header left out
    else return std::nullopt;
    Chunks found;
    while (size - at >= 8) {
        const std::uint64_t length = le32(bytes + at + 4);
        const std::size_t start = at + 8;
        const Span chunk{bytes + start, std::size_t(std::min<std::uint64_t>(length, size - start))};
        if (std::memcmp(bytes + at, "fmt ", 4) == 0 && !found.format.bytes) {
            found.format = chunk;
        } else if (std::memcmp(bytes + at, "data", 4) == 0) {
            if (!found.format.bytes) return std::nullopt;  // SDL refuses a format after the data
            found.data = chunk;
            return found;
        }
        const std::uint64_t next = start + length + (length & 1);
        if (next > size) break;
        at = std::size_t(next);
    }
    return std::nullopt;
}

// MS ADPCM: at least the seven standard coefficient pairs, and the predictor of every block
// SDL decodes (each with a whole header), for every channel, one of them: SDL lets a predictor
// equal to the count through and reads its coefficients past the table.
bool msAdpcmPredictorsValid(const Span& format, const Span& data, std::uint32_t channels, std::uint32_t blockAlign) {
    if (format.size < 22) return false;
    const std::uint32_t pairs = std::min<std::uint32_t>(le16(format.bytes + 20), 256);
    if (pairs < 7) return false;
    const std::size_t header = std::size_t(channels) * 7;
    for (std::size_t block = 0; block < data.size && data.size - block >= header; block += blockAlign)
        for (std::uint32_t c = 0; c < channels; ++c)
            if (data.bytes[block + c] >= pairs) return false;
    return true;
}

// The frames one block of ADPCM holds: its nibbles after the header, and the header's own.
std::uint32_t adpcmFramesPerBlock(std::uint16_t tag, std::uint32_t channels, std::uint32_t blockAlign) {
    const std::uint32_t header = channels * (tag == MsAdpcm ? 7 : 4);
    if (blockAlign < header) return 0;
    return (blockAlign - header) * 2 / channels + (tag == MsAdpcm ? 2 : 1);
}

// From a short walk of the wave's own chunks, the way SDL's loader walks them: the most frames
// its data chunk's bytes can hold. Nothing where SDL would decode samples the file does not
// hold: a block align too small for PCM-like frames (SDL counts more frames than the bytes hold
// and fills them from memory it never wrote), or an MS ADPCM predictor past the table.
std::optional<std::uint32_t> framesTheDataHolds(const std::uint8_t* bytes, std::size_t size) {
    const auto chunks = findChunks(bytes, size);
    if (!chunks || chunks->format.size < 16) return std::nullopt;
    const std::uint8_t* f = chunks->format.bytes;
    std::uint16_t tag = std::uint16_t(le16(f));
    const std::uint32_t channels = le16(f + 2), blockAlign = le16(f + 12), bits = le16(f + 14);
    if (channels == 0 || blockAlign == 0) return std::nullopt;
    if (tag == Extensible && chunks->format.size >= 40 && le16(f + 16) >= 22) tag = std::uint16_t(le16(f + 24));
    const std::size_t dataBytes = chunks->data.size;
    switch (tag) {
    case Pcm:
    case IeeeFloat:
    case ALaw:
    case MuLaw:
        if (blockAlign != channels * ((bits + 7) / 8)) return std::nullopt;
        return std::uint32_t(dataBytes / blockAlign);
    case MsAdpcm:
        if (!msAdpcmPredictorsValid(chunks->format, chunks->data, channels, blockAlign)) return std::nullopt;
        [[fallthrough]];
    case ImaAdpcm: {
        const std::uint64_t blocks = (dataBytes + blockAlign - 1) / blockAlign;
        return std::uint32_t(std::min<std::uint64_t>(blocks * adpcmFramesPerBlock(tag, channels, blockAlign), UINT32_MAX));
    }
    default:
        return std::nullopt;  // no kind SDL's loader decodes
    }
}

// SDL's loader allocates the samples with SDL_malloc (SDL_FreeWAV is SDL_free), so the same
// buffer can grow into the converter's work buffer.
struct SdlFree {
    void operator()(Uint8* p) const { SDL_free(p); }
};
using WaveBuffer = std::unique_ptr<Uint8, SdlFree>;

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
// in a vector of their own size. The converter works in place in the loaded samples' buffer,
// grown to the room it asks for, often many times what it writes: pages it never writes cost
// nothing.
std::optional<std::vector<std::int16_t>> toDeviceSamples(const SDL_AudioSpec& spec, WaveBuffer& pcm,
                                                          std::uint32_t frames, std::uint32_t frameBytes) {
    const std::uint32_t bytes = frames * frameBytes;
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, DeviceRate);
    if (built < 0) return std::nullopt;
    int outBytes = int(bytes);
    if (built) {
        const std::int64_t workBytes = std::int64_t(bytes) * cvt.len_mult;
        if (workBytes > INT_MAX) return std::nullopt;
        auto* work = static_cast<Uint8*>(SDL_realloc(pcm.get(), std::size_t(workBytes)));
        if (!work) return std::nullopt;
        pcm.release();  // SDL_realloc took the old block
        pcm.reset(work);
        cvt.buf = work;
        cvt.len = int(bytes);
        if (SDL_ConvertAudio(&cvt) < 0) return std::nullopt;
        outBytes = cvt.len_cvt;
    }
    // The converter can overflow, report success and leave the length of an earlier stage: what
    // it gives must be the wave's frames at the device rate.
    const int made = outBytes / 2;
    if (std::abs(made - double(frames) * DeviceRate / spec.freq) > 1) return std::nullopt;
    const auto* samples = reinterpret_cast<const std::int16_t*>(pcm.get());
    return std::vector<std::int16_t>(samples, samples + made);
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
    if (size == 0 || size > MaxWaveBytes) return std::nullopt;
    const auto framesHeld = framesTheDataHolds(bytes, size);
    if (!framesHeld) return std::nullopt;
    SDL_AudioSpec spec{};
    Uint8* loaded = nullptr;
    Uint32 loadedBytes = 0;
    if (!loadWave(bytes, size, spec, loaded, loadedBytes)) return std::nullopt;
    WaveBuffer pcm(loaded);
    const std::uint32_t frameBytes = std::uint32_t(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    const std::uint32_t frames = frameBytes ? loadedBytes / frameBytes : 0;
    // SDL accepts an empty data chunk and any rate above zero; neither is a sound to play here.
    if (frames == 0 || spec.freq < MinRate || spec.freq > MaxRate) return std::nullopt;
    // More frames than the file's bytes hold would be made of memory the file never filled.
    if (frames > *framesHeld) return std::nullopt;
    if (frames > std::uint64_t(spec.freq) * MaxSeconds) return std::nullopt;
    const int lengthMs = int(std::lround(frames * 1000.0 / spec.freq));
    auto samples = toDeviceSamples(spec, pcm, frames, frameBytes);
    // Too few frames for one device sample are no sound either.
    if (!samples || samples->empty()) return std::nullopt;
    return Clip{std::move(*samples), lengthMs};
}

const Clip* fileClip(const std::string& path) {
    const auto stamp = stampOf(path);
    auto known = files.find(path);
    if (stamp && known != files.end() && known->second.stamp == *stamp) return clipOf(known->second.clip);
    // A file too large to be a sound is not read at all.
    const auto bytes = stamp ? readFile(path, MaxWaveBytes) : std::nullopt;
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
