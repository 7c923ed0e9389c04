/*
 * Builds the timing window: a coloured panel with a heading, the short introduction, a sentence
 * ending in the web site link, and the long details in a scrolling block, all above a strip
 * holding OK. Everything is laid out in the constructor. The two slots only react to clicks: the
 * link opens the given web entry, and OK accepts the dialog. The width constant feeds both the
 * window size and the room left for the link sentence, so it must stay in step with both.
 */
#include "wizard/info/Tfrmcaution.h"

#include "ui/FocusMark.h"
#include "ui/HouseStyle.h"
#include "ui/LinkLabel.h"
#include "ui/StripButton.h"
#include "ui/TextRoom.h"
#include "wizard/info/CautionTexts.h"
#include "wizard/info/OpenEntry.h"
#include "wizard/info/WebSite.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

namespace {

constexpr int kWidth = 482;
constexpr int kHeight = 480;
constexpr int kMargin = 10;

// Read-only, frameless white text on the header band colour, with no document margin so it lines
// up with the labels above it.
QTextEdit* textBlock(const QString& objectName, const QString& text, QWidget* parent) {
    auto* block = new QTextEdit(parent);
    block->setObjectName(objectName);
    block->setReadOnly(true);
    block->setFrameStyle(QFrame::NoFrame);
    block->setFont(HouseStyle::sansSerif(13));
    block->setPlainText(text);
    block->document()->setDocumentMargin(0);
    QPalette palette = block->palette();
    palette.setColor(QPalette::Base, HouseStyle::kHeaderBand);
    palette.setColor(QPalette::Text, Qt::white);
    block->setPalette(palette);
    return block;
}

} // namespace

// These flags give a title bar without the default window buttons.
Tfrmcaution::Tfrmcaution(Services& services, const QString& web2, QWidget* parent)
    : ButtonOnlyDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_services(services), m_web2(web2) {
    setObjectName(QStringLiteral("frmcaution"));
    setWindowTitle(tr("Fiscora - Dawnpath"));
    resize(kWidth, kHeight);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    HouseStyle::setBackground(panel, HouseStyle::kHeaderBand);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(kMargin, 8, kMargin, 8);
    column->setSpacing(6);

    auto* heading = new QLabel(tr("The Importance of Timing"), panel);
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setFont(HouseStyle::sansSerif(16));
    heading->setAlignment(Qt::AlignHCenter);
    HouseStyle::setTextColour(heading, Qt::yellow);
    column->addWidget(heading);

    // The short block is as tall as its text; only the long one scrolls.
    auto* intro = new QLabel(CautionTexts::introduction(), panel);
    intro->setObjectName(QStringLiteral("Memo1"));
    intro->setWordWrap(true);
    intro->setFont(HouseStyle::sansSerif(13));
    HouseStyle::setTextColour(intro, Qt::white);
    column->addWidget(intro);
    column->addSpacing(4);

    auto* linkRow = new QHBoxLayout;
    linkRow->setSpacing(6);
    auto* available = new QLabel(tr("This is available on our web site at"), panel);
    available->setFont(HouseStyle::sansSerif(13));
    HouseStyle::setTextColour(available, Qt::white);
    linkRow->addWidget(available);
    auto* weblabel = new LinkLabel(WebSite::address(), panel);
    weblabel->setObjectName(QStringLiteral("weblabel"));
    QFont linkFont = HouseStyle::sansSerif(13);
    linkFont.setUnderline(true);
    weblabel->setFont(linkFont);
    HouseStyle::setTextColour(weblabel, Qt::yellow);
    connect(weblabel, &LinkLabel::clicked, this, &Tfrmcaution::weblabelClick);
    linkRow->addWidget(weblabel);
    linkRow->addStretch();
    // A longer sentence takes two lines rather than push the address out.
    TextRoom::wrapBeyond(available, kWidth - 2 * panel->frameWidth() - 2 * kMargin -
                                        linkRow->spacing() - weblabel->sizeHint().width());
    column->addLayout(linkRow);

    QTextEdit* more = textBlock(QStringLiteral("Memo2"), CautionTexts::details(), panel);
    more->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The scrolling block is named after the heading for screen readers.
    more->setAccessibleName(heading->text());
    column->addWidget(more, 1);
    outer->addWidget(panel, 1);

    auto* strip = new QWidget(this);
    // With 4 px margins above and below, the 28 px strip leaves exactly the 20 px height of OK.
    strip->setFixedHeight(28);
    HouseStyle::setBackground(strip, HouseStyle::kButtonStrip);
    auto* stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(8, 4, 8, 4);
    stripRow->addStretch();
    StripButtonLook look;
    look.returnPresses = true;
    QPushButton* ok = makeStripButton(strip, QStringLiteral("pbnext"), tr("OK"), look);
    ok->setToolTip(tr("To Next Step"));
    ok->setFixedSize(100, 20);
    connect(ok, &QPushButton::clicked, this, &Tfrmcaution::pbnextClick);
    // The window opens on "OK", which Return presses; the link and the text
    // to scroll come after it.
    setTabOrder(ok, weblabel);
    setTabOrder(weblabel, more);
    ok->setFocus(Qt::ActiveWindowFocusReason);
    markKeyboardFocus(more);
    stripRow->addWidget(ok);
    outer->addWidget(strip);
    // Made smaller than this, the first paragraph would be cut with nothing
    // to scroll it by.
    setMinimumSize(kWidth, kHeight);
}

// Opens the stored web entry, which may differ from the address the label shows.
void Tfrmcaution::weblabelClick() {
    openWebEntry(m_services, m_web2, this);
}

void Tfrmcaution::pbnextClick() {
    accept();
}
