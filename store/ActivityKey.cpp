#include "store/ActivityKey.h"

#include <unordered_set>

namespace {
struct TextHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// Every key text ever made, each once. Keys are few (one per activity), so the set never needs to shrink.
std::unordered_set<std::string, TextHash, std::equal_to<>>& KeyTexts()
{
    static std::unordered_set<std::string, TextHash, std::equal_to<>> texts;
    return texts;
}
} // namespace

TActivityKey::TActivityKey() : TActivityKey(std::string_view()) {}

TActivityKey::TActivityKey(std::string_view text)
{
    auto& texts = KeyTexts();
    auto found = texts.find(text);
    if (found == texts.end())
        found = texts.emplace(text).first;
    text_ = &*found;
}
