// Tf_comment: edits the name and description; a name the file system would refuse is refused.
#include "ui/dialogs/tf_comment.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/io/sheet_description.h"
#include "draw/qt_text.h"
#include "ui/app/prompter.h"
#include "ui/dialogs/dialog_parts.h"

namespace mirax::ui {

Tf_comment::Tf_comment(QWidget* parent, const SheetDescription& description) : QDialog(parent) {
    setObjectName("f_comment");
    setWindowTitle("Opis danych");

    name_edit_ = NewEdit(this, "ed", ToQt(description.name));
    comment_edit_ = new QPlainTextEdit(this);
    unplaced_comment_ = ToQt(description.comment);
    comment_edit_->setObjectName("memo");
    comment_edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    comment_edit_->setTabChangesFocus(true);

    QPushButton* btn_ok = NewButton(this, "&OK", "btn_ok");
    QPushButton* btn_delete = NewButton(this, "&Usuń komentarz", "btn_delete");
    QPushButton* btn_cancel = NewButton(this, "&Anuluj", "btn_cancel");
    btn_ok->setDefault(true);
    connect(btn_ok, &QPushButton::clicked, this, &Tf_comment::btn_okClick);
    connect(btn_delete, &QPushButton::clicked, this, &Tf_comment::btn_deleteClick);
    connect(btn_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* name_label = new QLabel("Nazwa arkusza z danymi:", this);
    name_label->setBuddy(name_edit_);
    auto* memo_label = new QLabel("Komentarz do danych:", this);
    memo_label->setBuddy(comment_edit_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(name_label);
    layout->addWidget(name_edit_);
    layout->addWidget(memo_label);
    layout->addWidget(comment_edit_);
    layout->addLayout(ButtonRow({btn_ok, btn_delete, btn_cancel}));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<SheetDescription> Tf_comment::Run(QWidget* parent,
                                                const SheetDescription& description) {
    Tf_comment dialog(parent, description);
    if (Prompter::Current().RunDialog(&dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Description();
}

SheetDescription Tf_comment::Description() const {
    return {FromQt(name_edit_->text()),
            FromQt(unplaced_comment_ ? *unplaced_comment_ : comment_edit_->toPlainText())};
}

void Tf_comment::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (unplaced_comment_) {
        comment_edit_->setPlainText(*unplaced_comment_);
        unplaced_comment_.reset();
    }
    CentreOnScreen(this);
    name_edit_->setFocus();
}

void Tf_comment::btn_okClick() {
    if (std::optional<std::string> refusal = SheetNameError(FromQt(name_edit_->text()))) {
        Prompter::Current().Message(this, "Uwaga!", ToQt(*refusal));
        return;
    }
    accept();
}

void Tf_comment::btn_deleteClick() {
    unplaced_comment_.reset();
    comment_edit_->clear();
    comment_edit_->setFocus();
}

}  // namespace mirax::ui
