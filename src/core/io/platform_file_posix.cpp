// The platform file layer over POSIX (Linux and the BSDs); platform_file_windows.cpp is the
// other one.
#include "core/io/platform_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace mirax::platform {

namespace {

int Fd(const OpenFile& file) {
    return static_cast<int>(file.Handle());
}

FileKind KindOfMode(mode_t mode) {
    if (S_ISREG(mode))
        return FileKind::kRegular;
    if (S_ISDIR(mode))
        return FileKind::kDirectory;
    return FileKind::kOther;
}

}  // namespace

std::filesystem::path NativePath(const std::string& utf8) {
    return std::filesystem::path(utf8);
}

std::string Utf8Path(const std::filesystem::path& path) {
    return path.native();
}

FileKind KindOf(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileKind::kMissing : FileKind::kError;
    return KindOfMode(info.st_mode);
}

bool OpenFile::Close() {
    if (handle_ == -1)
        return true;
    int result = close(static_cast<int>(handle_));
    handle_ = -1;
    return result == 0;
}

OpenFile OpenRegularForReading(const std::string& path, FileKind& kind) {
    // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer for ever.
    OpenFile file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.IsOpen()) {
        kind = KindOf(path);
        if (kind == FileKind::kRegular || kind == FileKind::kDirectory)
            kind = FileKind::kError;  // there, but not ours to read
        return OpenFile();
    }
    struct stat info {};
    if (fstat(Fd(file), &info) != 0) {
        kind = FileKind::kError;
        return OpenFile();
    }
    kind = KindOfMode(info.st_mode);
    if (kind != FileKind::kRegular)
        return OpenFile();
    int flags = fcntl(Fd(file), F_GETFL);
    if (flags >= 0)
        fcntl(Fd(file), F_SETFL, flags & ~O_NONBLOCK);
    return file;
}

bool ReadToEnd(const OpenFile& file, std::string& bytes) {
    struct stat info {};
    if (fstat(Fd(file), &info) == 0 && info.st_size > 0)
        bytes.reserve(bytes.size() + static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        ssize_t count = read(Fd(file), buffer, sizeof buffer);
        if (count == 0)
            return true;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

OpenFile CreateExclusive(const std::string& path) {
    return OpenFile(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
}

bool WriteAll(const OpenFile& file, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t count = write(Fd(file), bytes.data() + done, bytes.size() - done);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

bool FlushToDevice(const OpenFile& file) {
    while (fsync(Fd(file)) != 0) {
        if (errno != EINTR)
            return errno == EINVAL || errno == ENOTSUP;  // a file system without the call
    }
    return true;
}

void FlushFolder(const std::string& folder) {
    OpenFile directory(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC));
    if (directory.IsOpen())
        fsync(Fd(directory));
}

OpenFile OpenForLocking(const std::string& path, bool create) {
    const int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0);
    return OpenFile(open(path.c_str(), flags, 0600));
}

bool LockExclusive(const OpenFile& file, bool wait) {
    for (;;) {
        if (flock(Fd(file), LOCK_EX | (wait ? 0 : LOCK_NB)) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

bool StillNames(const OpenFile& file, const std::string& path) {
    struct stat named {};
    struct stat opened {};
    return lstat(path.c_str(), &named) == 0 && fstat(Fd(file), &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

bool MayWrite(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return false;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return false;
    return access(path.c_str(), W_OK) == 0;
}

void CopyPermissions(const OpenFile& file, const std::string& model) {
    struct stat info {};
    if (stat(model.c_str(), &info) == 0)
        fchmod(Fd(file), info.st_mode & 07777);
}

bool ReplaceByRename(const std::string& from, const std::string& to) {
    return rename(from.c_str(), to.c_str()) == 0;
}

std::uint64_t ProcessNumber() {
    return static_cast<std::uint64_t>(getpid());
}

}  // namespace mirax::platform
