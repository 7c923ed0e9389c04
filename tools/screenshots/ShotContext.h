#pragma once

#include "common/Services.h"

#include <QDir>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

class QWidget;

// What every screenshot function gets: services for the real windows (a data
// folder of its own seeded with the shipped files, message boxes answered
// Ok / Yes, shell opens recorded, report questions given up), and saving with
// a check for clipped text.
class ShotContext {
public:
    explicit ShotContext(const QDir& out);
    ~ShotContext();

    Services& services() { return *m_services; }
    QString dataPath() const { return m_data.path(); }

    // Lays the window out, grabs it into <out>/<name>.png and reports text
    // that does not fit its widget or widgets that overlap.
    void save(QWidget* window, const QString& name);

    // While a modal loop runs, every modal window is accepted at once.
    void acceptModalWindows(bool on);

    const QStringList& problems() const { return m_problems; }

private:
    void check(QWidget* window, const QString& shot);

    QDir m_out;
    QTemporaryDir m_data;
    std::unique_ptr<MessageSeam> m_messages;
    Clock m_clock;
    std::unique_ptr<Services> m_services;
    QList<QUrl> m_opened;
    QStringList m_problems;
    bool m_acceptModal = false;
};

// One function per window; each builds its window(s) and calls save().
using ShotFunction = void (*)(ShotContext&);

struct Shot {
    const char* name;
    ShotFunction take;
};
