// The few operating-system file calls the standard library lacks: opening without blocking,
// exclusive creation, locks between processes and flushing to the device.
#pragma once

#include <cstdint>
#include <string>

namespace mirax::platform {

enum class FileKind { kMissing, kRegular, kDirectory, kOther, kError };

// What is at `path` (a link is followed).
FileKind KindOf(const std::string& path);

// An open file descriptor, closed on destruction.
class OpenFile {
  public:
    OpenFile() = default;
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile();
    OpenFile(OpenFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    OpenFile& operator=(OpenFile&& other) noexcept;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Descriptor() const { return fd_; }
    // Closes now; false when the system reports an error (a write that failed late).
    bool Close();

  private:
    int fd_ = -1;
};

// Opens `path` for reading without waiting for a pipe's writer; `kind` says what it is.
// Only a regular file is left open.
OpenFile OpenRegularForReading(const std::string& path, FileKind& kind);

// Appends every byte to the end of the file to `bytes`; false on a read error.
bool ReadToEnd(const OpenFile& file, std::string& bytes);

// Creates `path` exclusively (fails when any file of that name exists).
OpenFile CreateExclusive(const std::string& path);

// Writes all of `bytes`; false on any error (a full device, a size limit).
bool WriteAll(const OpenFile& file, const std::string& bytes);

// Flushes the file's data to the device.
bool FlushToDevice(const OpenFile& file);

// Flushes a folder's entries (a rename in it) to the device; harmless where unsupported.
void FlushFolder(const std::string& folder);

// Opens `path` for reading and writing, to hold a lock on it: created (readable by its owner
// only) when `create` is set, otherwise only an existing file. A link is not followed.
OpenFile OpenForLocking(const std::string& path, bool create);

// An exclusive lock between processes on the open file, held until it is closed.
// `wait`: block until it is free; otherwise false at once when another process holds it.
bool LockExclusive(const OpenFile& file, bool wait);

// True when `path` still names the open file (it was not removed or replaced meanwhile).
bool StillNames(const OpenFile& file, const std::string& path);

// Whether the user may replace the existing file `path`: the system grants writing, and the
// file's mode grants it to somebody (a file marked read-only for everyone stays read-only
// also for the administrator).
bool MayWrite(const std::string& path);

// Gives the open file the permission bits of `model` (an existing file); harmless when
// `model` cannot be read.
void CopyPermissions(const OpenFile& file, const std::string& model);

// Renames `from` over `to`, replacing it.
bool ReplaceByRename(const std::string& from, const std::string& to);

// A number that differs between processes and between calls.
std::uint64_t UniqueNumber();

}  // namespace mirax::platform
