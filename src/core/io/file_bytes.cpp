// Whole-file reads and atomic replacement over the platform file layer.
#include "core/io/file_bytes.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/io/platform_file.h"

namespace mirax {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTemporarySuffix = ".tmp";

// A new temporary file beside `target`, created exclusively and locked, so that no other
// save writes into it and no clean-up removes it while it is in use.
platform::OpenFile CreateTemporary(const std::string& target, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        char digits[17];
        std::snprintf(digits, sizeof digits, "%016llx",
                      static_cast<unsigned long long>(platform::UniqueNumber()));
        name = TemporaryPrefix(target) + digits + kTemporarySuffix;
        platform::OpenFile file = platform::CreateExclusive(name);
        if (!file.IsOpen()) {
            if (platform::KindOf(name) == platform::FileKind::kMissing)
                return file;  // the folder refuses new files: trying again cannot help
            continue;         // that name is taken
        }
        // A clean-up by another save may have taken the name between creation and lock.
        if (platform::LockExclusive(file, true) && platform::StillNames(file, name))
            return file;
    }
    return platform::OpenFile();
}

// Removes temporaries of earlier saves of `target` that no running save holds: what a
// save killed part way left behind.
void RemoveStaleTemporaries(const std::string& target) {
    const fs::path target_path = platform::NativePath(target);
    const std::string prefix = TemporaryPrefix(platform::Utf8Path(target_path.filename()));
    std::error_code error;
    fs::path folder = target_path.parent_path();
    if (folder.empty())
        folder = ".";
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = platform::Utf8Path(it->path().filename());
        if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
            !name.ends_with(kTemporarySuffix)) {
            continue;
        }
        const std::string path = platform::Utf8Path(it->path());
        platform::FileKind kind = platform::FileKind::kMissing;
        platform::OpenFile file = platform::OpenRegularForReading(path, kind);
        if (!file.IsOpen() || !platform::LockExclusive(file, false))
            continue;  // a save in progress holds it, or it is not a file of ours
        if (platform::StillNames(file, path))
            fs::remove(it->path(), error);
        error.clear();
    }
}

}  // namespace

std::string TemporaryPrefix(const std::string& target) {
    return target + ".~mirax";
}

ReadFailure ReadRegularFile(const std::string& path, std::string& bytes) {
    platform::FileKind kind = platform::FileKind::kMissing;
    platform::OpenFile file = platform::OpenRegularForReading(path, kind);
    if (!file.IsOpen())
        return kind == platform::FileKind::kOther ? ReadFailure::kNotRegular
                                                  : ReadFailure::kCannotOpen;
    bytes.clear();
    return platform::ReadToEnd(file, bytes) ? ReadFailure::kNone : ReadFailure::kCannotOpen;
}

bool ReadFileBytes(const std::string& path, std::string& bytes) {
    return ReadRegularFile(path, bytes) == ReadFailure::kNone;
}

bool ReplaceFileAtomically(const std::string& path, const std::string& bytes) {
    std::error_code error;
    fs::path target_path = platform::NativePath(path);
    if (fs::is_symlink(target_path, error)) {
        fs::path resolved = fs::canonical(target_path, error);
        if (error)
            return false;
        target_path = resolved;
    }
    const std::string target = platform::Utf8Path(target_path);
    const platform::FileKind kind = platform::KindOf(target);
    if (kind != platform::FileKind::kRegular && kind != platform::FileKind::kMissing)
        return false;  // a folder, a pipe, a device: never replaced by a file
    const bool existed = kind == platform::FileKind::kRegular;
    if (existed && !platform::MayWrite(target))
        return false;
    RemoveStaleTemporaries(target);

    std::string temporary;
    platform::OpenFile file = CreateTemporary(target, temporary);
    if (!file.IsOpen())
        return false;
    // The new file keeps the old one's permissions.
    if (existed)
        platform::CopyPermissions(file, target);
    // Renamed while still open and locked, so that no clean-up can take it before then.
    // The folder is flushed before the rename as well as after it: a journal may otherwise
    // reach the device with the rename but without the new file's entry, and a power cut
    // then leaves neither file under the name.
    const std::string folder = platform::Utf8Path(target_path.parent_path());
    bool done = platform::WriteAll(file, bytes) && platform::FlushToDevice(file);
    if (done) {
        platform::FlushFolder(folder);
        done = platform::ReplaceByRename(temporary, target);
    }
    if (!done) {
        fs::remove(platform::NativePath(temporary), error);
        return false;
    }
    file.Close();
    platform::FlushFolder(folder);
    return true;
}

}  // namespace mirax
