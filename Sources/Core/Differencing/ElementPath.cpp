/*
 * Formats a path as one line of text, element first, then section.
 */
#include "Core/Differencing/ElementPath.hpp"

namespace differencing {

std::string ElementPath::debugDescription() const {
    return "[element: " + std::to_string(element) + ", section: " + std::to_string(section) + "]";
}

}  // namespace differencing
