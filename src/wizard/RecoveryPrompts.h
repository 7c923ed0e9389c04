#pragma once

#include "wizard/RecoveryKeeper.h"

#include <QString>
#include <optional>

class QWidget;
struct Services;

// What the wizard asks and tells about the recovery copy and a failing save.
namespace RecoveryPrompts {

// At start-up, for the recovery copy at `path`: offers to restore it, and
// gives its path on Yes. A copy declined, or one that cannot be restored
// (reported), is set aside under a dated name rather than deleted.
std::optional<QString> offerCopy(Services& services, const QString& path, QWidget* window);

// The closing save failed with `error`: says what closing without saving
// loses and asks whether to close so.
bool closeWithoutSaving(Services& services, const QString& error, RecoveryKeeper::Loss loss,
                        const QString& copyPath, QWidget* window);

} // namespace RecoveryPrompts
