/*
 * Cuts text at a separator into fields: either as views, a bounded number at a time with the
 * remainder handed back, or as owned strings for each field a separator closes.
 */
#include "store/SplitFields.h"

#include <cstring>

std::size_t SplitFields(std::string_view text, char separator, std::span<std::string_view> fields,
                        std::string_view& rest)
{
    std::size_t count = 0;
    const char* start = text.data();
    const char* const end = start + text.size();
    while (count < fields.size() && start != end) {
        const auto* found =
            static_cast<const char*>(std::memchr(start, separator, static_cast<std::size_t>(end - start)));
        if (found == nullptr)
            break;
        fields[count++] = std::string_view(start, static_cast<std::size_t>(found - start));
        start = found + 1;
    }
    rest = std::string_view(start, static_cast<std::size_t>(end - start));
    return count;
}

void SplitFields(std::string_view text, char separator, std::vector<std::string>& fields)
{
    std::vector<std::string> result;
    std::string_view field[1];
    // Takes one field per call and feeds rest back in as text, which the by-value parameter
    // allows; text after the last separator stays in rest and is dropped.
    while (SplitFields(text, separator, field, text) == 1)
        result.emplace_back(field[0]);
    fields = std::move(result);
}
