// TextCursor: sequential reading of a decoded file text (UTF-8, lines ending in LF).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mirax {

// The readers' view of a file: LoadSheetFile decodes the bytes to UTF-8 and turns every
// CR LF into LF before a reader sees them. Nothing here limits the length of a line or a
// field; reading past the end gives empty texts and zeros.
class TextCursor {
  public:
    explicit TextCursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    std::size_t Position() const { return pos_; }
    void Seek(std::size_t pos) { pos_ = pos < text_.size() ? pos : text_.size(); }
    void Rewind() { pos_ = 0; }
    std::string_view Text() const { return text_; }

    // The next character, or '\0' at the end.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    // Skips n characters (fewer at the end).
    void Skip(std::size_t n) { Seek(pos_ + n); }

    // Characters up to the next LF (consumed, not returned) or the end.
    std::string_view ReadLine() { return ReadUntil('\n'); }
    // Characters up to the next `delimiter` (consumed, not returned) or the end.
    std::string_view ReadUntil(char delimiter) {
        std::size_t start = pos_;
        std::size_t end = text_.find(delimiter, pos_);
        if (end == std::string_view::npos) {
            pos_ = text_.size();
            return text_.substr(start);
        }
        pos_ = end + 1;
        return text_.substr(start, end - start);
    }
    // Skips to just after the next LF.
    void SkipLine() { ReadLine(); }

    // Counts lines as the readers do: the number of LF characters plus one, so that a line
    // end at the very end of the text counts one more, empty, line. An empty text has 1.
    std::size_t CountLines() const {
        std::size_t lines = 1;
        for (char c : text_)
            lines += c == '\n';
        return lines;
    }

    // Stream extraction of an integer or a double as C++ iostreams do it: leading white
    // space skipped, then the longest number; on failure 0 and nothing consumed but blanks.
    long long ReadInteger();
    double ReadDouble();

  private:
    void SkipWhitespace();

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace mirax
