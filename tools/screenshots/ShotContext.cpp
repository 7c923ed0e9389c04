/*
 * Sets up the shared surroundings in which screenshots are taken and saved. The constructor seeds
 * a temporary data folder and builds Services around a message seam that answers at once, a shell
 * opener that only records, a clock, en_AU regional settings and unanswered report prompts. It
 * also starts a 10 ms timer that accepts the active modal dialog while acceptModalWindows(true) is
 * in force. save() flushes pending events, writes the PNG and appends any layout problems to the
 * list returned by problems().
 */
#include "ShotContext.h"

#include "LayoutCheck.h"

#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

// Answers every box as a person clicking the first button would.
class AnsweringMessages final : public MessageSeam {
public:
    // Each message goes to standard error on one line, so a run's log shows what was asked.
    MessageAnswer show(MessageKind, const QString& text, MessageButtons buttons,
                       QWidget*) override {
        std::fprintf(stderr, "  message: %s\n", qPrintable(QString(text).replace('\n', ' ')));
        // Yes/No boxes get Yes; every other set of buttons gets Ok.
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
};

// Every shipped data file is copied into the new temporary folder first. ensure then writes only
// the files that are still missing, so a shipped file is never replaced.
void seedData(const QString& to) {
    const QDir shipped(QStringLiteral(DAWNPATH_SOURCE_DIR "/data"));
    QDirIterator it(shipped.path(), QDir::Files);
    while (it.hasNext()) {
        const QString from = it.next();
        QFile::copy(from, QDir(to).filePath(QFileInfo(from).fileName()));
    }
    // Without shipped files, a small stand-in so the wizard starts.
    const auto ensure = [&to](const char* name, const char* text) {
        const QString path = QDir(to).filePath(QString::fromLatin1(name));
        // An existing file is left untouched. If the file cannot be opened for writing, it is
        // skipped without a word.
        if (!QFile::exists(path)) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly)) {
                file.write(text);
            }
        }
    };
    ensure("FCDPregular.dpd", "C,Food,Expense,\r\nC,Other,Income,\r\n"
                              "R,1,Income,Interest,Annually,Other,,0\r\n"
                              "R,1,Expense,Groceries,Weekly,Food,,0\r\n"
                              "R,1,Long Term,Fridge,,Food,,120\r\n"
                              "R,1,Savings,Holiday,,Food,,0\r\n");
    ensure("FCDPweb.dpd", "W,1,https://www.example.com/\r\nB,1,Watch the introduction\r\n"
                          "B,2,See Dawnpath Plus in action\r\nB,3,Hear from our users\r\n");
}

} // namespace

// m_messages is built in the initializer list, so it exists before Services holds it. m_data,
// declared before m_messages, already has its path when seedData runs in the body.
ShotContext::ShotContext(const QDir& out) : m_out(out), m_messages(new AnsweringMessages) {
    seedData(m_data.path());
    m_services.reset(new Services{.messages = *m_messages,
                                  .shellOpen =
                                      [this](const QUrl& url) {
                                          // URLs are only recorded, never opened, and every open
                                          // reports success.
                                          m_opened.append(url);
                                          return true;
                                      },
                                  .clock = m_clock,
                                  .regional = RegionalSettings::fromName(QStringLiteral("en_AU")),
                                  .dataDir = DataDirectory(m_data.path()),
                                  .reportPrompts = ReportPrompts::unanswered()});
    // Polls every 10 ms from the application's event loop. It acts only while m_acceptModal is set
    // and a dialog is the active modal widget, which lets code waiting in a dialog's own loop
    // carry on.
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [this] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            dialog && m_acceptModal) {
            dialog->accept();
        }
    });
    poll->start();
}

ShotContext::~ShotContext() = default;

void ShotContext::acceptModalWindows(bool on) {
    m_acceptModal = on;
}

void ShotContext::save(QWidget* window, const QString& name) {
    // Pending layout and paint events are processed first, so the grab and the layout check see
    // the window as it is laid out.
    QApplication::processEvents();
    const QString file = m_out.filePath(name + QStringLiteral(".png"));
    // If the image cannot be written, the failure is recorded as a problem and the layout check is
    // skipped.
    if (!window->grab().save(file)) {
        m_problems << QStringLiteral("%1: cannot write %2").arg(name, file);
        return;
    }
    // Each written path is printed to standard output, one per line.
    std::printf("%s\n", qPrintable(file));
    for (const QString& problem : LayoutCheck::problems(window)) {
        m_problems << name + QStringLiteral(": ") + problem;
    }
}
