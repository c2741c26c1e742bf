#include "files.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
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

namespace {

// An open file that closes itself.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes now; false when the close reports an error, as a late write failure may.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Opens a data file without waiting: a pipe, a device or a folder under a data file's name
// would otherwise block the program or give it bytes that are no file. Only a regular file opens.
Descriptor openRegular(const std::string& path, int flags) {
    Descriptor fd(::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return Descriptor();
    return fd;
}

// Reads into n bytes at to, from offset on, until they are full or the file ends; the count
// read, or nothing on an error.
std::optional<std::size_t> readInto(const Descriptor& fd, std::int64_t offset, std::uint8_t* to, std::size_t n) {
    if (offset < 0) return std::nullopt;
    std::size_t done = 0;
    while (done < n) {
        const ssize_t got = ::pread(fd.get(), to + done, n - done, off_t(offset) + off_t(done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        done += std::size_t(got);
    }
    return done;
}

// Up to n bytes from offset on (fewer at the end of the file); nothing on an error.
std::optional<Bytes> readFrom(const Descriptor& fd, std::int64_t offset, std::size_t n) {
    Bytes bytes(n);
    const auto got = readInto(fd, offset, bytes.data(), n);
    if (!got) return std::nullopt;
    bytes.resize(*got);
    return bytes;
}

// Every byte written at offset; false on any failure.
bool writeAllAt(const Descriptor& fd, std::int64_t offset, const Bytes& bytes) {
    if (offset < 0) return false;
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t put = ::pwrite(fd.get(), bytes.data() + done, bytes.size() - done, off_t(offset) + off_t(done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += std::size_t(put);
    }
    return true;
}

}  // namespace

std::optional<Bytes> readFile(const std::string& path, std::size_t maxBytes) {
    const Descriptor fd = openRegular(path, O_RDONLY);
    struct stat st {};
    if (!fd || ::fstat(fd.get(), &st) != 0 || std::uint64_t(st.st_size) > maxBytes) return std::nullopt;
    // One buffer of the file's size; it grows only when the file grows while it is read.
    Bytes all(std::size_t(st.st_size));
    std::size_t done = 0;
    for (;;) {
        const auto got = readInto(fd, std::int64_t(done), all.data() + done, all.size() - done);
        if (!got) return std::nullopt;
        done += *got;
        if (done < all.size()) break;  // the file ended early: it shrank
        std::uint8_t next;
        const auto more = readInto(fd, std::int64_t(done), &next, 1);
        if (!more) return std::nullopt;
        if (*more == 0) break;
        if (done == maxBytes) return std::nullopt;
        all.resize(std::min(maxBytes, std::max(done + 1, done + done / 2)));
        all[done++] = next;
    }
    all.resize(done);
    return all;
}

std::optional<Bytes> readAt(const std::string& path, std::int64_t offset, std::size_t n) {
    const Descriptor fd = openRegular(path, O_RDONLY);
    if (!fd) return std::nullopt;
    return readFrom(fd, offset, n);
}

std::optional<std::int64_t> fileSize(const std::string& path) {
    const QFileInfo info(q(path));
    if (!info.isFile()) return std::nullopt;
    return info.size();
}

bool writeAt(const std::string& path, std::int64_t offset, const Bytes& bytes) {
    Descriptor fd = openRegular(path, O_RDWR);
    if (!fd) return false;
    const bool written = writeAllAt(fd, offset, bytes) && ::fsync(fd.get()) == 0;
    return fd.close() && written;
}

namespace {

// The file a path names once its symbolic links are followed (the path itself when it is no
// link); nothing for a loop of links.
std::optional<std::filesystem::path> followLinks(const std::string& path) {
    namespace fs = std::filesystem;
    constexpr int MaxLinks = 40;
    fs::path p(path);
    for (int hop = 0; hop < MaxLinks; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(p, error))) return p;
        const fs::path next = fs::read_symlink(p, error);
        if (error) return std::nullopt;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return std::nullopt;
}

// Whether the program may write an existing file: a file the user made read-only is refused,
// not replaced behind the user's back.
bool mayWrite(const std::string& path) { return bool(openRegular(path, O_WRONLY)); }

// The new file takes over the old one's mode, and its owner where the program may set it.
bool takeOverOwnerAndMode(const Descriptor& fd, const struct stat& old) {
    if (::fchown(fd.get(), old.st_uid, old.st_gid) != 0) {
        [[maybe_unused]] const int groupOnly = ::fchown(fd.get(), uid_t(-1), old.st_gid);
    }
    return ::fchmod(fd.get(), old.st_mode & 07777) == 0;
}

// Flushes the folder's entry of a renamed file, so that the rename itself survives a crash.
void syncFolderOf(const std::filesystem::path& file) {
    const std::string folder = file.has_parent_path() ? file.parent_path().string() : std::string(".");
    const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd) ::fsync(fd.get());
}

}  // namespace

bool replaceFile(const std::string& path, const Bytes& bytes) {
    const auto resolved = followLinks(path);
    if (!resolved) return false;
    const std::string target = resolved->string();
    struct stat old {};
    const bool hasOld = ::stat(target.c_str(), &old) == 0;
    if (hasOld && !mayWrite(target)) return false;
    // Beside the file itself, so that the rename stays on one disk and a link stays a link.
    const std::string fresh = target + ".new";
    ::unlink(fresh.c_str());
    // Over an old file the new one is its owner's alone until it takes the old mode, so that
    // a private file's new bytes are never readable by others, not even for a moment.
    Descriptor fd(::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, hasOld ? 0600 : 0666));
    if (!fd) return false;
    bool written = writeAllAt(fd, 0, bytes) && (!hasOld || takeOverOwnerAndMode(fd, old)) && ::fsync(fd.get()) == 0;
    written = fd.close() && written;
    if (!written || ::rename(fresh.c_str(), target.c_str()) != 0) {
        ::unlink(fresh.c_str());
        return false;
    }
    syncFolderOf(*resolved);
    return true;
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
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return S_ISREG(st.st_mode);
    const Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
    return bool(fd);
}

}  // namespace plat
