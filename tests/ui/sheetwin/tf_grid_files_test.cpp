// The sheet window's Open and Save: dialogs, new windows, the hand-over to a larger sheet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QTemporaryDir>

#include "support/main_window_test.h"
#include "ui/app/tf_main.h"
#include "ui/sheetwin/tf_grid.h"

namespace mirax::ui {
namespace {

class TfGridFilesTest : public testing::MainWindowTest {
  protected:
    QStringList Captions() {
        QStringList titles;
        for (QWidget* child : main->Children())
            titles << child->windowTitle();
        return titles;
    }
};

TEST_F(TfGridFilesTest, SaveProposesTheCaptionAndAddsTheChosenExtension) {
    Tf_grid* sheet = Active();
    sheet->Sheet().SetText(1, 0, "1.5");
    sheet->Sheet().SetHeader(1, kHeaderName, "t");
    QString base = dir.filePath("pomiar");
    prompter.file_names.push_back(base);
    prompter.filters.push_back("Pliki wymiany danych (*.csv)");
    ASSERT_TRUE(sheet->Save());
    EXPECT_EQ(prompter.file_dialog_titles.back(), "Zapis danych do pliku...");
    EXPECT_EQ(prompter.proposed_names.back(), "Dane 1");
    EXPECT_TRUE(QFile::exists(base + ".csv"));
    EXPECT_FALSE(sheet->Modified());
}

TEST_F(TfGridFilesTest, SavedSheetOpensAgainInTheSameEmptyWindow) {
    Tf_grid* sheet = Active();
    for (int r = 0; r < 3; ++r)
        sheet->Sheet().SetText(2, r, std::to_string(r * 10));
    sheet->Sheet().SetHeader(2, kHeaderName, "U");
    sheet->Sheet().SetHeader(2, kHeaderUnit, "V");
    QString path = dir.filePath("napiecie.mrx");
    prompter.file_names.push_back(path);
    ASSERT_TRUE(sheet->Save());

    Tf_grid* fresh = main->NewSheet();
    prompter.file_names.push_back(path);
    fresh->Open();
    EXPECT_EQ(prompter.file_dialog_titles.back(), "Wczytanie danych z pliku...");
    EXPECT_EQ(main->Children().size(), 2);
    EXPECT_EQ(fresh->Sheet().Name(1), "U");
    EXPECT_EQ(fresh->Sheet().Unit(1), "V");
    EXPECT_EQ(fresh->Sheet().GetText(1, 2), "20.00");
    EXPECT_FALSE(fresh->Modified());
}

TEST_F(TfGridFilesTest, OpenIntoASheetWithDataUsesANewWindow) {
    Tf_grid* sheet = Active();
    sheet->Sheet().SetText(1, 0, "4");
    // The save asks for the missing name first.
    prompter.on_dialog.push_back([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>()->setText("m");
        dialog->accept();
    });
    QString path = dir.filePath("a.mrx");
    prompter.file_names.push_back(path);
    ASSERT_TRUE(sheet->Save());
    prompter.file_names.push_back(path);
    sheet->Open();
    EXPECT_EQ(main->Children().size(), 2);
    EXPECT_EQ(sheet->Sheet().GetText(1, 0), "4.00");
}

TEST_F(TfGridFilesTest, AFileThatCannotBeReadIsReportedAndTheWindowStays) {
    QString missing = dir.filePath("brak.mrx");
    prompter.file_names.push_back(missing);
    Active()->Open();
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "Niestety...");
    EXPECT_EQ(prompter.boxes[0].text,
              "Próba wczytania danych z pliku " + missing + " nie powiodła się.");
    EXPECT_EQ(Captions(), QStringList({"Dane 1"}));
}

TEST_F(TfGridFilesTest, AFileTooWideForTheSheetMovesToALargerWindow) {
    TConfig wide;
    wide.colcount = 45;
    Tf_grid* source = main->CreateSheetWindow(wide);
    for (int c = 1; c <= 40; ++c) {
        source->Sheet().SetText(c, 0, std::to_string(c));
        source->Sheet().SetHeader(c, kHeaderName, "v" + std::to_string(c));
    }
    QString path = dir.filePath("szeroki.mrx");
    prompter.file_names.push_back(path);
    ASSERT_TRUE(source->Save());

    Tf_grid* narrow = main->NewSheet();
    int before = main->Children().size();
    narrow->LoadFile(path);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main->Children().size(), before);  // one window closed, one opened
    Tf_grid* larger = Active();
    ASSERT_NE(larger, nullptr);
    EXPECT_EQ(larger->Sheet().ColCount(), 72);
    EXPECT_EQ(larger->Sheet().Name(40), "v40");
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(TfGridFilesTest, ASheetFromALabFileProposesANativeNameAndNeverReplacesTheSource) {
    const QString source = dir.filePath("opornik.vlt");
    QFile::copy(QString(MIRAX_TEST_DATA) + "/lab/voltaro_whole_values.vlt", source);
    QFile original(source);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    original.close();
    Tf_grid* sheet = Active();
    sheet->LoadFile(source);
    ASSERT_EQ(sheet->Sheet().Name(1), "U");

    // The user types the source's own name over the proposal and confirms it.
    prompter.file_names.push_back(source);
    EXPECT_FALSE(sheet->Save());
    EXPECT_EQ(prompter.proposed_names.back(), dir.filePath("opornik.mrx"));
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "Uwaga!");
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), bytes);
    original.close();

    prompter.file_names.push_back(dir.filePath("opornik.mrx"));
    EXPECT_TRUE(sheet->Save());
    EXPECT_TRUE(QFile::exists(dir.filePath("opornik.mrx")));
}

}  // namespace
}  // namespace mirax::ui
