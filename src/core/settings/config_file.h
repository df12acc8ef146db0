// LoadConfig and SaveConfig: the settings record in its INI file (sections grid, graph, hist).
#pragma once

#include <cstdint>
#include <string>

#include "core/settings/config.h"

namespace mirax {

// The record from the file at `path` (UTF-8). A missing file, section or key, or an
// integer that cannot be read, gives the built-in default; a double without a leading
// number reads as 0. Values are kept as read, without range checks: code that sizes
// something with them clamps them (ClampColCount, ClampRowCount). `separators` is always
// space, semicolon and tab. A file that exists but cannot be read raises mirax::Error
// "Próba odczytu konfiguracji programu z pliku <path> nie powiodła się.".
TConfig LoadConfig(const std::string& path);

// The settings file's whole text, "" for a missing file; false when it is there but is no
// regular file, is far larger than a settings file, or cannot be read. The recent files'
// section is read and written through it too.
bool ReadSettingsText(const std::string& path, std::string& text);

// Writes every key of `config` into the file at `path`: keys already there are replaced
// in place, every other line stays, a new file is laid out in the fixed key order. The
// text goes to a temporary file beside it that then replaces the old one, so a failed
// write leaves the old file whole. Failure raises mirax::Error
// "Próba zapisu konfiguracji do pliku <path> nie powiodła się.".
void SaveConfig(const TConfig& config, const std::string& path);

}  // namespace mirax
