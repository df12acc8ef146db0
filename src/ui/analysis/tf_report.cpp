// The report window and the printing of its text.
#include "ui/analysis/tf_report.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include "core/io/file_bytes.h"
#include "core/io/printout_text.h"
#include "ui/analysis/analysis_window.h"
#include "ui/analysis/picture_names.h"
#include "ui/app/print_job.h"
#include "ui/app/prompter.h"
#include "ui/app/tex_background.h"

namespace mirax::ui {

namespace {
const char kReportFilter[] = "Tekst (*.txt)";
}  // namespace

Tf_report::Tf_report(QWidget* owner) : QDialog(owner) {
    setObjectName("Tf_report");
    ApplyTexBackground(this);
    resize(560, 320);
    auto* layout = new QHBoxLayout(this);
    report_text_ = new QPlainTextEdit;
    report_text_->setObjectName("re");
    report_text_->setReadOnly(true);
    report_text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    report_text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(report_text_, 1);
    auto* buttons = new QVBoxLayout;
    auto make = [&](const char* name, const char* caption, int result) {
        auto* button = new QPushButton(QString::fromUtf8(caption));
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        buttons->addWidget(button);
        return button;
    };
    QPushButton* ok = make("btn1", "&OK", kOk);
    ok->setDefault(true);
    ok->setFocus();
    middle_button_ = make("btn2", "&Linia regresji", kDraw);
    make("btn3", "&Drukuj", kPrint);
    auto* save = new QPushButton(QString::fromUtf8("&Zapisz raport"));
    save->setObjectName("btn_save");
    connect(save, &QPushButton::clicked, this, &Tf_report::btn_saveClick);
    buttons->addWidget(save);
    auto* copy = new QPushButton(QString::fromUtf8("&Kopiuj"));
    copy->setObjectName("btn_copy");
    connect(copy, &QPushButton::clicked, this, &Tf_report::btn_copyClick);
    buttons->addWidget(copy);
    buttons->addStretch();
    lab_box_ = new QCheckBox(QString::fromUtf8("Niepewności &laboratoryjne"));
    lab_box_->setObjectName("chk_lab");
    lab_box_->setVisible(false);
    connect(lab_box_, &QCheckBox::toggled, this, [this] { ShowText(); });
    buttons->addWidget(lab_box_);
    layout->addLayout(buttons);
}

void Tf_report::SetText(const QString& text) {
    text_ = text;
    ShowText();
}

void Tf_report::SetLabBlock(const QString& block) {
    lab_block_ = block;
    lab_box_->setVisible(!block.isEmpty());
    ShowText();
}

void Tf_report::ShowText() {
    if (lab_box_->isChecked() && !lab_block_.isEmpty())
        report_text_->setPlainText(text_ + "\n\n" + lab_block_);
    else
        report_text_->setPlainText(text_);
}

QString Tf_report::Text() const {
    return report_text_->toPlainText();
}

void Tf_report::SetMiddleCaption(const QString& caption) {
    middle_button_->setText(caption);
}

bool Tf_report::btn_saveClick() {
    QString path = Prompter::Current().SaveFileName(
        this, QString::fromUtf8("Zapis raportu do pliku..."),
        ProposedPictureName(windowTitle(), kReportFilter), kReportFilter, nullptr);
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += ".txt";
    if (!ReplaceFileAtomically(path.toStdString(), Text().toStdString())) {
        ReportSaveFailure(this, path);
        return false;
    }
    return true;
}

void Tf_report::btn_copyClick() {
    QApplication::clipboard()->setText(Text());
}

void Tf_report::reject() {
    done(kOk);
}

bool PrintReportText(QWidget* parent, const QString& title, const QString& text) {
    std::unique_ptr<QPrinter> printer = NewJobPrinter(FramePrinterSetup());
    QPrintDialog dialog(printer.get(), parent);
    if (Prompter::Current().RunDialog(&dialog) != QDialog::Accepted)
        return false;
    printer->setDocName(title);
    QTextDocument document;
    document.setPlainText(text);
    document.setMetaInformation(QTextDocument::DocumentTitle, title);
    const std::string caption = title.toStdString();
    if (!PrinterProblem(*printer).isEmpty() ||
        !PrintTextPages(*printer, document, [&](int page, int pages) {
            return QString::fromStdString(PrintoutPageFooter(caption, page, pages));
        })) {
        ReportPrintFailure(parent, *printer);
        return false;
    }
    return true;
}

}  // namespace mirax::ui
