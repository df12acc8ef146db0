// The desktop's calculator, started from "Ka&lkulator".
#pragma once

#include <QString>
#include <QStringList>

namespace mirax::ui {

// The usual calculator programs, in the order they are looked for.
QStringList CalculatorCandidates();

// The first candidate found on the search path; empty when there is none.
QString FindCalculator();

// Starts it detached; nothing is reported when there is no calculator or it fails to start.
void StartCalculator();

}  // namespace mirax::ui
