/*
 * Describes a sheet height as an identifier plus a function that computes the height from the
 * space available. The sheet calls resolvedValue() with the current context whenever it needs a
 * height, so a detent stores no size and adapts to its container.
 */
#include "ui/UISheetPresentationControllerDetent.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace ui {

UISheetPresentationControllerDetent::UISheetPresentationControllerDetent(Identifier identifier,
                                                                         Resolver resolver)
    : identifier_(std::move(identifier)), resolver_(std::move(resolver)) {}

// Half the maximum, rounded to whole points: 701 gives 351.
UISheetPresentationControllerDetent UISheetPresentationControllerDetent::medium() {
    return {Identifier::medium(), [](const ResolutionContext& context) -> std::optional<CGFloat> {
                return std::round(context.maximumDetentValue / 2);
            }};
}

UISheetPresentationControllerDetent UISheetPresentationControllerDetent::large() {
    return {Identifier::large(), [](const ResolutionContext& context) -> std::optional<CGFloat> {
                return context.maximumDetentValue;
            }};
}

UISheetPresentationControllerDetent UISheetPresentationControllerDetent::custom(Identifier identifier,
                                                                                Resolver resolver) {
    return {std::move(identifier), std::move(resolver)};
}

// Makes up an identifier from a counter shared by the whole program, \"custom.1\", then
// \"custom.2\". Two detents made from the same resolver therefore differ, and selecting one later
// needs the identifier of that very object. The counter is atomic, so concurrent calls do not get
// the same number.
UISheetPresentationControllerDetent UISheetPresentationControllerDetent::custom(Resolver resolver) {
    static std::atomic<unsigned> next{1};
    return {Identifier{"custom." + std::to_string(next++)}, std::move(resolver)};
}

// No value means the detent does not apply in this context; a missing resolver counts as that too.
std::optional<CGFloat> UISheetPresentationControllerDetent::resolvedValue(
    const ResolutionContext& context) const {
    if (!resolver_) return std::nullopt;
    auto value = resolver_(context);
    // Infinity and NaN are turned away before the clamp, since NaN would pass through it and upset
    // the sorting of detents.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    // With a maximum of 700, 900 becomes 700 and -5 becomes 0. The inner max keeps the upper bound
    // from falling below the lower one, which std::clamp does not allow.
    return std::clamp(*value, CGFloat(0), std::max(CGFloat(0), context.maximumDetentValue));
}

}  // namespace ui
