/*
 * Pairs one day's records across two sides and, when given, a base, filling matches with each
 * record's position on every side or None. When every non-empty side lists the same keys in the
 * same order, records pair by position. Otherwise each record is known by its key and the count of
 * that key's records before it on its side, and records with the same identity are paired.
 */
#include "store/DayRecordMatching.h"

#include <algorithm>
#include <functional>

namespace DayRecordMatching {

// Matches the records of one day: the n-th record of a key on one side with the n-th of that key on another.
// Sides that list the same keys in the same order, as nearly every day does, match by position.
void MatchDay(const Side& primary, const std::vector<uint32_t>& p, const Side& other, const std::vector<uint32_t>& o,
              const Side* base, const std::vector<uint32_t>& b, std::vector<Match>& matches)
{
    matches.clear();
    const auto sameKeys = [](const Side& x, const std::vector<uint32_t>& xs, const Side& y,
                             const std::vector<uint32_t>& ys) {
        // An empty side cannot disagree, so it takes None at every position.
        if (xs.empty() || ys.empty())
            return true;
        if (xs.size() != ys.size())
            return false;
        // Keys are compared as pointers to their text, not by content.
        for (std::size_t i = 0; i < xs.size(); ++i)
            if (x.Key(xs[i]) != y.Key(ys[i]))
                return false;
        return true;
    };
    if (sameKeys(primary, p, other, o) && (!base || (sameKeys(primary, p, *base, b) && sameKeys(other, o, *base, b)))) {
        // With equal keys, every non-empty side has this many records.
        const std::size_t count = std::max({p.size(), o.size(), b.size()});
        for (std::size_t i = 0; i < count; ++i)
            matches.push_back(Match{p.empty() ? None : p[i], o.empty() ? None : o[i], b.empty() ? None : b[i]});
        return;
    }
    // The n-th record of a key, found by key and n.
    struct Identity
    {
        const std::string* key;
        uint32_t nth;
        bool operator==(const Identity&) const = default;
    };
    struct IdentityHash
    {
        std::size_t operator()(const Identity& id) const { return std::hash<const void*>()(id.key) * 31u + id.nth; }
    };
    const auto identities = [](const Side& side, const std::vector<uint32_t>& positions) {
        std::unordered_map<const std::string*, uint32_t> seen;
        std::vector<Identity> result;
        result.reserve(positions.size());
        for (const uint32_t at : positions) {
            const std::string* key = side.Key(at);
            // seen counts the key's earlier records, so keys A, B, A give (A,0), (B,0), (A,1).
            result.push_back(Identity{key, seen[key]++});
        }
        return result;
    };
    const std::vector<Identity> primaryIds = identities(primary, p);
    const std::vector<Identity> otherIds = identities(other, o);
    std::unordered_map<Identity, std::size_t, IdentityHash> index;
    for (std::size_t i = 0; i < p.size(); ++i) {
        index.emplace(primaryIds[i], matches.size());
        matches.push_back(Match{p[i], None, None});
    }
    for (std::size_t i = 0; i < o.size(); ++i) {
        // An identity already in the index joins that primary match; a new one adds a match after
        // all primary ones. E.g. primary A, B, A and other A, A give {p0,o0}, {p1,None}, {p2,o1}.
        const auto [found, added] = index.try_emplace(otherIds[i], matches.size());
        if (added)
            matches.push_back(Match{None, o[i], None});
        else
            matches[found->second].other = o[i];
    }
    if (!base)
        return;
    const std::vector<Identity> baseIds = identities(*base, b);
    for (std::size_t i = 0; i < b.size(); ++i) {
        // Base identities also find the other-only matches, since those were indexed too.
        const auto [found, added] = index.try_emplace(baseIds[i], matches.size());
        if (added)
            matches.push_back(Match{None, None, b[i]});
        else
            matches[found->second].base = b[i];
    }
}

} // namespace DayRecordMatching
