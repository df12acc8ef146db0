// Tf_morph_komb: the choice of a combination F(u, v) of two columns.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "sheet/data_sheet.h"

class QComboBox;
class QLineEdit;

namespace mirax::ui {

struct CombinationChoice {
    int u = 0;     // parent1
    int v = 0;     // parent2
    int code = 0;  // 101 .. 103: the chosen entry of the function list + 101
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    std::string name;
    std::string unit;
};

class Tf_morph_komb : public QDialog {
    Q_OBJECT

  public:
    // Both lists hold `columns`, in order; a list with a single entry has it chosen.
    Tf_morph_komb(QWidget* parent, const TDataSheet& sheet, std::vector<int> columns);

    // Runs the dialog through the Prompter; nullopt when it was cancelled.
    static std::optional<CombinationChoice> Run(QWidget* parent, const TDataSheet& sheet,
                                                const std::vector<int>& columns);

    CombinationChoice Choice() const;

  signals:
    // "&Tablica stałych" was pressed; the dialog stays open.
    void ConstantsRequested();

  private:
    void btn_okClick();

    std::vector<int> columns_;
    QComboBox* cbx_u_;
    QComboBox* cbx_v_;
    QComboBox* cbx_fun_;
    QLineEdit* ed_a_;
    QLineEdit* ed_b_;
    QLineEdit* ed_c_;
    QLineEdit* ed_name_;
    QLineEdit* ed_unit_;
};

}  // namespace mirax::ui
