/*
 * Tests how DataLineReader splits content into lines, and runs the file operations against a fresh
 * store folder. A CR LF or a lone CR ends a line, a lone LF stays in the text, and byte 26 ends
 * all readable content. The file cases check that an atomic replace keeps the mode and any
 * symbolic link, that errors name the path and the system reason, and that appending cuts an
 * end-of-file mark found near the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "StoreTestFolder.h"
#include "platform/DataFile.h"
#include "platform/Errors.h"

namespace {
// In the append cases, content is the file before the append and lines[0] is what must remain of
// it ahead of the appended line.
struct LineCase
{
    const char* name;
    std::string content;
    std::vector<std::string> lines;
};

class DataFileTest : public StoreTestFolder
{};
} // namespace

TEST(DataLineReader, FollowsTheLineRules)
{
    // In "LF before CR is text", the CR after the LF still ends the first line, so the LF stays
    // inside that line.
    const LineCase cases[] = {
        {"empty content has no lines", "", {}},
        {"CR LF ends a line", "a|\r\nb|\r\n", {"a|", "b|"}},
        {"CR alone ends a line", "a|\rb|\r", {"a|", "b|"}},
        {"a lone LF is text", "a|\nb|\n", {"a|\nb|\n"}},
        {"LF before CR is text", "a|\n\rb|", {"a|\n", "b|"}},
        {"last line needs no line end", "a|\r\nb|", {"a|", "b|"}},
        {"two line ends give a blank line", "a|\r\n\r\n", {"a|", ""}},
        {"byte 26 ends the content", std::string("a|\r\nb|\x1A\r\nc|\r\n"), {"a|", "b|"}},
        {"byte 26 first leaves nothing",
         std::string("\x1A"
                     "a|\r\n"),
         {}},
    };
    for (const LineCase& c : cases) {
        std::vector<std::string> lines;
        DataLineReader reader(c.content);
        for (std::string_view line; reader.Next(line);)
            lines.emplace_back(line);
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

// The old content is longer than the new, so a leftover tail would show. One entry left in the
// folder means no temporary file stayed behind.
TEST_F(DataFileTest, AtomicWriteReplacesContentKeepsModeAndLeavesNoTemporaryFile)
{
    WriteBytes("TYUSER.DAT", "old content that is longer\r\n");
    ASSERT_EQ(chmod(PathOf("TYUSER.DAT").c_str(), 0640), 0);
    WriteFileAtomically(PathOf("TYUSER.DAT"), "new\r\n");
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), "new\r\n");
    struct stat status;
    ASSERT_EQ(stat(PathOf("TYUSER.DAT").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
}

// Replacing through the link must write the file it points to, not swap the link for a plain file.
TEST_F(DataFileTest, AtomicWriteThroughASymbolicLinkReplacesTheTargetAndKeepsTheLink)
{
    std::filesystem::create_directory(PathOf("real"));
    WriteBytes("real/TYDESC.DAT", "old\r\n");
    std::filesystem::create_symlink(PathOf("real/TYDESC.DAT"), PathOf("TYDESC.DAT"));
    WriteFileAtomically(PathOf("TYDESC.DAT"), "new\r\n");
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf("TYDESC.DAT")));
    EXPECT_EQ(ReadBytes("real/TYDESC.DAT"), "new\r\n");
}

// The messages read "Cannot write" or "Cannot open", then the quoted path and the system's text
// for the missing folder.
TEST_F(DataFileTest, FileErrorsNameTheFileAndTheReason)
{
    const std::string missing = PathOf("missing/TYUSER.DAT");
    try {
        WriteFileAtomically(missing, "x");
        FAIL() << "no error";
    } catch (const EInOutError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot write \"" + missing + "\": No such file or directory");
    }
    try {
        ReadFileContent(missing);
        FAIL() << "no error";
    } catch (const EInOutError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open \"" + missing + "\": No such file or directory");
    }
    // The other two operations only have to throw the same exception type, and their texts are not
    // compared.
    EXPECT_THROW(CreateFileIfMissing(missing), EInOutError);
    EXPECT_THROW(AppendToFileSynced(missing, "x"), EInOutError);
}

TEST_F(DataFileTest, CreateFileIfMissingLeavesAnExistingFileAlone)
{
    CreateFileIfMissing(PathOf("TYDESC.DAT"));
    EXPECT_EQ(ReadBytes("TYDESC.DAT"), "");
    WriteBytes("TYDESC.DAT", "k|d|\r\n");
    CreateFileIfMissing(PathOf("TYDESC.DAT"));
    EXPECT_EQ(ReadBytes("TYDESC.DAT"), "k|d|\r\n");
}

// Only a mark within the last 128 bytes is cut, with everything after it. In the last case the
// mark stands 201 bytes from the end, so it stays and the new line follows the padding.
TEST_F(DataFileTest, AppendCutsAnEndOfFileMarkAmongTheLast128Bytes)
{
    const std::string line = "1|k|0||\r\n";
    const std::string padding(200, 'x');
    const LineCase cases[] = {
        {"no file yet", "", {""}},
        {"no mark", line, {line}},
        {"mark at the end", line + "\x1A", {line}},
        {"mark followed by junk", line + "\x1A" + "junk\r\n", {line}},
        {"first of two marks counts", line + "\x1A" + "a\x1A", {line}},
        {"mark further back than 128 bytes stays", "\x1A" + padding, {"\x1A" + padding}},
    };
    for (const LineCase& c : cases) {
        // The file is removed so each case starts without one, and "no file yet" shows that
        // appending creates it.
        std::filesystem::remove(PathOf("TYArchive.dat"));
        if (!c.content.empty())
            WriteBytes("TYArchive.dat", c.content);
        AppendToFileSynced(PathOf("TYArchive.dat"), "2|k|0||\r\n");
        EXPECT_EQ(ReadBytes("TYArchive.dat"), c.lines[0] + "2|k|0||\r\n") << c.name;
    }
}

// The readable end and its line ends are found block by block as the file is read: a mark far into a large file,
// or none at all, must give what a search of the whole text gives.
TEST_F(DataFileTest, ReadingFindsTheReadableTextAndItsLineEndsAcrossBlocks)
{
    std::string line = "40000|A|0.5|a note|\r\n";
    std::string large;
    while (large.size() < 700 * 1024)
        large += line;
    // npos stands for no mark, and the other values put the mark at the very start or deep inside
    // the roughly 700 KiB file.
    for (const std::size_t mark : {std::string::npos, std::size_t{0}, std::size_t{262143}, std::size_t{300001}}) {
        std::string bytes = large;
        if (mark != std::string::npos)
            bytes[mark] = '\x1A';
        WriteBytes("TYUSER.DAT", bytes);
        const FileContent content = ReadFileContent(PathOf("TYUSER.DAT"));
        // std::min turns npos into the full length, so with no mark the readable text is the whole
        // content.
        const std::string_view readable = std::string_view(bytes).substr(0, std::min(mark, bytes.size()));
        // Text keeps every byte, even those after the mark. Only ReadableText stops at it.
        EXPECT_EQ(content.Text(), bytes);
        EXPECT_EQ(content.ReadableText(), readable) << mark;
        // Every line here ends in CR LF, so the count of CRs before the mark is the expected count
        // of line ends.
        EXPECT_EQ(content.ReadableLineEnds(),
                  static_cast<std::size_t>(std::count(readable.begin(), readable.end(), '\r')))
            << mark;
    }
}
