// Tf_morph_simple: the choice of a one-variable transformation x -> f(Ax + B) of a column.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "sheet/data_sheet.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace mirax::ui {

// What the user chose; the coefficients are read from their boxes as number texts.
struct SimpleTransformChoice {
    int column = 0;  // the source column (parent1)
    int code = 0;    // 1 .. 15: the chosen entry of the function list + 1
    double a = 0.0;
    double b = 0.0;
    std::string name;
    std::string unit;
};

class Tf_morph_simple : public QDialog {
    Q_OBJECT

  public:
    // `columns` are the entries of the column list, in order; `preselected` (0 for none)
    // is chosen when it is among them, and a list with a single entry has it chosen.
    Tf_morph_simple(QWidget* parent, const TDataSheet& sheet, std::vector<int> columns,
                    int preselected);

    // Runs the dialog through the Prompter; nullopt when it was cancelled.
    static std::optional<SimpleTransformChoice> Run(QWidget* parent, const TDataSheet& sheet,
                                                    const std::vector<int>& columns,
                                                    int preselected);

    SimpleTransformChoice Choice() const;

  signals:
    // "&Tablica stałych" was pressed; the dialog stays open.
    void ConstantsRequested();

  private:
    void btn_okClick();

    std::vector<int> columns_;
    QComboBox* cbx_x_;
    QComboBox* cbx_fun_;
    QLineEdit* ed_a_;
    QLineEdit* ed_b_;
    QLineEdit* ed_name_;
    QLineEdit* ed_unit_;
};

}  // namespace mirax::ui
