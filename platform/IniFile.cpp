#include "platform/IniFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "platform/AsciiText.h"
#include "platform/DataFile.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "platform/TimeText.h"

namespace {

constexpr size_t kMaxValueLength = 2047;

// The file's content, or nothing when it does not exist. Any other failure to read throws, so that a write never
// replaces a file whose settings it could not see.
std::optional<std::string> ReadWholeFile(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        throw EInOutError("Unable to read " + path, std::strerror(errno));
    }
    std::string content;
    char buffer[8192];
    for (;;) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            close(fd);
            throw EInOutError("Unable to read " + path, std::strerror(error));
        }
        if (count == 0)
            break;
        content.append(buffer, static_cast<size_t>(count));
    }
    close(fd);
    return content;
}

// The file as lines, each kept exactly as written apart from its line end.
struct IniLines
{
    std::vector<std::string> lines;
    std::string lineEnd = "\n";
};

IniLines SplitLines(const std::string& content)
{
    IniLines result;
    if (content.find("\r\n") != std::string::npos)
        result.lineEnd = "\r\n";
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        std::string line = content.substr(start, end - start);
        // Every carriage return at a line's end goes, not just one: a write may give the file other line ends,
        // and "Key=40\r\r" must read as 40 before and after it.
        while (!line.empty() && line.back() == '\r')
            line.pop_back();
        result.lines.push_back(std::move(line));
        start = end + 1;
    }
    return result;
}

// The name of a "[Section]" line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line)
{
    line = TrimBlanks(line);
    if (line.size() < 2 || line.front() != '[')
        return std::nullopt;
    const size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return TrimBlanks(line.substr(1, close - 1));
}

bool IsComment(std::string_view line)
{
    line = TrimBlanks(line);
    return !line.empty() && (line.front() == ';' || line.front() == '#');
}

// The key of a "Key=Value" line, or nothing.
std::optional<std::string_view> KeyName(std::string_view line)
{
    if (IsComment(line) || SectionName(line))
        return std::nullopt;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return TrimBlanks(line.substr(0, equals));
}

// Where a key stands: the index of its line, or of the last line of its section when the key is missing.
struct KeyPosition
{
    std::optional<size_t> keyLine;
    std::optional<size_t> sectionEnd;
};

KeyPosition Find(const std::vector<std::string>& lines, const std::string& section, const std::string& key)
{
    KeyPosition position;
    bool inSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = SectionName(lines[i])) {
            inSection = EqualIgnoringCase(*name, TrimBlanks(section));
            if (inSection && !position.sectionEnd)
                position.sectionEnd = i;
            continue;
        }
        if (!inSection)
            continue;
        if (!TrimBlanks(lines[i]).empty() && (!position.sectionEnd || *position.sectionEnd < i))
            position.sectionEnd = i;
        const auto name = KeyName(lines[i]);
        if (name && EqualIgnoringCase(*name, TrimBlanks(key))) {
            position.keyLine = i;
            return position;
        }
    }
    return position;
}

// A value is one line of the file: line breaks in it would make new keys.
std::string OnOneLine(std::string value)
{
    for (char& c : value)
        if (c == '\r' || c == '\n')
            c = ' ';
    return value;
}

} // namespace

TIniFile::TIniFile(std::string path) : path_(std::move(path)) {}

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const
{
    std::optional<std::string> content;
    try {
        content = ReadWholeFile(path_);
    } catch (const EInOutError&) {
        return def;
    }
    if (!content)
        return def;
    const IniLines file = SplitLines(*content);
    const KeyPosition position = Find(file.lines, section, key);
    if (!position.keyLine)
        return def;
    const std::string& line = file.lines[*position.keyLine];
    const std::string_view value = TrimBlanks(std::string_view(line).substr(line.find('=') + 1));
    return std::string(value.substr(0, kMaxValueLength));
}

int32_t TIniFile::ReadInteger(const std::string& section, const std::string& key, int32_t def) const
{
    int32_t value = def;
    if (!TryStrToInt(ReadString(section, key, {}), value))
        return def;
    return value;
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

TDateTime TIniFile::ReadDate(const std::string& section, const std::string& key, TDateTime def) const
{
    const std::string text = ReadString(section, key, {});
    TDateTime value = def;
    if (text.empty() || !TryStrToDate(text, value))
        return def;
    return value;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    try {
        const std::optional<std::string> content = held_ ? held_ : ReadWholeFile(path_);
        if (holding_ && !held_)
            fileBeforeHeld_ = content;
        IniLines file = content ? SplitLines(*content) : IniLines{};
        const std::string entry = key + "=" + OnOneLine(value);
        const KeyPosition position = Find(file.lines, section, key);
        if (position.keyLine) {
            file.lines[*position.keyLine] = entry;
        } else if (position.sectionEnd) {
            file.lines.insert(file.lines.begin() + static_cast<std::ptrdiff_t>(*position.sectionEnd) + 1, entry);
        } else {
            if (!file.lines.empty() && !TrimBlanks(file.lines.back()).empty())
                file.lines.emplace_back();
            file.lines.push_back("[" + section + "]");
            file.lines.push_back(entry);
        }
        std::string text;
        for (const std::string& line : file.lines)
            text += line + file.lineEnd;
        if (holding_)
            held_ = std::move(text);
        else
            WriteFileAtomically(path_, text);
    } catch (const EInOutError& error) {
        throw EInOutError("Unable to write to " + path_, error.Cause());
    }
}

void TIniFile::HoldWrites()
{
    holding_ = true;
}

void TIniFile::CommitWrites()
{
    holding_ = false;
    if (!held_)
        return;
    const std::string text = std::move(*held_);
    held_.reset();
    const std::optional<std::string> before = std::move(fileBeforeHeld_);
    fileBeforeHeld_.reset();
    // Values that are all as the file has them already cost no write, and leave the file as it is.
    if (before && *before == text)
        return;
    try {
        WriteFileAtomically(path_, text);
    } catch (const EInOutError& error) {
        throw EInOutError("Unable to write to " + path_, error.Cause());
    }
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int32_t value)
{
    WriteString(section, key, IntToStr(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

void TIniFile::WriteDate(const std::string& section, const std::string& key, TDateTime value)
{
    WriteString(section, key, DateToStr(value));
}
