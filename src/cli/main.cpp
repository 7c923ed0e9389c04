/*
 * Runs the command-line program on every argument after the program's own name.
 */
#include "cli/Program.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    return Cli::runProgram(QCoreApplication::arguments().mid(1));
}
