/*
 * Does the arithmetic on animation values, which hold a number, point, size, rectangle, colour,
 * transform, path or list. interpolate blends two values of one kind and jumps from the first to
 * the second at the half where they cannot be matched. add and subtract combine a value with an
 * offset, and are built so that one undoes the other. componentValue and replacingComponent read
 * and write one part by a path such as "origin.x", giving nullopt when the path does not fit the
 * kind. No function keeps state or changes its arguments.
 */
#include "ui/CAAnimationValue.hpp"

#include <string>

#include "TransformDecomposition.hpp"

namespace ui {
namespace {

// The fraction is not clamped, so a timing curve that overshoots carries the value past its end:
// from 10 to 20 at 1.2 gives 22. The overloads below apply this to each number of their type.
CGFloat lerp(CGFloat a, CGFloat b, CGFloat f) { return a + (b - a) * f; }
CGPoint lerp(CGPoint a, CGPoint b, CGFloat f) { return {lerp(a.x, b.x, f), lerp(a.y, b.y, f)}; }
CGSize lerp(CGSize a, CGSize b, CGFloat f) {
    return {lerp(a.width, b.width, f), lerp(a.height, b.height, f)};
}
CGRect lerp(const CGRect& a, const CGRect& b, CGFloat f) {
    return {lerp(a.origin, b.origin, f), lerp(a.size, b.size, f)};
}
CGColor lerp(const CGColor& a, const CGColor& b, CGFloat f) {
    return {lerp(a.red, b.red, f), lerp(a.green, b.green, f), lerp(a.blue, b.blue, f),
            lerp(a.alpha, b.alpha, f)};
}

// Two paths blend only when they have the same number of elements and the same type at each place.
// Otherwise the result is nullopt and interpolate jumps between the whole paths.
std::optional<CGPath> lerp(const CGPath& a, const CGPath& b, CGFloat f) {
    const auto& ea = a.elements();
    const auto& eb = b.elements();
    if (ea.size() != eb.size()) return std::nullopt;
    CGMutablePath result;
    for (std::size_t i = 0; i < ea.size(); ++i) {
        if (ea[i].type != eb[i].type) return std::nullopt;
        std::array<CGPoint, 3> p{};
        // All three slots are blended whatever the element's type; the switch then reads just the
        // ones that type uses.
        for (std::size_t k = 0; k < 3; ++k) p[k] = lerp(ea[i].points[k], eb[i].points[k], f);
        switch (ea[i].type) {
            case CGPathElementType::moveToPoint:
                result.move(p[0]);
                break;
            case CGPathElementType::addLineToPoint:
                result.addLine(p[0]);
                break;
            case CGPathElementType::addQuadCurveToPoint:
                // An element stores its control points before its end point, while the path
                // methods take the end point first. Hence p[1], p[0] here and p[2], p[0], p[1] for
                // the cubic curve.
                result.addQuadCurve(p[1], p[0]);
                break;
            case CGPathElementType::addCurveToPoint:
                result.addCurve(p[2], p[0], p[1]);
                break;
            case CGPathElementType::closeSubpath:
                result.closeSubpath();
                break;
        }
    }
    return result;
}

template <typename T>
std::vector<T> lerpVector(const std::vector<T>& a, const std::vector<T>& b, CGFloat f) {
    // Lists of different lengths have no matching entries, so the whole list changes at the half;
    // at exactly 0.5 it is already b.
    if (a.size() != b.size()) return f < 0.5 ? a : b;
    std::vector<T> r(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) r[i] = lerp(a[i], b[i], f);
    return r;
}

// A missing colour animates as the other colour made transparent, as a nil colour fades.
CAAnimationValue filledIn(const CAAnimationValue& value, const CAAnimationValue& other) {
    if (hasValue(value)) return value;
    // Only a colour can stand in for a missing value. With any other kind the value stays empty,
    // and interpolate then sees two different kinds.
    if (auto* c = std::get_if<CGColor>(&other)) return c->copy(0);
    return value;
}

// substr cuts the count to the length there is, so a text shorter than the prefix compares unequal
// instead of reading past its end.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// "x" → 0 … "z" → 2; -1 for anything else.
int axisOf(std::string_view s) {
    if (s == "x") return 0;
    if (s == "y") return 1;
    if (s == "z") return 2;
    return -1;
}

// Splits the transform into scale, rotation and translation and returns the part the path names.
// An unknown name or axis, such as "scale.w", gives nullopt.
std::optional<CAAnimationValue> transformComponent(const CATransform3D& t, std::string_view path) {
    const TransformDecomposition d = TransformDecomposition::of(t);
    // The plain scale is the mean of the three axes: scales of 2, 2 and 1 read as 5 / 3, about
    // 1.67.
    if (path == "scale") return CAAnimationValue((d.scale[0] + d.scale[1] + d.scale[2]) / 3);
    if (startsWith(path, "scale.")) {
        int axis = axisOf(path.substr(6));
        if (axis < 0) return std::nullopt;
        return CAAnimationValue(d.scale[std::size_t(axis)]);
    }
    // A rotation without an axis is the one about z, the turn within the layer's plane.
    if (path == "rotation") return CAAnimationValue(d.rotation(2));
    if (startsWith(path, "rotation.")) {
        int axis = axisOf(path.substr(9));
        if (axis < 0) return std::nullopt;
        return CAAnimationValue(d.rotation(axis));
    }
    // The plain translation is a size of x and y; the z part can be read through "translation.z".
    if (path == "translation") return CAAnimationValue(CGSize{d.translation[0], d.translation[1]});
    if (startsWith(path, "translation.")) {
        int axis = axisOf(path.substr(12));
        if (axis < 0) return std::nullopt;
        return CAAnimationValue(d.translation[std::size_t(axis)]);
    }
    return std::nullopt;
}

// Splits the transform, overwrites the named part and builds the matrix again, so the other parts
// keep their values. A path or a kind of component that does not fit gives nullopt.
std::optional<CAAnimationValue> replacingTransformComponent(const CATransform3D& t, std::string_view path,
                                                            const CAAnimationValue& component) {
    TransformDecomposition d = TransformDecomposition::of(t);
    // This case comes before the number check because its component is a size. The z translation
    // stays as it was.
    if (path == "translation") {
        auto* size = std::get_if<CGSize>(&component);
        if (!size) return std::nullopt;
        d.translation[0] = size->width;
        d.translation[1] = size->height;
        return CAAnimationValue(d.recomposed());
    }
    auto* number = std::get_if<CGFloat>(&component);
    if (!number) return std::nullopt;
    if (path == "scale") {
        // All axes take the number, so reading "scale" back gives the same number as their mean.
        d.scale = {*number, *number, *number};
    } else if (startsWith(path, "scale.") && axisOf(path.substr(6)) >= 0) {
        // The condition above has ruled out -1, which as a std::size_t would be a huge index.
        d.scale[std::size_t(axisOf(path.substr(6)))] = *number;
    } else if (path == "rotation") {
        d.setRotation(2, *number);
    } else if (startsWith(path, "rotation.") && axisOf(path.substr(9)) >= 0) {
        d.setRotation(axisOf(path.substr(9)), *number);
    } else if (startsWith(path, "translation.") && axisOf(path.substr(12)) >= 0) {
        d.translation[std::size_t(axisOf(path.substr(12)))] = *number;
    } else {
        return std::nullopt;
    }
    return CAAnimationValue(d.recomposed());
}

}  // namespace

CAAnimationValue interpolate(const CAAnimationValue& fromValue, const CAAnimationValue& toValue, CGFloat f) {
    // Both fills read the original arguments. A missing colour on one side borrows from the other,
    // and two missing values stay empty.
    const CAAnimationValue from = filledIn(fromValue, toValue);
    const CAAnimationValue to = filledIn(toValue, fromValue);
    // Beyond this line both values hold the same kind, which the std::get in the visitor relies
    // on: it would throw on a mismatch.
    if (from.index() != to.index()) return f < 0.5 ? from : to;
    return std::visit(
        [&](const auto& a) -> CAAnimationValue {
            using T = std::decay_t<decltype(a)>;
            const T& b = std::get<T>(to);
            if constexpr (std::is_same_v<T, std::monostate>) {
                return a;
            } else if constexpr (std::is_same_v<T, CATransform3D>) {
                // The matrices are blended by their parts, not entry by entry. Halfway through a
                // turn of 180 degrees the entries 1 and -1 would average to 0 and the layer would
                // collapse.
                return TransformDecomposition::interpolate(TransformDecomposition::of(a),
                                                           TransformDecomposition::of(b), f)
                    .recomposed();
            } else if constexpr (std::is_same_v<T, CGPath>) {
                if (auto path = lerp(a, b, f)) return *path;
                return f < 0.5 ? a : b;
            } else if constexpr (std::is_same_v<T, std::vector<CGColor>> ||
                                 std::is_same_v<T, std::vector<CGFloat>>) {
                return lerpVector(a, b, f);
            } else {
                return lerp(a, b, f);
            }
        },
        from);
}

CAAnimationValue add(const CAAnimationValue& a, const CAAnimationValue& b) {
    // Values of different kinds cannot be summed, so the first comes back unchanged. The same
    // holds at the end for colours, paths and lists.
    if (a.index() != b.index()) return a;
    if (auto* x = std::get_if<CGFloat>(&a)) return *x + std::get<CGFloat>(b);
    if (auto* p = std::get_if<CGPoint>(&a)) return *p + std::get<CGPoint>(b);
    if (auto* s = std::get_if<CGSize>(&a)) {
        const CGSize& o = std::get<CGSize>(b);
        return CGSize{s->width + o.width, s->height + o.height};
    }
    if (auto* r = std::get_if<CGRect>(&a)) {
        const CGRect& o = std::get<CGRect>(b);
        return CGRect{r->origin.x + o.origin.x, r->origin.y + o.origin.y, r->size.width + o.size.width,
                      r->size.height + o.size.height};
    }
    // Transforms add by multiplication, with b applied first and a after it. subtract depends on
    // this order.
    if (auto* t = std::get_if<CATransform3D>(&a)) return CATransform3DConcat(std::get<CATransform3D>(b), *t);
    return a;
}

CAAnimationValue subtract(const CAAnimationValue& a, const CAAnimationValue& b) {
    if (a.index() != b.index()) return a;
    if (auto* x = std::get_if<CGFloat>(&a)) return *x - std::get<CGFloat>(b);
    if (auto* p = std::get_if<CGPoint>(&a)) return *p - std::get<CGPoint>(b);
    if (auto* s = std::get_if<CGSize>(&a)) {
        const CGSize& o = std::get<CGSize>(b);
        return CGSize{s->width - o.width, s->height - o.height};
    }
    if (auto* r = std::get_if<CGRect>(&a)) {
        const CGRect& o = std::get<CGRect>(b);
        return CGRect{r->origin.x - o.origin.x, r->origin.y - o.origin.y, r->size.width - o.size.width,
                      r->size.height - o.size.height};
    }
    // Puts the inverse of b in front of a. Adding b again gives b · b⁻¹ · a = a, as long as b can
    // be inverted, so an animation with a to and a by value ends at its to value.
    if (auto* t = std::get_if<CATransform3D>(&a))
        return CATransform3DConcat(CATransform3DInvert(std::get<CATransform3D>(b)), *t);
    return a;
}

// Takes one name off the path and looks it up in the value. For a rectangle the remainder goes
// through this function again: "size.width" first picks the size, then its width, while "size"
// leaves an empty remainder that returns the whole size.
std::optional<CAAnimationValue> componentValue(const CAAnimationValue& value, std::string_view path) {
    if (path.empty()) return value;
    const auto dot = path.find('.');
    const std::string_view head = path.substr(0, dot);
    const std::string_view rest = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    if (auto* p = std::get_if<CGPoint>(&value)) {
        // The parts of a point or size are plain numbers, so a longer path such as "x.y" finds
        // nothing.
        if (!rest.empty()) return std::nullopt;
        if (head == "x") return CAAnimationValue(p->x);
        if (head == "y") return CAAnimationValue(p->y);
    } else if (auto* s = std::get_if<CGSize>(&value)) {
        if (!rest.empty()) return std::nullopt;
        if (head == "width") return CAAnimationValue(s->width);
        if (head == "height") return CAAnimationValue(s->height);
    } else if (auto* r = std::get_if<CGRect>(&value)) {
        if (head == "origin") return componentValue(r->origin, rest);
        if (head == "size") return componentValue(r->size, rest);
    } else if (auto* t = std::get_if<CATransform3D>(&value)) {
        // The whole path is passed on, not just its head, because the transform helper reads names
        // such as "rotation.z" itself.
        return transformComponent(*t, path);
    }
    return std::nullopt;
}

std::optional<CAAnimationValue> replacingComponent(const CAAnimationValue& value, std::string_view path,
                                                   const CAAnimationValue& component) {
    // An empty path replaces the whole value, but only with one of the same kind. The rectangle
    // case below counts on this: what comes back for a point is a point, so its std::get cannot
    // throw.
    if (path.empty()) return value.index() == component.index() ? std::optional(component) : std::nullopt;
    const auto dot = path.find('.');
    const std::string_view head = path.substr(0, dot);
    const std::string_view rest = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    // Null unless the component is a number. Points and sizes need one for their parts; rectangles
    // also accept a whole point or size, so the check is left to each case.
    auto* number = std::get_if<CGFloat>(&component);
    if (auto* p = std::get_if<CGPoint>(&value)) {
        if (!number || !rest.empty()) return std::nullopt;
        CGPoint r = *p;
        if (head == "x")
            r.x = *number;
        else if (head == "y")
            r.y = *number;
        else
            return std::nullopt;
        return CAAnimationValue(r);
    }
    if (auto* s = std::get_if<CGSize>(&value)) {
        if (!number || !rest.empty()) return std::nullopt;
        CGSize r = *s;
        if (head == "width")
            r.width = *number;
        else if (head == "height")
            r.height = *number;
        else
            return std::nullopt;
        return CAAnimationValue(r);
    }
    if (auto* rect = std::get_if<CGRect>(&value)) {
        CGRect r = *rect;
        if (head == "origin") {
            auto origin = replacingComponent(r.origin, rest, component);
            if (!origin) return std::nullopt;
            r.origin = std::get<CGPoint>(*origin);
        } else if (head == "size") {
            auto size = replacingComponent(r.size, rest, component);
            if (!size) return std::nullopt;
            r.size = std::get<CGSize>(*size);
        } else {
            return std::nullopt;
        }
        return CAAnimationValue(r);
    }
    if (auto* t = std::get_if<CATransform3D>(&value)) return replacingTransformComponent(*t, path, component);
    return std::nullopt;
}

}  // namespace ui
