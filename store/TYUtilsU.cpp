#include "store/TYUtilsU.h"

std::vector<AActDesc> ActDescList;
TInfoList InfoList;
std::vector<AInfo> ExpiredList;
const char* const UnknownActivityText = "<Unknown (probably deleted) activity>";

void SplitFields(std::string_view, char, std::vector<std::string>& fields) { fields.clear(); }
std::string GetActDescription(const std::string&) { return UnknownActivityText; }
void UpdateInfo(int32_t, const std::string&, const std::string&, double) {}
void SaveInfo() {}
void ArchiveInfo() {}
void SaveActDescs() {}
void SaveAll() {}
void LoadActDescs() {}
void LoadInfo(int32_t, const std::string&, bool) {}
std::string SanitizeField(std::string_view text) { return std::string(text); }
