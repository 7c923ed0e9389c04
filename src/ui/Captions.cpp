#include "ui/Captions.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

constexpr const char* kCaptionProperty = "dawnpathCaption";

QString plainCaption(const QLabel* caption) {
    QString text = caption->text();
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

// A figure's label: its name is the caption and the figure, asked afresh each
// time, so a reader never hears a figure without what it is.
class CaptionedFigure : public QAccessibleWidget {
public:
    explicit CaptionedFigure(QLabel* value) : QAccessibleWidget(value, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) {
            return QAccessibleWidget::text(kind);
        }
        const auto* value = static_cast<const QLabel*>(widget());
        if (!value->accessibleName().isEmpty()) {
            return value->accessibleName();
        }
        const auto* caption =
            qobject_cast<const QLabel*>(value->property(kCaptionProperty).value<QObject*>());
        const QString figure = value->text().trimmed();
        if (caption == nullptr) {
            return figure;
        }
        return (plainCaption(caption) + QLatin1Char(' ') + figure).trimmed();
    }
};

QAccessibleInterface* captionedFigureFactory(const QString& /*className*/, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label == nullptr || !label->property(kCaptionProperty).isValid()) {
        return nullptr;
    }
    return new CaptionedFigure(label);
}

} // namespace

namespace Captions {

void names(QLabel* caption, QWidget* control) {
    caption->setBuddy(control);
    // Said outright: a reader finds a buddy only for some kinds of control,
    // and the focus goes to a control's proxy (a date box's text) if it has one.
    control->setAccessibleName(plainCaption(caption));
    if (QWidget* proxy = control->focusProxy()) {
        proxy->setAccessibleName(plainCaption(caption));
    }
}

void readWith(QLabel* caption, QLabel* value) {
    static const bool installed = [] {
        QAccessible::installFactory(captionedFigureFactory);
        return true;
    }();
    Q_UNUSED(installed);
    value->setProperty(kCaptionProperty, QVariant::fromValue<QObject*>(caption));
    // The caption may go first when the window is taken down.
    QObject::connect(caption, &QObject::destroyed, value,
                     [value] { value->setProperty(kCaptionProperty, QVariant()); });
}

} // namespace Captions
