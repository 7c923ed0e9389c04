// The program as a process of its own, for the tests of two programs on one
// folder and of a program ended by the system. Everything but the message
// boxes and the welcome window is the program's own start-up (runProgram):
// each message is printed on standard output ("message: <text>") and answered
// Yes (or with --answer no, No); the welcome window is closed by its button.
// Once the wizard has started it prints "started <last name>" and takes
// commands on standard input: "type <box> <text>" types into a box, "close"
// closes the wizard. --quick-copies writes the recovery copy at once after a
// change, --no-copies never before the close.
#include "app/StartUp.h"
#include "common/DataFolders.h"
#include "common/ReportPrompts.h"
#include "common/Services.h"
#include "wizard/RecoveryKeeper.h"
#include "wizard/Tfrmmain.h"

#include <QApplication>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {

class PrintedMessages final : public MessageSeam {
public:
    explicit PrintedMessages(bool yes) : m_yes(yes) {}
    MessageAnswer show(MessageKind, const QString& text, MessageButtons buttons,
                       QWidget*) override {
        std::printf("message: %s\n", qPrintable(QString(text).replace(u'\n', u' ')));
        std::fflush(stdout);
        if (buttons == MessageButtons::Ok) {
            return MessageAnswer::Ok;
        }
        return m_yes ? MessageAnswer::Yes : MessageAnswer::No;
    }

private:
    bool m_yes;
};

Tfrmmain* findWizard() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* wizard = qobject_cast<Tfrmmain*>(top)) {
            return wizard;
        }
    }
    return nullptr;
}

void command(const QString& line) {
    Tfrmmain* wizard = findWizard();
    if (wizard == nullptr) {
        return;
    }
    const QStringList words = line.split(u' ');
    if (words.value(0) == QLatin1String("type") && words.size() >= 3) {
        if (auto* box = wizard->findChild<QLineEdit*>(words[1])) {
            box->selectAll();
            QTest::keyClicks(box, words.mid(2).join(u' '));
            std::printf("typed\n");
            std::fflush(stdout);
        }
    } else if (words.value(0) == QLatin1String("close")) {
        wizard->close();
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const QString folder = args.value(1);
    PrintedMessages messages(!args.contains(QStringLiteral("--answer=no")));
    const Clock clock;
    Services services{.messages = messages,
                      .shellOpen = [](const QUrl&) { return true; },
                      .clock = clock,
                      .regional = RegionalSettings::fromName(QStringLiteral("en_AU")),
                      .dataDir = DataDirectory(folder),
                      .reportPrompts = ReportPrompts::unanswered()};

    QTimer poll;
    bool started = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget();
            modal && modal->objectName() == QLatin1String("loadingform")) {
            if (auto* next = modal->findChild<QWidget*>(QStringLiteral("pbnext"))) {
                QTest::mouseClick(next, Qt::LeftButton);
            }
        }
        Tfrmmain* wizard = findWizard();
        if (started || wizard == nullptr || !wizard->hasStarted() || !wizard->isVisible()) {
            return;
        }
        started = true;
        if (args.contains(QStringLiteral("--quick-copies"))) {
            wizard->recovery()->setDelays(0, 0);
        } else if (args.contains(QStringLiteral("--no-copies"))) {
            wizard->recovery()->setDelays(3600 * 1000, 3600 * 1000);
        }
        std::printf("started %s\n", qPrintable(wizard->details().lastName));
        std::fflush(stdout);
    });
    poll.start(20);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input.setEnabled(false);
            return;
        }
        pending.append(buffer, n);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
            command(QString::fromUtf8(pending.left(end)));
        }
    });

    // Nowhere else to go: the folder given holds the data files.
    return runProgram(app, services, DataFolders{});
}
