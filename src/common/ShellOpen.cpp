#include "common/ShellOpen.h"

#include "common/DataDirectory.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <algorithm>

namespace ShellTarget {

namespace {

bool executable(const QFileInfo& file) {
    constexpr auto anyExecute = QFileDevice::ExeOwner | QFileDevice::ExeUser |
                                QFileDevice::ExeGroup | QFileDevice::ExeOther;
    return file.isExecutable() || (file.permissions() & anyExecute);
}

// A document, picture, sound or video: what a media button is for. Whatever
// else the desktop would open in a program of its choice (a desktop entry, a
// script, an installer) could run something, execute bit or not.
bool isMedia(const QFileInfo& file) {
    static const QStringList kDocuments = {
        QStringLiteral("text/plain"),
        QStringLiteral("text/html"),
        QStringLiteral("application/pdf"),
        QStringLiteral("application/rtf"),
        QStringLiteral("text/rtf"),
        QStringLiteral("application/epub+zip"),
        QStringLiteral("application/msword"),
        QStringLiteral("application/vnd.ms-excel"),
        QStringLiteral("application/vnd.ms-powerpoint"),
    };
    static const QStringList kDocumentFamilies = {
        QStringLiteral("image/"), QStringLiteral("audio/"), QStringLiteral("video/"),
        QStringLiteral("application/vnd.oasis.opendocument."),
        QStringLiteral("application/vnd.openxmlformats-officedocument.")};
    const QString type = QMimeDatabase().mimeTypeForFile(file).name();
    return kDocuments.contains(type) ||
           std::any_of(kDocumentFamilies.cbegin(), kDocumentFamilies.cend(),
                       [&type](const QString& family) { return type.startsWith(family); });
}

// "example.com:8080" and "localhost:3000/x": a host and a port without a
// scheme, which QUrl takes for a scheme named as the host.
bool isHostAndPort(const QString& text) {
    static const QRegularExpression hostPort(
        QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?:[0-9]{1,5}(?:[/?#].*)?$"));
    return hostPort.match(text).hasMatch();
}

} // namespace

std::optional<QUrl> web(const QString& entry) {
    const QString text = entry.trimmed();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    QUrl url(text, QUrl::StrictMode);
    if (url.scheme().isEmpty() || isHostAndPort(text)) {
        url = QUrl(QStringLiteral("http://") + text, QUrl::StrictMode);
    }
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
                           scheme != QLatin1String("mailto"))) {
        return std::nullopt;
    }
    if (scheme != QLatin1String("mailto") && url.host().isEmpty()) {
        return std::nullopt;
    }
    return url;
}

Media media(const QString& entry, const DataDirectory& dataDir) {
    const QString text = entry.trimmed();
    if (text.isEmpty()) {
        return {Media::Verdict::Empty, {}};
    }
    // "scheme:" forms (other than a Windows drive letter) are not files.
    if (text.indexOf(QLatin1Char(':')) > 1) {
        return {Media::Verdict::Refused, {}};
    }
    const QFileInfo file(dataDir.resolve(text));
    if (!file.exists()) {
        const bool inside = dataDir.holds(file.absoluteFilePath());
        return {inside ? Media::Verdict::Missing : Media::Verdict::Refused, {}};
    }
    const QFileInfo target(file.canonicalFilePath());
    if (!target.isFile() || !dataDir.holds(target.filePath()) || executable(target) ||
        !isMedia(target)) {
        return {Media::Verdict::Refused, {}};
    }
    return {Media::Verdict::Open, QUrl::fromLocalFile(target.filePath())};
}

} // namespace ShellTarget
