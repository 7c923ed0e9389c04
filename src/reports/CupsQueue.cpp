/*
 * Sends a finished PDF to a CUPS print queue through libcups. The library's functions are looked
 * up the first time cups() is called and kept for the rest of the run. submit turns the QPrinter's
 * settings into job options, then creates the job, starts its one document, writes the whole PDF
 * and finishes it. An empty result means the job went through; any other result is the reason in
 * the user's words, and the job is cancelled once it exists. lastRefusal reads the library's last
 * error and, where that is vague, probes the service and the queue to name the cause.
 */
#include "reports/CupsQueue.h"

#include "common/LoadedLibrary.h"

#include <QCoreApplication>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>
#include <cups/cups.h>

namespace CupsQueue {

namespace {

// Where Qt's print dialog leaves the options of its CUPS set-up (pages per
// sheet, page set, banners, job priority...) on the printer.
constexpr auto kDialogOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
// How long answers() waits for a connection before taking the service as unreachable.
constexpr int kConnectMilliseconds = 5000;

// libcups, loaded when the program first prints through it: most runs never
// do, and it brings a dozen libraries (TLS, Kerberos, service discovery) into
// memory with it. Each member calls the function of its name.
struct Library {
    decltype(&::cupsAddOption) cupsAddOption = nullptr;
    decltype(&::cupsFreeOptions) cupsFreeOptions = nullptr;
    decltype(&::cupsServer) cupsServer = nullptr;
    decltype(&::ippPort) ippPort = nullptr;
    decltype(&::cupsEncryption) cupsEncryption = nullptr;
    decltype(&::httpConnect2) httpConnect2 = nullptr;
    decltype(&::httpClose) httpClose = nullptr;
    decltype(&::cupsLastError) cupsLastError = nullptr;
    decltype(&::cupsLastErrorString) cupsLastErrorString = nullptr;
    decltype(&::cupsGetNamedDest) cupsGetNamedDest = nullptr;
    decltype(&::cupsFreeDests) cupsFreeDests = nullptr;
    decltype(&::cupsCreateJob) cupsCreateJob = nullptr;
    decltype(&::cupsStartDocument) cupsStartDocument = nullptr;
    decltype(&::cupsWriteRequestData) cupsWriteRequestData = nullptr;
    decltype(&::cupsFinishDocument) cupsFinishDocument = nullptr;
    decltype(&::cupsCancelJob2) cupsCancelJob2 = nullptr;
    QString error; // why it could not be loaded; empty when every function was found
};

// A missing symbol leaves its pointer null and the error set. submit and answers check error
// before calling any pointer.
Library load() {
    Library c;
    LoadedLibrary library(QStringLiteral("cups"), 2);
    library.resolve("cupsAddOption", c.cupsAddOption);
    library.resolve("cupsFreeOptions", c.cupsFreeOptions);
    library.resolve("cupsServer", c.cupsServer);
    library.resolve("ippPort", c.ippPort);
    library.resolve("cupsEncryption", c.cupsEncryption);
    library.resolve("httpConnect2", c.httpConnect2);
    library.resolve("httpClose", c.httpClose);
    library.resolve("cupsLastError", c.cupsLastError);
    library.resolve("cupsLastErrorString", c.cupsLastErrorString);
    library.resolve("cupsGetNamedDest", c.cupsGetNamedDest);
    library.resolve("cupsFreeDests", c.cupsFreeDests);
    library.resolve("cupsCreateJob", c.cupsCreateJob);
    library.resolve("cupsStartDocument", c.cupsStartDocument);
    library.resolve("cupsWriteRequestData", c.cupsWriteRequestData);
    library.resolve("cupsFinishDocument", c.cupsFinishDocument);
    library.resolve("cupsCancelJob2", c.cupsCancelJob2);
    c.error = library.error();
    return c;
}

const Library& cups() {
    // Loaded once, on first use, with the one-time initialisation C++ gives a function-local
    // static. A library that failed to load stays failed for the rest of the run.
    static const Library loaded = load();
    return loaded;
}

// Owns the option array that libcups grows on each add, and frees it on destruction.
class Options {
public:
    ~Options() { cups().cupsFreeOptions(m_count, m_options); }
    void add(const QByteArray& name, const QByteArray& value) {
        // cupsAddOption returns the new count and may move the array, so both are stored. A name
        // added twice keeps the later value.
        m_count = cups().cupsAddOption(name.constData(), value.constData(), m_count, &m_options);
    }
    int count() const { return m_count; }
    cups_option_t* options() const { return m_options; }

private:
    int m_count = 0;
    cups_option_t* m_options = nullptr;
};

// The options Qt's own CUPS printing would send with the printer's settings.
void describe(const QPrinter& printer, Options& options) {
    const QPageLayout layout = printer.pageLayout();
    const bool landscape = layout.orientation() == QPageLayout::Landscape;
    options.add("media", layout.pageSize().key().toUtf8());
    // Copies and Collate are sent only for more than one copy.
    if (printer.copyCount() > 1) {
        options.add("copies", QByteArray::number(printer.copyCount()));
        if (printer.collateCopies()) {
            options.add("Collate", "True");
        }
    }
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        options.add("sides", "one-sided");
        break;
    case QPrinter::DuplexAuto:
        // Auto duplex flips on the short edge in landscape and on the long edge in portrait.
        options.add("sides", landscape ? "two-sided-short-edge" : "two-sided-long-edge");
        break;
    case QPrinter::DuplexLongSide:
        options.add("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        options.add("sides", "two-sided-short-edge");
        break;
    }
    if (landscape) {
        options.add("landscape", QByteArray());
    }
    const QStringList chosen = printer.printEngine()->property(kDialogOptions).toStringList();
    // The dialog's options come as name and value pairs, and a trailing name with no value is
    // dropped, so five entries give two options. They are added last, so they replace any option
    // of the same name above.
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2) {
        options.add(chosen.at(i).toUtf8(), chosen.at(i + 1).toUtf8());
    }
}

bool answers() {
    const Library& c = cups();
    if (!c.error.isEmpty()) {
        return false;
    }
    // A blocking connection to the configured server and port, on either address family, within
    // kConnectMilliseconds. It is closed at once because nothing is sent.
    http_t* http = c.httpConnect2(c.cupsServer(), c.ippPort(), nullptr, AF_UNSPEC,
                                  c.cupsEncryption(), 1, kConnectMilliseconds, nullptr);
    if (http == nullptr) {
        return false;
    }
    c.httpClose(http);
    return true;
}

// Why the service refused the last request, in the program's words where it
// matters to the user.
QString lastRefusal(const QString& queue) {
    const Library& c = cups();
    // Both are read before answers() or cupsGetNamedDest make requests of their own and replace
    // the last error.
    const ipp_status_t status = c.cupsLastError();
    const QString said = QString::fromUtf8(c.cupsLastErrorString());
    // A request that never reached the service, or a printer the library
    // did not find, carries the system's error: ask what became of them.
    if (status != IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS && status != IPP_STATUS_ERROR_NOT_FOUND) {
        if (!answers()) {
            return QCoreApplication::translate("CupsQueue",
                                               "the printing service cannot be reached");
        }
        cups_dest_t* dest =
            c.cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), nullptr);
        // The service answers but the queue is missing.
        if (dest == nullptr) {
            return QCoreApplication::translate("CupsQueue", "the printer \"%1\" is not installed")
                .arg(queue);
        }
        // The queue exists, so the original status decides below.
        c.cupsFreeDests(1, dest);
    }
    switch (status) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return QCoreApplication::translate("CupsQueue", "the printer \"%1\" is not accepting jobs")
            .arg(queue);
    case IPP_STATUS_ERROR_NOT_FOUND:
        return QCoreApplication::translate("CupsQueue", "the printer \"%1\" is not installed")
            .arg(queue);
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        return QCoreApplication::translate("CupsQueue", "the printing service cannot be reached");
    // Any other status passes on the service's own text.
    default:
        return said;
    }
}

} // namespace

bool serviceAnswers() {
    return answers();
}

QString submit(const QPrinter& printer, const QString& title, const QByteArray& pdf) {
    const Library& c = cups();
    if (!c.error.isEmpty()) {
        return QCoreApplication::translate("CupsQueue",
                                           "the printing service's library cannot be loaded: %1")
            .arg(c.error);
    }
    // The queue's name, without the instance of its settings.
    const QString queue = printer.printerName().section(QLatin1Char('/'), 0, 0);
    const QByteArray name = queue.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    Options options;
    describe(printer, options);

    const int job = c.cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), jobTitle.constData(),
                                    options.count(), options.options());
    // A job number of 0 means the service created no job, so there is nothing to cancel.
    if (job == 0) {
        return lastRefusal(queue);
    }
    // The last argument marks this as the job's only document. Anything but HTTP_STATUS_CONTINUE
    // means the service would not take it.
    if (c.cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, jobTitle.constData(),
                            CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE) {
        const QString refusal = lastRefusal(queue);
        c.cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
        return refusal;
    }
    // The whole PDF goes in one write.
    const bool written =
        c.cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(),
                               static_cast<size_t>(pdf.size())) == HTTP_STATUS_CONTINUE;
    // Finished in every case: the answer to a document cut short tells why.
    const bool finished =
        c.cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) == IPP_STATUS_OK;
    if (written && finished) {
        return QString();
    }
    // The refusal is read before cupsCancelJob2, which would replace the last error.
    const QString refusal = lastRefusal(queue);
    c.cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
    return refusal;
}

} // namespace CupsQueue
