// The filter list of the sheet window's open dialog, as data the dialog only converts.
#pragma once

#include <string>
#include <vector>

namespace mirax {

struct FileFilter {
    std::string label;    // shown in the dialog, e.g. "Pliki programu Lumino (*.lmn)"
    std::string pattern;  // ';'-separated wildcards, e.g. "*.lmn" or "*.mrx;*.tkr"
};

// In the dialog's order: all data files, all files, Mirax, CSV, then the eleven programs.
const std::vector<FileFilter>& LabFormatFilters();

}  // namespace mirax
