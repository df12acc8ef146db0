// Tf_morph_deriv: the choice of a numerical derivative of one column by another.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "sheet/data_sheet.h"

class QComboBox;
class QLineEdit;

namespace mirax::ui {

struct DerivativeChoice {
    int x = 0;         // the argument column (parent1)
    int fx = 0;        // the function column (parent2)
    int method = 0;    // 0 "Iloraz różnicowy", 1 "Wielomian interpolacyjny"
    std::string name;  // of dF(x)/dx
    std::string unit;
    std::string name_x;  // of the midpoint column x' (method 0 only)
    std::string unit_x;
};

class Tf_morph_deriv : public QDialog {
    Q_OBJECT

  public:
    // Both lists hold `columns`, in order; a list with a single entry has it chosen, the
    // first method is chosen and the names and units are proposed.
    Tf_morph_deriv(QWidget* parent, const TDataSheet& sheet, std::vector<int> columns);

    // Runs the dialog through the Prompter; nullopt when it was cancelled.
    static std::optional<DerivativeChoice> Run(QWidget* parent, const TDataSheet& sheet,
                                               const std::vector<int>& columns);

    DerivativeChoice Choice() const;

  signals:
    // "&Tablica stałych" was pressed; the dialog stays open.
    void ConstantsRequested();

  private:
    void ChoiceChange();
    void btn_okClick();

    const TDataSheet& sheet_;
    std::vector<int> columns_;
    QComboBox* cbx_x_;
    QComboBox* cbx_fx_;
    QComboBox* cbx_fun_;
    QLineEdit* ed_name_;
    QLineEdit* ed_unit_;
    QLineEdit* ed_name_x_;
    QLineEdit* ed_unit_x_;
};

}  // namespace mirax::ui
