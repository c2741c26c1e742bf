// Sound synthesis: oscillators, noise, filters, envelopes and a few instruments built from them.
#pragma once

#include <cstdint>
#include <vector>

namespace dsp {

constexpr int rate = 22050;
using Buffer = std::vector<float>;

int sampleCount(double seconds);
Buffer silence(double seconds);
// Mixes the voice into the buffer from the given time on; what runs past the end is dropped.
void mixAt(Buffer& out, const Buffer& voice, double at, double gain = 1.0);
// Short fades at both ends against clicks, then scales the peak to the given level in dBFS (less when
// the sound is dense, so that every sound plays about as loud as the others).
void finish(Buffer& b, double fadeInSeconds, double fadeOutSeconds, double peakDb = -3.0);

// Envelopes, t in seconds.
double attackDecay(double t, double attack, double decayTime);  // linear rise, exponential fall
double attackHoldRelease(double t, double attack, double length, double release);

// A phase-accumulating oscillator; band-limited saw and square (polyBLEP).
class Oscillator {
public:
    float sine(double frequency);
    float saw(double frequency);
    float square(double frequency, double pulseWidth = 0.5);

private:
    double advance(double frequency);
    double phase = 0;
};

// Deterministic white noise.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed ? seed : 1u) {}
    float white();

private:
    std::uint32_t state;
};

// Second-order filter (low-pass, high-pass, band-pass) with its coefficients set per sample if needed.
class Biquad {
public:
    void lowPass(double frequency, double q = 0.707);
    void highPass(double frequency, double q = 0.707);
    void bandPass(double frequency, double q);
    float process(float x);

private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// Instruments: each returns one note, its own envelope included.
Buffer bell(double frequency, double seconds, double brightness = 1.0);
Buffer glockenspiel(double frequency, double seconds);
Buffer mallet(double frequency, double seconds);
Buffer brass(double frequency, double seconds, double vibrato = 0.0);
Buffer chip(double frequency, double seconds, double glideTo = 0.0);  // soft square, optional pitch glide
Buffer noiseBurst(double seconds, double decayTime, double lowCut, double highCut, std::uint32_t seed);
Buffer dampedSine(double frequency, double seconds, double decayTime, double endFrequency = 0.0);

double noteFrequency(int midiNote);

}  // namespace dsp
