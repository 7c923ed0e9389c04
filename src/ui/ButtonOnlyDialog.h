#pragma once

#include "ui/EscapeProofDialog.h"

// A modal window that is left only by one of its own buttons: Escape and the
// window manager's close do nothing.
class ButtonOnlyDialog : public EscapeProofDialog {
    Q_OBJECT
public:
    explicit ButtonOnlyDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

protected:
    void closeEvent(QCloseEvent* event) override;
};
