/*
 * Creates a parented push button, object-named from a Latin-1 name, with auto-default switched
 * off.
 */
#include "reports/PreviewButton.h"

#include <QPushButton>

QPushButton* previewButton(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}
