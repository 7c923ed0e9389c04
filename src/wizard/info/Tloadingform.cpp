/*
 * Builds the welcome window by fixed positions: a picture with the web site link over it, and a
 * strip with a media button on the left and the start button on the right. setEntries stores the
 * links-file entries. Each time the window is shown, FormShow captions or hides the media button
 * and focuses the start button, so the entries must be set before showing. The link opens the web
 * entry, the media button opens the media entry, and the start button accepts.
 */
#include "wizard/info/Tloadingform.h"

#include "ui/HouseStyle.h"
#include "ui/LinkLabel.h"
#include "ui/StripButton.h"
#include "ui/TextRoom.h"
#include "ui/WindowParts.h"
#include "wizard/info/OpenEntry.h"
#include "wizard/info/WebSite.h"

#include <QFrame>
#include <QPushButton>

Tloadingform::Tloadingform(Services& services, QWidget* parent)
    : ButtonOnlyDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_services(services) {
    setObjectName(QStringLiteral("loadingform"));
    // Without a title bar: named for a screen reader all the same.
    setAccessibleName(tr("Fiscora - Dawnpath"));
    setFixedSize(611, 453);

    QFrame* panel = WindowParts::loweredPanel(this, QRect(0, 0, 611, 425), HouseStyle::kDarkPanel);
    auto* picture = new QLabel(panel);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(4, 2, 603, 421);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(HouseStyle::picture(QStringLiteral("welcome.png")));

    m_weblabel = new LinkLabel(WebSite::address(), panel);
    m_weblabel->setObjectName(QStringLiteral("weblabel"));
    QFont linkFont = HouseStyle::sansSerif(16);
    linkFont.setUnderline(true);
    m_weblabel->setFont(linkFont);
    HouseStyle::setTextColour(m_weblabel, Qt::yellow);
    m_weblabel->setGeometry(262, 387, 219, 20);
    connect(m_weblabel, &LinkLabel::clicked, this, &Tloadingform::weblabelClick);

    QWidget* strip = WindowParts::buttonStrip(this, QRect(0, 425, 611, 28));
    StripButtonLook look;
    look.returnPresses = true;
    // Created without text: its caption comes from the entries when the window is shown.
    m_media1Button = makeStripButton(strip, QStringLiteral("pbmedia1"), QString(), look);
    m_media1Button->setGeometry(8, 4, 254, 20);
    connect(m_media1Button, &QPushButton::clicked, this, &Tloadingform::pbmedia1Click);
    QPushButton* next = makeStripButton(strip, QStringLiteral("pbnext"),
                                        tr("Your Financial Journey Starts Here --->"), look);
    // Mirrors the media button from the right edge: 611 - 8 - 254 = 349.
    next->setGeometry(611 - 8 - 254, 4, 254, 20);
    TextRoom::widen(next, Qt::AlignRight);
    connect(next, &QPushButton::clicked, this, &Tloadingform::pbnextClick);
    // The link after the buttons.
    setTabOrder(next, m_weblabel);
}

void Tloadingform::setEntries(const QString& web1, const QString& caption1, const QString& media1) {
    m_web1 = web1;
    m_caption1 = caption1;
    m_media1 = media1;
}

void Tloadingform::showEvent(QShowEvent* event) {
    // Runs before the base show so the button text and the focus are in place when the window
    // appears.
    FormShow();
    ButtonOnlyDialog::showEvent(event);
}

void Tloadingform::FormShow() {
    if (!m_caption1.isEmpty()) {
        m_media1Button->setText(m_caption1);
    } else {
        // With no caption the button is hidden, so its media entry cannot be opened.
        m_media1Button->hide();
    }
    // The window opens on its main button, which Return presses.
    findChild<QWidget*>(QStringLiteral("pbnext"))->setFocus(Qt::ActiveWindowFocusReason);
}

void Tloadingform::weblabelClick() {
    openWebEntry(m_services, m_web1, this);
}

void Tloadingform::pbmedia1Click() {
    openMediaEntry(m_services, m_media1, this);
}

void Tloadingform::pbnextClick() {
    accept();
}
