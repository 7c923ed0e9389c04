// What a screen reader finds in every window: a name for each control, the
// figures of each chart, and each figure read with its caption.
#include "charts/PieChartView.h"
#include "support/EveryWindow.h"

#include <QAbstractButton>
#include <QAbstractSeries>
#include <QAccessible>
#include <QChartView>
#include <QLabel>
#include <QScrollBar>
#include <iterator>

namespace {

// Widgets a person reaches or reads a value from: those Tab stops at, the
// buttons, and everything that holds a value, a text or a table. The window
// itself needs a name too, which is what a reader says when it opens.
bool wantsName(QWidget* widget, QAccessibleInterface* reader) {
    if (widget->focusPolicy() & Qt::TabFocus || qobject_cast<QAbstractButton*>(widget)) {
        return true;
    }
    if (reader->valueInterface() != nullptr || reader->editableTextInterface() != nullptr ||
        reader->tableInterface() != nullptr) {
        return true;
    }
    switch (reader->role()) {
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::ProgressBar:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

// Parts a reader presents with their whole: a scroll area's own scroll bars,
// and a table's corner button, which the grids switch off.
bool partOfAWhole(const QWidget* widget) {
    if (widget->inherits("QTableCornerButton")) {
        return true;
    }
    return qobject_cast<const QScrollBar*>(widget) != nullptr &&
           widget->parentWidget() != nullptr &&
           widget->parentWidget()->objectName().startsWith(QLatin1String("qt_scrollarea_"));
}

QString described(const QWidget* widget) {
    QString path;
    for (const QWidget* w = widget; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        path.prepend(QLatin1Char('/') + (w->objectName().isEmpty()
                                             ? QString::fromLatin1(w->metaObject()->className())
                                             : w->objectName()));
    }
    return path + QStringLiteral(" (") + QString::fromLatin1(widget->metaObject()->className()) +
           QLatin1Char(')');
}

QStringList namelessControls(QWidget* window) {
    QStringList nameless;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        // Popups (a list's drop-down) are windows of their own, read when open;
        // a widget hidden for now is read in the states where it shows; one
        // that hands its focus to another (a chart's drawing area) is read as that one.
        if (widget->window() != window || widget->isHidden() || widget->focusProxy() != nullptr ||
            partOfAWhole(widget)) {
            continue;
        }
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
        if (reader == nullptr) {
            nameless << described(widget) + QStringLiteral(" has no accessible interface");
            continue;
        }
        if ((widget == window || wantsName(widget, reader)) &&
            reader->text(QAccessible::Name).trimmed().isEmpty()) {
            nameless << described(widget);
        }
    }
    return nameless;
}

// What each chart draws that its words leave out.
QStringList chartsMissingFigures(QWidget* window) {
    QStringList missing;
    for (QChartView* view : window->findChildren<QChartView*>()) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(view);
        const QString name = reader->text(QAccessible::Name);
        const QString words = reader->text(QAccessible::Description);
        QStringList drawn;
        if (auto* pie = qobject_cast<PieChartView*>(view)) {
            // Each slice as its legend shows it: the label with the legend's figure.
            for (QString line : pie->titleLines()) {
                // A name line without a name says nothing after its colon.
                while (line.trimmed().endsWith(QLatin1Char(':'))) {
                    line = line.trimmed().chopped(1);
                }
                drawn << line;
            }
            const QStringList legend = pie->legendTexts();
            for (qsizetype i = 0; i < pie->slices().size(); ++i) {
                drawn << pie->slices().at(i).label + QLatin1Char(' ') +
                             legend.value(i).section(QLatin1Char(' '), 0, 0);
            }
        } else {
            drawn << view->chart()->title();
            for (QAbstractSeries* series : view->chart()->series()) {
                if (series->isVisible()) {
                    drawn << series->name();
                }
            }
        }
        if (name.isEmpty()) {
            missing << view->objectName() + QStringLiteral(": no name");
        }
        for (const QString& text : drawn) {
            if (!words.contains(text.trimmed())) {
                missing << view->objectName() + QStringLiteral(": ") + text;
            }
        }
    }
    return missing;
}

// A figure and the caption it is read with, in the window's state.
struct CaptionedFigure {
    const char* state;
    const char* figure;
    const char* caption;
};

const CaptionedFigure kFigures[] = {
    {"wizard summary", "lbtotalwages", "Wages per Year:"},
    {"wizard summary", "lbtotalregulars", "Regular Expenses per Year:"},
    {"wizard summary", "lbtotalexpenses", "Total Expenses per Year:"},
    {"calculator calculated", "lbinterest", "Total interest:"},
    {"features recalculated", "lboriginalinterest", "Total interest:"},
    {"features recalculated", "lboffsetperiod", "Period Offset exceeds Loan:"},
    {"features recalculated", "lboffsetdate", "Date Offset exceeds Loan:"},
    {"features recalculated", "lbupdatedinterest", "Total interest:"},
    {"features recalculated", "lbsavedinterest", "Interest Saved:"},
    {"budget and loan", "lbsurplusyear", "Surplus per Year:"},
    {"budget and loan", "lbpayment", "Payment Amount (P+I):"},
};

class AccessibleNamesTest : public EveryWindow {};

} // namespace

TEST_F(AccessibleNamesTest, EveryControlIsNamedEveryChartSaysItsFiguresAndFiguresTheirCaptions) {
    int figuresRead = 0;
    const QStringList visited = visitEveryWindow([&](QWidget* window, const QString& state) {
        SCOPED_TRACE(state.toStdString());
        EXPECT_EQ(namelessControls(window).join(QStringLiteral("\n")).toStdString(), "");
        EXPECT_EQ(chartsMissingFigures(window).join(QStringLiteral("\n")).toStdString(), "");
        for (const CaptionedFigure& c : kFigures) {
            if (state != QLatin1String(c.state)) {
                continue;
            }
            SCOPED_TRACE(c.figure);
            auto* figure = window->findChild<QLabel*>(QString::fromLatin1(c.figure));
            ASSERT_NE(figure, nullptr);
            ASSERT_FALSE(figure->text().isEmpty());
            const QString name =
                QAccessible::queryAccessibleInterface(figure)->text(QAccessible::Name);
            EXPECT_EQ(
                name.toStdString(),
                (QString::fromLatin1(c.caption) + QLatin1Char(' ') + figure->text()).toStdString());
            ++figuresRead;
        }
    });
    EXPECT_EQ(figuresRead, static_cast<int>(std::size(kFigures)));
    // Charts with figures were among them.
    EXPECT_TRUE(visited.contains(QStringLiteral("wizard summary")));
    EXPECT_TRUE(visited.contains(QStringLiteral("loan report")));
}
