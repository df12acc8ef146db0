// Tf_comment: edits the name and description; a name the file system would refuse is refused.
#include "ui/dialogs/tf_comment.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>
#include <algorithm>

#include "core/io/sheet_description.h"
#include "draw/qt_text.h"
#include "ui/app/prompter.h"
#include "ui/dialogs/dialog_parts.h"

namespace mirax::ui {

namespace {

// Past this many characters without a place to break a line, Qt seeks the break point of a
// word again on every line it fills: a word of 20,000 characters took 2.8 s to lay out, and
// one of 2 MB (a line of fields joined by ';') minutes.
constexpr qsizetype kLongestWordWrapped = 1000;

// The longest run of characters without a place to break a line: the layout breaks at
// white space and where the line breaker allows (which finds none between the numbers of
// "0.370000 0.740000").
qsizetype LongestUnbreakable(const QString& text) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype next = breaks.toNextBoundary();
    qsizetype longest = 0;
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == next) {
            run = 0;
            next = breaks.toNextBoundary();
        }
        if (text[i].isSpace()) {
            run = 0;
            continue;
        }
        longest = std::max(longest, ++run);
    }
    return longest;
}

}  // namespace

Tf_comment::Tf_comment(QWidget* parent, const SheetDescription& description) : QDialog(parent) {
    setObjectName("f_comment");
    setWindowTitle("Opis danych");

    name_edit_ = NewEdit(this, "ed", ToQt(description.name));
    comment_edit_ = new QPlainTextEdit(this);
    unplaced_comment_ = ToQt(description.comment);
    comment_edit_->setObjectName("memo");
    comment_edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    comment_edit_->setTabChangesFocus(true);
    // Such a word is broken anywhere in either mode; breaking the whole comment anywhere lays
    // it out in linear time.
    if (LongestUnbreakable(*unplaced_comment_) > kLongestWordWrapped)
        comment_edit_->setWordWrapMode(QTextOption::WrapAnywhere);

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
