#pragma once

#include <QDialog>

// A modal window that Escape does not close: it is left by its own buttons
// or, unless a subclass refuses that too, by the window's close box.
class EscapeProofDialog : public QDialog {
    Q_OBJECT
public:
    explicit EscapeProofDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
