// Wave sound with the multimedia call's meaning: one sound at a time, from a file or an in-memory wave image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat::sound {

// A wave file or image larger than this is no playable wave, and such a file is not read: it is
// more than three minutes of CD-quality stereo, hundreds of times the longest sound either
// program plays.
constexpr std::size_t MaxWaveBytes = std::size_t(32) << 20;

// Flag bits of a play request.
enum : unsigned {
    Sync = 0,       // return when the sound has ended (no events are dispatched meanwhile)
    Async = 1,      // return at once
    NoDefault = 2,  // play nothing (no default sound) when the sound cannot be played
    Memory = 4,     // the argument is an in-memory wave image
};

// Plays the wave file at path (flags without Memory). A missing or unreadable file plays the
// default sound unless NoDefault is set. A new sound ends the one playing. A file is read and
// decoded at its first play and again only when it changes: its size, its modification or
// change time, or another file put under its name.
void play(const std::string& path, unsigned flags);
// Plays an in-memory wave image (flags with Memory). An empty or broken image is silent
// when NoDefault is set. The bytes are copied, so the buffer may change afterwards; the same
// bytes played again are not decoded again.
void play(const std::vector<std::uint8_t>& wave, unsigned flags);

// Length in milliseconds of a wave image, or -1 when it is no playable wave.
int waveLengthMs(const std::vector<std::uint8_t>& wave);

// What a test sees of each play request.
struct Played {
    std::string source;  // file path, or "memory" for an in-memory image
    unsigned flags;
    std::uint32_t tick;  // tick counter when the request came
    bool audible;        // false when nothing (not even the default sound) was to be heard
};

// The device backend plays on the sound card (silent when no device opens); the recording
// backend plays nothing, logs every request and lets synchronous sounds take their length on
// the tick counter.
void useDevice();
void useRecorder();
const std::vector<Played>& recorded();
void clearRecorded();
void shutdown();

}  // namespace plat::sound
