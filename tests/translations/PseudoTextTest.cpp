#include "PseudoText.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* source;
    const char16_t* pseudo;
};

// What must survive the marking: placeholders, accelerators, tags, entities
// and line breaks; everything else is marked and padded.
const Case kCases[] = {
    {"Text", u"[Ŧéxţ~~]"},
    {"&Next >", u"[&Néxţ >~~]"},
    {"Cash && Cards", u"[Çåšĥ && Çåŕðš~~~~~]"},
    {"%1 of %n payments", u"[%1 öf %n þåýméñţš~~~~~~]"},
    {"%L1 at 5%", u"[%L1 åţ 5%~~~]"},
    {"One\nTwo", u"[Öñé\nŦŵö~~~]"},
    {"<b>Total</b> &amp; more", u"<b>[Ŧöţåļ</b> &amp; möŕé~~~~~]"},
    // A long text's padding wraps as words do.
    {"Monthly repayments over the whole term",
     u"[Möñţĥļý ŕéþåýméñţš övéŕ ţĥé ŵĥöļé ţéŕm~~~~~~~~~~~~ ~~~~]"},
};

TEST(PseudoText, MarksTheTextAndKeepsWhatMustWork) {
    for (const Case& c : kCases) {
        EXPECT_EQ(pseudoText(QString::fromUtf8(c.source)), QString::fromUtf16(c.pseudo))
            << c.source;
    }
}

TEST(PseudoText, IsAtLeastFortyPercentLonger) {
    for (const char* source : {"A", "Loan Amount:", "Monthly repayments over the whole term"}) {
        const QString text = QString::fromUtf8(source);
        EXPECT_GE(pseudoText(text).size(), text.size() * 1.4) << source;
    }
}

} // namespace
