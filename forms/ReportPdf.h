#pragma once
// The report as a PDF file, laid out as it prints.
#include <QByteArray>
#include <QString>
#include <string>

#include "report/ReportLines.h"

class ReportExtraPages;

// The PDF document of the lines, with `title` as its title; the pages of `extra`, if given, follow the text's.
QByteArray ReportPdf(const ReportLines& lines, const QString& title, const ReportExtraPages* extra = nullptr);

// Replaces the file at path as a whole, as the data files are: on failure the previous file is untouched and
// EInOutError is thrown.
void SaveReportPdf(const ReportLines& lines, const QString& title, const std::string& path,
                   const ReportExtraPages* extra = nullptr);
