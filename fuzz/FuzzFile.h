#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// The readers take a path, so each input is written to one file in a private
// temporary directory first.
QString writeFuzzFile(const std::uint8_t* data, std::size_t size, const QString& name);
