// A bare Qt window of the splash's size, to compare start-up time and memory
// with the program: run both the same way with DAWNPATH_STARTUP_PROBE set.
#include "app/StartupProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    window.setFixedSize(327, 271);
    StartupProbe::watch(&window);
    window.show();
    return app.exec();
}
