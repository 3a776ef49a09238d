/*
 * Each merge sample reloads a scratch copy of the decade from its original day record file, then
 * writes the changed file over it and times only MergeFromDisk, so the disk holds records that
 * differ from memory. Each load sample times a plain load of the decade into an emptied store. The
 * two sides alternate in pairs and are printed as one ratio.
 */
#include "bench/MergeBench.h"

#include <filesystem>
#include <malloc.h>
#include <string_view>

#include "bench/BenchData.h"
#include "bench/PairedRatio.h"
#include "platform/DataFile.h"
#include "platform/Paths.h"
#include "store/DiskMerge.h"
#include "store/StoreState.h"

namespace {

// The day record file with every hundredth record's time changed, as another computer that timed on would leave
// it: "day|key|time|note|" keeps its day, key and note.
std::string ChangedInOnePercent(std::string_view text)
{
    std::string changed;
    changed.reserve(text.size() + text.size() / 100);
    DataLineReader lines(text);
    std::size_t number = 0;
    for (std::string_view line; lines.Next(line); ++number) {
        if (number % 100 == 50) {
            const std::size_t key = line.find('|');
            const std::size_t time = line.find('|', key + 1);
            const std::size_t note = line.find('|', time + 1);
            // The time field lies between the second and third '|': the kept head ends at that
            // second '|', and the tail starts at the third.
            changed.append(line.substr(0, time + 1));
            changed.append("0.0833333333333333");
            changed.append(line.substr(note));
        } else {
            changed.append(line);
        }
        // Every line is written back ending in "\r\n".
        changed.append("\r\n");
    }
    return changed;
}

void ReplaceFile(const std::string& path, std::string_view content)
{
    WriteFileAtomically(path, content);
}

} // namespace

void MeasureMergeVsLoad(const std::string& decade, const std::string& scratch, int pairs)
{
    const std::string folder = scratch + "/merge";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(decade + "/TYDESC.DAT", folder + "/TYDESC.DAT",
                               std::filesystem::copy_options::overwrite_existing);
    const FileContent original = ReadFileContent(decade + "/TYUSER.DAT");
    const std::string changed = ChangedInOnePercent(original.Text());

    const TimedSample merge = [&] {
        ReplaceFile(folder + "/TYUSER.DAT", original.Text());
        // Emptying the store and giving freed heap back to the system lets each merge start from
        // the same state as a load sample.
        ResetStore();
        malloc_trim(0);
        LoadDataFolder(folder);
        // Written after the load, so the file differs from the loaded store when the merge reads
        // it.
        ReplaceFile(folder + "/TYUSER.DAT", changed);
        double nanoseconds = TimeNanoseconds([] { MergeFromDisk(); });
        return nanoseconds;
    };
    const TimedSample load = [&] {
        ResetStore();
        malloc_trim(0);
        return TimeNanoseconds([&] { LoadDataFolder(decade); });
    };
    PrintPairedRatio("merge-vs-load", MeasurePairs(merge, load, pairs), "merge-10y-decade", "load-10y-decade");
}
