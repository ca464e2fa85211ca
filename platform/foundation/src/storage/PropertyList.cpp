/*
 * Looks up a key in a dictionary value; a non-dictionary or an absent key gives nullopt, a hit a
 * copy.
 */
#include "foundation/PropertyList.hpp"

namespace foundation {

std::optional<PropertyList> PropertyList::operator[](std::string_view key) const {
    const Dictionary* dictionary = dictionaryIf();
    if (dictionary == nullptr) return std::nullopt;
    auto found = dictionary->find(key);
    if (found == dictionary->end()) return std::nullopt;
    return found->second;
}

}  // namespace foundation
