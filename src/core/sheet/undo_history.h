// UndoHistory: what each command changed in a sheet, to take it back and to do it again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace mirax {

class TDataSheet;

// The steps of one sheet, owned by the sheet (TDataSheet::History). A step is everything the
// sheet changed while a SheetCommand was open: for each change the state it replaced (a
// block of cells or of row flags as it was before the command first touched it, a header
// text, a transformation record, a cleared column's storage, a sort's permutation), never a
// copy of the sheet. Taking a step back exchanges each stored state with the sheet's, so the
// same record does it again. Derived cells a command computed are part of its step, so they
// follow without being computed again.
//
// A change made outside any command (a window that bypasses the commands) makes the steps
// meaningless: the history is emptied and the saved state is lost, so the sheet reads as
// changed. Changes inside an UnrecordedChanges scope are the exception (titles of empty
// columns after a settings change): neither recorded nor counted as a change.
class UndoHistory {
  public:
    explicit UndoHistory(TDataSheet& sheet);
    ~UndoHistory();
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    bool CanUndo() const { return !undo_.empty() && depth_ == 0; }
    bool CanRedo() const { return !redo_.empty() && depth_ == 0; }
    // Take back the last step, or do again the last one taken back; false when there is none
    // (or a command is open). The sheet's observer hears of every cell, row and header that
    // changed, and of the history itself.
    bool Undo();
    bool Redo();

    // The sheet as it is now is the one in its file (after a load or a save).
    void MarkSaved();
    // Whether undo and redo have brought the sheet back to the state MarkSaved saw.
    bool AtSaved() const;

    // Forgets every step (a file opened afresh); the saved state is lost with them.
    void Clear();

    // What the step Undo or Redo would take back or do again is called ("sortowanie"); "" for
    // none, or for a step whose command gave it no name.
    std::string UndoName() const;
    std::string RedoName() const;
    std::size_t UndoCount() const { return undo_.size(); }
    std::size_t RedoCount() const { return redo_.size(); }
    // Heap bytes the stored states take, the open step's included.
    std::size_t Bytes() const;

    // Commands that move rows (a sort, a row deletion): rows first .. first + rows - 1 of
    // `columns` are about to be written back rearranged; their cells are not recorded one
    // by one (the row flags are, as always). EndRowPermutation gives for each new row
    // first + i the row it came from, and keeps the permutation with the cells that did
    // not simply move. kSetValue: each cell is written by SetValue of the value it held, so
    // only the cells that changes are known beforehand (empty ones, written back as 0, and
    // those of another format); kAny: any write-back, every moved cell compared afterwards.
    enum class RowWriteBack { kSetValue, kAny };
    void BeginRowPermutation(std::span<const int> columns, int first, int rows,
                             RowWriteBack write_back);
    void EndRowPermutation(std::span<const std::int32_t> from_row);

    // Oldest steps are dropped beyond these, the newest always kept.
    static constexpr std::size_t kMaxSteps = 1000;
    static constexpr std::size_t kMaxBytes = std::size_t{512} << 20;

  private:
    friend class TDataSheet;
    friend class SheetCommand;
    friend class UnrecordedChanges;
    struct Step;
    struct PermutationCapture;

    void Begin(std::string_view name);
    void End();
    bool Recording() const { return depth_ > 0 && !applying_ && unrecorded_ == 0; }
    // Whether a change must be recorded; empties the history when it is made outside every
    // command.
    bool Accepts();

    // Called by the sheet before it changes the state they name.
    void BeforeCells(int c, std::size_t block);
    void BeforeFlags(std::size_t block);
    void BeforeHeader(int c, int header_row);
    // The record, uncertainty rule and row-mean sources of column c.
    void BeforeRecord(int c);
    void BeforeUncertainties(int c, std::size_t block);
    void BeforeColumnCleared(int c);
    // The sheet renumbered its format indices or dropped rows or columns: stored states may
    // name what is gone.
    void StorageRemapped();

    void Apply(Step& step, bool forward);
    void Trim();

    TDataSheet& sheet_;
    std::vector<std::unique_ptr<Step>> undo_;  // oldest first
    std::vector<std::unique_ptr<Step>> redo_;  // the last one taken back at the end
    std::unique_ptr<Step> open_;
    std::unordered_set<std::uint64_t> touched_;  // blocks the open step already holds
    std::unique_ptr<PermutationCapture> permutation_;
    int depth_ = 0;
    int unrecorded_ = 0;
    bool applying_ = false;
    std::size_t bytes_ = 0;  // of the steps in undo_ and redo_
    std::uint64_t next_id_ = 1;
    std::uint64_t base_id_ = 0;   // the state with no step to take back
    std::uint64_t saved_id_ = 0;  // the saved state; kLost when no step leads to it
    static constexpr std::uint64_t kLost = ~std::uint64_t{0};
};

// While one lives, everything `sheet` changes belongs to one step of its history; nested
// commands join the outermost, so a paste of many cells or a sort with its derived columns
// is taken back at once. A command that changed nothing leaves no step. The sheet must
// outlive the command. `name` is what "&Cofnij" and "&Ponów" call the step ("wpisanie",
// "sortowanie"); the outermost command that gives one names it.
class SheetCommand {
  public:
    explicit SheetCommand(TDataSheet& sheet, std::string_view name = {});
    ~SheetCommand();
    SheetCommand(const SheetCommand&) = delete;
    SheetCommand& operator=(const SheetCommand&) = delete;

  private:
    UndoHistory& history_;
};

// Changes that are no edit of the user's data: not recorded, and they neither empty the
// history nor make the sheet read as changed.
class UnrecordedChanges {
  public:
    explicit UnrecordedChanges(TDataSheet& sheet);
    ~UnrecordedChanges();
    UnrecordedChanges(const UnrecordedChanges&) = delete;
    UnrecordedChanges& operator=(const UnrecordedChanges&) = delete;

  private:
    UndoHistory& history_;
};

}  // namespace mirax
