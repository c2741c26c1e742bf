// Program-folder files: the folder, case-insensitive lookup of data files, and whole-file and in-place access.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat {

using Bytes = std::vector<std::uint8_t>;

void setAppPath(const std::string& folder);
// The program folder, without a trailing separator.
const std::string& AppPath();
// The path of a file in the program folder: an existing file whose name matches ignoring case,
// otherwise the name as written.
std::string dataPath(const std::string& name);
bool fileExists(const std::string& path);
// Whole contents, or nothing when the file cannot be read.
std::optional<Bytes> readFile(const std::string& path);
// Reads up to n bytes at offset; fewer when the file is shorter; nothing on an error.
std::optional<Bytes> readAt(const std::string& path, std::int64_t offset, std::size_t n);
// The size in bytes of a file; nothing when it is no file.
std::optional<std::int64_t> fileSize(const std::string& path);
// Writes bytes at offset into an existing file without truncating it; false unless every byte
// reached the disk.
bool writeAt(const std::string& path, std::int64_t offset, const Bytes& bytes);
// Writes a whole new file beside the old one and renames it into place once every byte reached
// the disk; false on any failure, which leaves the old file as it was.
bool replaceFile(const std::string& path, const Bytes& bytes);
// Replaces the file by a new one that begins with head and goes on with the old file's bytes from
// keepFrom to its end (none when the file is missing), renamed into place only when every byte
// was written, so a failure leaves the old file as it was.
bool replaceFileHead(const std::string& path, const Bytes& head, std::int64_t keepFrom);
// Whether a bitmap file holds every pixel row its header announces (true for other files,
// which their decoder judges).
bool bitmapFileWhole(const std::string& path);
// Creates the file empty when missing; false when it cannot be created.
bool touchFile(const std::string& path);

}  // namespace plat
