#pragma once
// The report as a PDF file, laid out as it prints.
#include <QByteArray>
#include <QString>
#include <string>

#include "report/ReportLines.h"

// The PDF document of the lines, with `title` as its title.
QByteArray ReportPdf(const ReportLines& lines, const QString& title);

// Replaces the file at path as a whole, as the data files are: on failure the previous file is untouched and
// EInOutError is thrown.
void SaveReportPdf(const ReportLines& lines, const QString& title, const std::string& path);
