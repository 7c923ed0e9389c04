/*
 * Fixture for the wizard's widget tests. The constructor wires the services to the fixture's
 * message recorder and clock, the en_AU region, the temporary data folder and prompts that fail
 * when used, and it records every URL the wizard asks to open. A test seeds the folder, tells the
 * modal driver what to answer, then calls start(), which builds the three windows, links them and
 * waits until the wizard says it has started. The remaining helpers drive widgets by object name,
 * using simulated keys and clicks.
 */
#include "support/WizardFixture.h"

#include "budget/DataFileNames.h"
#include "support/UnexpectedPrompts.h"
#include "wizard/Tfrmeasyadditionalearner.h"
#include "wizard/Tfrmmain.h"
#include "wizard/grids/EntryGrid.h"
#include "wizard/info/Tloadingform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

namespace {

// Converts every "\n" to "\r\n", so "a\nb\n" becomes "a\r\nb\r\n" and the seeded files use CRLF
// line ends.
QByteArray crlf(const char* text) {
    return QByteArray(text).replace("\n", "\r\n");
}

} // namespace

// The member initialisers read messages, clock and dir, so those members must be declared before
// services in order to be built first. shellOpen only records the URL and reports success.
WizardTest::WizardTest()
    : services{.messages = messages,
               .shellOpen =
                   [this](const QUrl& url) {
                       opened.append(url);
                       return true;
                   },
               .clock = clock,
               .regional = RegionalSettings::fromName(QStringLiteral("en_AU")),
               .dataDir = DataDirectory(dir.path()),
               .reportPrompts = unexpectedPrompts()},
      driver(std::make_unique<ModalDriver>()) {}

// The wizard is destroyed before the two windows attached to it in start(), rather than in reverse
// declaration order.
WizardTest::~WizardTest() {
    wizard.reset();
    partner.reset();
    welcome.reset();
}

void WizardTest::writeCatalogue() {
    dir.write(DataFileNames::kCatalogue, crlf("C,Family,Income,P\n"
                                              "C,Sales,Income,B\n"
                                              "C,Other Income,Income,\n"
                                              "C,Food,Expense,P\n"
                                              "C,Stock,Expense,B\n"
                                              "C,Housing,Expense,\n"
                                              "R,1,Income,Family allowance,Fortnightly,Family,P,0\n"
                                              "R,1,Income,,,Family,P,0\n"
                                              "R,1,Income,Sales,Monthly,Sales,B,0\n"
                                              "R,1,Expense,Groceries,Weekly,Food,P,0\n"
                                              "R,1,Expense,Rent,Monthly,Housing,,0\n"
                                              "R,1,Expense,Stock purchases,Monthly,Stock,B,0\n"
                                              "R,1,Long Term,Car,,Housing,,60\n"
                                              "R,1,Savings,Holiday,Weekly,Food,,0\n"));
}

// Each media path named in the links also gets a small placeholder file, so that the file exists
// on disk.
void WizardTest::writeLinks() {
    dir.write(DataFileNames::kLinks, crlf("W,1,https://www.example.com/welcome\n"
                                          "W,2,https://www.example.com/timing\n"
                                          "W,3,https://www.example.com/testimonials\n"
                                          "W,4,https://www.example.com/offer\n"
                                          "B,1,Watch the introduction\n"
                                          "B,2,See Dawnpath Plus\n"
                                          "B,3,Hear from our users\n"
                                          "M,1,media/intro.mp4\n"
                                          "M,2,media/plus.mp4\n"
                                          "M,3,media/users.mp4\n"));
    for (const char* media : {"media/intro.mp4", "media/plus.mp4", "media/users.mp4"}) {
        dir.write(QString::fromLatin1(media), "video");
    }
}

QByteArray WizardTest::savedBudget() {
    return crlf("H,Citizen,Ann,monthly,2000,0,Bob,Weekly,500\n"
                "R,Income,Family allowance,Fortnightly,Family,100\n"
                "R,Expense,Groceries,Weekly,Food,150\n"
                "R,Expense,Rent,Monthly,Housing,1200\n"
                "R,Long Term,Car,5,Housing,20000\n"
                "R,Savings,Holiday,Monthly,Food,50\n");
}

void WizardTest::writeBudget(const QByteArray& bytes) {
    dir.write(DataFileNames::kBudget, bytes);
}

// The windows are linked before show(). qWaitFor runs the event loop for up to 15 seconds, which
// lets the modal driver answer the loading form; on timeout the assertion returns from start()
// only.
void WizardTest::start() {
    wizard = std::make_unique<Tfrmmain>(services);
    welcome = std::make_unique<Tloadingform>(services);
    partner = std::make_unique<Tfrmeasyadditionalearner>(services);
    wizard->attachWindows(*welcome, *partner);
    wizard->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return wizard->hasStarted(); }, 15000));
    if (wizard->isVisible()) {
        QApplication::setActiveWindow(wizard.get());
    }
}

// The click is queued before start() because the loading form's modal loop runs while start() is
// waiting.
void WizardTest::startNewBudget() {
    writeCatalogue();
    writeLinks();
    driver->click(QStringLiteral("loadingform"), QStringLiteral("pbnext"));
    start();
}

// The Yes is queued, so the first message box shown during start-up gets Yes instead of the
// default answer.
void WizardTest::startKeptBudget(const QByteArray& budget) {
    writeCatalogue();
    writeLinks();
    writeBudget(budget);
    messages.queueAnswer(MessageAnswer::Yes);
    driver->click(QStringLiteral("loadingform"), QStringLiteral("pbnext"));
    start();
}

QWidget& WizardTest::window() const {
    return *wizard;
}

// Both this and position() expect a QTabWidget named PageControl1 to exist; findChild's result is
// not checked.
QWidget* WizardTest::currentPage() const {
    return window().findChild<QTabWidget*>(QStringLiteral("PageControl1"))->currentWidget();
}

int WizardTest::position() const {
    return window().findChild<QTabWidget*>(QStringLiteral("PageControl1"))->currentIndex();
}

QString WizardTest::step() const {
    return window().findChild<QLabel*>(QStringLiteral("lbstep"))->text();
}

// The result holds the names of the Memo* editors visible in the window, joined by commas, for
// example "Memo2"; it is empty when none is visible.
QString WizardTest::shownMemo() const {
    QStringList names;
    for (auto* memo : window().findChildren<QPlainTextEdit*>()) {
        if (memo->objectName().startsWith(QStringLiteral("Memo")) && memo->isVisibleTo(&window())) {
            names << memo->objectName();
        }
    }
    return names.join(QLatin1Char(','));
}

// A widget that is missing adds a non-fatal failure and counts as not shown.
bool WizardTest::shown(const QString& name) const {
    QWidget* widget = window().findChild<QWidget*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget != nullptr && widget->isVisibleTo(&window());
}

// The window is made active so that the key events reach the box. selectAll() makes the typed text
// replace the old text, and Delete clears it when the new text is empty.
void WizardTest::type(const QString& boxName, const QString& text) {
    QApplication::setActiveWindow(wizard.get());
    auto* box = child<QLineEdit>(boxName);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Delete);
    } else {
        QTest::keyClicks(box, text);
    }
}

// Home moves to index 0, then Down is pressed until the target is reached; going from 4 to 2, for
// example, takes Home and two Downs. Home does not change a list already at 0, so Down then Up is
// used to make a keyboard change that ends at 0. A missing text fails the assertion before any key
// is sent.
void WizardTest::pick(QComboBox* list, const QString& text) {
    const int target = list->findText(text);
    ASSERT_GE(target, 0) << text.toStdString();
    list->setFocus(Qt::OtherFocusReason);
    const int before = list->currentIndex();
    QTest::keyClick(list, Qt::Key_Home);
    if (target == 0 && before == 0) {
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Up);
    }
    while (list->currentIndex() < target) {
        QTest::keyClick(list, Qt::Key_Down);
    }
}

void WizardTest::fillBasicDetails() {
    type(QStringLiteral("edlast"), QStringLiteral("Citizen"));
    type(QStringLiteral("edfirst"), QStringLiteral("Ann"));
    pick(child<QComboBox>(QStringLiteral("cbfrequency")), QStringLiteral("Weekly"));
    type(QStringLiteral("edperpay"), QStringLiteral("500"));
}

// A button that is not visible fails the assertion and is not clicked.
void WizardTest::clickButton(const QString& name) {
    auto* button = child<QAbstractButton>(name);
    ASSERT_TRUE(button->isVisibleTo(&window())) << name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

// The box is focused and then Tabbed away from, so its focus-out handling runs as it would for a
// user.
void WizardTest::leave(const QString& boxName) {
    QApplication::setActiveWindow(wizard.get());
    auto* box = child<QWidget>(boxName);
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key_Tab);
}

// The click lands at the centre of the cell's rectangle, in viewport coordinates.
void WizardTest::clickCell(EntryGrid* grid, int row, int column) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(row, column)).center());
}

// The keys go to whatever widget holds focus after the click, one Latin-1 character at a time.
// Return commits the entry, and processEvents() lets the commit reach the model before the
// assertion reads the cell back.
void WizardTest::typeIntoCell(EntryGrid* grid, int row, int column, const QString& text) {
    clickCell(grid, row, column);
    for (const QChar key : text) {
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
    }
    press(Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(grid->model()->index(row, column).data().toString(), text);
}

// The key goes to the focused widget, whichever one that is.
void WizardTest::press(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
}
