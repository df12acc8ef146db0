// mirax: start-up of the desktop program.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName("Mirax");
    QMainWindow window;
    window.setWindowTitle("Mirax 4 - Program Analizy Danych");
    window.show();
    return app.exec();
}
