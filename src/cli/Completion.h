#pragma once

#include "cli/CommandTable.h"

#include <QStringList>
#include <span>

namespace Cli {

// What may follow the words typed after the tool's name, for the shell's
// completion: command names, report names, option names or an option's
// choices. "@dir" or "@file" alone asks the shell for a folder or file name;
// nothing when any text will do.
QStringList completionWords(const QStringList& typed, std::span<const Command> commands);

} // namespace Cli
