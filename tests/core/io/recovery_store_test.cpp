// RecoveryStore and AbandonedSheets: copies of changed sheets, and what a killed run left.
#include "core/io/recovery_store.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "child_program.h"
#include "core/io/platform_file.h"
#include "core/io/sheet_file.h"
#include "core/sheet/data_sheet.h"
#include "test_host.h"

namespace mirax {
namespace {

using testing::TestHost;
namespace fs = std::filesystem;

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A sheet of two columns with row 2 switched off, captioned as a window would be.
void FillSheet(TestHost& host, const std::string& caption) {
    TDataSheet& sheet = host.Sheet();
    for (int r = 0; r < 4; ++r) {
        sheet.SetText(1, r, std::to_string(r + 1) + ".5");
        sheet.SetText(2, r, std::to_string(10 * r));
    }
    sheet.SetHeader(1, kHeaderName, "t");
    sheet.SetHeader(2, kHeaderName, "s");
    sheet.SetRowActive(2, false);
    host.SetCaption(caption);
}

// What the killed programs did, each ending with _exit: no destructor runs, as at a kill.
void TwoSheetsOneSaved(const std::string& root) {
    std::unique_ptr<RecoveryStore> store = RecoveryStore::Open(root);
    if (!store)
        _exit(1);
    TestHost host;
    FillSheet(host, " Pomiary 100% \"wahadła\" ");
    RecoveryInfo info;
    info.source_path = "/home/student/lab 1/wahadło.csv";
    info.colcount = host.Sheet().ColCount();
    info.rowcount = host.Sheet().RowCount();
    const int first = store->NewSlot();
    const int second = store->NewSlot();
    if (!store->Write(first, host, info) || !store->Write(second, host, info))
        _exit(2);
    store->Remove(second);  // that one was saved before the kill
    // The kill: no destructor runs.
    _exit(0);
}

void OneSheet(const std::string& root) {
    std::unique_ptr<RecoveryStore> store = RecoveryStore::Open(root);
    TestHost killed;
    FillSheet(killed, "Dane 2");
    if (!store || !store->Write(store->NewSlot(), killed, {}))
        _exit(1);
    _exit(0);
}

void NothingChanged(const std::string& root) {
    // Killed before any sheet changed.
    if (!RecoveryStore::Open(root))
        _exit(1);
    _exit(0);
}

enum KilledRun { kTwoSheetsOneSaved, kOneSheet, kNothingChanged };
constexpr void (*kKilledRuns[])(const std::string&) = {TwoSheetsOneSaved, OneSheet, NothingChanged};

// Runs one of the killed runs in a child process that ends without any destructor, as a
// killed program does: its recovery folder stays and its lock goes with it.
#ifdef _WIN32
// Windows has no fork: the child is this test program started again, its environment naming
// the run and the folder, which it does before any test.
constexpr const wchar_t* kKilledRunVariable = L"MIRAX_KILLED_RUN";

class RunKilledRunAsked : public ::testing::Environment {
  public:
    void SetUp() override {
        const std::wstring task = testing::ChildTask(kKilledRunVariable);
        if (task.empty())
            return;
        // "<run> <root>"
        kKilledRuns[_wtoi(task.c_str())](platform::Utf8Path(fs::path(task.substr(2))));
        _exit(3);
    }
};
::testing::Environment* const kRunKilledRunAsked =
    ::testing::AddGlobalTestEnvironment(new RunKilledRunAsked);

void InKilledProgram(KilledRun run, const std::string& root) {
    testing::ChildProgram child(kKilledRunVariable,
                                std::to_wstring(run) + L" " + platform::NativePath(root).wstring());
    ASSERT_TRUE(child.Started());
    ASSERT_EQ(child.Wait(60000), 0);
}
#else
void InKilledProgram(KilledRun run, const std::string& root) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        kKilledRuns[run](root);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}
#endif

TEST(RecoveryStoreTest, AKilledRunsSheetIsOfferedAndOpensAsItWas) {
    const fs::path root = testing::TestDir() / "recovery";
    InKilledProgram(kTwoSheetsOneSaved, root.string());

    const std::unique_ptr<RecoveryStore> own = RecoveryStore::Open(root.string());
    ASSERT_TRUE(own);
    AbandonedSheets left(root.string(), own->Folder());
    ASSERT_EQ(left.Sheets().size(), 1u);
    const RecoverableSheet& sheet = left.Sheets()[0];
    EXPECT_EQ(sheet.caption, " Pomiary 100% \"wahadła\" ");
    EXPECT_EQ(sheet.info.source_path, "/home/student/lab 1/wahadło.csv");
    EXPECT_FALSE(sheet.info.source_native);
    EXPECT_EQ(sheet.info.colcount, 31);
    EXPECT_EQ(sheet.info.rowcount, 300);
    EXPECT_LE(Now() - sheet.info.written_at, 60);

    TestHost reopened;
    ASSERT_EQ(LoadSheetFile(reopened, sheet.data_path), LoadResult::kLoaded);
    EXPECT_EQ(reopened.Sheet().GetContent(1, 3), "4.50");
    EXPECT_EQ(reopened.Sheet().GetContent(2, 3), "30.00");
    EXPECT_EQ(reopened.Sheet().Name(2), "s");
    EXPECT_FALSE(reopened.Sheet().IsRowActive(2));
    EXPECT_TRUE(reopened.Sheet().IsRowActive(1));

    const fs::path run = fs::path(sheet.data_path).parent_path();
    left.Drop(0);
    EXPECT_FALSE(fs::exists(run));  // its last copy went, and the folder with it
    EXPECT_TRUE(AbandonedSheets(root.string(), own->Folder()).Sheets().empty());
}

TEST(RecoveryStoreTest, ARunningProgramsCopiesAndClaimedOnesAreNotOffered) {
    const fs::path root = testing::TestDir() / "recovery";
    // Another program that is still running: its folder is locked.
    const std::unique_ptr<RecoveryStore> running = RecoveryStore::Open(root.string());
    ASSERT_TRUE(running);
    TestHost host;
    FillSheet(host, "Dane 1");
    ASSERT_TRUE(running->Write(running->NewSlot(), host, {}));
    EXPECT_TRUE(AbandonedSheets(root.string(), "").Sheets().empty());

    InKilledProgram(kOneSheet, root.string());
    {
        AbandonedSheets first(root.string(), "");
        ASSERT_EQ(first.Sheets().size(), 1u);
        EXPECT_EQ(first.Sheets()[0].caption, "Dane 2");
        // A second program started meanwhile leaves the claimed run to the first.
        EXPECT_TRUE(AbandonedSheets(root.string(), "").Sheets().empty());
    }
    // Put off ("Pomiń"): offered again at the next start.
    EXPECT_EQ(AbandonedSheets(root.string(), "").Sheets().size(), 1u);
}

TEST(RecoveryStoreTest, ARunThatEndsNormallyOrLeftNothingLeavesNoFolder) {
    const fs::path root = testing::TestDir() / "recovery";
    {
        const std::unique_ptr<RecoveryStore> store = RecoveryStore::Open(root.string());
        ASSERT_TRUE(store);
        TestHost host;
        FillSheet(host, "Dane 1");
        ASSERT_TRUE(store->Write(store->NewSlot(), host, {}));
    }
    InKilledProgram(kNothingChanged, root.string());
    EXPECT_TRUE(AbandonedSheets(root.string(), "").Sheets().empty());
    EXPECT_TRUE(fs::is_empty(root));
}

TEST(RecoveryStoreTest, NoFolderMeansNoRecoveryRatherThanAFailure) {
    const fs::path file = testing::TestDir() / "a file";
    testing::WriteBytes(file, "x");
    EXPECT_EQ(RecoveryStore::Open(file.string()), nullptr);
    EXPECT_EQ(RecoveryStore::Open((file / "below").string()), nullptr);
    EXPECT_TRUE(AbandonedSheets(file.string(), "").Sheets().empty());
}

}  // namespace
}  // namespace mirax
