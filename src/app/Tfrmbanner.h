#pragma once

#include <QDialog>

class QProgressBar;
class QTimer;

// The splash window: the logo and a progress bar that fills in ten ticks of
// 200 ms, then the window closes itself. Shown modally before anything else.
class Tfrmbanner : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmbanner(QWidget* parent = nullptr);

public slots:
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QProgressBar* m_progress = nullptr;
    QTimer* m_timer = nullptr;
};
