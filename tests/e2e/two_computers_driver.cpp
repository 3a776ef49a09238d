// One computer of the two-computer test. It works in its copy of a data folder that a file-sync tool shares with
// the other computer's copy, as the window program does: the same store, the same watcher and merge, the same
// running activity. For the seconds of work it times activities on today and yesterday, one after the other, each
// second a tick, corrects a record now and then, and saves every few seconds. Then it stops timing and goes on
// saving on the same timer, which writes only when what the merges took in differs from the disk, until a
// signal ends it with the session's last save.
//
// Usage: two_computers_driver <data folder> <a|b> <seconds of work> <tally file>
// When the work is done the tally file gets one line per record the driver changed: "day|key|milliseconds|", the
// time it added to the record by its ticks and corrections.
#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "forms/DataFolderWatcher.h"
#include "forms/RunningActivity.h"
#include "forms/SessionEndSaver.h"
#include "platform/Clock.h"
#include "platform/DataFile.h"
#include "platform/Paths.h"
#include "platform/TDateTime.h"
#include "store/CatalogueFile.h"
#include "store/DayRecordFile.h"
#include "store/DayRecordParser.h"
#include "store/DiskMerge.h"
#include "store/StoreState.h"

namespace {

constexpr double MsPerDayValue = 86400000.0;

struct Target
{
    int dayOffset; // 0 today, -1 yesterday
    const char* actNum;
};

// The two sides time the same record at the same time in places, and different days and records elsewhere.
const std::vector<Target> TimingA = {{0, "K1"}, {-1, "K2"}, {0, "K1"}, {0, "K3"}, {-1, "K1"}};
const std::vector<Target> TimingB = {{0, "K1"}, {0, "K2"}, {-1, "K1"}, {0, "K3"}, {0, "K1"}};

long long Milliseconds(double time)
{
    return std::llround(time * MsPerDayValue);
}

// What happened when, for the test's log.
void Log(const std::string& what)
{
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::fprintf(stderr, "%lld.%03lld %s\n", static_cast<long long>(now / 1000 % 100000),
                 static_cast<long long>(now % 1000), what.c_str());
}

std::string Records()
{
    std::string text;
    for (const AInfo& record : InfoList)
        text += std::to_string(Milliseconds(record.TimeSpend)) + " ";
    return text;
}

// A save, saying whether it wrote the day records: the day records alone, as the window's timer saves, or all
// of the data as closing the window does.
void Save(const char* why, bool all = false)
{
    FileIdentity before;
    FileIdentity after;
    CurrentIdentity(Paths::DataFile(DayRecordFileName), before);
    try {
        if (all)
            SaveAll();
        else
            SaveInfo();
    } catch (const std::exception& error) {
        Log(std::string("save: ") + error.what());
    }
    CurrentIdentity(Paths::DataFile(DayRecordFileName), after);
    if (!(before == after))
        Log(std::string(why) + " wrote " + Records());
}

class Driver
{
public:
    Driver(bool sideA, int workSeconds, std::string tallyPath)
        : plan_(sideA ? TimingA : TimingB), workSeconds_(workSeconds), tallyPath_(std::move(tallyPath)),
          saveSeconds_(sideA ? 3 : 4), correctEvery_(sideA ? 7 : 5), today_(DayNumber(Clock::Now()))
    {}

    void Start()
    {
        StartTarget();
        tick_.setInterval(1000);
        QObject::connect(&tick_, &QTimer::timeout, [this] { Tick(); });
        tick_.start();
        save_.setInterval(saveSeconds_ * 1000);
        QObject::connect(&save_, &QTimer::timeout, [] { Save("save"); });
        save_.start();
    }

private:
    Target Current() const { return plan_[(second_ / 8) % plan_.size()]; }

    void StartTarget()
    {
        const Target target = Current();
        running_.Start(today_ + target.dayOffset, target.actNum, target.actNum, Clock::Now());
    }

    void Tick()
    {
        if (second_ >= workSeconds_) {
            Finish();
            return;
        }
        const Target before = Current();
        if (running_.IsRunning()) {
            const double was = running_.Time();
            running_.Tick(1.0 / 86400.0);
            Count(running_.Day(), running_.ActNum(), Milliseconds(running_.Time()) - Milliseconds(was));
        }
        ++second_;
        if (second_ % correctEvery_ == 0)
            Correct();
        const Target after = Current();
        if (after.dayOffset != before.dayOffset || std::string(after.actNum) != before.actNum)
            StartTarget();
    }

    // A correction by hand: ninety seconds more, or twenty less on a record that has them.
    void Correct()
    {
        const bool raise = (second_ / correctEvery_) % 2 == 0;
        const int32_t day = running_.Day();
        const std::string actNum = running_.ActNum();
        const double was = running_.Time();
        const double change = (raise ? 90.0 : -20.0) / 86400.0;
        if (was + change < 0)
            return;
        running_.SetTime(std::round((was + change) * MsPerDayValue) / MsPerDayValue);
        Count(day, actNum, Milliseconds(running_.Time()) - Milliseconds(was));
    }

    void Count(int32_t day, const std::string& actNum, long long milliseconds)
    {
        tally_[{day, actNum}] += milliseconds;
    }

    void Finish()
    {
        tick_.stop();
        running_.Stop(Clock::Now());
        Save("last save of the work", true);
        std::ofstream tally(tallyPath_ + ".part");
        for (const auto& [record, milliseconds] : tally_)
            tally << record.first << '|' << record.second << '|' << milliseconds << "|\n";
        tally.close();
        std::rename((tallyPath_ + ".part").c_str(), tallyPath_.c_str());
    }

    std::vector<Target> plan_;
    int workSeconds_;
    std::string tallyPath_;
    int saveSeconds_;
    int correctEvery_;
    int32_t today_;
    int second_ = 0;
    RunningActivity running_;
    QTimer tick_;
    QTimer save_;
    std::map<std::pair<int32_t, std::string>, long long> tally_;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fputs("usage: two_computers_driver <data folder> <a|b> <seconds of work> <tally file>\n", stderr);
        return 2;
    }
    QCoreApplication application(argc, argv);
    Paths::PinDataFolder(argv[1]);
    SetMergeListener([](const MergeReport& report) {
        std::string what = "merged " + std::to_string(report.changedRecords.size()) + " records";
        for (const ConflictCopyResult& copy : report.conflictCopies)
            what += ", copy " + copy.path.substr(copy.path.rfind('/') + 1) + " gave " +
                    std::to_string(copy.recordsTaken) + copy.error;
        Log(what + ": " + Records());
    });
    LoadActDescs();
    LoadInfo(DayNumber(Clock::Now()), "0", false);

    DataFolderWatcher watcher(
        QString::fromLocal8Bit(argv[1]), [](const QString& name) { return IsWatchedFileName(name.toStdString()); },
        [] {
            try {
                return MergeFromDisk().retry;
            } catch (const std::exception& error) {
                std::fprintf(stderr, "merge: %s\n", error.what());
                return false;
            }
        });
    watcher.MergeNow();
    SessionEndSaver sessionEnd;

    Driver driver(std::string(argv[2]) == "a", std::atoi(argv[3]), argv[4]);
    driver.Start();
    return QCoreApplication::exec();
}
