#pragma once

#include <QString>
#include <QStringList>

// Where the installed parts lie relative to the running executable, so that
// an installation works under any prefix and a build tree works as built.
namespace InstallLayout {

// Where the shipped data files of this executable may be, in the order to
// try: a `data` folder beside it (a build tree links the source tree's there),
// then share/dawnpath of its installation. The folders need not exist.
QStringList dataCandidates();

// Where the translations of the program's texts may be, in the order to try:
// a `translations` folder beside it (a build tree makes them there), then
// share/dawnpath/translations of its installation.
QStringList translationCandidates();

// Where a helper program of this executable may be, in the order to try:
// beside it (a build tree, a portable copy), then the installed libexec folder.
QStringList helperCandidates(const QString& name);

} // namespace InstallLayout
