/*
 * Formats index paths for the data sources' fatal error messages; [1, 4] is section 1, item 4.
 */
#include "Core/DiffableDataSources/Internal/IndexPathDescription.hpp"

namespace zova {

std::string indexPathDescription(const foundation::IndexPath& indexPath) {
    return "[" + std::to_string(indexPath.section) + ", " + std::to_string(indexPath.item) + "]";
}

}  // namespace zova
