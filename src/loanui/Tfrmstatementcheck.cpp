/*
 * Checks the interest charges on a loan's exported statement, and optionally an offset account's
 * statement, against the rates and settings the user enters. The constructor builds a left column
 * (the file rows, the rate grid, the settings and Check) and a right column (the verdict, the
 * charges grid, an explanation line, the balances and a difference chart), with a footer below.
 * Files come in through the Choose buttons or a drop, and both paths go through takeStatement.
 * takeStatement may apply a bank preset or open the column-mapping step, and it clears any earlier
 * answer. pbcheckClick reads the boxes, runs checkStatements, and passes a good result to
 * showAnswer. showAnswer keeps the result, tolerance and facts in members that reportContent and
 * printing read until clearAnswer resets them.
 */
#include "loanui/Tfrmstatementcheck.h"

#include "charts/DifferenceChart.h"
#include "common/Services.h"
#include "loanui/LoanGrid.h"
#include "loanui/LoanStyle.h"
#include "loanui/StatementChargeRows.h"
#include "loanui/StatementChargesModel.h"
#include "loanui/Tfrmstatementcolumns.h"
#include "statement/ColumnGuess.h"
#include "statement/ReplayTexts.h"
#include "statement/StatementCheck.h"
#include "statement/StatementReader.h"
#include "ui/Captions.h"
#include "ui/FocusMark.h"
#include "ui/GridTabEnds.h"
#include "ui/WheelGuard.h"

#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The least width of the left column; the constructor widens it only when the captions measure
// wider.
constexpr int kSettingsWidth = 340;
// The rate grid's first row count; its fixed height is worked out from it, and keepBlankRateRow
// adds rows beyond it that then scroll.
constexpr int kRateRows = 4;
// Rows of the CSV preview in the mapping step; enough to see past a few
// lines about the account.
constexpr int kPreviewRows = 12;

// The filter passed to the open-file prompt in chooseFile; the last entry lets any file be picked.
const QString kFilter = QCoreApplication::translate(
    "Tfrmstatementcheck", "Statements (*.csv *.txt *.tsv *.ofx *.qfx *.qif);;All files (*)");

// Every setting box gets the form's box height, so it lines up with the choice lists in the same
// grid.
QLineEdit* settingBox(const QString& name, const QString& placeholder, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setPlaceholderText(placeholder);
    box->setFixedHeight(LoanStyle::kBoxHeight);
    return box;
}

// A caption and its control on the next row of a group; the caption names
// `named`, the control itself unless it only holds the one named.
void addSetting(QGridLayout* rows, const QString& captionText, QWidget* control, QWidget* parent,
                QWidget* named = nullptr) {
    // For a file row, `named` is the read-only box inside the row widget, so the caption names
    // that box rather than the container.
    QLabel* caption = LoanStyle::makeCaption(captionText, parent);
    Captions::names(caption, named != nullptr ? named : control);
    // Each call appends at the grid's current row count, so the settings appear in the order they
    // are added.
    const int r = rows->rowCount();
    rows->addWidget(caption, r, 0);
    rows->addWidget(control, r, 1);
}

// A compact button of fixed size, two pixels taller than a box, so it does not stretch in its row.
QPushButton* smallButton(const QString& name, const QString& caption, const QString& hint,
                         QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setFont(HouseStyle::formFont(true));
    button->setFixedHeight(LoanStyle::kBoxHeight + 2);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

// A short axis label: the abbreviated month and a two-digit year, spelled in the regional locale.
QString chartLabel(QDate date, const RegionalSettings& regional) {
    return regional.locale().toString(date, QStringLiteral("MMM yy"));
}

// The chart in words: its title, how many charges agree, and each flagged one.
QString chartWords(const ReplayResult& result, const RegionalSettings& regional) {
    // Each charge counts once: flagged ones are listed as their short date and money difference,
    // and every other one counts as agreeing. For example, 10 charges with 2 flagged give "Within
    // tolerance: 8 charges. Flagged: " and the two entries joined by "; ".
    QStringList flagged;
    int agree = 0;
    for (const ReplayCharge& c : result.charges) {
        if (c.flagged) {
            flagged << regional.shortDate(c.date) + QLatin1Char(' ') +
                           ReplayTexts::money(c.difference(), regional);
        } else {
            ++agree;
        }
    }
    QString words = QCoreApplication::translate(
                        "Tfrmstatementcheck", "Difference per Charge. Within tolerance: %1 charges")
                        .arg(agree);
    // With nothing flagged the words end in ". Flagged: none" rather than in an empty list.
    words += flagged.isEmpty()
                 ? QCoreApplication::translate("Tfrmstatementcheck", ". Flagged: none")
                 : QCoreApplication::translate("Tfrmstatementcheck", ". Flagged: ") +
                       flagged.join(QCoreApplication::translate("Tfrmstatementcheck", "; "));
    return words;
}

} // namespace

// The charges model is parented to the dialog, so the dialog owns it.
Tfrmstatementcheck::Tfrmstatementcheck(Services& services, QWidget* parent)
    : EscapeProofDialog(parent), m_services(services),
      m_model(new StatementChargesModel(services.regional, this)) {
    QVBoxLayout* layout = LoanStyle::setUpWindow(this, QStringLiteral("statementcheck"),
                                                 tr("Check My Statement"), QSize(1060, 640));
    layout->addWidget(LoanStyle::makeIntroPanel(
        48,
        {tr("Choose your loan's statement and, if you have one, your offset "
            "account's, as your bank exports them (CSV, OFX or QIF), or drop the "
            "files here."),
         tr("Enter the loan's interest rate and each change of it, then click "
            "Check: each interest charge is set against what your terms give.")},
        this));

    // The page holds the two columns: the settings at a fixed width on the left, and the answer
    // taking all the stretch on the right.
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("locpanel"));
    HouseStyle::setBackground(page, HouseStyle::kPagePanel);
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(6, 6, 6, 6);
    columns->setSpacing(6);
    auto* left = new QVBoxLayout;
    left->setSpacing(5);
    left->addWidget(buildFilesGroup(page));
    left->addWidget(buildRatesGroup(page));
    left->addWidget(buildSettingsGroup(page));
    m_pbcheck = new QPushButton(tr("Check"), page);
    m_pbcheck->setObjectName(QStringLiteral("pbcheck"));
    m_pbcheck->setToolTip(tr("Replay the statements and check each interest charge"));
    m_pbcheck->setFont(HouseStyle::formFont(true));
    m_pbcheck->setDefault(true);
    connect(m_pbcheck, &QPushButton::clicked, this, &Tfrmstatementcheck::pbcheckClick);
    left->addWidget(m_pbcheck);
    left->addStretch(1);
    // The layout is set on the widget before measuring, because minimumSizeHint is taken from that
    // layout.
    auto* settings = new QWidget(page);
    settings->setLayout(left);
    // Wider only where the captions of a longer language need it.
    settings->setFixedWidth(std::max(kSettingsWidth, settings->minimumSizeHint().width()));
    left->setContentsMargins(0, 0, 0, 0);
    columns->addWidget(settings);
    columns->addWidget(buildAnswer(page), 1);
    layout->addWidget(page, 1);
    layout->addWidget(buildFooter());

    // The dialog itself takes drops; the file boxes refuse their own, so a drop on them falls
    // through to dropEvent here.
    setAcceptDrops(true);
    // This runs after every build step, because the tab chain refers to widgets that all of them
    // create.
    setTabOrder();
    HouseStyle::frameKeyboardFocusIn(this);
    // clearAnswer needs the model, the labels, the chart and the print button, so it can only run
    // once buildAnswer and buildFooter have made them. It also hides Print until there is an
    // answer.
    clearAnswer(tr("Choose your statements, enter the rate and click Check."));
}

Tfrmstatementcheck::~Tfrmstatementcheck() = default;

QWidget* Tfrmstatementcheck::buildFilesGroup(QWidget* parent) {
    QGridLayout* rows = nullptr;
    QFrame* group = LoanStyle::makeGroup(tr("Statements"), parent, rows);
    // The lambda writes the new box and button through its reference parameters, so the members
    // are set once it returns. It returns the row widget so the offset's row can be kept.
    const auto fileRow = [&](const QString& caption, const QString& boxName,
                             const QString& buttonName, QLineEdit*& box, QPushButton*& button) {
        auto* row = new QWidget(group);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(3);
        box = settingBox(boxName, tr("choose a file, or drop one here"), row);
        // The box only shows the chosen file's name, with the full path in its tooltip (see
        // showFile), so it cannot be typed into.
        box->setReadOnly(true);
        box->setAcceptDrops(false);
        button = smallButton(buttonName, tr("Choose..."), tr("Choose the statement file"), row);
        h->addWidget(box, 1);
        h->addWidget(button);
        addSetting(rows, caption, row, group, box);
        return row;
    };
    fileRow(tr("Loan:"), QStringLiteral("edloanfile"), QStringLiteral("pbloanfile"), m_edloanfile,
            m_pbloanfile);
    m_pbloanfile->setAccessibleName(tr("Choose the loan statement"));
    // The offset's row is kept so that dropEvent can test whether a drop landed on it, and so the
    // Remove button can join its layout.
    m_offsetRow = fileRow(tr("Offset:"), QStringLiteral("edoffsetfile"),
                          QStringLiteral("pboffsetfile"), m_edoffsetfile, m_pboffsetfile);
    m_pboffsetfile->setAccessibleName(tr("Choose the offset account's statement"));
    m_pbnooffset = smallButton(QStringLiteral("pbnooffset"), tr("Remove"),
                               tr("Check the loan without an offset account"), m_offsetRow);
    m_pbnooffset->setAccessibleName(tr("Remove the offset account's statement"));
    m_offsetRow->layout()->addWidget(m_pbnooffset);
    // Remove stays disabled until an offset file is taken; showFile turns it on and off from then
    // on.
    m_pbnooffset->setEnabled(false);
    connect(m_pbloanfile, &QPushButton::clicked, this, &Tfrmstatementcheck::pbloanfileClick);
    connect(m_pboffsetfile, &QPushButton::clicked, this, &Tfrmstatementcheck::pboffsetfileClick);
    connect(m_pbnooffset, &QPushButton::clicked, this, &Tfrmstatementcheck::pbnooffsetClick);

    // The list starts empty; loadPresets fills it at every showing, with "as the file names them"
    // always first.
    m_cbpreset = LoanStyle::makeChoiceList(QStringLiteral("cbpreset"), {}, group);
    m_cbpreset->setToolTip(tr("The columns kept for a bank whose CSV files do not "
                              "name them"));
    // loadPresets blocks this signal while it rebuilds the list, so only a choice made by the user
    // rewrites the files' columns and the pattern.
    connect(m_cbpreset, &QComboBox::currentIndexChanged, this, &Tfrmstatementcheck::cbpresetChange);
    addSetting(rows, tr("Bank's columns:"), m_cbpreset, group);
    rows->setColumnStretch(1, 1);
    return group;
}

QWidget* Tfrmstatementcheck::buildRatesGroup(QWidget* parent) {
    QGridLayout* rows = nullptr;
    QFrame* group = LoanStyle::makeGroup(tr("Interest Rates"), parent, rows);
    m_boxes.rate = settingBox(QStringLiteral("edrate"), tr("per cent a year"), group);
    m_boxes.rate->setToolTip(tr("The rate on the statement's first day, with up to "
                                "three decimals"));
    addSetting(rows, tr("Rate at the start (%):"), m_boxes.rate, group);

    // Two columns, the date a rate starts and the new rate, with kRateRows rows to begin with.
    m_boxes.rateChanges = new QTableWidget(kRateRows, 2, group);
    QTableWidget* grid = m_boxes.rateChanges;
    grid->setObjectName(QStringLiteral("gridrates"));
    grid->setHorizontalHeaderLabels({tr("From (date)"), tr("New Rate (%)")});
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->horizontalHeader()->setFont(HouseStyle::formFont(true));
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(LoanStyle::kBoxHeight);
    // The height fits the header and the first kRateRows rows: (4 + 1) box heights plus 4 pixels
    // for the frame.
    grid->setFixedHeight(LoanStyle::kBoxHeight * (kRateRows + 1) + 4);
    grid->setTabKeyNavigation(true);
    letTabLeaveAtTheEnds(grid);
    grid->setToolTip(tr("Each change of the rate: the day the new rate starts, and "
                        "the new rate"));
    // Any edit may fill the last row, so keepBlankRateRow checks each change and adds a fresh
    // blank row when needed.
    connect(grid, &QTableWidget::itemChanged, this, &Tfrmstatementcheck::keepBlankRateRow);
    QLabel* caption = LoanStyle::makeCaption(tr("Changes of the rate:"), group);
    Captions::names(caption, grid);
    const int r = rows->rowCount();
    // The caption and the grid each span both columns, one above the other, below the rate box.
    rows->addWidget(caption, r, 0, 1, 2);
    rows->addWidget(grid, r + 1, 0, 1, 2);
    rows->setColumnStretch(1, 1);
    return group;
}

QWidget* Tfrmstatementcheck::buildSettingsGroup(QWidget* parent) {
    QGridLayout* rows = nullptr;
    QFrame* group = LoanStyle::makeGroup(tr("Settings"), parent, rows);
    m_boxes.dayCount = LoanStyle::makeChoiceList(
        QStringLiteral("cbdaycount"), {tr("365 days"), tr("actual: 366 in a leap year")}, group);
    addSetting(rows, tr("Days in a year:"), m_boxes.dayCount, group);
    m_boxes.dating = LoanStyle::makeChoiceList(
        QStringLiteral("cbdating"), {tr("the last day they cover"), tr("the day after the period")},
        group);
    addSetting(rows, tr("Interest lines dated:"), m_boxes.dating, group);
    m_boxes.tolerance = settingBox(QStringLiteral("edtolerance"), tr("an amount"), group);
    // The tolerance box is filled with a default amount in the regional format, so a first check
    // can run without typing one.
    m_boxes.tolerance->setText(defaultToleranceText(m_services.regional));
    addSetting(rows, tr("Flag differences over:"), m_boxes.tolerance, group);
    // An empty box leaves the first day to the statement, as the placeholder says.
    m_boxes.from = settingBox(QStringLiteral("edfrom"), tr("the statement's own"), group);
    m_boxes.from->setToolTip(tr("The first day to replay; earlier lines are applied "
                                "before it"));
    addSetting(rows, tr("First day:"), m_boxes.from, group);
    m_boxes.opening = settingBox(QStringLiteral("edopening"), tr("from the statement"), group);
    m_boxes.opening->setToolTip(tr("What was owed before the loan statement's first "
                                   "line, when the statement shows no balances"));
    addSetting(rows, tr("Owed at the start:"), m_boxes.opening, group);
    m_boxes.offsetOpening =
        settingBox(QStringLiteral("edoffsetopening"), tr("from its statement"), group);
    m_boxes.offsetOpening->setToolTip(tr("What the offset account held before its "
                                         "statement's first line"));
    addSetting(rows, tr("Offset at the start:"), m_boxes.offsetOpening, group);
    m_boxes.pattern = settingBox(QStringLiteral("edpattern"),
                                 tr("\"interest\", but not offset or refund"), group);
    m_boxes.pattern->setToolTip(tr("A regular expression the descriptions of the "
                                   "interest lines match, in any case"));
    addSetting(rows, tr("Interest lines match:"), m_boxes.pattern, group);
    rows->setColumnStretch(1, 1);
    return group;
}

QWidget* Tfrmstatementcheck::buildAnswer(QWidget* parent) {
    auto* answer = new QWidget(parent);
    auto* column = new QVBoxLayout(answer);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    QLabel* heading = LoanStyle::makeHeading(QStringLiteral("lbchargesheading"),
                                             tr("Interest Charges against Your Terms"), answer);
    column->addWidget(heading);
    m_lbverdict = LoanStyle::makeValueLabel(QStringLiteral("lbverdict"), answer);
    QFont big = m_lbverdict->font();
    big.setPixelSize(14);
    m_lbverdict->setFont(big);
    m_lbverdict->setWordWrap(true);
    column->addWidget(m_lbverdict);

    m_gridcharges = new QTableView(answer);
    m_gridcharges->setObjectName(QStringLiteral("gridcharges"));
    m_gridcharges->setModel(m_model);
    // Nine column widths for the charges grid, as many as the totals row in reportContent has
    // cells.
    LoanGrid::setUp(m_gridcharges, {{70, 70, 34, 76, 76, 72, 76, 84, 104}, {5}});
    m_gridcharges->setSelectionMode(QAbstractItemView::SingleSelection);
    m_gridcharges->setAccessibleName(tr("Interest charges"));
    // The selection model exists only after setModel, so this connection must follow it. Moving
    // through the grid then refreshes the explanation line.
    connect(m_gridcharges->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &Tfrmstatementcheck::showExplanation);
    column->addWidget(m_gridcharges, 1);

    m_lbexplain = LoanStyle::makeValueLabel(QStringLiteral("lbexplain"), answer);
    m_lbexplain->setWordWrap(true);
    m_lbexplain->setMinimumHeight(16);
    column->addWidget(m_lbexplain);
    m_lbbalances = LoanStyle::makeValueLabel(QStringLiteral("lbbalances"), answer);
    m_lbbalances->setWordWrap(true);
    m_lbbalances->setMinimumHeight(30);
    m_lbbalances->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(m_lbbalances);

    // The chart has no parent here; the chart view that receives it takes ownership.
    m_chart = new DifferenceChart;
    m_chartView = new QChartView(m_chart, answer);
    m_chartView->setObjectName(QStringLiteral("chartdifference"));
    m_chartView->setFixedHeight(DifferenceChart::kSize.height());
    m_chartView->setFrameShape(QFrame::NoFrame);
    m_chartView->setRenderHint(QPainter::Antialiasing, false);
    m_chartView->setAccessibleName(m_chart->title());
    // The chart's spoken description follows its words whenever they change. The line after this
    // sets it once now, because no change has been signalled yet.
    connect(m_chart, &DifferenceChart::wordsChanged, m_chartView,
            [this] { m_chartView->setAccessibleDescription(m_chart->words()); });
    m_chartView->setAccessibleDescription(m_chart->words());
    // Tab focus lets a keyboard user reach the chart, and with it the description that reads it
    // out.
    m_chartView->setFocusPolicy(Qt::TabFocus);
    markKeyboardFocus(m_chartView, 2);
    column->addWidget(m_chartView);
    return answer;
}

QWidget* Tfrmstatementcheck::buildFooter() {
    const LoanStyle::BackPrintFooter footer = LoanStyle::makeBackPrintFooter(
        {QStringLiteral("pbexit"), tr("<< Back"), tr("Back to the loan")},
        {QStringLiteral("pbprint"), tr("Print"),
         tr("Print the charges and what they were checked against")},
        this);
    // Print is hidden by clearAnswer and shown only by showAnswer.
    m_pbexit = footer.back;
    m_pbprint = footer.print;
    connect(m_pbexit, &QPushButton::clicked, this, &Tfrmstatementcheck::pbexitClick);
    connect(m_pbprint, &QPushButton::clicked, this, &Tfrmstatementcheck::pbprintClick);
    return footer.strip;
}

void Tfrmstatementcheck::setTabOrder() {
    const QList<QWidget*> order{m_edloanfile,      m_pbloanfile,
                                m_edoffsetfile,    m_pboffsetfile,
                                m_pbnooffset,      m_cbpreset,
                                m_boxes.rate,      m_boxes.rateChanges,
                                m_boxes.dayCount,  m_boxes.dating,
                                m_boxes.tolerance, m_boxes.from,
                                m_boxes.opening,   m_boxes.offsetOpening,
                                m_boxes.pattern,   m_pbcheck,
                                m_gridcharges,     m_chartView,
                                m_pbexit,          m_pbprint};
    // Each widget is chained to the one before it, so Tab runs down the left column, then through
    // the answer and on to the footer.
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    }
}

void Tfrmstatementcheck::showEvent(QShowEvent* event) {
    // Only shows the program starts itself (show or exec) reload the presets and move focus. A
    // spontaneous show, such as a restore from minimised, does not.
    if (!event->spontaneous()) {
        FormShow();
    }
    EscapeProofDialog::showEvent(event);
}

void Tfrmstatementcheck::FormShow() {
    // The chosen preset is remembered by name, because the list is rebuilt from the saved presets
    // and the same one may sit at another index.
    const StatementPreset* chosen = currentPreset();
    loadPresets(chosen ? chosen->name : QString());
    // Without a loan file, the first thing to do is choose one; otherwise the rate is the next box
    // to fill.
    if (m_loan.path.isEmpty()) {
        m_pbloanfile->setFocus();
    } else {
        m_boxes.rate->setFocus();
    }
}

void Tfrmstatementcheck::loadPresets(const QString& selected) {
    const StatementPresets::Read read = StatementPresets::read(m_services.dataDir);
    // A read error is reported, but whatever presets the read returned are still listed.
    if (!read.error.isEmpty()) {
        m_services.messages.error(read.error, this);
    }
    m_presets = read.presets;
    const QSignalBlocker quiet(m_cbpreset);
    m_cbpreset->clear();
    m_cbpreset->addItem(tr("as the file names them"));
    for (const StatementPreset& preset : m_presets) {
        m_cbpreset->addItem(preset.name);
    }
    const StatementPreset* found = StatementPresets::find(m_presets, selected);
    // Item 0 is "as the file names them", so a preset's combo index is its vector index plus one.
    // For example, the third preset, at index 2, becomes item 3. No match, or an empty name,
    // selects item 0.
    m_cbpreset->setCurrentIndex(found ? int(found - m_presets.data()) + 1 : 0);
}

const StatementPreset* Tfrmstatementcheck::currentPreset() const {
    // This is the reverse of loadPresets: item 0 gives −1, and it and any index past the vector
    // give null.
    const int index = m_cbpreset->currentIndex() - 1;
    return index >= 0 && size_t(index) < m_presets.size() ? &m_presets[size_t(index)] : nullptr;
}

void Tfrmstatementcheck::cbpresetChange() {
    const StatementPreset* preset = currentPreset();
    // Choosing "as the file names them" leaves the files already taken as they are.
    if (preset == nullptr) {
        return;
    }
    // The preset's reading of a bank's files: for the files taken that name no columns.
    for (StatementFile* file : {&m_loan, &m_offset}) {
        // Only files that carry their own column list are re-read with the preset. Files read by
        // their header names (empty columns) keep them, and a preset without columns changes
        // nothing.
        if (!file->columns.empty() && !preset->columns.empty()) {
            file->columns = preset->columns;
            file->dateFormat = preset->dateFormat;
        }
    }
    // The preset's interest pattern replaces the box's text even when the preset has no columns.
    m_boxes.pattern->setText(preset->interestPattern);
}

Tfrmstatementcheck::StatementFile& Tfrmstatementcheck::fileOf(StatementAccount account) {
    // Every value but Loan selects the offset's file.
    return account == StatementAccount::Loan ? m_loan : m_offset;
}

QLineEdit* Tfrmstatementcheck::boxOfFile(StatementAccount account) const {
    return account == StatementAccount::Loan ? m_edloanfile : m_edoffsetfile;
}

void Tfrmstatementcheck::pbloanfileClick() {
    chooseFile(StatementAccount::Loan);
}

void Tfrmstatementcheck::pboffsetfileClick() {
    chooseFile(StatementAccount::Offset);
}

void Tfrmstatementcheck::chooseFile(StatementAccount account) {
    const StatementFile& other = fileOf(account == StatementAccount::Loan ? StatementAccount::Offset
                                                                          : StatementAccount::Loan);
    // The prompt opens in the folder of this account's file, or else of the other account's. With
    // neither, the prompt picks its own starting folder.
    const QString& known = fileOf(account).path.isEmpty() ? other.path : fileOf(account).path;
    const QString path = m_services.filePrompts.openFileName(
        this,
        account == StatementAccount::Loan ? tr("Choose the Loan Statement")
                                          : tr("Choose the Offset Account's Statement"),
        known.isEmpty() ? QString() : QFileInfo(known).absolutePath(), kFilter);
    // A cancelled prompt returns an empty path, and the file already taken stays.
    if (!path.isEmpty()) {
        takeStatement(account, path);
    }
}

bool Tfrmstatementcheck::takeStatement(StatementAccount account, const QString& path) {
    const StatementBytes read = readStatementBytes(path);
    // An unreadable file is reported and nothing changes; the false return stops dropEvent from
    // taking a second file.
    if (!read.bytes) {
        m_services.messages.error(read.error.message(), this);
        return false;
    }
    // Files that are not CSV are kept with no columns and no date format.
    StatementFile file{path, {}, {}};
    if (statementFormatOf(*read.bytes) == StatementFormat::Csv) {
        const CsvPreview preview = previewCsv(*read.bytes, kPreviewRows);
        const StatementPreset* preset = currentPreset();
        qsizetype width = 0;
        // The width is the most fields in any preview row, since lines about the account near the
        // top may be shorter.
        for (const QStringList& row : preview.rows) {
            width = std::max(width, row.size());
        }
        // A preset is used without asking only when it has exactly as many columns as that width.
        // For example, a 5-column preset reads a file whose widest row has 5 fields, but a 6-field
        // file goes to the mapping step.
        if (!preview.headerRow && preset && qsizetype(preset->columns.size()) == width) {
            // The bank's preset reads it: the second file of a bank is one step.
            file.columns = preset->columns;
            file.dateFormat = preset->dateFormat;
        } else if (!preview.headerRow) {
            // The mapping step starts from the preset's columns when there are any, and otherwise
            // from columns guessed from the preview.
            const std::vector<CsvColumn> guess =
                preset && !preset->columns.empty() ? preset->columns : guessColumns(preview);
            Tfrmstatementcolumns step(m_services, QFileInfo(path).fileName(), preview, guess,
                                      preset ? preset->dateFormat : QString(),
                                      m_boxes.pattern->text().trimmed(), this);
            // Cancelling the step keeps the earlier file for this account and any answer shown.
            if (step.exec() != QDialog::Accepted) {
                return false;
            }
            file.columns = step.columns();
            file.dateFormat = step.dateFormat();
            if (!step.savedPreset().isEmpty()) {
                // A preset saved in the step is listed and selected. Signals are blocked there, so
                // cbpresetChange does not re-apply it to the files.
                loadPresets(step.savedPreset());
            }
        }
    }
    // The file is stored only after every step has succeeded; a CSV with a header row arrives here
    // with no columns and is read by its names.
    fileOf(account) = file;
    showFile(account);
    // A new file makes any shown result stale, so the answer is cleared.
    clearAnswer(tr("Click Check to set the charges against your terms."));
    return true;
}

void Tfrmstatementcheck::showFile(StatementAccount account) {
    const StatementFile& file = fileOf(account);
    QLineEdit* box = boxOfFile(account);
    // An empty path clears the box; otherwise only the file name shows, with the native full path
    // as the tooltip.
    box->setText(file.path.isEmpty() ? QString() : QFileInfo(file.path).fileName());
    box->setToolTip(QDir::toNativeSeparators(file.path));
    // The cursor goes to the start, so a long name shows its beginning.
    box->setCursorPosition(0);
    if (account == StatementAccount::Offset) {
        // Remove is enabled only while an offset file is taken.
        m_pbnooffset->setEnabled(!file.path.isEmpty());
    }
}

void Tfrmstatementcheck::pbnooffsetClick() {
    // Clearing the offset file makes the check run on the loan alone.
    m_offset = {};
    showFile(StatementAccount::Offset);
    // Remove is now disabled and cannot keep focus, so focus moves to the offset's Choose button.
    m_pboffsetfile->setFocus();
    clearAnswer(tr("Click Check to set the charges against your terms."));
}

void Tfrmstatementcheck::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first URL is looked at: the drag is accepted when it is a local file.
    if (!urls.isEmpty() && urls.constFirst().isLocalFile()) {
        event->acceptProposedAction();
    }
}

void Tfrmstatementcheck::dropEvent(QDropEvent* event) {
    // Non-local URLs are dropped, and files after the second are ignored.
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            paths << url.toLocalFile();
        }
    }
    if (paths.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    // Dropped on the offset's row it is the offset's; anywhere else the
    // loan's, and a second file the offset's.
    const QPoint at = m_offsetRow->mapFrom(this, event->position().toPoint());
    const bool onOffset = m_offsetRow->rect().contains(at);
    if (onOffset) {
        // On the offset's row only the first file is taken, and only for the offset.
        takeStatement(StatementAccount::Offset, paths.constFirst());
        return;
    }
    // The second file goes to the offset only when the loan's file was taken; a failed read or a
    // cancelled step skips it.
    if (takeStatement(StatementAccount::Loan, paths.constFirst()) && paths.size() > 1) {
        takeStatement(StatementAccount::Offset, paths.at(1));
    }
}

// Only the last row is inspected. When any of its cells has non-blank text, one empty row is
// appended, so a blank row always waits at the bottom. Rows are never removed, and the new row has
// no items, so it emits no itemChanged.
void Tfrmstatementcheck::keepBlankRateRow() {
    QTableWidget* grid = m_boxes.rateChanges;
    const int last = grid->rowCount() - 1;
    for (int column = 0; column < grid->columnCount(); ++column) {
        const QTableWidgetItem* item = grid->item(last, column);
        if (item != nullptr && !item->text().trimmed().isEmpty()) {
            grid->insertRow(grid->rowCount());
            return;
        }
    }
}

StatementOptions Tfrmstatementcheck::optionsOf(const StatementFile& file,
                                               const InterestPattern& pattern) const {
    StatementOptions options;
    // With no columns the options keep their default layout, and the file is read by its header
    // names.
    if (!file.columns.empty()) {
        options.columns = CsvLayout::from(file.columns).layout;
    }
    options.dateFormat = file.dateFormat;
    // The same interest pattern is used for the loan's and the offset's files.
    options.interest = pattern;
    return options;
}

void Tfrmstatementcheck::pbcheckClick() {
    // The loan file is checked before the boxes, so with no file the user is sent to choose one.
    if (m_loan.path.isEmpty()) {
        m_services.messages.error(tr("Choose your loan's statement first."), this);
        m_pbloanfile->setFocus();
        return;
    }
    const CheckInputs inputs = readCheckInputs(m_boxes, m_services.regional);
    if (!inputs.settings) {
        m_services.messages.error(inputs.error, this);
        // The inputs name the box that failed, and focus goes there.
        inputs.at->setFocus();
        return;
    }
    StatementCheckRequest request;
    request.loanPath = m_loan.path;
    request.loanOptions = optionsOf(m_loan, inputs.pattern);
    // The offset path may be empty; its options are built all the same, and the request carries
    // the empty path.
    request.offsetPath = m_offset.path;
    request.offsetOptions = optionsOf(m_offset, inputs.pattern);
    request.settings = *inputs.settings;
    const StatementCheck check = checkStatements(request);
    switch (check.status) {
    case CheckStatus::Invalid:
        m_services.messages.error(check.message, this);
        // An invalid setting is mapped back to its box, which takes focus.
        boxOf(m_boxes, *check.issue)->setFocus();
        return;
    case CheckStatus::Unreadable:
        m_services.messages.error(check.message, this);
        (check.file == StatementAccount::Offset ? m_pboffsetfile : m_pbloanfile)->setFocus();
        return;
    case CheckStatus::Ok:
        break;
    }
    const RegionalSettings& regional = m_services.regional;
    const ReplayResult& r = check.result;
    // These five facts about the files and the opening figures come first, followed by the facts
    // the inputs supply, in the printed report.
    const QList<QPair<QString, QString>> files{
        {tr("Loan statement"), QFileInfo(m_loan.path).fileName()},
        {tr("Offset account's statement"),
         m_offset.path.isEmpty() ? QStringLiteral("none") : QFileInfo(m_offset.path).fileName()},
        {tr("First day replayed"), regional.shortDate(r.firstDay)},
        {tr("Owed before the first line"), ReplayTexts::money(r.openingBalance, regional)},
        {tr("In the offset account then"), ReplayTexts::money(r.offsetOpeningBalance, regional)}};
    showAnswer(r, request.settings.tolerance, files + inputs.facts);
}

void Tfrmstatementcheck::showAnswer(const ReplayResult& result, std::int64_t tolerance,
                                    QList<QPair<QString, QString>> facts) {
    const RegionalSettings& regional = m_services.regional;
    // The result, tolerance and facts are kept for reportContent and for printing.
    m_answer = result;
    m_answerTolerance = tolerance;
    m_answerFacts = std::move(facts);
    m_model->setCharges(result.charges, tolerance);
    m_lbverdict->setText(ReplayTexts::verdict(result, tolerance, regional));
    // The verdict is drawn in the arrow colour when any charge is flagged, and the balances line
    // when the first balance does not match.
    HouseStyle::setTextColour(m_lbverdict,
                              result.flaggedCount > 0 ? LoanStyle::kArrow : LoanStyle::kValueText);
    m_lbbalances->setText(ReplayTexts::balances(result, regional));
    HouseStyle::setTextColour(m_lbbalances, result.firstBalanceMismatch ? LoanStyle::kArrow
                                                                        : LoanStyle::kValueText);
    QList<DifferenceChart::Bar> bars;
    for (const ReplayCharge& c : result.charges) {
        // The difference is divided by 100 for the chart, so a difference of 250 becomes a bar of
        // 2.5.
        bars.append({chartLabel(c.date, regional), double(c.difference()) / 100.0, c.flagged});
    }
    m_chart->setBars(bars, chartWords(result, regional));
    m_pbprint->show();
    // The first flagged charge is the one to look at.
    const auto flagged = std::find_if(result.charges.begin(), result.charges.end(),
                                      [](const ReplayCharge& c) { return c.flagged; });
    // The first flagged row is selected and scrolled to, or row 0 when none is flagged. With no
    // charges no row is made current.
    const int row = flagged == result.charges.end() ? 0 : int(flagged - result.charges.begin());
    if (!result.charges.empty()) {
        m_gridcharges->setCurrentIndex(m_model->index(row, 0));
        m_gridcharges->scrollTo(m_model->index(row, 0));
    }
    // This is called directly so the explanation also refreshes when no row becomes current, as
    // with no charges.
    showExplanation();
}

void Tfrmstatementcheck::clearAnswer(const QString& verdict) {
    // With no result kept, reportContent returns empty content and Print does nothing.
    m_answer.reset();
    m_answerFacts.clear();
    m_model->setCharges({}, 0);
    m_lbverdict->setText(verdict);
    HouseStyle::setTextColour(m_lbverdict, LoanStyle::kValueText);
    m_lbbalances->clear();
    m_lbexplain->clear();
    // The chart loses its bars, and its words fall back to just its title.
    m_chart->setBars({}, m_chart->title());
    m_pbprint->hide();
}

void Tfrmstatementcheck::showExplanation() {
    const QModelIndex current = m_gridcharges->currentIndex();
    // An invalid current index, as in an empty grid, clears the line.
    m_lbexplain->setText(current.isValid() ? m_model->explanation(current.row()) : QString());
}

QString Tfrmstatementcheck::verdict() const {
    // The verdict label at any stage, including the prompt shown before a check.
    return m_lbverdict->text();
}

StatementCheckReport::Content Tfrmstatementcheck::reportContent() const {
    StatementCheckReport::Content content;
    // With no answer the content is left default-built.
    if (!m_answer) {
        return content;
    }
    const RegionalSettings& regional = m_services.regional;
    const ReplayResult& r = *m_answer;
    content.facts = m_answerFacts;
    content.verdict = m_lbverdict->text();
    content.headings = StatementChargeRows::headings();
    // Each model row becomes a report row marked with its flag. Rows with an explanation also add
    // a line that starts with the charge's short date.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const ReplayCharge& charge = m_model->charges()[size_t(row)];
        content.rows.append({m_model->rowCells(row), charge.flagged});
        if (const QString why = m_model->explanation(row); !why.isEmpty()) {
            content.explanations << regional.shortDate(charge.date) + QStringLiteral(": ") + why;
        }
    }
    // Nine cells to match the grid's columns: the caption, then the charged total, the computed
    // total and their difference (charged minus computed), with the rest blank. For example, 10000
    // charged and 9950 computed give a difference of 50, formatted as money.
    content.totals = {tr("Total"),
                      QString(),
                      QString(),
                      ReplayTexts::money(r.totalCharged, regional),
                      ReplayTexts::money(r.totalComputed, regional),
                      ReplayTexts::money(r.totalCharged - r.totalComputed, regional),
                      QString(),
                      QString(),
                      QString()};
    // The shading legend appears only when some charge was flagged, and it quotes the tolerance of
    // that answer.
    if (r.flaggedCount > 0) {
        content.legend = tr("Shaded rows: charges that differ by more than %1.")
                             .arg(ReplayTexts::tolerance(m_answerTolerance, regional));
    }
    content.balances = m_lbbalances->text();
    return content;
}

void Tfrmstatementcheck::pbprintClick() {
    // Printing needs both an answer and a print action. The action is given the dialog, so it can
    // read reportContent and verdict.
    if (m_answer && m_printAction) {
        m_printAction(*this);
    }
}

void Tfrmstatementcheck::pbexitClick() {
    // Back just closes the dialog; the files, rates and answer stay for the next showing.
    close();
}
