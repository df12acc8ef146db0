// IniFile: an INI text read and edited the way the Windows profile-string functions do it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mirax {

// Section lines "[name]" and value lines "key=value"; section and key names compare without
// regard to ASCII case, and the first matching section and key win. Names and values are
// trimmed of blanks, and a value wrapped in a pair of quotes loses them. Every line the
// writers do not touch is kept byte for byte, so comments, blank lines, unknown keys and
// sections survive a rewrite. Text is kept as bytes (UTF-8 or the 8-bit code page alike).
class IniFile {
  public:
    IniFile() = default;
    // Lines end in LF or CR LF; the ending of the first line is the one new lines get
    // (CR LF for a text without a line break). A leading UTF-8 byte order mark is kept.
    explicit IniFile(std::string_view text);

    // The value as written, or `fallback` when the section or the key is missing.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;

    // Decimal text with an optional sign, or hexadecimal after "0x" or "0X"; the whole value
    // must be the number and lie in -2^31 .. 2^32-1, otherwise `fallback`.
    std::int64_t ReadInteger(std::string_view section, std::string_view key,
                             std::int64_t fallback) const;

    // Any non-zero integer is true; a value that is not an integer gives `fallback`.
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

    // Replaces the first line of the key in place; a new key goes after the last
    // non-blank line of its section, and a new section at the end of the text.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int64_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

    // The whole text: kept lines with their own endings, new ones with the chosen ending.
    std::string Text() const;

  private:
    struct Line {
        std::string text;    // without its line ending
        std::string ending;  // "\r\n", "\n", or "" for a last line without one
    };

    // Index of the section line, or npos.
    std::size_t FindSection(std::string_view section) const;
    // Index of the key's line in the section that starts at `section_line`, or npos.
    std::size_t FindKey(std::size_t section_line, std::string_view key) const;
    // One past the last line of the section that starts at `section_line`.
    std::size_t SectionEnd(std::size_t section_line) const;
    // Points at the key's value, or returns false.
    bool Find(std::string_view section, std::string_view key, std::string_view* value) const;

    std::vector<Line> lines_;
    std::string line_break_ = "\r\n";
    bool byte_order_mark_ = false;
};

}  // namespace mirax
