#pragma once

#include "ui/ButtonOnlyDialog.h"

struct Services;

// The closing window, shown modally after the wizard's last page, created for
// one showing. "MORE TESTIMONIALS" opens W3, the red "Click Here !" W4.
class Tfrmfinal : public ButtonOnlyDialog {
    Q_OBJECT
public:
    Tfrmfinal(Services& services, const QString& web3, const QString& web4,
              QWidget* parent = nullptr);

public slots:
    void weblabel1Click();
    void weblabel2Click();
    void pbnextClick();

private:
    Services& m_services;
    QString m_web3, m_web4;
};
