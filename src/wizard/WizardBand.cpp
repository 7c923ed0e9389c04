/*
 * Builds the band across the top of the wizard window: the step badge with its number, a stack of
 * guidance memos of which show() leaves only the current page's visible, the "More
 * Information......" button, and the income pie with its two view buttons. The window sets the
 * band from the flow's view through show(), and redraws the pie through showTotals(), which reads
 * whichever view button is checked. When the user switches view, viewChosen is emitted once so the
 * window can send the totals again. placeViews() may stack the view buttons and shorten the chart
 * when translated captions are too wide for one row.
 */
#include "wizard/WizardBand.h"

#include "budget/Recalculation.h"
#include "charts/PieChartView.h"
#include "ui/HouseStyle.h"
#include "ui/StripButton.h"
#include "ui/TextRoom.h"
#include "wizard/WizardLayout.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Makes the memo for guidance text `index` and names it Memo1, Memo2 and so on. With no focus, no
// text interaction, no scroll bars and no wrapping, it behaves as a multi-line label, white on the
// band's colour. It starts at 112,8 with a size of 256x136, and TextRoom::fitBlock then adjusts it
// to its text.
QPlainTextEdit* guidanceMemo(QWidget* band, int index) {
    auto* memo = new QPlainTextEdit(band);
    memo->setObjectName(QStringLiteral("Memo%1").arg(index + 1));
    memo->setReadOnly(true);
    memo->setFrameStyle(QFrame::NoFrame);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setTextInteractionFlags(Qt::NoTextInteraction);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setFont(HouseStyle::sansSerif());
    // A zero margin puts the first line at the memo's top-left corner, level with the other text
    // on the band.
    memo->document()->setDocumentMargin(0);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, HouseStyle::kHeaderBand);
    palette.setColor(QPalette::Text, Qt::white);
    memo->setPalette(palette);
    memo->setPlainText(GuidanceTexts::lines(index).join(QLatin1Char('\n')));
    memo->setGeometry(112, 8, 256, 136);
    TextRoom::fitBlock(memo);
    memo->setAccessibleName(QCoreApplication::translate("WizardBand", "Guidance"));
    return memo;
}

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

// The band's geometry is set first, because the chart's position and placeViews() both work from
// width(), which is 640 once kBand applies.
WizardBand::WizardBand(const RegionalSettings& regional, QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("bandpanel"));
    setGeometry(WizardLayout::kBand);
    HouseStyle::setBackground(this, HouseStyle::kHeaderBand);

    auto* badge = new QLabel(this);
    badge->setObjectName(QStringLiteral("Image1"));
    badge->setPixmap(HouseStyle::picture(QStringLiteral("stepband.png")));
    badge->setGeometry(8, 11, 96, 150);
    // The number sits on the badge's disc (centre 48,76 of the picture).
    m_step = new QLabel(this);
    m_step->setObjectName(QStringLiteral("lbstep"));
    m_step->setFont(HouseStyle::sansSerif(35));
    m_step->setAlignment(Qt::AlignCenter);
    HouseStyle::setTextColour(m_step, Qt::white);
    // For example, the left edge is 8 + 48 - 27 = 29 and the top is 11 + 76 - 27 = 60. The 54x54
    // label is therefore centred on 56,87, which is the disc's centre shifted by the badge's
    // offset of 8,11.
    m_step->setGeometry(8 + 48 - 27, 11 + 76 - 27, 54, 54);

    // There is one memo per guidance text, in index order. show() matches memo i to guidance
    // number i + 1.
    for (int i = 0; i < GuidanceTexts::kCount; ++i) {
        m_memos[static_cast<std::size_t>(i)] = guidanceMemo(this, i);
    }

    StripButtonLook look;
    look.focusFrame = false;
    m_moreInfo =
        makeStripButton(this, QStringLiteral("pbmoreinfo"), tr("More Information......"), look);
    m_moreInfo->setGeometry(112, 144, 160, 24);
    TextRoom::widen(m_moreInfo);
    connect(m_moreInfo, &QPushButton::clicked, this, &WizardBand::moreInfoClicked);

    m_incomeChart = new PieChartView(PieChartView::incomeLook(), regional, this);
    // The chart is right-aligned with a 5-pixel margin. For example, x = 640 - 259 - 5 = 376.
    m_incomeChart->setGeometry(width() - 259 - 5, 3, 259, 145);
    m_comparison = viewButton(this, QStringLiteral("rbcomparison"), tr("Income Vs Expenses"),
                              QRect(370, 151, 140, 18));
    QRadioButton* remaining = viewButton(this, QStringLiteral("rbremaining"),
                                         tr("Income Remaining"), QRect(512, 151, 124, 18));
    // "Income Remaining" starts checked, so showTotals draws the Remaining view until the user
    // chooses the other one.
    remaining->setChecked(true);
    // This runs after the chart exists, because placeViews() may change the chart's height.
    placeViews(m_comparison, remaining);
    // A press on the view already chosen chooses nothing, so nothing is recalculated.
    for (QRadioButton* view : {m_comparison, remaining}) {
        // A switch toggles both buttons, one off and one on. Emitting only for the one turned on
        // gives a single viewChosen per switch.
        connect(view, &QRadioButton::toggled, this, [this](bool chosen) {
            if (chosen) {
                emit viewChosen();
            }
        });
    }
}

// With a band width of 640, right = 635. QRect::right() is left + width - 1, so "Income Remaining"
// at 512 with width 124 ends exactly at 635 and the row fits. If widening made it 150 wide, it
// would end at 661 and the buttons would stack. It would move to left 486, and "Income Vs
// Expenses" would end at row 150. At height 18 it would start at 133, and the chart, at y 3, would
// get 133 - 3 - 3 = 127 pixels.
void WizardBand::placeViews(QRadioButton* comparison, QRadioButton* remaining) {
    TextRoom::widenRow({comparison, remaining});
    // The views end 4 pixels short of the band's right edge.
    const int right = width() - 4 - 1;
    if (remaining->geometry().right() <= right) {
        return;
    }
    // Captions too long for one row stand one above the other at the
    // right edge, and the chart gives up the height of a row.
    QRect lower = remaining->geometry();
    lower.moveRight(right);
    remaining->setGeometry(lower);
    QRect upper = comparison->geometry();
    upper.moveRight(right);
    upper.moveBottom(lower.top() - 1);
    comparison->setGeometry(upper);
    m_incomeChart->setFixedHeight(upper.top() - 3 - m_incomeChart->y());
}

// Guidance numbers start at 1. A number of 0, or one above the memo count, hides every memo.
void WizardBand::show(const PageFlow::View& view) {
    m_step->setText(QString::number(view.step));
    m_step->setAccessibleName(tr("Step %1").arg(view.step));
    for (std::size_t i = 0; i < m_memos.size(); ++i) {
        m_memos[i]->setVisible(static_cast<int>(i) + 1 == view.guidance);
    }
    m_moreInfo->setVisible(view.moreInfo);
}

// The view follows the comparison button alone; any other state draws the Remaining view.
void WizardBand::showTotals(const YearlyTotals& totals) {
    const auto view = m_comparison->isChecked() ? PieSlices::IncomeView::Comparison
                                                : PieSlices::IncomeView::Remaining;
    m_incomeChart->setHeading(PieSlices::incomeHeading(view));
    m_incomeChart->setSlices(
        PieSlices::incomeSlices(totals.totalIncome(), totals.totalExpenses(), view));
}

void WizardBand::setNameLine(const QString& line) {
    m_incomeChart->setNameLine(line);
}
