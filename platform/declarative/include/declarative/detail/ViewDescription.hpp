#pragma once

#include <memory>
#include <typeindex>

namespace declarative::detail {

class Element;

// What a view value describes: one kind of view with its settings. Immutable once made and
// shared between copies of the value. The runtime keeps an `Element` per description at each
// place in the tree and hands it each new description of the same kind, so what is on screen
// is patched, not rebuilt.
class ViewDescription {
public:
    virtual ~ViewDescription() = default;
    // The kind of view: part of its structural identity (a different kind at the same place
    // is a different view).
    virtual std::type_index kind() const = 0;
    // A new runtime element for this kind (updated with this description right after).
    virtual std::shared_ptr<Element> makeElement() const = 0;
};

}  // namespace declarative::detail
