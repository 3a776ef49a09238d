#!/usr/bin/env bash
# Keys, descriptions and notes come from the data files as bytes that need not be UTF-8. They cross into Qt and back
# only through TextOfBytes and BytesOfText (forms/FileText.h), which keep every byte; Qt's own conversions turn a
# byte that is not UTF-8 into U+FFFD, so the text no longer finds its record. Fails on any line of the windows or
# the program entries that hands such text to one of Qt's conversions.
#   file_text_conversions.sh <source folder>
set -euo pipefail
root="$1"

words='actnum|descr|key|note'
# Qt's conversion with a key, a description or a note in its argument, or applied to one.
into_qt="(fromStdString|fromUtf8|fromLocal8Bit|fromLatin1)\([^()]*($words)"
out_of_qt="($words)[^;,=]*[.>](toStdString|toUtf8|toLocal8Bit|toLatin1)\("

# The patterns must still find what they are meant to find.
for sample in 'QString::fromStdString(info.ActNum)' 'QString::fromStdString(GetActDescription(key))' \
    'const std::string key = actNum.toStdString();' 'S(row->text(KeyColumn).toStdString())' \
    'QString::fromUtf8(record.Note.c_str())'; do
    if ! grep -qiE "$into_qt|$out_of_qt" <<< "$sample"; then
        echo "the check no longer finds: $sample" >&2
        exit 1
    fi
done

if found=$(grep -rniE "$into_qt|$out_of_qt" "$root/forms" "$root/app" --include='*.cpp' --include='*.h'); then
    echo "keys, descriptions and notes must cross into Qt through TextOfBytes and BytesOfText (forms/FileText.h):" >&2
    echo "$found" >&2
    exit 1
fi
echo "no key, description or note goes through Qt's own text conversions"
