#include "files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

bool writeAt(const std::string& path, std::int64_t offset, const Bytes& bytes) {
    QFile f(q(path));
    if (!QFileInfo(q(path)).isFile()) return false;
    if (!f.open(QIODevice::ReadWrite) || !f.seek(offset)) return false;
    const qint64 n = f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    return n == qint64(bytes.size()) && f.flush();
}

bool replaceFile(const std::string& path, const Bytes& bytes) {
    QSaveFile f(q(path));
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) != qint64(bytes.size())) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool replaceFileHead(const std::string& path, const Bytes& head, std::int64_t keepFrom) {
    QFile old(q(path));
    const bool hasOld = QFileInfo(q(path)).isFile();
    if (hasOld && !old.open(QIODevice::ReadOnly)) return false;
    QSaveFile f(q(path));
    if (!f.open(QIODevice::WriteOnly)) return false;
    auto fail = [&f] {
        f.cancelWriting();
        return false;
    };
    if (f.write(reinterpret_cast<const char*>(head.data()), qint64(head.size())) != qint64(head.size())) return fail();
    if (hasOld && old.size() > keepFrom) {
        if (!old.seek(keepFrom)) return fail();
        while (!old.atEnd()) {
            const QByteArray chunk = old.read(1 << 16);
            if (old.error() != QFileDevice::NoError) return fail();
            if (f.write(chunk) != chunk.size()) return fail();
        }
    }
    if (!f.flush()) return fail();
    return f.commit();
}

std::optional<std::int64_t> fileSize(const std::string& path) {
    const QFileInfo info(q(path));
    if (!info.exists() || !info.isFile()) return std::nullopt;
    return info.size();
}

bool touchFile(const std::string& path) {
    if (QFileInfo(q(path)).isFile()) return true;
    QFile f(q(path));
    return f.open(QIODevice::ReadWrite);
}

}  // namespace plat
