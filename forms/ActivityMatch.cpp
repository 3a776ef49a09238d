/*
 * Resolves a typed name against a list of activities and turns a failed match into one line of
 * text. The name is trimmed and case-folded. Three rules are tried in order, and the first rule
 * with any hit decides: a single hit is Found, several hits are Ambiguous with their descriptions.
 * With no hit at all, every activity is ranked by Distance and the closest ClosestCount
 * descriptions are returned as Unknown. ActivityMatchMessage reads only kind and names.
 */
#include "forms/ActivityMatch.h"
#include "forms/TextContexts.h"

#include <algorithm>
#include <numeric>

namespace {

// How many of the closest descriptions an unknown name is answered with.
constexpr int ClosestCount = 3;

// The number of single-character edits between two texts.
int EditDistance(const QString& a, const QString& b)
{
    // Single-row Levenshtein: row[j] is the distance from the part of a read so far to the first j
    // characters of b. diagonal carries the previous row's value at j-1. For example, "cat"
    // against "cut" gives 1.
    std::vector<int> row(static_cast<std::size_t>(b.size()) + 1);
    std::iota(row.begin(), row.end(), 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[static_cast<std::size_t>(j)];
            const int replace = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
            row[static_cast<std::size_t>(j)] = std::min({above + 1, row[static_cast<std::size_t>(j - 1)] + 1, replace});
            diagonal = above;
        }
    }
    return row.back();
}

// How far a description is from what the user typed: a description that holds the name comes first, then one
// whose start is a few typing errors away, then the rest by their whole distance.
int Distance(const QString& name, const QString& description)
{
    if (description.contains(name))
        return 0;
    // The prefix distance gets +1 so it ranks behind containment, which scores 0. For "mtg"
    // against "meeting", the prefix "mee" costs 2+1=3 and the whole text costs 4, so the result is
    // 3.
    return std::min(EditDistance(name, description.left(name.size())) + 1, EditDistance(name, description));
}

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// "a", "a and b", "a, b and c"
QString ListText(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted.append(Quoted(name));
    // With zero or one name there is nothing to join, so the result is empty or that single quoted
    // name.
    if (quoted.size() < 2)
        return quoted.join(QString());
    const QString last = quoted.takeLast();
    // Three names give "a", "b" and "c" joined as "a, b and c".
    return ActivityMatchText::tr("%1 and %2").arg(quoted.join(ActivityMatchText::tr(", ")), last);
}

} // namespace

ActivityMatch MatchActivity(const std::vector<ActivityName>& activities, const QString& name)
{
    // An empty name returns Unknown with no names; the message then asks the user to name an
    // activity.
    const QString wanted = name.trimmed().toCaseFolded();
    ActivityMatch match;
    if (wanted.isEmpty())
        return match;

    const auto fitting = [&activities](auto fits) {
        std::vector<int> found;
        for (std::size_t i = 0; i < activities.size(); ++i)
            if (fits(activities[i]))
                found.push_back(static_cast<int>(i));
        return found;
    };
    // All three rules are evaluated up front. The key is compared case-folded but not trimmed,
    // while descriptions are trimmed.
    const std::vector<int> steps[] = {
        fitting([&](const ActivityName& a) { return a.key.toCaseFolded() == wanted; }),
        fitting([&](const ActivityName& a) { return a.description.trimmed().toCaseFolded() == wanted; }),
        fitting([&](const ActivityName& a) { return a.description.trimmed().toCaseFolded().startsWith(wanted); }),
    };
    for (const std::vector<int>& found : steps) {
        if (found.empty())
            continue;
        // Exactly one hit at this rule settles the match, even if a later rule would find more.
        if (found.size() == 1) {
            match.kind = ActivityMatch::Kind::Found;
            match.index = found.front();
            return match;
        }
        // Activities of the same description are told apart by their keys.
        match.kind = ActivityMatch::Kind::Ambiguous;
        for (int index : found) {
            const ActivityName& activity = activities[static_cast<std::size_t>(index)];
            // The count includes the activity itself, so more than one means another hit shares
            // its description. Two "Email" entries with keys k1 and k2 become "Email (key k1)" and
            // "Email (key k2)".
            const bool sameDescription = std::count_if(found.begin(), found.end(), [&](int other) {
                                             return activities[static_cast<std::size_t>(other)].description.compare(
                                                        activity.description, Qt::CaseInsensitive) == 0;
                                         }) > 1;
            match.names.append(sameDescription
                                   ? ActivityMatchText::tr("%1 (key %2)").arg(activity.description, activity.key)
                                   : activity.description);
        }
        return match;
    }

    std::vector<std::pair<int, int>> ranked; // distance, index
    for (std::size_t i = 0; i < activities.size(); ++i)
        ranked.emplace_back(Distance(wanted, activities[i].description.trimmed().toCaseFolded()), static_cast<int>(i));
    // The stable sort keeps catalogue order among equal distances, so ties favour earlier
    // activities.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // At most ClosestCount names; an empty activity list leaves names empty, which the message
    // reports as there being no activities yet.
    for (std::size_t i = 0; i < ranked.size() && i < ClosestCount; ++i)
        match.names.append(activities[static_cast<std::size_t>(ranked[i].second)].description);
    return match;
}

QString ActivityMatchMessage(const ActivityMatch& match, const QString& name)
{
    switch (match.kind) {
    case ActivityMatch::Kind::Found:
        return QString();
    case ActivityMatch::Kind::Ambiguous:
        return ActivityMatchText::tr("%1 fits more than one activity: %2; give more of the description, or the key")
            .arg(Quoted(name.trimmed()), ListText(match.names));
    case ActivityMatch::Kind::Unknown:
        break;
    }
    // Checked before names, matching MatchActivity's early return with no names for a blank name.
    if (name.trimmed().isEmpty())
        return ActivityMatchText::tr("Name an activity: its description, the start of it, or its key");
    if (match.names.isEmpty())
        return ActivityMatchText::tr("There is no activity %1; there are no activities yet")
            .arg(Quoted(name.trimmed()));
    return (match.names.size() == 1 ? ActivityMatchText::tr("There is no activity %1; the closest is %2")
                                    : ActivityMatchText::tr("There is no activity %1; the closest are %2"))
        .arg(Quoted(name.trimmed()), ListText(match.names));
}
