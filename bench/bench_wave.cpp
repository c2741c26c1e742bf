// Peak memory and time of the first play of large sound files: 30 MB of 16-bit stereo PCM, 30 MB
// of MS ADPCM stereo, and a 3 GB file that is mostly a hole, which is no sound to read.
#include "sound_clips.h"
#include "testkit.h"

#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// RIFF numbers are little-endian, so the low byte goes first: 0x1234 becomes 34 12. Bits above the
// sixteenth are dropped.
void put16(Bytes& b, std::uint32_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
void tag(Bytes& b, const char* t) { b.insert(b.end(), t, t + 4); }

// Builds only the header; the caller must append exactly dataBytes bytes. No pad byte is added, so
// that count has to be even.
Bytes riff(const Bytes& format, std::size_t dataBytes) {
    Bytes w;
    tag(w, "RIFF");
    // Counts all that follows this field: 4 for the WAVE tag and 8 for each chunk's tag and size.
    // A 16-byte format gives 36 + dataBytes.
    put32(w, std::uint32_t(4 + 8 + format.size() + 8 + dataBytes));
    tag(w, "WAVE");
    tag(w, "fmt ");
    put32(w, std::uint32_t(format.size()));
    w.insert(w.end(), format.begin(), format.end());
    tag(w, "data");
    put32(w, std::uint32_t(dataBytes));
    return w;
}

// 16-bit stereo at 44100 Hz, a 440 Hz tone: 170 s in 30 MB.
Bytes pcmWave(std::size_t dataBytes) {
    Bytes f;
    put16(f, 1);
    put16(f, 2);
    put32(f, 44100);
    put32(f, 44100 * 4);
    put16(f, 4);
    put16(f, 16);
    Bytes w = riff(f, dataBytes);
    w.reserve(w.size() + dataBytes);
    for (std::size_t i = 0; i < dataBytes / 4; ++i) {
        // Goes through int16_t because converting a negative double straight to an unsigned type
        // is undefined; -8000 is stored as 0xE0C0.
        const auto s = std::uint16_t(std::int16_t(8000 * std::sin(2 * M_PI * 440 * double(i) / 44100)));
        put16(w, s);
        put16(w, s);
    }
    return w;
}

// MS ADPCM stereo at 96000 Hz in blocks of 2048 bytes, each holding a level: 312 s in 30 MB.
Bytes msAdpcmWave(std::size_t dataBytes) {
    // Each channel spends 7 bytes of a block on its header, which already holds two samples; every
    // other byte packs two 4-bit codes. That makes (2048 - 14) * 2 / 2 + 2 = 2036 frames.
    constexpr std::uint32_t Block = 2048, Channels = 2, Frames = (Block - 7 * Channels) * 2 / Channels + 2;
    Bytes f;
    put16(f, 2);
    put16(f, Channels);
    put32(f, 96000);
    put32(f, std::uint32_t(96000ull * Block / Frames));
    put16(f, Block);
    put16(f, 4);
    // Size of the format extension: 2 bytes for the frames per block, 2 for the pair count and 28
    // for seven coefficient pairs.
    put16(f, 32);
    put16(f, Frames);
    put16(f, 7);
    for (int c : {256, 0, 512, -256, 0, 0, 192, 64, 240, 0, 460, -208, 392, -232}) put16(f, std::uint16_t(c));
    // Keeps whole blocks only: 30,000,000 becomes 29,999,104, or 14,648 blocks.
    dataBytes -= dataBytes % Block;
    Bytes w = riff(f, dataBytes);
    const std::size_t start = w.size();
    w.resize(start + dataBytes, 0);
    for (std::size_t b = start; b < w.size(); b += Block)
        for (std::uint32_t c = 0; c < Channels; ++c) {
            // The zero fill selects predictor 0, whose pair 256, 0 repeats the previous sample,
            // and zero codes add nothing. With both header samples at 0x1F00 the block therefore
            // decodes to a constant 7936.
            w[b + Channels + 2 * c] = 16;
            for (std::uint32_t sample : {3u, 5u}) w[b + sample * Channels + 2 * c + 1] = 0x1F;
        }
    return w;
}

double memoryMb(const std::string& field) { return double(testenv::memoryKb(field)) / 1024; }

void firstPlay(const std::string& path, const char* what) {
    // Without the reset, the peak would still include building the test waves or the previous
    // clip.
    testenv::resetPeakResident();
    const double before = memoryMb("VmRSS:");
    const auto start = std::chrono::steady_clock::now();
    const plat::sound::Clip* clip = plat::sound::fileClip(path);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Opened at its end so that tellg gives the size, and only after the timing has stopped.
    std::ifstream file(path, std::ios::ate | std::ios::binary);
    std::printf("%-34s file %7.1f MB  %s  %8.1f ms  peak +%7.1f MB  clip %6.1f MB\n", what,
                double(file.tellg()) / 1e6, clip ? "played " : "refused", ms, memoryMb("VmHWM:") - before,
                clip ? double(clip->samples.size() * 2) / 1e6 : 0.0);
}

void write(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace

int main() {
    QTemporaryDir folder;
    const std::string pcm = folder.filePath("PCM.WAV").toStdString();
    const std::string adpcm = folder.filePath("ADPCM.WAV").toStdString();
    const std::string hole = folder.filePath("HOLE.WAV").toStdString();
    write(pcm, pcmWave(30000000));
    write(adpcm, msAdpcmWave(30000000));
    write(hole, pcmWave(44100 * 4));
    // Extends the file without writing data; the header still declares one second, 176,400 bytes.
    // The cast comes before the shift because 3 << 30 overflows an int.
    if (::truncate(hole.c_str(), off_t(3) << 30) != 0) return 1;
    std::printf("resident at the start: %.1f MB\n", memoryMb("VmRSS:"));
    firstPlay(pcm, "16-bit stereo PCM, 44100 Hz:");
    firstPlay(adpcm, "MS ADPCM stereo, 96000 Hz:");
    firstPlay(hole, "3 GB, a second of sound, a hole:");
    return 0;
}
