#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    err << "usage: dawnpath-cli <command> [options]\n";
    return 2;
}
