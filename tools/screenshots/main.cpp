// Renders the program's windows into PNG files without a display:
//   dawnpath-screenshots [output folder] [translation.qm]     (default: screenshots)
// With a translation (such as the pseudo-translation the build makes), the
// windows show its texts.
// Each window has one function; add yours to the table below.
#include "ContentShots.h"
#include "LoanShots.h"
#include "ReportShots.h"
#include "ShellShots.h"
#include "ShotContext.h"
#include "StatementShots.h"

#include <QApplication>
#include <QDir>
#include <QTranslator>
#include <cstdio>

namespace {

const Shot kShots[] = {
    {"splash", ShellShots::splash},
    {"welcome", ShellShots::welcome},
    {"timing", ShellShots::timing},
    {"closing", ShellShots::closing},
    {"partner", ShellShots::partner},
    {"wizard", ShellShots::wizardPages},
    {"grids", ContentShots::gridsWithPickers},
    {"summary", ContentShots::summaryWithCharts},
    {"loan-calculator", LoanShots::calculator},
    {"loan-features", LoanShots::features},
    {"loan-report", LoanShots::report},
    {"budget-and-loan", LoanShots::budgetLoan},
    {"loan-lender", LoanShots::lender},
    {"print dialogs", ReportShots::printDialogs},
    {"report windows", ReportShots::runWindows},
    {"budget and loan report", ReportShots::budgetLoanPreview},
    {"statement check", StatementShots::check},
    {"statement columns", StatementShots::columns},
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Fiscora - Dawnpath"));
    const QString outPath =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    if (!QDir().mkpath(outPath)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(outPath));
        return 1;
    }
    QTranslator translator;
    if (argc > 2) {
        if (!translator.load(QString::fromLocal8Bit(argv[2]))) {
            std::fprintf(stderr, "cannot load the translation %s\n", argv[2]);
            return 1;
        }
        QCoreApplication::installTranslator(&translator);
    }
    ShotContext context{QDir(outPath)};
    for (const Shot& shot : kShots) {
        shot.take(context);
    }
    for (const QString& problem : context.problems()) {
        std::fprintf(stderr, "layout: %s\n", qPrintable(problem));
    }
    return context.problems().isEmpty() ? 0 : 2;
}
