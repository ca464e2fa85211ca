#pragma once

#include <string>
#include <typeinfo>

namespace zova {

// A type's name as the system writes it: without namespaces, generic arguments included
// ("CollectionViewContainerCellBase<AccountFieldView>"). Reuse identifiers and interface-file
// names are made from it.
std::string typeDescription(const std::type_info& type);

template <class T>
std::string typeDescription() {
    return typeDescription(typeid(T));
}

}  // namespace zova
