/*
 * Drives a report preview dialog through GoogleTest and Qt Test, checking paging by buttons, the
 * page field and keys, the width and whole-page fits, and re-layout on other paper. Each test
 * builds a report whose pages are solid pictures of distinct colours and opens the dialog on it.
 * It then reads back which page is shown by sampling the preview's middle pixel. expectOnPage ties
 * the page field, the count label, that pixel and the four navigation buttons to one page number.
 * When pages are replaced, colourShift must be set so shownPage maps colours back to the new
 * numbering.
 */
#include "reports/PainterCanvas.h"
#include "reports/RecordedReport.h"
#include "reports/ReportPageView.h"
#include "reports/ReportPreviewDialog.h"
#include "support/RecordingMessages.h"
#include "support/UnexpectedPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Page k is painted nearly all over in a colour of its own, so a glance at
// the middle of the view tells which page is shown.
QColor pageColour(int page) {
    // The hue steps by 67 degrees and wraps at 360: page 1 gets hue 67, page 2 gets 134, and page
    // 6 gets 402 % 360 = 42.
    return QColor::fromHsv((page * 67) % 360, 255, 220);
}

// `count` pages coloured as pages `shift` + 1 onwards would be.
RecordedReport colouredPages(int count, int shift = 0) {
    RecordedReport report;
    report.pageSize = QSizeF(21.0, 29.7);
    report.dotsPerInch = 1200;
    for (int page = 1; page <= count; ++page) {
        // Only the picture's colour is ever compared, so a tiny single-colour image is enough.
        QImage fill(8, 8, QImage::Format_RGB32);
        fill.fill(pageColour(shift + page));
        ReportItem picture;
        picture.kind = ReportItem::Kind::Picture;
        picture.page = page;
        // The rectangle leaves one unit of margin inside the 21 by 29.7 page, so the page's centre
        // is always covered by the picture.
        picture.rect = QRectF(QPointF(1.0, 1.0), QPointF(20.0, 28.7));
        picture.image = fill;
        report.pages.append({picture});
    }
    return report;
}

class ReportPreviewTest : public ::testing::Test {
protected:
    static constexpr int kPages = 5;

    void open(int pages = kPages, QSize size = QSize(640, 480)) {
        // Full-page mode makes the printer's painting area the whole sheet rather than its
        // printable part.
        printer.setFullPage(true);
        dialog = std::make_unique<ReportPreviewDialog>(colouredPages(pages), printer,
                                                       unexpectedPrompts(), messages, QString());
        dialog->resize(size);
        dialog->show();
        dialog->activateWindow();
        // Waits for activation so that later key clicks reach the dialog's widgets.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    template <typename T> T* child(const char* name) {
        T* found = dialog->findChild<T*>(QString::fromLatin1(name));
        // A missing child is recorded as a failure under its object name, and null is returned.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void click(const char* name) {
        QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton);
    }

    // The page whose colour fills the middle of the view; 0 for none.
    int shownPage() {
        QWidget* view = child<QWidget>("preview");
        const QImage shot = view->grab().toImage();
        const QColor seen = shot.pixelColor(shot.width() / 2, shot.height() / 2);
        // Only pages 1 to 64 are tried. A colour counts as a match when its red, green and blue
        // differences add up to less than 12, so the grey surround matches none.
        for (int page = 1; page <= 64; ++page) {
            const QColor colour = pageColour(page);
            if (qAbs(colour.red() - seen.red()) + qAbs(colour.green() - seen.green()) +
                    qAbs(colour.blue() - seen.blue()) <
                12) {
                // The colour belongs to page shift + n in colouredPages, so subtracting
                // colourShift recovers n. With a shift of 10, page 15's colour reads as page 5.
                return page - colourShift;
            }
        }
        return 0;
    }

    // The page field, the count beside it, the page in sight and which way
    // the buttons still lead all agree on `page`.
    void expectOnPage(int page, int count = kPages) {
        EXPECT_EQ(child<QLineEdit>("edpage")->text(), QString::number(page));
        EXPECT_EQ(child<QLabel>("lbpagecount")->text(), QStringLiteral("of %1").arg(count));
        EXPECT_EQ(shownPage(), page);
        EXPECT_EQ(child<QAbstractButton>("pbfirst")->isEnabled(), page > 1);
        EXPECT_EQ(child<QAbstractButton>("pbprevious")->isEnabled(), page > 1);
        EXPECT_EQ(child<QAbstractButton>("pbnext")->isEnabled(), page < count);
        EXPECT_EQ(child<QAbstractButton>("pblast")->isEnabled(), page < count);
    }

    void typePage(const QString& text) {
        QLineEdit* field = child<QLineEdit>("edpage");
        field->setFocus();
        field->selectAll();
        // Select-all and then Backspace empties the field, so the typed text replaces the old
        // number instead of joining it.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        // Return commits the typed number; focus is moved away afterwards before the field is read
        // back.
        QTest::keyClick(field, Qt::Key_Return);
    }

    QPrinter printer{QPrinter::HighResolution};
    // Must equal the shift used to build the pages currently shown, or shownPage reports the wrong
    // number.
    int colourShift = 0;
    RecordingMessages messages;
    std::unique_ptr<ReportPreviewDialog> dialog;
};

TEST_F(ReportPreviewTest, ItOpensOnTheFirstPage) {
    open();
    expectOnPage(1);
}

TEST_F(ReportPreviewTest, TheButtonsLeadToTheFirstPreviousNextAndLastPage) {
    open();
    const struct {
        const char* button;
        int page;
    } steps[] = {{"pbnext", 2},  {"pbnext", 3}, {"pblast", 5}, {"pbprevious", 4},
                 {"pbfirst", 1}, {"pblast", 5}, {"pbfirst", 1}};
    // Each step starts on the page the previous step left, so the expected pages form one
    // continuous walk.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button);
        click(step.button);
        expectOnPage(step.page);
    }
}

TEST_F(ReportPreviewTest, ThePageFieldGoesToTheNumberTyped) {
    open();
    const struct {
        const char* typed;
        int page;
    } steps[] = {{"3", 3},  {"5", 5}, {"1", 1}, {"4", 4}, {"0", 1}, // before the first: the first
                 {"99", 5},                                         // past the last: the last
                 {"", 5},                                           // nothing typed: nowhere
                 {"x", 5}};                                         // not a number: not taken
    // The empty and "x" entries come after "99", so staying on page 5 shows that they were
    // ignored.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.typed);
        typePage(QString::fromLatin1(step.typed));
        child<QWidget>("preview")->setFocus(); // the field shows the page again
        expectOnPage(step.page);
    }
}

TEST_F(ReportPreviewTest, TheKeysPageThroughWhereverTheFocusIs) {
    open();
    constexpr Qt::KeyboardModifiers none = Qt::NoModifier;
    constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
        bool inField; // plain Home and End stay the page field's own
    } steps[] = {{Qt::Key_End, ctrl, 5, true},      {Qt::Key_PageUp, none, 4, true},
                 {Qt::Key_PageUp, none, 3, true},   {Qt::Key_Home, none, 1, false},
                 {Qt::Key_Home, ctrl, 1, true},     {Qt::Key_PageUp, none, 1, true},
                 {Qt::Key_PageDown, none, 2, true}, {Qt::Key_End, none, 5, false},
                 {Qt::Key_End, ctrl, 5, true},      {Qt::Key_PageDown, none, 5, true},
                 {Qt::Key_Home, ctrl, 1, true},     {Qt::Key_PageDown, none, 2, true}};
    // The same key walk runs with focus on the view, on a button and in the page field. In the
    // field, the plain Home and End steps are skipped because there they move the text cursor.
    for (const char* focus : {"preview", "pbzoomin", "edpage"}) {
        SCOPED_TRACE(focus);
        // Resets to page 1 so each pass starts from the same place: Ctrl+End goes to 5, two
        // PageUps to 3, and Home to 1.
        click("pbfirst");
        const bool field = QByteArray(focus) == "edpage";
        child<QWidget>(focus)->setFocus();
        for (const auto& step : steps) {
            if (field && !step.inField) {
                continue;
            }
            SCOPED_TRACE(QKeySequence(step.key | step.modifiers).toString().toStdString());
            // Sends to whichever widget really holds focus, so the test covers keys handled away
            // from the view.
            QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
            expectOnPage(step.page);
        }
    }
}

TEST_F(ReportPreviewTest, HomeAndEndInThePageFieldMoveItsCursor) {
    open();
    click("pbnext");
    QLineEdit* field = child<QLineEdit>("edpage");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Home);
    EXPECT_EQ(field->cursorPosition(), 0);
    QTest::keyClick(field, Qt::Key_End);
    // On page 2 the field holds "2", one character long, so End puts the cursor at position 1.
    EXPECT_EQ(field->cursorPosition(), 1);
    expectOnPage(2);
}

TEST_F(ReportPreviewTest, AOnePageReportHasNowhereToGo) {
    open(1);
    expectOnPage(1, 1);
    // Both PageDown and typing 2 ask for a page past the only one, so nothing may change.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    typePage(QStringLiteral("2"));
    expectOnPage(1, 1);
}

TEST_F(ReportPreviewTest, TheFitChoicesFitThePageToTheViewAndKeepItFitted) {
    open();
    ReportPageView* view = dialog->preview();
    const auto fits = [view](bool wholePage) {
        const QRectF page = view->pageRect(view->currentPage());
        const QRect sight = view->viewport()->rect();
        EXPECT_GE(page.left(), 0);
        EXPECT_LE(page.right(), sight.width());
        // The grey border round the page is all that is left on one side.
        EXPECT_GT(std::max(page.width() / sight.width(), page.height() / sight.height()), 0.85);
        if (wholePage) {
            EXPECT_GE(page.top(), 0);
            EXPECT_LE(page.bottom(), sight.height());
        }
    };
    const struct {
        const char* button;
        ReportPageView::ZoomMode mode;
    } choices[] = {{"pbpagewidth", ReportPageView::ZoomMode::FitToWidth},
                   {"pbwholepage", ReportPageView::ZoomMode::WholePage}};
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.button);
        // Restores the small size, because the previous choice ended by growing the dialog to 900
        // by 800.
        dialog->resize(640, 480);
        click(choice.button);
        const bool wholePage = choice.mode == ReportPageView::ZoomMode::WholePage;
        EXPECT_EQ(view->zoomMode(), choice.mode);
        EXPECT_EQ(child<QAbstractButton>("pbpagewidth")->isChecked(), !wholePage);
        EXPECT_EQ(child<QAbstractButton>("pbwholepage")->isChecked(), wholePage);
        fits(wholePage);
        click("pblast");
        expectOnPage(kPages);
        fits(wholePage);

        const double before = view->zoomFactor();
        dialog->resize(900, 800);
        // Lets the resize be handled so the view can refit before the zoom factor is read.
        QCoreApplication::processEvents();
        EXPECT_GT(view->zoomFactor(), before);
        fits(wholePage);
        expectOnPage(kPages);
        click("pbfirst");
        expectOnPage(1);
    }
    // Zooming leaves the fit behind.
    const double fitted = view->zoomFactor();
    click("pbzoomin");
    EXPECT_EQ(view->zoomMode(), ReportPageView::ZoomMode::Custom);
    // One zoom-in step multiplies the fitted factor by kZoomStep and switches the mode to Custom.
    EXPECT_DOUBLE_EQ(view->zoomFactor(), fitted * ReportPageView::kZoomStep);
    EXPECT_FALSE(child<QAbstractButton>("pbpagewidth")->isChecked());
    EXPECT_FALSE(child<QAbstractButton>("pbwholepage")->isChecked());
    expectOnPage(1);
}

TEST_F(ReportPreviewTest, PagesLaidOutAgainForOtherPaperAreCountedAfresh) {
    open();
    // The new pages look unlike the old ones, so none of those may be shown.
    constexpr int shift = 10;
    // The re-layout yields 8 pages whose colours belong to pages 11 to 18, sized to the printer's
    // current paper.
    dialog->setRelayout([](QPrinter& paper, RecordedReport& into) {
        into = colouredPages(8, shift);
        into.pageSize = PainterCanvas::paperSize(paper);
        return ReportOutcome{ReportOutcome::Status::Completed, QString(), 8};
    });
    click("pblast");
    expectOnPage(5);
    printer.setPageSize(QPageSize(QPageSize::A5));
    // Re-laying out for A5 must succeed before the new pages are checked.
    ASSERT_TRUE(dialog->fitToPaper());
    colourShift = shift;
    // The view stays on page 5, now counted as 5 of 8, and shows the new page 5 rather than the
    // old one.
    expectOnPage(5, 8);
    click("pblast");
    expectOnPage(8, 8);
}

} // namespace
