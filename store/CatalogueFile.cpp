#include "store/CatalogueFile.h"

#include "platform/Errors.h"
#include "store/ActivityKey.h"
#include "store/DataFileReplacement.h"
#include "store/DiskState.h"
#include "store/RecordLines.h"
#include "store/SplitFields.h"
#include "store/StoreState.h"

const char* const CatalogueFileName = "TYDESC.DAT";

void ParseCatalogue(std::string_view text, std::vector<AActDesc>& entries, DataFileState* keep)
{
    DataLineReader reader(text);
    std::string_view fields[2];
    std::string_view line;
    std::string_view tail;
    for (std::size_t lineNumber = 1;; ++lineNumber) {
        const std::string_view rest = reader.Rest();
        if (!reader.Next(line))
            break;
        const std::size_t count = SplitFields(line, FieldSeparator, fields, tail);
        if (count < 2) {
            if (keep != nullptr)
                KeepUnreadLines(*keep, rest);
            throw EListError("List index out of bounds (" + std::to_string(count) + ") in " + CatalogueFileName +
                             ", line " + std::to_string(lineNumber));
        }
        AActDesc desc{ActivityKeyText(std::string(fields[0])), std::string(fields[1])};
        if (keep != nullptr && !tail.empty()) {
            keep->keyTails.emplace_back(desc.ActNum, std::string(tail));
            NoteUnreadLine(*keep, lineNumber);
        }
        entries.push_back(std::move(desc));
    }
}

void LoadActDescs()
{
    ActDescList.clear();
    ForgetCatalogueFile();
    const FileContent content = ReadDataFile(CatalogueFileName, CatalogueFileState);
    KeepTextAfterEnd(CatalogueFileState, content);
    // What was read is what a later merge measures both sides' changes from, also when a line failed: the lines
    // from it on are kept for the save apart from the list.
    const auto remember = [&content] {
        RememberCatalogue(Paths::DataFile(CatalogueFileName), content.Identity(), false);
    };
    try {
        ParseCatalogue(content.Text(), ActDescList, &CatalogueFileState);
    } catch (...) {
        remember();
        throw;
    }
    remember();
}

void SaveActDescs()
{
    // Another program may have changed the file since it was read or written, or put another version in place
    // while this one is being written: its entries are merged in first.
    const MergeNotices notices;
    const auto writeLines = [](LineWriter& lines) {
        const auto& keyTails = CatalogueFileState.keyTails;
        std::vector<bool> tailUsed(keyTails.size(), false);
        for (const AActDesc& desc : ActDescList) {
            AppendField(lines.Block(), desc.ActNum);
            AppendField(lines.Block(), desc.Description);
            for (std::size_t i = 0; i < keyTails.size(); ++i) {
                if (!tailUsed[i] && keyTails[i].first == desc.ActNum) {
                    lines.Block() += keyTails[i].second;
                    tailUsed[i] = true;
                    break;
                }
            }
            lines.Block() += LineEnd;
            lines.LineDone();
        }
    };
    const KnownDataFile file{MergeCatalogueBeforeSave, KnownCatalogueFile, CatalogueLeftAlone};
    if (const auto written = SaveOverKnownFile(CatalogueFileName, CatalogueFileState, file, writeLines))
        RememberCatalogue(Paths::DataFile(CatalogueFileName), *written, true);
}
