// The three reports printed to a real printing service: a private CUPS with a
// virtual PDF printer, as a user with a printer would print them. Skipped,
// with the reason, where the machine has no CUPS to start.
#include "budget/BudgetDetails.h"
#include "budget/BudgetSheet.h"
#include "common/Services.h"
#include "reports/PlatformPrompts.h"
#include "reports/RecordingCanvas.h"
#include "reports/ReportMemory.h"
#include "reports/ReportPreviewDialog.h"
#include "reports/ReportRun.h"
#include "reports/ReportSetupDialog.h"
#include "reports/Tprintamortisationreport.h"
#include "reports/Tprintbudgetloanreport.h"
#include "reports/Tprinteasybudgetsummary.h"
#include "support/FixedClock.h"
#include "support/ModalDriver.h"
#include "support/PrivateCups.h"
#include "support/RecordingMessages.h"
#include "support/ReportReader.h"
#include "support/TempDataDir.h"

#include <QCheckBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Started once, before anything in the process prints, and stopped at the end.
class CupsEnvironment : public ::testing::Environment {
public:
    // gtest runs this once before the first test in the process; the one PrivateCups it builds is
    // shared by every PrintingTest through cups().
    void SetUp() override { s_cups = std::make_unique<PrivateCups>(); }
    void TearDown() override { s_cups.reset(); }
    // Dereferences s_cups unchecked, so it is only valid between the environment's SetUp and
    // TearDown, which is while the tests run.
    static PrivateCups& cups() { return *s_cups; }

private:
    // Resetting it in TearDown destroys the PrivateCups, which is where the private service is
    // stopped.
    static inline std::unique_ptr<PrivateCups> s_cups;
};

// Registering at namespace scope hands the environment to gtest, which owns and deletes it; the
// pointer is kept only so the call runs during static initialisation.
[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new CupsEnvironment);

// The name the set-up dialog is expected to show for the virtual printer; the refusal messages
// below quote the same name.
const QString kPrinter = QString::fromLatin1(PrivateCups::kPrinter);

// ASSERT inside a void helper returns only from the helper: a missing button fails the test with
// its object name, and the click is then skipped.
void click(QWidget* window, const char* name) {
    auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

QString labelText(QWidget* window, const char* name) {
    auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
    // A missing label yields a text such as "(no lbprinter)" instead of a null dereference, so the
    // mismatch shows up readably in EXPECT_EQ.
    return label != nullptr ? label->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}

class PrintingTest : public ::testing::Test {
protected:
    // The order matters: skip when no service started, then let jobs from earlier tests drain, and
    // only then record the last job id, so jobsAfter(lastJobBefore) sees this test's jobs alone.
    void SetUp() override {
        if (!cups().ready()) {
            // GTEST_SKIP in SetUp marks the test skipped and the test body is not run.
            GTEST_SKIP() << cups().whyNot().toStdString();
        }
        ASSERT_TRUE(cups().waitForJobs());
        lastJobBefore = cups().lastJobId();
        details.lastName = QStringLiteral("Nguyen");
        details.firstName = QStringLiteral("Ann");
        details.payFrequency = QStringLiteral("Monthly");
        details.payPerPeriod = QStringLiteral("3000");
        // One weekly expense so the budget summary has a row to print.
        sheet.section(SectionId::Expense).place({"Food", "groceries", "120", "Weekly"});
        // The default of three payments gives five schedule rows.
        scheduleRows(3);
    }

    static PrivateCups& cups() { return CupsEnvironment::cups(); }

    // An opening row, `payments` monthly rows and the grand total.
    void scheduleRows(int payments) {
        // clear() removes columns as well as rows; each row appended below brings its own seven
        // cells.
        schedule.clear();
        // Covers rows 0 to payments + 1: for payments = 3 that is five rows, the opening row,
        // three payments and a last row relabelled as the total.
        for (int r = 0; r <= payments + 1; ++r) {
            QList<QStandardItem*> cells;
            for (int c = 0; c < 7; ++c) {
                // Column 0 is a date one month later per row, formatted by the fixture's regional
                // settings; other columns are distinct money texts, e.g. row 2, column 3 gives
                // "$23.00".
                cells << new QStandardItem(
                    c == 0 ? services.regional.shortDate(QDate(2026, 12, 17).addMonths(r))
                           : QStringLiteral("$%1.00").arg(r * 10 + c));
            }
            schedule.appendRow(cells);
        }
        // The last row's date is overwritten by the totals label.
        schedule.item(payments + 1, 0)->setText(QStringLiteral("Grand Total"));
    }

    // The print dialog of each report, by the name its job carries.
    struct Report {
        QString jobName;
        // A factory rather than a dialog, so each print starts from a fresh, unshown dialog.
        std::function<std::unique_ptr<ReportDialog>()> open;
    };
    // The order is relied on: the first test compares queued job names with all[0], all[1] and
    // all[2] in this order.
    QList<Report> reports() {
        return {
            {QStringLiteral("Budget Summary Report – Nguyen"),
             [this] {
                 return std::make_unique<Tprinteasybudgetsummary>(
                     services, sheet, details, QStringLiteral("For: Ann"), ReportChart());
             }},
            {QStringLiteral("Amortisation Report"),
             [this] {
                 return std::make_unique<Tprintamortisationreport>(
                     services, schedule, QDate(2026, 12, 17), ReportChart());
             }},
            {QStringLiteral("Budget and Loan"),
             [this] {
                 return std::make_unique<Tprintbudgetloanreport>(
                     services, BudgetLoanReport::Content{}, QStringLiteral("For: Ann"));
             }},
        };
    }

    // Print Report → OK → Printer → OK, with `whileSetUp` done while the
    // set-up is open. Returns the dialog, still open when the run failed.
    std::unique_ptr<ReportDialog> printThroughTheDialog(const Report& report,
                                                        const std::function<void()>& whileSetUp) {
        std::unique_ptr<ReportDialog> dialog = report.open();
        // Memory is attached before show so the dialog can start from remembered choices.
        dialog->setMemory(memory);
        dialog->show();
        // Handlers are registered before the OK click because that click blocks inside the modal
        // windows until they close.
        ModalDriver driver;
        driver.letRun(QStringLiteral("reportstatus"));
        // whileSetUp runs after the printer is chosen but before the set-up's OK, so a refusal
        // hits the printer between choosing it and the job being sent.
        driver.expect(QStringLiteral("reportsetup"), [&](QWidget* setup) {
            EXPECT_EQ(labelText(setup, "lbprinter"), kPrinter);
            auto* toPrinter = setup->findChild<QRadioButton*>(QStringLiteral("rbprinter"));
            // This ASSERT returns only from the lambda: with printing disabled the set-up is left
            // unconfirmed.
            ASSERT_TRUE(toPrinter->isEnabled());
            toPrinter->setChecked(true);
            whileSetUp();
            click(setup, "pbsetupok");
        });
        // Returns once the modal steps are over, whatever the outcome, so callers read
        // lastOutcome() and visibility themselves.
        click(dialog.get(), "pbok");
        return dialog;
    }

    // The jobs after the one numbered `after`.
    static QList<PrivateCups::Job> jobsAfter(int after) {
        QList<PrivateCups::Job> newer;
        for (const PrivateCups::Job& job : cups().jobs()) {
            if (job.id > after) {
                newer << job;
            }
        }
        return newer;
    }
    static QStringList namesOf(const QList<PrivateCups::Job>& jobs) {
        QStringList names;
        for (const PrivateCups::Job& job : jobs) {
            names << job.name;
        }
        return names;
    }

    TempDataDir data;
    RecordingMessages messages;
    FixedClock clock;
    Services services{.messages = messages,
                      .shellOpen = [](const QUrl&) { return true; },
                      .clock = clock,
                      .regional = RegionalSettings::fromName(QStringLiteral("en_AU")),
                      .dataDir = DataDirectory(data.path()),
                      .reportPrompts = platformReportPrompts()};
    ReportMemory memory;
    BudgetSheet sheet;
    BudgetDetails details;
    QStandardItemModel schedule;
    int lastJobBefore = 0;
};

TEST_F(PrintingTest, EachReportReachesThePrinterAsAJobNamedAfterIt) {
    // Held in the queue, where the service shows each job's name.
    ASSERT_TRUE(cups().pause());
    const QList<Report> all = reports();
    for (const Report& report : all) {
        SCOPED_TRACE(report.jobName.toStdString());
        messages.clear();
        // An empty whileSetUp leaves the printer as it is.
        const auto dialog = printThroughTheDialog(report, [] {});
        EXPECT_TRUE(dialog->lastOutcome().completed())
            << dialog->lastOutcome().message.toStdString();
        EXPECT_FALSE(dialog->isVisible()) << "a good print closes the dialog";
        // Only the missing sponsor logo is told.
        EXPECT_EQ(messages.shown().size(), 1);
    }
    // Compared as an ordered list, so the three jobs must reach the queue in the order they were
    // printed.
    EXPECT_EQ(namesOf(jobsAfter(lastJobBefore)),
              (QStringList{all[0].jobName, all[1].jobName, all[2].jobName}));
    ASSERT_TRUE(cups().resume());
    // Once resumed, the wait is for the three job ids after lastJobBefore, the ones this test
    // queued.
    ASSERT_TRUE(cups().waitForJobs(lastJobBefore + 3));
    const QList<PrivateCups::Job> printed = jobsAfter(lastJobBefore);
    ASSERT_EQ(printed.size(), 3);
    for (const PrivateCups::Job& job : printed) {
        EXPECT_EQ(job.state, QStringLiteral("completed")) << job.id;
    }
    // Only the last output is counted: the budget-and-loan report, built here from empty content,
    // is expected on one page.
    EXPECT_EQ(cups().lastOutputPages(), 1);
}

// What becomes of the printer between OK in the set-up and the job, and what
// the user is told.
struct Refusal {
    // Also the gtest parameter name through the generator at the end of INSTANTIATE_TEST_SUITE_P,
    // so it must be a valid identifier.
    const char* name;
    // Run inside the set-up after the printer is chosen; returns whether the change to the service
    // succeeded.
    std::function<bool(PrivateCups&)> happen;
    // Undoes `happen`, so the next report in the loop and later tests find the printer working
    // again.
    std::function<bool(PrivateCups&)> mend;
    QString message; // empty: printed (the job waits in the queue)
};

// Built on PrintingTest, so each case gets the same skip when no CUPS starts and the same fixture
// data.
class PrintingRefusalTest : public PrintingTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PrintingRefusalTest, APrintThatIsNotTakenSaysSoAndKeepsTheDialogOpen) {
    const Refusal& refusal = GetParam();
    for (const Report& report : reports()) {
        SCOPED_TRACE(report.jobName.toStdString());
        messages.clear();
        // Read per report, since each pass of the loop may add a job.
        const int lastJob = cups().lastJobId();
        bool happened = false;
        const auto dialog =
            printThroughTheDialog(report, [&] { happened = refusal.happen(cups()); });
        ASSERT_TRUE(happened);
        // A job held by a paused printer waits in the queue under its name;
        // a refused one is not there at all.
        EXPECT_EQ(namesOf(jobsAfter(lastJob)),
                  refusal.message.isEmpty() ? QStringList{report.jobName} : QStringList());
        // mid(1) drops the first text, relying on the sponsor logo message coming first.
        const QStringList told = messages.texts().mid(1); // after the missing sponsor logo
        if (refusal.message.isEmpty()) {
            EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
            EXPECT_TRUE(dialog->lastOutcome().completed());
            EXPECT_FALSE(dialog->isVisible());
        } else {
            EXPECT_EQ(told, QStringList{refusal.message});
            // The refusal must be shown as an error, not merely as some message.
            EXPECT_EQ(messages.shown().last().kind, MessageKind::Error);
            EXPECT_EQ(dialog->lastOutcome().status, ReportOutcome::Status::Failed);
            EXPECT_TRUE(dialog->isVisible()) << "the dialog does not close as if it printed";
            EXPECT_TRUE(dialog->findChild<QPushButton*>(QStringLiteral("pbok"))->isEnabled());
        }
        // Mended before the dialog closes and before the wait, so a held job can finish and the
        // next report meets a working printer.
        ASSERT_TRUE(refusal.mend(cups()));
        dialog->close();
        // The held job is printed once the printer goes on; a refused one
        // leaves nothing to print.
        ASSERT_TRUE(cups().waitForJobs());
        // Paused leaves one job printed; a refused print leaves none.
        EXPECT_EQ(jobsAfter(lastJob).size(), refusal.message.isEmpty() ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Printer, PrintingRefusalTest,
    ::testing::Values(
        Refusal{"Rejecting", [](PrivateCups& c) { return c.reject(); },
                [](PrivateCups& c) { return c.accept(); },
                QStringLiteral("The report was not printed: the printer \"PDF\" is not "
                               "accepting jobs.")},
        Refusal{"DeletedWhileTheSetUpIsOpen", [](PrivateCups& c) { return c.removePrinter(); },
                [](PrivateCups& c) { return c.addPrinter(); },
                QStringLiteral("The report was not printed: the printer \"PDF\" is not "
                               "installed.")},
        Refusal{"ServiceStopped", [](PrivateCups& c) { return c.stop(); },
                [](PrivateCups& c) { return c.start(); },
                QStringLiteral("The report was not printed: the printing service cannot be "
                               "reached.")},
        Refusal{"Paused", [](PrivateCups& c) { return c.pause(); },
                [](PrivateCups& c) { return c.resume(); }, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintingTest, PrintFromThePreviewTellsWhenThePrinterRefusesTheJob) {
    RecordingCanvas canvas;
    // An empty report is enough: what is checked is how the print is handed over, not what the
    // pages hold.
    canvas.beginReport();
    canvas.endReport();
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    ReportPrompts prompts = services.reportPrompts;
    // Accepts without showing the system's dialog, so pbprint goes straight to printing.
    prompts.printerSetup = [](QWidget*, QPrinter&, int) { return true; };
    ReportPreviewDialog preview(canvas.report(), printer, prompts, messages, QString());
    preview.setJobName(QStringLiteral("Amortisation Report"));
    // Checked before the printer is rejected, so a disabled button is not mistaken for the
    // refusal.
    ASSERT_TRUE(preview.findChild<QPushButton*>(QStringLiteral("pbprint"))->isEnabled());

    ASSERT_TRUE(cups().reject());
    click(&preview, "pbprint");
    // The printer is accepted again before the checks, so a failed check cannot leave the shared
    // service rejecting jobs.
    ASSERT_TRUE(cups().accept());
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("The report was not printed: the printer \"PDF\" is not "
                                         "accepting jobs.")});

    messages.clear();
    // Paused, the job is queued and no message is expected.
    ASSERT_TRUE(cups().pause());
    click(&preview, "pbprint");
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(namesOf(jobsAfter(lastJobBefore)),
              QStringList{QStringLiteral("Amortisation Report")});
    ASSERT_TRUE(cups().resume());
    // Waits for the one queued job, so no held job is left for the next test.
    ASSERT_TRUE(cups().waitForJobs(lastJobBefore + 1));
}

TEST_F(PrintingTest, ThePrinterSetUpOffersTheReportsPagesAndOnlyThoseChosenArePrinted) {
    // With 300 payments the schedule has 302 rows.
    scheduleRows(300); // six pages, every row printed
    Tprintamortisationreport dialog(services, schedule, QDate(2026, 12, 17), ReportChart());
    dialog.setMemory(memory);
    // Unticking anniversaries-only prints every row.
    dialog.findChild<QCheckBox*>(QStringLiteral("cbanniversary"))->setChecked(false);
    dialog.show();
    ModalDriver driver;
    driver.letRun(QStringLiteral("reportstatus"));
    driver.expect(QStringLiteral("reportsetup"), [](QWidget* setup) {
        EXPECT_EQ(labelText(setup, "lbpages"), QStringLiteral("All"));
        // The system's own dialog: "Pages from 1 to 6" to start with, then 2 to 3.
        ModalDriver system;
        system.expect(QStringLiteral("printersetup"), [](QWidget* dialog) {
            auto* from = dialog->findChild<QSpinBox*>(QStringLiteral("from"));
            auto* to = dialog->findChild<QSpinBox*>(QStringLiteral("to"));
            ASSERT_NE(from, nullptr);
            ASSERT_NE(to, nullptr);
            EXPECT_EQ(from->value(), 1);
            EXPECT_EQ(to->value(), 6);
            // The maximum of 6 shows the system dialog is bounded to the report's page count.
            EXPECT_EQ(to->maximum(), 6);
            // Without printRange checked the from and to values would not limit the print.
            dialog->findChild<QRadioButton*>(QStringLiteral("printRange"))->setChecked(true);
            from->setValue(2);
            to->setValue(3);
            // Accepted directly, as there is no named OK button in it to click.
            static_cast<QDialog*>(dialog)->accept();
        });
        click(setup, "pbprintersetup");
        // The set-up's page label follows the range chosen in the system dialog.
        EXPECT_EQ(labelText(setup, "lbpages"), QStringLiteral("2-3"));
        EXPECT_TRUE(setup->findChild<QRadioButton*>(QStringLiteral("rbprinter"))->isChecked());
        click(setup, "pbsetupok");
    });
    click(&dialog, "pbok");
    EXPECT_TRUE(dialog.lastOutcome().completed()) << dialog.lastOutcome().message.toStdString();
    // The outcome counts all six generated pages, while only pages 2 and 3 reach the printer.
    EXPECT_EQ(dialog.lastOutcome().pages, 6);
    ASSERT_TRUE(cups().waitForJobs(lastJobBefore + 1));
    EXPECT_EQ(cups().jobs().last().state, QStringLiteral("completed"));
    EXPECT_EQ(cups().lastOutputPages(), 2);
}

TEST_F(PrintingTest, TheSetUpSaysWhenThePrintingServiceCannotBeReachedAndLooksAgainWhenShown) {
    QPrinter printer(QPrinter::HighResolution);
    // Builds a fresh set-up each call, so each result shows what the set-up finds when it is shown
    // at that moment.
    const auto shownPrinter = [&] {
        ReportSetupDialog setup(printer, services.reportPrompts, messages, QString());
        setup.show();
        const QString shown = labelText(&setup, "lbprinter");
        const bool printable =
            setup.findChild<QRadioButton*>(QStringLiteral("rbprinter"))->isEnabled();
        setup.close();
        return std::make_pair(shown, printable);
    };
    // Running, stopped, then started again: the second look must not keep the first result.
    EXPECT_EQ(shownPrinter(), std::make_pair(kPrinter, true));
    ASSERT_TRUE(cups().stop());
    EXPECT_EQ(shownPrinter(),
              std::make_pair(QStringLiteral("The printing service cannot be reached"), false));
    ASSERT_TRUE(cups().start());
    EXPECT_EQ(shownPrinter(), std::make_pair(kPrinter, true));
}

} // namespace
