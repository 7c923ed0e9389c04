#pragma once

#include "ui/ButtonOnlyDialog.h"

struct Services;

// "The Importance of Timing": opened from the wizard's last page, modal,
// created for one showing. Its link opens the links file's W2.
class Tfrmcaution : public ButtonOnlyDialog {
    Q_OBJECT
public:
    Tfrmcaution(Services& services, const QString& web2, QWidget* parent = nullptr);

public slots:
    void weblabelClick();
    void pbnextClick();

private:
    Services& m_services;
    QString m_web2;
};
