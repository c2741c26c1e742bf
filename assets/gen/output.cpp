/*
 * Writes the generated files into one folder and counts what went wrong. Pictures, waves and raw
 * bytes all pass through report, which prints a message and raises the count that ok tests; a
 * failure does not stop later files. writeSoundSet runs each sound through make, finish and wave
 * in turn.
 */
#include "output.h"

#include "dsp.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>

Output::Output(const QString& folder) : dir(folder) {
    if (!dir.mkpath(".")) ++failures;
}

void Output::report(const QString& name, bool written) {
    if (written) return;
    ++failures;
    std::fprintf(stderr, "assets: cannot write %s\n", qPrintable(dir.filePath(name)));
}

void Output::picture(const QString& name, const QImage& image) {
    report(name, image.convertToFormat(QImage::Format_RGB32).save(dir.filePath(name), "BMP"));
}

namespace {

void putLe16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void putLe32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

QByteArray waveFile(const std::vector<float>& samples, int rate) {
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray out;
    out.append("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data header make 36.
    putLe32(out, 36 + dataBytes);
    out.append("WAVEfmt ", 8);
    putLe32(out, 16);  // PCM format chunk size
    putLe16(out, 1);   // PCM
    putLe16(out, 1);   // mono
    putLe32(out, quint32(rate));
    putLe32(out, quint32(rate) * 2);  // bytes per second
    putLe16(out, 2);                  // block align
    putLe16(out, 16);                 // bits per sample
    out.append("data", 4);
    putLe32(out, dataBytes);
    for (float s : samples) {
        const float clamped = std::clamp(s, -1.0f, 1.0f);
        // Scaling by 32767 keeps both signs in range: -1 becomes -32767, and the cast to quint16
        // keeps its bit pattern.
        putLe16(out, quint16(qint16(std::lround(clamped * 32767.0f))));
    }
    return out;
}

}  // namespace

void Output::wave(const QString& name, const std::vector<float>& samples, int rate) {
    bytes(name, waveFile(samples, rate));
}

void Output::bytes(const QString& name, const QByteArray& data) {
    QFile file(dir.filePath(name));
    // A short write counts as a failure too.
    report(name, file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size());
}

void writeSoundSet(Output& out, std::initializer_list<NamedSound> sounds) {
    for (const NamedSound& s : sounds) {
        dsp::Buffer b = s.make();
        dsp::finish(b, 0.001, s.fadeOut);
        out.wave(s.name, b, dsp::rate);
    }
}
