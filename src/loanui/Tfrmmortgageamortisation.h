#pragma once

#include <QDialog>

struct Services;

// The "Loan Report" window: created once at start-up, shown modally.
class Tfrmmortgageamortisation : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmmortgageamortisation(Services& services, QWidget* parent = nullptr);

private:
    Services& m_services;
};
