/*
 * Fills the store's global catalogue and day records with a fixed data set and saves them through
 * the store. A seeded splitmix64 sequence decides which records carry time and a note. The seed
 * comes only from the profile's sizes, so each run of a profile gives the same records. Formats
 * are pinned first, and the data folder is pinned only around the save.
 */
#include "bench/DataGenerator.h"

#include <array>
#include <charconv>
#include <stdexcept>

#include "platform/AsciiText.h"
#include "platform/FormatSettings.h"
#include "platform/Paths.h"
#include "platform/TDateTime.h"
#include "store/CatalogueFile.h"
#include "store/DayRecordFile.h"
#include "store/StoreState.h"

namespace {

// A small generator with a fixed sequence on every platform (splitmix64), unlike the standard distributions.
class Sequence
{
public:
    explicit Sequence(uint64_t seed) : state_(seed) {}
    uint64_t Next()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A number from 0 to bound - 1.
    uint32_t Below(uint32_t bound) { return static_cast<uint32_t>(Next() % bound); }

private:
    uint64_t state_;
};

// Left-pads with zeros up to width and never cuts a longer number: 7 at width 2 gives "07", 2016
// at width 2 stays "2016".
void AppendNumber(std::string& text, int value, int width)
{
    char digits[12];
    // Twelve characters hold any int with its sign, so to_chars cannot run out of room here.
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    (void)error;
    for (auto length = end - digits; length < width; ++length)
        text += '0';
    text.append(digits, end);
}

// The key an activity gets when it is created at that moment: "mm/dd/yyyy hh:mm:ss AM".
std::string ActivityKey(int32_t day, int secondOfDay)
{
    const DateParts date = DecodeDate(day);
    const int hour = secondOfDay / 3600;
    std::string key;
    AppendNumber(key, date.month, 2);
    key += '/';
    AppendNumber(key, date.day, 2);
    key += '/';
    AppendNumber(key, date.year, 4);
    key += ' ';
    // A twelve-hour clock: hour 0 becomes 12 AM and hour 13 becomes 01 PM.
    AppendNumber(key, hour % 12 == 0 ? 12 : hour % 12, 2);
    key += ':';
    AppendNumber(key, secondOfDay / 60 % 60, 2);
    key += ':';
    AppendNumber(key, secondOfDay % 60, 2);
    key += hour < 12 ? " AM" : " PM";
    return key;
}

constexpr std::array kCustomers{"Harbour Freight",  "Lindqvist Bakery",         "City of Marrow", "Oak & Stone",
                                "Nordwind Energy",  "Brightwater School Board", "Kestrel Labs",   "Velden Dental",
                                "Mossgrove Hotels", "Tallow Street Printers"};
constexpr std::array kTasks{"support",   "design review",
                            "meetings",  "invoicing",
                            "travel",    "documentation of the ordering interface and its monthly reports",
                            "migration", "training",
                            "bug fixes", "planning"};
constexpr std::array kNotes{"call about the invoice",
                            "first draft sent",
                            "waiting for their answer on the layout of the new order form",
                            "on site",
                            "follow-up needed",
                            "fixed the export, checked with the accountant"};

// A key as a user with short formats gets it, "d-m-yy h:mm:ss": "4-1-16 8:00:37".
std::string ShortActivityKey(int32_t day, int secondOfDay)
{
    const DateParts date = DecodeDate(day);
    std::string key;
    AppendNumber(key, date.day, 1);
    key += '-';
    AppendNumber(key, date.month, 1);
    key += '-';
    AppendNumber(key, date.year % 100, 2);
    key += ' ';
    AppendNumber(key, secondOfDay / 3600, 1);
    key += ':';
    AppendNumber(key, secondOfDay / 60 % 60, 2);
    key += ':';
    AppendNumber(key, secondOfDay % 60, 2);
    return key;
}

// The notes people really type: a word or two.
constexpr std::array kShortNotes{"call", "on site", "invoice", "review", "sent draft", "follow-up"};

std::string ActivityDescription(int index)
{
    // For index 10a+b the customer is b and the task is (a+b) mod 10, so the first 100 pairs all
    // differ: index 13 gives "Oak & Stone - travel". From 100 on, the index is appended so that
    // descriptions stay distinct.
    std::string text = kCustomers[static_cast<std::size_t>(index) % kCustomers.size()];
    text += " - ";
    text += kTasks[static_cast<std::size_t>(index / 10 + index) % kTasks.size()];
    if (index >= 100) {
        text += " (";
        AppendNumber(text, index, 1);
        text += ')';
    }
    return text;
}

} // namespace

DataProfile ProfileNamed(const std::string& name)
{
    if (name == "small")
        return {name, 200, 5};
    if (name == "decade")
        return {name, 40, 3653};
    if (name == "decade-short")
        return {name, 40, 3653, true};
    if (name == "stress")
        return {name, 200, 5000};
    throw std::invalid_argument("unknown data profile '" + name + "' (small, decade, decade-short or stress)");
}

int32_t LastGeneratedDay()
{
    return DayNumber(EncodeDate(2025, 12, 31));
}

void GenerateRecords(const DataProfile& profile)
{
    // The days run up to the last day inclusive: "small" spans the last day and the four days
    // before it.
    const int32_t firstDay = LastGeneratedDay() - profile.days + 1;
    // "decade" and "decade-short" have equal sizes and both note arrays have six entries, so both
    // draw the same numbers and differ only in the wording of keys and notes.
    Sequence sequence(0x7A11'3A4Bull + static_cast<uint64_t>(profile.activities) * 1'000'003u +
                      static_cast<uint64_t>(profile.days));

    ActDescList.clear();
    for (int index = 0; index < profile.activities; ++index) {
        // Created on the days before the first record, during one morning's work: every key differs.
        const int32_t created = firstDay - 1 - index % 20;
        const int second = 8 * 3600 + index * 37;
        ActDescList.push_back({profile.shortRecords ? ShortActivityKey(created, second) : ActivityKey(created, second),
                               ActivityDescription(index)});
    }

    InfoList.Clear();
    InfoList.Reserve(static_cast<std::size_t>(profile.activities) * static_cast<std::size_t>(profile.days));
    // Days form the outer loop and activities the inner one, so each day's records are together in
    // catalogue order.
    for (int32_t day = firstDay; day <= LastGeneratedDay(); ++day) {
        for (const AActDesc& activity : ActDescList) {
            AInfo info;
            info.Date = day;
            info.ActNum = activity.ActNum;
            // About one record in four gets time.
            if (sequence.Below(4) == 0) {
                // Whole busy ticks of ten seconds, from five minutes to two hours.
                const int seconds = static_cast<int>(30 + sequence.Below(690)) * 10;
                // The time is stored as a fraction of MsPerDay milliseconds.
                info.TimeSpend = seconds * 1000.0 / MsPerDay;
                // About one timed record in five also gets a note, drawn only after its time.
                if (sequence.Below(5) == 0)
                    info.Note = profile.shortRecords
                                    ? kShortNotes[sequence.Below(static_cast<uint32_t>(kShortNotes.size()))]
                                    : kNotes[sequence.Below(static_cast<uint32_t>(kNotes.size()))];
            }
            InfoList.Add(std::move(info));
        }
    }
}

void WriteDataFolder(const DataProfile& profile, const std::string& folder)
{
    // The formats are pinned before anything is generated or saved, so the written files do not
    // depend on the machine's settings.
    PinBenchFormats();
    GenerateRecords(profile);
    Paths::PinDataFolder(folder);
    SaveActDescs();
    SaveInfo();
    Paths::PinDataFolder("");
}

void PinBenchFormats()
{
    FormatSettings formats;
    // Fields not set here keep their FormatSettings defaults.
    formats.ShortDateFormat = "mm/dd/yyyy";
    formats.LongTimeFormat = "hh:mm:ss";
    formats.DecimalSeparator = '.';
    UserFormats() = formats;
}
