#pragma once

#include "common/RegionalSettings.h"

#include <QDateEdit>

// The first payment date box. Besides the part-by-part editing of a date box:
// a click in a part of the date selects that part, so what is typed next
// replaces it; and a date typed over the whole text is taken as a whole, in
// any form a person writes it ("31/1/2024", "31 Jan 2024"), once the typing
// ends (Return, Tab, leaving the box, a step). A text that is no date leaves
// the date as it was and says why (typedDateRefused); Escape gives the typing up.
class DateBox : public QDateEdit {
    Q_OBJECT
public:
    explicit DateBox(const RegionalSettings& regional, QWidget* parent = nullptr);

    // Ends a typing still going on, as leaving the box would: for a button
    // that reads the date without taking the focus. False when the typed text
    // was refused, and the date is still the one from before.
    bool takeTyping();

    QValidator::State validate(QString& input, int& pos) const override;
    void stepBy(int steps) override;

signals:
    // A typed text was no date the box can take; the message says why.
    void typedDateRefused(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool startsTyping(const QKeyEvent* event) const;
    // Hands an event to the text while the box's own date parts look away.
    void toText(QEvent* event);
    // Ends the typing: the typed date when `take` and it reads as one,
    // otherwise the date from before. False when a typed text was refused.
    bool finishTyping(bool take);

    RegionalSettings m_regional;
    bool m_typing = false;
};
