# The reports over a range of days: their lines, times and the CSV export.
tallymar_add_layer(report
    BELOW store platform
    SOURCES
    BlockArray.h
    BlockMemory.cpp
    BlockMemory.h
    QuickRanges.cpp
    QuickRanges.h
    ReportBuilder.cpp
    ReportBuilder.h
    ReportChartData.cpp
    ReportChartData.h
    ReportCsv.cpp
    ReportCsv.h
    ReportLines.cpp
    ReportLines.h
    ReportRowTable.cpp
    ReportRowTable.h
    ReportRows.cpp
    ReportRows.h
    ReportSink.h
    ReportTimes.cpp
    ReportTimes.h
    TextBlocks.cpp
    TextBlocks.h
)
