// Tf_comment: the sheet's name and its free description.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>
#include <string>

class QLineEdit;
class QPlainTextEdit;

namespace mirax::ui {

struct SheetDescription {
    std::string name;     // the sheet window's caption
    std::string comment;  // line breaks as "\n"
};

class Tf_comment : public QDialog {
    Q_OBJECT

  public:
    Tf_comment(QWidget* parent, const SheetDescription& description);

    // Runs the dialog through the Prompter; nullopt when it was cancelled (Esc included).
    static std::optional<SheetDescription> Run(QWidget* parent,
                                               const SheetDescription& description);

    SheetDescription Description() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void btn_okClick();
    void btn_deleteClick();

    QLineEdit* name_edit_;
    QPlainTextEdit* comment_edit_;
    // The comment until the dialog is first shown. Set before the memo has its width, a
    // comment line of 2.5 MB was laid out twice, at a first narrow width and at the shown one,
    // and the dialog took four times as long to show.
    std::optional<QString> unplaced_comment_;
};

}  // namespace mirax::ui
