// The wizard window's page control.
#include "ui/HouseStyle.h"
#include "wizard/BasicDetailsPage.h"
#include "wizard/NextStepPage.h"
#include "wizard/Tfrmmain.h"
#include "wizard/WizardLayout.h"

#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Tabs a little narrower than the platform's, so all seven bold captions fit
// the window's width.
class CompactTabs : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) {
            return 12;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

void Tfrmmain::buildPages() {
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setGeometry(WizardLayout::kPages);
    auto* tabStyle = new CompactTabs;
    tabStyle->setParent(m_pages->tabBar());
    m_pages->tabBar()->setStyle(tabStyle);
    m_pages->tabBar()->setFont(HouseStyle::sansSerif());
    m_pages->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab:hover { color: #00008C; }"));

    m_basic = new BasicDetailsPage;
    m_nextStep = new NextStepPage;
    m_sheets = {m_basic,
                createSectionPage(SectionId::Income, QStringLiteral("TabSheet2")),
                createSectionPage(SectionId::Expense, QStringLiteral("TabSheet3")),
                createSummaryPage(),
                createSectionPage(SectionId::LongTerm, QStringLiteral("TabSheet5")),
                createSectionPage(SectionId::Savings, QStringLiteral("TabSheet6")),
                m_nextStep};
    sheet(WizardPage::Summary)->setObjectName(QStringLiteral("TabSheet4"));
    const QStringList captions = {
        QStringLiteral("Basic Details"),    QStringLiteral("Additional Income"),
        QStringLiteral("Regular Expenses"), QStringLiteral("Summary"),
        QStringLiteral("Long Term "),       QStringLiteral("Savings"),
        QStringLiteral("The Next Step")};
    for (int i = 0; i < 7; ++i) {
        m_pages->addTab(m_sheets[static_cast<std::size_t>(i)], captions[i]);
    }
    connect(m_pages, &QTabWidget::currentChanged, this, &Tfrmmain::PageControl1Change);

    connect(m_basic, &BasicDetailsPage::edited, this, &Tfrmmain::syncDetails);
    connect(m_basic, &BasicDetailsPage::nameLeft, this, &Tfrmmain::dbfirstnameExit);
    connect(m_basic, &BasicDetailsPage::frequencyPicked, this, &Tfrmmain::cbfrequencyChange);
    connect(m_basic, &BasicDetailsPage::payLeft, this, &Tfrmmain::dbperpayExit);
    connect(m_basic, &BasicDetailsPage::partnerRequested, this, &Tfrmmain::pbadditionalClick);
    connect(m_nextStep, &NextStepPage::media2Clicked, this, &Tfrmmain::pbmedia2Click);
    connect(m_nextStep, &NextStepPage::media3Clicked, this, &Tfrmmain::pbmedia3Click);
}
