#pragma once

#include <QByteArray>
#include <optional>

// What the recovery copy's file needs so that it offers exactly the changes
// not yet saved: nothing while it holds them already (or while there are
// none and it holds no copy), removing once the budget is back to the saved
// one, writing otherwise.
namespace RecoveryDecision {

enum class Action { Nothing, Remove, Write };

// What the copy's file holds: a copy's bytes, or no copy.
using FileContent = std::optional<QByteArray>;

struct State {
    // The budget file's budget as a copy's bytes; none when the budget is to
    // be taken as changed whatever it holds (it was restored from a copy).
    std::optional<QByteArray> saved;
    // What the file holds as far as is known.
    FileContent onDisk;
    // What the file will hold once the disk's thread has done what it was
    // last handed over; none while nothing is on its way.
    std::optional<FileContent> handedOver;
};

// `copy` is the budget as it stands, as a copy's bytes.
Action decide(const QByteArray& copy, const State& state);

} // namespace RecoveryDecision
