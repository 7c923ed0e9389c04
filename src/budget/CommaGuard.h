#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The budget file has no quoting: a comma in any field but a line's last one
// would shift the fields after it, and a line end would split the line. When a
// budget holds such texts, the file starts with a line "Q,abc" naming three
// characters that none of its texts holds; they stand for comma, carriage
// return and line feed inside the fields. Readers that do not know the Q line
// skip it and still see every field in its place. Budgets without such texts
// are written with no Q line and no substitution at all.
namespace CommaGuard {

struct Substitutes {
    QChar comma;
    QChar carriageReturn;
    QChar lineFeed;
};

// Whether a line made of these fields needs the substitutes.
bool needed(const QStringList& nonFinalFields, const QString& finalField);

// Three characters that occur in none of the texts (Windows-1252 ones when
// possible); none only if the texts hold nearly every character there is.
std::optional<Substitutes> choose(const QStringList& texts);

QString markerLine(const Substitutes& subs);
// The substitutes named by a Q line; none when the line is no valid Q line.
std::optional<Substitutes> fromMarkerLine(QStringView line);

// A non-final field's comma becomes the comma substitute; line ends in any field.
QString encode(const QString& field, bool finalField, const Substitutes& subs);
QString decode(const QString& field, const Substitutes& subs);

} // namespace CommaGuard
