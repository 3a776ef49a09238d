#pragma once
// The report window's icon and button pictures, drawn in code so that they need no image files.
#include <QIcon>

QIcon ReportWindowPicture(); // a sheet of lined paper
QIcon ReportPrintPicture();  // a printer with a sheet
QIcon ReportClosePicture();  // a red cross
