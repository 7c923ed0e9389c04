// The floor the command-line tool is measured against: a QtCore program that
// prints one line.
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    QTextStream(stdout) << "{}\n";
    return 0;
}
