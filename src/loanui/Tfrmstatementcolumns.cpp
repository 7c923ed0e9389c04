/*
 * Lets the person say what each column of a header-less CSV statement holds, with one choice box
 * per column above a grid of the file's first records. The constructor builds the choice boxes
 * before the preview grid, because the grid takes its column count from the number of boxes. OK
 * turns the choices into a layout, checks a date format only when one is typed, and saves a preset
 * only when it is named. It accepts only when every step passes, and each failure shows its
 * message and puts the focus on the box to change. columns() and dateFormat() read the boxes
 * afresh, so they can be read after the dialog returns.
 */
#include "loanui/Tfrmstatementcolumns.h"

#include "common/Services.h"
#include "loanui/LoanStyle.h"
#include "statement/StatementDate.h"
#include "statement/StatementPresets.h"
#include "ui/Captions.h"
#include "ui/GridTabEnds.h"
#include "ui/WheelGuard.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// What a column may hold, in the order of CsvColumn.
QStringList meaningNames() {
    // columns() casts each box's index straight to CsvColumn, and the constructor sets each index
    // from `start` the same way, so a name out of its place would shift every meaning after it.
    const QStringList names{QCoreApplication::translate("Tfrmstatementcolumns", "Skip"),
                            QCoreApplication::translate("Tfrmstatementcolumns", "Date"),
                            QCoreApplication::translate("Tfrmstatementcolumns", "Description"),
                            QCoreApplication::translate("Tfrmstatementcolumns", "Amount"),
                            QCoreApplication::translate("Tfrmstatementcolumns", "Debit"),
                            QCoreApplication::translate("Tfrmstatementcolumns", "Credit"),
                            QCoreApplication::translate("Tfrmstatementcolumns", "Balance")};
    return names;
}

// Enough of a field to know it by.
QString sample(const QString& text) {
    // Runs of whitespace are collapsed first; a field longer than 18 characters keeps its first 17
    // and an ellipsis, so a 25-character description still shows as 18.
    constexpr int kLongest = 18;
    const QString t = text.simplified();
    return t.size() > kLongest ? t.left(kLongest - 1) + QChar(0x2026) : t;
}

// Two caption-and-box pairs share a grid row, so box i goes in row i / 2, in grid columns 0 and 1
// or 2 and 3.
constexpr int kChoicesPerRow = 2;

} // namespace

Tfrmstatementcolumns::Tfrmstatementcolumns(Services& services, const QString& fileName,
                                           const CsvPreview& preview,
                                           const std::vector<CsvColumn>& start,
                                           const QString& dateFormat,
                                           const QString& interestPattern, QWidget* parent)
    : QDialog(parent), m_services(services), m_preview(preview),
      m_interestPattern(interestPattern) {
    QVBoxLayout* layout = LoanStyle::setUpWindow(this, QStringLiteral("statementcolumns"),
                                                 tr("Columns of the Statement"), QSize(600, 470));
    layout->addWidget(LoanStyle::makeIntroPanel(
        48,
        {tr("\"%1\" has no line that names its columns.").arg(fileName),
         tr("Say what each column holds; the first lines of the file are below.")},
        this));

    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("locpanel"));
    HouseStyle::setBackground(page, HouseStyle::kPagePanel);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(6);

    // The width of the widest record, and a sample of each column from the
    // last record read, which is most likely a transaction.
    qsizetype count = qsizetype(start.size());
    // The count starts from the guess's size, so each guessed column keeps its box; a guess of 5
    // with records of 4 and 6 fields gives 6 boxes, and no record is wider than the grid.
    for (const QStringList& row : m_preview.rows) {
        count = std::max(count, row.size());
    }
    // With no records the samples are empty, and every caption shows only its column number.
    const QStringList samples = m_preview.rows.empty() ? QStringList() : m_preview.rows.back();
    // The choices must exist before the preview is built, since the grid's column count and,
    // later, its headings come from m_choices.
    column->addWidget(buildChoices(page, int(count), samples));
    column->addWidget(buildPreview(page), 1);

    QGridLayout* rows = nullptr;
    QFrame* reading = LoanStyle::makeGroup(tr("Reading the File"), page, rows);
    // The box starts with the given format; left empty, it is not checked on OK.
    m_eddateformat = new QLineEdit(dateFormat, reading);
    m_eddateformat->setObjectName(QStringLiteral("eddateformat"));
    m_eddateformat->setPlaceholderText(tr("day first, or a format such as MM/dd/yyyy"));
    m_edpreset = new QLineEdit(reading);
    m_edpreset->setObjectName(QStringLiteral("edpreset"));
    m_edpreset->setPlaceholderText(tr("a name such as your bank's, to use again"));
    // QT_TR_NOOP only marks the captions for translation; tr() translates them where each caption
    // is made.
    const std::pair<const char*, QLineEdit*> boxes[] = {
        {QT_TR_NOOP("Dates written as:"), m_eddateformat},
        {QT_TR_NOOP("Keep as the preset:"), m_edpreset}};
    for (const auto& [captionText, box] : boxes) {
        box->setFixedHeight(LoanStyle::kBoxHeight);
        QLabel* caption = LoanStyle::makeCaption(tr(captionText), reading);
        Captions::names(caption, box);
        // Each pair takes the next free row, so the date format sits above the preset name.
        const int r = rows->rowCount();
        rows->addWidget(caption, r, 0);
        rows->addWidget(box, r, 1);
    }
    rows->setColumnStretch(1, 1);
    column->addWidget(reading);
    layout->addWidget(page, 1);

    const LoanStyle::BackPrintFooter footer = LoanStyle::makeTwoButtonFooter(
        {QStringLiteral("pbcancel"), tr("Cancel"), tr("Leave the file unread")},
        {QStringLiteral("pbok"), tr("Use These Columns"), tr("Read the file with these columns")},
        this);
    m_pbcancel = footer.back;
    m_pbok = footer.print;
    connect(m_pbcancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pbok, &QPushButton::clicked, this, &Tfrmstatementcolumns::pbokClick);
    layout->addWidget(footer.strip);

    // A box past the end of `start` starts at index 0, Skip; a guess of 3 columns for 5 boxes
    // leaves columns 4 and 5 skipped. Each index is set before its box is connected, so the
    // headings are written once, below, not once per box.
    for (int i = 0; i < m_choices.size(); ++i) {
        const size_t at = size_t(i);
        m_choices[i]->setCurrentIndex(at < start.size() ? int(start[at]) : 0);
        connect(m_choices[i], &QComboBox::currentIndexChanged, this,
                &Tfrmstatementcolumns::showMeanings);
    }
    showMeanings();
    // Tab continues from the last column box, which buildChoices chained to the others, through
    // the grid, the two boxes, Cancel and OK; with no boxes the chain starts at the grid.
    QWidget* previous = m_choices.isEmpty() ? nullptr : m_choices.constLast();
    for (QWidget* next : std::initializer_list<QWidget*>{m_gridpreview, m_eddateformat, m_edpreset,
                                                         m_pbcancel, m_pbok}) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, next);
        }
        previous = next;
    }
    HouseStyle::frameKeyboardFocusIn(this);
    if (!m_choices.isEmpty()) {
        m_choices.constFirst()->setFocus();
    }
}

QWidget* Tfrmstatementcolumns::buildChoices(QWidget* parent, int count,
                                            const QStringList& samples) {
    QGridLayout* rows = nullptr;
    QFrame* group = LoanStyle::makeGroup(tr("What Each Column Holds"), parent, rows);
    for (int i = 0; i < count; ++i) {
        const QString seen = sample(samples.value(i));
        QLabel* caption =
            LoanStyle::makeCaption(seen.isEmpty() ? tr("Column %1:").arg(i + 1)
                                                  : tr("Column %1 (%2):").arg(i + 1).arg(seen),
                                   group);
        auto* choice = new QComboBox(group);
        choice->setObjectName(QStringLiteral("cbcolumn%1").arg(i + 1));
        choice->addItems(meaningNames());
        choice->setFixedHeight(LoanStyle::kBoxHeight);
        keepWheelForScrolling(choice);
        Captions::names(caption, choice);
        // Box 3, for example, lands in row 1 at grid columns 2 and 3; only columns 1 and 3
        // stretch, so the boxes widen and the captions do not.
        const int r = i / kChoicesPerRow;
        const int c = (i % kChoicesPerRow) * 2;
        rows->addWidget(caption, r, c);
        rows->addWidget(choice, r, c + 1);
        if (!m_choices.isEmpty()) {
            QWidget::setTabOrder(m_choices.constLast(), choice);
        }
        m_choices.append(choice);
    }
    rows->setColumnStretch(1, 1);
    rows->setColumnStretch(3, 1);
    return group;
}

QWidget* Tfrmstatementcolumns::buildPreview(QWidget* parent) {
    QGridLayout* rows = nullptr;
    QFrame* group = LoanStyle::makeGroup(tr("The File's First Lines"), parent, rows);
    // One row per previewed record and one column per box; a record shorter than the widest leaves
    // its last cells empty.
    m_gridpreview = new QTableWidget(int(m_preview.rows.size()), int(m_choices.size()), group);
    m_gridpreview->setObjectName(QStringLiteral("gridpreview"));
    m_gridpreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_gridpreview->setTabKeyNavigation(false);
    m_gridpreview->setWordWrap(false);
    m_gridpreview->verticalHeader()->setDefaultSectionSize(LoanStyle::kBoxHeight);
    letTabLeaveAtTheEnds(m_gridpreview);
    QStringList lines;
    for (size_t r = 0; r < m_preview.rows.size(); ++r) {
        const QStringList& fields = m_preview.rows[r];
        for (int c = 0; c < fields.size() && c < m_gridpreview->columnCount(); ++c) {
            m_gridpreview->setItem(int(r), c, new QTableWidgetItem(fields.at(c)));
        }
        // Each row's heading is the record's line in the file, taken from m_preview.lines, which
        // is indexed alongside rows.
        lines << tr("Line %1").arg(m_preview.lines[r]);
    }
    m_gridpreview->setVerticalHeaderLabels(lines);
    m_gridpreview->setAccessibleName(tr("The file's first lines"));
    rows->addWidget(m_gridpreview, 0, 0);
    return group;
}

// The preview's column headings say what each column is taken for.
void Tfrmstatementcolumns::showMeanings() {
    QStringList headings;
    for (int i = 0; i < m_choices.size(); ++i) {
        // Headings such as "2: Date" follow every box change, and the columns are resized to fit
        // the new words.
        headings << QStringLiteral("%1: %2").arg(i + 1).arg(m_choices[i]->currentText());
    }
    m_gridpreview->setHorizontalHeaderLabels(headings);
    m_gridpreview->resizeColumnsToContents();
}

std::vector<CsvColumn> Tfrmstatementcolumns::columns() const {
    std::vector<CsvColumn> out;
    // One meaning per box, in column order, each box's index cast to CsvColumn.
    for (const QComboBox* choice : m_choices) {
        out.push_back(static_cast<CsvColumn>(choice->currentIndex()));
    }
    return out;
}

QString Tfrmstatementcolumns::dateFormat() const {
    // Trimmed, so a box holding only spaces counts as empty.
    return m_eddateformat->text().trimmed();
}

void Tfrmstatementcolumns::pbokClick() {
    // CsvLayout::from decides whether the columns make a statement; without a layout its error is
    // shown and nothing further is checked.
    const CsvLayout::Made made = CsvLayout::from(columns());
    if (!made.layout) {
        m_services.messages.error(made.error, this);
        if (!m_choices.isEmpty()) {
            m_choices.constFirst()->setFocus();
        }
        return;
    }
    if (!dateFormat().isEmpty()) {
        // checkDateFormat returns empty text for a format it accepts.
        if (const QString problem = checkDateFormat(dateFormat()); !problem.isEmpty()) {
            m_services.messages.error(problem, this);
            m_eddateformat->setFocus();
            return;
        }
    }
    const QString name = m_edpreset->text().trimmed();
    if (!name.isEmpty()) {
        // The preset keeps the columns, the date format, even when empty, and the interest pattern
        // the dialog was given.
        const QString problem = StatementPresets::save(
            m_services.dataDir, {name, columns(), dateFormat(), m_interestPattern});
        if (!problem.isEmpty()) {
            m_services.messages.error(problem, this);
            m_edpreset->setFocus();
            return;
        }
        // Set only after a successful save, so savedPreset() stays empty when none was kept or
        // saving failed.
        m_saved = name;
    }
    accept();
}
