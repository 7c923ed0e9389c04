#pragma once

#include <array>
#include <optional>

// The seven pages of the budget wizard, named by what they hold.
enum class WizardPage {
    BasicDetails,
    AdditionalIncome,
    RegularExpenses,
    Summary,
    LongTerm,
    Savings,
    NextStep,
};

// The order of the wizard's pages and what each shows. The pages start in the
// order above; once, Next on Savings moves the Summary page behind Savings.
// A page's tab is shown once the user has moved on to it with Next.
class PageFlow {
public:
    static constexpr int kPageCount = 7;

    // What Next does after its checks, from the page that is current.
    enum class NextMove {
        Reveal,      // show and select the page at the next position
        MoveSummary, // move the Summary page behind Savings and select it
        Finish,      // the last page: the closing window, then the end
    };

    // What the window shows while a page is current.
    struct View {
        int step;         // the step number, 1 to 7
        int guidance;     // the guidance text, 1 to 8
        bool previous;    // "< Previous"
        bool saveAndExit; // "Save and Exit"
        bool printReport; // "Print Report"
        bool moreInfo;    // "More Information......"
    };

    PageFlow();

    WizardPage pageAt(int position) const;
    int positionOf(WizardPage page) const;
    bool summaryMoved() const { return positionOf(WizardPage::Summary) == kSummaryMoved; }
    bool isRevealed(WizardPage page) const;

    NextMove next(WizardPage current) const;
    // The page Next moves to; none on the last page.
    std::optional<WizardPage> pageAfter(WizardPage current) const;
    // The nearest earlier page whose tab is shown; none on the first page.
    std::optional<WizardPage> pageBefore(WizardPage current) const;
    View view(WizardPage current) const;
    // What the window shows before the user first moves: the first page
    // without "Save and Exit", which appears with the first move.
    View opening() const;

    // Carries out Next's move (after its checks) and answers the page it reaches.
    std::optional<WizardPage> advance(WizardPage current);

    // Where the Summary page stands before and after its one move.
    static constexpr int kSummaryFirst = 3;
    static constexpr int kSummaryMoved = 5;

private:
    std::array<WizardPage, kPageCount> m_order;
    std::array<bool, kPageCount> m_revealed{};
};
