// Column uncertainties: the type B of a reading, the uncertainty of a cell, the checks the
// dialogs run and the texts that say where an uncertainty came from.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sheet/data_sheet.h"

namespace mirax {

// The standard uncertainty of one reading under an instrument kind (kAbsolute, kPercent,
// kMeterClass): Δ/√3, or Δ when the rule says Δ is already standard. `resolution` is the unit
// of the reading's last place (the class's k digits count in it). nullopt for the other kinds.
std::optional<double> InstrumentUncertainty(const UncertaintyRule& rule, double reading,
                                            double resolution);

// The unit of the last place cell (c, r) shows: 10^-d for a format with d decimals; for a
// format that does not round ("@"), the last place of the cell's shown text.
double ReadingResolution(const TDataSheet& sheet, int c, int r);

// Whether column c carries uncertainties: an independent column through its rule; a derived
// one when some source has them, and a row mean always (its type A).
bool ColumnHasUncertainty(const TDataSheet& sheet, int c);

// The standard uncertainty of cell (c, r) in the column's unit: from the rule for an
// independent column, as propagation stored it for a derived one. NaN for an empty cell, a
// column without uncertainties, and a derived cell whose propagation failed (the gap says why).
double CellUncertainty(const TDataSheet& sheet, int c, int r);
UncertaintyGap CellUncertaintyGap(const TDataSheet& sheet, int c, int r);

// The tooltip of a cell without an uncertainty in a column that has them; "" for kNone.
std::string UncertaintyGapText(UncertaintyGap gap);

// How column c's uncertainty is obtained, for headers and mirax-cli show: "" without one,
// else e.g. "Δ = 0.01 (u = Δ/√3)", "5 % odczytu", "klasa 0.5 % + 2 cyfry (u = Δ/√3)",
// "kolumna [4]", "typ A (średnia wierszowa)" ("typ A i B" when its readings have a type B
// of their own), "propagowana".
std::string UncertaintyOriginText(const TDataSheet& sheet, int c);
// A short word for the same: "brak", "delta", "procent", "klasa", "kolumna", "typ A" or
// "typ A i B", "propagowana".
std::string UncertaintyKindWord(const TDataSheet& sheet, int c);

// Gives column c the rule and recomputes every column derived from it, as one step of the
// sheet's undo history. Refuses nothing: run the checks below first.
void SetColumnUncertainty(TDataSheet& sheet, int c, const UncertaintyRule& rule);

// The checks of the uncertainty dialog, each nullopt when the input is fine, else the
// Polish message. An accuracy (Δ or per cent) must be a number, not negative; the class's
// digits a whole number, not negative.
std::optional<std::string> CheckAccuracyText(std::string_view text);
std::optional<std::string> CheckClassDigitsText(std::string_view text);
// An uncertainty column must be another data column, with data, and not derived from c.
std::optional<std::string> CheckUncertaintyColumn(const TDataSheet& sheet, int c, int u_column);
// A derived column's uncertainty comes from its sources: it cannot be given one.
std::optional<std::string> CheckColumnTakesUncertainty(const TDataSheet& sheet, int c);

// The accuracy given on mirax-cli's command line: "0.01" (Δ) or "0.5%" (per cent of the
// reading); nullopt with `error` set to the Polish message otherwise.
std::optional<UncertaintyRule> ParseAccuracy(std::string_view text, std::string& error);

}  // namespace mirax
