// Finding the activity a name from the command line or a script means: the order of the rules, letter case,
// ambiguity, and the closest descriptions named for an unknown name.
#include <QTest>

#include "forms/ActivityMatch.h"

namespace {

// The index the tests expect is an entry's position here, K1 at 0 through K9 at 8.
const std::vector<ActivityName> Catalogue = {
    {QStringLiteral("K1"), QStringLiteral("Write minutes")},
    {QStringLiteral("K2"), QStringLiteral("Write report")},
    {QStringLiteral("K3"), QStringLiteral("Plan the week")},
    {QStringLiteral("K4"), QStringLiteral("Review")},
    {QStringLiteral("K5"), QStringLiteral("Écrire")},
    // A description that is the start of another, and a key that is a description's start.
    {QStringLiteral("K6"), QStringLiteral("Plan")},
    {QStringLiteral("REV"), QStringLiteral("Reading")},
    // Two activities of the same description.
    {QStringLiteral("K8"), QStringLiteral("Support")},
    {QStringLiteral("K9"), QStringLiteral("Support")},
};

} // namespace

class TestActivityMatch : public QObject
{
    Q_OBJECT
private slots:
    void match_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("names");
        // Kinds travel through the QTest data columns as ints.
        const auto found = static_cast<int>(ActivityMatch::Kind::Found);
        const auto ambiguous = static_cast<int>(ActivityMatch::Kind::Ambiguous);
        const auto unknown = static_cast<int>(ActivityMatch::Kind::Unknown);

        QTest::newRow("whole description") << "Write minutes" << found << 0 << QStringList();
        QTest::newRow("any letter case") << "wRITE MINUTES" << found << 0 << QStringList();
        // Blanks are trimmed and case ignored, so "  review " finds K4 at index 3.
        QTest::newRow("blanks around") << "  review " << found << 3 << QStringList();
        // A key matches in any case, so "k2" finds K2 at index 1.
        QTest::newRow("key") << "k2" << found << 1 << QStringList();
        // "plan t" starts "Plan the week" alone, since "Plan" is shorter than it.
        QTest::newRow("unique start") << "plan t" << found << 2 << QStringList();
        // "écr" reaches "Écrire" at index 4 only if case folding covers letters beyond ASCII.
        QTest::newRow("case beyond ASCII") << "écr" << found << 4 << QStringList();
        // "plan" is the whole of "Plan" and the start of "Plan the week"; the whole description
        // wins, index 5.
        QTest::newRow("a whole description before a longer one") << "plan" << found << 5 << QStringList();
        // "rev" is key REV in another case and also starts "Review"; the key wins, index 6.
        QTest::newRow("a key before a description's start") << "rev" << found << 6 << QStringList();
        QTest::newRow("start of two") << "write" << ambiguous << -1
                                      << QStringList{QStringLiteral("Write minutes"), QStringLiteral("Write report")};
        // Equal descriptions are listed with their keys so the user can tell them apart.
        QTest::newRow("same description, told by key")
            << "support" << ambiguous << -1
            << QStringList{QStringLiteral("Support (key K8)"), QStringLiteral("Support (key K9)")};
        // No rule fits, so the names are the closest descriptions, and the test checks which comes
        // first.
        QTest::newRow("typing error") << "wrte minutes" << unknown << -1
                                      << QStringList{QStringLiteral("Write minutes"), QStringLiteral("Write report"),
                                                     QStringLiteral("Review")};
        QTest::newRow("part of a description")
            << "week" << unknown << -1
            << QStringList{QStringLiteral("Plan the week"), QStringLiteral("Plan"), QStringLiteral("Review")};
        // A name of blanks alone trims to nothing: unknown, with no names to offer.
        QTest::newRow("nothing named") << "  " << unknown << -1 << QStringList();
    }

    void match()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(int, index);
        QFETCH(QStringList, names);
        const ActivityMatch match = MatchActivity(Catalogue, name);
        QCOMPARE(static_cast<int>(match.kind), kind);
        // Index is -1 for every kind but Found.
        QCOMPARE(match.index, index);
        if (kind == static_cast<int>(ActivityMatch::Kind::Unknown) && !names.isEmpty())
            QCOMPARE(match.names.first(), names.first()); // the closest first; the rest by distance
        else
            QCOMPARE(match.names, names);
    }

    void messages()
    {
        const ActivityMatch unknown = MatchActivity(Catalogue, QStringLiteral("wrte minutes"));
        // Names are joined with commas and a final "and".
        QCOMPARE(ActivityMatchMessage(unknown, QStringLiteral("wrte minutes")),
                 QStringLiteral("There is no activity \"wrte minutes\"; the closest are \"Write minutes\", "
                                "\"Write report\" and \"Review\""));
        const ActivityMatch ambiguous = MatchActivity(Catalogue, QStringLiteral("write"));
        QCOMPARE(ActivityMatchMessage(ambiguous, QStringLiteral("write")),
                 QStringLiteral("\"write\" fits more than one activity: \"Write minutes\" and \"Write report\"; give "
                                "more of the description, or the key"));
        // An empty catalogue gives its own ending instead of an empty list of names.
        QCOMPARE(ActivityMatchMessage(MatchActivity({}, QStringLiteral("x")), QStringLiteral("x")),
                 QStringLiteral("There is no activity \"x\"; there are no activities yet"));
    }
};

QTEST_GUILESS_MAIN(TestActivityMatch)
#include "tst_activitymatch.moc"
