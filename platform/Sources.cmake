# Locale formats, the clock, file locations, atomic data file writes, TY.ini, the instance lock and the text
# forms of dates, times and numbers. Depends on nothing but the C++ library and POSIX.
tallymar_add_layer(platform
    SOURCES
    AsciiText.h
    AwayWatch.cpp
    AwayWatch.h
    Clock.cpp
    Clock.h
    DataFile.cpp
    DataFile.h
    Errors.h
    FormatSettings.cpp
    FormatSettings.h
    IdleSource.h
    IniFile.cpp
    IniFile.h
    InstanceLock.cpp
    InstanceLock.h
    NumberText.cpp
    NumberText.h
    Paths.cpp
    Paths.h
    TDateTime.cpp
    TDateTime.h
    TimeText.cpp
    TimeText.h
)
