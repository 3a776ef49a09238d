/*
 * Translates the store's English error messages by matching each one against a fixed list of
 * anchored regular expressions, each paired with a translated template. The first form that
 * matches supplies the template, and its captured parts fill the %n places. The list is built once
 * and kept for the program's life. A message that matches no form is returned unchanged.
 */
#include "forms/ErrorMessages.h"

#include <QRegularExpression>
#include <vector>

#include "forms/TextContexts.h"

namespace {

// One known message: a pattern that must match the whole text, and the translation that its
// captures are put into.
struct MessageForm
{
    QRegularExpression english; // the store's message, its variable parts captured in order
    QString translated;         // the same message with %1, %2 ... for the captured parts
};

// A file or a line within one, as the store names it after a message.
QString WherePattern(const QString& form)
{
    // Anchored at both ends, so a form matches only a whole message and never a message that
    // merely contains it.
    return QLatin1Char('^') + form + QLatin1Char('$');
}

const std::vector<MessageForm>& MessageForms()
{
    // Built on first use, after the translations are installed.
    static const std::vector<MessageForm> forms = [] {
        // DotMatchesEverything lets a captured part run across line breaks, as a quoted text or a
        // system reason may hold them.
        const auto form = [](const char* pattern, const QString& translated) {
            return MessageForm{QRegularExpression(WherePattern(QString::fromUtf8(pattern)),
                                                  QRegularExpression::DotMatchesEverythingOption),
                               translated};
        };
        // The forms are tried in this order and the first match wins. tr runs only here, once, so
        // the language in force at first use is the one kept.
        return std::vector<MessageForm>{
            form("Cannot open \"(.*)\": (.*)", ErrorText::tr("Cannot open \"%1\": %2")),
            form("Cannot read \"(.*)\": (.*)", ErrorText::tr("Cannot read \"%1\": %2")),
            form("Cannot write \"(.*)\": (.*)", ErrorText::tr("Cannot write \"%1\": %2")),
            form("Cannot create \"(.*)\": (.*)", ErrorText::tr("Cannot create \"%1\": %2")),
            form("Cannot remove \"(.*)\": (.*)", ErrorText::tr("Cannot remove \"%1\": %2")),
            form("Cannot rename \"(.*)\": (.*)", ErrorText::tr("Cannot rename \"%1\": %2")),
            form("Cannot create the folder \"(.*)\": (.*)", ErrorText::tr("Cannot create the folder \"%1\": %2")),
            form("Cannot use \"(.*)\" as a folder: (.*)", ErrorText::tr("Cannot use \"%1\" as a folder: %2")),
            form("Unable to read (.*)", ErrorText::tr("Unable to read %1")),
            form("Unable to write to (.*)", ErrorText::tr("Unable to write to %1")),
            form("'(.*)' is not a valid integer value", ErrorText::tr("'%1' is not a valid integer value")),
            form("'(.*)' is not a valid floating point value",
                 ErrorText::tr("'%1' is not a valid floating point value")),
            form("'(.*)' is not a valid time", ErrorText::tr("'%1' is not a valid time")),
            form("'(.*)' is not a valid date", ErrorText::tr("'%1' is not a valid date")),
            form("'(.*)' is not a valid (.*) in (.*), line (\\d+)",
                 ErrorText::tr("'%1' is not a valid %2 in %3, line %4")),
            form("List index out of bounds \\((.*)\\) in (.*), line (\\d+)",
                 ErrorText::tr("List index out of bounds (%1) in %2, line %3")),
            form("\"(.*)\" was saved, but the system could not confirm that it is safely on disk: (.*)",
                 ErrorText::tr("\"%1\" was saved, but the system could not confirm that it is safely on disk: %2")),
            form("The chart is too large for a PNG image", ErrorText::tr("The chart is too large for a PNG image")),
            form("The unfinished archiving in \"(.*)\" cannot be read",
                 ErrorText::tr("The unfinished archiving in \"%1\" cannot be read")),
        };
    }();
    return forms;
}

} // namespace

QString TranslatedErrorMessage(const std::string& message)
{
    // The store's bytes are read as UTF-8.
    const QString english = QString::fromStdString(message);
    for (const MessageForm& form : MessageForms()) {
        const QRegularExpressionMatch match = form.english.match(english);
        if (!match.hasMatch())
            continue;
        // One pass, so that a "%2" inside a file name is not taken for a place of its own.
        QString text;
        const QString& pattern = form.translated;
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            // The place number is the single digit after '%', so %9 is the highest place that can
            // be filled; with two captures, "%3" or a '%' at the end is copied literally.
            const int part = i + 1 < pattern.size() ? pattern.at(i + 1).digitValue() : -1;
            if (pattern.at(i) == QLatin1Char('%') && part >= 1 && part <= match.lastCapturedIndex()) {
                text += match.captured(part);
                // Skips the digit that was just used.
                ++i;
            } else {
                text += pattern.at(i);
            }
        }
        return text;
    }
    // No known form matched: the message is shown in English, as the store wrote it.
    return english;
}
