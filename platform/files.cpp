#include "files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace plat {

namespace {
std::string appPath;

QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

void setAppPath(const std::string& folder) {
    std::string p = QString::fromStdString(folder).trimmed().toStdString();
    while (p.size() > 1 && (p.back() == '/' || p.back() == '\\')) p.pop_back();
    appPath = p;
}

const std::string& AppPath() { return appPath; }

std::string dataPath(const std::string& name) {
    const QDir dir(q(appPath));
    const QString wanted = q(name);
    if (dir.exists(wanted)) return dir.filePath(wanted).toStdString();
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0) return dir.filePath(entry).toStdString();
    }
    return dir.filePath(wanted).toStdString();
}

bool fileExists(const std::string& path) {
    const QFileInfo info(q(path));
    return info.exists() && info.isFile();
}

std::optional<Bytes> readFile(const std::string& path) {
    QFile f(q(path));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray all = f.readAll();
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    return Bytes(all.begin(), all.end());
}

std::optional<Bytes> readAt(const std::string& path, std::int64_t offset, std::size_t n) {
    QFile f(q(path));
    if (!f.open(QIODevice::ReadOnly) || !f.seek(offset)) return std::nullopt;
    const QByteArray part = f.read(qint64(n));
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    return Bytes(part.begin(), part.end());
}

std::optional<std::int64_t> fileSize(const std::string& path) {
    const QFileInfo info(q(path));
    if (!info.isFile()) return std::nullopt;
    return info.size();
}

namespace {

bool writeAll(QFile& f, const char* data, qint64 size);

// Every byte written, the buffer flushed and the data on the disk.
bool writeThrough(QFile& f, const Bytes& bytes) {
    return writeAll(f, reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) && f.flush() &&
           ::fsync(f.handle()) == 0;
}

}  // namespace

bool writeAt(const std::string& path, std::int64_t offset, const Bytes& bytes) {
    QFile f(q(path));
    if (!QFileInfo(q(path)).isFile()) return false;
    if (!f.open(QIODevice::ReadWrite) || !f.seek(offset)) return false;
    const bool written = writeThrough(f, bytes);
    f.close();
    return written && f.error() == QFileDevice::NoError;
}

namespace {

bool writeAll(QFile& f, const char* data, qint64 size) {
    for (qint64 done = 0; done < size;) {
        const qint64 n = f.write(data + done, size - done);
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// Writes a new file beside the old one with the writer, and renames it into place only when
// every byte reached the disk.
bool replaceWith(const std::string& path, const std::function<bool(QFile&)>& write) {
    // Beside the old file, so that the rename stays on one disk.
    const QString target = q(path);
    const QString fresh = target + ".new";
    QFile f(fresh);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    bool written = write(f) && f.flush() && ::fsync(f.handle()) == 0;
    f.close();
    written = written && f.error() == QFileDevice::NoError;
    if (!written || std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(fresh);
        return false;
    }
    return true;
}

}  // namespace

bool replaceFile(const std::string& path, const Bytes& bytes) {
    return replaceWith(path, [&bytes](QFile& f) {
        return writeAll(f, reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    });
}

bool replaceFileHead(const std::string& path, const Bytes& head, std::int64_t keepFrom) {
    QFile old(q(path));
    const bool hasOld = QFileInfo(q(path)).isFile();
    if (hasOld && !old.open(QIODevice::ReadOnly)) return false;
    return replaceWith(path, [&](QFile& f) {
        if (!writeAll(f, reinterpret_cast<const char*>(head.data()), qint64(head.size()))) return false;
        if (!hasOld || old.size() <= keepFrom) return true;
        if (!old.seek(keepFrom)) return false;
        while (!old.atEnd()) {
            const QByteArray chunk = old.read(1 << 16);
            if (old.error() != QFileDevice::NoError || !writeAll(f, chunk.constData(), chunk.size())) return false;
        }
        return true;
    });
}

namespace {
std::int64_t littleEndian(const Bytes& b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | b[at + std::size_t(i)];
    return n == 2 ? std::int64_t(std::int16_t(v)) : std::int64_t(std::int32_t(v));
}
}  // namespace

bool bitmapFileWhole(const std::string& path) {
    const auto size = fileSize(path);
    const auto header = readAt(path, 0, 54);
    if (!size || !header) return false;
    const Bytes& h = *header;
    if (h.size() < 2 || h[0] != 'B' || h[1] != 'M') return true;
    if (h.size() < 26) return false;
    const std::int64_t dataStart = littleEndian(h, 10, 4);
    const std::int64_t infoSize = littleEndian(h, 14, 4);
    std::int64_t width = 0, height = 0, bits = 0, compression = 0;
    if (infoSize == 12) {
        width = littleEndian(h, 18, 2);
        height = littleEndian(h, 20, 2);
        bits = littleEndian(h, 24, 2);
    } else {
        if (h.size() < 34) return false;
        width = littleEndian(h, 18, 4);
        height = littleEndian(h, 22, 4);
        bits = littleEndian(h, 28, 2);
        compression = littleEndian(h, 30, 4);
    }
    constexpr std::int64_t Rgb = 0, BitFields = 3;
    if (compression != Rgb && compression != BitFields) {
        // Run-length data has no fixed length; the file size in the header stands for it.
        const std::int64_t announced = littleEndian(h, 2, 4) & 0xffffffff;
        return announced <= *size;
    }
    if (width <= 0 || dataStart < 0 || bits <= 0 || bits > 32) return false;
    const std::int64_t rowBytes = (width * bits + 31) / 32 * 4;
    const std::int64_t rows = height < 0 ? -height : height;
    return dataStart + rowBytes * rows <= *size;
}

bool touchFile(const std::string& path) {
    if (QFileInfo(q(path)).isFile()) return true;
    QFile f(q(path));
    return f.open(QIODevice::ReadWrite);
}

}  // namespace plat
