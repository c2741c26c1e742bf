// Wave images decoded once to the sound device's samples: kept per file and per in-memory image.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat::sound {

constexpr int DeviceRate = 22050;

// A decoded wave: 16-bit mono samples at DeviceRate (holding no more room than they take),
// and its length as the wave's own frames and rate give it.
struct Clip {
    std::vector<std::int16_t> samples;
    int lengthMs = 0;
};

// Decodes a wave image of any kind SDL's loader reads, to the frame count of its fact chunk
// where it has one. Every sample is made of the image's own bytes: nothing when it is no wave,
// is larger than MaxWaveBytes, has a header that would have SDL decode more frames than its
// data holds (a block align too small for its frames, an MS ADPCM predictor past the
// coefficient table), holds too little sound for one device sample, has a rate outside 1000 to
// 384000 Hz, lasts more than ten minutes (known from its header, before any conversion), would
// not fit the converter's buffer, or does not convert to as many samples as its length takes.
std::optional<Clip> decodeWave(const std::uint8_t* bytes, std::size_t size);

// The clip of the wave file at path, decoded at its first play and again only after the file
// changed (its size, modification or change time, or another file under its name); null when
// the file is missing or no playable wave. A file larger than MaxWaveBytes is not read.
const Clip* fileClip(const std::string& path);
// The clip of an in-memory wave image, decoded the first time these bytes are seen; null when
// they are no playable wave.
const Clip* imageClip(const std::vector<std::uint8_t>& wave);

}  // namespace plat::sound
