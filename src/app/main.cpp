#include "app/QtMessageSeam.h"
#include "app/StartUp.h"
#include "common/Services.h"

#include <QApplication>
#include <QDesktopServices>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QtMessageSeam messages;
    const Clock clock;
    Services services{messages, [](const QUrl& url) { QDesktopServices::openUrl(url); }, clock,
                      RegionalSettings::system(), DataDirectory()};
    return runProgram(app, services);
}
