#include "store/ConflictCopyNames.h"

// GCC 12 with the sanitizers on reports a "may be used uninitialized" inside <regex>'s own automaton, a known false
// alarm of that compiler; it must not stop the sanitized build.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <array>
#include <regex>

namespace {

struct DataFileName
{
    const char* stem;
    const char* extension;
};
constexpr std::array DataFiles{DataFileName{"TYUSER", ".DAT"}, DataFileName{"TYDESC", ".DAT"},
                               DataFileName{"TYArchive", ".dat"}};

// What each tool puts between a file's stem and its extension.
const std::array<std::regex, 4>& Insertions()
{
    static const std::array<std::regex, 4> insertions{
        std::regex(R"(\.sync-conflict-\d{8}-\d{6}-[A-Z0-9]+)"),
        std::regex(R"( \(conflicted copy \d{4}-\d{2}-\d{2} \d{6}\))"),
        std::regex(R"( \(.+'s conflicted copy \d{4}-\d{2}-\d{2}( \(\d+\))?\))"),
        std::regex(R"( \(SFConflict .+ \d{4}-\d{2}-\d{2}-\d{2}-\d{2}-\d{2}\))"),
    };
    return insertions;
}

} // namespace

std::string ConflictCopyOf(std::string_view name)
{
    for (const DataFileName& file : DataFiles) {
        const std::string_view stem = file.stem;
        const std::string_view extension = file.extension;
        if (name.size() <= stem.size() + extension.size() || !name.starts_with(stem) || !name.ends_with(extension))
            continue;
        const std::string between(name.substr(stem.size(), name.size() - stem.size() - extension.size()));
        for (const std::regex& insertion : Insertions())
            if (std::regex_match(between, insertion))
                return std::string(stem) + std::string(extension);
    }
    return {};
}
