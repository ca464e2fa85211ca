#pragma once

#include <string>

#include "foundation/IndexPath.hpp"

namespace zova {

// An index path as the platform describes it: its indices in brackets, section first
// ("[1, 4]").
std::string indexPathDescription(const foundation::IndexPath& indexPath);

}  // namespace zova
