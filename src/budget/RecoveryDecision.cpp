#include "budget/RecoveryDecision.h"

namespace RecoveryDecision {

Action decide(const QByteArray& copy, const State& state) {
    const FileContent& willHold = state.handedOver ? *state.handedOver : state.onDisk;
    if (state.saved && copy == *state.saved) {
        // Changed back to what is saved: an older copy would offer changes
        // the user has taken back.
        return willHold ? Action::Remove : Action::Nothing;
    }
    return willHold == copy ? Action::Nothing : Action::Write;
}

} // namespace RecoveryDecision
