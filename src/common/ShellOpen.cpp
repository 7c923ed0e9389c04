#include "common/ShellOpen.h"

#include "common/DataDirectory.h"

namespace ShellTarget {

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

std::optional<QUrl> media(const QString& entry, const DataDirectory& dataDir) {
    const QString text = entry.trimmed();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    // "scheme:" forms (other than a Windows drive letter) are not files.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon > 1) {
        return std::nullopt;
    }
    return QUrl::fromLocalFile(dataDir.resolve(text));
}

} // namespace ShellTarget
