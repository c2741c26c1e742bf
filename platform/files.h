// Program-folder files: the folder, case-insensitive lookup of data files, and whole-file and in-place access.
#pragma once

#include <cstddef>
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
// Data files are read only when they are regular files, opened without waiting: a pipe or a
// device under a data file's name counts as a file that cannot be read.
// Whole contents, or nothing when the file cannot be read or holds more than maxBytes (a file
// that is larger when it is opened is not read at all).
std::optional<Bytes> readFile(const std::string& path, std::size_t maxBytes = SIZE_MAX);
// Reads up to n bytes at offset; fewer when the file is shorter; nothing on an error.
std::optional<Bytes> readAt(const std::string& path, std::int64_t offset, std::size_t n);
// The size in bytes of a file; nothing when it is no file.
std::optional<std::int64_t> fileSize(const std::string& path);

// The two ways of writing a data file.
// Updates a range of an existing file in place: one positioned write, then the file is flushed
// to the disk. The file keeps its inode, owner, mode and links, and needs no new room on the disk
// where the range lies inside it; past the end it grows. False, with the file untouched, when the
// program may not write it; false unless every byte reached the disk.
bool writeAt(const std::string& path, std::int64_t offset, const Bytes& bytes);
// Replaces a whole file: a new file beside it, written, flushed to the disk and renamed into
// place. A symbolic link is followed, so the link stays a link and its target gets the bytes;
// the new file takes the old one's mode (and owner where the program may set it). An existing
// file the program may not write is refused. False on any failure, which leaves the old file as
// it was.
bool replaceFile(const std::string& path, const Bytes& bytes);

// Whether a bitmap file holds every pixel row its header announces (true for other files,
// which their decoder judges).
bool bitmapFileWhole(const std::string& path);
// Creates the file empty when missing; false when it cannot be created or is no regular file.
bool touchFile(const std::string& path);

}  // namespace plat
