#pragma once

#include "budget/RecoveryDecision.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <optional>

class BudgetSheet;
class MessageSeam;
class QWidget;
struct BudgetDetails;

// Keeps the recovery copy of the budget beside the budget file while the
// budget differs from the saved one: brought up to date a moment after the
// last change, and now and then while changes go on. The copy is made from a
// timer, never while a key is being handled, and written to disk on a thread
// of its own, so that a slow disk never holds the window up. A copy that
// cannot be written is said once; the keeper tries again later.
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int kQuietMs = 2000;
    static constexpr int kLongestMs = 30000;

    RecoveryKeeper(const BudgetSheet& sheet, const BudgetDetails& details, MessageSeam& messages,
                   QWidget* window);
    ~RecoveryKeeper() override;

    // Keeps the copy at `path` from now on. `saved` is the budget as the
    // budget file holds it, as a copy's bytes; none when the budget is to be
    // taken as changed whatever it holds (it was restored from a copy). The
    // copy is the program's own file beside the budget file `budgetPath`: a
    // link in its place is replaced, and it has the budget file's permissions.
    void start(const QString& path, std::optional<QByteArray> saved,
               const QString& budgetPath = QString());
    // Writes no more copies, once those on their way are on disk.
    void stop();
    QString path() const { return m_path; }
    // How long after the last change, and after the first change not yet
    // copied, the copy is brought up to date.
    void setDelays(int quietMs, int longestMs);

    // What closing without saving would lose once the copy is brought up to
    // date now, on this thread; a copy that cannot be written is left for
    // the caller to tell.
    enum class Loss { Nothing, KeptInCopy, Changes };
    Loss bringUpToDate();
    // Removes the copy, once the budget file holds the budget. The reason
    // when it cannot, empty otherwise.
    QString remove();

public slots:
    // The budget has changed.
    void changed();

private:
    RecoveryDecision::State state() const;
    // The timer's work: the copy handed to the disk's thread.
    void copySoon();
    // Gives the disk's thread a copy to write, or no copy to remove the file.
    void handOver(RecoveryDecision::FileContent content);
    // What the disk's thread reports back.
    void stored(const RecoveryDecision::FileContent& content, const QString& error);
    // A copy could not be made or written: told once, tried again later.
    void failed(const QString& error);
    // Waits for the disk's thread and takes in what it reported.
    void settle();
    // bringUpToDate() once the disk's thread is done.
    Loss writeNow();
    void warnOnce(const QString& error);

    const BudgetSheet& m_sheet;
    const BudgetDetails& m_details;
    MessageSeam& m_messages;
    QWidget* m_window;
    QTimer m_quiet;
    QTimer m_longest;
    // One thread: the copies reach the disk in the order they were made.
    QThreadPool m_disk;
    bool m_started = false;
    bool m_warned = false;
    QString m_path;
    QString m_budgetPath;
    std::optional<QByteArray> m_saved;
    RecoveryDecision::FileContent m_onDisk;
    std::optional<RecoveryDecision::FileContent> m_handedOver;
    int m_onTheirWay = 0; // hand-overs the disk's thread has not reported yet
};
