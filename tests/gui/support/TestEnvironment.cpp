/*
 * Gives each GUI test its own temporary folder as data folder and settings location, pins the
 * clock and user formats, and empties the store when it is made and again when it is dropped. The
 * file helpers resolve every name inside that folder.
 */
#include "support/TestEnvironment.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "platform/Clock.h"
#include "platform/FormatSettings.h"
#include "platform/Paths.h"
#include "store/StoreState.h"

TestEnvironment::TestEnvironment(TDateTime now)
{
    Paths::PinDataFolder(dir_.path().toStdString());
    Paths::PinSettingsFile(PathOf("TY.ini"));
    Clock::Pin(now);
    FormatSettings formats;
    formats.ShortDateFormat = "mm/dd/yyyy";
    formats.LongTimeFormat = "h:mm:ss";
    formats.DateSeparator = '/';
    formats.TimeSeparator = ':';
    formats.DecimalSeparator = '.';
    UserFormats() = formats;
    ResetStore();
}

TestEnvironment::~TestEnvironment()
{
    Paths::PinDataFolder({});
    Paths::PinSettingsFile({});
    Clock::Unpin();
    ResetStore();
}

std::string TestEnvironment::PathOf(const std::string& name) const
{
    return dir_.path().toStdString() + "/" + name;
}

void TestEnvironment::WriteFile(const std::string& name, const std::string& content) const
{
    // Binary mode writes the "\r\n" line ends of the test data byte for byte.
    std::ofstream(PathOf(name), std::ios::binary) << content;
}

std::string TestEnvironment::ReadFile(const std::string& name) const
{
    // A missing file yields an empty string.
    std::ifstream in(PathOf(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool TestEnvironment::Exists(const std::string& name) const
{
    struct stat info = {};
    // Any successful stat counts, so a folder of that name also exists.
    return stat(PathOf(name).c_str(), &info) == 0;
}
