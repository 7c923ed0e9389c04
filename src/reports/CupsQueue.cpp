#include "reports/CupsQueue.h"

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
constexpr int kConnectMilliseconds = 5000;

class Options {
public:
    ~Options() { cupsFreeOptions(m_count, m_options); }
    void add(const QByteArray& name, const QByteArray& value) {
        m_count = cupsAddOption(name.constData(), value.constData(), m_count, &m_options);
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
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2) {
        options.add(chosen.at(i).toUtf8(), chosen.at(i + 1).toUtf8());
    }
}

bool answers() {
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                kConnectMilliseconds, nullptr);
    if (http == nullptr) {
        return false;
    }
    httpClose(http);
    return true;
}

// Why the service refused the last request, in the program's words where it
// matters to the user.
QString lastRefusal(const QString& queue) {
    const ipp_status_t status = cupsLastError();
    const QString said = QString::fromUtf8(cupsLastErrorString());
    // A request that never reached the service, or a printer the library
    // did not find, carries the system's error: ask what became of them.
    if (status != IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS && status != IPP_STATUS_ERROR_NOT_FOUND) {
        if (!answers()) {
            return QCoreApplication::translate("CupsQueue",
                                               "the printing service cannot be reached");
        }
        cups_dest_t* dest =
            cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), nullptr);
        if (dest == nullptr) {
            return QCoreApplication::translate("CupsQueue", "the printer \"%1\" is not installed")
                .arg(queue);
        }
        cupsFreeDests(1, dest);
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
    default:
        return said;
    }
}

} // namespace

bool serviceAnswers() {
    return answers();
}

QString submit(const QPrinter& printer, const QString& title, const QByteArray& pdf) {
    // The queue's name, without the instance of its settings.
    const QString queue = printer.printerName().section(QLatin1Char('/'), 0, 0);
    const QByteArray name = queue.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    Options options;
    describe(printer, options);

    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), jobTitle.constData(),
                                  options.count(), options.options());
    if (job == 0) {
        return lastRefusal(queue);
    }
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, jobTitle.constData(),
                          CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE) {
        const QString refusal = lastRefusal(queue);
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
        return refusal;
    }
    const bool written =
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), static_cast<size_t>(pdf.size())) ==
        HTTP_STATUS_CONTINUE;
    // Finished in every case: the answer to a document cut short tells why.
    const bool finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) == IPP_STATUS_OK;
    if (written && finished) {
        return QString();
    }
    const QString refusal = lastRefusal(queue);
    cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
    return refusal;
}

} // namespace CupsQueue
