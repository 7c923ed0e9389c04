/*
 * Drives RecoveryDecision::decide through a table of cases. Each case gives the bytes a recovery
 * copy would now hold, the bytes last saved, the recovery file on disk and any write or removal
 * already handed over. The decision must leave the file offering exactly the unsaved changes. A
 * handover still on its way is judged ahead of what is on disk, so "changed back, removal on its
 * way" needs nothing more.
 */
#include "budget/RecoveryDecision.h"

#include <gtest/gtest.h>

namespace {

using RecoveryDecision::Action;
using RecoveryDecision::FileContent;

const QByteArray kSaved = "saved";
const QByteArray kChanged = "changed";
const QByteArray kOlder = "older";
// A default FileContent stands for no recovery file, both on disk and as a removal that has been
// handed over.
const FileContent kNoCopy;

struct Case {
    const char* name;
    QByteArray copy;
    // Empty when the budget was restored and not yet saved, which makes even unchanged bytes count
    // as changed.
    std::optional<QByteArray> saved;
    FileContent onDisk;
    // Empty when nothing is on its way; kNoCopy when a removal is; other content when a write of
    // that content is.
    std::optional<FileContent> handedOver;
    Action action;
};

TEST(RecoveryDecision, KeepsTheFileOfferingExactlyTheChangesNotSaved) {
    const Case cases[] = {
        {"unchanged, no copy", kSaved, kSaved, kNoCopy, std::nullopt, Action::Nothing},
        {"changed back, copy on disk", kSaved, kSaved, kChanged, std::nullopt, Action::Remove},
        {"changed back, copy on its way", kSaved, kSaved, kNoCopy, kChanged, Action::Remove},
        {"changed back, removal on its way", kSaved, kSaved, kChanged, kNoCopy, Action::Nothing},
        {"changed, no copy", kChanged, kSaved, kNoCopy, std::nullopt, Action::Write},
        {"changed, copy on disk", kChanged, kSaved, kChanged, std::nullopt, Action::Nothing},
        {"changed, older copy on disk", kChanged, kSaved, kOlder, std::nullopt, Action::Write},
        {"changed, copy on its way", kChanged, kSaved, kOlder, kChanged, Action::Nothing},
        {"changed, older copy on its way", kChanged, kSaved, kChanged, kOlder, Action::Write},
        {"changed, removal on its way", kChanged, kSaved, kChanged, kNoCopy, Action::Write},
        // A restored budget counts as changed even when it is the saved one.
        {"restored, no copy", kSaved, std::nullopt, kNoCopy, std::nullopt, Action::Write},
        {"restored, copy on disk", kSaved, std::nullopt, kSaved, std::nullopt, Action::Nothing},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RecoveryDecision::decide(c.copy, {c.saved, c.onDisk, c.handedOver}), c.action)
            << c.name;
    }
}

} // namespace
