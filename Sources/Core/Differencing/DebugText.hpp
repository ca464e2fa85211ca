#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace differencing::detail {

// Appends `text` split at every line feed, empty pieces dropped, each piece on a line of its
// own indented by `indent` spaces; lines are joined by single line feeds.
void appendIndentedLines(std::string& out, std::string_view text, std::size_t indent);

// "[" followed by the entries joined by ",\n" and re-indented by eight spaces, then a line of
// four spaces and "]": how the differencing records print a list field.
std::string listBlock(const std::vector<std::string>& entries);

}  // namespace differencing::detail
