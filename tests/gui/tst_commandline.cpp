// "tallymar report ...", run as a script would: a copy of the program in a folder of its own (its settings file
// lives beside it), a data folder with the report's example records, and the exit code, standard output and
// standard error it leaves.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/InstanceLock.h"

namespace {

// What a finished run of a program leaves behind. Start returns it untouched, with exit code -1
// and empty streams, when the process does not end within its wait or does not exit normally.
struct Run
{
    int exitCode = -1;
    // Kept as raw bytes so that CSV line ends and UTF-8 sequences are compared byte for byte. It
    // stays empty when standard output was sent to a file.
    QByteArray out;
    QString err;
};

// The day number of a date, as the day record file holds it.
QString Day(int year, int month, int day)
{
    // Counts days from 30 December 1899. For example, 2001-01-01 is 36892, so 2001-03-05 is 36892
    // + 31 + 28 + 4 = 36955. That is why the damaged line "36955|K1|…" used below falls inside the
    // 5–6 March range.
    return QString::number(QDate(1899, 12, 30).daysTo(QDate(year, month, day)));
}

// Each line holds key|description| and ends in CRLF. K4's description has a comma in it, so CSV
// output has to quote it.
const QByteArray ExampleCatalogue = "K1|Write minutes|\r\nK2|Customer calls|\r\nK3|Project review|\r\n"
                                    "K4|Quarterly figures for the board, reviewed with care by finance|\r\n";

// Each line holds day|key|fraction of a day|note|. The fractions times 86400 give whole seconds:
// 0.0347222… is 3000 s (0:50:00), 0.0556712… is 4810 s (1:20:10), 0.0886574… is 7660 s (2:07:40),
// 0.0034722… is 300 s and 0.0625 is 5400 s (1:30:00). K3 has no time, so it shows up only when
// every activity is listed.
QByteArray ExampleRecords()
{
    const QString march5 = Day(2001, 3, 5), march6 = Day(2001, 3, 6), march7 = Day(2001, 3, 7);
    // The last note has double quotes and U+00A6 in it. toUtf8 turns the latter into the bytes C2
    // A6, which the CSV test looks for.
    return QStringLiteral("%1|K1|0.0347222222222222|first draft|\r\n"
                          "%1|K2|0.0556712962962963||\r\n"
                          "%1|K3|0||\r\n"
                          "%2|K1|0.0886574074074074||\r\n"
                          "%2|K2|0.00347222222222222||\r\n"
                          "%3|K1|0.0208333333333333||\r\n"
                          "%3|K4|0.0625|said \"yes\", then \u00A6 no|\r\n")
        .arg(march5, march6, march7)
        .toUtf8();
}

// Runs a poppler tool; its standard output.
QString Poppler(const QString& tool, const QStringList& arguments)
{
    // Returns an empty string when the tool cannot be run, fails, or runs past 30 s. The checks
    // that follow then fail and print the empty text.
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Each test gets a fresh folder. In it, bin holds a copy of the user's program, libexec holds the
// window program and the command-line program, and data holds the example files. Since these are
// copies, a test can delete one without touching the others.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test, so files written or removed by one test never reach the next.
    void init()
    {
        folder.reset(new QTemporaryDir);
        QVERIFY(folder->isValid());
        QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("bin/libexec/tallymar/command")));
        QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("data")));
        // The three program paths come from build-time macros; copying them into bin keeps their
        // relative layout in place.
        QVERIFY(QFile::copy(QStringLiteral(TALLYMAR_PROGRAM), Program()));
        QVERIFY(QFile::copy(QStringLiteral(TALLYMAR_WINDOW_PROGRAM), WindowProgram()));
        QVERIFY(QFile::copy(QStringLiteral(TALLYMAR_COMMAND_PROGRAM), CommandProgram()));
        Write(QStringLiteral("data/TYDESC.DAT"), ExampleCatalogue);
        Write(QStringLiteral("data/TYUSER.DAT"), ExampleRecords());
    }

    // Resetting the pointer destroys the QTemporaryDir, which removes the folder and everything
    // written into it.
    void cleanup() { folder.reset(); }

    void writesTheExampleAsCsv()
    {
        // With 15-minute rounding each time goes to the nearest quarter hour: 0:50:00 becomes
        // 0:45:00, 1:20:10 becomes 1:15:00, 2:07:40 becomes 2:15:00 and 0:05:00 becomes 0:00:00.
        // Hours carry four decimals, e.g. 3000/3600 gives 0.8333. K3 has zero time and is left
        // out.
        const Run run = Report({"--from", "2001-03-05", "--to", "2001-03-06", "--rounding", "15", "--format", "csv"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, QByteArray("Date,Activity,Actual time,Rounded time,Actual hours,Rounded hours,Note\r\n"
                                     "2001-03-05,Write minutes,0:50:00,0:45:00,0.8333,0.75,first draft\r\n"
                                     "2001-03-05,Customer calls,1:20:10,1:15:00,1.3361,1.25,\r\n"
                                     "2001-03-06,Write minutes,2:07:40,2:15:00,2.1278,2.25,\r\n"
                                     "2001-03-06,Customer calls,0:05:00,0:00:00,0.0833,0,\r\n"));

        // A long description whole, a note with a quote, a comma and a broken bar, quoted.
        const Run next = Report({"--from", "2001-03-07", "--to", "2001-03-07", "--format", "csv", "--rounding", "0"});
        QCOMPARE(next.exitCode, 0);
        // With --rounding 0 the rounded time equals the actual one (5400 s is 1:30:00 both ways).
        // Quotes inside the note are doubled, and the whole field is quoted.
        QVERIFY2(next.out.endsWith("2001-03-07,\"Quarterly figures for the board, reviewed with care by finance\","
                                   "1:30:00,1:30:00,1.5,1.5,\"said \"\"yes\"\", then \xC2\xA6 no\"\r\n"),
                 next.out.constData());
    }

    void writesTheExampleAsTextToAFile()
    {
        const QString file = folder->filePath(QStringLiteral("report.txt"));
        // With --output the report goes to the file, so standard output must stay empty.
        const Run run = Report({"--from", "2001-03-05", "--to", "2001-03-06", "--rounding", "15", "--output", file});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray());
        const QStringList lines = QString::fromUtf8(Read(file)).split(QLatin1Char('\n'));
        // The file ends in a newline, so splitting on '\n' leaves an empty piece at the end: 16
        // lines give 17 elements.
        QCOMPARE(lines.size(), 17); // 16 lines, each ended
        QVERIFY(lines[0].startsWith(QStringLiteral("Report from ")));
        // The text report writes hours with two digits (00:50:00), unlike the CSV; the note sits
        // indented on the line after its activity.
        QCOMPARE(lines[4], QStringLiteral("Write minutes                            00:50:00   00:45:00"));
        QCOMPARE(lines[5], QStringLiteral("  first draft"));
        // Actual total: 3000 + 4810 + 7660 + 300 = 15770 s = 4:22:50. Rounded total: 45 + 75 + 135
        // + 0 = 255 min = 4:15:00.
        QCOMPARE(lines[15], QStringLiteral("Report total                             4:22:50   4:15:00"));
    }

    void writesTheExampleAsPdfWithMarginsAndPageNumbers()
    {
        const QString file = folder->filePath(QStringLiteral("report.pdf"));
        const Run run = Report(
            {"--from", "2001-03-05", "--to", "2001-03-06", "--rounding", "15", "--format", "pdf", "--output", file});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        const QString info = Poppler(QStringLiteral("pdfinfo"), {file});
        // The anchors with MultilineOption match the "Title:" and "Pages:" lines of pdfinfo's
        // output one line at a time.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Title:\\s+Tallymar Report$"),
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(info));
        QVERIFY2(
            info.contains(QRegularExpression(QStringLiteral("^Pages:\\s+1$"), QRegularExpression::MultilineOption)),
            qPrintable(info));
        const QString text =
            Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Customer calls\\s+01:20:10\\s+01:15:00"))),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("first draft")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Page 1 of 1")), qPrintable(text));

        // Every word stands at least 15 mm (42.5 points) inside the sheet's edges.
        const QString boxes =
            Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
        static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
        const QRegularExpressionMatch size = page.match(boxes);
        QVERIFY(size.hasMatch());
        const double width = size.captured(1).toDouble(), height = size.captured(2).toDouble();
        static const QRegularExpression word(
            QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\""));
        int words = 0;
        // words goes up in the loop's step clause, so it ends up as the number of boxes checked.
        for (auto match = word.globalMatch(boxes); match.hasNext(); ++words) {
            const QRegularExpressionMatch next = match.next();
            QVERIFY2(next.captured(1).toDouble() >= 42.5 && next.captured(2).toDouble() >= 42.5 &&
                         next.captured(3).toDouble() <= width - 42.5 && next.captured(4).toDouble() <= height - 42.5,
                     qPrintable(next.captured(0)));
        }
        // This makes sure the margin check ran over real words and did not pass on empty output.
        QVERIFY(words > 30);
    }

    // The chart as the window draws it, from the program that the user runs, which leaves it to the window program.
    void writesTheExampleChartAsSvgAndPng()
    {
        const QString svg = folder->filePath(QStringLiteral("chart.svg"));
        const QString png = folder->filePath(QStringLiteral("chart.png"));
        for (const QString& file : {svg, png}) {
            // The format comes from the file suffix, so one loop covers both svg and png.
            const Run run = Report({"--from", "2001-03-05", "--to", "2001-03-06", "--rounding", "15", "--format",
                                    QFileInfo(file).suffix(), "--output", file});
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.err, QString());
            QCOMPARE(run.out, QByteArray());
        }
        const QByteArray drawing = Read(svg);
        QVERIFY(drawing.startsWith("<?xml"));
        // Expected values: Write minutes is 0:50:00 + 2:07:40 = 2:57:40 actual, shown as 2:58, and
        // 0:45 + 2:15 = 3:00 rounded. Customer calls is 1:20:10 + 0:05:00 = 1:25:10 actual, shown
        // as 1:25.
        for (const char* label : {"Time from 03/05/01 to 03/06/01", "Time per activity", "Write minutes", "2:58",
                                  "3:00", "Customer calls", "1:25", "Time per day"})
            QVERIFY2(drawing.contains(label), label);
        const QImage image(png);
        QVERIFY(!image.isNull());
        // The width is checked exactly; for the height, the test only requires more than half the
        // width.
        QCOMPARE(image.width(), 752 * 2);
        QVERIFY(image.height() > image.width() / 2);
        // Orange, the first activity's colour, is in it.
        bool orange = false;
        // Every second pixel in each direction is sampled, and both loops stop at the first orange
        // match.
        for (int y = 0; y < image.height() && !orange; y += 2)
            for (int x = 0; x < image.width() && !orange; x += 2)
                orange = image.pixel(x, y) == qRgb(0xE6, 0x9F, 0x00);
        QVERIFY(orange);
    }

    void optionsNotGivenTakeTheStoredReportSettings()
    {
        // Only the rows change between the three calls; the date range and the CSV format stay
        // fixed.
        const QStringList range = {"--from", "2001-03-05", "--to", "2001-03-05", "--format", "csv"};
        // Without a settings file: no rounding, notes, only activities with time.
        QCOMPARE(Report(range).out,
                 QByteArray("Date,Activity,Actual time,Rounded time,Actual hours,Rounded hours,Note\r\n"
                            "2001-03-05,Write minutes,0:50:00,0:50:00,0.8333,0.8333,first draft\r\n"
                            "2001-03-05,Customer calls,1:20:10,1:20:10,1.3361,1.3361,\r\n"));
        // TY.ini is written into bin, next to the program. With these stored values the expected
        // rows have notes turned off, list K3 at zero time, and round to whole hours: 0:50:00 and
        // 1:20:10 both become 1:00:00.
        Write(QStringLiteral("bin/TY.ini"),
              "[Report]\r\nOnlyTimeSpendActivities=0\r\nIncludeNotesToo=0\r\nRoundTimeTo=4\r\n");
        QCOMPARE(Report(range).out,
                 QByteArray("Date,Activity,Actual time,Rounded time,Actual hours,Rounded hours,Note\r\n"
                            "2001-03-05,Write minutes,0:50:00,1:00:00,0.8333,1,\r\n"
                            "2001-03-05,Customer calls,1:20:10,1:00:00,1.3361,1,\r\n"
                            "2001-03-05,Project review,0:00:00,0:00:00,0,0,\r\n"));
        // Options on the command line win over the stored values: with 30-minute steps, 0:50:00
        // becomes 1:00:00 and 1:20:10 becomes 1:30:00.
        QCOMPARE(Report(range + QStringList{"--notes", "--only-with-time", "--rounding", "30"}).out,
                 QByteArray("Date,Activity,Actual time,Rounded time,Actual hours,Rounded hours,Note\r\n"
                            "2001-03-05,Write minutes,0:50:00,1:00:00,0.8333,1,first draft\r\n"
                            "2001-03-05,Customer calls,1:20:10,1:30:00,1.3361,1.5,\r\n"));
    }

    void readsTheDataWithoutWritingWhileTheWindowProgramHoldsTheFolder()
    {
        // The test takes the data folder's instance lock itself, as a running window program
        // would, and the report still has to succeed next to it.
        InstanceLock windowProgram;
        QCOMPARE(windowProgram.TryAcquire(Data(".TY.lock").toStdString()), InstanceLock::Result::Acquired);
        // Hidden files are listed as well, so the lock file and any new file the report might
        // create are part of the comparison.
        const QStringList before = QDir(Data("")).entryList(QDir::Files | QDir::Hidden);
        // Records older than a year would be deleted and archived by the window program's load; not by a report.
        Write(QStringLiteral("bin/TY.ini"), "[Settings]\r\nAutoDeleteDays=1\r\nArchiveDeletedActivities=1\r\n");

        const Run run = Report({"--from", "2001-03-05", "--to", "2001-03-07", "--format", "csv"});
        QCOMPARE(run.exitCode, 0);
        // One header line plus six records with time over the three days; K3 has zero time and is
        // left out.
        QCOMPARE(run.out.count("\r\n"), 7);
        QCOMPARE(QDir(Data("")).entryList(QDir::Files | QDir::Hidden), before);
        QCOMPARE(Read(Data("TYDESC.DAT")), ExampleCatalogue);
        QCOMPARE(Read(Data("TYUSER.DAT")), ExampleRecords());
    }

    void unreadableDataEndsWithTheFileAndLine()
    {
        // The CSV is made while the records are read: a damaged line late in the file still leaves no output.
        Write(QStringLiteral("data/TYUSER.DAT"), ExampleRecords() + "36955|K1|half an hour||\r\n");
        for (const char* format : {"text", "csv"}) {
            const Run bad = Report({"--from", "2001-03-05", "--to", "2001-03-06", "--format", format});
            QCOMPARE(bad.exitCode, 1);
            QCOMPARE(bad.out, QByteArray());
            QVERIFY2(bad.err.contains(QStringLiteral("TYUSER.DAT, line 8")), qPrintable(bad.err));
        }

        // The data folder is given as a path that does not exist; the run ends with code 1 and
        // names it.
        const Run noFolder = Report({"--from", "2001-03-05", "--to", "2001-03-06", "--data-folder",
                                     folder->filePath(QStringLiteral("nowhere"))});
        QCOMPARE(noFolder.exitCode, 1);
        QVERIFY2(noFolder.err.contains(QStringLiteral("nowhere does not exist")), qPrintable(noFolder.err));

        // An output file that cannot be written: code 1, naming the file.
        Write(QStringLiteral("data/TYUSER.DAT"), ExampleRecords());
        const Run noOutput = Report({"--from", "2001-03-05", "--to", "2001-03-06", "--format", "csv", "--output",
                                     folder->filePath(QStringLiteral("nowhere/report.csv"))});
        QCOMPARE(noOutput.exitCode, 1);
        QVERIFY2(noOutput.err.contains(QStringLiteral("nowhere/report.csv")), qPrintable(noOutput.err));
    }

    // The window program is a file of its own; the text and CSV reports and the answers to --help and --version
    // come without it, and the window says so when it is missing.
    void answersTheCommandLineWithoutTheWindowProgram()
    {
        // Only the window program is removed here, so the report, --version and the missing-window
        // message are all checked without it.
        QVERIFY(QFile::remove(WindowProgram()));
        const Run csv = Report({"--from", "2001-03-05", "--to", "2001-03-07", "--format", "csv"});
        QCOMPARE(csv.exitCode, 0);
        QCOMPARE(csv.out.count("\r\n"), 7);
        QCOMPARE(Start({"--version"}).exitCode, 0);

        // Without any arguments the window would open, so this run has to report the missing
        // window program.
        const Run window = Start({});
        QCOMPARE(window.exitCode, 1);
        QVERIFY2(window.err.contains(QStringLiteral("Cannot start the window program")), qPrintable(window.err));
    }

    // The program the user runs writes a plain text or CSV report itself, without loading the toolkit; the
    // command-line program, which answers every other report, writes the very same bytes and says the same.
    void bothProgramsWriteTheSameReports_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QByteArray>("damage");
        QTest::addColumn<QString>("standardOutput");
        const QStringList range = {"--from", "2001-03-05", "--to", "2001-03-07"};
        // Every row starts the same arguments twice; the empty columns mean no settings file, no
        // damaged line and the normal standard output.
        QTest::newRow("text") << QStringList{"report"} + range << QByteArray() << QByteArray() << QString();
        QTest::newRow("csv, every option")
            << QStringList{"report", "--format", "csv", "--rounding", "15", "--no-notes", "--all-activities"} + range
            << QByteArray() << QByteArray() << QString();
        QTest::newRow("stored settings")
            << QStringList{"report", "--format=csv"} + range
            << QByteArray("[Report]\r\nOnlyTimeSpendActivities=0\r\nIncludeNotesToo=0\r\nRoundTimeTo=4\r\n")
            << QByteArray() << QString();
        // The working folder is the data folder, so "." names it, and report.txt ends up where the
        // written lambda reads it.
        QTest::newRow("text to a file, folder first")
            << QStringList{"--data-folder", ".", "report", "--output=report.txt", "--rounding", "30"} + range
            << QByteArray() << QByteArray() << QString();
        // The damaged line and the missing folder give exit code 1; the two programs must then
        // match on the message as well.
        QTest::newRow("a damaged line") << QStringList{"report", "--format", "csv"} + range << QByteArray()
                                        << QByteArray("36955|K1|half an hour||\r\n") << QString();
        QTest::newRow("no folder for the file") << QStringList{"report", "--output", "nowhere/report.txt"} + range
                                                << QByteArray() << QByteArray() << QString();
        // Writing to /dev/full fails, so the runs must agree on the failure message and the exit
        // code.
        QTest::newRow("standard output full") << QStringList{"report", "--format", "csv"} + range << QByteArray()
                                              << QByteArray() << QStringLiteral("/dev/full");
    }

    void bothProgramsWriteTheSameReports()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, settings);
        QFETCH(QByteArray, damage);
        QFETCH(QString, standardOutput);
        if (!settings.isEmpty())
            Write(QStringLiteral("bin/TY.ini"), settings);
        Write(QStringLiteral("data/TYUSER.DAT"), ExampleRecords() + damage);
        // Reads the report file and then deletes it, so the second run cannot pass by leaving the
        // first run's file behind.
        const auto written = [this] {
            const QByteArray bytes = Read(Data(QStringLiteral("report.txt")));
            QFile::remove(Data(QStringLiteral("report.txt")));
            return bytes;
        };

        const Run plain = Start(arguments, {}, standardOutput);
        const QByteArray plainFile = written();
        // The command-line program is started directly, with TALLYMAR_PROGRAM_FOLDER set to bin;
        // apart from that it gets the same arguments, working folder and standard output as the
        // first run.
        const Run command = Start(arguments, {{QStringLiteral("TALLYMAR_PROGRAM_FOLDER"), folder->filePath("bin")}},
                                  standardOutput, CommandProgram());
        // Only 0 or 1 is allowed: a 2 would mean the arguments were rejected, and -1 that the run
        // timed out or crashed, so no report would have been compared.
        QVERIFY2(plain.exitCode == 0 || plain.exitCode == 1, qPrintable(plain.err));
        QCOMPARE(plain.exitCode, command.exitCode);
        QCOMPARE(plain.err, command.err);
        QCOMPARE(plain.out, command.out);
        QCOMPARE(plainFile, written());
        // Each row must leave some output, a file or a message, so the equality checks above
        // cannot pass with everything empty.
        QVERIFY(!(plain.out + plainFile + plain.err.toUtf8()).isEmpty());
    }

    // The toolkit is needed only for the user's language and for what is not a plain report.
    void plainReportsComeWithoutTheCommandLineProgram()
    {
        // A CSV report with every option given still works after the command-line program is
        // removed; a report missing --to and --version both need it and end with code 1.
        QVERIFY(QFile::remove(CommandProgram()));
        const QStringList csv = {"report", "--from", "2001-03-05", "--to", "2001-03-07", "--format", "csv"};
        const Run run = Start(csv);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.count("\r\n"), 7);
        for (const QStringList& other : {QStringList{"report", "--from", "2001-03-05"}, QStringList{"--version"}}) {
            const Run left = Start(other);
            QCOMPARE(left.exitCode, 1);
            QVERIFY2(left.err.contains(QStringLiteral("Cannot start the command-line program")), qPrintable(left.err));
        }
    }

    void messagesAreInTheUsersLanguage()
    {
        // LANGUAGE asks for German messages even though Start sets LC_ALL to C.UTF-8. /dev/full
        // makes writing to standard output fail, which brings up the message.
        const Run run = Start({"report", "--from", "2001-03-05", "--to", "2001-03-07", "--format", "csv"},
                              {{QStringLiteral("LANGUAGE"), QStringLiteral("de")}}, QStringLiteral("/dev/full"));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith(
                     QStringLiteral("tallymar: Der Bericht kann nicht auf die Standardausgabe geschrieben werden: ")),
                 qPrintable(run.err));
    }

    void badArgumentsEndWithCodeTwoAndSayWhy_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QStringList range = {"--from", "2001-03-05", "--to", "2001-03-06"};
        QTest::newRow("no --from") << QStringList{"report", "--to", "2001-03-06"} << "--from is required";
        QTest::newRow("no --to") << QStringList{"report", "--from", "2001-03-06"} << "--to is required";
        // 30 February does not exist, so a well-formed date string can still be rejected.
        QTest::newRow("not a date") << QStringList{"report", "--from", "2001-02-30", "--to", "2001-03-06"}
                                    << "--from '2001-02-30' is not a date in the form YYYY-MM-DD";
        // Day/month/year text is rejected; only YYYY-MM-DD is accepted.
        QTest::newRow("the user's date format") << QStringList{"report", "--from", "2001-03-05", "--to", "06/03/2001"}
                                                << "--to '06/03/2001' is not a date in the form YYYY-MM-DD";
        QTest::newRow("a value missing") << QStringList{"report", "--from"} << "Missing value after '--from'";
        QTest::newRow("unknown format") << QStringList{"report", "--format", "xls"} + range
                                        << "--format 'xls' is not one of text, csv, pdf";
        QTest::newRow("pdf to standard output")
            << QStringList{"report", "--format", "pdf"} + range << "--format pdf needs --output FILE";
        QTest::newRow("png to standard output")
            << QStringList{"report", "--format", "png"} + range << "--format png needs --output FILE";
        QTest::newRow("rounding step") << QStringList{"report", "--rounding", "20"} + range
                                       << "--rounding '20' is not one of 0, 1, 10, 15, 30, 60";
        QTest::newRow("rounding text") << QStringList{"report", "--rounding", "quarters"} + range
                                       << "--rounding 'quarters' is not one of 0, 1, 10, 15, 30, 60";
        QTest::newRow("both note flags") << QStringList{"report", "--notes", "--no-notes"} + range
                                         << "--notes and --no-notes exclude each other";
        QTest::newRow("unknown option") << QStringList{"report", "--form", "2001-03-05"} << "Unknown option 'form'";
        // Without a command the window would open, but there is no display to open it on.
        QTest::newRow("mistyped option, no display") << QStringList{"--verison"} << "Unknown option 'verison'";
        QTest::newRow("extra argument") << QStringList{"report", "now"} + range << "Unexpected argument 'now'";
        // The report options are given without "report" in front of them.
        QTest::newRow("report options without the command") << range << "The report options need the command";
    }

    // Code 2 is checked along with empty standard output, a message that starts "tallymar: "
    // followed by the row's text, and a pointer to --help.
    void badArgumentsEndWithCodeTwoAndSayWhy()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run run = Start(arguments);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith(QStringLiteral("tallymar: ") + message), qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("tallymar --help")), qPrintable(run.err));
    }

    // Start removes every display variable, so --help and --version must be answered without any
    // window system.
    void answersHelpAndVersionWithoutADisplay()
    {
        const Run help = Start({"--help"});
        QCOMPARE(help.exitCode, 0);
        QCOMPARE(help.err, QString());
        for (const char* option : {"--from", "--to", "--format", "--output", "--rounding", "--notes",
                                   "--all-activities", "--data-folder", "--version"})
            QVERIFY2(help.out.contains(option), option);
        const Run version = Start({"--version"});
        QCOMPARE(version.exitCode, 0);
        // The version answer is compared exactly, including its single trailing newline.
        QCOMPARE(version.out, QByteArray("Tallymar 1.0\n"));
    }

private:
    QString Program() const { return folder->filePath(QStringLiteral("bin/tallymar")); }
    QString WindowProgram() const { return folder->filePath(QStringLiteral("bin/libexec/tallymar/tallymar")); }
    QString CommandProgram() const { return folder->filePath(QStringLiteral("bin/libexec/tallymar/command/tallymar")); }
    QString Data(const QString& name) const { return folder->filePath(QStringLiteral("data/") + name); }

    // Truncates any earlier content, so writing TYUSER.DAT again replaces it completely.
    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(folder->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Returns empty bytes when the file cannot be opened, so a report file that was never written
    // compares as empty.
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs the program, or another, in the data folder, without a display; its standard output goes to a file
    // when one is named.
    Run Start(const QStringList& arguments, const QList<QPair<QString, QString>>& variables = {},
              const QString& standardOutput = {}, const QString& program = {}) const
    {
        // With DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM removed, the child finds no display to
        // open a window on.
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // A fixed UTF-8 locale keeps number and date formatting the same on every machine.
        // Variables passed by the caller are added afterwards, so they can override it.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        for (const auto& [name, value] : variables)
            environment.insert(name, value);
        process.setProcessEnvironment(environment);
        // Relative paths such as ".", report.txt and nowhere/report.txt are resolved against the
        // data folder.
        process.setWorkingDirectory(Data(""));
        if (!standardOutput.isEmpty())
            process.setStandardOutputFile(standardOutput);
        process.start(program.isEmpty() ? Program() : program, arguments);
        Run run;
        // A run that times out after 60 s or crashes comes back with exit code -1, and none of its
        // output is read.
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return run;
        run.exitCode = process.exitCode();
        run.out = process.readAllStandardOutput();
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    // Puts the report command before the given options and runs the user's program.
    Run Report(const QStringList& arguments) const { return Start(QStringList{"report"} + arguments); }

    // Replaced in init and released in cleanup, so it only points to a folder while a test is
    // running.
    std::unique_ptr<QTemporaryDir> folder;
};

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
