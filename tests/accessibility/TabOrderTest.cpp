// Where Tab takes the keyboard focus in every window, from the control that
// has it when the window opens, once round.
#include "reports/ReportSetupDialog.h"
#include "support/Contrast.h"
#include "support/EveryWindow.h"
#include "ui/LinkLabel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QChartView>
#include <QMap>
#include <QTest>

namespace {

QString nameOf(const QWidget* widget) {
    if (widget == nullptr) {
        return QStringLiteral("(nothing)");
    }
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// Presses Tab until the focus is back where it started. A grid takes Tab
// from cell to cell: Ctrl+End goes to its last cell, from where Tab leaves.
// The widgets in the order Tab reaches them; a null one at the end when Tab
// never came back.
QList<QWidget*> tabRound(QWidget* window) {
    if (!window->isActiveWindow()) {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    QWidget* start = QApplication::focusWidget();
    QList<QWidget*> order{start};
    if (start == nullptr || start->window() != window) {
        return order;
    }
    for (int step = 0; step < 60; ++step) {
        QWidget* at = QApplication::focusWidget();
        if (auto* grid = qobject_cast<QAbstractItemView*>(at); grid && grid->tabKeyNavigation()) {
            QTest::keyClick(at, Qt::Key_End, Qt::ControlModifier);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == start) {
            return order;
        }
        order << QApplication::focusWidget();
    }
    order << nullptr;
    return order;
}

// The Tab stops whose focus mark is the program's own: buttons, check boxes
// and radio buttons, links, charts and the rate's up-down arrows. Boxes,
// lists, tabs and grids show the platform's.
bool marksItsOwnFocus(const QWidget* widget) {
    return widget != nullptr && (qobject_cast<const QAbstractButton*>(widget) != nullptr ||
                                 qobject_cast<const LinkLabel*>(widget) != nullptr ||
                                 qobject_cast<const QChartView*>(widget) != nullptr ||
                                 widget->inherits("UpDownControl"));
}

QString namesOf(const QList<QWidget*>& widgets) {
    QStringList names;
    for (const QWidget* widget : widgets) {
        names << nameOf(widget);
    }
    return names.join(QLatin1Char(' '));
}

QString joined(const QStringList& names) {
    return names.join(QLatin1Char(' '));
}

class TabOrderTest : public EveryWindow {};

} // namespace

TEST_F(TabOrderTest, EveryWindowTakesTheFocusRoundInItsOrder) {
    // Each window from the control it opens on. A grid counts once: Tab
    // leaves it from its last cell. A date box takes day, month and year.
    const QMap<QString, QString> expected{
        {"splash", "(nothing)"},
        {"welcome", "pbnext weblabel pbmedia1"},
        {"wizard basic details",
         "edlast edfirst cbfrequency edperpay pbadditional rgtypePersonal pbmortgage pbnext "
         "incomechart rbcomparison qt_tabwidget_tabbar"},
        {"partner", "edfirst cbfrequency edperpay pbcancel pbok"},
        {"wizard summary", "pbnext incomechart rbcomparison qt_tabwidget_tabbar summarychart "
                           "pbprevious pbfinish pbmortgage pbprint"},
        {"wizard next step", "pbnext pbmoreinfo incomechart rbcomparison qt_tabwidget_tabbar "
                             "pbmedia2 pbmedia3 pbprevious pbmortgage"},
        {"importance of timing", "pbnext weblabel Memo2"},
        {"closing", "pbnext weblabel1 weblabel2"},
        {"calculator", "edamount edinterestrate udrate edloanperiod cbloanperiod cbfrequency "
                       "edpayment pbpayment rgmovementincreasing firstdate firstdate firstdate "
                       "pbexit pbstatement pbclear cbmethod"},
        {"calculator calculated",
         "edamount edinterestrate udrate edloanperiod cbloanperiod cbfrequency edpayment "
         "pbpayment pbadditional rgmovementincreasing gridloan firstdate firstdate firstdate "
         "pbexit pbstatement pbbudget pbamortise pbclear cbmethod"},
        // The lender's column follows the method that opens it.
        {"calculator lender",
         "edamount edinterestrate udrate edloanperiod cbloanperiod cbfrequency edpayment "
         "pbpayment pbadditional rgmovementincreasing gridloan firstdate firstdate firstdate "
         "pbexit pbstatement pbbudget pbamortise pbclear cbmethod settlementdate settlementdate "
         "settlementdate firstrepaymentdate firstrepaymentdate firstrepaymentdate cbdaycount "
         "cbcharge cbrounding spininterestonly gridratechanges"},
        {"features", "edoffset edoffsetsavings edamount pbpayment pbexit pbclear"},
        {"features recalculated",
         "edoffset edoffsetsavings edamount pbpayment pbexit pbamortise pbclear"},
        {"loan report", "amortisationchart gridamortisation pbprevious pbprint"},
        {"amortisation print dialog", "pbok pbcancel cbanniversary cbgraph"},
        {"budget and loan", "cbincludes edbuffer pbexit pbprint"},
        {"budget and loan print dialog", "pbok pbcancel"},
        {"budget print dialog", "pbok pbcancel cbgraph"},
        {"statement check",
         "pbloanfile edoffsetfile pboffsetfile cbpreset edrate gridrates cbdaycount cbdating "
         "edtolerance edfrom edopening edoffsetopening edpattern pbcheck gridcharges "
         "chartdifference pbexit edloanfile"},
        {"statement columns",
         "cbcolumn1 cbcolumn2 cbcolumn3 cbcolumn4 gridpreview eddateformat edpreset pbcancel pbok"},
        {"statement check flagged",
         "pbcheck gridcharges chartdifference pbexit pbprint edloanfile pbloanfile edoffsetfile "
         "pboffsetfile pbnooffset cbpreset edrate gridrates cbdaycount cbdating edtolerance edfrom "
         "edopening edoffsetopening edpattern"},
        {"statement check print dialog", "pbok pbcancel cbgraph"},
        {"report set-up", "rbpreview pbbrowse cborientation cbpreviewzoom pbsetupok pbsetupcancel"},
        {"report status", "QPushButton"},
        {"report preview", "preview pbsavepdf pbzoomout pbzoomin pbpagewidth pbwholepage pbclose"},
    };
    QMap<QString, QString> seen;
    QStringList faint;
    visitEveryWindow([&](QWidget* window, const QString& state) {
        const QList<QWidget*> round = tabRound(window);
        seen.insert(state, namesOf(round));
        for (QWidget* stop : round) {
            if (marksItsOwnFocus(stop) && focusFrameContrast(stop) < 3.0) {
                faint << state + QLatin1Char(' ') + nameOf(stop);
            }
        }
        if (!round.isEmpty() && round.first() != nullptr) {
            round.first()->setFocus(Qt::OtherFocusReason);
        }
    });
    // Buttons, links and charts show a clear mark when Tab reaches them.
    EXPECT_EQ(faint.join(QLatin1Char('\n')).toStdString(), "");
    if (ReportSetupDialog::printerAvailable()) {
        // A printer adds its own buttons and boxes to these two.
        for (const char* state : {"report set-up", "report preview"}) {
            seen.insert(QString::fromLatin1(state), expected.value(QString::fromLatin1(state)));
        }
    }
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        EXPECT_EQ(it.value().toStdString(), expected.value(it.key()).toStdString())
            << it.key().toStdString();
    }
    EXPECT_EQ(joined(seen.keys()).toStdString(), joined(expected.keys()).toStdString());
}
