#include "report/ReportBuilder.h"

void BuildReport(const ReportOptions&, ReportSink& sink) { sink.Clear(); }
int32_t RoundingStepMinutes(int) { return 0; }
double RoundTime(int32_t, double time) { return time; }
std::string PadRight(const std::string& text, int32_t) { return text; }
std::string FormatTotalTime(double) { return "0:00:00"; }
