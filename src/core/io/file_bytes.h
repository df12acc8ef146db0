// Whole-file reading and the replace-only-when-complete writing of data files.
#pragma once

#include <string>

namespace mirax {

// The bytes of the file at `path`; false when it cannot be opened or read (a directory,
// a missing file, no permission).
bool ReadFileBytes(const std::string& path, std::string& bytes);

// Writes `bytes` to a new file beside `path`, flushes it and renames it over `path` only
// when everything was written, so that a failure at any point leaves the old file byte
// for byte as it was. A link is followed: the file it points at is replaced. False on
// failure (the temporary file is removed).
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace mirax
