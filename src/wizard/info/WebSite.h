#pragma once

#include <QString>

// The product web site as written on the link labels. What a click opens is
// the links file's entry, which may differ.
namespace WebSite {
inline QString address() {
    return QStringLiteral("www.fiscora.example");
}
} // namespace WebSite
