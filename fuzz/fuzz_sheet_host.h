// A SheetHost without a window for the fuzz targets, and the load of fuzzed bytes as a file.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "error.h"
#include "io/delimited_preview.h"
#include "io/sheet_file.h"
#include "io/sheet_host.h"
#include "sheet/transformations.h"

namespace mirax::fuzz {

class FuzzSheetHost final : public SheetHost {
public:
    FuzzSheetHost(const TConfig& settings, int depth, const std::string& wizard_bytes)
        : settings_(settings), sheet_(std::make_unique<TDataSheet>(settings)), depth_(depth),
          wizard_bytes_(wizard_bytes) {
        for (int c = 1; c < sheet_->ColCount(); ++c) {
            sheet_->SetHeader(c, kHeaderTitle, HeaderText(*sheet_, c));
            sheet_->SetHeader(c, kHeaderFormat, settings_.format);
        }
    }

    TDataSheet& Sheet() override { return *sheet_; }
    const TConfig& Settings() const override { return settings_; }
    void ApplyConfig(const TConfig& settings) override {
        settings_ = settings;
        sheet_->Resize(settings_);
        for (int c = 1; c < sheet_->ColCount(); ++c) {
            if (sheet_->HasData(c)) continue;
            sheet_->SetHeader(c, kHeaderTitle, HeaderText(*sheet_, c));
            sheet_->SetHeader(c, kHeaderFormat, settings_.format);
        }
    }
    std::string Caption() const override { return caption_; }
    void SetCaption(const std::string& caption) override { caption_ = caption; }
    std::string Comment() const override { return comment_; }
    void SetComment(const std::string& comment) override { comment_ = comment; }

    // One larger sheet must hold the file: a chain of growths would be a fault.
    void OpenInLargerSheet(const TConfig& settings, const std::string& path) override {
        if (depth_ >= 2) __builtin_trap();
        FuzzSheetHost larger(settings, depth_ + 1, wizard_bytes_);
        try {
            LoadSheetFile(larger, path);
        } catch (const Error&) {
        }
    }

    // Ranges picked by the first bytes of the input, inside the preview.
    std::optional<ImportRanges> RunImportWizard(const DelimitedPreview& preview) override {
        int columns = preview.FieldColumns() + 1;
        int rows = preview.Lines() + 1;
        auto pick = [&](std::size_t i, int limit) {
            return i < wizard_bytes_.size() ? static_cast<unsigned char>(wizard_bytes_[i]) % limit
                                            : 0;
        };
        ImportRanges ranges;
        PreviewRange* all[] = {&ranges.data, &ranges.names, &ranges.units, &ranges.comment};
        std::size_t at = 0;
        for (PreviewRange* range : all) {
            int a = pick(at++, columns), b = pick(at++, columns);
            int c = pick(at++, rows), d = pick(at++, rows);
            *range = {std::min(a, b), std::min(c, d), std::max(a, b), std::max(c, d)};
        }
        return ranges;
    }
    bool NameColumns() override { return true; }
    void ShowDescription() override {}
    void ShowMessage(const std::string&, const std::string&) override {}

private:
    TConfig settings_;
    std::unique_ptr<TDataSheet> sheet_;
    std::string caption_;
    std::string comment_;
    int depth_;
    std::string wizard_bytes_;
};

// Writes the bytes to a scratch file with the given extension and loads it as the program
// does; sheet errors (a column outside the sheet) are the expected refusals.
inline void LoadFuzzedFile(const std::uint8_t* data, std::size_t size, const char* extension,
                           const std::string& prefix = std::string()) {
    static const std::string base = "/tmp/mirax-fuzz-" + std::to_string(getpid());
    const std::string path = base + extension;
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(prefix.data(), 1, prefix.size(), file);
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    std::string wizard(reinterpret_cast<const char*>(data), size < 16 ? size : 16);
    // A small sheet, so that the growth paths are taken often.
    TConfig settings;
    settings.colcount = 8;
    settings.rowcount = 40;
    FuzzSheetHost host(settings, 0, wizard);
    try {
        LoadSheetFile(host, path);
    } catch (const Error&) {
    }
}

}  // namespace mirax::fuzz
