#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The preview's way from page to page: first, previous, "Page N of M" with a
// field that takes a page number, next and last.
class PreviewPageBar : public QWidget {
    Q_OBJECT
public:
    explicit PreviewPageBar(QWidget* parent = nullptr);

    void setPage(int page, int count);

signals:
    // A number typed past either end asks for that end.
    void pageRequested(int page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fieldEntered();

    QPushButton* m_first;
    QPushButton* m_previous;
    QLineEdit* m_field;
    QLabel* m_count;
    QPushButton* m_next;
    QPushButton* m_last;
    int m_page = 0;
    int m_pages = 0;
};
