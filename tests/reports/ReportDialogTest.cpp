/*
 * Drives the three report dialogs and their set-up, preview and status windows as a user would,
 * using QTest clicks and keys, then checks the PDF files and recorded messages that result. Modal
 * windows are answered by whenModal(), which polls for the active modal widget of a given type and
 * runs an action on it. Each wait must be queued before the click, exec() or hook call that opens
 * the window, because those calls block until it closes. The fixture supplies a one-expense budget
 * sheet, a five-row schedule and a Services whose prompts a test swaps for prompts(), which counts
 * PDF file questions and always declines printer set-up. Written PDFs are read back through the
 * pdfinfo and pdftotext tools, and two fixture-free tests render ReportChart into images pixel by
 * pixel.
 */
#include "app/PrintWiring.h"
#include "budget/BudgetDetails.h"
#include "budget/BudgetSheet.h"
#include "charts/ChartScene.h"
#include "common/Services.h"
#include "loan/SolveLoan.h"
#include "loanui/Tfrmbudgetloan.h"
#include "loanui/Tfrmmortgageamortisation.h"
#include "reports/PageFrame.h"
#include "reports/PainterCanvas.h"
#include "reports/ReportAbandoned.h"
#include "reports/ReportHooks.h"
#include "reports/ReportMemory.h"
#include "reports/ReportPageView.h"
#include "reports/ReportPreviewDialog.h"
#include "reports/ReportRecord.h"
#include "reports/ReportRun.h"
#include "reports/ReportSetupDialog.h"
#include "reports/ReportStatus.h"
#include "reports/Tprintamortisationreport.h"
#include "reports/Tprintbudgetloanreport.h"
#include "reports/Tprinteasybudgetsummary.h"
#include "support/Contrast.h"
#include "support/FileSizeLimit.h"
#include "support/FixedClock.h"
#include "support/RecordingMessages.h"
#include "support/TempDataDir.h"
#include "support/UnexpectedPrompts.h"
#include "wizard/Tfrmmain.h"

#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Owns the waits of whenModal(); those still waiting when a test ends are
// stopped then, so none acts on a later test's window.
QObject& pendingWaits() {
    // A function-local static exists before the first wait and lives to the end of the program;
    // each pending timer is its child.
    static QObject owner;
    return owner;
}

// Runs `action` on the modal window of type T as soon as it is up.
template <typename T> void whenModal(std::function<void(T*)> action) {
    // Parented to the shared owner so the fixture's destructor and the key test can find and
    // delete waits that never found their window.
    auto* timer = new QTimer(&pendingWaits());
    // Polled every 5 ms because the modal appears only inside a blocking exec(), whose event loop
    // still runs this timer.
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        // qobject_cast filters by type, so waits for different window types can be queued together
        // and each ignores the others' windows.
        if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped before the action, because the action may open its own modal, and the timer
            // must not fire again inside that nested loop; deleteLater as it runs within its own
            // slot.
            timer->stop();
            timer->deleteLater();
            action(window);
        }
    });
    timer->start();
}

template <typename T> T* child(QWidget* parent, const char* name) {
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    // EXPECT rather than ASSERT: a missing child is recorded with its name, the test goes on, and
    // null is returned.
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void click(QWidget* parent, const char* name) {
    QTest::mouseClick(child<QAbstractButton>(parent, name), Qt::LeftButton);
}

// Chooses a PDF file in the set-up step and presses its OK.
void chooseSetupPdf(ReportSetupDialog* setup, const QString& path) {
    click(setup, "rbpdf");
    child<QLineEdit>(setup, "edpdffile")->setText(path);
    click(setup, "pbsetupok");
}

class ReportDialogTest : public ::testing::Test {
protected:
    // Five rows of seven cells: rows 0 to 3 are dated monthly from 1 March 2001, and the r < 4
    // condition gives row 4 money text until it is relabelled as the total.
    ReportDialogTest() {
        details.firstName = QStringLiteral("Ann");
        details.payFrequency = QStringLiteral("Monthly");
        details.payPerPeriod = QStringLiteral("3000");
        sheet.section(SectionId::Expense).place({"Food", "groceries", "120", "Weekly"});
        for (int r = 0; r < 5; ++r) {
            QList<QStandardItem*> cells;
            for (int c = 0; c < 7; ++c) {
                cells << new QStandardItem(
                    c == 0 && r < 4 ? services.regional.shortDate(QDate(2001, 3, 1).addMonths(r))
                                    : QStringLiteral("$%1.00").arg(r * 10 + c));
            }
            schedule.appendRow(cells);
        }
        schedule.item(4, 0)->setText(QStringLiteral("Grand Total"));
    }
    // Deletes waits that never saw their window, e.g. after a failure before the modal opened, so
    // none acts on a later test.
    ~ReportDialogTest() override { qDeleteAll(pendingWaits().findChildren<QTimer*>()); }

    ReportPrompts prompts(const QString& pdfPath = QString()) {
        ReportPrompts p;
        // Each question about a PDF file name is counted in pdfQuestions and answered with
        // pdfPath, empty by default.
        p.pdfFileName = [this, pdfPath](QWidget*, const QString&) {
            ++pdfQuestions;
            return pdfPath;
        };
        // Declining the printer set-up, so no test here depends on the system's printer dialog.
        p.printerSetup = [](QWidget*, QPrinter&, int) { return false; };
        return p;
    }

    TempDataDir data;
    RecordingMessages messages;
    FixedClock clock;
    Services services{.messages = messages,
                      .shellOpen = [](const QUrl&) { return true; },
                      .clock = clock,
                      .regional = RegionalSettings::fromName(QStringLiteral("en_AU")),
                      .dataDir = DataDirectory(data.path()),
                      .reportPrompts = unexpectedPrompts()};
    ReportMemory memory;
    BudgetSheet sheet;
    BudgetDetails details;
    QStandardItemModel schedule;
    // A chart with a fixed screen size whose drawing paints nothing.
    ReportChart chart{QSizeF(609, 146), [](QPainter&, const QRectF&) {}};
    int pdfQuestions = 0;
};

TEST_F(ReportDialogTest, TheDialogOpensInTheMiddleOfTheScreenWhereverItsOpenerStands) {
    QWidget opener;
    // The opener sits at the screen's corner, so a dialog centred on its opener would land far
    // from the screen's centre.
    opener.setGeometry(0, 0, 200, 100);
    opener.show();
    Tprinteasybudgetsummary dialog(services, sheet, details, QStringLiteral("For: Ann"), chart,
                                   &opener);
    dialog.show();
    // Within the window frame's few pixels, whatever the platform draws round it.
    const QPoint off = dialog.frameGeometry().center() -
                       QGuiApplication::primaryScreen()->availableGeometry().center();
    // Eight pixels of Manhattan distance leave room for the frame the platform adds.
    EXPECT_LE(off.manhattanLength(), 8) << off.x() << ", " << off.y();
    dialog.close();
}

TEST_F(ReportDialogTest, BothDialogsHaveTheirControlsWhereTheyBelong) {
    Tprinteasybudgetsummary budget(services, sheet, details, QStringLiteral("For: Ann"), chart);
    Tprintamortisationreport loan(services, schedule, QDate(2001, 3, 1), chart);
    struct Expected {
        ReportDialog* dialog;
        QString caption;
        QRect graph;
        QString graphCaption;
    };
    const Expected cases[] = {
        {&budget, "Print Budget Summary Report", QRect(90, 44, 238, 17),
         "Print Summary Graph on Report ?"},
        {&loan, "Print Amortisation Report", QRect(90, 17, 238, 17),
         "Print Amortisation Graph on Report ?"},
    };
    for (const Expected& e : cases) {
        ReportDialog* d = e.dialog;
        EXPECT_EQ(d->windowTitle(), e.caption);
        EXPECT_EQ(d->size(), QSize(525, 85));
        EXPECT_EQ(d->palette().color(QPalette::Window), QColor(0x00, 0x00, 0x8C));
        auto* graph = child<QCheckBox>(d, "cbgraph");
        EXPECT_EQ(graph->pos(), e.graph.topLeft());
        EXPECT_EQ(graph->height(), 17);
        // 238 wide, or wide enough for the caption in the font standing in for MS Sans Serif.
        EXPECT_EQ(graph->width(), qMax(238, graph->sizeHint().width()));
        // The box must end left of x = 413, where OK and Cancel start.
        EXPECT_LT(graph->geometry().right(), 413);
        EXPECT_EQ(graph->text(), e.graphCaption);
        EXPECT_TRUE(graph->isChecked());
        auto* ok = child<QPushButton>(d, "pbok");
        auto* cancel = child<QPushButton>(d, "pbcancel");
        EXPECT_EQ(ok->geometry(), QRect(413, 13, 96, 24));
        EXPECT_EQ(cancel->geometry(), QRect(413, 49, 96, 24));
        EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
        EXPECT_EQ(cancel->text(), QStringLiteral("&Cancel"));
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(child<QLabel>(d, "activeclient")->pos(), QPoint(92, 20));
        // The tab order runs graph box, OK, Cancel, and on the loan dialog on to the anniversary
        // box.
        EXPECT_EQ(graph->nextInFocusChain(), ok);
        EXPECT_EQ(ok->nextInFocusChain(), cancel);
        EXPECT_FALSE(child<QLabel>(d, "bitmaplogo")->pixmap().isNull());
    }
    // Only the amortisation dialog has the anniversaries box.
    EXPECT_EQ(budget.findChild<QCheckBox*>(QStringLiteral("cbanniversary")), nullptr);
    auto* anniversary = child<QCheckBox>(&loan, "cbanniversary");
    EXPECT_EQ(anniversary->pos(), QPoint(90, 53));
    EXPECT_EQ(anniversary->width(), qMax(238, anniversary->sizeHint().width()));
    EXPECT_EQ(anniversary->text(), QStringLiteral("Print Loan Anniversaries Only ?"));
    EXPECT_TRUE(anniversary->isChecked());
    EXPECT_EQ(child<QPushButton>(&loan, "pbcancel")->nextInFocusChain(), anniversary);
}

TEST_F(ReportDialogTest, TickedOptionsLookEnabledWithTheirCaptionsInWhite) {
    Tprinteasybudgetsummary budget(services, sheet, details, QStringLiteral("For: Ann"), chart);
    Tprintamortisationreport loan(services, schedule, QDate(2001, 3, 1), chart);
    const QList<QCheckBox*> boxes{child<QCheckBox>(&budget, "cbgraph"),
                                  child<QCheckBox>(&loan, "cbgraph"),
                                  child<QCheckBox>(&loan, "cbanniversary")};
    for (QCheckBox* box : boxes) {
        SCOPED_TRACE(box->text().toStdString());
        ASSERT_TRUE(box->isChecked());
        ASSERT_TRUE(box->isEnabled());
        const QImage ticked = box->grab().toImage();
        box->setChecked(false);
        // Grabbed ticked and then unticked, and left ticked again for the checks after.
        const QImage unticked = box->grab().toImage();
        box->setChecked(true);
        QStyleOptionButton option;
        option.initFrom(box);
        // Taken from the widget's own style, so the indicator is measured where that style draws
        // it.
        const QRect indicator =
            box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        // The tick stands out from the box it is drawn in, as an enabled one does.
        EXPECT_GE(strongestChange(unticked, ticked, indicator), 4.5);
        // The caption, right of the box, is white on the dialog's dark blue.
        QRect caption = box->rect();
        // Starts one pixel right of the indicator, so the box itself is not counted as caption.
        caption.setLeft(indicator.right() + 1);
        // Starting at 1.0 means a caption with no light pixel fails the check below.
        double brightest = 1.0;
        for (int y = caption.top(); y <= caption.bottom(); ++y) {
            for (int x = caption.left(); x <= caption.right(); ++x) {
                const QColor pixel = ticked.pixelColor(x, y);
                // Only light pixels are measured, which skips the dark background and dim
                // anti-aliased edges.
                if (pixel.lightness() > 128) {
                    brightest = std::max(brightest, contrastRatio(pixel, QColor(0, 0, 0x8C)));
                }
            }
        }
        EXPECT_GE(brightest, 14.0);
    }
}

TEST_F(ReportDialogTest, ShowingReadsTheClientLineAndTheSponsorLogoOrSaysWhyNot) {
    struct Case {
        const char* name;
        QByteArray content; // empty: no file
        const char* error;  // start of the message, empty: none
    };
    // A real 42 × 30 BMP, made in memory, for the readable case.
    QByteArray bitmap;
    {
        QImage logo(42, 30, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QBuffer buffer(&bitmap);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "BMP");
    }
    const Case cases[] = {
        {"missing", QByteArray(), "Cannot open file \""},
        {"unreadable", QByteArray("BM this is no bitmap"), "The picture in \""},
        {"readable", bitmap, ""},
    };
    for (const Case& c : cases) {
        // Removed every round so a file written for one case does not carry over to the next.
        QFile::remove(data.filePath(QStringLiteral("SponsorLogo.BMP")));
        // Empty content stands for the missing case: no file is written at all.
        if (!c.content.isEmpty()) {
            data.write(QStringLiteral("SponsorLogo.BMP"), c.content);
        }
        messages.clear();
        Tprinteasybudgetsummary dialog(services, sheet, details, QStringLiteral("For: Ann and Bo"),
                                       chart);
        dialog.show();
        EXPECT_EQ(child<QLabel>(&dialog, "activeclient")->text(),
                  QStringLiteral("For: Ann and Bo"));
        // OK stays enabled whether or not the logo could be read.
        EXPECT_TRUE(child<QPushButton>(&dialog, "pbok")->isEnabled());
        const QPixmap logo = child<QLabel>(&dialog, "sponsorlogo")->pixmap();
        // An empty error text marks the case that must succeed silently.
        if (QByteArray(c.error).isEmpty()) {
            EXPECT_TRUE(messages.shown().isEmpty()) << c.name;
            EXPECT_EQ(logo.size(), QSize(42, 30)) << c.name;
        } else {
            ASSERT_EQ(messages.shown().size(), 1) << c.name;
            EXPECT_EQ(messages.shown()[0].kind, MessageKind::Error);
            EXPECT_TRUE(messages.shown()[0].text.startsWith(QString::fromLatin1(c.error)))
                << messages.shown()[0].text.toStdString();
            EXPECT_TRUE(logo.isNull()) << c.name;
        }
        dialog.close();
    }
}

TEST_F(ReportDialogTest, OkWritesThePdfChosenInTheSetUpAndClosesTheDialog) {
    const QString path = data.filePath(QStringLiteral("budget.pdf"));
    // An existing file, so choosing this path raises the replace question.
    data.write(QStringLiteral("budget.pdf"), "an older file");
    Tprinteasybudgetsummary dialog(services, sheet, details, QStringLiteral("For: Ann"), chart);
    services.reportPrompts = prompts();
    dialog.show();
    bool askedTwice = false;
    whenModal<ReportSetupDialog>([&](ReportSetupDialog* setup) {
        EXPECT_EQ(setup->windowTitle(), QStringLiteral("Report Setup"));
        EXPECT_TRUE(child<QRadioButton>(setup, "rbpreview")->isChecked());
        chooseSetupPdf(setup, path); // replacing: answered No, the set-up stays
        // Still visible after the first OK shows that the No answer kept the set-up open.
        askedTwice = setup->isVisible();
        // Queued before the second OK, so that question is answered Yes.
        messages.queueAnswer(MessageAnswer::Yes);
        click(setup, "pbsetupok");
    });
    click(&dialog, "pbok");
    EXPECT_TRUE(askedTwice);
    ASSERT_EQ(messages.shown().size(), 3); // the missing sponsor logo, then the two questions
    EXPECT_EQ(messages.shown()[1].kind, MessageKind::Confirmation);
    EXPECT_TRUE(dialog.lastOutcome().completed());
    // A good run ends the dialog as accepted.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The "%PDF-" header shows the older text file was replaced by a PDF.
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
}

TEST_F(ReportDialogTest, ThePreviewOpensAtTheZoomChosenInTheSetUp) {
    const QList<ReportPageView::ZoomMode> modes{ReportPageView::ZoomMode::Custom,
                                                ReportPageView::ZoomMode::FitToWidth,
                                                ReportPageView::ZoomMode::WholePage};
    // Each zoom index chosen in the set-up must open the preview in the mode at the same index of
    // `modes`.
    for (int choice = 0; choice < modes.size(); ++choice) {
        ReportPageView::ZoomMode shown = ReportPageView::ZoomMode::Custom;
        bool zoomOffForPdf = false;
        // The set-up and preview waits are queued only once the report dialog is up, then its OK
        // starts them.
        whenModal<Tprintamortisationreport>([&](Tprintamortisationreport* dialog) {
            whenModal<ReportSetupDialog>([&](ReportSetupDialog* setup) {
                child<QRadioButton>(setup, "rbpdf")->setChecked(true);
                // The zoom choice is expected disabled while PDF is the destination; switching
                // back to preview re-enables it before the index is set.
                zoomOffForPdf = !child<QComboBox>(setup, "cbpreviewzoom")->isEnabled();
                child<QRadioButton>(setup, "rbpreview")->setChecked(true);
                child<QComboBox>(setup, "cbpreviewzoom")->setCurrentIndex(choice);
                click(setup, "pbsetupok");
            });
            whenModal<ReportPreviewDialog>([&](ReportPreviewDialog* preview) {
                shown = preview->preview()->zoomMode();
                click(preview, "pbclose");
            });
            click(dialog, "pbok");
        });
        services.reportPrompts = prompts();
        // Blocks in the dialog's exec until the queued waits have answered every modal window.
        ReportHooks::openAmortisationReport(services, memory, schedule, QDate(2001, 3, 1), chart,
                                            nullptr);
        EXPECT_EQ(shown, modes.at(choice)) << choice;
        EXPECT_TRUE(zoomOffForPdf);
    }
}

// The second report of a run starts where the first left the set-up: its
// destination, paper orientation and preview zoom, and each dialog's boxes.
TEST_F(ReportDialogTest, TheSetUpAndTheBoxesAreRememberedFromOneReportToTheNext) {
    const QString path = data.filePath(QStringLiteral("Amortisation Report.pdf"));
    services.reportPrompts = prompts();
    whenModal<Tprintamortisationreport>([&](Tprintamortisationreport* dialog) {
        child<QCheckBox>(dialog, "cbgraph")->setChecked(false);
        whenModal<ReportSetupDialog>([&](ReportSetupDialog* setup) {
            EXPECT_EQ(child<QComboBox>(setup, "cborientation")->currentText(),
                      QStringLiteral("Portrait"));
            // Index 1 is expected to be Landscape, as checked after the set-up is opened again.
            child<QComboBox>(setup, "cborientation")->setCurrentIndex(1);
            EXPECT_EQ(child<QLabel>(setup, "lbpaper")->text(), QStringLiteral("A4"));
            child<QComboBox>(setup, "cbpreviewzoom")->setCurrentIndex(2);
            chooseSetupPdf(setup, path);
        });
        click(dialog, "pbok");
    });
    ReportHooks::openAmortisationReport(services, memory, schedule, QDate(2001, 3, 1), chart,
                                        nullptr);
    // The PDF takes the orientation chosen, as the printer would.
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    ASSERT_TRUE(pdfinfo.waitForFinished(60000));
    // pdfinfo gives the page size in points, width first, so 842 × 595 is an A4 page in landscape.
    EXPECT_TRUE(pdfinfo.readAllStandardOutput().contains("842 x 595"));

    struct Seen {
        bool graph = true, anniversary = false, pdf = false;
        QString orientation;
        int zoom = -1;
    };
    // Reads the boxes of the dialog that opens and the set-up it leads to, then rejects the set-up
    // so nothing more is generated.
    const auto openAgain = [&](std::function<void()> open) {
        Seen seen;
        whenModal<ReportDialog>([&](ReportDialog* dialog) {
            seen.graph = child<QCheckBox>(dialog, "cbgraph")->isChecked();
            // findChild without expectation, since the budget dialog has no anniversaries box.
            if (auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("cbanniversary"))) {
                seen.anniversary = box->isChecked();
            }
            whenModal<ReportSetupDialog>([&](ReportSetupDialog* setup) {
                seen.pdf = child<QRadioButton>(setup, "rbpdf")->isChecked();
                seen.orientation = child<QComboBox>(setup, "cborientation")->currentText();
                seen.zoom = child<QComboBox>(setup, "cbpreviewzoom")->currentIndex();
                setup->reject();
            });
            click(dialog, "pbok");
        });
        open();
        return seen;
    };
    // The same report: its boxes as left, the set-up as chosen.
    Seen again = openAgain([&] {
        ReportHooks::openAmortisationReport(services, memory, schedule, QDate(2001, 3, 1), chart,
                                            nullptr);
    });
    EXPECT_FALSE(again.graph);
    EXPECT_TRUE(again.anniversary);
    EXPECT_TRUE(again.pdf);
    EXPECT_EQ(again.orientation, QStringLiteral("Landscape"));
    EXPECT_EQ(again.zoom, 2);
    // Another report: the same set-up, its own boxes as at first.
    Seen budget = openAgain([&] {
        ReportHooks::openBudgetReport(services, memory, sheet, details, QStringLiteral("For: Ann"),
                                      chart, nullptr);
    });
    EXPECT_TRUE(budget.graph);
    EXPECT_TRUE(budget.pdf);
    EXPECT_EQ(budget.orientation, QStringLiteral("Landscape"));
    // Without the program's memory a dialog starts as at first.
    ReportMemory fresh;
    Seen first = openAgain([&] {
        ReportHooks::openAmortisationReport(services, fresh, schedule, QDate(2001, 3, 1), chart,
                                            nullptr);
    });
    EXPECT_TRUE(first.graph);
    EXPECT_FALSE(first.pdf);
    EXPECT_EQ(first.orientation, QStringLiteral("Portrait"));
    // Index 0 is the first zoom entry, the one the set-up starts with.
    EXPECT_EQ(first.zoom, 0);
}

TEST_F(ReportDialogTest, ThePreviewLaysThePagesOutAgainWhenThePrinterTakesOtherPaper) {
    PageFrameContent content;
    content.title = QStringLiteral("Amortisation Report");
    content.dateText = QStringLiteral("16/12/2026");
    PageFrame frame(content);
    QString failure;
    // Throws before drawing once `failure` is set, like a run that meets bad data.
    const ReportBody body = [&failure](ReportCanvas& canvas) {
        if (!failure.isEmpty()) {
            throw ReportAbandoned{failure};
        }
        for (int line = 0; line < 120; ++line) {
            canvas.printCell(QStringLiteral("line %1").arg(line));
            canvas.advance();
            // Starts a new page when fewer than two lines are left, so the page count rises as the
            // paper gets smaller.
            if (canvas.linesLeft() < 2) {
                canvas.newPage();
            }
        }
    };
    int runs = 0;
    // Counts runs so the test can tell whether the preview laid the pages out again.
    const auto record = [&](QPrinter& paper, RecordedReport& into) {
        ++runs;
        return recordReport(paper, frame, body, into);
    };
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    RecordedReport onA4;
    ASSERT_TRUE(record(printer, onA4).completed());

    ReportPreviewDialog preview(onA4, printer, prompts(), messages, QString());
    preview.setRelayout(record);
    // The same paper needs no new run, so the count stays at 1.
    EXPECT_TRUE(preview.fitToPaper()); // the same paper: nothing to do
    EXPECT_EQ(runs, 1);

    printer.setPageSize(QPageSize(QPageSize::A5));
    // A5 is smaller than A4, so the 120 lines take more pages.
    EXPECT_TRUE(preview.fitToPaper());
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(preview.report().pageSize, PainterCanvas::paperSize(printer));
    EXPECT_GT(preview.report().pageCount(), onA4.pageCount());
    const QSizeF a5 = preview.report().pageSize;

    // A run that fails keeps the pages shown and says why; nothing is printed.
    failure = QStringLiteral("'x' is not a valid date");
    printer.setPageSize(QPageSize(QPageSize::Letter));
    EXPECT_FALSE(preview.fitToPaper());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, failure);
    // The failed run leaves the A5 pages in the preview.
    EXPECT_EQ(preview.report().pageSize, a5);
}

TEST_F(ReportDialogTest, ThePreviewShowsThePagesAndSavesThemAsPdf) {
    const QString path = data.filePath(QStringLiteral("loan.pdf"));
    bool previewed = false;
    whenModal<Tprintamortisationreport>([&](Tprintamortisationreport* dialog) {
        whenModal<ReportSetupDialog>([](ReportSetupDialog* setup) { click(setup, "pbsetupok"); });
        whenModal<ReportPreviewDialog>([&](ReportPreviewDialog* preview) {
            previewed = true;
            EXPECT_EQ(preview->windowTitle(), QStringLiteral("Report Preview"));
            EXPECT_EQ(preview->size(), QSize(640, 480));
            EXPECT_DOUBLE_EQ(preview->preview()->zoomFactor(), 0.771);
            EXPECT_EQ(preview->preview()->pageCount(), 1);
            EXPECT_EQ(child<QPushButton>(preview, "pbprint")->text(), QStringLiteral("Print…"));
            // Print is enabled only when a printer is available, whatever that is on the machine
            // running the test.
            EXPECT_EQ(child<QPushButton>(preview, "pbprint")->isEnabled(),
                      ReportSetupDialog::printerAvailable());
            EXPECT_EQ(child<QPushButton>(preview, "pbsavepdf")->text(),
                      QStringLiteral("Save as PDF…"));
            // Saving asks once for a file name, counted in pdfQuestions and answered with `path`
            // from prompts(path).
            click(preview, "pbsavepdf");
            click(preview, "pbclose");
        });
        click(dialog, "pbok");
    });
    services.reportPrompts = prompts(path);
    ReportHooks::openAmortisationReport(services, memory, schedule, QDate(2001, 3, 1), chart,
                                        nullptr);
    EXPECT_TRUE(previewed);
    EXPECT_EQ(pdfQuestions, 1);
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
}

TEST_F(ReportDialogTest, APreviewSavedOnAFullDiskSaysSoAndKeepsTheFileBefore) {
    const QString path = data.filePath(QStringLiteral("loan.pdf"));
    QByteArray whole;
    whenModal<Tprintamortisationreport>([&](Tprintamortisationreport* dialog) {
        whenModal<ReportSetupDialog>([](ReportSetupDialog* setup) { click(setup, "pbsetupok"); });
        whenModal<ReportPreviewDialog>([&](ReportPreviewDialog* preview) {
            click(preview, "pbsavepdf");
            // The first save leaves a complete file, kept here to compare with later.
            whole = data.read(QStringLiteral("loan.pdf"));
            messages.queueAnswer(MessageAnswer::Yes); // replace it
            {
                // The disk fills up a little before the end of the new file.
                const FileSizeLimit full(whole.size() - 100);
                click(preview, "pbsavepdf");
            }
            click(preview, "pbclose");
        });
        click(dialog, "pbok");
    });
    services.reportPrompts = prompts(path);
    ReportHooks::openAmortisationReport(services, memory, schedule, QDate(2001, 3, 1), chart,
                                        nullptr);
    // Over 1000 bytes, so whole.size() - 100 is a positive limit.
    ASSERT_GT(whole.size(), 1000);
    const QByteArray after = data.read(QStringLiteral("loan.pdf"));
    EXPECT_EQ(after.size(), whole.size());
    // The file left is byte for byte the one before, not the truncated new one.
    EXPECT_TRUE(after == whole);
    ASSERT_FALSE(messages.shown().isEmpty());
    const RecordingMessages::Shown& last = messages.shown().last();
    EXPECT_EQ(last.kind, MessageKind::Error);
    // The error names the file that could not be written.
    EXPECT_TRUE(last.text.contains(path)) << last.text.toStdString();
}

TEST_F(ReportDialogTest, TheLoanReportWindowsPrintButtonPrintsItsScheduleAndChart) {
    ScheduleRequest request;
    request.firstPaymentDate = QDate(2001, 3, 1);
    request.paymentCount = 3;
    request.loanAmount = 1000.0f;
    request.ratePerPeriod = 0.01f;
    request.payment = 340.02f;
    Tfrmmortgageamortisation loanReport(services);
    // The wiring gives the window's print button its report dialog.
    PrintWiring::wireAmortisationReport(services, memory, loanReport);
    loanReport.setRequest(request);
    loanReport.show();
    const QString path = data.filePath(QStringLiteral("loan.pdf"));
    bool opened = false;
    whenModal<Tprintamortisationreport>([&](Tprintamortisationreport* dialog) {
        opened = true;
        // Anniversaries-only off, so every payment row is printed.
        child<QCheckBox>(dialog, "cbanniversary")->setChecked(false);
        whenModal<ReportSetupDialog>(
            [&](ReportSetupDialog* setup) { chooseSetupPdf(setup, path); });
        click(dialog, "pbok");
    });
    // Blocks until the report dialog and its set-up have been answered.
    click(&loanReport, "pbprint");
    ASSERT_TRUE(opened);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char* expected : {"Amortisation Report", "Loan Repayment Projections", "1/3/2001",
                                 "$340.02", "$336.66", "Grand Total"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
}

TEST_F(ReportDialogTest, TheWizardsPrintReportPrintsTheBudgetAsItStands) {
    Tfrmmain wizard(services);
    wizard.sheet().section(SectionId::Expense).place({"Food", "groceries", "120", "Weekly"});
    // Wired after the expense is placed, and the report is expected to show the sheet as it stands
    // when printing starts.
    PrintWiring::wireBudgetReport(services, memory, wizard);
    const QString path = data.filePath(QStringLiteral("budget.pdf"));
    bool opened = false;
    whenModal<Tprinteasybudgetsummary>([&](Tprinteasybudgetsummary* dialog) {
        opened = true;
        EXPECT_EQ(child<QLabel>(dialog, "activeclient")->text(), wizard.nameLine());
        whenModal<ReportSetupDialog>(
            [&](ReportSetupDialog* setup) { chooseSetupPdf(setup, path); });
        click(dialog, "pbok");
    });
    wizard.pbprintClick();
    ASSERT_TRUE(opened);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char* expected :
         {"Budget Summary Report", "groceries", "$6,240.00", "End of Report"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
}

TEST_F(ReportDialogTest, BudgetAndLoanPrintsItsFiguresAndTheMarkedRateTable) {
    LoanInputs inputs;
    inputs.amountText = QStringLiteral("200000");
    inputs.rateText = QStringLiteral("7.5");
    inputs.periodText = QStringLiteral("25");
    inputs.firstPaymentDate = QDate(2024, 1, 15);
    // solveLoan's result is dereferenced unchecked, so these inputs must solve.
    const CalculatedLoan loan = solveLoan(inputs, LoanTerms(), services.regional)->loan;
    Tfrmmain wizard(services);
    Tfrmbudgetloan window(services);
    PrintWiring::wireBudgetLoanReport(services, memory, wizard, window);
    // $1,550 a month: short from a rate of 8.25 per cent.
    window.setLoan(loan, {QString(), Money::fromTenThousandths(576000000),
                          Money::fromTenThousandths(390000000)});
    window.show();
    const QString path = data.filePath(QStringLiteral("budget-and-loan.pdf"));
    bool opened = false;
    whenModal<Tprintbudgetloanreport>([&](Tprintbudgetloanreport* dialog) {
        opened = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Print Budget and Loan Report"));
        EXPECT_EQ(child<QLabel>(dialog, "activeclient")->text(), wizard.nameLine());
        // There is no graph to print.
        EXPECT_TRUE(child<QCheckBox>(dialog, "cbgraph")->isHidden());
        whenModal<ReportSetupDialog>(
            [&](ReportSetupDialog* setup) { chooseSetupPdf(setup, path); });
        click(dialog, "pbok");
    });
    click(&window, "pbprint");
    ASSERT_TRUE(opened);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char* expected :
         {"Budget and Loan", "$200,000.00", "$1,550.00", "$72.02 to spare", "$209,745.39",
          "12.500%", "Shaded rows: new payments your budget does not cover", "End of Report"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
    // Closed here, as the window is shown and not modal.
    window.close();
}

TEST_F(ReportDialogTest, AFailedRunShowsItsMessageAndLeavesTheDialogOpenWithBothButtons) {
    // A value with two decimal points, which the run cannot read.
    sheet.section(SectionId::Expense).place({"Food", "bad", "12.50.3", "Weekly"});
    Tprinteasybudgetsummary dialog(services, sheet, details, QStringLiteral("For: Ann"), chart);
    services.reportPrompts = prompts();
    dialog.show();
    bool previewed = false;
    whenModal<ReportSetupDialog>([](ReportSetupDialog* setup) { click(setup, "pbsetupok"); });
    whenModal<ReportPreviewDialog>([&](ReportPreviewDialog* preview) {
        previewed = true;
        preview->reject();
    });
    click(&dialog, "pbok");
    // The failure comes before any preview opens.
    EXPECT_FALSE(previewed);
    // Two messages: the missing sponsor logo, then the failed run.
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[1].kind, MessageKind::Error);
    EXPECT_EQ(messages.shown()[1].text,
              QStringLiteral("'12.50.3' is not a valid floating point value"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(child<QPushButton>(&dialog, "pbok")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(&dialog, "pbcancel")->isEnabled());
    // Cancel still works after the failure and closes the dialog as rejected.
    click(&dialog, "pbcancel");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(ReportDialogTest, DecliningTheSetUpGeneratesNothingAndClosesTheDialog) {
    Tprinteasybudgetsummary dialog(services, sheet, details, QStringLiteral("For: Ann"), chart);
    services.reportPrompts = prompts();
    dialog.show();
    whenModal<ReportSetupDialog>([](ReportSetupDialog* setup) { click(setup, "pbsetupcancel"); });
    // Returns once the set-up is cancelled.
    click(&dialog, "pbok");
    // Cancelled, not failed, and no error message is added.
    EXPECT_EQ(dialog.lastOutcome().status, ReportOutcome::Status::Cancelled);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(messages.shown().size(), 1); // the missing sponsor logo only
}

// Return and Escape answer as in any dialog: Return presses OK (or the
// button that has the focus), Escape cancels without generating anything.
TEST_F(ReportDialogTest, ReturnAndEscapeAnswerOkAndCancelInAllThreeDialogs) {
    const std::function<std::unique_ptr<ReportDialog>()> dialogs[] = {
        [&] {
            return std::make_unique<Tprinteasybudgetsummary>(services, sheet, details,
                                                             QStringLiteral("For: Ann"), chart);
        },
        [&] {
            return std::make_unique<Tprintamortisationreport>(services, schedule, QDate(2001, 3, 1),
                                                              chart);
        },
        [&] {
            return std::make_unique<Tprintbudgetloanreport>(services, BudgetLoanReport::Content{},
                                                            QStringLiteral("For: Ann"));
        },
    };
    struct Case {
        const char* focused; // nullptr: where the dialog puts the focus
        Qt::Key key;
        bool setUp;
    };
    // Return or Enter at the opening focus, or on the anniversaries box, is expected to reach the
    // set-up; Escape anywhere, and Return on Cancel, close without it.
    const Case cases[] = {
        {nullptr, Qt::Key_Return, true},         {nullptr, Qt::Key_Enter, true},
        {nullptr, Qt::Key_Escape, false},        {"pbcancel", Qt::Key_Return, false},
        {"pbcancel", Qt::Key_Escape, false},     {"cbgraph", Qt::Key_Escape, false},
        {"cbanniversary", Qt::Key_Return, true},
    };
    for (const auto& make : dialogs) {
        for (const Case& c : cases) {
            std::unique_ptr<ReportDialog> dialog = make();
            auto* focused =
                c.focused ? dialog->findChild<QWidget*>(QString::fromLatin1(c.focused)) : nullptr;
            // Skips cases for a widget that is absent or hidden, such as anniversaries on the
            // budget dialogs or the hidden graph box of budget and loan.
            if (c.focused != nullptr && (focused == nullptr || focused->isHidden())) {
                continue;
            }
            SCOPED_TRACE(dialog->objectName().toStdString() + " " +
                         (c.focused ? c.focused : "opening focus") + " " +
                         std::to_string(static_cast<int>(c.key)));
            bool setUp = false;
            whenModal<ReportSetupDialog>([&setUp](ReportSetupDialog* setup) {
                setUp = true;
                setup->reject();
            });
            // A zero timer runs once exec() has started its event loop, so the key reaches a
            // dialog that is actually shown modally.
            QTimer::singleShot(0, dialog.get(), [&dialog, focused, &c] {
                if (focused != nullptr) {
                    focused->setFocus(Qt::TabFocusReason);
                }
                // Where the key goes: the dialog's focus, OK when it opens.
                QWidget* target = focused != nullptr ? focused : dialog->focusWidget();
                // Checks where the key goes, which is OK at opening.
                EXPECT_EQ(target->objectName(), focused != nullptr ? c.focused : "pbok");
                QTest::keyClick(target, c.key);
                // A key that answered nothing leaves the dialog to the test.
                QTimer::singleShot(0, dialog.get(),
                                   [&dialog] { static_cast<QDialog*>(dialog.get())->done(-1); });
            });
            const int result = dialog->exec();
            EXPECT_EQ(setUp, c.setUp);
            EXPECT_EQ(result, c.setUp ? QDialog::Accepted : QDialog::Rejected);
            // Removes the set-up wait left over when the set-up never opened.
            qDeleteAll(pendingWaits().findChildren<QTimer*>());
        }
    }
}

// A chart as the windows build one: a title, a red background edge to edge.
QChart* redChart() {
    // No margins, roundness or layout padding, so the red background fills the chart edge to edge.
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Loan Repayment Projections"));
    chart->setBackgroundBrush(QColor(200, 0, 0));
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins());
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    return chart;
}

class RedChartView : public QChartView {
public:
    RedChartView() : QChartView(redChart()) {
        setFrameShape(QFrame::NoFrame);
        // A fixed 300 × 100 view, so the screen size taken from it is known.
        setFixedSize(300, 100);
    }
};

// Draws into a 600 × 200 rectangle at (100, 100) on a white page, twice the chart's size each way.
QImage printedOnPage(const ReportChart& chart) {
    QImage page(900, 400, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    chart.render(painter, QRectF(100, 100, 600, 200));
    return page;
}

TEST(ReportChart, AChartIsDrawnStretchedIntoItsRectangleAlsoWhenNeverShown) {
    RedChartView neverShown;
    RedChartView shown;
    // Shown without appearing on screen, to compare a shown view with one never shown.
    shown.setAttribute(Qt::WA_DontShowOnScreen);
    shown.show();
    QApplication::processEvents();

    const ReportChart printed = ReportChart::fromWidget(&neverShown);
    EXPECT_EQ(printed.screenSize, QSizeF(300, 100));
    const QImage page = printedOnPage(printed);
    // Points two or three pixels inside each corner, at (102, 102) and (697, 297), must be red;
    // (98, 98) and (702, 302), just outside, must stay white.
    EXPECT_EQ(page.pixelColor(102, 102), QColor(200, 0, 0)) << "its top-left corner";
    EXPECT_EQ(page.pixelColor(697, 297), QColor(200, 0, 0)) << "its bottom-right corner";
    EXPECT_EQ(page.pixelColor(98, 98), QColor(Qt::white)) << "nothing outside the rectangle";
    EXPECT_EQ(page.pixelColor(702, 302), QColor(Qt::white));
    // Compared pixel for pixel with the image from the view that was shown.
    EXPECT_EQ(page, printedOnPage(ReportChart::fromWidget(&shown))) << "as it would look on screen";
}

TEST(ReportChart, AChartOnASceneOfItsOwnIsDrawnAsAViewOfThatSizeShowsIt) {
    // Checked once with no background and once with white, each passed to the scene and set on the
    // view alike.
    for (const QBrush& background : {QBrush(Qt::NoBrush), QBrush(Qt::white)}) {
        RedChartView view;
        view.setBackgroundBrush(background);
        QChart* chart = redChart();
        ChartScene scene(chart, QSizeF(300, 100), background);
        // Changed after it has its size, as the reports fill their charts: the
        // plot area moves.
        for (QChart* shown : {chart, view.chart()}) {
            // The same changes on both charts, made after the scene gave its chart a size.
            shown->setPlotAreaBackgroundBrush(QColor(0, 0, 200));
            shown->setPlotAreaBackgroundVisible(true);
            shown->setMargins(QMargins(40, 10, 20, 10));
        }
        const ReportChart printed = ReportChart::fromScene(&scene);
        EXPECT_EQ(printed.screenSize, QSizeF(300, 100));
        // Drawn before the view, whose drawing lays out every chart that waits for it.
        const QImage page = printedOnPage(printed);
        EXPECT_EQ(page, printedOnPage(ReportChart::fromWidget(&view))) << background.style();
    }
}

TEST_F(ReportDialogTest, TheStatusWindowCountsPagesAndItsCancelStopsTheRun) {
    ReportStatus generating(ReportStatus::Mode::Generating, nullptr);
    EXPECT_EQ(generating.windowTitle(), QStringLiteral("Report Status"));
    generating.pageStarted(3);
    // The label text is rebuilt for each page started.
    EXPECT_EQ(generating.labelText(), QStringLiteral("Generating page 3"));
    EXPECT_EQ(ReportStatus::text(ReportStatus::Mode::Printing, 12),
              QStringLiteral("Printing page 12"));
    // After cancel(), the next page start ends the run by throwing ReportAbandoned.
    generating.cancel();
    try {
        generating.pageStarted(4);
        ADD_FAILURE() << "a cancelled run goes on";
    } catch (const ReportAbandoned& abandoned) {
        // The exception is marked as a cancellation, not a failure.
        EXPECT_TRUE(abandoned.cancelled);
    }
}

} // namespace
