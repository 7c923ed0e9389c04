#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class DataDirectory;

// Hands a web address or a media file to the desktop; false when nothing on
// the desktop could open it. Replaced in tests by a recorder.
using ShellOpener = std::function<bool(const QUrl&)>;

namespace ShellTarget {

// A links-file web entry opens only as an http, https or mailto address; an
// entry without a scheme ("www.example.com", "example.com:8080") is an http
// address.
std::optional<QUrl> web(const QString& entry);

// What a links-file media entry comes to. Only a document, picture, sound or
// video (by its type) of the data directory, links resolved, that is no
// program is opened: the desktop would run a program or open any file of the
// machine it is handed.
struct Media {
    enum class Verdict { Open, Empty, Missing, Refused };
    Verdict verdict = Verdict::Empty;
    QUrl url; // the file to open, for Open
};

// A relative path is taken from the data directory.
Media media(const QString& entry, const DataDirectory& dataDir);

} // namespace ShellTarget
