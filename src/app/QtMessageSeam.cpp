/*
 * Shows a modal QMessageBox whose icon and title follow the message kind, then maps the clicked
 * button back to a MessageAnswer. Only two button layouts exist: OK alone, or Yes and No.
 */
#include "app/QtMessageSeam.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

MessageAnswer QtMessageSeam::show(MessageKind kind, const QString& text, MessageButtons buttons,
                                  QWidget* parent) {
    QMessageBox box(parent);
    switch (kind) {
    case MessageKind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(QCoreApplication::translate("QtMessageSeam", "Error"));
        break;
    case MessageKind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QCoreApplication::translate("QtMessageSeam", "Warning"));
        break;
    case MessageKind::Confirmation:
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(QCoreApplication::translate("QtMessageSeam", "Confirm"));
        break;
    case MessageKind::Information:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QCoreApplication::translate("QtMessageSeam", "Information"));
        break;
    case MessageKind::Plain:
        box.setIcon(QMessageBox::NoIcon);
        // applicationDisplayName falls back to the application name when none is set, so this is
        // the title runProgram gives the application.
        box.setWindowTitle(QApplication::applicationDisplayName());
        break;
    }
    // A text from a damaged file may hold NUL bytes, which would cut the
    // message short where it is drawn.
    box.setText(QString(text).replace(QChar(0), QChar::ReplacementCharacter));
    // With only OK, the answer is Ok however the box was closed.
    if (buttons == MessageButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return MessageAnswer::Ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // YesNoDefaultNo makes No the Enter default; every other Yes/No choice defaults to Yes.
    box.setDefaultButton(buttons == MessageButtons::YesNoDefaultNo ? QMessageBox::No
                                                                   : QMessageBox::Yes);
    // Escape or closing the window counts as No.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}
