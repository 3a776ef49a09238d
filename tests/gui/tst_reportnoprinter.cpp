// Printing the report when no printer can be reached: this program's printing system points at a server that
// is not there, while the machine's own printers stay as they are.
#include <QtTest>

#include <QPrinterInfo>
#include <QTemporaryDir>
#include <memory>

#include "forms/Forms.h"
#include "forms/ReportView.h"
#include "forms/ReportWindow.h"
#include "support/GuiTest.h"
#include "support/ModalHelper.h"
#include "support/TestEnvironment.h"

class TestReportNoPrinter : public GuiTest
{
    Q_OBJECT

    void InitTest() override { CreateForms(); }

private slots:
    void initTestCase()
    {
        // Read by the printing system when it is first used, which is after this.
        QVERIFY(nowhere.isValid());
        qputenv("CUPS_SERVER", nowhere.filePath(QStringLiteral("no-scheduler.sock")).toLocal8Bit());
        QVERIFY(QPrinterInfo::defaultPrinter().isNull());
    }

    void printingShowsTheErrorAndKeepsTheReportOpen()
    {
        reportWindow->ShowReport({{"Report from 05-03-2001 to 06-03-2001", true, 10}, {"Total", false, 8}});
        const QString text = reportWindow->reReport->toPlainText();

        QString seenTitle;
        QString seenText;
        bool openAfterError = false;
        QString textAfterError;
        ModalHelper helper([&](QWidget* report) {
            // The error box opens inside the click and is closed by its own helper.
            ModalHelper errorBox([](QWidget* box) { ClickButton(box, QStringLiteral("OK")); });
            ClickButton(report, QStringLiteral("Print report"));
            seenTitle = errorBox.SeenTitle();
            seenText = errorBox.SeenText();
            openAfterError = report->isVisible();
            textAfterError = reportWindow->reReport->toPlainText();
            ClickButton(report, QStringLiteral("Close report"));
        });
        reportWindow->exec();
        QVERIFY(helper.Ran());
        QCOMPARE(seenTitle, QStringLiteral("Tallymar"));
        QCOMPARE(seenText, QStringLiteral("No printer is installed."));
        QVERIFY(openAfterError);
        QCOMPARE(textAfterError, text);
    }

private:
    QTemporaryDir nowhere;
};

QTEST_MAIN(TestReportNoPrinter)
#include "tst_reportnoprinter.moc"
