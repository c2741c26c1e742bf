// The output folder: writes pictures, waves and text under their final names and remembers failures.
#pragma once

#include <QDir>
#include <QImage>
#include <QString>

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
