/*
 * Synthesises mono notes as float buffers at one fixed rate. Each instrument hands a per-sample
 * function to render; the oscillators, noise and filters it captures carry phase and history from
 * one sample to the next. Additive instruments sum decaying sines, the others shape oscillators or
 * noise with an envelope. Voices can be layered with mixAt, and finish fades and levels a buffer
 * in place.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace dsp {

namespace {

constexpr double twoPi = 6.283185307179586;

// Smooths a waveform's jump at phase 0 over one sample either side; t is the phase and dt the
// phase step per sample. It gives -1 at t = 0, eases to 0 at t = dt and climbs towards 1 just
// before the wrap.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Calls sampleAt exactly once per sample in ascending order, which the stateful generators depend
// on.
template <typename F>
Buffer render(double seconds, F sampleAt) {
    Buffer b(std::size_t(sampleCount(seconds)));
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = float(sampleAt(double(i) / rate));
    return b;
}

}  // namespace

int sampleCount(double seconds) { return int(std::lround(seconds * rate)); }

Buffer silence(double seconds) { return Buffer(std::size_t(sampleCount(seconds)), 0.0f); }

void mixAt(Buffer& out, const Buffer& voice, double at, double gain) {
    const std::size_t start = std::size_t(sampleCount(at));
    for (std::size_t i = 0; i < voice.size() && start + i < out.size(); ++i) out[start + i] += float(voice[i] * gain);
}

namespace {

constexpr double maxRms = 0.22;

// Slides a window of n samples along, adding the newest square and dropping the oldest. A buffer
// shorter than the window is measured whole. An empty one would make n 0 and the division
// meaningless, so finish returns before calling this.
double loudestRms(const Buffer& b, double window) {
    const std::size_t n = std::min(b.size(), std::size_t(sampleCount(window)));
    double sum = 0, best = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        sum += double(b[i]) * b[i];
        if (i >= n) sum -= double(b[i - n]) * b[i - n];
        if (i + 1 >= n) best = std::max(best, sum);
    }
    return std::sqrt(best / double(n));
}

}  // namespace

void finish(Buffer& b, double fadeIn, double fadeOut, double peakDb) {
    const std::size_t in = std::size_t(sampleCount(fadeIn)), out = std::size_t(sampleCount(fadeOut));
    for (std::size_t i = 0; i < in && i < b.size(); ++i) b[i] *= float(double(i) / double(in));
    for (std::size_t i = 0; i < out && i < b.size(); ++i) b[b.size() - 1 - i] *= float(double(i) / double(out));
    float peak = 0;
    for (float s : b) peak = std::max(peak, std::abs(s));
    if (peak <= 0) return;
    // Dense tones (square waves, buzzers) would be far louder than bells at the same peak, so their
    // loudest stretch is held down to the level of the others.
    const double loudness = loudestRms(b, 0.1);
    // The smaller scale wins. At -3 dB the peak may reach 0.708, so with a peak of 1 the RMS limit
    // takes over once the loudest stretch exceeds about 0.311.
    const double scale = std::min(std::pow(10.0, peakDb / 20.0) / peak, maxRms / loudness);
    for (float& s : b) s = float(s * scale);
}

double attackDecay(double t, double attack, double decayTime) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decayTime);
}

// Attack and release should fit within length together, or the envelope jumps from one ramp to the
// other.
double attackHoldRelease(double t, double attack, double length, double release) {
    if (t < 0 || t > length) return 0;
    if (t < attack) return t / attack;
    if (t > length - release) return (length - t) / release;
    return 1;
}

// Returns the phase before the step, so a note starts at 0. Accumulating the phase lets the
// frequency change between samples without a jump in the wave.
double Oscillator::advance(double frequency) {
    const double current = phase;
    phase += frequency / rate;
    phase -= std::floor(phase);
    return current;
}

float Oscillator::sine(double frequency) { return float(std::sin(twoPi * advance(frequency))); }

float Oscillator::saw(double frequency) {
    const double dt = frequency / rate;
    const double t = advance(frequency);
    return float(2.0 * t - 1.0 - polyBlep(t, dt));
}

float Oscillator::square(double frequency, double width) {
    const double dt = frequency / rate;
    const double t = advance(frequency);
    double v = t < width ? 1.0 : -1.0;
    v += polyBlep(t, dt);
    // Moves the falling edge to phase 0 for polyBlep: at width 0.35, t = 0.35 becomes 1.0 and
    // wraps to 0.
    double shifted = t + (1.0 - width);
    shifted -= std::floor(shifted);
    v -= polyBlep(shifted, dt);
    return float(v - (2.0 * width - 1.0));  // centred: a narrow pulse has no DC offset
}

// Xorshift would stay at 0 forever from a zero state, which is why the constructor turns seed 0
// into 1.
float Noise::white() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(double(state) / 2147483648.0 - 1.0);
}

// Dividing by a0 here spares process that work. The sample history is left alone, so brass can
// retune its filter on each sample without restarting it.
void Biquad::set(double nb0, double nb1, double nb2, double a0, double na1, double na2) {
    b0 = nb0 / a0;
    b1 = nb1 / a0;
    b2 = nb2 / a0;
    a1 = na1 / a0;
    a2 = na2 / a0;
}

void Biquad::lowPass(double f, double q) {
    // The cap of 9922.5 Hz keeps w below pi, so alpha stays positive for positive f and q and the
    // filter stable.
    const double w = twoPi * std::min(f, rate * 0.45) / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::highPass(double f, double q) {
    const double w = twoPi * std::min(f, rate * 0.45) / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::bandPass(double f, double q) {
    const double w = twoPi * std::min(f, rate * 0.45) / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::process(float x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return float(y);
}

namespace {

struct Partial {
    double ratio, gain, decay;  // decay as a share of the note's main decay time
};

Buffer additive(double f, double seconds, double decayTime, double attack, const std::vector<Partial>& partials) {
    std::vector<Oscillator> osc(partials.size());
    return render(seconds, [&](double t) {
        double v = 0;
        for (std::size_t k = 0; k < partials.size(); ++k) {
            const Partial& pt = partials[k];
            const double pf = f * pt.ratio;
            const float s = osc[k].sine(pf);
            // Leaves out partials from 9922.5 Hz up, short of the 11025 Hz where they would start
            // to alias: for a 1100 Hz mallet the 9.2 partial lies at 10120 Hz.
            if (pf >= rate * 0.45) continue;
            v += pt.gain * s * attackDecay(t, attack, decayTime * pt.decay);
        }
        return v;
    });
}

}  // namespace

Buffer bell(double f, double seconds, double brightness) {
    return additive(f, seconds, seconds * 0.32, 0.0015,
                    {{0.5, 0.25, 1.6},
                     {1.0, 1.0, 1.0},
                     {2.0, 0.55 * brightness, 0.6},
                     {2.76, 0.5 * brightness, 0.45},
                     {4.07, 0.3 * brightness, 0.3},
                     {5.4, 0.22 * brightness, 0.22},
                     {6.8, 0.12 * brightness, 0.15}});
}

Buffer glockenspiel(double f, double seconds) {
    return additive(f, seconds, seconds * 0.35, 0.001, {{1.0, 1.0, 1.0}, {2.76, 0.35, 0.35}, {5.4, 0.18, 0.18}});
}

Buffer mallet(double f, double seconds) {
    return additive(f, seconds, seconds * 0.25, 0.002, {{1.0, 1.0, 1.0}, {3.93, 0.35, 0.25}, {9.2, 0.12, 0.1}});
}

Buffer brass(double f, double seconds, double vibrato) {
    Oscillator a, b, lfo;
    Biquad filter;
    return render(seconds, [&](double t) {
        const double wobble = 1.0 + vibrato * std::min(1.0, t / 0.2) * lfo.sine(5.5);
        const double env = attackHoldRelease(t, 0.025, seconds, std::min(0.08, seconds * 0.4));
        // The tone opens up as the note swells, like a horn.
        filter.lowPass(500 + 3200 * std::min(1.0, t / 0.05) * (0.6 + 0.4 * env), 0.9);
        const double raw = 0.6 * a.saw(f * wobble) + 0.4 * b.saw(f * wobble * 1.004);
        return filter.process(float(raw)) * env;
    });
}

Buffer chip(double f, double seconds, double glideTo) {
    Oscillator o;
    Biquad filter;
    filter.lowPass(1500, 0.7);
    return render(seconds, [&](double t) {
        const double k = t / seconds;
        // Squaring k makes the pitch move slowly at first: gliding from 400 to 800 Hz, it is only
        // at about 476 Hz halfway.
        const double freq = glideTo > 0 ? f * std::pow(glideTo / f, k * k) : f;
        const double env = attackHoldRelease(t, 0.004, seconds, seconds * 0.35);
        return filter.process(o.square(freq, 0.35)) * env;
    });
}

Buffer noiseBurst(double seconds, double decayTime, double lowCut, double highCut, std::uint32_t seed) {
    Noise n(seed);
    Biquad hp, lp;
    hp.highPass(lowCut);
    lp.lowPass(highCut);
    return render(seconds, [&](double t) { return lp.process(hp.process(n.white())) * attackDecay(t, 0.0008, decayTime); });
}

Buffer dampedSine(double f, double seconds, double decayTime, double endFrequency) {
    Oscillator o;
    return render(seconds, [&](double t) {
        // Approaches endFrequency exponentially, with about 3.6% of the gap left at the end: a
        // glide from 200 to 50 Hz stops near 55 Hz.
        const double freq = endFrequency > 0 ? endFrequency + (f - endFrequency) * std::exp(-t / (seconds * 0.3)) : f;
        return o.sine(freq) * attackDecay(t, 0.0008, decayTime);
    });
}

double noteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

}  // namespace dsp
