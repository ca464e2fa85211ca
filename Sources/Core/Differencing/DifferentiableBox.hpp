#pragma once

#include <any>
#include <string>
#include <utility>

#include "Core/Differencing/AnyDifferentiableBox.hpp"
#include "Core/Differencing/Differentiable.hpp"
#include "Core/Differencing/TextualDescription.hpp"

namespace differencing {

// Holds one differentiable value of a known type for `AnyDifferentiable`. The value never
// changes, so its identifier is wrapped once, when the box is made.
template <Differentiable Base>
class DifferentiableBox final : public AnyDifferentiableBox {
public:
    explicit DifferentiableBox(Base base)
        : baseComponent(std::move(base)), identifier_(differenceIdentifierOf(baseComponent)) {}

    const Base baseComponent;

    std::any base() const override { return baseComponent; }
    const AnyHashable& differenceIdentifier() const override { return identifier_; }
    bool isContentEqual(const AnyDifferentiableBox& other) const override {
        const auto* typed = dynamic_cast<const DifferentiableBox*>(&other);
        return typed != nullptr && contentEquals(baseComponent, typed->baseComponent);
    }
    std::string baseDebugDescription() const override { return reflectingDescription(baseComponent); }

private:
    AnyHashable identifier_;
};

}  // namespace differencing
