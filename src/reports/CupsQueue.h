#pragma once

#include <QByteArray>
#include <QString>

class QPrinter;

// The printing service of CUPS, asked directly where Qt would not tell: whether
// it answers, and whether a printer's queue took a job.
namespace CupsQueue {

bool serviceAnswers();

// Hands `pdf` to the queue of the printer's printer as one job named `title`,
// with the printer's paper, orientation, copies, sides and the options of its
// set-up. Empty when the queue took the job; otherwise why it did not.
QString submit(const QPrinter& printer, const QString& title, const QByteArray& pdf);

} // namespace CupsQueue
