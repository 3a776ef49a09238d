/*
 * Interns key texts: every TActivityKey points into one process-wide set of strings, looked up or
 * added under a lock, so equal texts share one pointer; HashKeyText is that set's hash.
 */
#include "store/ActivityKey.h"

#include <cstdint>
#include <cstring>
#include <mutex>
#include <unordered_set>
#include <utility>

#include "platform/AsciiText.h"

std::size_t HashKeyText(std::string_view text)
{
    constexpr uint64_t Multiplier = 0x9E3779B97F4A7C15u;
    const auto mix = [](uint64_t hash, uint64_t word) {
        hash = (hash ^ word) * Multiplier;
        return hash ^ (hash >> 29);
    };
    // Seeding with the length keeps a text apart from the same text followed by zero bytes, since
    // the last partial word is zero-padded.
    uint64_t hash = text.size() * Multiplier;
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        hash = mix(hash, word);
    }
    if (at < text.size()) {
        uint64_t word = 0;
        std::memcpy(&word, text.data() + at, text.size() - at);
        hash = mix(hash, word);
    }
    return static_cast<std::size_t>(hash);
}

namespace {
struct TextHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return HashKeyText(text); }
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
    // Records are read on more than one thread at once.
    static std::mutex keysInUse;
    const std::lock_guard lock(keysInUse);
    auto& texts = KeyTexts();
    auto found = texts.find(text);
    if (found == texts.end())
        found = texts.emplace(text).first;
    // Set elements keep their address across rehashing and none is ever erased, so the pointer
    // stays valid for the rest of the process.
    text_ = &*found;
}

std::string ActivityKeyText(std::string text)
{
    return AsciiUpperCase(std::move(text));
}
