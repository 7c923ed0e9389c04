#include "support/PrivateCups.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <chrono>

#ifdef __linux__
#include <csignal>
#include <sys/prctl.h>
#endif

namespace {

// kStartLimit bounds how long start() polls lpstat for the scheduler, and kJobLimit how long
// waitForJobs() polls the job list; both sleep kPollMilliseconds between tries.
constexpr auto kStartLimit = std::chrono::seconds(30);
constexpr auto kJobLimit = std::chrono::seconds(120);
constexpr unsigned long kPollMilliseconds = 100;

// Everything may be asked and done by anyone: the service serves this test alone.
const char* const kDaemonConfiguration = R"(LogLevel error
WebInterface No
Browsing No
DefaultAuthType None
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)";

// The numbers, names and states of all jobs, oldest first, asked as their
// owner (the user the test runs as), who may see their names.
const char* const kJobsRequest = R"({
  OPERATION Get-Jobs
  GROUP operation-attributes-tag
  ATTR charset attributes-charset utf-8
  ATTR naturalLanguage attributes-natural-language en
  ATTR uri printer-uri $uri
  ATTR name requesting-user-name $user
  ATTR keyword which-jobs all
  ATTR keyword requested-attributes job-id,job-name,job-state
  STATUS successful-ok
  DISPLAY job-id
  DISPLAY job-name
  DISPLAY job-state
}
)";

} // namespace

// Each check returns at its first failure with m_why set, so ready() turns false and the later
// steps are never tried. A failed addPrinter() is the one case that leaves a running daemon
// behind, and the destructor stops it.
PrivateCups::PrivateCups() {
    for (const char* name : {"cupsd", "lpadmin", "lpstat", "ipptool"}) {
        if (tool(QString::fromLatin1(name)).isEmpty()) {
            m_why = QStringLiteral("no printing service to test with: %1 is not installed "
                                   "(scripts/setup installs it)")
                        .arg(QString::fromLatin1(name));
            return;
        }
    }
    // The first model file found wins, the _opt one before the _noopt one.
    for (const char* ppd : {"/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd",
                            "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd"}) {
        if (QFile::exists(QString::fromLatin1(ppd))) {
            m_ppd = QString::fromLatin1(ppd);
            break;
        }
    }
    if (m_ppd.isEmpty()) {
        m_why = QStringLiteral("no printing service to test with: the virtual PDF printer's "
                               "model (printer-driver-cups-pdf) is not installed");
        return;
    }
    // isValid() is false when QTemporaryDir could not create its folder.
    if (!m_dir.isValid() || !writeConfiguration()) {
        m_why = QStringLiteral("no printing service to test with: its folder cannot be made");
        return;
    }
    // This is set before start() and before any tool runs, so lpstat, lpadmin and the cups*
    // commands, which inherit this process's environment, reach this daemon's socket. It is the
    // same path that writeConfiguration() puts on the Listen line.
    qputenv("CUPS_SERVER", QFile::encodeName(m_dir.filePath(QStringLiteral("cups.sock"))));
    if (!start()) {
        m_why = QStringLiteral("no printing service to test with: cupsd did not start (%1)")
                    .arg(logTail());
        return;
    }
    if (!addPrinter()) {
        m_why = QStringLiteral("no printing service to test with: its printer cannot be added "
                               "(%1)")
                    .arg(logTail());
    }
}

PrivateCups::~PrivateCups() {
    stop();
}

// The PATH is searched first, then the sbin folders, which a user's PATH may leave out. An empty
// result means the tool is absent, which the constructor turns into m_why and run() into a failed
// start.
QString PrivateCups::tool(const QString& name) const {
    QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty()) {
        found = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"),
                                                      QStringLiteral("/usr/local/sbin"),
                                                      QStringLiteral("/sbin")});
    }
    return found;
}

// The folder gets mode 0755, the subfolders are created, and then both configuration files are
// written. The function returns false on the first folder or file that cannot be made, or when
// either file reports a write error.
bool PrivateCups::writeConfiguration() {
    // The service's helpers run as another user when it runs as root: they
    // must be able to reach the spool inside the folder.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                            QFile::ExeOther);
    const QDir dir(m_dir.path());
    for (const char* sub : {"spool", "spool/tmp", "cache", "state", "log", "out"}) {
        if (!dir.mkpath(QString::fromLatin1(sub))) {
            return false;
        }
    }
    QFile daemon(dir.filePath(QStringLiteral("cupsd.conf")));
    QFile files(dir.filePath(QStringLiteral("cups-files.conf")));
    if (!daemon.open(QIODevice::WriteOnly) || !files.open(QIODevice::WriteOnly)) {
        return false;
    }
    // The daemon listens only on a socket inside the folder, the path CUPS_SERVER names, so it
    // never competes with the system's own port.
    daemon.write(
        QStringLiteral("Listen %1\n").arg(dir.filePath(QStringLiteral("cups.sock"))).toUtf8());
    daemon.write(kDaemonConfiguration);
    const QString path = dir.path();
    files.write(QStringLiteral("ServerRoot %1\n"
                               "RequestRoot %1/spool\n"
                               "TempDir %1/spool/tmp\n"
                               "CacheDir %1/cache\n"
                               "StateDir %1/state\n"
                               "ErrorLog %1/log/error_log\n"
                               "AccessLog %1/log/access_log\n"
                               "PageLog %1/log/page_log\n"
                               "Printcap %1/printcap\n"
                               "FileDevice Yes\n")
                    .arg(path)
                    .toUtf8());
    return daemon.error() == QFile::NoError && files.error() == QFile::NoError;
}

// The text starts as the last failed command and is replaced by the whole error_log when that file
// can be read; the daemon's stderr is then appended. Only the final 400 characters are kept, so a
// 1000-character log contributes just its end to the skip message.
QString PrivateCups::logTail() const {
    QFile log(QDir(m_dir.path()).filePath(QStringLiteral("log/error_log")));
    QString text = m_failed;
    if (log.open(QIODevice::ReadOnly)) {
        text = QString::fromUtf8(log.readAll()).trimmed();
    }
    if (m_daemon) {
        text += QLatin1Char(' ') + QString::fromUtf8(m_daemon->readAllStandardError()).trimmed();
    }
    return text.right(400);
}

// Success needs a normal exit with code 0 within 60 seconds. On failure m_failed (mutable, so
// const callers can set it) becomes, for example, "lpadmin -x PDF: <stderr>". A tool that was not
// found starts nothing, and the call counts as failed.
bool PrivateCups::run(const QString& program, const QStringList& arguments) const {
    QProcess process;
    process.start(program, arguments);
    const bool done = process.waitForFinished(60000) &&
                      process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!done) {
        m_failed = QStringLiteral("%1 %2: %3")
                       .arg(QFileInfo(program).fileName(), arguments.join(u' '),
                            QString::fromUtf8(process.readAllStandardError()).trimmed());
    }
    return done;
}

// Calling this while the daemon runs does nothing and returns true. Otherwise a new QProcess
// replaces the old one, and cupsd runs in the foreground (-f) so that QProcess tracks it, with
// both configuration files from the folder.
bool PrivateCups::start() {
    if (m_daemon && m_daemon->state() != QProcess::NotRunning) {
        return true;
    }
    const QDir dir(m_dir.path());
    m_daemon = std::make_unique<QProcess>();
#ifdef __linux__
    // A test that dies leaves no service behind.
    m_daemon->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
    m_daemon->start(tool(QStringLiteral("cupsd")),
                    {QStringLiteral("-f"), QStringLiteral("-c"),
                     dir.filePath(QStringLiteral("cupsd.conf")), QStringLiteral("-s"),
                     dir.filePath(QStringLiteral("cups-files.conf"))});
    // This fails at once if the program could not be started at all.
    if (!m_daemon->waitForStarted(10000)) {
        return false;
    }
    // Polling stops early when the daemon exits, so a daemon that rejects its configuration fails
    // fast instead of waiting the full 30 seconds.
    const QDeadlineTimer deadline(kStartLimit);
    while (!deadline.hasExpired() && m_daemon->state() == QProcess::Running) {
        // "lpstat -r" succeeds either way; what it says tells.
        QProcess lpstat;
        lpstat.start(tool(QStringLiteral("lpstat")), {QStringLiteral("-r")});
        if (lpstat.waitForFinished(10000) &&
            lpstat.readAllStandardOutput().trimmed() == "scheduler is running") {
            return true;
        }
        QThread::msleep(kPollMilliseconds);
    }
    return false;
}

// The daemon gets SIGTERM and 15 seconds to exit, then a kill and 5 seconds more. m_daemon is
// kept, so logTail() can still read its stderr and start() can replace it.
bool PrivateCups::stop() {
    if (!m_daemon || m_daemon->state() == QProcess::NotRunning) {
        return true;
    }
    m_daemon->terminate();
    if (!m_daemon->waitForFinished(15000)) {
        m_daemon->kill();
        m_daemon->waitForFinished(5000);
    }
    return m_daemon->state() == QProcess::NotRunning;
}

// reject(), accept(), pause(), resume() and removePrinter() each run one administrator's tool on
// kPrinter; they return false with m_failed set when that tool fails.
bool PrivateCups::reject() {
    return run(tool(QStringLiteral("cupsreject")), {QString::fromLatin1(kPrinter)});
}

bool PrivateCups::accept() {
    return run(tool(QStringLiteral("cupsaccept")), {QString::fromLatin1(kPrinter)});
}

bool PrivateCups::pause() {
    return run(tool(QStringLiteral("cupsdisable")), {QString::fromLatin1(kPrinter)});
}

bool PrivateCups::resume() {
    return run(tool(QStringLiteral("cupsenable")), {QString::fromLatin1(kPrinter)});
}

bool PrivateCups::removePrinter() {
    return run(tool(QStringLiteral("lpadmin")),
               {QStringLiteral("-x"), QString::fromLatin1(kPrinter)});
}

// The printer is created enabled and accepting (-E), with its device set to the out/job.ps file
// and its model set to the chosen PPD. It is then made the default (-d), which is only attempted
// when the creation succeeded.
bool PrivateCups::addPrinter() {
    const QString output = QDir(m_dir.path()).filePath(QStringLiteral("out/job.ps"));
    const QString printer = QString::fromLatin1(kPrinter);
    return run(tool(QStringLiteral("lpadmin")),
               {QStringLiteral("-p"), printer, QStringLiteral("-E"), QStringLiteral("-v"),
                QStringLiteral("file://") + output, QStringLiteral("-P"), m_ppd}) &&
           run(tool(QStringLiteral("lpadmin")), {QStringLiteral("-d"), printer});
}

// The request file is written only once, on the first call, and later calls reuse it; ipptool
// fills in $uri and $user itself.
QList<PrivateCups::Job> PrivateCups::jobs() const {
    const QString request = QDir(m_dir.path()).filePath(QStringLiteral("jobs.test"));
    QFile file(request);
    if (!file.exists() && file.open(QIODevice::WriteOnly)) {
        file.write(kJobsRequest);
        file.close();
    }
    // The service's own socket, written into the address as its host.
    const QString socket =
        QString::fromUtf8(QUrl::toPercentEncoding(qEnvironmentVariable("CUPS_SERVER")));
    QProcess ipptool;
    ipptool.start(tool(QStringLiteral("ipptool")),
                  {QStringLiteral("-tv"), QStringLiteral("ipp://%1/").arg(socket), request});
    QList<Job> found;
    // A run that takes longer than 30 seconds gives an empty list, which callers cannot tell apart
    // from having no jobs.
    if (!ipptool.waitForFinished(30000)) {
        return found;
    }
    // A line such as "    job-id (integer) = 7" gives key "id" and value "7".
    static const QRegularExpression attribute(
        QStringLiteral(R"(^\s*job-(id|name|state) \([^)]*\) = (.*)$)"));
    const QStringList lines = QString::fromUtf8(ipptool.readAllStandardOutput()).split(u'\n');
    // The answer's jobs follow each other, a separator between two.
    Job job;
    // A job is added only once an id has been read, so the attribute group before the first
    // separator, which carries no job-id, adds nothing. The pending job is always reset.
    const auto keep = [&] {
        if (job.id != 0) {
            found.append(job);
        }
        job = Job{};
    };
    bool answer = false;
    for (const QString& line : lines) {
        // With -v, ipptool echoes the request before the answer, so every line before RECEIVED: is
        // skipped.
        answer = answer || line.contains(QStringLiteral("RECEIVED:"));
        if (!answer) {
            continue;
        }
        if (line.trimmed() == QLatin1String("-- separator --")) {
            keep();
            continue;
        }
        const QRegularExpressionMatch match = attribute.match(line);
        if (!match.hasMatch()) {
            continue;
        }
        const QString key = match.captured(1);
        if (key == QLatin1String("id")) {
            // A value that is not a number gives 0, which keep() then drops.
            job.id = match.captured(2).toInt();
        } else if (key == QLatin1String("name")) {
            job.name = match.captured(2);
        } else {
            job.state = match.captured(2);
        }
    }
    // The last job has no separator after it, so it is flushed here.
    keep();
    return found;
}

// The result is 0 both when there are no jobs and when ipptool timed out.
int PrivateCups::lastJobId() const {
    int last = 0;
    for (const Job& job : jobs()) {
        last = std::max(last, job.id);
    }
    return last;
}

// The loop returns true once the id is listed (any id counts when it is 0) and every listed job is
// completed, aborted or canceled. For example, waitForJobs(5) keeps polling while job 5 is
// "processing". With id 0 an empty list passes at once, including one left empty by a timed-out
// query.
bool PrivateCups::waitForJobs(int id) const {
    static const QStringList done{QStringLiteral("completed"), QStringLiteral("aborted"),
                                  QStringLiteral("canceled")};
    const QDeadlineTimer deadline(kJobLimit);
    while (!deadline.hasExpired()) {
        const QList<Job> now = jobs();
        const bool there = id == 0 || std::any_of(now.begin(), now.end(),
                                                  [id](const Job& job) { return job.id == id; });
        const bool idle = std::all_of(now.begin(), now.end(),
                                      [](const Job& job) { return done.contains(job.state); });
        if (there && idle) {
            return true;
        }
        QThread::msleep(kPollMilliseconds);
    }
    return false;
}

// The result is an empty array when no job has produced the file yet.
QByteArray PrivateCups::lastOutput() const {
    QFile file(QDir(m_dir.path()).filePath(QStringLiteral("out/job.ps")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The last "%%Pages: N" line in the file wins, so a count given in the trailer overrides one in
// the header. A line such as "%%Pages: (atend)" has no digits and does not match. The result is -1
// when no line matches, including when there is no output at all.
int PrivateCups::lastOutputPages() const {
    static const QRegularExpression pages(QStringLiteral(R"(^%%Pages: (\d+)\s*$)"),
                                          QRegularExpression::MultilineOption);
    int count = -1;
    QRegularExpressionMatchIterator it = pages.globalMatch(QString::fromLatin1(lastOutput()));
    while (it.hasNext()) {
        count = it.next().captured(1).toInt();
    }
    return count;
}
