// Tf_morph_simple_re: new coefficients, name and unit for an existing transformation.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "sheet/data_sheet.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace mirax::ui {

struct ParamsChangeChoice {
    int column = 0;  // the derived column whose record changes
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;  // 0 for a one-variable transformation (its box is empty)
    std::string name;
    std::string unit;
};

class Tf_morph_simple_re : public QDialog {
    Q_OBJECT

  public:
    // `columns` are derived columns with codes 1 .. 200, in order; `preselected` (0 for
    // none) is chosen when it is among them, a single entry is chosen, and the fields
    // show the chosen column's transformation.
    Tf_morph_simple_re(QWidget* parent, const TDataSheet& sheet, std::vector<int> columns,
                       int preselected);

    // Runs the dialog through the Prompter; nullopt when it was cancelled.
    static std::optional<ParamsChangeChoice> Run(QWidget* parent, const TDataSheet& sheet,
                                                 const std::vector<int>& columns, int preselected);

    ParamsChangeChoice Choice() const;

  signals:
    // "&Tablica stałych" was pressed; the dialog stays open.
    void ConstantsRequested();

  private:
    void cbx_xChange();
    void btn_okClick();

    const TDataSheet& sheet_;
    std::vector<int> columns_;
    QComboBox* cbx_x_;
    QLabel* lab_morph_;
    QLineEdit* ed_a_;
    QLineEdit* ed_b_;
    QLineEdit* ed_c_;
    QLineEdit* ed_name_;
    QLineEdit* ed_unit_;
};

}  // namespace mirax::ui
