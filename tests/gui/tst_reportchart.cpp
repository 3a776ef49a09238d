// The report window's chart page and the report's quick ranges: the chart's values against the rows the text is
// made of, read as a screen reader reads them; the bars' tooltips; a range without time; the first day of the
// week; and the chart in the PDF, PNG and SVG files.
#include <QtTest>

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <map>

#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "forms/QuickRangeBar.h"
#include "forms/ReportChartCanvas.h"
#include "forms/ReportChartPage.h"
#include "forms/ReportWindow.h"
#include "forms/widgets/DatePicker.h"
#include "forms/widgets/RadioGroup.h"
#include "platform/Clock.h"
#include "platform/FormatSettings.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/TDateTime.h"
#include "platform/TimeText.h"
#include "platform/Weekdays.h"
#include "report/QuickRanges.h"
#include "report/ReportRows.h"
#include "report/ReportTimes.h"
#include "store/StoreState.h"
#include "support/GuiTest.h"
#include "support/ModalHelper.h"
#include "support/WindowParts.h"

namespace {

// Dates are whole day numbers, so March5, March6 and March7 are three days in a row and adding n
// to one of them moves it n days on.
const double March5 = EncodeDate(2001, 3, 5);
const double March6 = EncodeDate(2001, 3, 6);
const double March7 = EncodeDate(2001, 3, 7);

// Gives a time of day as a fraction of a day, as entries store it; Hms(1, 20, 10) is 4810 / 86400
// of a day.
double Hms(int hours, int minutes, int seconds)
{
    return (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0;
}

// Puts six entries over three days into the store. In a 5 to 6 March report, K3's zero time and
// the March 7 entry drop out. That leaves K1 at 0:50:00 + 2:07:40 = 2:57:40 and K2 at 1:20:10 +
// 0:05:00 = 1:25:10.
void AddWorkedExample()
{
    InfoList.Add({March5, "K1", Hms(0, 50, 0), "first draft"});
    InfoList.Add({March5, "K2", Hms(1, 20, 10), ""});
    InfoList.Add({March5, "K3", 0, ""});
    InfoList.Add({March6, "K1", Hms(2, 7, 40), ""});
    InfoList.Add({March6, "K2", Hms(0, 5, 0), ""});
    InfoList.Add({March7, "K1", Hms(0, 30, 0), ""});
}

// Sets the range and the rounding as a user would on the settings page; the report reads them when
// it is made, so call this before the refresh click.
void ChooseReport(double start, double end, int roundingItem)
{
    SetPickerValue(SettingsTab()->calReportStart, start);
    SetPickerValue(SettingsTab()->calReportEnd, end);
    SettingsTab()->rdgrpRounding->SetItemIndex(roundingItem);
}

// The chart values table's rows as a screen reader reads them: "Chart|Activity|Period|Time|Rounded".
QStringList AccessibleRows()
{
    // Goes through the accessibility layer rather than the model, so the test sees the same cells
    // that assistive tools see.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(reportWindow->tbshtChart->tblChartValues);
    // Gives one row that cannot match any expected list, so a missing table interface fails the
    // comparison with a readable reason.
    if (!table || !table->tableInterface())
        return {QStringLiteral("no accessible table")};
    QAccessibleTableInterface* cells = table->tableInterface();
    QStringList rows;
    for (int row = 0; row < cells->rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < cells->columnCount(); ++column) {
            QAccessibleInterface* cell = cells->cellAt(row, column);
            // A cell that cannot be reached shows as "?" instead of ending the scan, so the
            // comparison shows where the gap is.
            texts << (cell ? cell->text(QAccessible::Name) : QStringLiteral("?"));
        }
        rows << texts.join(QLatin1Char('|'));
    }
    return rows;
}

// Makes the report of the settings page and, with its window open, shows the chart page and runs `look`.
bool WithChartShown(const std::function<void()>& look)
{
    // The callback runs against the open report window; it must close the window, or the refresh
    // would never return.
    ModalHelper helper([&](QWidget* modal) {
        reportWindow->pgcntrlReport->setCurrentWidget(reportWindow->tbshtChart);
        look();
        CloseModal(modal);
    });
    // The helper is set up before this click, because the click is what opens the report window.
    QTest::mouseClick(SettingsTab()->btnReportRefresh, Qt::LeftButton);
    // Reports whether the callback ran at all, so a report window that never opened fails the test
    // instead of passing silently.
    return helper.Ran();
}

// The first point of the canvas whose tooltip names `activity`, scanning row by row.
QString ToolTipNaming(const QString& activity)
{
    // Scans every third pixel in both directions to keep the scan short; a bar narrower than that
    // could be missed.
    const ReportChartCanvas* canvas = reportWindow->tbshtChart->pbChart;
    for (int y = 0; y < canvas->height(); y += 3)
        for (int x = 0; x < canvas->width(); x += 3) {
            const QString text = canvas->ToolTipAt(QPoint(x, y));
            // Matches on a prefix so the caller can pick one bar by its start. For example,
            // "Customer calls … 1:15" finds the rounded bar, not the actual 1:25 bar.
            if (text.startsWith(activity))
                return text;
        }
    // An empty result makes the later QCOMPARE show that no bar carried the text.
    return {};
}

// A poppler tool's standard output.
QString Poppler(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // A tool that fails to start, runs longer than 30 seconds or exits with an error gives an
    // empty string, so the checks on its output fail.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestReportChart : public GuiTest
{
    Q_OBJECT

    void InitTest() override
    {
        // Each test gets fresh forms; tests that change the locale or the clock destroy and
        // recreate them.
        CreateForms();
        // A short date format that writes 5 March 2001 as 05-03-2001.
        UserFormats().ShortDateFormat = "dd/mm/yyyy";
        UserFormats().DateSeparator = '-';
        // Rows show these descriptions, not the codes, which is why the expected text names "Write
        // minutes" and not K1.
        ActDescList = {{"K1", "Write minutes"}, {"K2", "Customer calls"}, {"K3", "Project review"}};
        // Starts every test with an empty store, so the entries a test adds are the only ones
        // reported.
        InfoList.Clear();
    }

private slots:
    void theChartOfTheWorkedExampleHasTheRowsValues()
    {
        AddWorkedExample();
        // Rounding to quarters explains the rounded column: each row is rounded to the nearest
        // quarter before the sum. 0:45 + 2:15 gives 3:00:00, and 1:15 + 0:00 gives 1:15:00, where
        // rounding 1:25:10 itself would give 1:30.
        ChooseReport(March5, March6, 2); // quarters
        QStringList rows;
        QString actualTip, roundedTip, dayTip, description;
        QVERIFY(WithChartShown([&] {
            rows = AccessibleRows();
            // Waits until the canvas is visible, because the tooltip scan relies on the canvas's
            // size.
            QTRY_VERIFY(reportWindow->tbshtChart->pbChart->isVisible());
            // The actual bar's tooltip shows hours and minutes only, so 2:57:40 appears as 2:58.
            actualTip = ToolTipNaming(QStringLiteral("Write minutes\n05-03-2001 to 06-03-2001\n2:58"));
            roundedTip = ToolTipNaming(QStringLiteral("Customer calls\n05-03-2001 to 06-03-2001\n1:15"));
            // Without a period, this prefix can only match a per-day bar, not a per-activity one.
            dayTip = ToolTipNaming(QStringLiteral("Customer calls\n05-03-2001\n"));
            description = reportWindow->tbshtChart->pbChart->accessibleDescription();
        }));
        // The largest first, actual and rounded, then each day's parts: the sums of the text report's rows.
        const QStringList expected = {
            "Per activity|Write minutes|05-03-2001 to 06-03-2001|2:57:40|3:00:00",
            "Per activity|Customer calls|05-03-2001 to 06-03-2001|1:25:10|1:15:00",
            "Per day|Write minutes|05-03-2001|0:50:00|",
            "Per day|Customer calls|05-03-2001|1:20:10|",
            "Per day|Write minutes|06-03-2001|2:07:40|",
            "Per day|Customer calls|06-03-2001|0:05:00|",
        };
        QCOMPARE(rows, expected);
        QCOMPARE(actualTip, QStringLiteral("Write minutes\n05-03-2001 to 06-03-2001\n2:58"));
        QCOMPARE(roundedTip, QStringLiteral("Customer calls\n05-03-2001 to 06-03-2001\n1:15 rounded"));
        QCOMPARE(dayTip, QStringLiteral("Customer calls\n05-03-2001\n1:20"));
        // The description must mention the per-day part, so a reader without sight knows the chart
        // has it.
        QVERIFY2(description.contains(QStringLiteral("per day")), qPrintable(description));
        QCOMPARE(reportWindow->tbshtChart->pbChart->accessibleName(), QStringLiteral("Chart"));
        QCOMPARE(reportWindow->tbshtChart->tblChartValues->accessibleName(), QStringLiteral("Chart values"));
    }

    // Two years of three activities, in weeks that begin on the chosen day: every value is the sum of its rows.
    void theChartOfTwoYearsHasTheRowsValuesByWeek_data()
    {
        // Index 2 (Sunday, as chosen) is left out here; the locale test covers it.
        QTest::addColumn<int>("choice"); // the index in "Weeks begin on"
        QTest::addColumn<int>("firstDay");
        QTest::newRow("as the locale (Sunday)") << 0 << static_cast<int>(Weekday::Sunday);
        QTest::newRow("Monday") << 1 << static_cast<int>(Weekday::Monday);
        QTest::newRow("Saturday") << 3 << static_cast<int>(Weekday::Saturday);
    }

    void theChartOfTwoYearsHasTheRowsValuesByWeek()
    {
        QFETCH(int, choice);
        QFETCH(int, firstDay);
        // Entries run three days past each end of the two years, so the report must leave out the
        // days outside the range.
        const int32_t first = DayNumber(EncodeDate(2023, 1, 1));
        const int32_t last = DayNumber(EncodeDate(2024, 12, 31));
        for (int32_t day = first - 3; day <= last + 3; ++day)
            for (int key = 1; key <= 3; ++key)
                if ((day + key) % 4 != 0)
                    InfoList.Add({double(day), "K" + std::to_string(key), ((day * 7 + key * 13) % 97) / 400.0, ""});
        // Rounding item 5 is used as it stands; only the actual column is checked below.
        ChooseReport(first, last, 5);
        QComboBox* weekStart = QuickRangeBar::Of(SettingsTab())->cmbWeekStart;
        weekStart->setCurrentIndex(choice);
        // setCurrentIndex alone does not emit activated, so the user's choice is sent by hand to
        // reach the handler.
        emit weekStart->activated(choice);

        // The expected values, summed here from the rows that the text report prints.
        ReportOptions options;
        options.startDate = first;
        options.endDate = last;
        const Weekday weekday = static_cast<Weekday>(firstDay);
        std::map<std::pair<int32_t, std::string>, double> weeks;
        std::map<std::string, double> activities;
        // Uses the same rows the text report prints, so the chart is checked against the text and
        // not against its own code.
        for (const ReportRow& row : CollectReportRows(options)) {
            // The first week is cut at the range start: 1 January 2023 can fall mid-week, and that
            // week then starts on `first`.
            weeks[{std::max(first, WeekBeginning(static_cast<int32_t>(row.date), weekday)), row.description}] +=
                row.actual;
            activities[row.description] += row.actual;
        }

        QStringList rows;
        QVERIFY(WithChartShown([&] { rows = AccessibleRows(); }));
        // One row per activity plus one per activity and week, so an extra or missing bar fails
        // here before any values are compared.
        QCOMPARE(rows.size(), static_cast<qsizetype>(activities.size() + weeks.size()));
        for (const QString& row : rows) {
            const QStringList cells = row.split(QLatin1Char('|'));
            QCOMPARE(cells.size(), 5);
            const std::string activity = cells[1].toStdString();
            if (cells[0] == QStringLiteral("Per activity")) {
                // Only the actual column is compared for activities.
                QCOMPARE(cells[3], QString::fromStdString(FormatTotalTime(activities.at(activity))));
                continue;
            }
            QCOMPARE(cells[0], QStringLiteral("Per week"));
            const QStringList ends = cells[2].split(QStringLiteral(" to "));
            QCOMPARE(ends.size(), 2);
            TDateTime start = 0;
            // Only the start of the "start to end" label is parsed; it is the key of the week that
            // was summed above.
            QVERIFY(TryStrToDate(ends[0].toStdString(), start));
            const auto week = static_cast<int32_t>(start);
            // Every week starts on the chosen weekday, except a first week that was cut at the
            // range start.
            QVERIFY2(week == first || WeekdayOf(week) == weekday, qPrintable(row));
            QCOMPARE(cells[3], QString::fromStdString(FormatTotalTime(weeks.at({week, activity}))));
        }
        // The choice must have been written to the settings file, keyed by the day the combo's
        // item stands for.
        QCOMPARE(ReadSetting(TIniFile(Paths::SettingsFile()), SettingKeys::FirstDayOfWeek),
                 WeekStartOfIndex(weekStart->currentData().toInt()));
    }

    void aRangeWithoutTimeSaysSo()
    {
        AddWorkedExample();
        // 8 March to 16 April, all after the last entry on 7 March, so the range has no time.
        ChooseReport(March7 + 1, March7 + 40, 5);
        QString description;
        int rows = -1;
        QVERIFY(WithChartShown([&] {
            description = reportWindow->tbshtChart->pbChart->accessibleDescription();
            rows = reportWindow->tbshtChart->tblChartValues->model()->rowCount();
        }));
        QCOMPARE(description, QStringLiteral("No time recorded from 08-03-2001 to 16-04-2001"));
        // An empty range gives no rows in the values table, only the description.
        QCOMPARE(rows, 0);
    }

    // The week's first day is the locale's unless the user chose one, and a choice outlives the program.
    void theWeekBeginsOnTheLocalesDayUnlessChosen_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("firstText");
        // With the clock at 1 January 2025, a Wednesday, "This week" starts on Sunday the 29th,
        // Monday the 30th or Saturday the 28th of December.
        QTest::addColumn<int>("weekBegins"); // day of December 2024
        QTest::newRow("en_US") << "en_US.UTF-8" << 0 << "Sunday (as the locale)" << 29;
        QTest::newRow("de_DE") << "de_DE.UTF-8" << 0 << "Monday (as the locale)" << 30;
        QTest::newRow("de_DE, Sunday chosen") << "de_DE.UTF-8" << 2 << "Monday (as the locale)" << 29;
        QTest::newRow("en_US, Saturday chosen") << "en_US.UTF-8" << 3 << "Sunday (as the locale)" << 28;
    }

    void theWeekBeginsOnTheLocalesDayUnlessChosen()
    {
        QFETCH(QString, locale);
        QFETCH(int, choice);
        QFETCH(QString, firstText);
        QFETCH(int, weekBegins);
        // The forms are rebuilt after the locale is set, so the combo's first item and the week
        // take it up.
        DestroyForms();
        UserFormats() = FormatSettings::FromLocale(locale.toStdString(), locale.toStdString());
        // Noon keeps the pinned moment well inside the day.
        Clock::Pin(EncodeDate(2025, 1, 1) + 0.5); // a Wednesday
        CreateForms();
        QuickRangeBar* ranges = QuickRangeBar::Of(SettingsTab());
        QCOMPARE(ranges->cmbWeekStart->itemText(0), firstText);
        ranges->cmbWeekStart->setCurrentIndex(choice);
        emit ranges->cmbWeekStart->activated(choice);

        // Started again, the choice is still there and sets the week.
        DestroyForms();
        // A second rebuild shows whether the choice made before it was kept.
        CreateForms();
        ranges = QuickRangeBar::Of(SettingsTab());
        QCOMPARE(ranges->cmbWeekStart->currentIndex(), choice);
        // Button 2 is "This week" in the bar's order, which the next test checks.
        QTest::mouseClick(ranges->buttons[2], Qt::LeftButton); // This week
        QCOMPARE(DayNumber(PickerValue(SettingsTab()->calReportStart)), DayNumber(EncodeDate(2024, 12, weekBegins)));
        // A week ends six days after it begins, so the end checks the full seven days.
        QCOMPARE(DayNumber(PickerValue(SettingsTab()->calReportEnd)), DayNumber(EncodeDate(2024, 12, weekBegins)) + 6);
    }

    // One click sets both dates; Monday weeks, on 1 January 2025.
    void eachQuickRangeSetsBothDates()
    {
        DestroyForms();
        // Pinned to 18:00 on a Wednesday; weeks that start on Monday begin on 30 December 2024,
        // across the year change.
        Clock::Pin(EncodeDate(2025, 1, 1) + 0.75);
        CreateForms();
        QuickRangeBar* ranges = QuickRangeBar::Of(SettingsTab());
        ranges->cmbWeekStart->setCurrentIndex(1); // Monday
        struct Expected
        {
            const char* button;
            QDate first;
            QDate last;
        };
        const Expected cases[] = {
            {"Today", {2025, 1, 1}, {2025, 1, 1}},       {"Yesterday", {2024, 12, 31}, {2024, 12, 31}},
            {"This week", {2024, 12, 30}, {2025, 1, 5}}, {"Last week", {2024, 12, 23}, {2024, 12, 29}},
            {"This month", {2025, 1, 1}, {2025, 1, 31}}, {"Last month", {2024, 12, 1}, {2024, 12, 31}},
            {"This year", {2025, 1, 1}, {2025, 12, 31}},
        };
        // Checks the count first, so a new or missing button cannot pass the loop with the cases
        // out of step.
        QCOMPARE(ranges->buttons.size(), std::size(cases));
        for (std::size_t index = 0; index < std::size(cases); ++index) {
            QPushButton* button = ranges->buttons[index];
            QCOMPARE(button->text(), QString::fromUtf8(cases[index].button));
            // Each click must set both pickers; one case's dates never depend on the one before
            // it.
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(SettingsTab()->calReportStart->date(), cases[index].first);
            QCOMPARE(SettingsTab()->calReportEnd->date(), cases[index].last);
        }
    }

    void theFilesCarryTheChart()
    {
        AddWorkedExample();
        ChooseReport(March5, March6, 2);
        const QString pdf = QString::fromStdString(Paths::DataFile("report.pdf"));
        const QString pdfWithCharts = QString::fromStdString(Paths::DataFile("charts.pdf"));
        const QString png = QString::fromStdString(Paths::DataFile("chart.png"));
        const QString svg = QString::fromStdString(Paths::DataFile("chart.svg"));
        ModalHelper helper([&](QWidget* modal) {
            // Exports inside the callback because they need the open report window; the first PDF
            // is made before the charts box is ticked, so it lacks charts.
            reportWindow->ExportTo(pdf, ReportWindow::ExportFormat::Pdf);
            reportWindow->chkbxWithCharts->setChecked(true);
            reportWindow->ExportTo(pdfWithCharts, ReportWindow::ExportFormat::Pdf);
            reportWindow->ExportTo(png, ReportWindow::ExportFormat::Png);
            reportWindow->ExportTo(svg, ReportWindow::ExportFormat::Svg);
            CloseModal(modal);
        });
        QTest::mouseClick(SettingsTab()->btnReportRefresh, Qt::LeftButton);
        QVERIFY(helper.Ran());

        // Reads the page count from pdfinfo's "Pages:" line; -1 means the tool failed or printed
        // no such line.
        const auto pages = [](const QString& file) {
            const QRegularExpressionMatch found =
                QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
                    .match(Poppler(QStringLiteral("pdfinfo"), {file}));
            return found.hasMatch() ? found.captured(1).toInt() : -1;
        };
        // The text's page, then the activities' page and the days' page, numbered on.
        QCOMPARE(pages(pdf), 1);
        // With charts, the text page is followed by one page for activities and one for days.
        QCOMPARE(pages(pdfWithCharts), 3);
        // The "-" argument makes pdftotext write to standard output, which Poppler returns.
        const QString text = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfWithCharts, "-"});
        // "2:58" and "3:00" are the actual and rounded bar values of Write minutes, and "Page 3 of
        // 3" shows the chart pages are numbered on from the text.
        for (const QString& label : {QStringLiteral("Report total"), QStringLiteral("Time per activity"),
                                     QStringLiteral("Write minutes"), QStringLiteral("2:58"), QStringLiteral("3:00"),
                                     QStringLiteral("Time per day"), QStringLiteral("Page 3 of 3")})
            QVERIFY2(text.contains(label), qPrintable(label + QStringLiteral(" in:\n") + text));

        const QImage image(png);
        QVERIFY(!image.isNull());
        // The width is checked against a fixed figure, so a change in the chart's size or scale
        // fails here.
        QCOMPARE(image.width(), 752 * 2);
        QFile svgFile(svg);
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        const QByteArray drawing = svgFile.readAll();
        QVERIFY(drawing.contains("<svg"));
        QVERIFY(drawing.contains("Customer calls"));
        // The SVG has to carry both the bars' text and a document title, not just a drawing.
        QVERIFY(drawing.contains("<title>Tallymar Report</title>"));
    }
};

// Expands to the main function that runs this class's tests under a QApplication.
QTEST_MAIN(TestReportChart)
#include "tst_reportchart.moc"
