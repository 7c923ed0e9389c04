#pragma once

class QCoreApplication;
class QLocale;

// Installs the program's translation for the user's language, and Qt's own
// for the texts Qt draws (standard buttons, file dialogs), when there is one.
// Without a translation the texts stay as written in the source.
void installTranslations(QCoreApplication& app, const QLocale& locale);
