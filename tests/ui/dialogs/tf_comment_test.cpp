// Tf_comment: the name and description round trip, the name refusal, Esc and "Usuń komentarz".
#include "ui/dialogs/tf_comment.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include "support/dialog_test_prompter.h"

namespace mirax::ui {
namespace {

using namespace testing;

QPlainTextEdit* Memo(QDialog* d) {
    return d->findChild<QPlainTextEdit*>("memo");
}

TEST(TfCommentTest, ShowsTheNameAndCommentAndHandsBackTheEdits) {
    DialogTestPrompter prompter;

    QStringList labels;
    prompter.on_dialog = [&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Opis danych");
        for (auto* label : d->findChildren<QLabel*>())
            labels << label->text();

        EXPECT_EQ(d->focusWidget(), Edit(d, "ed"));
        EXPECT_EQ(Edit(d, "ed")->text(), "Pomiary");
        EXPECT_EQ(Memo(d)->toPlainText(), "wahadło\nl = 1 m");
        SetText(d, "ed", "Pomiary 2");
        Memo(d)->setPlainText("nowy\nopis");
        Click(d, "btn_ok");
    };
    auto result = Tf_comment::Run(nullptr, {"Pomiary", "wahadło\nl = 1 m"});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->name, "Pomiary 2");
    EXPECT_EQ(result->comment, "nowy\nopis");
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_TRUE(labels.contains("Nazwa arkusza z danymi:"));
    EXPECT_TRUE(labels.contains("Komentarz do danych:"));
}

TEST(TfCommentTest, RefusesTheForbiddenCharactersFromTheThirdCharacterOn) {
    struct Case {
        const char* name;
        bool accepted;
    };
    const Case cases[] = {{"C:dane", true}, {"da:ne", false},   {"//x", true},
                          {"ab/", false},   {"?<", true},       {"ab|", false},
                          {"a\\b", true},   {"zażółć>", false}, {"", true}};
    for (const Case& c : cases) {
        DialogTestPrompter prompter;
        bool open_after_ok = false;
        prompter.on_dialog = [&](QDialog* d) {
            SetText(d, "ed", QString::fromUtf8(c.name));
            Click(d, "btn_ok");
            open_after_ok = d->isVisible();
        };
        auto result = Tf_comment::Run(nullptr, {"x", ""});
        EXPECT_EQ(result.has_value(), c.accepted) << c.name;
        EXPECT_EQ(open_after_ok, !c.accepted) << c.name;
        if (!c.accepted) {
            ASSERT_EQ(prompter.boxes.size(), 1u);
            EXPECT_EQ(prompter.boxes[0].title, "Uwaga!");
            EXPECT_EQ(prompter.boxes[0].text,
                      "Nazwa arkusza nie może zawierać następujących znaków:\n / : * ? | < >");
        }
    }
}

TEST(TfCommentTest, DeleteEmptiesTheMemoAndEscCancels) {
    DialogTestPrompter prompter;
    QString memo_after_delete = "?";
    prompter.on_dialog = [&](QDialog* d) {
        Click(d, "btn_delete");
        memo_after_delete = Memo(d)->toPlainText();
        EXPECT_EQ(d->focusWidget(), Memo(d));
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(Memo(d), &esc);
        EXPECT_FALSE(d->isVisible());
    };
    EXPECT_FALSE(Tf_comment::Run(nullptr, {"x", "stary opis"}).has_value());
    EXPECT_EQ(memo_after_delete, "");
}

// The memo takes the comment when the dialog is first shown; a dialog answered before that
// still hands the comment back whole, and "Usuń komentarz" empties it either way.
TEST(TfCommentTest, TheCommentIsHandedBackWhetherOrNotTheDialogWasShown) {
    DialogTestPrompter prompter;
    const std::string comment = "U\tI\tP\n20 °C";
    Tf_comment unshown(nullptr, {"x", comment});
    EXPECT_EQ(unshown.Description().comment, comment);

    Tf_comment shown(nullptr, {"x", comment});
    shown.show();
    QApplication::processEvents();
    EXPECT_EQ(Memo(&shown)->toPlainText(), QString::fromStdString(comment));
    EXPECT_EQ(shown.Description().comment, comment);
    shown.hide();
    shown.show();
    EXPECT_EQ(shown.Description().comment, comment);
    Click(&shown, "btn_delete");
    EXPECT_EQ(shown.Description().comment, "");
}

// A comment with a word too long to seek a break in on every line (fields joined by ';') is
// broken anywhere; other comments wrap at word boundaries. Either way the text is whole.
TEST(TfCommentTest, ACommentWithAVeryLongWordIsBrokenAnywhere) {
    struct Case {
        std::string comment;
        QTextOption::WrapMode wrap;
    };
    std::string fields;
    for (int i = 0; i < 300; ++i)
        fields += std::to_string(i * 0.37) + ";";
    std::string words;
    for (int i = 0; i < 300; ++i)
        words += std::to_string(i * 0.37) + " ";
    const Case cases[] = {
        {"wahadło\nl = 1 m", QTextOption::WrapAtWordBoundaryOrAnywhere},
        {words, QTextOption::WrapAtWordBoundaryOrAnywhere},
        {std::string(1000, 'x'), QTextOption::WrapAtWordBoundaryOrAnywhere},
        {"U, I:\n" + fields + "\nkoniec", QTextOption::WrapAnywhere},
    };
    DialogTestPrompter prompter;
    for (const Case& c : cases) {
        Tf_comment dialog(nullptr, {"x", c.comment});
        dialog.show();
        EXPECT_EQ(Memo(&dialog)->wordWrapMode(), c.wrap) << c.comment.substr(0, 20);
        EXPECT_EQ(Memo(&dialog)->toPlainText().toStdString(), c.comment);
    }
}

}  // namespace
}  // namespace mirax::ui
