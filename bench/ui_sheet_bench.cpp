// The sheet window with a million rows: opening a file, scrolling, typing into a source column.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>
#include <random>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "core/sheet/transformations.h"
#include "ui/app/prompter.h"
#include "ui/app/tf_main.h"
#include "ui/dialogs/tf_ccxy.h"
#include "ui/sheetwin/sheet_grid_view.h"
#include "ui/sheetwin/tf_grid.h"
#include "ui_bench_main.h"

namespace {

using mirax::TConfig;
using mirax::ui::AppPaths;
using mirax::ui::Tf_grid;
using mirax::ui::Tf_main;

constexpr int kRows = 1'000'000;

// Writes `bytes` as the file `name` in `dir`; returns its path.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// The same sheet as bench/cli_convert.sh: four columns of values in -1000 .. 1000 with four
// decimals, format "####.####" (or `format`), a transformation trailer of four independent
// columns; `rows` data lines.
QString MillionRowFile(const QTemporaryDir& dir, const char* format = "####.####",
                       int rows = kRows) {
    QByteArray text = "Duży arkusz\r\nk1\tk2\tk3\tk4\t\r\n\t\t\t\t\r\n";
    for (int c = 0; c < 4; ++c)
        text += QByteArray(format) + '\t';
    text += "\r\n";
    std::mt19937 random(1);
    std::uniform_real_distribution<double> value(-1000.0, 1000.0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 4; ++c) {
            text += QByteArray::number(std::round(value(random) * 1e4) / 1e4, 'g', 6) + '\t';
        }
        text += "\r\n";
    }
    text += "$\r\n1\t2\t3\t4\t\r\n";
    for (int i = 0; i < 6; ++i)
        text += "0\t0\t0\t0\t\r\n";
    text += "$\r\n";
    return WriteFile(dir, "big.mrx", text);
}

// Shows `window` at 1024 x 768 and lets it lay itself out and paint.
void ShowAtWorkSize(QWidget& window) {
    window.resize(1024, 768);
    window.show();
    QApplication::processEvents();
}

// Opens `path` from `main`'s empty sheet, as "&Otwórz..." does, in the window at 1024 x 768;
// returns the window that holds the file, its grid painted.
Tf_grid& OpenShown(Tf_main& main, const QString& path) {
    ShowAtWorkSize(main);
    qobject_cast<Tf_grid*>(main.ActiveChild())->LoadFile(path);
    QApplication::processEvents();
    auto* loaded = qobject_cast<Tf_grid*>(main.ActiveChild());
    loaded->sg2->viewport()->repaint();
    return *loaded;
}

// Each run: a new default main window with the settings file `ini` opens `path` (OpenShown)
// and `measure` reads the window that holds it; the windows close outside the timing.
template <class Measure>
void OpenInEachRun(benchmark::State& state, const QString& ini, const QString& path,
                   Measure measure) {
    AppPaths paths;
    paths.ini = ini;
    for (auto _ : state) {
        Tf_main main(paths, {});
        measure(OpenShown(main, path));
        state.PauseTiming();
        main.MdiArea()->closeAllSubWindows();
        state.ResumeTiming();
    }
}

// From "&Otwórz..." in a new default sheet to the window that holds the file, painted;
// with the argument 1 every column's format is "@", so the load derives the formats.
void BM_OpenMillionRowFile(benchmark::State& state) {
    QTemporaryDir dir;
    QString path = MillionRowFile(dir, state.range(0) ? "@" : "####.####");
    OpenInEachRun(state, dir.filePath("mirax.ini"), path,
                  [&](Tf_grid& loaded) { state.counters["rows"] = loaded.Sheet().RowCount(); });
}
BENCHMARK(BM_OpenMillionRowFile)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// Ten million rows of "@" columns opened in the window: the counter peak_mb is the process's
// peak memory, so run it alone (--benchmark_filter=BM_OpenTenMillionRowFile).
void BM_OpenTenMillionRowFile(benchmark::State& state) {
    QTemporaryDir dir;
    QString path = MillionRowFile(dir, "@", 10 * kRows);
    OpenInEachRun(state, dir.filePath("mirax.ini"), path, [&](Tf_grid& loaded) {
        state.counters["rows"] = loaded.Sheet().DataLength(1);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["peak_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    });
}
BENCHMARK(BM_OpenTenMillionRowFile)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// A Voltaro file of one data line under an entry line of `fields` columns (200,000 make a
// 2 MB line), opened in a default window, which grows in place; linear in the fields.
void BM_OpenWideLabFile(benchmark::State& state) {
    QTemporaryDir dir;
    QByteArray entries = "Nr";
    QByteArray values = "1";
    for (int i = 0; i < state.range(0); ++i) {
        entries += "\tu" + QByteArray::number(i) + "[V]";
        values += '\t' + QByteArray::number(i * 0.37);
    }
    const QString path = WriteFile(dir, "szeroki.vlt",
                                   "Voltaro\r\nszeroki\r\n" + entries + "\r\n" + values + "\r\n");
    // The file's first lines are its description: no dialog for it after the load.
    const QString ini = WriteFile(dir, "mirax.ini", "[grid]\nshow_comment_on_open=0\n");
    OpenInEachRun(state, ini, path,
                  [&](Tf_grid& loaded) { state.counters["columns"] = loaded.Sheet().ColCount(); });
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenWideLabFile)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Arg(200'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity();

// Keeps its messages to itself, says yes to every question and cancels every file dialog; each
// benchmark's own prompter runs the dialogs.
class AgreeingPrompter : public mirax::ui::Prompter {
  public:
    void Message(QWidget*, const QString&, const QString&) override {}
    bool Question(QWidget*, const QString&, const QString&) override { return true; }
    Answer QuestionWithCancel(QWidget*, const QString&, const QString&) override {
        return Answer::kYes;
    }
    QString OpenFileName(QWidget*, const QString&, const QString&, QString*) override { return {}; }
    QString SaveFileName(QWidget*, const QString&, const QString&, const QString&,
                         QString*) override {
        return {};
    }
};

// Shows each dialog, lets it paint and accepts it, as a user who reads and closes it.
class ShowAndAccept final : public AgreeingPrompter {
  public:
    int RunDialog(QDialog* dialog) override {
        dialog->show();
        QApplication::processEvents();
        dialog->repaint();
        dialog->hide();
        return QDialog::Accepted;
    }
};

// A Voltaro file of three columns whose comment line holds `fields` TAB-separated fields (200,000
// make a 2.6 MB line), opened with the default settings: the description dialog shows the comment.
void BM_OpenLabFileWithAWideComment(benchmark::State& state) {
    ShowAndAccept prompter;
    mirax::ui::Prompter::Install(&prompter);
    QTemporaryDir dir;
    QByteArray comment;
    for (int i = 0; i < state.range(0); ++i)
        comment += QByteArray::number(i * 0.37, 'f', 6) + '\t';
    const QString path =
        WriteFile(dir, "opis.vlt",
                  "Voltaro\r\n" + comment + "\r\nNr\tU[V]\tI[mA]\tP[mW]\r\n1\t0.4\t0.05\t0.02\r\n");
    OpenInEachRun(state, dir.filePath("mirax.ini"), path, [&](Tf_grid&) {
        state.counters["comment_mb"] = static_cast<double>(comment.size()) / 1e6;
    });
    mirax::ui::Prompter::Install(nullptr);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenLabFileWithAWideComment)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Arg(200'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity();

// Imports every field of the first line as data: the data range's last column is typed
// into the import wizard, which is then shown, painted and accepted with "&Importuj".
class ImportTheWholeLine final : public AgreeingPrompter {
  public:
    explicit ImportTheWholeLine(int fields) : fields_(fields) {}
    int RunDialog(QDialog* dialog) override {
        dialog->show();
        QApplication::processEvents();
        dialog->repaint();
        if (auto* last = dialog->findChild<QLineEdit*>("ed_end_col"))
            last->setText(QString::number(fields_));
        if (auto* import = dialog->findChild<QPushButton*>("btn_import"))
            import->click();
        dialog->hide();
        return dialog->result();
    }

  private:
    int fields_;
};

// A text file of one line of `fields` fields of about 12 characters (200,000 make a 2.6 MB
// line) imported whole through the wizard into a default window, which grows in place.
void BM_ImportWideLineThroughTheWizard(benchmark::State& state) {
    ImportTheWholeLine prompter(static_cast<int>(state.range(0)));
    mirax::ui::Prompter::Install(&prompter);
    QTemporaryDir dir;
    QByteArray line;
    for (int i = 0; i < state.range(0); ++i)
        line += QByteArray::number(i * 0.37, 'f', 6) + ';';
    const QString path = WriteFile(dir, "szeroki.txt", line + "\r\n");
    OpenInEachRun(state, dir.filePath("mirax.ini"), path,
                  [&](Tf_grid& loaded) { state.counters["columns"] = loaded.Sheet().ColCount(); });
    mirax::ui::Prompter::Install(nullptr);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ImportWideLineThroughTheWizard)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Arg(200'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity();

// A window of a million filled rows whose data grid jumps to a random place and repaints.
void BM_ScrollMillionRows(benchmark::State& state) {
    TConfig settings;
    settings.rowcount = kRows;
    Tf_grid window(nullptr, settings);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 1; c <= 4; ++c)
            window.Sheet().SetValue(c, r, r * 0.25 + c);
    }
    ShowAtWorkSize(window);
    QScrollBar* bar = window.sg2->verticalScrollBar();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> place(0, bar->maximum());
    for (auto _ : state) {
        bar->setValue(place(random));
        window.sg2->viewport()->repaint();
    }
}
BENCHMARK(BM_ScrollMillionRows)->Unit(benchmark::kMillisecond);

// Typing a value into a column of a million rows on which five derived columns depend, until
// the window has repainted.
void BM_TypeIntoSourceOfFiveColumns(benchmark::State& state) {
    TConfig settings;
    settings.rowcount = kRows;
    Tf_grid window(nullptr, settings);
    mirax::TDataSheet& sheet = window.Sheet();
    for (int r = 0; r < kRows; ++r)
        sheet.SetValue(1, r, r + 1.0);
    for (int k = 0; k < 5; ++k) {
        int target = 2 + k;
        sheet.SetRecord(target, {1 + k, 1, 0, 1.0, 1.0});
        sheet.SetHeader(target, mirax::kHeaderTitle, mirax::HeaderText(sheet, target));
        window.RecomputeColumn(target);
    }
    ShowAtWorkSize(window);
    QAbstractItemModel* model = window.sg2->model();
    int row = 0;
    for (auto _ : state) {
        model->setData(model->index(row, 1), QString::number(row * 3 + 0.5), Qt::EditRole);
        QApplication::processEvents();
        window.sg2->viewport()->repaint();
        row = (row + 1) % 30;
    }
}
BENCHMARK(BM_TypeIntoSourceOfFiveColumns)->Unit(benchmark::kMillisecond);

// Chooses the first two columns as x and y.
class ChooseXY final : public AgreeingPrompter {
  public:
    int RunDialog(QDialog* dialog) override {
        auto* xy = qobject_cast<mirax::ui::Tf_ccxy*>(dialog);
        if (!xy)
            return QDialog::Rejected;
        xy->cbx_x->setCurrentIndex(0);
        xy->cbx_y->setCurrentIndex(1);
        return QDialog::Accepted;
    }
};

// Typing a value, or switching a row, in a sheet of a million rows whose two columns are open
// in a graph (a million points and both fits) and in a histogram, until the window and the
// analysis windows have caught up; against BM_TypeIntoSourceOfFiveColumns.
void BM_TypeIntoColumnsOfAnOpenGraph(benchmark::State& state) {
    ChooseXY prompter;
    mirax::ui::Prompter::Install(&prompter);
    TConfig settings;
    settings.rowcount = kRows;
    Tf_grid window(nullptr, settings);
    mirax::TDataSheet& sheet = window.Sheet();
    for (int r = 0; r < kRows; ++r) {
        sheet.SetValue(1, r, r + 1.0);
        sheet.SetValue(2, r, 2.0 * r + std::sin(r));
    }
    sheet.SetHeader(1, mirax::kHeaderName, "x");
    sheet.SetHeader(2, mirax::kHeaderName, "y");
    ShowAtWorkSize(window);
    window.mnu_graphClick();
    window.HistogramOfColumn(2);
    QApplication::processEvents();
    QAbstractItemModel* model = window.sg2->model();
    int row = 0;
    for (auto _ : state) {
        if (state.range(0) == 0)
            model->setData(model->index(row, 2), QString::number(row * 3 + 0.5), Qt::EditRole);
        else if (row % 2 == 0)
            window.SwitchRowOff(row);
        else
            window.SwitchRowOn(row - 1);
        QApplication::processEvents();
        window.sg2->viewport()->repaint();
        row = (row + 1) % 30;
    }
    mirax::ui::Prompter::Install(nullptr);
}
BENCHMARK(BM_TypeIntoColumnsOfAnOpenGraph)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("switch")
    ->Unit(benchmark::kMillisecond);

}  // namespace

// Resident memory of this process in MB.
double ResidentMegabytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0.0;
}

// An empty sheet window at the largest row count, shown: the memory it adds (counter "MB").
void BM_EmptyWindowAtTheLargestRowCount(benchmark::State& state) {
    TConfig settings;
    settings.rowcount = mirax::kMaxRowCount;
    for (auto _ : state) {
        const double before = ResidentMegabytes();
        Tf_grid window(nullptr, settings);
        ShowAtWorkSize(window);
        state.counters["MB"] = ResidentMegabytes() - before;
    }
}
BENCHMARK(BM_EmptyWindowAtTheLargestRowCount)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv);
}
