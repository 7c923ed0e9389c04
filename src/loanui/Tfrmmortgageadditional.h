#pragma once

#include <QDialog>

struct Services;

// The "Additional Loan Features" window: created once at start-up, shown modally.
class Tfrmmortgageadditional : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmmortgageadditional(Services& services, QWidget* parent = nullptr);

private:
    Services& m_services;
};
