#pragma once

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "ui/CATransform3D.hpp"
#include "ui/CGColor.hpp"
#include "ui/CGFloat.hpp"
#include "ui/CGPath.hpp"
#include "ui/CGPoint.hpp"
#include "ui/CGRect.hpp"
#include "ui/CGSize.hpp"

namespace ui {

// What an animatable property holds, and so what an animation's from, to and key-frame values
// are: the platform's boxed values, as one closed set. `std::monostate` is "no value" (nil).
using CAAnimationValue = std::variant<std::monostate, CGFloat, CGPoint, CGSize, CGRect, CATransform3D,
                                      CGColor, CGPath, std::vector<CGColor>, std::vector<CGFloat>>;

inline bool hasValue(const CAAnimationValue& value) { return !std::holds_alternative<std::monostate>(value); }

// The value `fraction` of the way from `from` to `to` (fractions outside 0…1 extrapolate, as
// springs overshoot). Transforms interpolate their decomposed translation, scale and rotation;
// paths with the same elements interpolate point by point; other mismatches snap at half way.
CAAnimationValue interpolate(const CAAnimationValue& from, const CAAnimationValue& to, CGFloat fraction);
// `a + b`, for by-values and additive animations; `a` when they cannot be added.
CAAnimationValue add(const CAAnimationValue& a, const CAAnimationValue& b);
// `a - b` (the inverse of add), for by-values given with a to-value.
CAAnimationValue subtract(const CAAnimationValue& a, const CAAnimationValue& b);

// A part of a value named by the rest of a key path: "x"/"y" of a point, "width"/"height" of a
// size, "origin"/"size"(.…) of a rectangle, and of a transform "scale"(.x/.y/.z), "rotation"
// (.x/.y/.z, z when bare), "translation"(.x/.y/.z). Nothing when the path names no part.
std::optional<CAAnimationValue> componentValue(const CAAnimationValue& value, std::string_view path);
// The value with that part replaced; nothing when the path or the part's type does not fit.
std::optional<CAAnimationValue> replacingComponent(const CAAnimationValue& value, std::string_view path,
                                                   const CAAnimationValue& component);

}  // namespace ui
