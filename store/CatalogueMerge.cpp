/*
 * Pairs entries by identity, a key with its occurrence count, so that duplicated keys match in
 * order. MergeCatalogues walks the disk's entries in file order, deciding each against mine and
 * the base, then appends mine's unmatched ones; MergeCatalogueCopy starts from mine and appends
 * the copy's unmatched entries.
 */
#include "store/CatalogueMerge.h"

#include <cstdint>
#include <limits>
#include <map>
#include <utility>

namespace {

// Marks an identity absent from a side.
constexpr std::size_t None = std::numeric_limits<std::size_t>::max();

// Each entry's key and how many entries of that key come before it.
using Identity = std::pair<std::string, std::size_t>;

// Example: keys A, B, A give (A,0)->0, (B,0)->1, (A,1)->2; counting makes every identity unique,
// so emplace never drops one.
std::map<Identity, std::size_t> Positions(const std::vector<AActDesc>& entries)
{
    std::map<std::string, std::size_t> seen;
    std::map<Identity, std::size_t> positions;
    for (std::size_t i = 0; i < entries.size(); ++i)
        positions.emplace(Identity{entries[i].ActNum, seen[entries[i].ActNum]++}, i);
    return positions;
}

std::vector<Identity> Identities(const std::vector<AActDesc>& entries)
{
    std::map<std::string, std::size_t> seen;
    std::vector<Identity> identities;
    for (const AActDesc& entry : entries)
        identities.emplace_back(entry.ActNum, seen[entry.ActNum]++);
    return identities;
}

std::size_t Find(const std::map<Identity, std::size_t>& positions, const Identity& identity)
{
    const auto found = positions.find(identity);
    return found == positions.end() ? None : found->second;
}

void Changed(MergedCatalogue& merged, const std::string& key)
{
    merged.changed.push_back(key);
    ++merged.taken;
}

} // namespace

MergedCatalogue MergeCatalogues(const std::vector<AActDesc>& base, const std::vector<AActDesc>& mine,
                                std::vector<AActDesc> disk, const KeyInUse& inUse)
{
    MergedCatalogue merged;
    const auto basePositions = Positions(base);
    const auto minePositions = Positions(mine);
    const std::vector<Identity> diskIds = Identities(disk);
    std::vector<bool> mineSeen(mine.size(), false);
    for (std::size_t i = 0; i < disk.size(); ++i) {
        AActDesc& entry = disk[i];
        const std::size_t was = Find(basePositions, diskIds[i]);
        const std::size_t here = Find(minePositions, diskIds[i]);
        if (here == None) {
            // New on disk, or removed here.
            if (was != None && base[was].Description == entry.Description && !inUse(entry.ActNum)) {
                merged.equalsDisk = false;
                continue;
            }
            Changed(merged, entry.ActNum);
            merged.entries.push_back(std::move(entry));
            continue;
        }
        mineSeen[here] = true;
        const std::string& mineText = mine[here].Description;
        if (mineText != entry.Description) {
            // Without a base entry both count as changed, so a key new on both sides keeps mine
            // and records a collision.
            const bool diskChanged = was == None || base[was].Description != entry.Description;
            const bool mineChanged = was == None || base[was].Description != mineText;
            if (mineChanged) {
                if (diskChanged)
                    merged.collisions.push_back(DescriptionCollision{entry.ActNum, mineText, entry.Description});
                entry.Description = mineText;
                merged.equalsDisk = false;
            } else {
                // Only the disk changed it: the disk's text is taken into the lists.
                Changed(merged, entry.ActNum);
            }
        }
        merged.entries.push_back(std::move(entry));
    }
    const std::vector<Identity> mineIds = Identities(mine);
    for (std::size_t i = 0; i < mine.size(); ++i) {
        if (mineSeen[i])
            continue;
        // New here, or removed on disk.
        const std::size_t was = Find(basePositions, mineIds[i]);
        // Removed on disk with no change here and no use: it leaves the lists. Otherwise it stays,
        // after the disk's entries, and the file needs writing.
        if (was != None && base[was].Description == mine[i].Description && !inUse(mine[i].ActNum)) {
            Changed(merged, mine[i].ActNum);
            continue;
        }
        merged.entries.push_back(mine[i]);
        merged.equalsDisk = false;
    }
    return merged;
}

MergedCatalogue MergeCatalogueCopy(const std::vector<AActDesc>& mine, const std::vector<AActDesc>& copy)
{
    MergedCatalogue merged;
    merged.entries = mine;
    const auto minePositions = Positions(mine);
    const std::vector<Identity> copyIds = Identities(copy);
    for (std::size_t i = 0; i < copy.size(); ++i) {
        const std::size_t here = Find(minePositions, copyIds[i]);
        if (here == None) {
            Changed(merged, copy[i].ActNum);
            merged.entries.push_back(copy[i]);
            merged.equalsDisk = false;
        } else if (mine[here].Description != copy[i].Description) {
            merged.collisions.push_back(
                DescriptionCollision{copy[i].ActNum, mine[here].Description, copy[i].Description});
        }
    }
    return merged;
}
