#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The payment frequencies and their per-year factors. The first four are the
// pay frequencies; every pick list shows the names in this order.
namespace Frequency {

// All ten names, in order.
const QStringList& allNames();
// "Weekly", "Fortnightly", "4 Weekly", "Monthly".
const QStringList& payNames();

enum class List { Pay, All };

// The per-year factor of a name on the given list; the whole text must be
// equal, letter case included.
std::optional<int> factor(const QString& name, List list);

// The pay frequency whose name equals the text without regard to letter case,
// spelt as the list spells it.
std::optional<QString> matchPayFrequency(const QString& text);

} // namespace Frequency
