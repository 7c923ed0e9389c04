#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A printing service of the test's own: cupsd with its configuration, spool,
// logs and socket in a temporary folder (never the system's), and one printer
// "PDF" of the virtual PDF printer's model, whose pages land as PostScript in
// that folder. The process's printing (and every command it runs) is pointed
// at it through CUPS_SERVER, which must happen before the process first
// prints. When the machine lacks CUPS or the service does not start,
// ready() is false and whyNot() says why, for the test to skip with.
class PrivateCups {
public:
    static constexpr const char* kPrinter = "PDF";

    struct Job {
        int id = 0;
        QString name;
        QString state; // pending, held, processing, stopped, canceled, aborted, completed
    };

    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    bool ready() const { return m_why.isEmpty(); }
    const QString& whyNot() const { return m_why; }

    // Stops the service (as a crash or a stopped service would leave it) and
    // starts it again, with the printers it had.
    bool stop();
    bool start();

    // The administrator's commands, on this service only.
    bool reject(); // the printer refuses new jobs
    bool accept(); // and takes them again
    bool pause();  // jobs queue up and wait
    bool resume();
    bool removePrinter();
    bool addPrinter();

    // Every job the service has had, oldest first (a printer removed takes
    // its jobs with it).
    QList<Job> jobs() const;
    // The number of the newest job, 0 when there is none.
    int lastJobId() const;
    // Waits (a bounded while) until the job numbered `id` is there (when not
    // 0) and no job is still waiting or printing; false when that does not
    // happen.
    bool waitForJobs(int id = 0) const;
    // The pages of the last job printed, as the printer's PostScript.
    QByteArray lastOutput() const;
    // The number of pages in that PostScript.
    int lastOutputPages() const;

private:
    bool run(const QString& program, const QStringList& arguments) const;
    QString tool(const QString& name) const;
    bool writeConfiguration();
    QString logTail() const;

    QTemporaryDir m_dir;
    QString m_why;
    mutable QString m_failed; // the last command that failed, and what it said
    QString m_ppd;
    std::unique_ptr<QProcess> m_daemon;
};
