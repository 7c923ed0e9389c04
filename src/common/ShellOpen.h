#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class DataDirectory;

// Hands a web address or a media file to the desktop; replaced in tests by a recorder.
using ShellOpener = std::function<void(const QUrl&)>;

namespace ShellTarget {

// A links-file web entry opens only as an http, https or mailto address; an
// entry without a scheme ("www.example.com") is an http address.
std::optional<QUrl> web(const QString& entry);

// A links-file media entry opens only as an existing-or-not local file; a
// relative path is taken from the data directory. Addresses are refused.
std::optional<QUrl> media(const QString& entry, const DataDirectory& dataDir);

} // namespace ShellTarget
