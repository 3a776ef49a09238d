#pragma once
// The question the user finds on coming back to the desk: what to do with the time an activity was timed while
// nobody was there.
#include <QDialog>

#include "platform/AwayWatch.h"

enum class AwayAnswer
{
    Keep,           // the time stays credited
    Discard,        // the record gives back the time away
    DiscardAndStop, // and the activity stops
};

class ComingBackDialog : public QDialog
{
    Q_OBJECT
public:
    ComingBackDialog(QWidget* parent, const AwayStretch& stretch, const QString& description);

    // Asks and waits for the answer; closing the dialog keeps the time.
    static AwayAnswer Ask(QWidget* parent, const AwayStretch& stretch, const QString& description);

    // The text that says since when and for how long.
    static QString Question(const AwayStretch& stretch, const QString& description);

private:
    AwayAnswer answer_ = AwayAnswer::Keep;
};
