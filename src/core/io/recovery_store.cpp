// RecoveryStore and AbandonedSheets: the recovery folder of each run of the program.
#include "core/io/recovery_store.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/io/file_bytes.h"
#include "core/io/platform_file.h"
#include "core/io/tab_format.h"
#include "core/io/text_encoding.h"
#include "core/settings/ini_file.h"

namespace mirax {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLockName = "lock";
constexpr const char* kSection = "recovery";
// A run's folder while it is being made: scans pass it over until it is locked and renamed.
constexpr const char* kNewPrefix = ".new-";

// The window's own progress and messages are for the user's commands: a copy taken in the
// background shows nothing and is never stopped.
class QuietHost final : public SheetHost {
  public:
    explicit QuietHost(SheetHost& host) : host_(host) {}
    TDataSheet& Sheet() override { return host_.Sheet(); }
    const TConfig& Settings() const override { return host_.Settings(); }
    void ApplyConfig(const TConfig&) override {}
    std::string Caption() const override { return host_.Caption(); }
    void SetCaption(const std::string&) override {}
    std::string Comment() const override { return host_.Comment(); }
    void SetComment(const std::string&) override {}
    void OpenInLargerSheet(const TConfig&, const std::string&) override {}
    std::optional<ImportRanges> RunImportWizard(const DelimitedPreview&) override {
        return std::nullopt;
    }
    bool NameColumns() override { return true; }
    void ShowDescription() override {}
    void ShowMessage(const std::string&, const std::string&) override {}

  private:
    SheetHost& host_;
};

std::string PathIn(const std::string& folder, const std::string& name) {
    return platform::Utf8Path(platform::NativePath(folder) / platform::NativePath(name));
}

std::string DataName(int slot) {
    return "sheet" + std::to_string(slot) + ".mrx";
}

std::string InfoName(int slot) {
    return "sheet" + std::to_string(slot) + ".ini";
}

// An INI value is one line, trimmed: line breaks and '%' are escaped, and the quotes keep
// blanks at either end.
std::string EscapedValue(const std::string& text) {
    std::string value = "\"";
    for (char ch : text) {
        if (ch == '%') {
            value += "%25";
        } else if (ch == '\n') {
            value += "%0A";
        } else if (ch == '\r') {
            value += "%0D";
        } else {
            value += ch;
        }
    }
    return value + '"';
}

std::string UnescapedValue(const std::string& value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string_view code = std::string_view(value).substr(i, 3);
        if (code == "%25" || code == "%0A" || code == "%0D") {
            text += code == "%25" ? '%' : code == "%0A" ? '\n' : '\r';
            i += 2;
        } else {
            text += value[i];
        }
    }
    return text;
}

std::string InfoText(const std::string& caption, const RecoveryInfo& info) {
    IniFile ini("");
    ini.WriteString(kSection, "caption", EscapedValue(caption));
    ini.WriteString(kSection, "source", EscapedValue(info.source_path));
    ini.WriteBool(kSection, "native", info.source_native);
    ini.WriteString(kSection, "written", std::to_string(info.written_at));
    ini.WriteInteger(kSection, "colcount", info.colcount);
    ini.WriteInteger(kSection, "rowcount", info.rowcount);
    return ini.Text();
}

// The sheet a copy holds; false when its info is missing or unreadable (a copy cut short
// before its first info was written).
bool ReadSheet(const std::string& folder, const std::string& info_name, RecoverableSheet& sheet) {
    std::string bytes;
    if (!ReadFileBytes(PathIn(folder, info_name), bytes))
        return false;
    const IniFile ini(bytes);
    const std::string written = ini.ReadString(kSection, "written", "");
    if (written.empty())
        return false;
    sheet.data_path = PathIn(folder, info_name.substr(0, info_name.size() - 4) + ".mrx");
    if (!fs::is_regular_file(platform::NativePath(sheet.data_path)))
        return false;
    sheet.caption = UnescapedValue(ini.ReadString(kSection, "caption", ""));
    sheet.info.source_path = UnescapedValue(ini.ReadString(kSection, "source", ""));
    sheet.info.source_native = ini.ReadBool(kSection, "native", false);
    sheet.info.written_at = std::strtoll(written.c_str(), nullptr, 10);
    sheet.info.colcount = static_cast<std::int32_t>(ini.ReadInteger(kSection, "colcount", 0));
    sheet.info.rowcount = static_cast<std::int32_t>(ini.ReadInteger(kSection, "rowcount", 0));
    return true;
}

// Removes a run's folder and lets go of its lock, the lock file last, once the lock is
// closed: Windows removes no folder while a file in it is open.
void RemoveRunFolder(const std::string& folder, platform::OpenFile& lock) {
    std::error_code error;
    const fs::path path = platform::NativePath(folder);
    const fs::path lock_path = path / kLockName;
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        std::error_code remove_error;
        if (it->path() != lock_path)
            fs::remove_all(it->path(), remove_error);
    }
    lock.Close();
    fs::remove_all(path, error);
}

bool IsInfoName(const std::string& name) {
    return name.size() > 9 && name.rfind("sheet", 0) == 0 &&
           name.compare(name.size() - 4, 4, ".ini") == 0;
}

}  // namespace

std::unique_ptr<RecoveryStore> RecoveryStore::Open(const std::string& root) {
    std::error_code error;
    fs::create_directories(platform::NativePath(root), error);
    char run[40];
    std::snprintf(run, sizeof run, "%016llx",
                  static_cast<unsigned long long>(platform::UniqueNumber()));
    const std::string folder = PathIn(root, run);
    // Made under another name and renamed once locked, where the system renames a folder
    // with an open file in it. Elsewhere (Windows) it is made under its own name: a scan that
    // comes before the lock finds the folder empty and may remove it, and then the lock below
    // fails or its file is gone, so that no run writes into a folder another program took.
    const std::string making =
        platform::kRenamesFolderWithOpenFile ? PathIn(root, kNewPrefix + std::string(run)) : folder;
    // The copies are the user's data: nobody else reads them.
    if (!fs::create_directory(platform::NativePath(making), error))
        return nullptr;
    fs::permissions(platform::NativePath(making), fs::perms::owner_all, error);
    const std::string lock_path = PathIn(making, kLockName);
    platform::OpenFile lock = platform::OpenForLocking(lock_path, true);
    if (!lock.IsOpen() || !platform::LockExclusive(lock, false) ||
        !platform::StillNames(lock, lock_path) ||
        (making != folder && !platform::ReplaceByRename(making, folder))) {
        RemoveRunFolder(making, lock);
        return nullptr;
    }
    return std::unique_ptr<RecoveryStore>(new RecoveryStore(folder, std::move(lock)));
}

RecoveryStore::RecoveryStore(std::string folder, platform::OpenFile lock)
    : folder_(std::move(folder)), lock_(std::move(lock)) {}

RecoveryStore::~RecoveryStore() {
    RemoveRunFolder(folder_, lock_);
}

bool RecoveryStore::Write(int slot, SheetHost& host, const RecoveryInfo& info) {
    QuietHost quiet(host);
    std::string text;
    try {
        WriteTabFormat(quiet, text);
    } catch (const std::bad_alloc&) {
        return false;  // the user's own save says so; the last copy stays
    }
    RecoveryInfo written = info;
    written.written_at = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    return ReplaceFileAtomically(DataPath(slot), EncodeFileText(text)) &&
           ReplaceFileAtomically(PathIn(folder_, InfoName(slot)),
                                 InfoText(host.Caption(), written));
}

std::string RecoveryStore::DataPath(int slot) const {
    return PathIn(folder_, DataName(slot));
}

void RecoveryStore::Remove(int slot) {
    // The info first: a sheet without it is no longer offered.
    std::error_code error;
    fs::remove(platform::NativePath(PathIn(folder_, InfoName(slot))), error);
    fs::remove(platform::NativePath(PathIn(folder_, DataName(slot))), error);
}

AbandonedSheets::AbandonedSheets(const std::string& root, const std::string& own_folder) {
    std::error_code error;
    std::vector<std::string> folders;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(platform::NativePath(root), error)) {
        std::error_code kind_error;
        const std::string folder = platform::Utf8Path(entry.path());
        if (entry.is_directory(kind_error) && folder != own_folder)
            folders.push_back(folder);
    }
    std::sort(folders.begin(), folders.end());
    for (const std::string& folder : folders) {
        platform::OpenFile lock = platform::OpenForLocking(PathIn(folder, kLockName), false);
        if (!lock.IsOpen() || !platform::LockExclusive(lock, false))
            continue;  // a running program's, or one being removed
        std::vector<RecoverableSheet> found;
        for (const fs::directory_entry& entry :
             fs::directory_iterator(platform::NativePath(folder), error)) {
            RecoverableSheet sheet;
            const std::string name = platform::Utf8Path(entry.path().filename());
            if (IsInfoName(name) && ReadSheet(folder, name, sheet))
                found.push_back(std::move(sheet));
        }
        const bool making =
            platform::Utf8Path(platform::NativePath(folder).filename()).rfind(kNewPrefix, 0) == 0;
        if (found.empty() || making) {
            RemoveRunFolder(folder, lock);  // it left nothing to recover
            continue;
        }
        for (RecoverableSheet& sheet : found) {
            sheets_.push_back(std::move(sheet));
            run_of_.push_back(runs_.size());
        }
        runs_.push_back({folder, std::move(lock)});
    }
    std::vector<std::size_t> order(sheets_.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sheets_[a].info.written_at < sheets_[b].info.written_at;
    });
    std::vector<RecoverableSheet> sorted;
    std::vector<std::size_t> sorted_runs;
    for (std::size_t i : order) {
        sorted.push_back(std::move(sheets_[i]));
        sorted_runs.push_back(run_of_[i]);
    }
    sheets_ = std::move(sorted);
    run_of_ = std::move(sorted_runs);
}

AbandonedSheets::~AbandonedSheets() = default;

void AbandonedSheets::Drop(std::size_t i) {
    if (i >= sheets_.size() || sheets_[i].data_path.empty())
        return;
    std::error_code error;
    const std::string data = sheets_[i].data_path;
    fs::remove(platform::NativePath(data.substr(0, data.size() - 4) + ".ini"), error);
    fs::remove(platform::NativePath(data), error);
    sheets_[i].data_path.clear();
    const std::size_t run = run_of_[i];
    for (std::size_t j = 0; j < sheets_.size(); ++j) {
        if (run_of_[j] == run && !sheets_[j].data_path.empty())
            return;
    }
    RemoveRunFolder(runs_[run].folder, runs_[run].lock);
}

}  // namespace mirax
