// A fixture for the sheet window tests that run the whole program: a main window with its own
// settings file in a temporary folder, shown, whose first sheet "Dane 1" the test types into.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include "support/grid_typing.h"
#include "support/shell_test_prompter.h"
#include "ui/app/tf_main.h"
#include "ui/sheetwin/sheet_grid_view.h"
#include "ui/sheetwin/tf_grid.h"

namespace mirax::ui::testing {

class MainWindowTest : public ::testing::Test {
  protected:
    MainWindowTest() {
        AppPaths paths;
        paths.ini = dir.filePath("mirax.ini");
        main = std::make_unique<Tf_main>(paths, QStringList());
        main->show();
        QApplication::processEvents();
        grid = Active();
    }

    Tf_grid* Active() { return qobject_cast<Tf_grid*>(main->ActiveChild()); }

    // Cell (c, r) of the first sheet's data grid, and row `row` of its headers, as typed in place.
    void Type(int c, int r, const QString& text) { TypeCell(*grid, c, r, text); }
    void TypeHeader(int c, int row, const QString& text) { TypeHeaderCell(*grid, c, row, text); }
    // The text cell (c, r) of the data grid shows once pending events are done.
    QString Shown(int c, int r) {
        QApplication::processEvents();
        return ShownCell(*grid, c, r);
    }

    ShellTestPrompter prompter;
    QTemporaryDir dir;
    std::unique_ptr<Tf_main> main;
    Tf_grid* grid = nullptr;  // the first sheet
};

}  // namespace mirax::ui::testing
