#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Transitions/Engine/CascadeDirection.hpp"

namespace zova {

class ExprNode;

// The whole-screen animations of a transition: push, pull, cover, uncover, slide, zoom-and-slide,
// page in and page out (each in a direction), fade, zoom, zoom out, a pair chosen by the direction
// of travel, an automatic choice, or none. A value type.
class HeroDefaultAnimationType {
public:
    enum class Kind {
        push,
        pull,
        cover,
        uncover,
        slide,
        zoomSlide,
        pageIn,
        pageOut,
        selectBy,
        automatic,
        fade,
        zoom,
        zoomOut,
        none
    };
    enum class Direction { left, right, up, down };
    // How automatic animations choose their direction.
    enum class Strategy { forceLeftToRight, forceRightToLeft, userInterface };

    // Follow the current locale's language (right to left: `leading` is `right`).
    static Direction leading();
    static Direction trailing();
    static Direction opposite(Direction direction);

    static HeroDefaultAnimationType push(Direction d) { return {Kind::push, d}; }
    static HeroDefaultAnimationType pull(Direction d) { return {Kind::pull, d}; }
    static HeroDefaultAnimationType cover(Direction d) { return {Kind::cover, d}; }
    static HeroDefaultAnimationType uncover(Direction d) { return {Kind::uncover, d}; }
    static HeroDefaultAnimationType slide(Direction d) { return {Kind::slide, d}; }
    static HeroDefaultAnimationType zoomSlide(Direction d) { return {Kind::zoomSlide, d}; }
    static HeroDefaultAnimationType pageIn(Direction d) { return {Kind::pageIn, d}; }
    static HeroDefaultAnimationType pageOut(Direction d) { return {Kind::pageOut, d}; }
    static HeroDefaultAnimationType selectBy(HeroDefaultAnimationType presenting,
                                             HeroDefaultAnimationType dismissing);
    static HeroDefaultAnimationType automatic() { return {Kind::automatic}; }
    static HeroDefaultAnimationType fade() { return {Kind::fade}; }
    static HeroDefaultAnimationType zoom() { return {Kind::zoom}; }
    static HeroDefaultAnimationType zoomOut() { return {Kind::zoomOut}; }
    static HeroDefaultAnimationType none() { return {Kind::none}; }
    // `selectBy` with `presenting` one way and its opposite the other.
    static HeroDefaultAnimationType autoReverse(const HeroDefaultAnimationType& presenting);

    HeroDefaultAnimationType() = default;

    Kind kind() const { return kind_; }
    // The direction of the directional kinds.
    Direction direction() const { return direction_; }
    bool hasDirection() const { return kind_ <= Kind::pageOut; }
    // The members of `selectBy` (none for the other kinds).
    const HeroDefaultAnimationType* presenting() const { return presenting_.get(); }
    const HeroDefaultAnimationType* dismissing() const { return dismissing_.get(); }
    // The animation that plays this one backwards.
    HeroDefaultAnimationType opposite() const;
    // ".fade", ".push(.left)", ".selectBy(.push(.left),.pull(.right))"; ".auto" for automatic.
    std::string label() const;

    // The text form ("push(left)", "selectBy(zoom, zoomOut)"); none for an unknown name, a
    // missing argument or an unknown direction. Names match exactly.
    static std::optional<HeroDefaultAnimationType> from(const ExprNode& node);
    static std::optional<Direction> directionFrom(const ExprNode& node);
    // A whole text: the types it names in order, unknown names left out with a trace line;
    // none (with a trace line) when it does not parse.
    static std::optional<std::vector<HeroDefaultAnimationType>> parseList(std::string_view text);

    friend bool operator==(const HeroDefaultAnimationType& a, const HeroDefaultAnimationType& b);

private:
    HeroDefaultAnimationType(Kind kind, Direction direction = Direction::left)
        : kind_(kind), direction_(direction) {}

    Kind kind_ = Kind::automatic;
    Direction direction_ = Direction::left;
    std::shared_ptr<const HeroDefaultAnimationType> presenting_;
    std::shared_ptr<const HeroDefaultAnimationType> dismissing_;
};

}  // namespace zova
