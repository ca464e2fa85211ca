#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/CGFloat.hpp"
#include "ui/UITraitCollection.hpp"

namespace ui {

// A height a sheet rests at: medium (half the largest), large (the largest), or a custom
// height measured from the bottom safe-area edge up.
class UISheetPresentationControllerDetent {
public:
    struct Identifier {
        std::string rawValue;
        static Identifier medium() { return {"medium"}; }
        static Identifier large() { return {"large"}; }
        friend bool operator==(const Identifier&, const Identifier&) = default;
    };
    struct ResolutionContext {
        CGFloat maximumDetentValue = 0;
        UITraitCollection traitCollection;
    };
    // Nothing: the detent does not apply now.
    using Resolver = std::function<std::optional<CGFloat>(const ResolutionContext&)>;

    static UISheetPresentationControllerDetent medium();
    static UISheetPresentationControllerDetent large();
    static UISheetPresentationControllerDetent custom(Identifier identifier, Resolver resolver);
    // With an identifier of its own, unique in the process.
    static UISheetPresentationControllerDetent custom(Resolver resolver);

    const Identifier& identifier() const { return identifier_; }
    // The height for this context, kept within 0 … maximumDetentValue.
    std::optional<CGFloat> resolvedValue(const ResolutionContext& context) const;

private:
    UISheetPresentationControllerDetent(Identifier identifier, Resolver resolver);
    Identifier identifier_;
    Resolver resolver_;
};

}  // namespace ui
