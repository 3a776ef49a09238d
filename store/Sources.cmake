# The activity catalogue and the day records: loading, saving, archiving and seeding.
tallymar_add_layer(store
    BELOW platform
    SOURCES
    ActivityKey.cpp
    ActivityKey.h
    AInfo.h
    DayRecordParser.cpp
    DayRecordParser.h
    LineWriter.cpp
    LineWriter.h
    NoteText.cpp
    NoteText.h
    SplitFields.cpp
    SplitFields.h
    TInfoList.cpp
    TInfoList.h
    DayRecordFile.cpp
    DayRecordFile.h
)
