#pragma once
// Cutting a data file line into its fields at a separator.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Fields are the texts before each separator; text after the last separator is dropped.
void SplitFields(std::string_view text, char separator, std::vector<std::string>& fields);

// The first fields.size() fields, as views into the text, and in `rest` the text after them (further fields, or
// the text after the last separator). Returns how many fields the text has, at most fields.size().
std::size_t SplitFields(std::string_view text, char separator, std::span<std::string_view> fields,
                        std::string_view& rest);
