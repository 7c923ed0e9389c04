/*
 * Gives the wizard's eight guidance texts as lists of lines, translated when asked for. Each text
 * is written out as a list of source lines marked for translation. make() turns one list into a
 * QStringList through the translator, and lines() builds all eight and hands back the one at the
 * given index. Nothing is kept between calls, so a change of language shows at the next call.
 */
#include "wizard/GuidanceTexts.h"

#include <QCoreApplication>
#include <array>

namespace GuidanceTexts {

namespace {

// Translates each line on its own under the "GuidanceTexts" context, the same context the
// QT_TRANSLATE_NOOP marks use, so the strings the translation tools pick up are the ones looked up
// here. A translator therefore sees each line as a separate fragment, trailing space included.
QStringList make(std::initializer_list<const char*> lines) {
    QStringList out;
    // An empty source line becomes a null QString and skips the lookup; only the first character
    // is tested, so any line with text goes through translate().
    for (const char* line : lines) {
        // The empty lines between paragraphs are no text to translate.
        out << (*line == '\0' ? QString() : QCoreApplication::translate("GuidanceTexts", line));
    }
    return out;
}

} // namespace

// Made at each call, in the language of the moment.
QStringList lines(int index) {
    // QT_TRANSLATE_NOOP only marks a literal for extraction and yields it unchanged, so every
    // entry here is still source text until make() runs. The array holds kCount lists in the order
    // of the index, and all eight are translated at each call even though only one is returned.
    const std::array<QStringList, kCount> texts = {
        make({QT_TRANSLATE_NOOP("GuidanceTexts", "There are 7 simple steps."), "",
              QT_TRANSLATE_NOOP("GuidanceTexts", "Enter Basic Income details, followed by "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "Regular and Long Term Expenses and "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "then finally Savings details."), "",
              QT_TRANSLATE_NOOP("GuidanceTexts", "Your budget may include income from two "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "people. Select the 'Partner's Details' "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "button to include a second person's "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "income.")}),
        make({QT_TRANSLATE_NOOP("GuidanceTexts", "If you regularly receive any Additional "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "Income, enter the Amount and How Often it "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "occurs. If the amount varies, enter a lower "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "rather than a higher estimate."), "",
              QT_TRANSLATE_NOOP("GuidanceTexts", "Add any extras in the spaces provided at "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "the end of each category.")}),
        make({QT_TRANSLATE_NOOP("GuidanceTexts", "Choose from the list of Regular Expenses "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "below. Enter the Amount and How Often "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "these expenses occur."), "",
              QT_TRANSLATE_NOOP("GuidanceTexts", "If the amount varies, enter a higher rather "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "than a lower estimate."), "",
              QT_TRANSLATE_NOOP("GuidanceTexts", "Add any extras in the spaces provided at "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "the end of each category.")}),
        make({QT_TRANSLATE_NOOP("GuidanceTexts", "The graph below shows a summary of all "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "your expenses entered so far, displaying "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "a dissection of expenses by category."), "",
              QT_TRANSLATE_NOOP("GuidanceTexts", "This summary will be displayed again "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "after additional information is added.")}),
        make({QT_TRANSLATE_NOOP("GuidanceTexts", "Long Term expenses do not occur every "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "year but a realistic budget must include "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "them."), "",
              QT_TRANSLATE_NOOP("GuidanceTexts", "Although we have assumed an average "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "life span for each item, you can edit them "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "as required."), "",
              QT_TRANSLATE_NOOP("GuidanceTexts", "Use the blank line at the end of each "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "category for any additional entries. ")}),
        make({QT_TRANSLATE_NOOP("GuidanceTexts", "Maybe you have plans to put money aside "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "for a special event like an Overseas "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "Holiday, or would like to be prepared for "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "an unpredictable event like your car "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "breaking down."), "",
              QT_TRANSLATE_NOOP("GuidanceTexts", "Enter a 'per pay' amount that you would "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "like to save for each of them."),
              QT_TRANSLATE_NOOP("GuidanceTexts", "Use the blank lines to add any others "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "specific to you.")}),
        make({QT_TRANSLATE_NOOP("GuidanceTexts", "You have now generated a standard 'two "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "dimensional' budget. Once you have "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "balanced your expenses against your "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "income, you know that you have the ability "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "to make ends meet."), "",
              QT_TRANSLATE_NOOP("GuidanceTexts", "You have completed your 'Dawnpath' "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "towards gaining financial control.")}),
        make({QT_TRANSLATE_NOOP("GuidanceTexts", "The graph below shows a summary of all "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "expenses, long term and savings entries "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "giving a dissection by category."), "",
              QT_TRANSLATE_NOOP("GuidanceTexts", "Click on the 'Print Summary Report' button "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "below to print this graph with a summary of "),
              QT_TRANSLATE_NOOP("GuidanceTexts", "each individual entry.")}),
    };
    // at() checks the index: anything outside 0 to kCount - 1, such as 8, throws std::out_of_range
    // rather than reading past the array. The size_t cast turns a negative index such as -1 into a
    // huge value, which at() also refuses.
    return texts.at(static_cast<std::size_t>(index));
}

} // namespace GuidanceTexts
