#include "common/ShellOpen.h"

#include "common/DataDirectory.h"

#include <QFileInfo>

namespace ShellTarget {

namespace {

bool executable(const QFileInfo& file) {
    constexpr auto anyExecute = QFileDevice::ExeOwner | QFileDevice::ExeUser |
                                QFileDevice::ExeGroup | QFileDevice::ExeOther;
    return file.isExecutable() || (file.permissions() & anyExecute);
}

} // namespace

std::optional<QUrl> web(const QString& entry) {
    const QString text = entry.trimmed();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    QUrl url(text, QUrl::StrictMode);
    if (url.scheme().isEmpty()) {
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
    if (!target.isFile() || !dataDir.holds(target.filePath()) || executable(target)) {
        return {Media::Verdict::Refused, {}};
    }
    return {Media::Verdict::Open, QUrl::fromLocalFile(target.filePath())};
}

} // namespace ShellTarget
