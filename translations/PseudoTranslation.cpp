// Writes the pseudo-translation: the English catalogue with every text wrapped in ⟦ and ⟧, so that a window run
// under it shows at a glance (and to a test) any text that does not go through the translation.
//   tallymar_pseudo_ts ENGLISH.ts PSEUDO.ts
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>

int main(int argc, char** argv)
{
    // The exit code is 2 for wrong usage and 1 for a file that cannot be opened or read.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ENGLISH.ts PSEUDO.ts\n", argv[0]);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    // Truncate keeps a shorter output from ending in bytes left over from an earlier file.
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot open %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    // The DOCTYPE and the TS root element are written fresh, so nothing of the input's own TS
    // element is copied.
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    writer.writeStartElement(QStringLiteral("TS"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    // One plural form is enough: the language "C" has one.
    writer.writeAttribute(QStringLiteral("language"), QStringLiteral("C"));
    while (!reader.atEnd()) {
        reader.readNext();
        // The end tag of a context closes the context opened in the output. Other end tags are
        // skipped.
        if (reader.isEndElement() && reader.name() == QStringLiteral("context"))
            writer.writeEndElement();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QStringLiteral("context")) {
            writer.writeStartElement(QStringLiteral("context"));
        } else if (reader.name() == QStringLiteral("name")) {
            writer.writeTextElement(QStringLiteral("name"), reader.readElementText());
        } else if (reader.name() == QStringLiteral("message")) {
            const bool numerus = reader.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes");
            QString source;
            QString comment;
            // Reads up to the message's end tag and keeps only its source and comment. Location
            // tags and the input's own translation are dropped.
            while (!(reader.isEndElement() && reader.name() == QStringLiteral("message")) && !reader.atEnd()) {
                reader.readNext();
                if (reader.isStartElement() && reader.name() == QStringLiteral("source"))
                    source = reader.readElementText();
                else if (reader.isStartElement() && reader.name() == QStringLiteral("comment"))
                    comment = reader.readElementText();
            }
            writer.writeStartElement(QStringLiteral("message"));
            if (numerus)
                writer.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
            writer.writeTextElement(QStringLiteral("source"), source);
            if (!comment.isEmpty())
                writer.writeTextElement(QStringLiteral("comment"), comment);
            // U+27E6 and U+27E7 are the brackets ⟦ and ⟧, so "Quit" becomes "⟦Quit⟧".
            const QString wrapped = QChar(0x27e6) + source + QChar(0x27e7);
            // A plural message gets a single numerusform.
            if (numerus) {
                writer.writeStartElement(QStringLiteral("translation"));
                writer.writeTextElement(QStringLiteral("numerusform"), wrapped);
                writer.writeEndElement();
            } else {
                writer.writeTextElement(QStringLiteral("translation"), wrapped);
            }
            writer.writeEndElement();
        }
    }
    writer.writeEndDocument();
    // Read errors are checked only after the output has been written out, and they still end with
    // exit code 1.
    if (reader.hasError()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    return 0;
}
