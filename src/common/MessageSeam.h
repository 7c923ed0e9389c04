#pragma once

#include <QString>

class QWidget;

enum class MessageKind { Error, Warning, Confirmation, Information, Plain };
// Yes and No boxes answer No to Escape; the default button answers Return.
enum class MessageButtons { Ok, YesNo, YesNoDefaultNo };
enum class MessageAnswer { Ok, Yes, No };

// Every modal message box goes through here, so tests answer them instead of
// a person. The program's implementation shows a QMessageBox.
class MessageSeam {
public:
    virtual ~MessageSeam() = default;
    virtual MessageAnswer show(MessageKind kind, const QString& text, MessageButtons buttons,
                               QWidget* parent) = 0;

    MessageAnswer error(const QString& text, QWidget* parent = nullptr) {
        return show(MessageKind::Error, text, MessageButtons::Ok, parent);
    }
    MessageAnswer information(const QString& text, QWidget* parent = nullptr) {
        return show(MessageKind::Information, text, MessageButtons::Ok, parent);
    }
    MessageAnswer plain(const QString& text, QWidget* parent = nullptr) {
        return show(MessageKind::Plain, text, MessageButtons::Ok, parent);
    }
    bool askYesNo(MessageKind kind, const QString& text, QWidget* parent = nullptr) {
        return show(kind, text, MessageButtons::YesNo, parent) == MessageAnswer::Yes;
    }
    // For a question whose Yes destroys something.
    bool askYesNoDefaultNo(MessageKind kind, const QString& text, QWidget* parent = nullptr) {
        return show(kind, text, MessageButtons::YesNoDefaultNo, parent) == MessageAnswer::Yes;
    }
};
