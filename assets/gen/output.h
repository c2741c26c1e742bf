// The output folder: writes pictures, waves and text under their final names and remembers failures.
#pragma once

#include <QDir>
#include <QImage>
#include <QString>

#include <initializer_list>
#include <vector>

class Output {
public:
    explicit Output(const QString& folder);

    // Saved as a 24-bit BMP; any alpha is flattened away.
    void picture(const QString& name, const QImage& image);
    // Mono 16-bit PCM at the given rate, samples in -1..1.
    void wave(const QString& name, const std::vector<float>& samples, int rate);
    void bytes(const QString& name, const QByteArray& data);

    bool ok() const { return failures == 0; }

private:
    void report(const QString& name, bool written);

    QDir dir;
    int failures = 0;
};

// A wave of the program folder: its name and how it is made, with the fade at its end in seconds.
struct NamedSound {
    const char* name;
    std::vector<float> (*make)();
    double fadeOut;
};
// Makes each sound, fades its ends, levels it and writes it at the synthesis rate.
void writeSoundSet(Output& out, std::initializer_list<NamedSound> sounds);
