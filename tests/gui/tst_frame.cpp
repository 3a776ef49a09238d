// The main window's frame: pages and their hints, actions and menus, timers, the running mark, the display density
// rescale, accessible names, the general error box and the date pickers.
#include <QtTest>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <memory>

#include "forms/AddActivityDialog.h"
#include "forms/ApplicationTitle.h"
#include "forms/EditTimeDialog.h"
#include "forms/ErrorBox.h"
#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "forms/ReportWindow.h"
#include "forms/widgets/DatePicker.h"
#include "forms/widgets/DensityRescale.h"
#include "forms/widgets/RunningMark.h"
#include "forms/widgets/SettingsTimer.h"
#include "forms/widgets/StatusBar.h"
#include "support/GuiTest.h"
#include "support/MainWindowStart.h"
#include "support/ModalHelper.h"
#include "support/TestEnvironment.h"
#include "support/WindowParts.h"

namespace {
// A control a user can operate, as opposed to the inner parts Qt builds into compound controls.
bool IsOperable(const QWidget* widget)
{
    // Children whose names start with qt_ are treated as parts Qt creates itself.
    if (widget->objectName().startsWith(QLatin1String("qt_")))
        return false;
    // Walks every ancestor. Anything inside a spin box, combo box, calendar, item view, tab bar or
    // menu belongs to that compound control and is skipped.
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent) ||
            qobject_cast<const QCalendarWidget*>(parent) || qobject_cast<const QAbstractItemView*>(parent) ||
            qobject_cast<const QTabBar*>(parent) || qobject_cast<const QMenu*>(parent))
            return false;
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QTextEdit*>(widget);
}
} // namespace

class TestFrame : public GuiTest
{
    Q_OBJECT
    void Start() { QVERIFY(StartMainWindow()); }

    // Panel 1 of the status bar holds the page hint.
    QString Hint() const { return WindowStatusBar()->PanelText(1); }

private slots:
    void pagesShowTheirHints_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::newRow("register") << 0 << "tbshtRegister"
                                  << "Register time"
                                  << "Select or deselect an activity...";
        QTest::newRow("activities") << 1 << "tbshtActivities"
                                    << "Activities"
                                    << "You can change the activity description too...";
        QTest::newRow("report") << 2 << "tbshtReport"
                                << "Report/settings"
                                << "Create your custom report...";
        QTest::newRow("about") << 3 << "tbshtSettings"
                               << "About"
                               << "Thanks for using Tallymar...";
    }

    // Opens the page by clicking its tab. The hint must follow the page, and going back to page 0
    // must restore the first hint.
    void pagesShowTheirHints()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        // Each row begins without a main window, so CreateForms builds a fresh one.
        QCOMPARE(mainWindow, nullptr);
        CreateForms();
        // Before the window is shown, no hint has been set.
        QCOMPARE(Hint(), QString());
        mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow));
        // The first page's hint shows as soon as the window is shown.
        QCOMPARE(Hint(), QStringLiteral("Select or deselect an activity..."));
        QCOMPARE(PageControl()->widget(index)->objectName(), name);
        // The ampersand marks a mnemonic in the tab text and is removed before comparing.
        QCOMPARE(PageControl()->tabText(index).remove(QLatin1Char('&')), caption);
        QTest::mouseClick(PageControl()->tabBar(), Qt::LeftButton, {},
                          PageControl()->tabBar()->tabRect(index).center());
        QCOMPARE(PageControl()->currentIndex(), index);
        QCOMPARE(Hint(), hint);
        PageControl()->setCurrentIndex(0);
        QCOMPARE(Hint(), QStringLiteral("Select or deselect an activity..."));
    }

    void menuItemsFollowAndRunTheirActions_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("caption");
        QTest::newRow("add from the grid") << "pmnuActDesc" << 0 << "Addanewactivity1"
                                           << "actAddActDesc"
                                           << "Add a new activity";
        QTest::newRow("delete from the grid") << "pmnuActDesc" << 1 << "Deleteanactivity1"
                                              << "actDelActDesc"
                                              << "Delete an activity";
        QTest::newRow("add from the day list") << "pmnuSpendTime" << 0 << "Addanewactivity2"
                                               << "actAddActSpendTime"
                                               << "Add a new activity";
    }

    // The menu entry must carry the bound action's text and enabled state, and triggering the
    // entry must fire the bound action exactly once.
    void menuItemsFollowAndRunTheirActions()
    {
        QFETCH(QString, menu);
        QFETCH(int, position);
        QFETCH(QString, item);
        QFETCH(QString, action);
        QFETCH(QString, caption);
        Start();
        auto* popup = mainWindow->findChild<QMenu*>(menu);
        auto* bound = mainWindow->findChild<QAction*>(action);
        QVERIFY(popup && bound);
        QAction* entry = popup->actions().value(position);
        QVERIFY(entry);
        QCOMPARE(entry->objectName(), item);
        QCOMPARE(bound->text(), caption);
        QCOMPARE(entry->text(), caption);
        bound->setEnabled(false);
        // Disabling the bound action disables the entry too, so the entry follows the action.
        QVERIFY(!entry->isEnabled());
        bound->setEnabled(true);

        QSignalSpy ran(bound, &QAction::triggered);
        // Closes any dialog the action opens, so trigger returns.
        ModalHelper closeAnyDialog(CloseModal, 2000);
        entry->trigger();
        QCOMPARE(ran.count(), 1);
    }

    // The period is count times unit in 32-bit int arithmetic, which wraps. 2147484 × 1000 =
    // 2147484000, minus 2^32 = -2147483296. 40000 × 60000 = 2400000000, minus 2^32 = -1894967296.
    // 71583 × 60000 = 4294980000, minus 2^32 = 12704.
    void timerPeriods_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("period");
        QTest::newRow("seconds") << 10 << 1000 << 10000;
        QTest::newRow("minutes") << 2 << 60000 << 120000;
        QTest::newRow("zero") << 0 << 1000 << 0;
        QTest::newRow("negative") << -1 << 60000 << -60000;
        QTest::newRow("just past 32 bits") << 2147484 << 1000 << -2147483296;
        QTest::newRow("far past 32 bits") << 40000 << 60000 << -1894967296;
        QTest::newRow("wraps round to positive") << 71583 << 60000 << 12704;
    }

    void timerPeriods()
    {
        QFETCH(int, count);
        QFETCH(int, unit);
        QFETCH(int, period);
        QCOMPARE(TimerPeriod(count, unit), period);
    }

    // Setting the same interval keeps the running countdown. A new interval restarts from its full
    // length, zero or a negative value stops the timer, and a short interval makes the callback
    // run.
    void timerKeepsItsCountdownForTheSamePeriod()
    {
        int ticks = 0;
        SettingsTimer timer(nullptr, 10000, [&ticks] { ++ticks; });
        // Waits until at least 20 ms have elapsed, so a restart would show as the remaining time
        // jumping back up.
        QTRY_VERIFY(timer.RemainingTime() < 9980);
        timer.SetInterval(10000);
        QVERIFY(timer.RemainingTime() < 9980);
        timer.SetInterval(20000);
        QVERIFY(timer.RemainingTime() > 19900);
        for (const int stopped : {0, -1000}) {
            timer.SetInterval(stopped);
            QVERIFY(!timer.IsActive());
        }
        timer.SetInterval(20);
        QTRY_VERIFY(ticks > 0);
    }

    // The 16×16 icon must be transparent at its corners, black at three points along row 8, and
    // transparent above the tip at (13, 3).
    void runningMarkIsABlackArrowOnTransparentGround()
    {
        const QImage image = RunningMarkIcon().pixmap(16, 16).toImage();
        QCOMPARE(image.size(), QSize(16, 16));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(image.pixelColor(15, 15).alpha(), 0);
        for (const QPoint inside : {QPoint(4, 8), QPoint(10, 8), QPoint(13, 8)})
            QCOMPARE(image.pixelColor(inside), QColor(Qt::black));
        QCOMPARE(image.pixelColor(13, 3).alpha(), 0); // above the tip: an arrow, not a block
    }

    // At 96 nothing changes. At 120, sizes scale by 96/120 = 0.8: 13 px becomes 10, 20 pt becomes
    // 16, and (10, 40, 100, 21) becomes (8, 32, 80, 17) after rounding 16.8. At 144 the factor is
    // 2/3: 13 px → 9, 20 pt → 13, and the rectangle → (7, 27, 67, 14).
    void densityRescale_data()
    {
        QTest::addColumn<int>("density");
        QTest::addColumn<bool>("followsTextSize");
        QTest::addColumn<int>("fontPixels");
        QTest::addColumn<int>("ownFontPoints");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("96: nothing changes") << 96 << false << 13 << 20 << QRect(10, 40, 100, 21);
        QTest::newRow("120") << 120 << false << 10 << 16 << QRect(8, 32, 80, 17);
        QTest::newRow("144") << 144 << false << 9 << 13 << QRect(7, 27, 67, 14);
        // With followsTextSize set, the inherited 13 px font stays while the control's own 20 pt
        // font still becomes 16.
        QTest::newRow("120, following the text size") << 120 << true << 13 << 16 << QRect(10, 39, 98, 21);
        QTest::newRow("96, following the text size") << 96 << true << 13 << 20 << QRect(10, 40, 100, 21);
    }

    void densityRescale()
    {
        QFETCH(int, density);
        QFETCH(bool, followsTextSize);
        QFETCH(int, fontPixels);
        QFETCH(int, ownFontPoints);
        QFETCH(QRect, placed);
        QDialog window;
        QFont font = window.font();
        font.setPixelSize(13);
        window.setFont(font);
        window.setGeometry(50, 60, 400, 300);
        auto* fixed = new QLabel(QStringLiteral("fixed"), &window);
        fixed->setGeometry(10, 40, 100, 21);
        QFont own = fixed->font();
        own.setPointSize(20);
        fixed->setFont(own);
        // A control placed by a layout keeps to its layout; only its inherited font changes.
        auto* holder = new QWidget(&window);
        holder->setGeometry(0, 100, 400, 100);
        auto* layout = new QVBoxLayout(holder);
        auto* laidOut = new QLabel(QStringLiteral("laid out"), holder);
        layout->addWidget(laidOut);
        const QRect laidOutBefore = laidOut->geometry();

        RescaleToDensity(&window, density, followsTextSize);
        // The rescaled window keeps its own geometry; only its children and fonts change.
        QCOMPARE(window.geometry(), QRect(50, 60, 400, 300));
        QCOMPARE(window.font().pixelSize(), fontPixels);
        QCOMPARE(fixed->font().pointSize(), ownFontPoints);
        QCOMPARE(fixed->geometry(), placed);
        // A laid-out control keeps its geometry but takes the new inherited font size.
        QCOMPARE(laidOut->geometry(), laidOutBefore);
        QCOMPARE(laidOut->font().pixelSize(), fontPixels);
    }

    // At 120, the main window keeps its outer frame, and its font and children rescale.
    void mainWindowKeepsItsPlaceAndSizeOnRescale()
    {
        Start();
        const QRect outer = mainWindow->frameGeometry();
        RescaleToDensity(mainWindow, 120);
        QCOMPARE(mainWindow->frameGeometry(), outer);
        QCOMPARE(mainWindow->font().pixelSize(), 10);
        QCOMPARE(AboutTab()->Label15->font().pixelSize(), 19);
        QCOMPARE(AboutTab()->Label7->geometry().top(), 32);
    }

    // Collects every operable control in the four windows whose accessible name is missing or
    // blank. Each is listed as window.control class, so a failure names them all.
    void everyControlHasAnAccessibleName()
    {
        Start();
        QStringList unnamed;
        const QList<QWidget*> windows = {mainWindow, addActivityDialog, editTimeDialog, reportWindow};
        for (QWidget* window : windows) {
            for (QWidget* widget : window->findChildren<QWidget*>()) {
                if (!IsOperable(widget))
                    continue;
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
                if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
                    unnamed << window->objectName() + QLatin1Char('.') + widget->objectName() + QLatin1Char(' ') +
                                   QString::fromUtf8(widget->metaObject()->className());
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        // Fields are found through their labels.
        QCOMPARE(QAccessible::queryAccessibleInterface(SettingsTab()->edtSaveData)->text(QAccessible::Name),
                 QStringLiteral("Save data every"));
        QCOMPARE(QAccessible::queryAccessibleInterface(SettingsTab()->calReportEnd)->text(QAccessible::Name),
                 QStringLiteral("Report end date"));
    }

    // A full stop is added when the last character sorts after '.': ')' and '-' are below it, '/'
    // is above, and letters, including non-ASCII ones, are above too. A text already ending in '.'
    // and an empty text are left unchanged.
    void errorBoxAppendsAFullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "File not found"
                                << "File not found.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("bracket sorts before the full stop") << "Bad value (x)"
                                                            << "Bad value (x)";
        QTest::newRow("dash sorts before the full stop") << "Value -"
                                                         << "Value -";
        QTest::newRow("slash sorts after the full stop") << "a/b"
                                                         << "a/b.";
        QTest::newRow("non-ASCII letter") << "Gr\u00f6\u00dfe"
                                          << "Gr\u00f6\u00dfe.";
        QTest::newRow("empty") << ""
                               << "";
    }

    void errorBoxAppendsAFullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message.toStdString()), shown);
    }

    // RunGuarded returns false when the call throws, and the box it shows takes the application
    // title as it stood at that moment.
    void errorBoxIsTitledWithTheCurrentApplicationTitle()
    {
        Start();
        SetApplicationTitle(QStringLiteral("Writing / 0:10:00"));
        ModalHelper helper([](QWidget* box) { ClickButton(box, QStringLiteral("OK")); });
        const bool ran = RunGuarded([] { throw std::runtime_error("'x' is not a valid integer value"); });
        // Restores the title before the checks, because a failing QVERIFY returns at once and
        // would otherwise leave the custom title set.
        SetApplicationTitle(QStringLiteral("Tallymar"));
        QVERIFY(!ran);
        QVERIFY(helper.Ran());
        QCOMPARE(helper.SeenTitle(), QStringLiteral("Writing / 0:10:00"));
        QCOMPARE(helper.SeenText(), QStringLiteral("'x' is not a valid integer value."));
    }

    // Each row gives a short-date pattern and separator and expects the Qt format they turn into.
    // In the pattern, '/' becomes the separator, mm becomes MM, double-quoted text becomes
    // single-quoted, and a quote inside that text is doubled.
    void datePickerShowsTheShortDateFormat_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        QTest::newRow("US") << "mm/dd/yyyy" << '/' << "MM/dd/yyyy"
                            << "01/05/2004";
        QTest::newRow("German") << "d/m/yy" << '.' << "d.M.yy"
                                << "5.1.04";
        QTest::newRow("ISO") << "yyyy/mm/dd" << '-' << "yyyy-MM-dd"
                             << "2004-01-05";
        QTest::newRow("quoted text") << "dd\"de\"mm/yyyy" << '/' << "dd'de'MM/yyyy"
                                     << "05de01/2004";
        QTest::newRow("quote in the text") << "dd\"o'\"mm/yyyy" << '/' << "dd'o'''MM/yyyy"
                                           << "05o'01/2004";
    }

    void datePickerShowsTheShortDateFormat()
    {
        QFETCH(QString, pattern);
        QFETCH(char, separator);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        QCOMPARE(QtDateFormat(pattern.toStdString(), separator), format);
        QDateTimeEdit picker;
        picker.setDisplayFormat(format);
        // 37991.75 is a value that must show as 5 January 2004 in each format, with the .75
        // fraction holding the time.
        SetPickerValue(&picker, 37991.75);
        QCOMPARE(picker.text(), shown);
    }

    // A value set on a picker must read back unchanged, including day zero and negative values. A
    // value a hair below the next day rounds up to it.
    void pickerValuesKeepDayAndTime_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("read");
        QTest::addColumn<bool>("localTime");
        QTest::newRow("day and time") << 38000.5 << 38000.5 << false;
        QTest::newRow("day zero") << 0.0 << 0.0 << false;
        QTest::newRow("before day zero") << -1.25 << -1.25 << false;
        QTest::newRow("rounds to the next day") << 38000.9999999999 << 38001.0 << false;
        QTest::newRow("a picker in local time") << 38000.25 << 38000.25 << true;
    }

    void pickerValuesKeepDayAndTime()
    {
        QFETCH(double, value);
        QFETCH(double, read);
        QFETCH(bool, localTime);
        // NewDatePicker builds the app's picker. A plain QDateTimeEdit uses local time and must
        // give the same round trip.
        std::unique_ptr<QDateTimeEdit> picker(localTime ? new QDateTimeEdit
                                                        : NewDatePicker(nullptr, QStringLiteral("calTest")));
        SetPickerValue(picker.get(), value);
        QCOMPARE(PickerValue(picker.get()), read);
    }
};

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
