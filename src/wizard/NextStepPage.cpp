/*
 * Builds the Next Step page: two picture frames side by side and a strip button under each, whose
 * clicks are passed on as the page's own signals. The pictures stay empty until the page is first
 * shown, and the button captions arrive later through setMediaCaptions().
 */
#include "wizard/NextStepPage.h"

#include "ui/HouseStyle.h"
#include "ui/StripButton.h"

#include <QLabel>
#include <QPushButton>

namespace {

QLabel* pictureFrame(QWidget* parent, const QString& name, const QRect& frame) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setAlignment(Qt::AlignCenter);
    picture->setGeometry(frame);
    return picture;
}

// Media buttons start with no caption and with the look's focus frame turned off.
QPushButton* mediaButton(QWidget* parent, const QString& name, const QRect& geometry) {
    StripButtonLook look;
    look.focusFrame = false;
    QPushButton* button = makeStripButton(parent, name, QString(), look);
    button->setGeometry(geometry);
    return button;
}

} // namespace

NextStepPage::NextStepPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet7"));
    HouseStyle::setBackground(this, Qt::white);
    // Frames of equal height, so the two pictures sit centred side by side.
    m_pictures = {pictureFrame(this, QStringLiteral("Image1"), QRect(2, 2, 309, 204)),
                  pictureFrame(this, QStringLiteral("Image2"), QRect(313, 2, 309, 204))};
    m_media2 = mediaButton(this, QStringLiteral("pbmedia2"), QRect(9, 210, 295, 20));
    m_media3 = mediaButton(this, QStringLiteral("pbmedia3"), QRect(322, 210, 290, 20));
    connect(m_media2, &QPushButton::clicked, this, &NextStepPage::media2Clicked);
    connect(m_media3, &QPushButton::clicked, this, &NextStepPage::media3Clicked);
}

void NextStepPage::showEvent(QShowEvent* event) {
    // The pictures are decoded when the page is first shown: most runs end
    // before it, and they weigh half a megabyte.
    if (m_pictures[0]->pixmap().isNull()) {
        // The first frame stands for both: the two pixmaps are set together and nowhere else, so
        // one null check covers them.
        m_pictures[0]->setPixmap(HouseStyle::picture(QStringLiteral("nextstep1.png")));
        m_pictures[1]->setPixmap(HouseStyle::picture(QStringLiteral("nextstep2.png")));
    }
    QWidget::showEvent(event);
}

void NextStepPage::setMediaCaptions(const QString& caption2, const QString& caption3) {
    m_media2->setText(caption2);
    m_media3->setText(caption3);
}
