/*
 * Converts whole-screen animation types to and from text, and works out which type undoes another.
 * Reading goes from the text through the lexer and parser to expression nodes, each of which is
 * matched by name and, where the kind needs them, by its arguments. A pair is read by applying the
 * same steps to its two members. One name table serves both reading and labelling, so the two
 * cannot drift apart. Failures come back as an empty optional, and only the list reader writes
 * trace lines.
 */
#include "Transitions/Engine/HeroDefaultAnimationType.hpp"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "Core/Parsing/CallNode.hpp"
#include "Core/Parsing/Lexer.hpp"
#include "Core/Parsing/Parser.hpp"
#include "Transitions/Engine/HeroLog.hpp"
#include "Transitions/Engine/HeroModifier.hpp"

namespace zova {

namespace {

using Kind = HeroDefaultAnimationType::Kind;
using Direction = HeroDefaultAnimationType::Direction;

// A kind missing from this table would get an empty name in its label and could not be read from
// text. The order here carries no meaning; hasDirection relies on the order of the enum.
constexpr std::array<std::pair<Kind, std::string_view>, 14> kindNames{{
    {Kind::push, "push"},
    {Kind::pull, "pull"},
    {Kind::cover, "cover"},
    {Kind::uncover, "uncover"},
    {Kind::slide, "slide"},
    {Kind::zoomSlide, "zoomSlide"},
    {Kind::pageIn, "pageIn"},
    {Kind::pageOut, "pageOut"},
    {Kind::selectBy, "selectBy"},
    {Kind::automatic, "auto"},
    {Kind::fade, "fade"},
    {Kind::zoom, "zoom"},
    {Kind::zoomOut, "zoomOut"},
    {Kind::none, "none"},
}};

// The order must match the Direction enum, because label indexes by the enum value and
// directionFrom casts the index back.
constexpr std::array<std::string_view, 4> directionNames{"left", "right", "up", "down"};

std::string_view nameOf(Kind kind) {
    for (auto [k, name] : kindNames)
        if (k == kind) return name;
    return {};
}

// The empty list is static so that a reference to it outlives the call; a bare name such as "fade"
// ends up with it.
const std::vector<ExprNodePtr>& argumentsOf(const ExprNode& node) {
    static const std::vector<ExprNodePtr> none;
    const auto* call = dynamic_cast<const CallNode*>(&node);
    return call ? call->arguments() : none;
}

}  // namespace

Direction HeroDefaultAnimationType::leading() {
    return currentLanguageIsRightToLeft() ? Direction::right : Direction::left;
}

Direction HeroDefaultAnimationType::trailing() {
    return currentLanguageIsRightToLeft() ? Direction::left : Direction::right;
}

Direction HeroDefaultAnimationType::opposite(Direction direction) {
    switch (direction) {
        case Direction::left:
            return Direction::right;
        case Direction::right:
            return Direction::left;
        case Direction::up:
            return Direction::down;
        case Direction::down:
            return Direction::up;
    }
    return direction;
}

HeroDefaultAnimationType HeroDefaultAnimationType::selectBy(HeroDefaultAnimationType presenting,
                                                            HeroDefaultAnimationType dismissing) {
    // The members sit behind shared pointers because a type cannot contain itself by value. Both
    // are set here, which lets label and the comparison dereference them without a check; copies
    // share them.
    HeroDefaultAnimationType value(Kind::selectBy);
    value.presenting_ = std::make_shared<const HeroDefaultAnimationType>(std::move(presenting));
    value.dismissing_ = std::make_shared<const HeroDefaultAnimationType>(std::move(dismissing));
    return value;
}

HeroDefaultAnimationType HeroDefaultAnimationType::autoReverse(const HeroDefaultAnimationType& presenting) {
    // For example, push left gives push left one way and pull right the other.
    return selectBy(presenting, presenting.opposite());
}

HeroDefaultAnimationType HeroDefaultAnimationType::opposite() const {
    const Direction d = opposite(direction_);
    switch (kind_) {
        case Kind::push:
            return pull(d);
        case Kind::pull:
            return push(d);
        case Kind::cover:
            return uncover(d);
        case Kind::uncover:
            return cover(d);
        case Kind::slide:
            return slide(d);
        case Kind::zoomSlide:
            return zoomSlide(d);
        case Kind::pageIn:
            return pageOut(d);
        case Kind::pageOut:
            return pageIn(d);
        case Kind::zoom:
            return zoomOut();
        case Kind::zoomOut:
            return zoom();
        // Fade, automatic and none have no counterpart, and a selectBy pair is returned as it is,
        // without swapping its members.
        default:
            return *this;
    }
}

std::string HeroDefaultAnimationType::label() const {
    if (kind_ == Kind::selectBy)
        return fmt::format(".selectBy({},{})", presenting_->label(), dismissing_->label());
    if (hasDirection())
        return fmt::format(".{}(.{})", nameOf(kind_), directionNames[static_cast<std::size_t>(direction_)]);
    return fmt::format(".{}", nameOf(kind_));
}

std::optional<Direction> HeroDefaultAnimationType::directionFrom(const ExprNode& node) {
    for (std::size_t i = 0; i < directionNames.size(); ++i)
        if (node.name() == directionNames[i]) return static_cast<Direction>(i);
    // The language is asked here, once: the result holds plain left or right and does not follow a
    // later change of language.
    if (node.name() == "leading") return leading();
    if (node.name() == "trailing") return trailing();
    return std::nullopt;
}

std::optional<HeroDefaultAnimationType> HeroDefaultAnimationType::from(const ExprNode& node) {
    const auto& arguments = argumentsOf(node);
    for (auto [kind, name] : kindNames) {
        if (node.name() != name) continue;
        if (kind == Kind::selectBy) {
            // One unreadable member refuses the whole pair: "selectBy(push, zoom)" gives none
            // because push lacks its direction. Arguments after the second are ignored.
            if (arguments.size() < 2) return std::nullopt;
            auto presenting = from(*arguments[0]);
            auto dismissing = from(*arguments[1]);
            if (!presenting || !dismissing) return std::nullopt;
            return selectBy(std::move(*presenting), std::move(*dismissing));
        }
        HeroDefaultAnimationType value(kind);
        // Kinds without a direction ignore their arguments, and the others read only the first, so
        // "push(left, up)" is push left.
        if (!value.hasDirection()) return value;
        if (arguments.empty()) return std::nullopt;
        auto direction = directionFrom(*arguments[0]);
        if (!direction) return std::nullopt;
        value.direction_ = *direction;
        return value;
    }
    return std::nullopt;
}

std::optional<std::vector<HeroDefaultAnimationType>> HeroDefaultAnimationType::parseList(
    std::string_view text) {
    // The length is checked before any lexing, and the trace gives only the size, not the long
    // text itself.
    if (text.size() > HeroModifier::maxTextLength) {
        heroTrace(fmt::format("An animation type text of {} bytes was refused; the engine reads at most {}.",
                              text.size(), HeroModifier::maxTextLength));
        return std::nullopt;
    }
    auto parsed = Parser(Lexer(std::string(text)).tokenize()).parse();
    if (!parsed) {
        heroTrace(fmt::format("failed to parse \"{}\", error: {}", text, parsed.error().description()));
        return std::nullopt;
    }
    // An unknown name costs only its own entry, so a text that parses but names no known type
    // gives an empty list, not none.
    std::vector<HeroDefaultAnimationType> types;
    for (const auto& node : *parsed) {
        if (auto type = from(*node))
            types.push_back(std::move(*type));
        else
            heroTrace(fmt::format("{} doesn't exist in HeroDefaultAnimationType", node->name()));
    }
    return types;
}

bool operator==(const HeroDefaultAnimationType& a, const HeroDefaultAnimationType& b) {
    if (a.kind_ != b.kind_) return false;
    if (a.kind_ == Kind::selectBy)
        return *a.presenting_ == *b.presenting_ && *a.dismissing_ == *b.dismissing_;
    // For kinds without a direction the stored one is only the default and has no say.
    return !a.hasDirection() || a.direction_ == b.direction_;
}

}  // namespace zova
