/*
 * Builds the closing window by fixed positions: a picture on a lowered panel, two links placed
 * over the picture, and a strip with the Finish button, which accepts the dialog. Each link opens
 * its own stored web entry through openWebEntry.
 */
#include "wizard/info/Tfrmfinal.h"

#include "ui/HouseStyle.h"
#include "ui/LinkLabel.h"
#include "ui/StripButton.h"
#include "ui/WindowParts.h"
#include "wizard/info/OpenEntry.h"

#include <QFrame>
#include <QPushButton>

Tfrmfinal::Tfrmfinal(Services& services, const QString& web3, const QString& web4, QWidget* parent)
    : ButtonOnlyDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_services(services),
      m_web3(web3), m_web4(web4) {
    setObjectName(QStringLiteral("frmfinal"));
    // Without a title bar: named for a screen reader all the same.
    setAccessibleName(tr("Fiscora - Dawnpath"));
    // The 425 px panel and the 28 px strip stack to exactly this 453 px height.
    setFixedSize(581, 453);

    QFrame* panel = WindowParts::loweredPanel(this, QRect(0, 0, 581, 425), HouseStyle::kDarkPanel);
    auto* picture = new QLabel(panel);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(4, 4, 573, 420);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(HouseStyle::picture(QStringLiteral("closing.png")));

    auto* testimonials = new LinkLabel(tr("MORE TESTIMONIALS"), panel);
    testimonials->setObjectName(QStringLiteral("weblabel1"));
    testimonials->setFont(HouseStyle::sansSerif(11, false));
    HouseStyle::setTextColour(testimonials, Qt::white);
    testimonials->move(221, 352);
    testimonials->adjustSize();
    connect(testimonials, &LinkLabel::clicked, this, &Tfrmfinal::weblabel1Click);

    // "Click Here !" twice: a white copy behind and the red link 2 px lower
    // and further right, which gives a raised look.
    const QFont clickFont = HouseStyle::arial(24, true, true);
    auto* shadow = new QLabel(tr("Click Here !"), panel);
    shadow->setObjectName(QStringLiteral("Label1"));
    shadow->setFont(clickFont);
    HouseStyle::setTextColour(shadow, Qt::white);
    shadow->setToolTip(tr("Link to Fiscora Web Site"));
    shadow->move(407, 389);
    shadow->adjustSize();

    auto* clickHere = new LinkLabel(tr("Click Here !"), panel);
    clickHere->setObjectName(QStringLiteral("weblabel2"));
    clickHere->setFont(clickFont);
    HouseStyle::setTextColour(clickHere, Qt::red);
    clickHere->move(409, 391);
    clickHere->adjustSize();
    // A longer caption moves left rather than run off the picture's edge.
    const int over = clickHere->geometry().right() - (panel->contentsRect().right() - 4);
    if (over > 0) {
        shadow->move(shadow->x() - over, shadow->y());
        clickHere->move(clickHere->x() - over, clickHere->y());
    }
    connect(clickHere, &LinkLabel::clicked, this, &Tfrmfinal::weblabel2Click);

    QWidget* strip = WindowParts::buttonStrip(this, QRect(0, 425, 581, 28));
    StripButtonLook look;
    look.returnPresses = true;
    QPushButton* finish = makeStripButton(strip, QStringLiteral("pbnext"), tr("Finish"), look);
    // Right-aligned with an 8 px gap: 581 - 8 - 180 = 393.
    finish->setGeometry(581 - 8 - 180, 4, 180, 20);
    connect(finish, &QPushButton::clicked, this, &Tfrmfinal::pbnextClick);
    // The window opens on "Finish"; the links come after it.
    setTabOrder(finish, testimonials);
    setTabOrder(testimonials, clickHere);
    finish->setFocus(Qt::ActiveWindowFocusReason);
}

void Tfrmfinal::weblabel1Click() {
    openWebEntry(m_services, m_web3, this);
}

void Tfrmfinal::weblabel2Click() {
    openWebEntry(m_services, m_web4, this);
}

void Tfrmfinal::pbnextClick() {
    accept();
}
