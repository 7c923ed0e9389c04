// A wizard that changes every row of its budget again and again and brings
// the recovery copy up to date after each round, until it is killed. Run by
// the kill test in a data directory of its own (the first argument).
#include "common/Services.h"
#include "wizard/RecoveryKeeper.h"
#include "wizard/Tfrmmain.h"
#include "wizard/grids/GridLook.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QRegularExpression>
#include <QTableView>
#include <cstdio>

namespace {

// Restores every copy and answers every other box, as a user in a hurry would.
class YesToAll final : public MessageSeam {
public:
    MessageAnswer show(MessageKind, const QString& text, MessageButtons buttons,
                       QWidget*) override {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
    }
};

// The round a restored budget had reached, from its first row ("g12 ...").
int roundOf(const Tfrmmain& wizard) {
    static const QRegularExpression round(QStringLiteral("^g(\\d+) "));
    const QRegularExpressionMatch match =
        round.match(wizard.sheet().section(SectionId::Income).cell(0, Column::Description));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: recovery_writer DATA_DIRECTORY\n");
        return 2;
    }
    YesToAll messages;
    const Clock clock;
    Services services{.messages = messages,
                      .shellOpen = [](const QUrl&) { return true; },
                      .clock = clock,
                      .regional = RegionalSettings::fromName(QStringLiteral("en_AU")),
                      .dataDir = DataDirectory(QString::fromLocal8Bit(argv[1])),
                      .reportPrompts = ReportPrompts::unanswered()};
    Tfrmmain wizard(services);
    wizard.show();
    while (!wizard.hasStarted()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (wizard.exitCode() != 0) {
        return 1;
    }
    if (wizard.isNewBudget()) {
        wizard.pbnextClick(); // lays out the catalogue's rows
    }
    // Only the rounds write copies here.
    RecoveryKeeper* keeper = wizard.recovery();
    keeper->setDelays(24 * 3600 * 1000, 24 * 3600 * 1000);

    const QString padding(40, QLatin1Char('.'));
    for (int round = roundOf(wizard) + 1;; ++round) {
        int n = 0;
        for (const SectionId id : kSections) {
            QAbstractItemModel* model =
                wizard.findChild<QTableView*>(GridLook::gridName(id))->model();
            for (int row = 0; row < model->rowCount(); ++row, ++n) {
                model->setData(model->index(row, Column::Description),
                               QStringLiteral("g%1 r%2 ").arg(round).arg(n) + padding);
            }
        }
        if (keeper->bringUpToDate() != RecoveryKeeper::Loss::KeptInCopy) {
            std::fprintf(stderr, "round %d was not copied\n", round);
            return 1;
        }
        std::printf("round %d\n", round);
        std::fflush(stdout);
        QApplication::processEvents();
    }
}
