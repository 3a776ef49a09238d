/*
 * Builds the forms inside a throwaway test environment, checks that frmTalmo exists with four
 * pages in pgcntrlTY, then destroys the forms and expects no visible window.
 */
#include <QtTest>

#include "forms/Forms.h"
#include "forms/TYu.h"
#include "support/ModalHelper.h"
#include "support/TestEnvironment.h"

class TestSkeleton : public QObject
{
    Q_OBJECT
private slots:
    void createsAndDestroysTheFourWindows()
    {
        TestEnvironment env;
        CreateForms();
        QVERIFY(frmTalmo);
        QCOMPARE(frmTalmo->pgcntrlTY->count(), 4);
        DestroyForms();
        QVERIFY(NoWindowVisible());
    }
};

QTEST_MAIN(TestSkeleton)
#include "tst_skeleton.moc"
