/*
 * Installs at most one qtbase and one dawnpath translator for the locale, each from the first
 * folder in its list where loading succeeds.
 */
#include "app/Translations.h"

#include "common/InstallLayout.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void installTranslations(QCoreApplication& app, const QLocale& locale) {
    const auto install = [&](const QString& name, const QStringList& folders) {
        for (const QString& folder : folders) {
            auto* translator = new QTranslator(&app);
            // The file name is built from the name, "_" and the locale's parts, e.g.
            // dawnpath_de.qm. A translator that fails to load is deleted, not left on the app.
            if (translator->load(locale, name, QStringLiteral("_"), folder)) {
                QCoreApplication::installTranslator(translator);
                return;
            }
            delete translator;
        }
    };
    install(QStringLiteral("qtbase"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    install(QStringLiteral("dawnpath"), InstallLayout::translationCandidates());
}
