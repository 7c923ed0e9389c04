/*
 * Tracks the wizard's page order and which page tabs are revealed. m_order holds the pages by
 * position, while m_revealed is indexed by the page's enum value, so reordering never moves a
 * reveal flag. advance() is the only method that changes state: the first Next on Savings rotates
 * Summary from position 3 to position 5, and each page reached is revealed. view() derives the
 * step, guidance and button flags from the current page's position.
 */
#include "budget/PageFlow.h"

#include <algorithm>

namespace {

// Relies on the enum values running from 0 to kPageCount - 1.
std::size_t slot(WizardPage page) {
    return static_cast<std::size_t>(page);
}

} // namespace

PageFlow::PageFlow()
    : m_order{WizardPage::BasicDetails, WizardPage::AdditionalIncome, WizardPage::RegularExpenses,
              WizardPage::Summary,      WizardPage::LongTerm,         WizardPage::Savings,
              WizardPage::NextStep} {
    m_revealed[slot(WizardPage::BasicDetails)] = true;
}

WizardPage PageFlow::pageAt(int position) const {
    return m_order.at(static_cast<std::size_t>(position));
}

int PageFlow::positionOf(WizardPage page) const {
    // Answers kPageCount for a page that is not in the order.
    return static_cast<int>(std::find(m_order.begin(), m_order.end(), page) - m_order.begin());
}

bool PageFlow::isRevealed(WizardPage page) const {
    return m_revealed[slot(page)];
}

PageFlow::NextMove PageFlow::next(WizardPage current) const {
    // After the move, Savings is at position 4 and Summary at 5, so Next on Savings falls through
    // to an ordinary Reveal of Summary.
    if (current == WizardPage::Savings && !summaryMoved()) {
        return NextMove::MoveSummary;
    }
    return positionOf(current) < kPageCount - 1 ? NextMove::Reveal : NextMove::Finish;
}

std::optional<WizardPage> PageFlow::pageAfter(WizardPage current) const {
    switch (next(current)) {
    case NextMove::MoveSummary:
        return WizardPage::Summary;
    case NextMove::Reveal:
        return pageAt(positionOf(current) + 1);
    case NextMove::Finish:
        break;
    }
    return std::nullopt;
}

std::optional<WizardPage> PageFlow::pageBefore(WizardPage current) const {
    // Walks back over positions and skips any page whose tab is still hidden.
    for (int position = positionOf(current) - 1; position >= 0; --position) {
        if (isRevealed(pageAt(position))) {
            return pageAt(position);
        }
    }
    return std::nullopt;
}

PageFlow::View PageFlow::view(WizardPage current) const {
    const int position = positionOf(current);
    View shown{};
    shown.step = position + 1;
    // Guidance texts 1 to 7 follow the pages; the moved Summary shows the 8th.
    shown.guidance = current == WizardPage::Summary && position != kSummaryFirst
                         ? 8
                         : static_cast<int>(current) + 1;
    shown.previous = position > 0;
    shown.saveAndExit = current != WizardPage::NextStep;
    shown.moreInfo = current == WizardPage::NextStep;
    shown.printReport = current == WizardPage::Summary && position == kSummaryMoved;
    return shown;
}

PageFlow::View PageFlow::opening() const {
    View shown = view(pageAt(0));
    shown.saveAndExit = false;
    return shown;
}

std::optional<WizardPage> PageFlow::advance(WizardPage current) {
    const std::optional<WizardPage> reached = pageAfter(current);
    if (next(current) == NextMove::MoveSummary) {
        // Rotating positions 3 to 5 turns Summary, LongTerm, Savings into LongTerm, Savings,
        // Summary.
        std::rotate(m_order.begin() + kSummaryFirst, m_order.begin() + kSummaryFirst + 1,
                    m_order.begin() + kSummaryMoved + 1);
    }
    // Revealing goes by page rather than position, so it holds whether or not the rotation just
    // happened.
    if (reached) {
        m_revealed[slot(*reached)] = true;
    }
    return reached;
}
