#pragma once

#include <QLibrary>
#include <QString>

// A library loaded on first use rather than linked, kept loaded until the
// program ends, and the symbols taken from it.
class LoadedLibrary {
public:
    LoadedLibrary(const QString& name, int version) : m_library(name, version) {
        if (!m_library.load()) {
            m_error = m_library.errorString();
        }
    }

    // Points `into` at the symbol `name`, or leaves it null when the library
    // or the symbol is missing.
    template <typename Symbol> void resolve(const char* name, Symbol*& into) {
        into = m_error.isEmpty() ? reinterpret_cast<Symbol*>(m_library.resolve(name)) : nullptr;
        if (into == nullptr && m_error.isEmpty()) {
            m_error = m_library.errorString();
        }
    }

    // Why the library or its first missing symbol could not be had; empty
    // when everything asked for was found.
    QString error() const { return m_error; }

private:
    QLibrary m_library;
    QString m_error;
};
