// The platform file layer over the Win32 API; platform_file_posix.cpp is the other one.
#include "core/io/platform_file.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>

namespace mirax::platform {

namespace {

// Every open shares reading, writing and removal, as POSIX files do: a save renames its new
// file over one that a reader has open, and a clean-up removes a temporary it holds.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The one byte the locks take: far past any file's data (see LockExclusive).
constexpr DWORD kLockOffsetHigh = 0x40000000;

HANDLE Native(const OpenFile& file) {
    return reinterpret_cast<HANDLE>(file.Handle());
}

OpenFile Adopt(HANDLE handle) {
    return OpenFile(reinterpret_cast<std::intptr_t>(handle));
}

// UTF-16 for the wide calls. Bytes that are not UTF-8 become U+FFFD, naming no existing file.
std::wstring Wide(const std::string& utf8) {
    if (utf8.empty())
        return std::wstring();
    const int size = static_cast<int>(std::min<std::size_t>(utf8.size(), 0x7FFFFFFF));
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string Narrow(const std::wstring& wide) {
    if (wide.empty())
        return std::string();
    const int size = static_cast<int>(std::min<std::size_t>(wide.size(), 0x7FFFFFFF));
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    if (length > 0)
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

HANDLE OpenPath(const std::string& path, DWORD access, DWORD disposition, DWORD flags) {
    return CreateFileW(Wide(path).c_str(), access, kShareAll, nullptr, disposition,
                       flags | FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool IsMissingError(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
           error == ERROR_INVALID_NAME || error == ERROR_BAD_NETPATH;
}

// What the open handle is: a file or folder on a disk, or a pipe, console or device.
FileKind KindOfHandle(HANDLE handle) {
    if (GetFileType(handle) != FILE_TYPE_DISK)
        return FileKind::kOther;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle, &info))
        return FileKind::kError;
    return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? FileKind::kDirectory
                                                              : FileKind::kRegular;
}

}  // namespace

std::filesystem::path NativePath(const std::string& utf8) {
    return std::filesystem::path(Wide(utf8));
}

std::string Utf8Path(const std::filesystem::path& path) {
    return Narrow(path.native());
}

FileKind KindOf(const std::string& path) {
    // Opened without access rights to learn what a link leads to; FILE_FLAG_BACKUP_SEMANTICS
    // lets a folder open too.
    HANDLE handle = OpenPath(path, 0, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (IsMissingError(error))
            return FileKind::kMissing;
        if (error == ERROR_PIPE_BUSY)
            return FileKind::kOther;  // a pipe whose every instance is taken
        // A file in use without sharing still shows its attributes.
        const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES)
            return FileKind::kError;
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? FileKind::kDirectory : FileKind::kRegular;
    }
    OpenFile file = Adopt(handle);
    return KindOfHandle(handle);
}

bool OpenFile::Close() {
    if (handle_ == -1)
        return true;
    HANDLE handle = reinterpret_cast<HANDLE>(handle_);
    handle_ = -1;
    // Unlocked at once: the system frees a closed handle's locks only some time later, and the
    // next locker would find the lock still held.
    OVERLAPPED where{};
    where.OffsetHigh = kLockOffsetHigh;
    UnlockFileEx(handle, 0, 1, 0, &where);
    return CloseHandle(handle) != 0;
}

OpenFile OpenRegularForReading(const std::string& path, FileKind& kind) {
    // A pipe's name opens at once or fails (no instance free): nothing waits for a writer.
    HANDLE handle = OpenPath(path, GENERIC_READ, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    if (handle == INVALID_HANDLE_VALUE) {
        kind = KindOf(path);
        if (kind == FileKind::kRegular || kind == FileKind::kDirectory)
            kind = FileKind::kError;  // there, but not ours to read
        return OpenFile();
    }
    OpenFile file = Adopt(handle);
    kind = KindOfHandle(handle);
    if (kind != FileKind::kRegular)
        return OpenFile();
    return file;
}

bool ReadToEnd(const OpenFile& file, std::string& bytes) {
    LARGE_INTEGER size{};
    if (GetFileSizeEx(Native(file), &size) && size.QuadPart > 0)
        bytes.reserve(bytes.size() + static_cast<std::size_t>(size.QuadPart));
    char buffer[1 << 16];
    for (;;) {
        DWORD count = 0;
        if (!ReadFile(Native(file), buffer, sizeof buffer, &count, nullptr))
            return GetLastError() == ERROR_BROKEN_PIPE;
        if (count == 0)
            return true;
        bytes.append(buffer, count);
    }
}

OpenFile CreateExclusive(const std::string& path) {
    // FILE_FLAG_OPEN_REPARSE_POINT: CREATE_NEW already fails on any existing name, a link too.
    return Adopt(OpenPath(path, GENERIC_WRITE, CREATE_NEW, FILE_FLAG_OPEN_REPARSE_POINT));
}

bool WriteAll(const OpenFile& file, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD count = 0;
        if (!WriteFile(Native(file), bytes.data() + done, chunk, &count, nullptr) || count == 0)
            return false;
        done += count;
    }
    return true;
}

bool FlushToDevice(const OpenFile& file) {
    if (FlushFileBuffers(Native(file)))
        return true;
    return GetLastError() == ERROR_INVALID_FUNCTION;  // a file system without the call
}

void FlushFolder(const std::string& /*folder*/) {}

OpenFile OpenForLocking(const std::string& path, bool create) {
    HANDLE handle = OpenPath(path, GENERIC_READ | GENERIC_WRITE,
                             create ? OPEN_ALWAYS : OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT);
    if (handle == INVALID_HANDLE_VALUE)
        return OpenFile();
    OpenFile file = Adopt(handle);
    // Opened as itself, a link would be locked in place of the file it names.
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (!GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag) ||
        (tag.FileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)))
        return OpenFile();
    return file;
}

bool LockExclusive(const OpenFile& file, bool wait) {
    OVERLAPPED where{};
    where.OffsetHigh = kLockOffsetHigh;
    const DWORD flags = LOCKFILE_EXCLUSIVE_LOCK | (wait ? 0 : LOCKFILE_FAIL_IMMEDIATELY);
    return LockFileEx(Native(file), flags, 0, 1, 0, &where) != 0;
}

bool StillNames(const OpenFile& file, const std::string& path) {
    BY_HANDLE_FILE_INFORMATION opened{};
    if (!GetFileInformationByHandle(Native(file), &opened))
        return false;
    // The name itself, a link not followed, as lstat looks.
    HANDLE handle =
        OpenPath(path, 0, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    OpenFile named_file = Adopt(handle);
    BY_HANDLE_FILE_INFORMATION named{};
    return GetFileInformationByHandle(handle, &named) &&
           named.dwVolumeSerialNumber == opened.dwVolumeSerialNumber &&
           named.nFileIndexHigh == opened.nFileIndexHigh &&
           named.nFileIndexLow == opened.nFileIndexLow;
}

bool MayWrite(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY))
        return false;
    HANDLE handle = OpenPath(path, GENERIC_WRITE, OPEN_EXISTING, 0);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(handle);
    return true;
}

void CopyPermissions(const OpenFile& file, const std::string& model) {
    const DWORD attributes = GetFileAttributesW(Wide(model).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return;
    FILE_BASIC_INFO info{};
    if (!GetFileInformationByHandleEx(Native(file), FileBasicInfo, &info, sizeof info))
        return;
    constexpr DWORD kCopied = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN;
    info.FileAttributes = (info.FileAttributes & ~kCopied) | (attributes & kCopied);
    if (info.FileAttributes == 0)
        info.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    SetFileInformationByHandle(Native(file), FileBasicInfo, &info, sizeof info);
}

bool ReplaceByRename(const std::string& from, const std::string& to) {
    const std::wstring source = Wide(from);
    const std::wstring target = Wide(to);
    // The target cannot be replaced while a handle to it is open, even one that shares its
    // removal: another save's, a reader's, a virus scanner's. Those are brief, so the rename
    // is tried again for a while (a fifth of a second in all) before it counts as failed.
    for (int attempt = 0;; ++attempt) {
        if (MoveFileExW(source.c_str(), target.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = GetLastError();
        if (attempt == 100 || (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION))
            return false;
        Sleep(2);
    }
}

std::uint64_t ProcessNumber() {
    return GetCurrentProcessId();
}

}  // namespace mirax::platform
