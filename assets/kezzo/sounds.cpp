// The card tables' sounds: the card snap, the credit tick, the shuffle, fanfares, the bust and five
// comic losses.
#include "dsp.h"
#include "generators.h"
#include "output.h"

#include <cmath>

using namespace dsp;

namespace {

constexpr double twoPi = 6.283185307179586;

// --- table mechanics -------------------------------------------------------------------------------

// One card flicked onto the felt: a crisp paper snap, a soft slap underneath and a tiny slide.
Buffer cardSnap() {
    Buffer b = silence(0.19);
    mixAt(b, noiseBurst(0.05, 0.006, 2200, 9000, 2001), 0, 1.0);
    mixAt(b, noiseBurst(0.08, 0.018, 300, 2500, 2002), 0.004, 0.55);
    mixAt(b, dampedSine(210, 0.07, 0.014, 150), 0.003, 0.45);
    mixAt(b, noiseBurst(0.08, 0.02, 3500, 8000, 2003), 0.045, 0.08);
    return b;
}

// A bright little clink, short enough to pace a long count-up.
Buffer creditTick() {
    Buffer b = silence(0.05);
    const double f = noteFrequency(98);
    mixAt(b, dampedSine(f, 0.05, 0.012), 0, 0.8);
    mixAt(b, dampedSine(f * 2.41, 0.05, 0.006), 0, 0.3);
    mixAt(b, noiseBurst(0.005, 0.0008, 5000, 10000, 2101), 0, 0.25);
    return b;
}

// Two riffles of the two decks, the cards rattling faster as each half runs out, then a squaring tap.
Buffer shuffle() {
    Buffer b = silence(1.0);
    int seed = 2200;
    for (int riffle = 0; riffle < 2; ++riffle) {
        const double start = riffle * 0.44;
        double t = start;
        for (int k = 0; k < 26; ++k, ++seed) {
            const double gain = 0.35 + 0.4 * std::sin(M_PI * k / 26.0);
            mixAt(b, noiseBurst(0.015, 0.0025, 1800, 7500, std::uint32_t(seed)), t, gain);
            t += 0.016 - 0.0003 * k;
        }
        mixAt(b, noiseBurst(0.34, 0.12, 600, 4000, std::uint32_t(seed + 50)), start, 0.12);
        mixAt(b, noiseBurst(0.05, 0.01, 150, 1500, std::uint32_t(seed + 60)), start + 0.36, 0.5);
    }
    mixAt(b, dampedSine(180, 0.08, 0.02, 120), 0.9, 0.5);
    mixAt(b, noiseBurst(0.06, 0.012, 200, 2500, 2299), 0.9, 0.5);
    return b;
}

// --- fanfares --------------------------------------------------------------------------------------

// A cheerful "ta-da-daa" for the demo hands and a push.
Buffer happyFanfare() {
    Buffer b = silence(0.95);
    const int notes[] = {72, 76, 79, 84};
    const double starts[] = {0.0, 0.09, 0.18, 0.3};
    for (int i = 0; i < 4; ++i) {
        const double length = i == 3 ? 0.55 : 0.1;
        mixAt(b, brass(noteFrequency(notes[i]), length, i == 3 ? 0.012 : 0.0), starts[i], 0.35);
        mixAt(b, glockenspiel(noteFrequency(notes[i] + 12), 0.35), starts[i], 0.25);
    }
    for (int n : {64, 67}) mixAt(b, brass(noteFrequency(n), 0.55, 0.012), 0.3, 0.2);
    return b;
}

// Doubling down: two coins chinking onto the stake, then a rising "whoop".
Buffer doubleDown() {
    Buffer b = silence(0.62);
    for (int i = 0; i < 2; ++i) {
        const double f = i == 0 ? 2600 : 3100;
        mixAt(b, dampedSine(f, 0.2, 0.05), i * 0.12, 0.5);
        mixAt(b, dampedSine(f * 1.52, 0.2, 0.03), i * 0.12, 0.3);
        mixAt(b, noiseBurst(0.01, 0.0015, 4000, 10000, 2400 + i), i * 0.12, 0.3);
    }
    mixAt(b, chip(noteFrequency(67), 0.32, noteFrequency(84)), 0.26, 0.5);
    return b;
}

// The blackjack fanfare: a snare pickup, a brass call and a big chord with sparkles.
Buffer blackjackFanfare() {
    Buffer b = silence(1.6);
    for (int k = 0; k < 8; ++k) mixAt(b, noiseBurst(0.04, 0.012, 900, 7000, 2500 + k), k * 0.03, 0.2 + 0.04 * k);
    const int call[] = {67, 72, 76, 72, 76, 79};
    const double starts[] = {0.24, 0.33, 0.42, 0.51, 0.6, 0.72};
    for (int i = 0; i < 6; ++i) mixAt(b, brass(noteFrequency(call[i]), i == 5 ? 0.8 : 0.08, i == 5 ? 0.015 : 0), starts[i], 0.33);
    for (int n : {60, 64, 67, 72}) mixAt(b, brass(noteFrequency(n), 0.8, 0.012), 0.72, 0.2);
    const int sparkle[] = {91, 96, 100, 96, 103, 100, 108};
    for (int i = 0; i < 7; ++i) mixAt(b, glockenspiel(noteFrequency(sparkle[i]), 0.3), 0.72 + i * 0.07, 0.16);
    mixAt(b, dampedSine(62, 0.5, 0.15, 45), 0.72, 0.5);
    return b;
}

// --- losing ----------------------------------------------------------------------------------------

// Busting: a balloon pop and the air hissing out of it as its pitch sinks.
Buffer bust() {
    Buffer b = silence(0.85);
    mixAt(b, noiseBurst(0.08, 0.012, 200, 9000, 2600), 0, 1.0);
    mixAt(b, dampedSine(90, 0.2, 0.05, 40), 0, 0.7);
    Oscillator o;
    Noise n(2601);
    Biquad air;
    Buffer deflate = silence(0.7);
    for (std::size_t i = 0; i < deflate.size(); ++i) {
        const double t = double(i) / rate;
        const double f = 700 * std::pow(90.0 / 700.0, t / 0.7) * (1 + 0.06 * std::sin(twoPi * 23 * t));
        air.bandPass(f * 2, 3);
        const double env = attackHoldRelease(t, 0.02, 0.7, 0.25);
        deflate[i] = float((0.45 * o.square(f, 0.3) + 1.4 * air.process(n.white())) * env);
    }
    Biquad soften;
    soften.lowPass(2500);
    for (float& s : deflate) s = soften.process(s);
    mixAt(b, deflate, 0.1, 0.6);
    return b;
}

// A buzzing raspberry, wobbling like lips blown at the dealer.
Buffer raspberry() {
    Oscillator a, b2, wob;
    Noise n(2700);
    Biquad body, hiss;
    body.lowPass(1400, 1.2);
    hiss.bandPass(1800, 1.5);
    Buffer out = silence(0.75);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        const double f = 105 * (1 + 0.09 * wob.sine(13) + 0.05 * std::sin(twoPi * 3.1 * t)) * (1 - 0.2 * t);
        const double raw = 0.6 * a.square(f, 0.18) + 0.4 * b2.saw(f * 1.01) + 0.35 * n.white();
        const double env = attackHoldRelease(t, 0.03, 0.75, 0.2) * (0.75 + 0.25 * std::sin(twoPi * 6.5 * t));
        out[i] = float((body.process(float(raw)) + 0.3 * hiss.process(float(raw))) * env);
    }
    return out;
}

// A cartoon spring: "boyoyoing", the wobble slowing as it settles.
Buffer boing() {
    Oscillator o, o2, o3;
    Buffer out = silence(0.9);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        const double depth = 0.35 * std::exp(-t / 0.45);
        const double f = 240 * (1 + depth * std::sin(twoPi * (16 - 6 * t) * t)) * (1 + 0.4 * std::exp(-t / 0.05));
        const double v = 0.8 * o.sine(f) + 0.3 * o2.sine(f * 2.0) + 0.15 * o3.sine(f * 3.0);
        out[i] = float(v * attackDecay(t, 0.004, 0.32));
    }
    return out;
}

// A slide whistle falling all the way down, then a hollow bonk.
Buffer slideAndBonk() {
    Oscillator o, vib;
    Noise n(2800);
    Biquad breath;
    breath.lowPass(3000);
    Buffer b = silence(1.05);
    Buffer slide = silence(0.7);
    for (std::size_t i = 0; i < slide.size(); ++i) {
        const double t = double(i) / rate;
        const double f = 1500 * std::pow(260.0 / 1500.0, t / 0.7) * (1 + 0.012 * vib.sine(6));
        slide[i] = float((o.sine(f) + 0.05 * breath.process(n.white())) * attackHoldRelease(t, 0.02, 0.7, 0.06));
    }
    mixAt(b, slide, 0, 0.7);
    mixAt(b, dampedSine(420, 0.3, 0.06, 300), 0.72, 0.8);
    mixAt(b, dampedSine(1130, 0.2, 0.02), 0.72, 0.3);
    mixAt(b, noiseBurst(0.03, 0.005, 300, 3000, 2801), 0.72, 0.4);
    return b;
}

// "Womp womp": two sagging low horn notes through a closing mute.
Buffer wompWomp() {
    Buffer b = silence(1.1);
    const double starts[] = {0.0, 0.36};
    const double lengths[] = {0.3, 0.7};
    const int notes[] = {50, 46};
    for (int k = 0; k < 2; ++k) {
        Oscillator a, c;
        Biquad mute;
        const double f0 = noteFrequency(notes[k]);
        Buffer note = silence(lengths[k]);
        for (std::size_t i = 0; i < note.size(); ++i) {
            const double t = double(i) / rate;
            const double u = t / lengths[k];
            const double f = f0 * (1 - 0.06 * u * u) * (1 + 0.01 * std::sin(twoPi * 5 * t) * u);
            // The mute opens and then closes: "wah-ooh".
            mute.lowPass(300 + 1500 * std::sin(M_PI * std::min(1.0, u * 1.3)), 2.5);
            const double raw = 0.6 * a.saw(f) + 0.4 * c.saw(f * 1.006);
            note[i] = float(mute.process(float(raw)) * attackHoldRelease(t, 0.03, lengths[k], 0.12));
        }
        mixAt(b, note, starts[k], 0.8);
    }
    return b;
}

// A xylophone tumbling down the stairs and landing with a thud.
Buffer tumble() {
    Buffer b = silence(1.0);
    const int notes[] = {84, 81, 79, 76, 74, 71, 67};
    double t = 0;
    for (int i = 0; i < 7; ++i) {
        mixAt(b, mallet(noteFrequency(notes[i]), 0.25), t, 0.6);
        t += 0.085 - 0.004 * i + (i % 2 ? 0.02 : 0.0);
    }
    mixAt(b, mallet(noteFrequency(43), 0.45), t + 0.05, 0.55);
    mixAt(b, dampedSine(95, 0.35, 0.08, 50), t + 0.05, 0.8);
    mixAt(b, noiseBurst(0.08, 0.02, 60, 800, 2900), t + 0.05, 0.5);
    return b;
}

}  // namespace

void writeKezzoSounds(Output& out) {
    // Names as the program spells them; it finds them whatever their case.
    writeSoundSet(out, {
        {"snd20.WAV", cardSnap, 0.01},        {"SND31.WAV", creditTick, 0.006}, {"SND19.WAV", shuffle, 0.03},
        {"SND0.WAV", happyFanfare, 0.1},      {"SND9.WAV", doubleDown, 0.05},   {"SND10.WAV", blackjackFanfare, 0.12},
        {"SND18.WAV", bust, 0.06},            {"SND11.WAV", raspberry, 0.05},   {"SND12.WAV", boing, 0.08},
        {"SND13.WAV", slideAndBonk, 0.06},    {"SND14.WAV", wompWomp, 0.08},    {"SND15.WAV", tumble, 0.1},
    });
}
