#pragma once

#include <QDialog>

// A modal window that is left only by one of its own buttons: Escape and the
// window manager's close do nothing.
class ButtonOnlyDialog : public QDialog {
    Q_OBJECT
public:
    explicit ButtonOnlyDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
