// Crash recovery: copies of the changed sheets in the user's data folder, and the copies a
// program that was killed or crashed left behind, offered at the next start.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/io/platform_file.h"
#include "core/io/sheet_host.h"

namespace mirax {

// What a copy says of its sheet besides the sheet itself (the caption is in the copy).
struct RecoveryInfo {
    std::string source_path;  // the file the sheet came from; "" for a new sheet
    bool source_native = false;
    std::int64_t written_at = 0;  // seconds since 1970-01-01 UTC
    std::int32_t colcount = 0;    // the sheet's size, so that it reopens without growing
    std::int32_t rowcount = 0;
};

// One sheet a program left behind.
struct RecoverableSheet {
    std::string data_path;  // a native sheet file, opened like one
    std::string caption;    // its first line: the window's title
    RecoveryInfo info;
};

// The recovery folder of this run of the program: `<root>/<run>/`, locked while the store
// lives, so that another program started meanwhile knows it is in use. Each sheet window
// has a slot there, holding `sheet<slot>.mrx` (the native file a save would write) and
// `sheet<slot>.ini` (RecoveryInfo). The folder goes with the store when the program ends
// normally.
class RecoveryStore {
  public:
    // Null when the folder cannot be made (no recovery then, nothing else changes).
    static std::unique_ptr<RecoveryStore> Open(const std::string& root);
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    const std::string& Folder() const { return folder_; }
    // A slot of its own for a sheet window.
    int NewSlot() { return next_slot_++; }
    // Replaces the slot's copy of host's sheet, atomically as a save does: the sheet first,
    // then its info; false when either could not be written (the old copy then stays).
    bool Write(int slot, SheetHost& host, const RecoveryInfo& info);
    // The slot's copy of the sheet (a native file).
    std::string DataPath(int slot) const;
    // The slot's copy goes (its sheet was saved, closed without saving, or is unchanged).
    void Remove(int slot);

  private:
    RecoveryStore(std::string folder, platform::OpenFile lock);

    std::string folder_;
    platform::OpenFile lock_;
    int next_slot_ = 1;
};

// The copies of the runs under `root` that ended without removing them (their folder's lock
// is free), each run claimed, that is locked, while this lives, so that two programs started
// together do not both offer them. Runs that left no sheet are removed at once.
class AbandonedSheets {
  public:
    AbandonedSheets(const std::string& root, const std::string& own_folder);
    ~AbandonedSheets();  // releases the claims; copies not dropped wait for a later start
    AbandonedSheets(const AbandonedSheets&) = delete;
    AbandonedSheets& operator=(const AbandonedSheets&) = delete;

    // Oldest first.
    const std::vector<RecoverableSheet>& Sheets() const { return sheets_; }
    // Removes sheet i's copy (recovered, or declined by the user; its data_path is "" then);
    // a run's folder goes with its last copy.
    void Drop(std::size_t i);

  private:
    struct Run {
        std::string folder;
        platform::OpenFile lock;
    };
    std::vector<Run> runs_;
    std::vector<RecoverableSheet> sheets_;
    std::vector<std::size_t> run_of_;  // sheets_[i] lies in runs_[run_of_[i]]
};

}  // namespace mirax
