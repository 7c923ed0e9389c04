#pragma once

#include <QString>
#include <functional>

class QWidget;

// The files a window asks the user to choose through the platform's file
// dialog, kept apart so tests can answer. The program fills it with the
// platform's dialog (ui/PlatformFilePrompts.h).
struct FilePrompts {
    // A file to open: the dialog's caption, the folder it starts in and its
    // filter ("Statements (*.csv *.ofx)"); empty when the user gives up.
    std::function<QString(QWidget* parent, const QString& caption, const QString& folder,
                          const QString& filter)>
        openFileName;

    // Every question given up: no file.
    static FilePrompts unanswered() {
        return {[](QWidget*, const QString&, const QString&, const QString&) { return QString(); }};
    }
};
