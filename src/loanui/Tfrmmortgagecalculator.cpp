#include "loanui/Tfrmmortgagecalculator.h"

#include "common/Services.h"

Tfrmmortgagecalculator::Tfrmmortgagecalculator(Services& services, QWidget* parent) : QDialog(parent), m_services(services) {
    setObjectName(QStringLiteral("mortgagecalculator"));
    setWindowTitle(QStringLiteral("Loan / Mortgage Analysis"));
    resize(376, 480);
}
