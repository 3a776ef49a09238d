// Correcting the time of the running activity with the edit-time dialog.
#include <QDateTimeEdit>
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "forms/EditTimeDialog.h"
#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "forms/widgets/MaskEdit.h"
#include "forms/widgets/SettingsTimer.h"
#include "platform/FormatSettings.h"
#include "platform/NumberText.h"
#include "support/GuiTest.h"
#include "support/ModalHelper.h"
#include "support/RegisterPageDriver.h"
#include "support/TestEnvironment.h"
#include "support/WindowParts.h"

namespace {

// How the dialog is ended in a data row: with the Save time button, with the close box, or with
// Escape.
enum class Finish
{
    Save,
    CloseBox,
    Escape,
};

// What the dialog showed while it was open.
struct Seen
{
    QString caption;
    QString fieldText;
    // Starts true, so the check that the busy timer stopped fails if the dialog never opened to
    // record it.
    bool busyTimerActive = true;
    QString message;
    QString messageTitle;
    // Set only on the Save path, after the OK on any message box. It is true when the dialog was
    // still open afterwards.
    bool openAfterMessage = false;
    QString fieldAfterEscape;
};

// Empties the field and types into it from its first position; a blank leaves a digit position empty.
void TypeIntoField(const QString& keys)
{
    // Waits for the dialog to be active before clicking, so the keys reach its field. The click at
    // x = 3 puts the caret at the left end.
    QVERIFY(QTest::qWaitForWindowActive(editTimeDialog));
    MaskEdit* field = editTimeDialog->edtTimeSpend;
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(3, field->height() / 2));
    QVERIFY(field->hasFocus());
    // Select all and Delete blank every position, then Home returns to the first one before
    // typing.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClicks(field, keys);
}

} // namespace

// Lets Finish be used as a QTest data column.
Q_DECLARE_METATYPE(Finish)

class TestEditTime : public GuiTest
{
    Q_OBJECT
private slots:
    void correctsTheTimeOfTheRunningRow_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<Finish>("finish");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("rowTime");
        QTest::addColumn<int>("recordSeconds");
        QTest::addColumn<QString>("total");

        const QString illegal = QStringLiteral("Illegal time entered, retry!");
        // The keys fill the mask from the left: a blank, then 1, 30 and 00 give " 1:30:00", which
        // is 5400 s. Adding Phone's 1200 s gives a total of 6600 s, shown as 01:50:00.
        QTest::newRow("a blank first hour digit") << " 13000" << Finish::Save << ""
                                                  << "1:30:00" << 5400 << "01:50:00";
        // 23:00:00 is 82800 s. Adding Phone's 1200 s gives 84000 s, shown as 23:20:00.
        QTest::newRow("two hour digits") << "230000" << Finish::Save << ""
                                         << "23:00:00" << 82800 << "23:20:00";
        // An hour of 24 is refused. Mail keeps 600 s and the total stays 600 + 1200 = 1800 s.
        QTest::newRow("24:00:00 refused") << "240000" << Finish::Save << illegal << "0:10:00" << 600 << "00:30:00";
        QTest::newRow("12:60:00 refused") << "126000" << Finish::Save << illegal << "0:10:00" << 600 << "00:30:00";
        // Only the second position is typed, so a required digit stays empty and a different
        // message from the illegal-time one is shown.
        QTest::newRow("a required digit left empty")
            << " 1" << Finish::Save << "Invalid input value.  Use escape key to abandon changes."
            << "0:10:00" << 600 << "00:30:00";
        // Keys are typed but the dialog is closed without saving, so Mail keeps 600 s.
        QTest::newRow("closed by the close box") << " 23000" << Finish::CloseBox << ""
                                                 << "0:10:00" << 600 << "00:30:00";
        // The first Escape restores the field's text and the second closes the dialog.
        QTest::newRow("Esc abandons the change, then closes") << " 2" << Finish::Escape << ""
                                                              << "0:10:00" << 600 << "00:30:00";
    }

    // Mail is selected and so running, which enables the edit button. The ModalHelper callback
    // records what the dialog shows and then ends it the way the row asks.
    void correctsTheTimeOfTheRunningRow()
    {
        QFETCH(QString, keys);
        QFETCH(Finish, finish);
        QFETCH(QString, message);
        QFETCH(QString, rowTime);
        QFETCH(int, recordSeconds);
        QFETCH(QString, total);
        const std::vector<DayRecord> records{{"Mail", 600}, {"Phone", 1200}};
        WriteDayFiles(*env, records);
        QVERIFY(StartRegisterPage());
        ShownRow mail = RowOf("Mail");
        ClickRow(mail);
        QVERIFY(RegisterTab()->btnEditTime->isEnabled());

        Seen seen;
        // The callback runs while the dialog is open, so everything it records is the dialog's
        // state before it closes.
        ModalHelper dialog([&](QWidget* modal) {
            seen.caption = editTimeDialog->lblSelectedAct->text();
            seen.fieldText = editTimeDialog->edtTimeSpend->MaskedText();
            seen.busyTimerActive = WindowTimer("tmrBusy")->IsActive();
            TypeIntoField(keys);
            if (finish == Finish::Save) {
                // A second helper answers the message box that Save may raise. The text is kept
                // only from a Critical box, and OK is clicked in any case.
                ModalHelper box([&](QWidget* shown) {
                    auto* messageBox = qobject_cast<QMessageBox*>(shown);
                    seen.messageTitle = shown->windowTitle();
                    if (messageBox && messageBox->icon() == QMessageBox::Critical)
                        seen.message = messageBox->text();
                    ClickButton(shown, QStringLiteral("OK"));
                });
                ClickButton(modal, QStringLiteral("Save time"));
                // A refused value leaves the dialog open after the message, and it is then closed
                // by hand so the outer click can return.
                seen.openAfterMessage = modal->isVisible();
                if (modal->isVisible())
                    CloseModal(modal);
            } else if (finish == Finish::CloseBox) {
                CloseModal(modal);
            } else {
                QTest::keyClick(editTimeDialog->edtTimeSpend, Qt::Key_Escape);
                // Reads the field between the two Escapes, so the restored text is what gets
                // checked.
                seen.fieldAfterEscape = editTimeDialog->edtTimeSpend->MaskedText();
                QTest::keyClick(editTimeDialog->edtTimeSpend, Qt::Key_Escape);
            }
        });
        QTest::mouseClick(RegisterTab()->btnEditTime, Qt::LeftButton);

        QVERIFY(dialog.Ran());
        QCOMPARE(seen.caption, QStringLiteral("Mail"));
        // The field starts as Mail's 600 s, with the first hour digit blank.
        QCOMPARE(seen.fieldText, QStringLiteral(" 0:10:00"));
        // The busy timer is stopped while the dialog is open.
        QVERIFY(!seen.busyTimerActive);
        QCOMPARE(seen.message, message);
        QCOMPARE(seen.openAfterMessage, !message.isEmpty());
        // Only the illegal-time box is checked for its title. The empty-digit message carries no
        // title check.
        if (message.startsWith(QLatin1String("Illegal")))
            QCOMPARE(seen.messageTitle, QStringLiteral("Error"));
        if (finish == Finish::Escape)
            QCOMPARE(seen.fieldAfterEscape, QStringLiteral(" 0:10:00"));
        QVERIFY(!editTimeDialog->isVisible());

        QCOMPARE(mail->text(1), rowTime);
        QCOMPARE(RecordSeconds(TestToday, KeyOf(records, "Mail")), double(recordSeconds));
        QCOMPARE(RegisterTab()->lblTotalTimeToday->text(), total);
        // ShownDayTotal is a fraction of a day. Times 86400 and rounded, it must equal Mail's
        // stored seconds plus Phone's 1200.
        QCOMPARE(qRound(ShownDayTotal() * 86400), recordSeconds + 1200);
        // The file is rewritten at once, with the unchanged time when nothing was saved.
        QVERIFY(env->ReadFile("TYUSER.DAT").find("|K1|" + FloatToStr(recordSeconds / 86400.0, '.') + "|") !=
                std::string::npos);
        // The busy timer is back, a whole period before its next tick.
        QVERIFY(WindowTimer("tmrBusy")->IsActive());
        // RemainingTime close to the full interval, within 2000 ms, shows the timer was restarted
        // rather than resumed.
        QVERIFY(WindowTimer("tmrBusy")->RemainingTime() > WindowTimer("tmrBusy")->Interval() - 2000);
    }

    // After a correction to 5400 s, one tick must add to the corrected value and not to the old
    // 600 s.
    void theNextTickCountsOnFromTheCorrection()
    {
        WriteDayFiles(*env, {{"Mail", 600}});
        QVERIFY(StartRegisterPage());
        ShownRow mail = RowOf("Mail");
        ClickRow(mail);
        ModalHelper dialog([](QWidget* modal) {
            TypeIntoField(" 13000");
            ClickButton(modal, QStringLiteral("Save time"));
        });
        QTest::mouseClick(RegisterTab()->btnEditTime, Qt::LeftButton);
        QCOMPARE(mail->text(1), QStringLiteral("1:30:00"));

        WindowTimer("tmrBusy")->Fire();

        // One tick adds 10 s, and the total label shows the same 5410 s because Mail is the only
        // record.
        QCOMPARE(mail->text(1), QStringLiteral("1:30:10"));
        QCOMPARE(RegisterTab()->lblTotalTimeToday->text(), QStringLiteral("01:30:10"));
    }

    // With US formats, 1210 s must still show as the duration " 0:20:10" and be corrected as one,
    // with no AM/PM reading.
    void aRunInA12HourLocaleIsCorrectedAsADuration()
    {
        UserFormats() = FormatSettings::FromLocale("en_US.UTF-8", "en_US.UTF-8");
        const std::vector<DayRecord> records{{"Mail", 1210}};
        WriteDayFiles(*env, records);
        QVERIFY(StartRegisterPage());
        ShownRow mail = RowOf("Mail");
        ClickRow(mail);

        QString shown;
        bool complained = false;
        // No ModalHelper box is expected; the inner helper only sets complained if any box
        // appears.
        ModalHelper dialog([&](QWidget* modal) {
            shown = editTimeDialog->edtTimeSpend->MaskedText();
            // With the whole text selected, typing replaces it from its first position, a blank included.
            QVERIFY(QTest::qWaitForWindowActive(modal));
            editTimeDialog->edtTimeSpend->setFocus();
            QTest::keyClick(editTimeDialog->edtTimeSpend, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editTimeDialog->edtTimeSpend, QStringLiteral(" 13000"));
            ModalHelper box([&](QWidget* shownBox) {
                complained = true;
                CloseModal(shownBox);
            });
            ClickButton(modal, QStringLiteral("Save time"));
        });
        QTest::mouseClick(RegisterTab()->btnEditTime, Qt::LeftButton);

        QVERIFY(dialog.Ran());
        QVERIFY(!complained);
        QCOMPARE(shown, QStringLiteral(" 0:20:10"));
        QVERIFY(!editTimeDialog->isVisible());
        QCOMPARE(mail->text(1), QStringLiteral("1:30:00"));
        QCOMPARE(RecordSeconds(TestToday, KeyOf(records, "Mail")), 5400.0);
        QCOMPARE(RegisterTab()->lblTotalTimeToday->text(), QStringLiteral("01:30:00"));
    }

    // Yesterday is shown while today's Mail runs. The dialog must still correct Mail's today
    // record and leave the shown day's records alone.
    void whileAnotherDayIsShownTheButtonCorrectsTheRunningActivity()
    {
        const std::vector<DayRecord> records{{"Mail", 600}, {"Phone", 60, "", TestToday - 1}};
        WriteDayFiles(*env, records);
        QVERIFY(StartRegisterPage());
        ClickRow(RowOf("Mail"));
        RegisterTab()->calAct->setDate(RegisterTab()->calAct->date().addDays(-1));
        QVERIFY(RegisterTab()->btnEditTime->isEnabled());

        QString caption;
        ModalHelper dialog([&](QWidget* modal) {
            caption = editTimeDialog->lblSelectedAct->text();
            TypeIntoField(" 13000");
            ClickButton(modal, QStringLiteral("Save time"));
        });
        QTest::mouseClick(RegisterTab()->btnEditTime, Qt::LeftButton);

        QVERIFY(dialog.Ran());
        QCOMPARE(caption, QStringLiteral("Mail"));
        QCOMPARE(RecordSeconds(TestToday, KeyOf(records, "Mail")), 5400.0);
        QCOMPARE(RecordSeconds(TestToday - 1, KeyOf(records, "Phone")), 60.0);
        // The total label follows the shown day, which is yesterday's 60 s, even after today's
        // record changed.
        QCOMPARE(RegisterTab()->lblTotalTimeToday->text(), QStringLiteral("00:01:00")); // the shown day's
        QCOMPARE(RowOf("Phone")->text(1), QStringLiteral("0:01:00"));
    }
};

QTEST_MAIN(TestEditTime)
#include "tst_edittime.moc"
