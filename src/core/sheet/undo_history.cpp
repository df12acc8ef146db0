// UndoHistory: steps of exchanged states, the saved mark, and a sort's permutation.
#include "core/sheet/undo_history.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <variant>

#include "core/sheet/cell_format.h"
#include "core/sheet/data_sheet.h"
#include "core/sheet/sheet_storage.h"

namespace mirax {

namespace {

using Column = TDataSheet::Column;
using ActivityBlock = TDataSheet::ActivityBlock;

// A block of cells as it was; null for a block that held nothing.
struct CellsChange {
    int c;
    std::size_t block;
    std::unique_ptr<CellBlock> cells;
};
struct FlagsChange {
    std::size_t block;
    std::unique_ptr<ActivityBlock> flags;
};
struct HeaderChange {
    int c;
    int row;
    std::string text;
};
// A column's record with its uncertainty and row-mean sources, which say as much of how the
// column is obtained.
struct RecordChange {
    int c;
    TransformRecord record;
    UncertaintyRule uncertainty;
    std::vector<int> mean_sources;
};
// A block of a derived column's propagated uncertainties as it was; null for none.
struct UncertaintyChange {
    int c;
    std::size_t block;
    std::unique_ptr<TDataSheet::UncertaintyBlock> uncertainties;
};
// A cleared column's cells, formats and record (its header texts stay in the sheet).
struct ColumnChange {
    int c;
    std::unique_ptr<Column> storage;
};
// Rows first .. first + from_row.size() - 1 of `columns`: new row first + i holds old row
// from_row[i]. Whether the sheet now holds the old or the new arrangement is `applied`.
struct PermutationChange {
    std::vector<int> columns;
    int first = 0;
    std::vector<std::int32_t> from_row;
    bool applied = true;
};
// Single cells of one column: rows, and the value and format index each held.
struct PatchChange {
    int c;
    std::vector<std::int32_t> rows;
    std::vector<double> values;
    std::vector<std::uint16_t> formats;
};

using Change = std::variant<CellsChange, FlagsChange, HeaderChange, RecordChange, ColumnChange,
                            PermutationChange, PatchChange, UncertaintyChange>;

std::size_t BlockBytes(const CellBlock* block) {
    if (!block)
        return 0;
    return sizeof(CellBlock) + block->values.capacity() * sizeof(double) +
           block->format_index.capacity() * sizeof(std::uint16_t);
}

std::size_t StorageBytes(const Column& column) {
    std::size_t bytes = sizeof(Column) + column.blocks.capacity() * sizeof(void*);
    for (const auto& block : column.blocks)
        bytes += BlockBytes(block.get());
    for (const std::string& format : column.formats)
        bytes += sizeof(std::string) + format.capacity() + sizeof(CellFormat);
    for (const auto& block : column.uncertainty_blocks)
        bytes += block ? sizeof(TDataSheet::UncertaintyBlock) : 0;
    return bytes + column.mean_sources.capacity() * sizeof(int);
}

struct ChangeBytes {
    std::size_t operator()(const CellsChange& change) const {
        return sizeof(Change) + BlockBytes(change.cells.get());
    }
    std::size_t operator()(const FlagsChange& change) const {
        return sizeof(Change) + (change.flags ? sizeof(ActivityBlock) : 0);
    }
    std::size_t operator()(const HeaderChange& change) const {
        return sizeof(Change) + change.text.capacity();
    }
    std::size_t operator()(const RecordChange& change) const {
        return sizeof(Change) + change.mean_sources.capacity() * sizeof(int);
    }
    std::size_t operator()(const UncertaintyChange& change) const {
        return sizeof(Change) + (change.uncertainties ? sizeof(TDataSheet::UncertaintyBlock) : 0);
    }
    std::size_t operator()(const ColumnChange& change) const {
        return sizeof(Change) + (change.storage ? StorageBytes(*change.storage) : 0);
    }
    std::size_t operator()(const PermutationChange& change) const {
        return sizeof(Change) + change.from_row.capacity() * sizeof(std::int32_t) +
               change.columns.capacity() * sizeof(int);
    }
    std::size_t operator()(const PatchChange& change) const {
        return sizeof(Change) + change.rows.capacity() * sizeof(std::int32_t) +
               change.values.capacity() * sizeof(double) +
               change.formats.capacity() * sizeof(std::uint16_t);
    }
};

// Everything of a column's storage but its header texts, which have changes of their own.
void SwapStorage(Column& a, Column& b) {
    std::swap(a.record, b.record);
    std::swap(a.uncertainty, b.uncertainty);
    std::swap(a.mean_sources, b.mean_sources);
    std::swap(a.uncertainty_blocks, b.uncertainty_blocks);
    std::swap(a.blocks, b.blocks);
    std::swap(a.formats, b.formats);
    std::swap(a.parsed, b.parsed);
    std::swap(a.current_format, b.current_format);
    std::swap(a.filled, b.filled);
    std::swap(a.text_widths, b.text_widths);
}

std::uint64_t Key(int c, std::size_t block) {
    return (static_cast<std::uint64_t>(c) << 32) | static_cast<std::uint64_t>(block);
}
// Blocks of uncertainties are told apart from the cell blocks of the same rows by a bit no
// block number reaches (a sheet has fewer than 2^31 / 4096 blocks).
constexpr std::size_t kUncertaintyKeyBit = std::size_t{1} << 31;

struct Cell {
    double value;
    std::uint16_t format;
};

Cell ReadCell(const Column& column, int r) {
    const CellBlock* block = column.Block(r);
    if (!block)
        return {0.0, 0};
    return {block->Value(r & kBlockMask), block->Index(r & kBlockMask)};
}

// Writes cell r as it was stored, keeping the column's counts; `block_count` is how many
// blocks a column of the sheet has room for.
void PutCell(Column& column, std::size_t block_count, int r, const Cell& cell) {
    const auto b = static_cast<std::size_t>(r >> kBlockBits);
    if (cell.format == 0 && (b >= column.blocks.size() || !column.blocks[b]))
        return;
    if (b >= column.blocks.size())
        column.blocks.resize(std::max(block_count, b + 1));
    if (!column.blocks[b])
        column.blocks[b] = std::make_unique<CellBlock>();
    CellBlock& block = *column.blocks[b];
    const int i = r & kBlockMask;
    block.Cover(i);
    const auto at = static_cast<std::size_t>(i);
    const int delta =
        static_cast<int>(cell.format != 0) - static_cast<int>(block.format_index[at] != 0);
    block.values[at] = cell.format != 0 ? cell.value : 0.0;
    // A stored index always names a format of the table it was taken from; guard anyway.
    block.format_index[at] = cell.format < column.formats.size() ? cell.format : 0;
    block.filled += delta;
    column.filled += delta;
    if (block.filled == 0)
        column.blocks[b].reset();
}

}  // namespace

struct UndoHistory::Step {
    std::vector<Change> changes;
    std::string name;
    std::size_t bytes = 0;
    std::uint64_t id = 0;

    void Recount() {
        bytes = sizeof(Step);
        for (const Change& change : changes)
            bytes += std::visit(ChangeBytes{}, change);
    }
};

// The cells and flags of the rows a sort is about to rearrange, as they were.
// Of the rows a sort is about to rearrange, the cells its write-back will not simply move:
// empty ones (written back as 0), and those another format wrote or that its rounding
// changes.
struct UndoHistory::PermutationCapture {
    std::vector<int> columns;
    int first = 0;
    int rows = 0;
    RowWriteBack write_back = RowWriteBack::kSetValue;
    // kSetValue: per column the rows (and cells) it will not simply move.
    std::vector<std::vector<std::pair<std::int32_t, Cell>>> kept;
    // kAny: per column every cell, in row order.
    std::vector<std::vector<double>> values;
    std::vector<std::vector<std::uint16_t>> formats;
};

UndoHistory::UndoHistory(TDataSheet& sheet) : sheet_(sheet) {}

UndoHistory::~UndoHistory() = default;

void UndoHistory::Begin(std::string_view name) {
    if (depth_++ == 0) {
        open_ = std::make_unique<Step>();
        touched_.clear();
    }
    if (open_ && open_->name.empty())
        open_->name = name;
}

void UndoHistory::End() {
    if (depth_ == 0 || --depth_ > 0)
        return;
    std::unique_ptr<Step> step = std::move(open_);
    touched_.clear();
    permutation_.reset();
    if (!step || step->changes.empty())
        return;
    for (const auto& taken_back : redo_)
        bytes_ -= taken_back->bytes;
    redo_.clear();
    step->id = next_id_++;
    step->Recount();
    bytes_ += step->bytes;
    undo_.push_back(std::move(step));
    Trim();
    if (sheet_.observer_)
        sheet_.observer_->HistoryChanged();
}

void UndoHistory::Trim() {
    while (undo_.size() > 1 && (undo_.size() + redo_.size() > kMaxSteps || bytes_ > kMaxBytes)) {
        base_id_ = undo_.front()->id;
        bytes_ -= undo_.front()->bytes;
        undo_.erase(undo_.begin());
    }
}

bool UndoHistory::Accepts() {
    if (applying_ || unrecorded_ > 0)
        return false;
    if (depth_ > 0)
        return true;
    // Outside every command: the sheet leaves every state the steps lead to. Once the
    // steps are gone and the saved state with them, further stray changes cost nothing.
    if (!undo_.empty() || !redo_.empty() || saved_id_ == base_id_)
        Clear();
    return false;
}

void UndoHistory::Clear() {
    const bool had_steps = !undo_.empty() || !redo_.empty();
    undo_.clear();
    redo_.clear();
    bytes_ = 0;
    if (open_)
        open_->changes.clear();
    touched_.clear();
    permutation_.reset();
    base_id_ = next_id_++;
    if (had_steps && sheet_.observer_)
        sheet_.observer_->HistoryChanged();
}

void UndoHistory::StorageRemapped() {
    // Stored format indices may name renumbered formats, stored blocks rows that are gone.
    Clear();
}

void UndoHistory::MarkSaved() {
    saved_id_ = undo_.empty() ? base_id_ : undo_.back()->id;
    if (sheet_.observer_)
        sheet_.observer_->HistoryChanged();
}

bool UndoHistory::AtSaved() const {
    const std::uint64_t now = undo_.empty() ? base_id_ : undo_.back()->id;
    return now == saved_id_ && (!open_ || open_->changes.empty());
}

std::size_t UndoHistory::Bytes() const {
    std::size_t bytes = bytes_;
    if (open_) {
        for (const Change& change : open_->changes)
            bytes += std::visit(ChangeBytes{}, change);
    }
    return bytes;
}

void UndoHistory::BeforeCells(int c, std::size_t block) {
    if (!Accepts())
        return;
    if (permutation_ && std::find(permutation_->columns.begin(), permutation_->columns.end(), c) !=
                            permutation_->columns.end()) {
        return;
    }
    if (!touched_.insert(Key(c, block)).second)
        return;
    const Column& column = sheet_.ColumnAt(c);
    const CellBlock* cells = block < column.blocks.size() ? column.blocks[block].get() : nullptr;
    open_->changes.push_back(
        CellsChange{c, block, cells ? std::make_unique<CellBlock>(*cells) : nullptr});
}

void UndoHistory::BeforeFlags(std::size_t block) {
    if (!Accepts())
        return;
    if (!touched_.insert(Key(0, block)).second)
        return;
    const auto& blocks = sheet_.inactive_blocks_;
    const ActivityBlock* flags = block < blocks.size() ? blocks[block].get() : nullptr;
    open_->changes.push_back(
        FlagsChange{block, flags ? std::make_unique<ActivityBlock>(*flags) : nullptr});
}

void UndoHistory::BeforeHeader(int c, int header_row) {
    if (!Accepts())
        return;
    open_->changes.push_back(HeaderChange{c, header_row, sheet_.ColumnAt(c).header[header_row]});
}

void UndoHistory::BeforeRecord(int c) {
    if (!Accepts())
        return;
    const Column& column = sheet_.ColumnAt(c);
    open_->changes.push_back(
        RecordChange{c, column.record, column.uncertainty, column.mean_sources});
}

void UndoHistory::BeforeUncertainties(int c, std::size_t block) {
    if (!Accepts())
        return;
    if (!touched_.insert(Key(c, block | kUncertaintyKeyBit)).second)
        return;
    const Column& column = sheet_.ColumnAt(c);
    const TDataSheet::UncertaintyBlock* u =
        block < column.uncertainty_blocks.size() ? column.uncertainty_blocks[block].get() : nullptr;
    open_->changes.push_back(UncertaintyChange{
        c, block, u ? std::make_unique<TDataSheet::UncertaintyBlock>(*u) : nullptr});
}

void UndoHistory::BeforeColumnCleared(int c) {
    if (!Accepts())
        return;
    Column& column = sheet_.ColumnAt(c);
    auto storage = std::make_unique<Column>();
    // The cleared cells move into the step: the sheet would free them anyway.
    SwapStorage(*storage, column);
    column.formats.assign(1, std::string());
    column.parsed.assign(1, CellFormat());
    open_->changes.push_back(ColumnChange{c, std::move(storage)});
}

void UndoHistory::BeginRowPermutation(std::span<const int> columns, int first, int rows,
                                      RowWriteBack write_back) {
    permutation_.reset();
    if (!Accepts())
        return;
    auto capture = std::make_unique<PermutationCapture>();
    for (int c : columns) {
        if (c < 1 || c >= sheet_.ColCount())
            continue;
        if (std::find(capture->columns.begin(), capture->columns.end(), c) ==
            capture->columns.end()) {
            capture->columns.push_back(c);
        }
    }
    capture->first = std::clamp(first, 0, sheet_.RowCount());
    capture->rows = std::clamp(rows, 0, sheet_.RowCount() - capture->first);
    capture->write_back = write_back;
    const int end = capture->first + capture->rows;
    for (int c : capture->columns) {
        Column& column = sheet_.ColumnAt(c);
        const std::uint16_t current = sheet_.Intern(column);
        const bool derived = IsDerivedCode(column.record.code);
        if (write_back == RowWriteBack::kAny) {
            std::vector<double> values;
            std::vector<std::uint16_t> formats;
            values.reserve(static_cast<std::size_t>(capture->rows));
            formats.reserve(static_cast<std::size_t>(capture->rows));
            for (int r = capture->first; r < end; ++r) {
                const Cell cell = ReadCell(column, r);
                values.push_back(cell.value);
                formats.push_back(cell.format);
            }
            capture->values.push_back(std::move(values));
            capture->formats.push_back(std::move(formats));
            continue;
        }
        std::vector<std::pair<std::int32_t, Cell>> kept;
        for (int r = capture->first; r < end; ++r) {
            const Cell cell = ReadCell(column, r);
            // SetValue of its own value gives a cell of the current format back unchanged
            // (a derived column stores values as they are).
            if (cell.format == current &&
                (derived || StoredValue(cell.value, column.parsed_format) == cell.value)) {
                continue;
            }
            kept.emplace_back(r, cell);
        }
        capture->kept.push_back(std::move(kept));
    }
    permutation_ = std::move(capture);
}

void UndoHistory::EndRowPermutation(std::span<const std::int32_t> from_row) {
    std::unique_ptr<PermutationCapture> capture = std::move(permutation_);
    if (!capture || !Accepts())
        return;
    const auto rows = static_cast<std::size_t>(capture->rows);
    const int first = capture->first;
    if (from_row.size() != rows)
        return;
    for (std::int32_t row : from_row) {
        if (row < first || row >= first + capture->rows)
            return;  // not a permutation of the captured rows: the history cannot hold it
    }
    PermutationChange permutation{capture->columns, first,
                                  std::vector<std::int32_t>(from_row.begin(), from_row.end())};
    std::vector<PatchChange> patches;
    std::vector<std::int32_t> to_row;
    for (std::size_t k = 0; k < capture->columns.size(); ++k) {
        const int c = capture->columns[k];
        PatchChange patch{c, {}, {}, {}};
        if (capture->write_back == RowWriteBack::kAny) {
            // Every cell was kept in row order: compare each new row with the cell it came from.
            const Column& column = sheet_.ColumnAt(c);
            for (std::size_t i = 0; i < rows; ++i) {
                const auto from = static_cast<std::size_t>(from_row[i] - first);
                const Cell moved{capture->values[k][from], capture->formats[k][from]};
                const int r = first + static_cast<int>(i);
                const Cell now = ReadCell(column, r);
                if (moved.format == now.format &&
                    (moved.format == 0 ||
                     std::memcmp(&moved.value, &now.value, sizeof(double)) == 0)) {
                    continue;
                }
                patch.rows.push_back(r);
                patch.values.push_back(moved.value);
                patch.formats.push_back(moved.format);
            }
        } else if (const auto& kept = capture->kept[k]; !kept.empty()) {
            if (to_row.empty()) {
                to_row.resize(rows);
                for (std::size_t i = 0; i < rows; ++i) {
                    to_row[static_cast<std::size_t>(from_row[i] - first)] =
                        first + static_cast<std::int32_t>(i);
                }
            }
            // The patch holds, where the old cell now stands, the cell as it was.
            for (const auto& [row, cell] : kept) {
                patch.rows.push_back(to_row[static_cast<std::size_t>(row - first)]);
                patch.values.push_back(cell.value);
                patch.formats.push_back(cell.format);
            }
        }
        if (!patch.rows.empty())
            patches.push_back(std::move(patch));
    }
    open_->changes.push_back(std::move(permutation));
    for (PatchChange& patch : patches)
        open_->changes.push_back(std::move(patch));
}

std::string UndoHistory::UndoName() const {
    return CanUndo() ? undo_.back()->name : std::string();
}

std::string UndoHistory::RedoName() const {
    return CanRedo() ? redo_.back()->name : std::string();
}

bool UndoHistory::Undo() {
    if (!CanUndo())
        return false;
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    Apply(*redo_.back(), false);
    return true;
}

bool UndoHistory::Redo() {
    if (!CanRedo())
        return false;
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    Apply(*undo_.back(), true);
    return true;
}

void UndoHistory::Apply(Step& step, bool forward) {
    applying_ = true;
    TDataSheet& sheet = sheet_;
    const std::size_t block_count =
        static_cast<std::size_t>((sheet.row_count_ + kBlockMask) >> kBlockBits);
    std::set<int> columns;
    std::set<std::pair<int, int>> headers;
    std::vector<int> flag_rows;
    bool flags_changed = false;

    auto flag_of = [&sheet](int r) { return sheet.IsRowActive(r); };
    auto visit = [&](Change& any) {
        if (auto* cells = std::get_if<CellsChange>(&any)) {
            Column& column = sheet.ColumnAt(cells->c);
            if (cells->block >= column.blocks.size())
                column.blocks.resize(std::max(block_count, cells->block + 1));
            std::unique_ptr<CellBlock>& slot = column.blocks[cells->block];
            column.filled -= slot ? slot->filled : 0;
            std::swap(slot, cells->cells);
            column.filled += slot ? slot->filled : 0;
            column.text_widths.reset();
            columns.insert(cells->c);
        } else if (auto* flags = std::get_if<FlagsChange>(&any)) {
            auto& blocks = sheet.inactive_blocks_;
            if (flags->block >= blocks.size())
                blocks.resize(std::max(block_count, flags->block + 1));
            const int first = static_cast<int>(flags->block << kBlockBits);
            const int end = std::min(sheet.row_count_, first + kBlockSize);
            std::vector<bool> before;
            for (int r = first; r < end; ++r)
                before.push_back(flag_of(r));
            std::swap(blocks[flags->block], flags->flags);
            for (int r = first; r < end; ++r) {
                if (before[static_cast<std::size_t>(r - first)] != flag_of(r))
                    flag_rows.push_back(r);
            }
            flags_changed = true;
        } else if (auto* header = std::get_if<HeaderChange>(&any)) {
            Column& column = sheet.ColumnAt(header->c);
            std::swap(column.header[header->row], header->text);
            if (header->row == kHeaderFormat) {
                column.parsed_format = CellFormat::Parse(column.header[kHeaderFormat]);
                column.current_format = 0;
                column.text_widths.reset();
            }
            headers.insert({header->c, header->row});
        } else if (auto* rec = std::get_if<RecordChange>(&any)) {
            Column& column = sheet.ColumnAt(rec->c);
            std::swap(column.record, rec->record);
            std::swap(column.uncertainty, rec->uncertainty);
            std::swap(column.mean_sources, rec->mean_sources);
            columns.insert(rec->c);
        } else if (auto* u = std::get_if<UncertaintyChange>(&any)) {
            Column& column = sheet.ColumnAt(u->c);
            if (u->block >= column.uncertainty_blocks.size())
                column.uncertainty_blocks.resize(std::max(block_count, u->block + 1));
            std::swap(column.uncertainty_blocks[u->block], u->uncertainties);
            columns.insert(u->c);
        } else if (auto* column_change = std::get_if<ColumnChange>(&any)) {
            SwapStorage(sheet.ColumnAt(column_change->c), *column_change->storage);
            columns.insert(column_change->c);
        } else if (auto* perm = std::get_if<PermutationChange>(&any)) {
            const auto rows = perm->from_row.size();
            const int first = perm->first;
            // Applied: new row i came from from_row[i], so old row from_row[i] gets row i back.
            const bool put_back = perm->applied;
            for (int c : perm->columns) {
                Column& column = sheet.ColumnAt(c);
                std::vector<Cell> now(rows);
                for (std::size_t i = 0; i < rows; ++i)
                    now[i] = ReadCell(column, first + static_cast<int>(i));
                for (std::size_t i = 0; i < rows; ++i) {
                    const int from = perm->from_row[i];
                    if (put_back) {
                        PutCell(column, block_count, from, now[i]);
                    } else {
                        PutCell(column, block_count, first + static_cast<int>(i),
                                now[static_cast<std::size_t>(from - first)]);
                    }
                }
                column.text_widths.reset();
                columns.insert(c);
            }
            perm->applied = !perm->applied;
        } else if (auto* patch = std::get_if<PatchChange>(&any)) {
            Column& column = sheet.ColumnAt(patch->c);
            for (std::size_t i = 0; i < patch->rows.size(); ++i) {
                const int r = patch->rows[i];
                const Cell was = ReadCell(column, r);
                PutCell(column, block_count, r, {patch->values[i], patch->formats[i]});
                patch->values[i] = was.value;
                patch->formats[i] = was.format;
            }
            column.text_widths.reset();
            columns.insert(patch->c);
        }
    };
    if (forward) {
        for (Change& change : step.changes)
            visit(change);
    } else {
        for (auto it = step.changes.rbegin(); it != step.changes.rend(); ++it)
            visit(*it);
    }

    // L(c) depends on the cells and on the flags of every row.
    for (int c = 1; c < sheet.col_count_; ++c) {
        if (flags_changed || columns.count(c) != 0) {
            Column& column = sheet.ColumnAt(c);
            column.length = sheet.ScanLength(column, 0);
        }
    }
    bytes_ -= step.bytes;
    step.Recount();
    bytes_ += step.bytes;
    applying_ = false;

    if (SheetObserver* observer = sheet.observer_) {
        for (const auto& [c, row] : headers)
            observer->HeaderChanged(c, row);
        for (int r : flag_rows)
            observer->RowActivityChanged(r);
        for (int c : columns) {
            observer->ColumnChanged(c);
            observer->FitColumnWidthRequested(c);
        }
        observer->HistoryChanged();
    }
}

SheetCommand::SheetCommand(TDataSheet& sheet, std::string_view name) : history_(sheet.History()) {
    history_.Begin(name);
}

SheetCommand::~SheetCommand() {
    history_.End();
}

UnrecordedChanges::UnrecordedChanges(TDataSheet& sheet) : history_(sheet.History()) {
    ++history_.unrecorded_;
}

UnrecordedChanges::~UnrecordedChanges() {
    --history_.unrecorded_;
}

}  // namespace mirax
