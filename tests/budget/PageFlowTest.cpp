#include "budget/PageFlow.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using P = WizardPage;
using M = PageFlow::NextMove;
constexpr auto kNone = std::nullopt;

struct FlowCase {
    bool moved; // after Next on Savings moved the Summary page
    P page;
    int position;
    int guidance;
    bool previous, saveAndExit, print, moreInfo;
    M next;
    std::optional<P> after, before;
    bool opening = false; // the view before the first move: opening()
};

// Every page in both orders, and the first page before the first move; the
// step number is the position + 1.
const FlowCase kCases[] = {
    {false, P::BasicDetails, 0, 1, false, false, false, false, M::Reveal, P::AdditionalIncome,
     kNone, true},
    {false, P::BasicDetails, 0, 1, false, true, false, false, M::Reveal, P::AdditionalIncome,
     kNone},
    {false, P::AdditionalIncome, 1, 2, true, true, false, false, M::Reveal, P::RegularExpenses,
     P::BasicDetails},
    {false, P::RegularExpenses, 2, 3, true, true, false, false, M::Reveal, P::Summary,
     P::AdditionalIncome},
    {false, P::Summary, 3, 4, true, true, false, false, M::Reveal, P::LongTerm, P::RegularExpenses},
    {false, P::LongTerm, 4, 5, true, true, false, false, M::Reveal, P::Savings, P::Summary},
    {false, P::Savings, 5, 6, true, true, false, false, M::MoveSummary, P::Summary, P::LongTerm},
    {true, P::LongTerm, 3, 5, true, true, false, false, M::Reveal, P::Savings, P::RegularExpenses},
    {true, P::Savings, 4, 6, true, true, false, false, M::Reveal, P::Summary, P::LongTerm},
    {true, P::Summary, 5, 8, true, true, true, false, M::Reveal, P::NextStep, P::Savings},
    {true, P::NextStep, 6, 7, true, false, false, true, M::Finish, kNone, P::Summary},
};

class PageFlowTest : public ::testing::TestWithParam<FlowCase> {};

// A flow walked by Next from the first page until the case's page has been
// reached in the case's order (Long Term and Savings after the move are
// reached by going back, which changes nothing in the flow).
PageFlow walkedTo(const FlowCase& c) {
    PageFlow flow;
    P current = P::BasicDetails;
    const auto arrived = [&] {
        return flow.summaryMoved() == c.moved &&
               (current == c.page || flow.positionOf(c.page) < flow.positionOf(current));
    };
    while (!arrived()) {
        const std::optional<P> reached = flow.advance(current);
        if (!reached) {
            ADD_FAILURE() << "walked past the last page";
            break;
        }
        current = *reached;
    }
    return flow;
}

TEST_P(PageFlowTest, PositionViewAndMoves) {
    const FlowCase& c = GetParam();
    const PageFlow flow = walkedTo(c);
    EXPECT_EQ(flow.positionOf(c.page), c.position);
    EXPECT_EQ(flow.pageAt(c.position), c.page);
    const PageFlow::View view = c.opening ? flow.opening() : flow.view(c.page);
    EXPECT_EQ(view.step, c.position + 1);
    EXPECT_EQ(view.guidance, c.guidance);
    EXPECT_EQ(view.previous, c.previous);
    EXPECT_EQ(view.saveAndExit, c.saveAndExit);
    EXPECT_EQ(view.printReport, c.print);
    EXPECT_EQ(view.moreInfo, c.moreInfo);
    EXPECT_EQ(flow.next(c.page), c.next);
    EXPECT_EQ(flow.pageAfter(c.page), c.after);
    EXPECT_EQ(flow.pageBefore(c.page), c.before);
}

INSTANTIATE_TEST_SUITE_P(States, PageFlowTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    return std::string(info.param.opening ? "Opening"
                       : info.param.moved ? "Moved"
                                          : "First") +
           std::to_string(static_cast<int>(info.param.page));
});

TEST(PageFlow, OnlyPagesReachedByNextAreRevealedAndTheSummaryMovesOnce) {
    PageFlow flow;
    EXPECT_TRUE(flow.isRevealed(P::BasicDetails));
    EXPECT_FALSE(flow.isRevealed(P::AdditionalIncome));
    P current = P::BasicDetails;
    for (int i = 0; i < 5; ++i) {
        current = *flow.advance(current);
    }
    ASSERT_EQ(current, P::Savings);
    EXPECT_FALSE(flow.isRevealed(P::NextStep));
    // Back on Long Term and on again: Savings is already revealed, nothing moves.
    EXPECT_EQ(flow.advance(P::LongTerm), P::Savings);
    EXPECT_FALSE(flow.summaryMoved());
    EXPECT_EQ(flow.advance(P::Savings), P::Summary);
    EXPECT_TRUE(flow.summaryMoved());
    EXPECT_EQ(flow.advance(P::Savings), P::Summary);
    EXPECT_EQ(flow.positionOf(P::Summary), PageFlow::kSummaryMoved);
    EXPECT_EQ(flow.positionOf(P::NextStep), 6);
}

} // namespace
