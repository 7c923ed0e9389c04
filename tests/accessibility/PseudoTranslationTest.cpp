// Every window under the pseudo-translation, in which every translated text
// is bracketed and 40% longer: a text shown without its brackets escaped
// translation, and a text wider than its widget is cut off in a language
// longer than English.
#include "support/EveryWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTabBar>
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

// Texts Qt itself shows, which its own translation (qtbase) covers: the tab
// bar's scroll buttons and the paper's name.
const QStringList kQtsOwn = {QStringLiteral("ScrollLeftButton"),
                             QStringLiteral("ScrollRightButton"), QStringLiteral("lbpaper")};

// Month names and the like come from the regional settings, not from the
// translation; the walk's dates are all in these months.
const QRegularExpression
    kDates(QStringLiteral("\\b(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)[a-z]*\\b"));

// Windows laid out at fixed places, where a longer text still runs out of
// room: they are checked for texts left untranslated, and not yet for texts
// cut off. Each needs a layout that grows before it can leave this list.
const QStringList kFixedPlaces = {
    QStringLiteral("frmmain"),     QStringLiteral("frmbanner"),
    QStringLiteral("loadingform"), QStringLiteral("frmeasyadditionalearner"),
    QStringLiteral("frmcaution"),  QStringLiteral("printamortisationreport")};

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

bool translated(const QString& text) {
    static const QRegularExpression marked(QStringLiteral("\\[[^\\[\\]]*\\]"));
    QString rest = plain(text);
    // A translated text may hold another one ("[2 of 12 charges [differ]]").
    for (qsizetype before = -1; before != rest.size();) {
        before = rest.size();
        rest.remove(marked);
    }
    for (const QString& data : kData) {
        rest.remove(data);
    }
    rest.remove(kDates);
    return std::none_of(rest.begin(), rest.end(), [](QChar c) { return c.isLetter(); });
}

class Faults {
public:
    Faults(QString state, bool checkWidths)
        : m_state(std::move(state)), m_checkWidths(checkWidths) {}

    void text(const QWidget* widget, const QString& what, const QString& text) {
        if (!translated(text)) {
            add(widget, QStringLiteral("%1 not translated: \"%2\"").arg(what, text));
        }
    }

    void width(const QWidget* widget, const QString& text, int needed, int room) {
        if (m_checkWidths && needed > room) {
            add(widget, QStringLiteral("\"%1\" cut off: %2 pixels wide in %3")
                            .arg(text)
                            .arg(needed)
                            .arg(room));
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
    bool m_checkWidths;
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

QStringList faultsOf(QWidget* window, const QString& state) {
    Faults faults(state, !kFixedPlaces.contains(window->objectName()));
    faults.text(window, QStringLiteral("window title"), window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(window) || kQtsOwn.contains(widget->objectName())) {
            continue;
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
            for (int tab = 0; tab < tabs->count(); ++tab) {
                faults.text(tabs, QStringLiteral("tab"), caption(tabs->tabText(tab)));
            }
        } else if (auto* box = qobject_cast<QLineEdit*>(widget);
                   box && !box->placeholderText().isEmpty()) {
            faults.text(box, QStringLiteral("placeholder"), box->placeholderText());
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            checkView(faults, view);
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
    QStringList faults;
    visitEveryWindow([&](QWidget* window, const QString& state) {
        window->ensurePolished();
        // The layouts settle what a press just showed, as they do before a paint.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        faults << faultsOf(window, state);
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
