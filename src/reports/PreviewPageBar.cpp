/*
 * Lays out the page bar's buttons, page field and count label in one centred row, and turns their
 * use into pageRequested signals; the bar never changes page by itself. The owner reports the page
 * in sight back through setPage(), which sets m_page, m_pages and every enabled state. After
 * Return and on focus loss, the field's text is set back from m_page.
 */
#include "reports/PreviewPageBar.h"

#include "reports/PreviewButton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <algorithm>

PreviewPageBar::PreviewPageBar(QWidget* parent) : QWidget(parent) {
    m_first = previewButton(tr("&First"), "pbfirst", this);
    m_previous = previewButton(tr("&Previous"), "pbprevious", this);
    m_next = previewButton(tr("&Next"), "pbnext", this);
    m_last = previewButton(tr("&Last"), "pblast", this);

    auto* caption = new QLabel(tr("P&age"), this);
    caption->setObjectName(QStringLiteral("lbpage"));
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("edpage"));
    m_field->setAlignment(Qt::AlignCenter);
    // Page numbers as the report prints them: plain digits.
    m_field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,7}")), m_field));
    // Seven zeros wide fits the seven digits the validator allows.
    m_field->setFixedWidth(m_field->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    // The filter catches focus loss and Ctrl+Home or Ctrl+End in the field.
    m_field->installEventFilter(this);
    caption->setBuddy(m_field);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("lbpagecount"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(m_first);
    layout->addWidget(m_previous);
    layout->addSpacing(8);
    layout->addWidget(caption);
    layout->addWidget(m_field);
    layout->addWidget(m_count);
    layout->addSpacing(8);
    layout->addWidget(m_next);
    layout->addWidget(m_last);
    layout->addStretch(1);

    connect(m_first, &QPushButton::clicked, this, [this] { emit pageRequested(1); });
    // The buttons emit unchecked neighbours; setPage() disables them at the ends, so page 0 or
    // count + 1 is never asked for by a click.
    connect(m_previous, &QPushButton::clicked, this, [this] { emit pageRequested(m_page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { emit pageRequested(m_page + 1); });
    connect(m_last, &QPushButton::clicked, this, [this] { emit pageRequested(m_pages); });
    connect(m_field, &QLineEdit::returnPressed, this, &PreviewPageBar::fieldEntered);
    // Starting at page 0 of 0 disables every button and the field until the owner calls setPage().
    setPage(0, 0);
}

void PreviewPageBar::setPage(int page, int count) {
    m_page = page;
    m_pages = count;
    m_field->setText(QString::number(page));
    // With one page or none there is nowhere to type to, so the field is disabled.
    m_field->setEnabled(count > 1);
    m_count->setText(tr("of %1").arg(count));
    m_first->setEnabled(page > 1);
    m_previous->setEnabled(page > 1);
    m_next->setEnabled(page < count);
    m_last->setEnabled(page < count);
}

void PreviewPageBar::fieldEntered() {
    bool number = false;
    const int typed = m_field->text().toInt(&number);
    // Example: with 12 pages, typing 40 asks for 12 and typing 0 asks for 1. Empty text fails
    // toInt(), and with no pages nothing is asked.
    if (number && m_pages > 0) {
        emit pageRequested(std::clamp(typed, 1, m_pages));
    }
    m_field->setText(QString::number(m_page)); // the page it went to, even when already there
    m_field->selectAll();
}

bool PreviewPageBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_field) {
        return QWidget::eventFilter(watched, event);
    }
    // A number typed but not entered is forgotten: the field shows the page in sight.
    if (event->type() == QEvent::FocusOut) {
        m_field->setText(QString::number(m_page));
    }
    // Plain Home and End move in the field; with Ctrl they go to the report's ends, as
    // everywhere else in the preview.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ControlModifier &&
            (key->key() == Qt::Key_Home || key->key() == Qt::Key_End)) {
            emit pageRequested(key->key() == Qt::Key_Home ? 1 : m_pages);
            // Returning true consumes the key, so the line edit never moves its cursor for it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
