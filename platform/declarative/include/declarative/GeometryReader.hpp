#pragma once

#include <functional>

#include "declarative/View.hpp"

namespace declarative {

enum class CoordinateSpace { local, global };

// The size and place of a view, as a geometry reader or `onGeometryChange` sees it.
class GeometryProxy {
public:
    GeometryProxy() = default;
    GeometryProxy(CGSize size, CGRect globalFrame, EdgeInsets safeAreaInsets)
        : size_(size), global_(globalFrame), safeArea_(safeAreaInsets) {}
    CGSize size() const { return size_; }
    CGRect frame(CoordinateSpace space) const {
        return space == CoordinateSpace::global ? global_ : CGRect{{0, 0}, size_};
    }
    EdgeInsets safeAreaInsets() const { return safeArea_; }

private:
    CGSize size_;
    CGRect global_;
    EdgeInsets safeArea_;
};

// Takes all the space offered and builds its content for that size (top-leading aligned).
View GeometryReader(std::function<View(const GeometryProxy&)> content);

}  // namespace declarative
