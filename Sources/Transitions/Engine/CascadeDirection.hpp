#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "ui/CGPoint.hpp"

namespace ui {
class UIView;
}

namespace zova {

// The spatial order in which a cascade staggers a view's subviews. Frames and centres are in
// the coordinate space of the view whose subviews are ordered.
class CascadeDirection {
public:
    enum class Kind {
        radial,         // by distance of each subview's centre from `center`, nearest first
        inverseRadial,  // by that distance, farthest first
        topToBottom,    // by minimum y, smallest first
        bottomToTop,    // by maximum y, largest first; equal: by maximum x, largest first
        leftToRight,    // by minimum x, smallest first
        rightToLeft,    // by maximum x, largest first
    };

    static CascadeDirection radial(ui::CGPoint center) { return {Kind::radial, center}; }
    static CascadeDirection inverseRadial(ui::CGPoint center) { return {Kind::inverseRadial, center}; }
    static CascadeDirection topToBottom() { return {Kind::topToBottom}; }
    static CascadeDirection bottomToTop() { return {Kind::bottomToTop}; }
    static CascadeDirection leftToRight() { return {Kind::leftToRight}; }
    static CascadeDirection rightToLeft() { return {Kind::rightToLeft}; }
    // Follow the current locale's language: right to left for a right-to-left language,
    // otherwise (also without a language code) left to right.
    static CascadeDirection leadingToTrailing();
    static CascadeDirection trailingToLeading();

    // "topToBottom", "bottomToTop", "leftToRight", "rightToLeft", "leadingToTrailing" and
    // "trailingToLeading"; any other text (the radial kinds have no name) gives none.
    static std::optional<CascadeDirection> named(std::string_view name);

    Kind kind() const { return kind_; }
    // The centre of the radial kinds; the origin for the others.
    ui::CGPoint center() const { return center_; }

    // The subviews in cascade order. The sort is stable: subviews that compare equal keep
    // their order.
    std::vector<std::shared_ptr<ui::UIView>> sorted(std::vector<std::shared_ptr<ui::UIView>> views) const;

    friend bool operator==(const CascadeDirection&, const CascadeDirection&) = default;

private:
    CascadeDirection(Kind kind, ui::CGPoint center = {}) : kind_(kind), center_(center) {}

    Kind kind_;
    ui::CGPoint center_;
};

// Whether the current locale's language is written right to left (no language code: no).
bool currentLanguageIsRightToLeft();

}  // namespace zova
