#include "platform/FormatSettings.h"

FormatSettings FormatSettings::FromEnvironment()
{
    return FormatSettings{};
}

FormatSettings FormatSettings::FromLocale(const std::string&, const std::string&)
{
    return FormatSettings{};
}

FormatSettings& UserFormats()
{
    static FormatSettings formats = FormatSettings::FromEnvironment();
    return formats;
}

LongTimeFormatOverride::LongTimeFormatOverride(const std::string& pattern) : saved_(UserFormats().LongTimeFormat)
{
    UserFormats().LongTimeFormat = pattern;
}

LongTimeFormatOverride::~LongTimeFormatOverride()
{
    UserFormats().LongTimeFormat = saved_;
}
