#pragma once
// The catalogue file: one line per activity, "ActNum|Description|".
#include <string>
#include <string_view>
#include <vector>

#include "store/AInfo.h"
#include "store/DataFileState.h"

// The name of the catalogue file in the data folder, as the errors give it.
extern const char* const CatalogueFileName; // "TYDESC.DAT"

// Reads the catalogue's lines into `entries`, keys in their kept form (ActivityKeyText). A line with fewer than
// two fields throws EListError naming the file and the line. `keep`, when given, keeps that line and the ones
// after it for the next save, and what follows an entry's fields.
void ParseCatalogue(std::string_view text, std::vector<AActDesc>& entries, DataFileState* keep);

// Replaces ActDescList by the catalogue file.
void LoadActDescs();

// Replaces the catalogue file by ActDescList, as WriteDataFile replaces a file.
void SaveActDescs();
