#include "loanui/Tfrmmortgageadditional.h"

#include "common/Services.h"

Tfrmmortgageadditional::Tfrmmortgageadditional(Services& services, QWidget* parent) : QDialog(parent), m_services(services) {
    setObjectName(QStringLiteral("mortgageadditional"));
    setWindowTitle(QStringLiteral("Additional Loan Features"));
    resize(629, 460);
}
