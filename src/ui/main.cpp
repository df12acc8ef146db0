// mirax: start-up of the desktop program.
#include <QCommandLineParser>
#include <QDir>
#include <cstdio>

#include "analysis/tf_mousepos.h"
#include "app/app_paths.h"
#include "app/command_line.h"
#include "app/mirax_application.h"
#include "app/permanent_windows.h"
#include "app/tf_about.h"
#include "app/tf_const.h"
#include "app/tf_main.h"
#include "app/tf_splash.h"
#include "dialogs/constants_hook.h"

using namespace mirax::ui;

int main(int argc, char** argv) {
    MiraxApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Mirax 4 - Program Analizy Danych");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("pliki", "Pliki z danymi, każdy w osobnym arkuszu.", "[pliki...]");
    parser.process(app);

    auto* splash = new Tf_splash;
    splash->show();
    splash->repaint();

    AppPaths paths = DefaultAppPaths();
    PermanentWindows& windows = Permanent();
    Tf_main main_window(paths,
                        FilesFromArguments(parser.positionalArguments(), QDir::currentPath()));
    windows.main = &main_window;
    windows.mousepos = &Tf_mousepos::Instance();
    Tf_const constants(paths.constants, &main_window);
    windows.constants = &constants;
    Tf_about about(&main_window);
    windows.about = &about;
    SetShowConstantsHook([&constants] {
        constants.show();
        constants.raise();
    });

    main_window.showMaximized();
    int result = app.exec();
    SetShowConstantsHook({});
    windows = PermanentWindows();
    return result;
}
