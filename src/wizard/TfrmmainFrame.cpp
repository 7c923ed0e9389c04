// The wizard window's frame: top band and page control.
#include "charts/PieChartView.h"
#include "ui/HouseStyle.h"
#include "wizard/BasicDetailsPage.h"
#include "wizard/GuidanceTexts.h"
#include "wizard/NextStepPage.h"
#include "wizard/Tfrmmain.h"
#include "wizard/WizardLayout.h"

#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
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

QRadioButton* viewButton(QWidget* band, const QString& name, const QString& caption,
                         const QRect& geometry) {
    auto* button = new QRadioButton(caption, band);
    button->setObjectName(name);
    button->setFont(HouseStyle::sansSerif());
    // Only the caption turns white: the style draws the dot in the text
    // colour, which would vanish on the white circle.
    QPalette palette = button->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    button->setPalette(palette);
    button->setGeometry(geometry);
    return button;
}

} // namespace

void Tfrmmain::buildBand() {
    auto* band = new QWidget(this);
    band->setObjectName(QStringLiteral("bandpanel"));
    band->setGeometry(WizardLayout::kBand);
    HouseStyle::setBackground(band, HouseStyle::headerBand);

    auto* badge = new QLabel(band);
    badge->setObjectName(QStringLiteral("Image1"));
    badge->setPixmap(HouseStyle::picture(QStringLiteral("stepband.png")));
    badge->setGeometry(8, 11, 96, 150);
    // The number sits on the badge's disc (centre 48,76 of the picture).
    m_step = new QLabel(band);
    m_step->setObjectName(QStringLiteral("lbstep"));
    m_step->setFont(HouseStyle::sansSerif(35));
    m_step->setAlignment(Qt::AlignCenter);
    HouseStyle::setTextColour(m_step, Qt::white);
    m_step->setGeometry(8 + 48 - 27, 11 + 76 - 27, 54, 54);

    for (int i = 0; i < GuidanceTexts::kCount; ++i) {
        auto* memo = new QPlainTextEdit(band);
        memo->setObjectName(QStringLiteral("Memo%1").arg(i + 1));
        memo->setReadOnly(true);
        memo->setFrameStyle(QFrame::NoFrame);
        memo->setFocusPolicy(Qt::NoFocus);
        memo->setTextInteractionFlags(Qt::NoTextInteraction);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setFont(HouseStyle::sansSerif());
        memo->document()->setDocumentMargin(0);
        QPalette palette = memo->palette();
        palette.setColor(QPalette::Base, HouseStyle::headerBand);
        palette.setColor(QPalette::Text, Qt::white);
        memo->setPalette(palette);
        memo->setPlainText(GuidanceTexts::lines(i).join(QLatin1Char('\n')));
        memo->setGeometry(112, 8, 256, 136);
        m_memos[static_cast<std::size_t>(i)] = memo;
    }

    m_moreInfo = new QPushButton(QStringLiteral("More Information......"), band);
    m_moreInfo->setObjectName(QStringLiteral("pbmoreinfo"));
    m_moreInfo->setFont(HouseStyle::sansSerif());
    HouseStyle::setTextColour(m_moreInfo, Qt::black);
    m_moreInfo->setCursor(Qt::PointingHandCursor);
    m_moreInfo->setAutoDefault(false);
    m_moreInfo->setGeometry(112, 144, 160, 24);
    connect(m_moreInfo, &QPushButton::clicked, this, &Tfrmmain::pbmoreinfoClick);

    m_incomeChart = createIncomeChart();
    m_incomeChart->setParent(band);
    m_incomeChart->setGeometry(WizardLayout::kWidth - 259 - 5, 3, 259, 145);
    m_comparison = viewButton(band, QStringLiteral("rbcomparison"),
                              QStringLiteral("Income Vs Expenses"), QRect(370, 151, 140, 18));
    m_remaining = viewButton(band, QStringLiteral("rbremaining"),
                             QStringLiteral("Income Remaining"), QRect(512, 151, 124, 18));
    m_remaining->setChecked(true);
    // A press on the view already chosen changes nothing and recalculates nothing.
    for (QRadioButton* view : {m_comparison, m_remaining}) {
        connect(view, &QRadioButton::toggled, this, [this](bool chosen) {
            if (chosen) {
                rbcomparisonClick();
            }
        });
    }
}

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
