// The few operating-system file calls the standard library lacks: opening without blocking,
// exclusive creation, locks between processes and flushing to the device. One implementation
// for POSIX systems and one for Windows; paths are UTF-8 on both.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace mirax::platform {

// The std::filesystem path of a UTF-8 file name. Every path the core gives to std::filesystem
// goes through here: on Windows a path made from a narrow string is read in the ANSI code page,
// where Polish letters do not survive. On POSIX the bytes are kept as they are, also when they
// are not UTF-8.
std::filesystem::path NativePath(const std::string& utf8);

// The UTF-8 file name of a std::filesystem path, never throwing (path::string() throws on
// Windows for a name the ANSI code page cannot hold).
std::string Utf8Path(const std::filesystem::path& path);

enum class FileKind { kMissing, kRegular, kDirectory, kOther, kError };

// What is at `path` (a link is followed).
FileKind KindOf(const std::string& path);

// An open file, closed on destruction. The handle is the system's: a file descriptor on POSIX,
// a HANDLE on Windows; -1 (also Windows' INVALID_HANDLE_VALUE) when none is open.
class OpenFile {
  public:
    OpenFile() = default;
    explicit OpenFile(std::intptr_t handle) : handle_(handle) {}
    ~OpenFile();
    OpenFile(OpenFile&& other) noexcept : handle_(other.handle_) { other.handle_ = -1; }
    OpenFile& operator=(OpenFile&& other) noexcept;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool IsOpen() const { return handle_ != -1; }
    std::intptr_t Handle() const { return handle_; }
    // Closes now; false when the system reports an error (a write that failed late).
    bool Close();

  private:
    std::intptr_t handle_ = -1;
};

// Opens `path` for reading without waiting for a pipe's writer; `kind` says what it is.
// Only a regular file is left open. On Windows others may still write, rename or remove the
// file while it is open, as on POSIX.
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
// Windows has no such call for a folder: there ReplaceByRename itself waits until the rename
// is on the device.
void FlushFolder(const std::string& folder);

// Opens `path` for reading and writing, to hold a lock on it: created (readable by its owner
// only) when `create` is set, otherwise only an existing file. A link is not followed.
// Windows gives a new file the folder's access list instead: private in the user's own
// profile folders, where the program keeps such files.
OpenFile OpenForLocking(const std::string& path, bool create);

// An exclusive lock between processes on the open file, held until it is closed.
// `wait`: block until it is free; otherwise false at once when another process holds it.
// Windows' locks are mandatory byte ranges: the lock there is on one byte far past any data,
// so that it bars other lockers but never another program's reads and writes.
bool LockExclusive(const OpenFile& file, bool wait);

// True when `path` still names the open file (it was not removed or replaced meanwhile).
bool StillNames(const OpenFile& file, const std::string& path);

// Whether the user may replace the existing file `path`: the system grants writing, and the
// file's mode grants it to somebody (a file marked read-only for everyone stays read-only
// also for the administrator). On Windows: the file has no read-only attribute and opens for
// writing (not while another program holds it open without sharing).
bool MayWrite(const std::string& path);

// Gives the open file the permission bits of `model` (an existing file); harmless when
// `model` cannot be read. On Windows these are its read-only and hidden attributes; the new
// file's access list is the folder's, as for any new file there.
void CopyPermissions(const OpenFile& file, const std::string& model);

// Whether a folder can be renamed while a file in it is open: not on Windows.
#ifdef _WIN32
inline constexpr bool kRenamesFolderWithOpenFile = false;
#else
inline constexpr bool kRenamesFolderWithOpenFile = true;
#endif

// Renames `from` over `to`, replacing it. On Windows the rename is on the device when this
// returns, and it fails while another program holds `to` open without sharing its removal.
bool ReplaceByRename(const std::string& from, const std::string& to);

// A number that differs between processes and between calls.
std::uint64_t UniqueNumber();

// This process's number as the system gives it.
std::uint64_t ProcessNumber();

}  // namespace mirax::platform
