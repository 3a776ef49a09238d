#include "forms/StartupLoad.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/Clock.h"
#include "platform/FormatSettings.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/TDateTime.h"
#include "store/CatalogueFile.h"
#include "store/DayRecordFile.h"

namespace {

struct BegunLoad
{
    std::thread reader;
    StoreLoadSettings settings;
    std::string catalogueError;
    std::exception_ptr error;
};

BegunLoad begun;

} // namespace

std::string LoadStore(const StoreLoadSettings& settings)
{
    std::string catalogueError;
    try {
        LoadActDescs();
    } catch (const std::exception& error) {
        catalogueError = error.what();
    }
    try {
        LoadInfo(settings.day, settings.autoDeleteDaysText, settings.archive);
    } catch (const std::exception& error) {
        if (catalogueError.empty())
            throw;
        throw std::runtime_error(catalogueError + "\n" + error.what());
    }
    return catalogueError;
}

void StartupLoad::Begin()
{
    if (begun.reader.joinable())
        return;
    // The same values the main window puts in its fields from the settings file.
    const ProgramSettings program = LoadProgramSettings(TIniFile(Paths::SettingsFile()));
    begun.settings.day = DayNumber(std::trunc(Clock::Now()));
    begun.settings.autoDeleteDaysText = std::to_string(program.autoDeleteDays);
    begun.settings.archive = program.archiveDeletedActivities;
    // The formats come from the environment now, before the toolkit sets the program's locale as it starts: the
    // thread reads them, and the toolkit never changes the locale while they are being read.
    UserFormats();
    begun.catalogueError.clear();
    begun.error = nullptr;
    begun.reader = std::thread([] {
        try {
            begun.catalogueError = LoadStore(begun.settings);
        } catch (...) {
            begun.error = std::current_exception();
        }
    });
}

std::string StartupLoad::Finish(const StoreLoadSettings& settings)
{
    if (!begun.reader.joinable())
        return LoadStore(settings);
    begun.reader.join();
    // Read with other values (the day turned meanwhile): what it read is replaced by a load with these.
    if (!(begun.settings == settings))
        return LoadStore(settings);
    if (begun.error)
        std::rethrow_exception(std::exchange(begun.error, nullptr));
    return std::move(begun.catalogueError);
}

StartupLoad::WaitOnLeaving::~WaitOnLeaving()
{
    if (begun.reader.joinable())
        begun.reader.join();
}
