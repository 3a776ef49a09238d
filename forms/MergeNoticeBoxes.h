#pragma once
// Tells the user what merges with the disk took in: both notes of a day record kept, a description the other
// computer gave, conflict copies taken in or left, a data file that does not read and where the records went.
// One box at a time: what arrives while a box is open is told together in the next one. A note or description
// collision is told once, however often the merges that follow meet it again.
#include <QObject>
#include <QString>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

struct MergeReport;

class MergeNoticeBoxes : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Keeps what is new in the report for the next box, which shows once the event loop is free.
    void Add(const MergeReport& report);
    // Shows what is waiting at once (when the window closes, nothing waits for the event loop).
    void ShowNow();

private:
    // The report without what the user has been told already.
    MergeReport NotYetTold(const MergeReport& report);

    std::set<std::pair<int32_t, std::string>> toldNotes_;
    std::set<std::pair<std::string, std::string>> toldDescriptions_;
    std::set<std::string> toldFiles_;
    QString waiting_;
    bool warning_ = false;
    bool showing_ = false;
    bool scheduled_ = false;
};
