#pragma once
// Text from the data files shown in the windows and brought back unchanged. The files hold bytes: mostly UTF-8,
// but older programs and other locales wrote other encodings. Each byte that is not part of valid UTF-8 is shown as
// a code unit of its own (U+DC80 to U+DCFF, which valid UTF-8 never gives) and turns back into that same byte, so
// a key or a note the user did not edit is written back byte for byte.
#include <QString>
#include <string>
#include <string_view>

QString TextOfBytes(std::string_view bytes);
std::string BytesOfText(const QString& text);
