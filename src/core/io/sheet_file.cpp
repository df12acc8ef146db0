// LoadSheetFile and SaveSheetFile: reader choice, decoding, normalisation, atomic saving.
#include "io/sheet_file.h"

#include <vector>

#include "io/auto_format.h"
#include "io/csv_writer.h"
#include "io/delimited_text.h"
#include "io/file_bytes.h"
#include "io/lab_readers.h"
#include "io/legacy_format.h"
#include "io/tab_format.h"
#include "io/text_cursor.h"
#include "io/text_encoding.h"
#include "sheet/transformations.h"

namespace mirax {

namespace {

// The busy cursor for as long as a file is read or written, also when a reader throws.
class BusyScope {
  public:
    explicit BusyScope(SheetHost& host) : host_(host) { host_.SetBusy(true); }
    ~BusyScope() { host_.SetBusy(false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

  private:
    SheetHost& host_;
};

SheetReader ChooseReader(const std::string& key, TextCursor& text) {
    if (key == "MRX")
        return IsLegacyFormat(text) ? &ReadLegacyFormat : &ReadTabFormat;
    if (SheetReader lab = FindLabReader(key))
        return lab;
    return &ReadDelimitedText;
}

bool HoldsAnything(const TDataSheet& sheet, int c) {
    return sheet.HasData(c) || sheet.GetKind(c) != 0 || !sheet.Name(c).empty() ||
           !sheet.Unit(c).empty();
}

// Columns that some column names as a source; a change in any other column needs no
// propagation.
std::vector<bool> SourceColumns(const TDataSheet& sheet) {
    std::vector<bool> source(static_cast<std::size_t>(sheet.ColCount()), false);
    for (int c = 1; c < sheet.ColCount(); ++c) {
        if (sheet.GetKind(c) == 0)
            continue;
        for (int parent : {sheet.GetParent1(c), sheet.GetParent2(c)}) {
            if (parent >= 1 && parent < sheet.ColCount())
                source[static_cast<std::size_t>(parent)] = true;
        }
    }
    return source;
}

}  // namespace

std::string FileTypeKey(std::string_view path) {
    std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return std::string();
    std::string key(name.substr(dot + 1));
    for (char& c : key) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return key;
}

void PrepareSheetForLoad(SheetHost& host) {
    TDataSheet& sheet = host.Sheet();
    const std::string& format = host.Settings().format;
    for (int c = 1; c < sheet.ColCount(); ++c) {
        if (HoldsAnything(sheet, c))
            ClearColumnCascade(sheet, c, format);
    }
    for (int c = 1; c < sheet.ColCount(); ++c)
        sheet.SetHeader(c, kHeaderFormat, "@");
}

void NormalizeLoadedSheet(SheetHost& host) {
    TDataSheet& sheet = host.Sheet();
    const std::vector<bool> source = SourceColumns(sheet);
    // settled[c]: rows 0 .. settled[c] - 1 of column c already hold SetText(GetText) under
    // the format they still have.
    std::vector<int> settled(static_cast<std::size_t>(sheet.ColCount()), 0);
    std::vector<std::string> formats(static_cast<std::size_t>(sheet.ColCount()));
    for (int c = 1; c < sheet.ColCount(); ++c) {
        if (!sheet.HasData(c) && sheet.GetKind(c) == 0)
            continue;
        if (sheet.GetKind(c) != 0) {
            sheet.SetHeader(c, kHeaderTitle, HeaderText(sheet, c));
            continue;
        }
        const bool propagate = source[static_cast<std::size_t>(c)];
        int r = 0;
        for (; r < sheet.DataLength(c); ++r) {
            sheet.SetText(c, r, sheet.GetText(c, r));
            if (propagate)
                PropagateChange(sheet, c, r, false);
        }
        settled[static_cast<std::size_t>(c)] = r;
        formats[static_cast<std::size_t>(c)] = sheet.Format(c);
    }
    AutoFormatColumns(sheet, host.Settings().format);
    for (int c = 1; c < sheet.ColCount(); ++c) {
        // Re-applying a format to a cell is idempotent: a cell that was just re-applied under
        // the same format would come out unchanged, so only the rest of the column is done.
        const std::size_t i = static_cast<std::size_t>(c);
        const int from = formats[i] == sheet.Format(c) ? settled[i] : 0;
        for (int r = sheet.FirstFilledRow(c, from); r >= 0; r = sheet.FirstFilledRow(c, r + 1)) {
            sheet.SetText(c, r, sheet.GetText(c, r));
        }
        sheet.RequestFitWidth(c);
    }
}

LoadResult LoadSheetFile(SheetHost& host, const std::string& path) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) {
        host.ShowMessage("Niestety...",
                         "Próba wczytania danych z pliku " + path + " nie powiodła się.");
        return LoadResult::kNotOpened;
    }
    PrepareSheetForLoad(host);
    {
        BusyScope busy(host);
        const std::string text = DecodeFileText(std::move(bytes));
        TextCursor cursor(text);
        SheetReader reader = ChooseReader(FileTypeKey(path), cursor);
        if (!reader(host, cursor, path))
            return LoadResult::kClosed;
        if (host.Caption().empty())
            host.SetCaption(path);
        NormalizeLoadedSheet(host);
    }
    if (!host.Comment().empty() && host.Settings().show_comment_on_open)
        host.ShowDescription();
    return LoadResult::kLoaded;
}

bool SaveSheetFile(SheetHost& host, const std::string& path) {
    if (!host.NameColumns())
        return false;
    bool written = false;
    {
        BusyScope busy(host);
        std::string text;
        if (FileTypeKey(path) == "CSV") {
            WriteCsv(host, text);
        } else {
            WriteTabFormat(host, text);
        }
        written = ReplaceFileAtomically(path, EncodeFileText(text));
    }
    if (!written) {
        host.ShowMessage("Niestety...",
                         "Próba zapisu danych do pliku " + path + " nie powiodła się.");
    }
    return written;
}

}  // namespace mirax
