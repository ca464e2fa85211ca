#pragma once

#include <string>
#include <vector>

#include "declarative/View.hpp"

namespace declarative {

// Rows in a scrolling column; each child (or each element of a ForEach) is a row, each
// Section a group of rows under its header. In the inset-grouped style sections are rounded
// cards with separators between rows.
View List(std::vector<View> rows);
View Section(View header, std::vector<View> rows);
View Section(std::string header, std::vector<View> rows);
View Section(std::vector<View> rows);

}  // namespace declarative
