#pragma once

#include <QLabel>

// A label that acts as a link: hand pointer, the web-site tooltip, and a
// click signal; Tab reaches it and Return or Space follows it. The look
// (colour, underline) is set by the window.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
