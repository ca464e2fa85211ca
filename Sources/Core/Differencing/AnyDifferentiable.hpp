#pragma once

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Core/Differencing/AnyDifferentiableBox.hpp"
#include "Core/Differencing/DifferentiableBox.hpp"

namespace differencing {

// A differentiable value of any type, so values of different types can stand in one
// differenced list. The same identity means equal identifiers of the same type; content
// equality also needs the same wrapped type. Wrapping an `AnyDifferentiable` again reuses its
// box, so wrappers never nest. The box is immutable, so copies share it.
class AnyDifferentiable {
public:
    template <class Base>
    requires(Differentiable<std::decay_t<Base>> &&
             !std::same_as<std::decay_t<Base>, AnyDifferentiable>) explicit AnyDifferentiable(Base&& base)
        : box(std::make_shared<const DifferentiableBox<std::decay_t<Base>>>(std::forward<Base>(base))) {}

    std::shared_ptr<const AnyDifferentiableBox> box;

    std::any base() const { return box->base(); }
    // The wrapped value when it is a `T`, otherwise null.
    template <class T>
    const T* baseAs() const {
        const auto* typed = dynamic_cast<const DifferentiableBox<T>*>(box.get());
        return typed ? &typed->baseComponent : nullptr;
    }
    const AnyHashable& differenceIdentifier() const { return box->differenceIdentifier(); }
    bool isContentEqual(const AnyDifferentiable& other) const { return box->isContentEqual(*other.box); }

    // "AnyDifferentiable(3)"
    std::string debugDescription() const { return "AnyDifferentiable(" + box->baseDebugDescription() + ")"; }
};

}  // namespace differencing
