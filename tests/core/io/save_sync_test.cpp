// A save reaches the device in an order that survives a power cut at any moment: the new
// file's data, the folder holding its entry, the rename, the folder again. The test program
// stands in for the C library's fsync and rename (calls from the core resolve to these
// first) and records what each call was made on before passing it on.
#include <gtest/gtest.h>

#ifdef _WIN32

// The save there calls FlushFileBuffers and MoveFileExW in kernel32, which a program cannot
// stand in for as it can for the C library's calls.
TEST(SaveSyncTest, DataAndSettingsSavesFlushFileThenFolderAroundTheRename) {
    GTEST_SKIP() << "no stand-ins for the system's calls on Windows";
}

#else

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/io/file_bytes.h"
#include "core/settings/config.h"
#include "core/settings/config_file.h"

namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

std::string PathOf(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    std::error_code error;
    return std::filesystem::read_symlink(link, error).string();
}

}  // namespace

extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    struct stat info {};
    fstat(fd, &info);
    Calls().push_back((S_ISDIR(info.st_mode) ? "folder " : "file ") + PathOf(fd));
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    using Rename = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    Calls().push_back(std::string("rename ") + from + " -> " + to);
    return real(from, to);
}

namespace mirax {
namespace {

namespace fs = std::filesystem;

class SaveSyncTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("mirax_sync_" + std::to_string(getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
        folder_ = fs::canonical(folder_);
        Calls().clear();
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The calls a save of `target` made, the temporary's name replaced by "<tmp>".
    std::vector<std::string> CallsFor(const fs::path& target) const {
        std::vector<std::string> seen;
        for (std::string call : Calls()) {
            const std::string prefix = TemporaryPrefix(target.string());
            std::size_t at = call.find(prefix);
            if (at != std::string::npos) {
                std::size_t end = call.find(".tmp", at);
                call.replace(at, end + 4 - at, "<tmp>");
            }
            seen.push_back(call);
        }
        return seen;
    }

    fs::path folder_;
};

TEST_F(SaveSyncTest, DataAndSettingsSavesFlushFileThenFolderAroundTheRename) {
    const fs::path data = folder_ / "pomiar.mrx";
    const fs::path settings = folder_ / "mirax.ini";
    {
        std::FILE* old = std::fopen(settings.c_str(), "w");
        std::fputs("[Ogolne]\n", old);
        std::fclose(old);
    }
    struct Case {
        const char* what;
        fs::path target;
        void (*save)(const fs::path&);
    };
    const Case cases[] = {
        {"data file", data,
         [](const fs::path& p) { ASSERT_TRUE(ReplaceFileAtomically(p.string(), "1\t2\n")); }},
        {"settings file", settings, [](const fs::path& p) { SaveConfig(TConfig(), p.string()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Calls().clear();
        c.save(c.target);
        const std::vector<std::string> expected = {
            "file <tmp>",
            "folder " + folder_.string(),
            "rename <tmp> -> " + c.target.string(),
            "folder " + folder_.string(),
        };
        EXPECT_EQ(CallsFor(c.target), expected);
        EXPECT_TRUE(fs::is_regular_file(c.target));
    }
}

}  // namespace
}  // namespace mirax

#endif
