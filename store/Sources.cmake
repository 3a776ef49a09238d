# The activity catalogue and the day records: loading, saving, archiving and seeding.
tallymar_add_layer(store
    BELOW platform
    SOURCES
    AInfo.h
    ActivityKey.cpp
    ActivityKey.h
    TInfoList.cpp
    TInfoList.h
    TYUtilsU.cpp
    TYUtilsU.h
)
