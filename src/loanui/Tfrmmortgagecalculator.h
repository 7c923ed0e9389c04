#pragma once

#include <QDialog>

struct Services;

// The "Loan / Mortgage Analysis" window: created once at start-up, shown modally.
class Tfrmmortgagecalculator : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmmortgagecalculator(Services& services, QWidget* parent = nullptr);

private:
    Services& m_services;
};
