// Printing of sheet columns: the document's lines and font, and a job on a PDF printer.
#include "ui/dialogs/print_sheet_columns.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include "support/dialog_test_prompter.h"

namespace mirax::ui {
namespace {

class PrintSheetColumnsTest : public ::testing::Test {
  protected:
    PrintSheetColumnsTest() : sheet_(TConfig()) {
        testing::OffscreenTestApp();
        sheet_.SetHeader(1, kHeaderName, "t");
        sheet_.SetHeader(1, kHeaderUnit, "s");
        sheet_.SetHeader(1, kHeaderFormat, "####.##");
        sheet_.SetHeader(3, kHeaderName, "x");
        sheet_.SetHeader(3, kHeaderFormat, "#.#");
        for (int r = 0; r < 3; ++r)
            sheet_.SetText(1, r, std::to_string(r + 1));
        for (int r = 0; r < 5; ++r)
            sheet_.SetText(3, r, r == 4 ? "123" : "0.5");
    }
    TDataSheet sheet_;
};

TEST_F(PrintSheetColumnsTest, TheDocumentHoldsThePrintoutLinesInArial8) {
    auto document = PrintoutDocument("t\tx\t\n[s]\t[]\t\n1.00\t0.5\t\n");
    EXPECT_EQ(document->defaultFont().family(), "Arial");
    EXPECT_EQ(document->defaultFont().pointSize(), 8);
    EXPECT_EQ(document->toPlainText(), "t\tx\t\n[s]\t[]\t\n1.00\t0.5\t\n");
}

TEST_F(PrintSheetColumnsTest, PrintsAJobTitledWithTheCaption) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString path = dir.filePath("druk.pdf");
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    EXPECT_TRUE(PrintSheetColumns(printer, sheet_, {1, 3}, "Dane 1"));
    EXPECT_EQ(printer.docName(), "Dane 1");
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);
}

// The text of each page of a PDF as a reader shows it; empty when poppler's pdftotext is missing.
QStringList PdfPageTexts(const QString& path) {
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, {"-layout", path, "-"});
    process.waitForFinished(30000);
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

TEST_F(PrintSheetColumnsTest, EveryPageIsNumberedUnderItsText) {
    for (int r = 0; r < 200; ++r)
        sheet_.SetText(1, r, std::to_string(r + 1));
    QTemporaryDir dir;
    const QString path = dir.filePath("strony.pdf");
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    ASSERT_TRUE(PrintSheetColumns(printer, sheet_, {1, 3}, "Dane 1"));
    const QStringList pages = PdfPageTexts(path);
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ASSERT_GE(pages.size(), 2);
    for (int i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        const QString footer =
            QString::fromUtf8("Dane 1 – strona %1 z %2").arg(i + 1).arg(pages.size());
        EXPECT_TRUE(pages[i].contains(footer)) << pages[i].toStdString();
        // The number stands under the text, not among it.
        EXPECT_EQ(pages[i].trimmed().split('\n').last().trimmed(), footer);
    }
    EXPECT_TRUE(pages[0].contains("[s]"));
    EXPECT_TRUE(pages.back().contains("200.00"));
}

TEST_F(PrintSheetColumnsTest, AJobThatCannotBeginReturnsFalse) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName("/nonexistent/folder/druk.pdf");
    EXPECT_FALSE(PrintSheetColumns(printer, sheet_, {1}, "Dane 1"));
}

TEST_F(PrintSheetColumnsTest, NothingIsPrintedWithoutColumns) {
    QTemporaryDir dir;
    QString path = dir.filePath("pusty.pdf");
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    PrintSheetColumns(printer, sheet_, {}, "Dane 1");
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace mirax::ui
