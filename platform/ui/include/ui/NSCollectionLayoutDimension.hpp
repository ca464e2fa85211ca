#pragma once

#include "ui/CGFloat.hpp"
#include "ui/CGSize.hpp"

namespace ui {

// One side of a compositional layout element's size: a fraction of its container's width or
// height, a fixed number of points, or an estimate that the element's view later replaces with
// the size it fits in (self-sizing).
class NSCollectionLayoutDimension {
public:
    enum class Kind { fractionalWidth, fractionalHeight, absolute, estimated };

    static constexpr NSCollectionLayoutDimension fractionalWidth(CGFloat fraction) {
        return {Kind::fractionalWidth, fraction};
    }
    static constexpr NSCollectionLayoutDimension fractionalHeight(CGFloat fraction) {
        return {Kind::fractionalHeight, fraction};
    }
    static constexpr NSCollectionLayoutDimension absolute(CGFloat points) { return {Kind::absolute, points}; }
    static constexpr NSCollectionLayoutDimension estimated(CGFloat points) {
        return {Kind::estimated, points};
    }

    constexpr Kind kind() const { return kind_; }
    // The fraction, or the points of an absolute or estimated dimension.
    constexpr CGFloat dimension() const { return dimension_; }
    constexpr bool isFractionalWidth() const { return kind_ == Kind::fractionalWidth; }
    constexpr bool isFractionalHeight() const { return kind_ == Kind::fractionalHeight; }
    constexpr bool isAbsolute() const { return kind_ == Kind::absolute; }
    constexpr bool isEstimated() const { return kind_ == Kind::estimated; }

    // The points this dimension stands for inside a container of `container` size. Negative or
    // non-finite results (a bad fraction or estimate) become 0, so nothing lays out backwards.
    CGFloat resolved(CGSize container) const;

    friend constexpr bool operator==(NSCollectionLayoutDimension, NSCollectionLayoutDimension) = default;

private:
    constexpr NSCollectionLayoutDimension(Kind kind, CGFloat dimension)
        : kind_(kind), dimension_(dimension) {}

    Kind kind_;
    CGFloat dimension_;
};

}  // namespace ui
