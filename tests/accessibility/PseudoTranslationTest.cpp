// Every window under the pseudo-translation, in which every translated text
// is bracketed and 40% longer: a text shown without its brackets escaped
// translation, and a text wider than its widget is cut off in a language
// longer than English. Captions, tooltips, headings, text blocks, the texts
// the charts draw and those of every report are read; a widget grown for a
// longer text must stay clear of its neighbours and inside its parent.
#include "budget/DataFileNames.h"
#include "budget/Frequency.h"
#include "reports/ReportPreviewDialog.h"
#include "support/EveryWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTranslator>

namespace {

// Data, shown as it is in any language: what the walk types and picks, and
// the captions and address of the shipped links file.
const QStringList kData = {QStringLiteral("Citizen"),
                           QStringLiteral("Ann"),
                           QStringLiteral("statement.csv"),
                           QStringLiteral("loan-2025.csv"),
                           QStringLiteral("offset-2025.csv"),
                           QStringLiteral("Getting Started Guide"),
                           QStringLiteral("Budgeting Tips"),
                           QStringLiteral("Loan and Mortgage Guide"),
                           QStringLiteral("www.fiscora.example")};

// The data a budget holds: the names and How Often of the shipped
// catalogue's categories and rows, which the budget file keeps as they are.
QStringList catalogueWords(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << path.toStdString();
        return {};
    }
    QStringList words = Frequency::allNames();
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(u',');
        if (fields.value(0) == u"C") {
            words << fields.value(1);
        } else if (fields.value(0) == u"R") {
            words << fields.value(3) << fields.value(4) << fields.value(5);
        }
    }
    words.removeAll(QString());
    words.removeDuplicates();
    return words;
}

// Texts Qt itself shows, which its own translation (qtbase) covers: the tab
// bar's scroll buttons and the paper's name.
const QStringList kQtsOwn = {QStringLiteral("ScrollLeftButton"),
                             QStringLiteral("ScrollRightButton"), QStringLiteral("lbpaper")};

// Month names and the like come from the regional settings, not from the
// translation; the walk's dates are all in these months.
const QRegularExpression
    kDates(QStringLiteral("\\b(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)[a-z]*\\b"));

QString plain(const QString& text) {
    if (Qt::mightBeRichText(text)) {
        return QTextDocumentFragment::fromHtml(text).toPlainText();
    }
    return text;
}

// The button's caption as drawn: an accelerator's mark is not shown.
QString caption(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

bool translated(const QString& text, const QStringList& data) {
    static const QRegularExpression marked(QStringLiteral("\\[[^\\[\\]]*\\]"));
    QString rest = plain(text);
    // A translated text may hold another one ("[2 of 12 charges [differ]]").
    for (qsizetype before = -1; before != rest.size();) {
        before = rest.size();
        rest.remove(marked);
    }
    for (const QString& word : data) {
        rest.remove(word);
    }
    rest.remove(kDates);
    return std::none_of(rest.begin(), rest.end(), [](QChar c) { return c.isLetter(); });
}

class Faults {
public:
    Faults(QString state, const QStringList& data) : m_state(std::move(state)), m_data(data) {}

    void text(const QWidget* widget, const QString& what, const QString& text) {
        if (!translated(text, m_data)) {
            add(widget, QStringLiteral("%1 not translated: \"%2\"").arg(what, text));
        }
    }

    void width(const QWidget* widget, const QString& text, int needed, int room) {
        if (needed > room) {
            add(widget, QStringLiteral("\"%1\" cut off: %2 pixels wide in %3")
                            .arg(text)
                            .arg(needed)
                            .arg(room));
        }
    }

    // A widget grown for its text must not reach under a neighbour or out
    // of its parent, where it would be hidden instead of cut off.
    void place(const QWidget* widget, const QWidget* neighbour) {
        if (neighbour != nullptr) {
            add(widget, QStringLiteral("overlaps %1 (%2)")
                            .arg(neighbour->objectName(),
                                 QString::fromLatin1(neighbour->metaObject()->className())));
        } else {
            add(widget, QStringLiteral("reaches out of its parent"));
        }
    }

    QStringList found;

private:
    void add(const QWidget* widget, const QString& fault) {
        found << QStringLiteral("%1, %2 (%3): %4")
                     .arg(m_state, widget->objectName(),
                          QString::fromLatin1(widget->metaObject()->className()), fault);
    }

    QString m_state;
    const QStringList& m_data;
};

int widest(const QFontMetrics& metrics, const QString& text) {
    int width = 0;
    for (const QString& line : text.split(u'\n')) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    return width;
}

void checkLabel(Faults& faults, const QLabel* label) {
    // A label that names a box shows its accelerator underlined, not as "&".
    const QString text = label->buddy() != nullptr ? caption(label->text()) : label->text();
    if (text.isEmpty()) {
        return;
    }
    faults.text(label, QStringLiteral("label"), text);
    const QRect room = label->contentsRect();
    if (label->wordWrap()) {
        faults.width(label, plain(text), label->heightForWidth(label->width()), label->height());
    } else {
        faults.width(label, plain(text), widest(label->fontMetrics(), plain(text)),
                     room.width() - 2 * label->margin() - std::max(0, label->indent()));
    }
}

void checkButton(Faults& faults, const QAbstractButton* button) {
    const QString text = caption(button->text());
    if (text.isEmpty()) {
        return;
    }
    faults.text(button, QStringLiteral("button"), text);
    const int needed = widest(button->fontMetrics(), text);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (qobject_cast<const QCheckBox*>(button) != nullptr) {
        const QRect room =
            button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
        faults.width(button, text, needed, room.width());
    } else if (qobject_cast<const QRadioButton*>(button) != nullptr) {
        const QRect room =
            button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        faults.width(button, text, needed, room.width());
    } else {
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        faults.width(button, text, needed + icon, button->contentsRect().width());
    }
}

void checkView(Faults& faults, const QAbstractItemView* view) {
    const QAbstractItemModel* model = view->model();
    if (model == nullptr) {
        return;
    }
    for (const QHeaderView* header : view->findChildren<QHeaderView*>()) {
        if (!header->isVisible()) {
            continue;
        }
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section)) {
                continue;
            }
            const QString text =
                model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
            if (!text.isEmpty()) {
                faults.text(view, QStringLiteral("heading"), text);
            }
        }
    }
}

// Widgets that draw their own parts, whose children are no neighbours.
bool composite(const QWidget* widget) {
    return qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QAbstractScrollArea*>(widget) != nullptr ||
           qobject_cast<const QTabBar*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

// A picture lies under what is drawn over it, a text drawn twice, slightly
// offset, gives a raised look, and a choice may stand in the free corner of
// an introduction's text block.
bool meantToOverlap(const QWidget* a, const QWidget* b) {
    const auto* first = qobject_cast<const QLabel*>(a);
    const auto* second = qobject_cast<const QLabel*>(b);
    const bool picture = (first != nullptr && !first->pixmap().isNull()) ||
                         (second != nullptr && !second->pixmap().isNull());
    const bool memo = qobject_cast<const QPlainTextEdit*>(a) != nullptr ||
                      qobject_cast<const QPlainTextEdit*>(b) != nullptr;
    return picture || memo ||
           (first != nullptr && second != nullptr && first->text() == second->text());
}

void checkPlaces(Faults& faults, QWidget* parent) {
    QList<const QWidget*> shown;
    for (const QObject* child : parent->children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget == nullptr || widget->isWindow() || !widget->isVisibleTo(parent)) {
            continue;
        }
        if (!parent->rect().contains(widget->geometry())) {
            faults.place(widget, nullptr);
        }
        for (const QWidget* before : shown) {
            if (widget->geometry().intersects(before->geometry()) &&
                !meantToOverlap(widget, before)) {
                faults.place(widget, before);
            }
        }
        shown << widget;
    }
}

// A block of text with no scroll bar shows all it holds or cuts it off.
void checkMemo(Faults& faults, const QPlainTextEdit* memo) {
    const QString text = memo->toPlainText();
    if (text.isEmpty()) {
        return;
    }
    faults.text(memo, QStringLiteral("text block"), text);
    const QRect room = memo->viewport()->rect();
    const int margins = 2 * int(memo->document()->documentMargin());
    if (memo->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
        memo->lineWrapMode() == QPlainTextEdit::NoWrap) {
        faults.width(memo, text.section(u'\n', 0, 0), widest(memo->fontMetrics(), text),
                     room.width() - margins);
    }
    if (memo->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
        const int lines = memo->document()->lineCount();
        faults.width(memo, text.section(u'\n', 0, 0), lines * memo->fontMetrics().lineSpacing(),
                     room.height() - margins);
    }
}

// Every text a chart draws: its titles, its axes' titles and labels, and its
// legend, whether QtCharts or the chart itself put it in the scene.
void checkChart(Faults& faults, const QGraphicsView* view) {
    if (view->scene() == nullptr) {
        return;
    }
    for (const QGraphicsItem* item : view->scene()->items()) {
        if (!item->isVisible()) {
            continue;
        }
        QString text;
        if (const auto* rich = dynamic_cast<const QGraphicsTextItem*>(item)) {
            text = rich->toPlainText();
        } else if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(item)) {
            text = simple->text();
        }
        if (!text.isEmpty()) {
            faults.text(view, QStringLiteral("chart text"), text);
        }
    }
}

// The texts a report puts on its pages, from its preview. A report cuts a
// text longer than its cell at the cell's end, which may take the closing
// mark of a translated text with it.
void checkReport(Faults& faults, const ReportPreviewDialog* preview) {
    for (const QList<ReportItem>& page : preview->report().pages) {
        for (const ReportItem& item : page) {
            if (item.kind != ReportItem::Kind::Text) {
                continue;
            }
            QString text = item.text;
            if (text.count(u'[') > text.count(u']')) {
                text += u']';
            }
            faults.text(preview, QStringLiteral("report text"), text);
        }
    }
}

QStringList faultsOf(QWidget* window, const QString& state, const QStringList& data) {
    Faults faults(state, data);
    faults.text(window, QStringLiteral("window title"), window->windowTitle());
    checkPlaces(faults, window);
    if (const auto* preview = qobject_cast<const ReportPreviewDialog*>(window)) {
        checkReport(faults, preview);
    }
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(window) || kQtsOwn.contains(widget->objectName())) {
            continue;
        }
        if (!composite(widget) && !composite(widget->parentWidget())) {
            checkPlaces(faults, widget);
        }
        // A standard button's caption is Qt's.
        if (auto* box = qobject_cast<QDialogButtonBox*>(widget->parentWidget());
            box != nullptr && box->standardButton(qobject_cast<QAbstractButton*>(widget)) !=
                                  QDialogButtonBox::NoButton) {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            checkLabel(faults, label);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            checkButton(faults, button);
        } else if (auto* group = qobject_cast<QGroupBox*>(widget);
                   group && !group->title().isEmpty()) {
            faults.text(group, QStringLiteral("group title"), group->title());
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            // Captions too long for the bar may be shortened, each tab then
            // naming its page in full as its tooltip; none may go out of sight.
            const bool shortened = tabs->sizeHint().width() > tabs->width();
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (!tabs->isTabVisible(tab)) {
                    continue;
                }
                const QString text = caption(tabs->tabText(tab));
                faults.text(tabs, QStringLiteral("tab"), text);
                if (!tabs->rect().contains(tabs->tabRect(tab))) {
                    faults.width(tabs, text, tabs->tabRect(tab).right(), tabs->width());
                }
                if (shortened && caption(tabs->tabToolTip(tab)) != text) {
                    faults.width(tabs, text, tabs->sizeHint().width(), tabs->width());
                }
            }
        } else if (auto* box = qobject_cast<QLineEdit*>(widget);
                   box && !box->placeholderText().isEmpty()) {
            faults.text(box, QStringLiteral("placeholder"), box->placeholderText());
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            checkView(faults, view);
        } else if (auto* chart = qobject_cast<QGraphicsView*>(widget)) {
            checkChart(faults, chart);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
            checkMemo(faults, memo);
        }
        if (!widget->toolTip().isEmpty()) {
            faults.text(widget, QStringLiteral("tooltip"), widget->toolTip());
        }
        if (!widget->accessibleName().isEmpty()) {
            faults.text(widget, QStringLiteral("accessible name"), widget->accessibleName());
        }
    }
    return faults.found;
}

class PseudoTranslationTest : public EveryWindow {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_translator.load(QStringLiteral(DAWNPATH_PSEUDO_QM)));
        QCoreApplication::installTranslator(&m_translator);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

private:
    QTranslator m_translator;
};

TEST_F(PseudoTranslationTest, EveryWindowShowsItsTextsTranslatedAndWhole) {
    QStringList data = kData + catalogueWords(dir.filePath(DataFileNames::kCatalogue));
    // The statement files chosen, whose paths the boxes' tooltips show in full.
    data << TempDataDir::sourceDir() + QStringLiteral("/tests/statement/files/");
    // The longest first, so that no shorter word takes a piece out of one.
    std::sort(data.begin(), data.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QStringList faults;
    visitEveryWindow([&](QWidget* window, const QString& state) {
        window->ensurePolished();
        // The layouts settle what a press just showed, as they do before a paint.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        faults << faultsOf(window, state, data);
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
