// The recent files list and its [recent] section of the settings file.
#include "core/settings/recent_files.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/error.h"
#include "core/io/file_bytes.h"
#include "core/settings/config_file.h"
#include "core/settings/ini_file.h"

namespace mirax {

namespace {

constexpr const char* kSection = "recent";

std::string KeyName(std::size_t i) {
    return "file" + std::to_string(i + 1);
}

}  // namespace

std::vector<std::string> WithRecentFile(std::vector<std::string> files, const std::string& path) {
    if (path.empty())
        return files;
    files = WithoutRecentFile(std::move(files), path);
    files.insert(files.begin(), path);
    if (files.size() > kMaxRecentFiles)
        files.resize(kMaxRecentFiles);
    return files;
}

std::vector<std::string> WithoutRecentFile(std::vector<std::string> files,
                                           const std::string& path) {
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    return files;
}

std::vector<std::string> LoadRecentFiles(const std::string& path) {
    std::string text;
    if (!ReadSettingsText(path, text))
        return {};
    IniFile ini(text);
    std::vector<std::string> files;
    for (std::size_t i = 0; i < kMaxRecentFiles; ++i) {
        std::string name = ini.ReadString(kSection, KeyName(i), "");
        if (!name.empty() && std::find(files.begin(), files.end(), name) == files.end())
            files.push_back(name);
    }
    return files;
}

void SaveRecentFiles(const std::vector<std::string>& files, const std::string& path) {
    std::string text;
    if (!ReadSettingsText(path, text))
        throw Error("Próba zapisu konfiguracji do pliku " + path + " nie powiodła się.");
    IniFile ini(text);
    for (std::size_t i = 0; i < kMaxRecentFiles; ++i)
        ini.WriteString(kSection, KeyName(i), i < files.size() ? files[i] : std::string());
    if (!ReplaceFileAtomically(path, ini.Text()))
        throw Error("Próba zapisu konfiguracji do pliku " + path + " nie powiodła się.");
}

}  // namespace mirax
