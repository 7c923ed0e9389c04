/*
 * Fills a FilePrompts with only its open-file prompt, which hands the call straight to Qt's static
 * file dialog.
 */
#include "ui/PlatformFilePrompts.h"

#include <QFileDialog>

FilePrompts platformFilePrompts() {
    FilePrompts prompts;
    prompts.openFileName = [](QWidget* parent, const QString& caption, const QString& folder,
                              const QString& filter) {
        return QFileDialog::getOpenFileName(parent, caption, folder, filter);
    };
    return prompts;
}
