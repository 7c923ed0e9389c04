#include "loanui/Tfrmmortgageamortisation.h"

#include "common/Services.h"

Tfrmmortgageamortisation::Tfrmmortgageamortisation(Services& services, QWidget* parent) : QDialog(parent), m_services(services) {
    setObjectName(QStringLiteral("mortgageamortisation"));
    setWindowTitle(QStringLiteral("Loan Report"));
    resize(620, 480);
}
