#pragma once
// A day record's note. Most records have none, so an empty note is a null pointer and costs the record nothing
// beyond it; a note that has text keeps it on its own. It reads like the text it holds.
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

class TNoteText
{
public:
    TNoteText() = default;
    TNoteText(std::string_view text);
    TNoteText(const std::string& text) : TNoteText(std::string_view(text)) {}
    TNoteText(const char* text) : TNoteText(std::string_view(text)) {}
    TNoteText(const TNoteText& other) : TNoteText(other.str()) {}
    TNoteText(TNoteText&& other) noexcept = default;
    TNoteText& operator=(const TNoteText& other);
    TNoteText& operator=(TNoteText&& other) noexcept = default;
    ~TNoteText() = default;

    const std::string& str() const;
    operator const std::string&() const { return str(); }
    // Never a null view, so that it can be copied from as it is.
    operator std::string_view() const { return text_ ? std::string_view(*text_) : std::string_view(""); }
    const char* c_str() const { return str().c_str(); }
    const char* data() const { return str().data(); }
    std::size_t size() const { return text_ ? text_->size() : 0; }
    bool empty() const { return !text_; }

    friend bool operator==(const TNoteText& a, const TNoteText& b) { return a.str() == b.str(); }
    friend bool operator==(const TNoteText& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const TNoteText& a, std::string_view b) { return a.str() == b; }
    friend bool operator==(const TNoteText& a, const char* b) { return a.str() == b; }
    friend std::string operator+(std::string a, const TNoteText& b) { return a += b.str(); }
    friend std::string operator+(const char* a, const TNoteText& b) { return a + b.str(); }
    friend std::ostream& operator<<(std::ostream& out, const TNoteText& note) { return out << note.str(); }

private:
    std::unique_ptr<std::string> text_;
};
