/*
 * Supplies the two translatable passages of the timing window: a short introduction and a longer
 * plain-text body made of quotes, a newsletter note and six numbered points.
 */
#include "wizard/info/CautionTexts.h"

#include <QCoreApplication>

namespace CautionTexts {

// Both texts use the "CautionTexts" context, and Qt looks translations up by the exact source
// text, so any rewording leaves existing translations unused until they are redone.
QString introduction() {
    return QCoreApplication::translate(
        "CautionTexts",
        "A budget that balances over the year can still leave you short in a single week. "
        "When the rent, the car registration and the insurance all fall due before payday, "
        "the yearly totals cannot warn you. Fiscora Dawnpath Plus adds the timing: it places "
        "every bill and every pay on a calendar and shows, week by week, what is left.");
}

// Plain text whose parts are split by blank lines. The timing window sets it with setPlainText in
// a scrolling, read-only block, so any markup would show literally.
QString details() {
    return QCoreApplication::translate(
        "CautionTexts",
        "What our users say\n"
        "\n"
        "\"Our budget looked fine on paper, yet every quarter we were caught out. The timing "
        "calendar showed us why in five minutes.\"  - Priya, Geelong\n"
        "\n"
        "\"I run a small workshop. Knowing which weeks the big supplier accounts land means I "
        "no longer juggle the overdraft.\"  - Daniel, Newcastle\n"
        "\n"
        "Free newsletter\n"
        "\n"
        "Every month our newsletter brings one practical idea for getting ahead of your bills. "
        "Sign up on our web site; it costs nothing and you can leave at any time.\n"
        "\n"
        "Six things to know about money troubles and timing\n"
        "\n"
        "1. Most money troubles start with a bill that arrives before the pay that was meant "
        "to cover it.\n"
        "2. Quarterly and yearly bills are the easiest to forget and the hardest to meet at "
        "short notice.\n"
        "3. Putting a little aside every pay for the large bills turns a crisis into a "
        "routine payment.\n"
        "4. Late fees and overdraft interest are the price of poor timing, not of a poor "
        "budget.\n"
        "5. Moving a due date to the week after payday is often just a phone call away.\n"
        "6. A budget that shows when money comes and goes lets you see trouble weeks before "
        "it arrives.\n");
}

} // namespace CautionTexts
