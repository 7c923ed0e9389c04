// The bash completion of dawnpath-cli, sourced into bash as bash-completion does.
#include "support/TempDataDir.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The completion script as kept in the source tree, sourced into bash unchanged.
QString script() {
    return TempDataDir::sourceDir() + QStringLiteral("/packaging/bash-completion/dawnpath-cli");
}

struct BashRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs bash with args and waits up to 30 seconds; a longer run fails the current test.
BashRun bash(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral("bash"), args);
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The completions bash offers for the last of `typed`, the word being typed.
QStringList complete(const QStringList& typed) {
    // With -c, "bash" becomes $0, the script path $1, and the tool path plus the typed words the
    // rest. After shift, COMP_WORDS holds the tool path and the typed words, and COMP_CWORD points
    // at the last of them. For {"loan", "--unit", ""} that gives (cli loan --unit "") and 3, the
    // empty word. _dawnpath_cli then fills COMPREPLY, which is printed one word per line.
    QStringList args = {
        QStringLiteral("-c"),
        QStringLiteral("source \"$1\"; shift; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); "
                       "_dawnpath_cli; printf '%s\\n' \"${COMPREPLY[@]}\""),
        QStringLiteral("bash"), script(), QStringLiteral(DAWNPATH_CLI)};
    // An empty COMPREPLY makes printf print one empty line, which the split drops, giving an empty
    // list.
    const BashRun run = bash(args << typed);
    EXPECT_EQ(run.exitCode, 0) << run.err.data();
    return QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Words as typed, the last one possibly empty.
QStringList typedWords(const char* text) {
    // Empty pieces are kept, so "help " gives {"help", ""}, a new empty word being typed; "" alone
    // gives one empty word.
    return QString::fromLatin1(text).split(QLatin1Char(' '));
}

TEST(Completion, TheScriptIsBashAndRegistersTheTool) {
    // bash -n parses the script without running it, so a syntax error fails here.
    const BashRun syntax = bash({QStringLiteral("-n"), script()});
    EXPECT_EQ(syntax.exitCode, 0) << syntax.err.data();
    // complete -p prints how dawnpath-cli is registered and fails if it is not. "-F _dawnpath_cli"
    // shows that bash would call the same function that complete() calls.
    const BashRun registered =
        bash({QStringLiteral("-c"), QStringLiteral("source \"$1\" && complete -p dawnpath-cli"),
              QStringLiteral("bash"), script()});
    EXPECT_EQ(registered.exitCode, 0) << registered.err.data();
    EXPECT_TRUE(registered.out.contains("-F _dawnpath_cli")) << registered.out.data();
}

TEST(Completion, CompletesCommandsOptionsAndChoices) {
    const struct {
        const char* typed; // the last word is the one being typed
        const char* offered;
    } cases[] = {
        {"", "totals loan features schedule afford lender check-statement report help --help "
             "--version"},
        {"s", "schedule"},
        {"help ", "totals loan features schedule afford lender check-statement report help"},
        {"c", "check-statement"},
        {"check-statement --interest-dated ", "period-end day-after"},
        {"check-statement --o", "--offset --opening-balance --offset-opening-balance"},
        {"l", "loan lender"},
        {"lender --day-count ", "365 actual"},
        {"lender --method ", "split-monthly annualised true"},
        {"lender --offset", "--offset --offset-deposit"},
        {"help report ", "budget amortisation"},
        {"report ", "budget amortisation --help"},
        {"report amortisation --e", "--extra --every-row"},
        {"report budget --", "--dir --pdf --no-chart --locale --help"},
        {"loan --f", "--frequency --first-date"},
        {"loan --unit ", "years payments"},
        {"loan --frequency 4", "4weekly"},
        {"loan --unit years --u", "--unit"},
        // A value that looks like an option is still the value.
        {"loan --payment --unit ", "--amount --rate --period --unit --frequency --payment "
                                   "--first-date --movement --solved --locale --help"},
        {"schedule --format ", "csv json"},
        {"loan --amount ", ""},
        {"frobnicate --", ""},
    };
    // Lists compare in order, so the order of the offered words is part of each case. An empty
    // offered string means nothing may be offered at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QStringList offered = complete(typedWords(c.typed));
        EXPECT_EQ(offered,
                  QString::fromLatin1(c.offered).split(QLatin1Char(' '), Qt::SkipEmptyParts));
    }
}

TEST(Completion, FoldersAndFilesComeFromTheShell) {
    // The files live in a fresh temporary folder; writing into budgets/ makes that folder exist.
    const TempDataDir dir;
    dir.write(QStringLiteral("budgets/FCDPbudget.dpd"), "H,,,,,0,,,\r\n");
    dir.write(QStringLiteral("budget.pdf"), "");
    const QString base = dir.filePath(QStringLiteral("bud"));
    // "bud" matches both budgets and budget.pdf, but --dir completes folders only, so only budgets
    // comes back.
    EXPECT_EQ(complete({QStringLiteral("totals"), QStringLiteral("--dir"), base}),
              QStringList{dir.filePath(QStringLiteral("budgets"))});
    // --pdf completes files and folders alike.
    QStringList files = complete(
        {QStringLiteral("report"), QStringLiteral("budget"), QStringLiteral("--pdf"), base});
    // Sorted so the check does not depend on the order in which the shell lists its matches.
    files.sort();
    EXPECT_EQ(files, (QStringList{dir.filePath(QStringLiteral("budget.pdf")),
                                  dir.filePath(QStringLiteral("budgets"))}));
    // A statement is any file.
    files = complete({QStringLiteral("check-statement"), QStringLiteral("--offset"), base});
    files.sort();
    EXPECT_EQ(files, (QStringList{dir.filePath(QStringLiteral("budget.pdf")),
                                  dir.filePath(QStringLiteral("budgets"))}));
}

} // namespace
