#pragma once
// Prints a formatted text on the system's default printer, without any dialog.
#include <QString>

class QTextDocument;

// One print job titled `title`: the text laid out in the printer's whole printable area, page after page until
// all of it is printed. Throws std::runtime_error with the user's message when there is no printer or the job
// cannot be made.
void PrintOnDefaultPrinter(const QTextDocument& document, const QString& title);
