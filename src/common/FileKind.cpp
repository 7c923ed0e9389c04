/*
 * Classifies a path with std::filesystem::status, which follows links, into the Kind values. It
 * also turns a kind into a translated phrase and a message for paths that are not regular files.
 */
#include "common/FileKind.h"

#include <QCoreApplication>
#include <QFile>
#include <filesystem>
#include <system_error>

namespace FileKind {

Kind of(const QString& path) {
    namespace fs = std::filesystem;
#ifdef Q_OS_WIN
    // On Windows the wide-character path is passed; elsewhere the name is encoded the way QFile
    // encodes file names.
    const fs::path native(path.toStdWString());
#else
    const fs::path native(QFile::encodeName(path).toStdString());
#endif
    // The error_code form throws nothing; on an error other than not-found, status gives type
    // none, which counts as Missing here.
    std::error_code error;
    switch (fs::status(native, error).type()) {
    case fs::file_type::not_found:
    case fs::file_type::none:
        return Kind::Missing;
    case fs::file_type::regular:
        return Kind::Regular;
    case fs::file_type::directory:
        return Kind::Directory;
    case fs::file_type::fifo:
        return Kind::Pipe;
    case fs::file_type::character:
        return Kind::CharacterDevice;
    case fs::file_type::block:
        return Kind::BlockDevice;
    case fs::file_type::socket:
        return Kind::Socket;
    default:
        // Covers unknown types and any type not listed above.
        return Kind::Other;
    }
}

QString describe(Kind kind) {
    switch (kind) {
    case Kind::Missing:
    case Kind::Regular:
        break;
    case Kind::Directory:
        return QCoreApplication::translate("FileKind", "a directory");
    case Kind::Pipe:
        return QCoreApplication::translate("FileKind", "a pipe");
    case Kind::CharacterDevice:
    case Kind::BlockDevice:
        return QCoreApplication::translate("FileKind", "a device");
    case Kind::Socket:
        return QCoreApplication::translate("FileKind", "a socket");
    case Kind::Other:
        return QCoreApplication::translate("FileKind", "something other than a file");
    }
    // Missing and Regular need no description, so both give an empty text.
    return QString();
}

QString notRegularMessage(const QString& path, Kind kind) {
    return QCoreApplication::translate("FileKind", "\"%1\" is not a regular file: it is %2.")
        .arg(path, describe(kind));
}

} // namespace FileKind
