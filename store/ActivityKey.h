#pragma once
// An activity key as the day records hold it. Every record of an activity carries the same key, so its text is
// kept once and the records point at it: a million records of two hundred activities hold two hundred texts.
// It reads like the text it stands for and compares exactly, as keys do.
#include <ostream>
#include <string>
#include <string_view>

// A cheap hash of a key's bytes: keys are short texts, so a few multiplications over 8-byte words do.
std::size_t HashKeyText(std::string_view text);

class TActivityKey
{
public:
    TActivityKey();
    TActivityKey(std::string_view text);
    TActivityKey(const std::string& text) : TActivityKey(std::string_view(text)) {}
    TActivityKey(const char* text) : TActivityKey(std::string_view(text)) {}

    const std::string& str() const { return *text_; }
    operator const std::string&() const { return *text_; }
    operator std::string_view() const { return *text_; }
    const char* c_str() const { return text_->c_str(); }
    const char* data() const { return text_->data(); }
    std::size_t size() const { return text_->size(); }
    bool empty() const { return text_->empty(); }

    // Equal texts share one copy, so keys compare by where their text lies.
    friend bool operator==(const TActivityKey& a, const TActivityKey& b) { return a.text_ == b.text_; }
    friend bool operator==(const TActivityKey& a, const std::string& b) { return *a.text_ == b; }
    friend bool operator==(const TActivityKey& a, std::string_view b) { return *a.text_ == b; }
    friend bool operator==(const TActivityKey& a, const char* b) { return *a.text_ == b; }
    friend std::string operator+(std::string a, const TActivityKey& b) { return a += *b.text_; }
    friend std::string operator+(const TActivityKey& a, std::string_view b) { return *a.text_ + std::string(b); }
    friend std::ostream& operator<<(std::ostream& out, const TActivityKey& key) { return out << *key.text_; }

private:
    const std::string* text_;
};

// The form every activity key is kept in: its ASCII letters upper-cased. The catalogue loader and a new activity
// both make keys through this, so a new activity's day records still find it after a restart.
std::string ActivityKeyText(std::string text);
