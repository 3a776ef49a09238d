#pragma once
// A fresh data folder for each store test, with the lists emptied and fixed formats (a point as decimal separator).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/FormatSettings.h"
#include "platform/Paths.h"
#include "store/TYUtilsU.h"

class StoreTestFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tallymar-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        Paths::PinDataFolder(folder_);
        UserFormats() = FormatSettings{};
        ResetStore();
    }

    void TearDown() override
    {
        Paths::PinDataFolder("");
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }

    void WriteBytes(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
    }

    std::string ReadBytes(const std::string& name) const
    {
        std::ifstream in(PathOf(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    bool Exists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }

    std::string folder_;
};
