#pragma once

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

// The Next Step page: two pictures side by side on white, each with a media
// button under it. The wizard window opens M2 and M3 on their clicks.
class NextStepPage : public QWidget {
    Q_OBJECT
public:
    explicit NextStepPage(QWidget* parent = nullptr);

    // B2 and B3 of the links file; an empty caption gives an empty button.
    void setMediaCaptions(const QString& caption2, const QString& caption3);

signals:
    void media2Clicked();
    void media3Clicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::array<QLabel*, 2> m_pictures{};
    QPushButton* m_media2 = nullptr;
    QPushButton* m_media3 = nullptr;
};
