// The machine's seventeen sounds: losing, mechanics, bells, wins and the bonus fanfare.
#include "dsp.h"
#include "generators.h"
#include "output.h"

#include <cmath>

using namespace dsp;

namespace {

// --- losing ---------------------------------------------------------------------------------------

Buffer descendingBoops() {
    // The last boop starts at 0.32 s and lasts 0.3 s, so it ends with the 0.62-second buffer. The
    // first two last 0.15 s at a spacing of 0.16 s, which leaves a 10 ms gap after each.
    Buffer b = silence(0.62);
    const int notes[3] = {74, 71, 67};
    for (int i = 0; i < 3; ++i) {
        const double length = i == 2 ? 0.3 : 0.15;
        const double f = noteFrequency(notes[i]);
        mixAt(b, chip(f, length, f * 0.94), i * 0.16, 0.6);
    }
    return b;
}

Buffer softBuzzer() {
    // The saws at 98 and 98.7 Hz slide past each other by 0.7 cycles a second, which thickens the
    // tone, and the square sits an octave lower at 49 Hz. Each voice runs at its own frequency and
    // so has its own oscillator.
    Oscillator a, b, sub;
    Biquad filter;
    filter.lowPass(900, 0.8);
    Buffer out = silence(0.5);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        const double raw = 0.45 * a.saw(98) + 0.45 * b.saw(98.7) + 0.3 * sub.square(49);
        // The envelope multiplies the filter's output, so the fades act on the finished tone and
        // not on what the filter takes in.
        out[i] = float(filter.process(float(raw)) * attackHoldRelease(t, 0.015, 0.5, 0.09));
    }
    return out;
}

Buffer sadTrombone() {
    // Three notes of 0.16 s start 0.17 s apart, and the longer fourth runs from 0.51 s to the
    // buffer's end at 0.8 s. Halving the frequency puts all four an octave lower.
    Buffer b = silence(0.8);
    const int notes[4] = {62, 61, 60, 59};
    const double starts[4] = {0.0, 0.17, 0.34, 0.51};
    for (int i = 0; i < 4; ++i) {
        const double length = i == 3 ? 0.29 : 0.16;
        mixAt(b, brass(noteFrequency(notes[i]) / 2, length, i == 3 ? 0.025 : 0.0), starts[i], 0.5);
    }
    return b;
}

Buffer thud() {
    Buffer b = silence(0.4);
    mixAt(b, dampedSine(140, 0.4, 0.09, 45), 0, 1.0);
    mixAt(b, dampedSine(80, 0.4, 0.12), 0, 0.35);
    mixAt(b, noiseBurst(0.15, 0.03, 40, 420, 11), 0, 0.6);
    return b;
}

Buffer fallingWhistle() {
    Oscillator o, lfo;
    Buffer b = silence(0.6);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / rate;
        // The pitch falls by equal ratios, not equal steps: 880 Hz at the start, about 420 Hz at
        // 0.3 s and 200 Hz at 0.6 s. The 7 Hz wobble grows with t from nothing to 1.5 percent
        // either way.
        const double f = 880 * std::pow(200.0 / 880.0, t / 0.6) * (1 + 0.015 * (t / 0.6) * lfo.sine(7));
        b[i] = float((0.8 * o.sine(f)) * attackHoldRelease(t, 0.01, 0.6, 0.15));
    }
    return b;
}

Buffer uhOh() {
    Buffer b = silence(0.7);
    mixAt(b, mallet(noteFrequency(69), 0.35), 0, 0.7);
    mixAt(b, mallet(noteFrequency(66), 0.45), 0.22, 0.7);
    mixAt(b, mallet(noteFrequency(54), 0.45), 0.22, 0.35);
    return b;
}

// --- mechanics -------------------------------------------------------------------------------------

Buffer wheelStop() {
    Buffer b = silence(0.12);
    mixAt(b, noiseBurst(0.03, 0.004, 1500, 6000, 23), 0, 0.9);
    mixAt(b, dampedSine(160, 0.12, 0.03, 120), 0, 1.0);
    mixAt(b, dampedSine(410, 0.12, 0.015), 0, 0.5);
    mixAt(b, dampedSine(1250, 0.05, 0.006), 0.002, 0.35);
    return b;
}

Buffer coinClink(double f, double length, double decayTime) {
    static const double ratios[] = {1.0, 1.56, 2.27, 2.95, 3.6};
    static const double gains[] = {1.0, 0.7, 0.5, 0.35, 0.2};
    Buffer b = silence(length);
    // Partials at or above 0.45 of the sample rate are left out, because a sine past half the rate
    // would fold back as a false lower tone. Higher partials die sooner: with a decayTime of 0.06
    // the fifth gets 0.06 / 2.6, about 0.023.
    for (int k = 0; k < 5; ++k)
        if (f * ratios[k] < rate * 0.45) mixAt(b, dampedSine(f * ratios[k], length, decayTime / (1 + k * 0.4)), 0, gains[k]);
    return b;
}

Buffer coinDrop() {
    Buffer b = silence(0.36);
    // The gaps shrink from 75 to 65, 50, 40 and 30 ms while the gains fall, as when a bouncing
    // coin settles. Both arrays are indexed by the same hit.
    const double times[] = {0.0, 0.075, 0.14, 0.19, 0.23, 0.26};
    const double gains[] = {1.0, 0.7, 0.5, 0.38, 0.28, 0.2};
    for (int i = 0; i < 6; ++i) {
        // The remainder scatters the pitches in a fixed order, the same on every run: 2750, 2930,
        // 3110, 2840, 3020 and 2750 Hz.
        const double f = 2750 + 90 * ((i * 7) % 5);
        mixAt(b, coinClink(f, 0.12, i == 0 ? 0.06 : 0.03), times[i], gains[i]);
        mixAt(b, noiseBurst(0.01, 0.0015, 3000, 9000, 40 + i), times[i], gains[i] * 0.5);
    }
    mixAt(b, noiseBurst(0.06, 0.015, 60, 500, 77), 0.28, 0.3);
    return b;
}

Buffer lightBell() {
    Buffer b = silence(0.45);
    mixAt(b, bell(noteFrequency(88), 0.45, 1.0), 0, 1.0);
    mixAt(b, noiseBurst(0.01, 0.0015, 4000, 10000, 5), 0, 0.15);
    return b;
}

// Restarted every 26 ms or so while the wheels turn: a steady ratchet that starts at full level.
Buffer spinWhirr() {
    // Four clicks take exactly 26 ms, so a restart after that time meets the click pattern at the
    // point where it began. Change the period only to another whole fraction of the interval.
    constexpr double clickPeriod = 0.0065;
    constexpr double humFrequency = 1.0 / 0.026 * 3;  // whole cycles per restart interval
    Noise noise(99);
    Biquad clickNoise, rumble, humFilter;
    clickNoise.bandPass(2600, 2.0);
    rumble.lowPass(300);
    humFilter.lowPass(500);
    Oscillator hum;
    // At 0.25 s the buffer spans more than nine restart intervals, so a late restart still finds
    // the ratchet sounding.
    Buffer b = silence(0.25);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / rate;
        // The first click comes just after the 1 ms fade-in, so that a restart begins with a click.
        const double sinceClick = std::fmod(t - 0.001 + clickPeriod, clickPeriod);
        // One noise sample per step feeds both clickNoise and rumble. The filters must see every
        // sample in order, so they also run between clicks, where the exponentials have made the
        // click almost silent.
        const float n = noise.white();
        // At t = 0 sinceClick is 5.5 ms and this level is about 0.004; at 1 ms sinceClick wraps to
        // 0 and the level jumps to 1. The period added inside fmod keeps its argument positive
        // during that first millisecond.
        const double pawl = std::exp(-sinceClick / 0.001);
        // Every click the same: the pawl's ring starts afresh at each tooth.
        const double ring = 0.6 * std::sin(2 * M_PI * 1900 * sinceClick) + 0.35 * std::sin(2 * M_PI * 3300 * sinceClick);
        const double click = ring * pawl + clickNoise.process(n) * std::exp(-sinceClick / 0.0006) * 1.2;
        const double motor = humFilter.process(hum.saw(humFrequency)) * 0.3 + rumble.process(n) * 0.25;
        // Full level up to 0.2 s, then a straight line down to zero at 0.25 s, where the buffer
        // ends.
        const double env = t < 0.2 ? 1.0 : 1.0 - (t - 0.2) / 0.05;
        b[i] = float((click + motor) * env);
    }
    return b;
}

Buffer creditTick() {
    Buffer b = silence(0.04);
    mixAt(b, dampedSine(noteFrequency(100), 0.04, 0.01), 0, 0.8);
    mixAt(b, dampedSine(noteFrequency(100) * 2.76, 0.04, 0.004), 0, 0.25);
    mixAt(b, noiseBurst(0.006, 0.0008, 4000, 10000, 3), 0, 0.2);
    return b;
}

// --- winning ---------------------------------------------------------------------------------------

Buffer risingArpeggio() {
    Buffer b = silence(0.95);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) mixAt(b, glockenspiel(noteFrequency(notes[i]), 0.5), i * 0.09, 0.5);
    // The chord enters at 0.36 s, which is 4 * 0.09, the beat right after the fourth arpeggio
    // note.
    for (int n : {84, 88, 91}) mixAt(b, bell(noteFrequency(n), 0.6, 0.7), 0.36, 0.3);
    return b;
}

Buffer tripleDing() {
    Buffer b = silence(1.0);
    for (int i = 0; i < 3; ++i) mixAt(b, bell(noteFrequency(91), 0.35, 0.9), i * 0.12, 0.5);
    // The chord falls where a fourth ding would come, at 3 * 0.12 s, and its 0.64 s take it to the
    // end of the buffer.
    for (int n : {79, 84, 88}) mixAt(b, bell(noteFrequency(n), 0.64, 0.6), 0.36, 0.35);
    return b;
}

Buffer littleFanfare() {
    Buffer b = silence(1.3);
    // The three arrays run in parallel, one entry per note. The short notes last 0.11 s at a
    // spacing of 0.12 s, so repeated attacks stay separate.
    const int notes[] = {67, 72, 76, 79, 76, 79};
    const double starts[] = {0.0, 0.12, 0.24, 0.36, 0.62, 0.74};
    const double lengths[] = {0.11, 0.11, 0.11, 0.24, 0.11, 0.52};
    for (int i = 0; i < 6; ++i) {
        mixAt(b, brass(noteFrequency(notes[i]), lengths[i], i == 5 ? 0.01 : 0), starts[i], 0.4);
        mixAt(b, glockenspiel(noteFrequency(notes[i] + 12), 0.3), starts[i], 0.2);
    }
    // These two notes join the sixth one at 0.74 s with the same 0.52 s length, which turns the
    // last note into a chord.
    mixAt(b, brass(noteFrequency(64), 0.52, 0.01), 0.74, 0.25);
    mixAt(b, brass(noteFrequency(60), 0.52, 0.01), 0.74, 0.25);
    return b;
}

Buffer pentatonicRun() {
    Buffer b = silence(1.2);
    const int scale[] = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96};
    // Each chip note lasts 0.09 s but the next starts after 0.05 s, so neighbours overlap by 40 ms
    // and the run sounds joined.
    for (int i = 0; i < 11; ++i) mixAt(b, chip(noteFrequency(scale[i]), 0.09), i * 0.05, 0.3);
    for (int i = 0; i < 11; ++i) mixAt(b, glockenspiel(noteFrequency(scale[i]), 0.3), i * 0.05, 0.25);
    // A shimmer of high bells at the top of the run.
    const int shimmer[] = {96, 91, 93, 88, 96, 91};
    for (int i = 0; i < 6; ++i) mixAt(b, bell(noteFrequency(shimmer[i]), 0.4, 0.5), 0.56 + i * 0.07, 0.18);
    return b;
}

Buffer taDa() {
    Buffer b = silence(1.5);
    Oscillator glide;
    Buffer lead = silence(0.2);
    for (std::size_t i = 0; i < lead.size(); ++i) {
        const double t = double(i) / rate;
        // The exponent goes from 0 to 1 over the 0.2 s, so the glide climbs one octave; halfway
        // the factor is about 1.41.
        lead[i] = float(glide.sine(noteFrequency(67) * std::pow(2.0, t / 0.2)) * attackHoldRelease(t, 0.01, 0.2, 0.03));
    }
    mixAt(b, lead, 0, 0.25);
    // The glide ends at 0.2 s, where this short chord begins. It stops at 0.34 s, and the 60 ms of
    // rest before the long chord at 0.4 s set the two apart.
    for (int n : {67, 71, 74}) mixAt(b, brass(noteFrequency(n), 0.14), 0.2, 0.3);
    for (int n : {60, 64, 67, 72}) mixAt(b, brass(noteFrequency(n), 1.05, 0.012), 0.4, 0.27);
    for (int n : {84, 88, 91}) mixAt(b, bell(noteFrequency(n), 1.0, 0.6), 0.4, 0.2);
    return b;
}

Buffer snareRoll(double seconds) {
    Buffer b = silence(seconds);
    int k = 0;
    // Stopping 0.02 s early keeps a stroke from starting at the very end. For 0.5 s the strokes
    // run from 0 to 0.455 s, fourteen in all, and the swell climbs from 0.25 to about 0.93.
    for (double t = 0; t < seconds - 0.02; t += 0.035, ++k) {
        const double swell = 0.25 + 0.75 * t / seconds;
        mixAt(b, noiseBurst(0.04, 0.012, 900, 7000, 200 + k), t, swell * 0.5);
    }
    return b;
}

Buffer bonusFanfare() {
    Buffer b = silence(1.8);
    mixAt(b, snareRoll(0.5), 0, 0.7);
    // "ta-ta-ta taaa" in brass over the roll, then the big chord.
    const double starts[] = {0.5, 0.61, 0.72, 0.83};
    const int notes[] = {72, 72, 72, 79};
    for (int i = 0; i < 4; ++i) mixAt(b, brass(noteFrequency(notes[i]), i == 3 ? 0.2 : 0.09), starts[i], 0.35);
    // The chord and the noise burst below both start at 1.05 s and last 0.75 s, so they end with
    // the 1.8-second buffer. Moving the start means changing the sparkle and the low thump as
    // well.
    for (int n : {60, 64, 67, 72, 76}) mixAt(b, brass(noteFrequency(n), 0.75, 0.012), 1.05, 0.22);
    mixAt(b, noiseBurst(0.75, 0.25, 5000, 10500, 321), 1.05, 0.35);
    const int sparkle[] = {84, 88, 91, 96, 91, 96, 100};
    for (int i = 0; i < 7; ++i) mixAt(b, glockenspiel(noteFrequency(sparkle[i]), 0.35), 1.05 + i * 0.06, 0.2);
    mixAt(b, dampedSine(65, 0.5, 0.15, 45), 1.05, 0.5);
    return b;
}

}  // namespace

// Each row hands over a function, not a finished buffer, so the sounds are made inside
// writeSoundSet. The names count on from 9 to A and end at G.
void writeSounds(Output& out) {
    // Names as the program spells them; it finds them whatever their case.
    writeSoundSet(out, {
        {"MEGA0.WAV", descendingBoops, 0.02}, {"MEGA1.WAV", softBuzzer, 0.02},   {"MEGA2.WAV", sadTrombone, 0.03},
        {"MEGA3.WAV", thud, 0.03},            {"MEGA4.WAV", fallingWhistle, 0.03}, {"MEGA5.WAV", uhOh, 0.05},
        {"MEGA6.WAV", wheelStop, 0.01},       {"MEGA7.WAV", coinDrop, 0.02},     {"MEGA8.WAV", lightBell, 0.03},
        {"MEGA9.WAV", spinWhirr, 0.01},       {"MEGAA.WAV", risingArpeggio, 0.1}, {"MEGAB.WAV", tripleDing, 0.1},
        {"MEGAC.WAV", littleFanfare, 0.1},    {"MEGAD.WAV", pentatonicRun, 0.1},  {"MEGAE.WAV", taDa, 0.12},
        {"MEGAF.WAV", bonusFanfare, 0.15},    {"MEGAG.WAV", creditTick, 0.008},
    });
}
