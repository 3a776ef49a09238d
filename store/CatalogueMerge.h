#pragma once
// Merging two versions of the activity catalogue, matched by activity key (the n-th entry of a key with the n-th
// of the other side).
//
// Three ways, against the base (what the store last read or wrote): the union of both sides. A description changed
// on both sides keeps this program's and tells the other. An activity removed on one side goes, unless the other
// side changed it or a day record still uses it. The result keeps the file's order, with entries new here after.
//
// Without a base (a sync tool's conflict copy): the union; a differing description keeps the lists' and tells the
// copy's. The result keeps the lists' order, with the copy's new entries after.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "store/AInfo.h"
#include "store/DiskMerge.h"

struct MergedCatalogue
{
    std::vector<AActDesc> entries;
    // The result is the file's content as it stands: nothing needs writing.
    bool equalsDisk = true;
    // Keys whose entry the lists did not have before, or that left the lists.
    std::vector<std::string> changed;
    std::vector<DescriptionCollision> collisions;
    // Entries the merge added to the lists or changed in them.
    std::size_t taken = 0;
};

// Whether a day record uses the key.
using KeyInUse = std::function<bool(const std::string& key)>;

MergedCatalogue MergeCatalogues(const std::vector<AActDesc>& base, const std::vector<AActDesc>& mine,
                                std::vector<AActDesc> disk, const KeyInUse& inUse);

MergedCatalogue MergeCatalogueCopy(const std::vector<AActDesc>& mine, const std::vector<AActDesc>& copy);
