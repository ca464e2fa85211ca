#pragma once

#include <any>
#include <string>

#include "Core/Differencing/AnyHashable.hpp"

namespace differencing {

// What `AnyDifferentiable` needs of the value it wraps, whatever its type.
class AnyDifferentiableBox {
public:
    virtual ~AnyDifferentiableBox() = default;

    // The wrapped value, untyped.
    virtual std::any base() const = 0;
    virtual const AnyHashable& differenceIdentifier() const = 0;
    // False unless `other` wraps a value of this box's type that is content-equal.
    virtual bool isContentEqual(const AnyDifferentiableBox& other) const = 0;
    // The reflecting (debug) text of the wrapped value.
    virtual std::string baseDebugDescription() const = 0;
};

}  // namespace differencing
