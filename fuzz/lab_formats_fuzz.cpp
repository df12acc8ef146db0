// Fuzzes the laboratory-file readers: any text ends without a crash, a hang or unbounded growth.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "io/lab_readers.h"
#include "io/sheet_host.h"
#include "io/text_cursor.h"

namespace {

class FuzzHost : public mirax::SheetHost {
  public:
    FuzzHost() {
        settings_.colcount = 8;
        settings_.rowcount = 16;
        sheet_ = std::make_unique<mirax::TDataSheet>(settings_);
    }
    mirax::TDataSheet& Sheet() override { return *sheet_; }
    const mirax::TConfig& Settings() const override { return settings_; }
    void ApplyConfig(const mirax::TConfig& settings) override {
        settings_ = settings;
        sheet_->Resize(settings_);
    }
    std::string Caption() const override { return caption_; }
    void SetCaption(const std::string& caption) override { caption_ = caption; }
    std::string Comment() const override { return comment_; }
    void SetComment(const std::string& comment) override { comment_ = comment; }
    void OpenInLargerSheet(const mirax::TConfig&, const std::string&) override { std::abort(); }
    std::optional<mirax::ImportRanges> RunImportWizard(const mirax::DelimitedPreview&) override {
        return std::nullopt;
    }
    bool NameColumns() override { return true; }
    void ShowDescription() override {}
    void ShowMessage(const std::string&, const std::string&) override {}

  private:
    mirax::TConfig settings_;
    std::unique_ptr<mirax::TDataSheet> sheet_;
    std::string caption_;
    std::string comment_;
};

constexpr const char* kKeys[] = {"FTA", "TKR", "DCD", "WVL", "MTV", "GRF",
                                 "BLN", "NKL", "VBR", "LMN", "VLT"};

}  // namespace

// The first byte chooses the reader; the rest is the decoded file text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    mirax::SheetReader reader = mirax::FindLabReader(kKeys[data[0] % 11]);
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    FuzzHost host;
    mirax::TextCursor cursor(text);
    reader(host, cursor, "fuzz");
    // Growth is bounded by what the file holds: one row per line at most.
    std::size_t lines = cursor.CountLines();
    if (static_cast<std::size_t>(host.Sheet().RowCount()) > 16 + lines)
        std::abort();
    return 0;
}
