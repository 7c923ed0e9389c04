#pragma once

#include "ui/ButtonOnlyDialog.h"

class LinkLabel;
class QPushButton;
struct Services;

// The welcome window: created once at start-up, shown modally when the wizard
// starts. Its link and media button open the links file's W1 and M1.
class Tloadingform : public ButtonOnlyDialog {
    Q_OBJECT
public:
    explicit Tloadingform(Services& services, QWidget* parent = nullptr);

    // The links file's W1, B1 and M1, given before the window is shown.
    void setEntries(const QString& web1, const QString& caption1, const QString& media1);

public slots:
    void weblabelClick();
    void pbmedia1Click();
    void pbnextClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();

    Services& m_services;
    QString m_web1, m_caption1, m_media1;
    LinkLabel* m_weblabel = nullptr;
    QPushButton* m_media1Button = nullptr;
};
