/*
 * Sanitizes by converting the text to the store's bytes, letting SanitizeField rewrite them, and
 * converting back, so escaped bytes survive unchanged.
 */
#include "forms/FieldTextValidator.h"

#include "forms/FileText.h"
#include "store/RecordLines.h"

QString FieldTextValidator::Sanitized(const QString& text)
{
    return TextOfBytes(SanitizeField(BytesOfText(text)));
}

QValidator::State FieldTextValidator::validate(QString& input, int& pos) const
{
    const QString sanitized = Sanitized(input);
    if (sanitized != input) {
        // The cursor stays behind the same character: replacements never cross it.
        pos = qMin(int(Sanitized(input.left(pos)).size()), int(sanitized.size()));
        input = sanitized;
    }
    return Acceptable;
}

void FieldTextValidator::fixup(QString& input) const
{
    input = Sanitized(input);
}
