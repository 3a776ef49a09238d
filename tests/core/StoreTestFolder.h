#pragma once
// A fresh data folder for each store test, with the lists emptied and fixed formats (a point as decimal separator).
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/FormatSettings.h"
#include "platform/Paths.h"
#include "store/StoreState.h"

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

// A day record line of a quarter of a day, as the files hold it.
inline std::string Line(int32_t day, const std::string& key, const std::string& note = "")
{
    return std::to_string(day) + "|" + key + "|0.25|" + note + "|\r\n";
}

// The message an operation fails with, or "no error".
inline std::string ErrorOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}
