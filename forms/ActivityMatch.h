#pragma once
// Finds the activity a user means by a name typed on a command line or sent by a script: its key, its
// description, or the start of its description, without regard to letter case.
#include <QString>
#include <QStringList>
#include <vector>

struct ActivityName
{
    QString key;
    QString description;
};

struct ActivityMatch
{
    enum class Kind
    {
        Found,     // index names the activity
        Unknown,   // names holds the closest descriptions, best first
        Ambiguous, // names holds every description that fits
    };
    Kind kind = Kind::Unknown;
    int index = -1;
    QStringList names;
};

// In this order: a key given in full, a description given in full, then a description that starts with the name.
// Several activities that fit at the first step that finds any make the name ambiguous.
ActivityMatch MatchActivity(const std::vector<ActivityName>& activities, const QString& name);

// The message for a name that found no activity or more than one: one line, naming the closest descriptions or
// the candidates.
QString ActivityMatchMessage(const ActivityMatch& match, const QString& name);
