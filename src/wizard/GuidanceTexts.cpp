#include "wizard/GuidanceTexts.h"

#include <array>

namespace GuidanceTexts {

namespace {

QStringList make(std::initializer_list<const char*> lines) {
    QStringList out;
    for (const char* line : lines) {
        out << QString::fromUtf8(line);
    }
    return out;
}

} // namespace

const QStringList& lines(int index) {
    static const std::array<QStringList, kCount> texts = {
        make({"There are 7 simple steps.", "", "Enter Basic Income details, followed by ",
              "Regular and Long Term Expenses and ", "then finally Savings details.", "",
              "Your budget may include income from two ", "people. Select the 'Partner's Details' ",
              "button to include a second person's ", "income."}),
        make({"If you regularly receive any Additional ",
              "Income, enter the Amount and How Often it ",
              "occurs. If the amount varies, enter a lower ", "rather than a higher estimate.", "",
              "Add any extras in the spaces provided at ", "the end of each category."}),
        make({"Choose from the list of Regular Expenses ", "below. Enter the Amount and How Often ",
              "these expenses occur.", "", "If the amount varies, enter a higher rather ",
              "than a lower estimate.", "", "Add any extras in the spaces provided at ",
              "the end of each category."}),
        make({"The graph below shows a summary of all ",
              "your expenses entered so far, displaying ", "a dissection of expenses by category.",
              "", "This summary will be displayed again ",
              "after additional information is added."}),
        make({"Long Term expenses do not occur every ", "year but a realistic budget must include ",
              "them.", "", "Although we have assumed an average ",
              "life span for each item, you can edit them ", "as required.", "",
              "Use the blank line at the end of each ", "category for any additional entries. "}),
        make({"Maybe you have plans to put money aside ", "for a special event like an Overseas ",
              "Holiday, or would like to be prepared for ", "an unpredictable event like your car ",
              "breaking down.", "", "Enter a 'per pay' amount that you would ",
              "like to save for each of them.", "Use the blank lines to add any others ",
              "specific to you."}),
        make({"You have now generated a standard 'two ", "dimensional' budget. Once you have ",
              "balanced your expenses against your ", "income, you know that you have the ability ",
              "to make ends meet.", "", "You have completed your 'Dawnpath' ",
              "towards gaining financial control."}),
        make({"The graph below shows a summary of all ", "expenses, long term and savings entries ",
              "giving a dissection by category.", "", "Click on the 'Print Summary Report' button ",
              "below to print this graph with a summary of ", "each individual entry."}),
    };
    return texts.at(static_cast<std::size_t>(index));
}

} // namespace GuidanceTexts
