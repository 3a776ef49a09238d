#include "store/RecordLines.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/DataFile.h"
#include "platform/FormatSettings.h"
#include "platform/NumberText.h"

namespace {
constexpr std::string_view BrokenBar = "\xC2\xA6";

// Whether a field would break its line. A line feed on its own is text inside a line, so a field read with one
// is written back with it. Sixteen bytes at a time: a save asks it of every key and note.
bool NeedsSanitizing(std::string_view text)
{
    const char* at = text.data();
    const char* const end = at + text.size();
#ifdef __SSE2__
    if (end - at >= 16) {
        const __m128i bar = _mm_set1_epi8(FieldSeparator);
        const __m128i carriageReturn = _mm_set1_epi8('\r');
        const __m128i mark = _mm_set1_epi8(EndOfFileMark);
        const auto anyIn = [&](const char* from) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
            const __m128i found =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, bar), _mm_cmpeq_epi8(bytes, carriageReturn)),
                             _mm_cmpeq_epi8(bytes, mark));
            return _mm_movemask_epi8(found) != 0;
        };
        for (; end - at > 16; at += 16)
            if (anyIn(at))
                return true;
        // The last sixteen bytes, which may overlap those already seen.
        return anyIn(end - 16);
    }
#endif
    for (; at != end; ++at)
        if (*at == FieldSeparator || *at == '\r' || *at == EndOfFileMark)
            return true;
    return false;
}

char* PutField(char* at, std::string_view text)
{
    std::memcpy(at, text.data(), text.size());
    at += text.size();
    *at++ = FieldSeparator;
    return at;
}
} // namespace

std::string SanitizeField(std::string_view text)
{
    std::string result;
    result.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == FieldSeparator) {
            result += BrokenBar;
        } else if (c == '\r' || c == '\n' || c == EndOfFileMark) {
            // A line end, or the end-of-file mark, which would hide everything after it.
            result += ' ';
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            result += c;
        }
    }
    return result;
}

void AppendField(std::string& out, std::string_view text)
{
    if (!NeedsSanitizing(text))
        out.append(text);
    else
        out += SanitizeField(text);
    out += FieldSeparator;
}

// A line is made in a buffer of its own and added in one step; only a field that must be sanitized, or one too
// long for the buffer, takes the slower way.
void AppendInfoFields(std::string& out, const AInfo& info, char decimalSeparator, bool withLineEnd)
{
    const std::string_view key = info.ActNum;
    const std::string_view note = info.Note;
    char line[512];
    constexpr std::size_t Numbers = 24 + 1 + FloatTextSize + 1 + 2;
    if (key.size() + note.size() + Numbers <= sizeof line && !NeedsSanitizing(key) && !NeedsSanitizing(note)) {
        char* at = std::to_chars(line, line + 24, static_cast<int64_t>(std::trunc(info.Date))).ptr;
        *at++ = FieldSeparator;
        at = PutField(at, key);
        at = WriteFloatText(at, info.TimeSpend, decimalSeparator);
        *at++ = FieldSeparator;
        at = PutField(at, note);
        if (withLineEnd) {
            *at++ = '\r';
            *at++ = '\n';
        }
        out.append(line, static_cast<std::size_t>(at - line));
        return;
    }
    char* at = std::to_chars(line, line + 24, static_cast<int64_t>(std::trunc(info.Date))).ptr;
    *at++ = FieldSeparator;
    out.append(line, at);
    AppendField(out, key);
    at = WriteFloatText(line, info.TimeSpend, decimalSeparator);
    *at++ = FieldSeparator;
    out.append(line, at);
    AppendField(out, note);
    if (withLineEnd)
        out += LineEnd;
}

void WriteInfoLines(LineWriter& lines, const TInfoList& records,
                    const std::vector<std::pair<std::size_t, std::string>>& tails)
{
    const char decimalSeparator = UserFormats().DecimalSeparator;
    auto tail = tails.begin();
    for (std::size_t index = 0; index < records.size(); ++index) {
        if (tail != tails.end() && tail->first == index) {
            AppendInfoFields(lines.Block(), records[index], decimalSeparator);
            lines.Block() += tail->second;
            lines.Block() += LineEnd;
            ++tail;
        } else {
            AppendInfoFields(lines.Block(), records[index], decimalSeparator, true);
        }
        lines.LineDone();
    }
}
