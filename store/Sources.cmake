# The activity catalogue and the day records: loading, saving, archiving and seeding.
tallymar_add_layer(store
    BELOW platform
    SOURCES
    ActivityKey.cpp
    ActivityKey.h
    AInfo.h
    NoteText.cpp
    NoteText.h
    TInfoList.cpp
    TInfoList.h
    TYUtilsU.cpp
    TYUtilsU.h
)
