// Draws the program's pictures into assets/. Run once after a change:
//   dawnpath-assets <repo>/assets
// The PNG files are committed; the program compiles them in as resources.

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cstdio>

namespace {

const QColor kHeaderBlue(0x00, 0x00, 0x8C);
const QColor kDarkBlue(0x00, 0x00, 0x66);
const QColor kStripBlue(0x60, 0x7C, 0xB0);
const QColor kTan(0xF3, 0xDA, 0xC2);
const QColor kAmber(0xE2, 0xA8, 0x6D);
const QColor kPaleBlue(0xDE, 0xE4, 0xEF);

// Sizes are given in pixels rather than points, so text in the pictures does not depend on a
// screen's DPI; the second family is the fallback when the first is not installed. Bold is the
// default, so callers pass false for regular weight.
QFont sans(int pixels, bool bold = true, bool italic = false) {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Keeps the size, weight, italic and hinting set by sans() and only swaps the family list.
QFont serif(int pixels, bool bold = true, bool italic = false) {
    QFont f = sans(pixels, bold, italic);
    f.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    return f;
}

// The largest font not above `font` at which `text` fits into `width`.
QFont fitted(QFont font, const QString& text, int width) {
    // Shrinks one pixel at a time and stops at 6 pixels even if the text still overflows. For
    // example, with a 40-pixel font whose text measures 110 at 40 and 99 at 37 in a 100-wide box,
    // the font comes back at 37.
    while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(text) > width) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

void text(QPainter& p, const QRectF& box, const QString& s, const QFont& font, const QColor& colour,
          Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    // Only the width is fitted; the box height matters only for alignment, so a tall font can
    // still spill above or below the box.
    p.setFont(fitted(font, s, int(box.width())));
    p.setPen(colour);
    p.drawText(box, int(align), s);
}

// Word-wrapped paragraph; returns the y below it.
qreal paragraph(QPainter& p, qreal x, qreal y, qreal width, const QString& s, const QFont& font,
                const QColor& colour) {
    p.setFont(font);
    p.setPen(colour);
    // Measuring inside a 1000-pixel-tall box leaves the wrapped height effectively unlimited;
    // drawing into a box of exactly that height lets callers stack the next element at the
    // returned y.
    const QRectF bounds =
        p.boundingRect(QRectF(x, y, width, 1000), Qt::TextWordWrap | Qt::AlignLeft, s);
    p.drawText(QRectF(x, y, width, bounds.height()), Qt::TextWordWrap | Qt::AlignLeft, s);
    return y + bounds.height();
}

void verticalGradient(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
    // The gradient runs from the rectangle's own top edge to its bottom edge, so its stops follow
    // that rectangle rather than the whole image.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// The house emblem: a sun rising over a path that leads to the horizon.
void emblem(QPainter& p, const QPointF& centre, qreal radius) {
    // save() and restore() keep the empty pen and the gradient brush from leaking into the
    // caller's painter state.
    p.save();
    QRadialGradient sun(centre, radius);
    sun.setColorAt(0, QColor(0xFF, 0xF4, 0xD8));
    sun.setColorAt(0.55, kAmber);
    // The outer stop is fully transparent, so the glow fades into the sky with no hard rim.
    sun.setColorAt(1, QColor(0xE2, 0xA8, 0x6D, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(QColor(0xFF, 0xE9, 0xC4));
    // A solid inner core at 42 percent of the radius sits on top of the glow.
    p.drawEllipse(centre, radius * 0.42, radius * 0.42);
    p.restore();
}

void path(QPainter& p, const QPointF& horizon, qreal baseY, qreal baseHalfWidth) {
    QPainterPath road;
    // The road is a trapezoid 6 pixels wide at the horizon and twice baseHalfWidth wide at baseY.
    // Unlike emblem() it does not restore the pen, so the caller is left with the 2-pixel dash
    // pen.
    road.moveTo(horizon.x() - 3, horizon.y());
    road.lineTo(horizon.x() + 3, horizon.y());
    road.lineTo(horizon.x() + baseHalfWidth, baseY);
    road.lineTo(horizon.x() - baseHalfWidth, baseY);
    road.closeSubpath();
    QLinearGradient g(horizon, QPointF(horizon.x(), baseY));
    g.setColorAt(0, kAmber);
    g.setColorAt(1, kTan);
    p.fillPath(road, g);
    // Centre dashes getting longer towards the viewer.
    p.setPen(QPen(kStripBlue, 2));
    qreal y = horizon.y() + 6;
    qreal len = 3;
    while (y + len < baseY) {
        p.drawLine(QPointF(horizon.x(), y), QPointF(horizon.x(), y + len));
        // The gap between dashes is 1.2 times the dash length, and each dash is 1.35 times longer
        // than the one before. Relative to the horizon: 6 to 9, then 12.6 to 16.65, then 21.51 to
        // about 26.98. The loop ends before a dash would cross baseY.
        y += len * 2.2;
        len *= 1.35;
    }
}

void landscape(QPainter& p, const QRectF& r, qreal horizonY) {
    // Order matters: the ground is painted after the sun, which sits centred on the horizon, so
    // its lower half is hidden and it appears to rise. The sun's radius is 0.55 of the sky height,
    // 82.5 for the 150-pixel sky of the splash.
    verticalGradient(p, QRectF(r.left(), r.top(), r.width(), horizonY - r.top()), kDarkBlue,
                     kStripBlue);
    emblem(p, QPointF(r.center().x(), horizonY), (horizonY - r.top()) * 0.55);
    verticalGradient(p, QRectF(r.left(), horizonY, r.width(), r.bottom() - horizonY), kHeaderBlue,
                     kDarkBlue);
    path(p, QPointF(r.center().x(), horizonY), r.bottom(),
         std::min(r.width() * 0.22, (r.bottom() - horizonY) * 1.3));
}

QImage canvas(int w, int h, const QColor& fill) {
    // RGB32 has no alpha channel, so the fill is an opaque background; stepBadge is the only
    // picture that builds its own transparent image instead.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

void save(const QImage& img, const QDir& dir, const char* name) {
    const QString file = dir.filePath(QString::fromLatin1(name));
    // A failed write ends the whole run with exit code 1, so later pictures are not written; each
    // success prints the name and size as a log line.
    if (!img.save(file, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        std::exit(1);
    }
    std::printf("%s %dx%d\n", name, img.width(), img.height());
}

QImage splashLogo() {
    QImage img = canvas(319, 239, kDarkBlue);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The landscape covers the whole frame with the horizon at 150; the three text lines sit in
    // the sky above the sun.
    landscape(p, QRectF(0, 0, 319, 239), 150);
    text(p, QRectF(0, 14, 319, 22), QStringLiteral("F I S C O R A"), sans(17), kTan,
         Qt::AlignHCenter | Qt::AlignVCenter);
    text(p, QRectF(0, 38, 319, 46), QStringLiteral("Dawnpath"), serif(40, true, true), Qt::white,
         Qt::AlignHCenter | Qt::AlignVCenter);
    text(p, QRectF(0, 84, 319, 18), QStringLiteral("Your budget, one step at a time"),
         sans(13, false), kPaleBlue, Qt::AlignHCenter | Qt::AlignVCenter);
    p.setPen(QPen(kTan, 1));
    // The half-pixel offset centres the 1-pixel border on whole pixels, so it does not smear
    // across two.
    p.drawRect(QRectF(0.5, 0.5, 318, 238));
    return img;
}

QImage stepBadge() {
    QImage img(96, 150, QImage::Format_ARGB32_Premultiplied);
    // A transparent start leaves the corners outside the rounded card see-through.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    // The 1-pixel inset keeps the 2-pixel outline, which is centred on the path, inside the image
    // edges.
    card.addRoundedRect(QRectF(1, 1, 94, 148), 10, 10);
    QLinearGradient g(0, 0, 0, 150);
    g.setColorAt(0, kStripBlue);
    g.setColorAt(1, kDarkBlue);
    p.fillPath(card, g);
    p.setPen(QPen(kAmber, 2));
    p.drawPath(card);
    text(p, QRectF(0, 8, 96, 20), QStringLiteral("STEP"), sans(16), kTan, Qt::AlignCenter);
    // The step number is drawn over this disc by the window.
    QRadialGradient disc(QPointF(48, 76), 34);
    disc.setColorAt(0, QColor(0xFF, 0xE9, 0xC4));
    disc.setColorAt(0.7, kAmber);
    disc.setColorAt(1, QColor(0xB8, 0x7A, 0x40));
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(QPointF(48, 76), 34, 34);
    p.setBrush(kDarkBlue);
    // The dark inner disc leaves a 7-pixel ring (34 minus 27) of the radial gradient.
    p.drawEllipse(QPointF(48, 76), 27, 27);
    text(p, QRectF(0, 118, 96, 20), QStringLiteral("of 7"), sans(14), kTan, Qt::AlignCenter);
    return img;
}

QImage welcomePicture() {
    QImage img = canvas(603, 436, kDarkBlue);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The landscape fills only the top 120-pixel band, with the horizon at 84, under the title.
    landscape(p, QRectF(0, 0, 603, 120), 84);
    text(p, QRectF(0, 8, 603, 26), QStringLiteral("Welcome to Fiscora - Dawnpath"), serif(26),
         Qt::white, Qt::AlignHCenter | Qt::AlignVCenter);
    // y runs down the page: paragraph() returns its bottom, and fixed gaps of 12, 28 and 8
    // separate the blocks that follow.
    qreal y = 134;
    y = paragraph(p, 30, y, 543,
                  QStringLiteral("This wizard is the first step of a larger system. In seven "
                                 "short steps it turns your pay, your regular bills and your "
                                 "long term plans into one clear yearly budget."),
                  sans(15), Qt::white);
    y += 12;
    text(p, QRectF(30, y, 543, 22), QStringLiteral("When you are ready to go further:"), sans(16),
         kAmber);
    y += 28;
    const QStringList points = {
        QStringLiteral("Fiscora Dawnpath Plus plans WHEN each bill falls due, not just how much"),
        QStringLiteral("A cash-flow calendar warns you before an account runs short"),
        QStringLiteral("Savings goals with dates, and reports you can print for your adviser"),
        QStringLiteral("Everything you enter here carries straight over"),
    };
    for (const QString& point : points) {
        p.setPen(Qt::NoPen);
        p.setBrush(kAmber);
        // The dot's centre at y + 10 lines up with the middle of the 20-pixel text box beside it;
        // rows are 26 pixels apart.
        p.drawEllipse(QPointF(40, y + 10), 4, 4);
        text(p, QRectF(54, y, 519, 20), point, sans(14, false), kPaleBlue);
        y += 26;
    }
    y += 8;
    paragraph(p, 30, y, 543,
              QStringLiteral("We recommend Fiscora Dawnpath Plus to every household and small "
                             "business that wants its budget to work all year round."),
              sans(14, true, true), kTan);
    // The window's web link sits to the right of this prompt (at 262,387).
    text(p, QRectF(30, 383, 222, 28), QStringLiteral("Find out more at:"), sans(15), Qt::white,
         Qt::AlignRight | Qt::AlignVCenter);
    p.setPen(QPen(kStripBlue, 1));
    p.drawLine(30, 376, 573, 376);
    return img;
}

QImage closingPicture() {
    QImage img = canvas(573, 420, kDarkBlue);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    landscape(p, QRectF(0, 0, 573, 110), 78);
    text(p, QRectF(0, 6, 573, 30), QStringLiteral("Congratulations!"), serif(28), Qt::white,
         Qt::AlignHCenter | Qt::AlignVCenter);
    qreal y = 120;
    y = paragraph(p, 26, y, 521,
                  QStringLiteral("You have finished your Dawnpath budget. Now make it work for "
                                 "you every month with Fiscora Dawnpath Plus: payment timing, a "
                                 "cash-flow calendar and savings goals that keep you on track."),
                  sans(14), Qt::white);
    y += 12;
    // A testimonial in a quote card, as tall as its text.
    const QString quote = QStringLiteral("We always earned enough, yet money ran out before "
                                         "payday. Dawnpath Plus showed us which weeks the big "
                                         "bills landed in. Eight months on we have a buffer, and "
                                         "no more late fees.");
    // Measured with the same font and the same wrap width (521 minus 76) that paragraph() uses
    // later, so the card is sized before its text is drawn.
    const qreal quoteHeight =
        QFontMetricsF(serif(15, false, true))
            .boundingRect(QRectF(0, 0, 521 - 76, 1000), Qt::TextWordWrap, quote)
            .height();
    // Height is the text plus 58: 14 above the quote, 6 plus a 20-pixel attribution line below it,
    // and 18 to spare at the bottom.
    const QRectF card(26, y + 8, 521, quoteHeight + 58);
    QPainterPath cardPath;
    cardPath.addRoundedRect(card, 10, 10);
    QLinearGradient g(card.topLeft(), card.bottomLeft());
    g.setColorAt(0, QColor(0xFF, 0xF6, 0xEC));
    g.setColorAt(1, kTan);
    p.fillPath(cardPath, g);
    // The box starts 6 pixels above the card so the large 60-pixel quote mark sits high in the
    // top-left corner.
    text(p, QRectF(card.left() + 14, card.top() - 6, 40, 56), QStringLiteral("\u201C"), serif(60),
         kAmber, Qt::AlignLeft | Qt::AlignTop);
    // The text is indented 56 to clear the quote mark and keeps a 20-pixel right margin, which
    // together make the 76 subtracted from the width.
    const qreal cy = paragraph(p, card.left() + 56, card.top() + 14, card.width() - 76, quote,
                               serif(15, false, true), kDarkBlue);
    // The attribution is placed from the bottom y returned by paragraph(), so it moves with the
    // length of the quote.
    text(p, QRectF(card.left() + 56, cy + 6, card.width() - 76, 20),
         QStringLiteral("Margaret and Tom, Ballarat"), sans(13), kHeaderBlue,
         Qt::AlignRight | Qt::AlignVCenter);
    // "MORE TESTIMONIALS" is a link of the window at 217,348 of this picture.
    p.setPen(QPen(kStripBlue, 1));
    p.drawLine(26, 356, 205, 356);
    // The two segments leave a gap from x 205 to x 353 for the window's link.
    p.drawLine(353, 356, 547, 356);
    // Bonus offer; the window's red "Click Here !" sits to the right (from 405,387).
    QPainterPath tag;
    // A corner radius of 17, half the 34-pixel height, gives the tag fully round ends.
    tag.addRoundedRect(QRectF(20, 378, 376, 34), 17, 17);
    p.fillPath(tag, kAmber);
    text(p, QRectF(34, 378, 350, 34),
         QStringLiteral("BONUS: a free Bill Timing Planner with Dawnpath Plus  \u2192"), sans(15),
         kDarkBlue, Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

QImage nextStepTiming() {
    QImage img = canvas(305, 193, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    verticalGradient(p, QRectF(0, 0, 305, 193), Qt::white, kPaleBlue);
    text(p, QRectF(10, 6, 285, 24), QStringLiteral("Timing is everything"), serif(20), kHeaderBlue,
         Qt::AlignHCenter | Qt::AlignVCenter);
    // A month calendar with the bill days marked.
    const QRectF cal(18, 38, 150, 120);
    p.fillRect(cal, Qt::white);
    p.fillRect(QRectF(cal.left(), cal.top(), cal.width(), 20), kStripBlue);
    text(p, QRectF(cal.left(), cal.top(), cal.width(), 20), QStringLiteral("THIS MONTH"), sans(11),
         Qt::white, Qt::AlignCenter);
    // Cells are 150/7, about 21.4, wide and (120 - 20)/5 = 20 high, below a 20-pixel header.
    const qreal cw = cal.width() / 7, ch = (cal.height() - 20) / 5;
    const QList<int> billDays = {3, 10, 11, 24, 28};
    // 35 cells make 5 rows of 7: the column is day % 7 and the row is day / 7, so cell 10 is
    // column 3 of row 1 and is filled amber.
    for (int day = 0; day < 35; ++day) {
        const QRectF cell(cal.left() + (day % 7) * cw, cal.top() + 20 + (day / 7) * ch, cw, ch);
        p.setPen(QPen(kPaleBlue, 1));
        p.setBrush(billDays.contains(day) ? kAmber : Qt::white);
        p.drawRect(cell);
    }
    p.setPen(QPen(kStripBlue, 1));
    p.setBrush(Qt::NoBrush);
    // The outline is drawn after the cells so their pale borders do not cover the frame.
    p.drawRect(cal);
    // Four 20-pixel lines starting at 44 leave y at 124, so the closing label sits at 132.
    qreal y = 44;
    for (const QString& line : {QStringLiteral("See when each"), QStringLiteral("bill falls due"),
                                QStringLiteral("and plan your"), QStringLiteral("pay around it")}) {
        text(p, QRectF(176, y, 120, 20), line, sans(13), kDarkBlue);
        y += 20;
    }
    text(p, QRectF(176, y + 8, 120, 20), QStringLiteral("Dawnpath Plus"), sans(14, true, true),
         QColor(0xB8, 0x5A, 0x10));
    text(p, QRectF(10, 166, 285, 20), QStringLiteral("Bill days marked in amber"), sans(11, false),
         kStripBlue, Qt::AlignHCenter | Qt::AlignVCenter);
    return img;
}

QImage nextStepGrowth() {
    QImage img = canvas(305, 202, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    verticalGradient(p, QRectF(0, 0, 305, 202), Qt::white, kTan);
    text(p, QRectF(10, 6, 285, 24), QStringLiteral("Watch your savings grow"), serif(20),
         kHeaderBlue, Qt::AlignHCenter | Qt::AlignVCenter);
    // Rising bars with a trend line.
    const qreal base = 170;
    const QList<qreal> heights = {22, 34, 41, 57, 66, 84, 101, 118};
    QPolygonF trend;
    for (int i = 0; i < heights.size(); ++i) {
        // Bars are 22 wide at a 33-pixel pitch from x 24, so the eighth ends at 277; they grow
        // upward from base, and the tallest (118) tops out at 52, under the title.
        const QRectF bar(24 + i * 33, base - heights[i], 22, heights[i]);
        QLinearGradient g(bar.topLeft(), bar.bottomLeft());
        g.setColorAt(0, kStripBlue);
        g.setColorAt(1, kHeaderBlue);
        p.fillRect(bar, g);
        // Each trend point sits 6 pixels above the top centre of its bar.
        trend << QPointF(bar.center().x(), bar.top() - 6);
    }
    p.setPen(QPen(kAmber, 3));
    p.drawPolyline(trend);
    p.setPen(QPen(kDarkBlue, 1));
    // The baseline is drawn after the bars so it covers their bottom edges.
    p.drawLine(QPointF(16, base), QPointF(289, base));
    text(p, QRectF(10, 176, 285, 20), QStringLiteral("Goals, reminders and yearly reports"),
         sans(12), kDarkBlue, Qt::AlignHCenter | Qt::AlignVCenter);
    return img;
}

QImage reportLogo() {
    QImage img = canvas(160, 120, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF scene(10, 8, 140, 66);
    QPainterPath clip;
    clip.addRoundedRect(scene, 8, 8);
    // The clip rounds the landscape's corners; it is switched off again so the labels below the
    // scene are not cut away.
    p.setClipPath(clip);
    landscape(p, scene, 52);
    p.setClipping(false);
    text(p, QRectF(0, 76, 160, 14), QStringLiteral("F I S C O R A"), sans(11), kStripBlue,
         Qt::AlignCenter);
    text(p, QRectF(0, 90, 160, 26), QStringLiteral("Dawnpath"), serif(24, true, true), kHeaderBlue,
         Qt::AlignCenter);
    return img;
}

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform has to be set before QGuiApplication exists, so the tool runs without
    // a display; the application object is still needed for fonts and text drawing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // With no argument, the pictures go to "assets" relative to the current directory.
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets"));
    // mkpath also creates any missing parent directories.
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    // Each picture is written under a fixed file name, in this order; the first save that fails
    // stops the rest.
    save(splashLogo(), out, "logo.png");
    save(stepBadge(), out, "stepband.png");
    save(welcomePicture(), out, "welcome.png");
    save(closingPicture(), out, "closing.png");
    save(nextStepTiming(), out, "nextstep1.png");
    save(nextStepGrowth(), out, "nextstep2.png");
    save(reportLogo(), out, "reportlogo.png");
    return 0;
}
