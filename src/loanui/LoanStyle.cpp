/*
 * Builds the pieces shared by the loan windows: the window itself, its intro panel, headings,
 * framed groups of caption and value rows, footer strips with their buttons, and the solved-field
 * arrow. setUpWindow fixes the window at its designed size and attaches a GrowToFit filter. On
 * every show or layout request, that filter resets the window to the designed size and widens it
 * while any visible caption or button text still lacks room. setDesignedSize finds the filter by
 * its object name to change the size it starts from. The builders return widgets already parented
 * and styled, and callers place them in the column that setUpWindow returns.
 */
#include "loanui/LoanStyle.h"

#include "ui/Captions.h"
#include "ui/StripButton.h"
#include "ui/TextRoom.h"
#include "ui/WheelGuard.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace LoanStyle {

namespace {

// How many pixels the widest caption or button text lacks: none in English,
// some in a language whose texts are longer.
int textShortfall(const QWidget* window) {
    // Only visible widgets count, so a hidden button adds nothing until it is shown and the layout
    // request that follows refits the window.
    int most = 0;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible()) {
            most = std::max(most, TextRoom::shortfall(widget));
        }
    }
    return most;
}

// Keeps a window at its designed size unless its texts need more, as a
// language longer than English does: the window then grows, when shown or
// when a button appears, until every caption and button text fits.
class GrowToFit : public QObject {
public:
    // Parented to the window, the filter is deleted with it, and it watches only that window's own
    // events.
    GrowToFit(QWidget* window, QSize designed) : QObject(window), m_designed(designed) {
        setObjectName(QString::fromLatin1(kName));
        window->installEventFilter(this);
    }

    // The object name that setDesignedSize searches for among the window's direct children.
    static constexpr const char* kName = "growtofit";

    // Refits at once instead of waiting for the next show or layout request.
    void setDesigned(QWidget* window, QSize designed) {
        m_designed = designed;
        fit(window);
    }

    // Never consumes the event: returning false lets the window still handle Show and
    // LayoutRequest itself after the refit.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show && event->type() != QEvent::LayoutRequest) {
            return false;
        }
        fit(static_cast<QWidget*>(watched));
        return false;
    }

private:
    void fit(QWidget* window) const {
        // setUpWindow attaches the filter before it creates the layout, so events arriving earlier
        // find none and are skipped.
        if (window->layout() == nullptr) {
            return;
        }
        // Each fit starts again from the designed size, so the window can shrink back when texts
        // get shorter instead of keeping the width of an earlier fit.
        QSize size = m_designed;
        window->setFixedSize(size);
        // Activating the layout now places the children at the new size, so the shortfall is
        // measured against their real widths.
        window->layout()->activate();
        // A caption of fixed width does not grow with its window: give up
        // once growing no longer helps.
        for (int lacking = textShortfall(window), tries = 0; lacking > 0 && tries < 12; ++tries) {
            // Grows by the shortfall, but by at least 8 pixels, for at most 12 steps. Example:
            // with 3 pixels lacking, the window widens by 8. If the next measure shows 0, the loop
            // ends. If it still shows 3 or more, growing is not helping and the loop stops.
            size.rwidth() += std::max(lacking, 8);
            window->setFixedSize(size);
            window->layout()->activate();
            const int after = textShortfall(window);
            if (after >= lacking) {
                break;
            }
            lacking = after;
        }
    }

    QSize m_designed;
};

} // namespace

QVBoxLayout* setUpWindow(QDialog* window, const QString& objectName, const QString& caption,
                         QSize size) {
    window->setObjectName(objectName);
    window->setWindowTitle(caption);
    // Only a title bar, a system menu and a close button are asked for; no minimise or maximise
    // hints are set.
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setFont(HouseStyle::formFont());
    // The fixed size means the user cannot resize the window; only GrowToFit widens it.
    window->setFixedSize(size);
    new GrowToFit(window, size);
    auto* layout = new QVBoxLayout(window);
    // With no margins or spacing, the panels stacked in this column touch each other and the
    // window's edges.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QComboBox* makeChoiceList(const QString& name, const QStringList& items, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->addItems(items);
    list->setFixedHeight(kBoxHeight);
    keepWheelForScrolling(list);
    return list;
}

QLabel* addFigureRow(QGridLayout* rows, const QString& captionText, const QString& valueName,
                     QWidget* parent, QLabel** captionOut) {
    // The caption and value go on the row numbered rowCount(), below the rows already added, with
    // the caption in column 0 and the value in column 1.
    const int r = rows->rowCount();
    QLabel* caption = makeCaption(captionText, parent);
    QLabel* value = makeValueLabel(valueName, parent);
    Captions::readWith(caption, value);
    rows->addWidget(caption, r, 0);
    rows->addWidget(value, r, 1);
    // captionOut is optional; it receives the caption only when the caller passes a pointer.
    if (captionOut != nullptr) {
        *captionOut = caption;
    }
    return value;
}

void setDesignedSize(QDialog* window, QSize size) {
    // Only direct children are searched, so a filter belonging to a child dialog is never picked
    // up. A window without the filter just gets the fixed size.
    if (auto* grow = window->findChild<QObject*>(QString::fromLatin1(GrowToFit::kName),
                                                 Qt::FindDirectChildrenOnly)) {
        static_cast<GrowToFit*>(grow)->setDesigned(window, size);
    } else {
        window->setFixedSize(size);
    }
}

QWidget* makeIntroPanel(int height, const QStringList& lines, QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("Panel1"));
    // The caller fixes the panel's height, and the memo fills the panel inside the margins.
    panel->setFixedHeight(height);
    HouseStyle::setBackground(panel, HouseStyle::kHeaderBand);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 4, 4, 2);
    layout->addWidget(makeIntroMemo(QStringLiteral("memo1"), lines, panel));
    return panel;
}

QWidget* makeIntroMemo(const QString& objectName, const QStringList& lines, QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(objectName);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    // No focus and no text interaction keep the memo out of the tab order and stop its text from
    // being selected. With wrapping and scroll bars off, lines wider than the memo are cut off.
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setTextInteractionFlags(Qt::NoTextInteraction);
    memo->setFont(HouseStyle::formFont(true));
    memo->document()->setDocumentMargin(2);
    QPalette palette = memo->palette();
    // Base matches the panel's band, so the memo shows no box of its own.
    palette.setColor(QPalette::Base, HouseStyle::kHeaderBand);
    palette.setColor(QPalette::Text, Qt::yellow);
    memo->setPalette(palette);
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    TextRoom::fitBlock(memo);
    memo->setAccessibleName(QCoreApplication::translate("LoanStyle", "Introduction"));
    return memo;
}

QLabel* makeHeading(const QString& objectName, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(HouseStyle::formFont(true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    HouseStyle::setBackground(label, HouseStyle::kDarkPanel);
    // One pixel above and below the text gives the dark band a little height beyond the font.
    label->setContentsMargins(0, 1, 0, 1);
    return label;
}

QLabel* makeCaption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(HouseStyle::formFont(true));
    return label;
}

// rows is an out parameter: on return it points at the new grid layout, owned through the frame's
// layout, ready for addFigureRow.
QFrame* makeGroup(const QString& heading, QWidget* parent, QGridLayout*& rows) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(1, 1, 1, 3);
    layout->setSpacing(3);
    // The group's heading is made with an empty object name.
    layout->addWidget(makeHeading(QString(), heading, frame));
    rows = new QGridLayout;
    rows->setContentsMargins(6, 0, 6, 0);
    rows->setHorizontalSpacing(6);
    rows->setVerticalSpacing(2);
    layout->addLayout(rows);
    return frame;
}

QLabel* makeValueLabel(const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setFont(HouseStyle::formFont(true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kValueText);
    label->setPalette(palette);
    return label;
}

QPushButton* makeFooterButton(const QString& objectName, const QString& caption,
                              const QString& hint, QWidget* parent) {
    StripButtonLook look;
    look.font = HouseStyle::formFont(true);
    look.handCursor = false;
    look.returnPresses = true;
    QPushButton* button = makeStripButton(parent, objectName, caption, look);
    button->setToolTip(hint);
    return button;
}

namespace {

QWidget* makeFooterStrip(QWidget* parent) {
    auto* strip = new QWidget(parent);
    strip->setObjectName(QStringLiteral("panelfooter"));
    strip->setFixedHeight(28);
    HouseStyle::setBackground(strip, HouseStyle::kButtonStrip);
    return strip;
}

} // namespace

LoanFooter makeLoanFooter(const QString& exitCaption, QWidget* parent) {
    // Value-initialised, so every pointer starts null before the buttons are made.
    LoanFooter footer{};
    footer.strip = makeFooterStrip(parent);
    footer.exit =
        makeFooterButton(QStringLiteral("pbexit"), exitCaption,
                         QCoreApplication::translate("LoanStyle", "Save and Exit"), footer.strip);
    footer.report = makeFooterButton(
        QStringLiteral("pbamortise"), QCoreApplication::translate("LoanStyle", "Loan Report"),
        QCoreApplication::translate("LoanStyle", "Display amortisation of loan"), footer.strip);
    // Hidden from the start, Loan Report is left out of GrowToFit's text measurement until it is
    // shown.
    footer.report->hide();
    footer.clear = makeFooterButton(
        QStringLiteral("pbclear"), QCoreApplication::translate("LoanStyle", "Clear Values"),
        QCoreApplication::translate("LoanStyle", "Clear all values"), footer.strip);
    footer.clear->setIcon(footer.strip->style()->standardIcon(QStyle::SP_DialogResetButton));
    auto* layout = new QHBoxLayout(footer.strip);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(footer.exit);
    // The stretch pushes the report and clear buttons to the right edge, leaving the exit button
    // alone on the left.
    layout->addStretch(1);
    layout->addWidget(footer.report);
    layout->addWidget(footer.clear);
    return footer;
}

BackPrintFooter makeTwoButtonFooter(const FooterButtonText& back, const FooterButtonText& on,
                                    QWidget* parent) {
    BackPrintFooter footer{};
    footer.strip = makeFooterStrip(parent);
    footer.back = makeFooterButton(back.objectName, back.caption, back.hint, footer.strip);
    footer.print = makeFooterButton(on.objectName, on.caption, on.hint, footer.strip);
    auto* layout = new QHBoxLayout(footer.strip);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(footer.back);
    layout->addStretch(1);
    layout->addWidget(footer.print);
    return footer;
}

BackPrintFooter makeBackPrintFooter(const FooterButtonText& back, const FooterButtonText& print,
                                    QWidget* parent) {
    // Same strip and layout as the two-button footer; only the print button's icon is added.
    BackPrintFooter footer = makeTwoButtonFooter(back, print, parent);
    footer.print->setIcon(footer.strip->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    return footer;
}

QLabel* makeArrow(const QString& objectName, QWidget* parent) {
    auto* arrow = new QLabel(QStringLiteral("<"), parent);
    arrow->setObjectName(objectName);
    QFont font = HouseStyle::formFont(true);
    font.setPixelSize(16);
    arrow->setFont(font);
    QPalette palette = arrow->palette();
    palette.setColor(QPalette::WindowText, kArrow);
    arrow->setPalette(palette);
    arrow->setFixedWidth(14);
    // Read for what it marks, not as a "less than" sign.
    arrow->setAccessibleName(QCoreApplication::translate("LoanStyle", "Solved by Calculate"));
    // Keeps its place while hidden, so the boxes do not move when it appears.
    QSizePolicy policy = arrow->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    arrow->setSizePolicy(policy);
    arrow->hide();
    return arrow;
}

} // namespace LoanStyle
