// The text form of modifiers: each parsed expression names one modifier, with numbers, names
// and Booleans as its arguments; a missing or mistyped argument takes the modifier's default.
#include <fmt/format.h>

#include <map>
#include <string_view>

#include "Core/Drawing/TimingCurve.hpp"
#include "Core/Parsing/CallNode.hpp"
#include "Core/Parsing/Lexer.hpp"
#include "Core/Parsing/NumberNode.hpp"
#include "Core/Parsing/Parser.hpp"
#include "Core/Parsing/VariableNode.hpp"
#include "Transitions/Engine/HeroLog.hpp"
#include "Transitions/Engine/HeroModifier.hpp"

namespace zova {

namespace {

using ui::CGFloat;

// The arguments of a call node (none for any other node).
class Arguments {
public:
    // Borrows the call node's argument list without copying it, so the node must outlive this
    // object. A bare name such as `fade` is no call node and counts as zero arguments.
    explicit Arguments(const ExprNode& node) {
        if (const auto* call = dynamic_cast<const CallNode*>(&node)) nodes_ = &call->arguments();
    }

    std::size_t count() const { return nodes_ ? nodes_->size() : 0; }
    // An index past the end gives null, and a dynamic_cast of null is null again, so `number` and
    // `boolean` need no bounds check of their own.
    const ExprNode* at(std::size_t index) const { return index < count() ? (*nodes_)[index].get() : nullptr; }
    // The argument's value when it is a number node.
    std::optional<CGFloat> number(std::size_t index) const {
        if (const auto* n = dynamic_cast<const NumberNode*>(at(index))) return n->value();
        return std::nullopt;
    }
    // A missing argument and one of the wrong kind look the same here: `opacity()` and
    // `opacity(fast)` both give 1.
    CGFloat number(std::size_t index, CGFloat fallback) const { return number(index).value_or(fallback); }
    // A variable named "true" or "false".
    std::optional<bool> boolean(std::size_t index) const {
        const auto* v = dynamic_cast<const VariableNode*>(at(index));
        if (!v) return std::nullopt;
        if (v->name() == "true") return true;
        if (v->name() == "false") return false;
        return std::nullopt;
    }

private:
    const std::vector<ExprNodePtr>* nodes_ = nullptr;
};

using Maker = HeroModifierPtr (*)(const Arguments&);

HeroModifierPtr makeScale(const Arguments& a) {
    // One number scales x and y alike and leaves z at 1: `scale(0.5)` is (0.5, 0.5, 1), while
    // `scale(0.5, 2)` is (0.5, 2, 1). With no argument the result is (1, 1, 1), which changes
    // nothing.
    if (a.count() == 1) return HeroModifier::scale(a.number(0, 1), a.number(0, 1), 1);
    return HeroModifier::scale(a.number(0, 1), a.number(1, 1), a.number(2, 1));
}

HeroModifierPtr makeRotate(const Arguments& a) {
    // The argument count decides the axis: `rotate(1.5)` turns about z, but `rotate(1.5, 0)` turns
    // about x.
    if (a.count() == 1) return HeroModifier::rotate(a.number(0, 0));
    return HeroModifier::rotate(a.number(0, 0), a.number(1, 0), a.number(2, 0));
}

HeroModifierPtr makeOverlay(const Arguments& a) {
    // The colour itself is kept opaque; the fourth argument goes to the overlay's own opacity
    // instead. `overlay(1, 0, 0, 0.5)` is therefore opaque red laid on at half strength.
    ui::UIColor color(a.number(0, 1), a.number(1, 1), a.number(2, 1), 1);
    return HeroModifier::overlay(color, a.number(3, 1));
}

HeroModifierPtr makeTimingFunction(const Arguments& a) {
    // Must come first: the name lookup below dereferences argument 0 unchecked.
    if (a.count() == 0) return nullptr;
    auto c1x = a.number(0), c1y = a.number(1), c2x = a.number(2), c2y = a.number(3);
    // All four control points must be numbers. With fewer, nothing is filled in, and the first
    // argument is tried as the name of a curve.
    if (c1x && c1y && c2x && c2y)
        return HeroModifier::timingFunction(ui::CAMediaTimingFunction::controlPoints(*c1x, *c1y, *c2x, *c2y));
    auto curve = TimingCurve::named(a.at(0)->name());
    return curve ? HeroModifier::timingFunction(curve) : nullptr;
}

HeroModifierPtr makeCascade(const Arguments& a) {
    std::optional<CascadeDirection> direction;
    // Only the node's name is read. A missing or unrecognised direction becomes top to bottom, so
    // plain `cascade` means 0.02 seconds, top to bottom, matched views not delayed.
    if (const auto* node = a.at(1)) direction = CascadeDirection::named(node->name());
    return HeroModifier::cascade(a.number(0, 0.02), direction.value_or(CascadeDirection::topToBottom()),
                                 a.boolean(2).value_or(false));
}

HeroModifierPtr makeIgnoreSubviewModifiers(const Arguments& a) {
    // Only the literal name `true` reaches all descendants; no argument, `false` or a number stays
    // with the direct subviews.
    return HeroModifier::ignoreSubviewModifiers(a.boolean(0).value_or(false)
                                                    ? HeroModifier::Recursion::allDescendants
                                                    : HeroModifier::Recursion::directSubviews);
}

// Built on the first call and then shared. The keys view string literals, which live as long as
// the program, and the lambdas capture nothing, so they convert to plain function pointers. A new
// key must likewise outlive the table. A maker returns null when it lacks an argument it needs.
const std::map<std::string_view, Maker>& makers() {
    static const std::map<std::string_view, Maker> table{
        {"fade", [](const Arguments&) { return HeroModifier::fade(); }},
        {"opacity", [](const Arguments& a) { return HeroModifier::opacity(a.number(0, 1)); }},
        {"position",
         [](const Arguments& a) {
             return HeroModifier::position({a.number(0, 0), a.number(1, 0)});
         }},
        {"size",
         [](const Arguments& a) {
             return HeroModifier::size({a.number(0, 0), a.number(1, 0)});
         }},
        {"scale", makeScale},
        {"rotate", makeRotate},
        {"translate",
         [](const Arguments& a) {
             return HeroModifier::translate(a.number(0, 0), a.number(1, 0), a.number(2, 0));
         }},
        {"overlay", makeOverlay},
        {"duration",
         [](const Arguments& a) { return a.number(0) ? HeroModifier::duration(*a.number(0)) : nullptr; }},
        {"durationMatchLongest", [](const Arguments&) { return HeroModifier::durationMatchLongest(); }},
        {"delay",
         [](const Arguments& a) { return a.number(0) ? HeroModifier::delay(*a.number(0)) : nullptr; }},
        {"spring",
         [](const Arguments& a) { return HeroModifier::spring(a.number(0, 250), a.number(1, 30)); }},
        {"timingFunction", makeTimingFunction},
        {"arc", [](const Arguments& a) { return HeroModifier::arc(a.number(0, 1)); }},
        {"cascade", makeCascade},
        {"source",
         [](const Arguments& a) { return a.at(0) ? HeroModifier::source(a.at(0)->name()) : nullptr; }},
        {"useGlobalCoordinateSpace",
         [](const Arguments&) { return HeroModifier::useGlobalCoordinateSpace(); }},
        {"useOptimizedSnapshot", [](const Arguments&) { return HeroModifier::useOptimizedSnapshot(); }},
        {"useNormalSnapshot", [](const Arguments&) { return HeroModifier::useNormalSnapshot(); }},
        {"useLayerRenderSnapshot", [](const Arguments&) { return HeroModifier::useLayerRenderSnapshot(); }},
        {"useNoSnapshot", [](const Arguments&) { return HeroModifier::useNoSnapshot(); }},
        {"forceAnimate", [](const Arguments&) { return HeroModifier::forceAnimate(); }},
        {"ignoreSubviewModifiers", makeIgnoreSubviewModifiers},
        {"zPosition",
         [](const Arguments& a) { return a.number(0) ? HeroModifier::zPosition(*a.number(0)) : nullptr; }},
    };
    return table;
}

}  // namespace

HeroModifierPtr HeroModifier::from(const ExprNode& node) {
    // The match is exact and case-sensitive, and serves bare names and calls alike. Null can mean
    // an unknown name or a maker that declined; the caller cannot tell which.
    auto found = makers().find(node.name());
    if (found == makers().end()) return nullptr;
    return found->second(Arguments(node));
}

std::optional<HeroModifiers> HeroModifier::parseList(std::string_view text) {
    // Checked before the text is copied and tokenized, so the cost of parsing stays bounded. The
    // limit counts bytes, not characters: 4096 pass, 4097 do not.
    if (text.size() > maxTextLength) {
        heroTrace(fmt::format("A modifier text of {} bytes was refused; the engine reads at most {}.",
                              text.size(), maxTextLength));
        return std::nullopt;
    }
    // One syntax error gives up the whole text; the expressions before it are not returned.
    auto parsed = Parser(Lexer(std::string(text)).tokenize()).parse();
    if (!parsed) {
        heroTrace(fmt::format("failed to parse \"{}\", error: {}", text, parsed.error().description()));
        return std::nullopt;
    }
    HeroModifiers modifiers;
    for (const auto& node : *parsed) {
        // A null modifier drops just this entry and the rest keep their order. `fade blur(3)
        // delay` yields one modifier and two trace lines: `blur` is not in the table, and `delay`
        // has no number.
        if (auto modifier = from(*node))
            modifiers.push_back(std::move(modifier));
        else
            heroTrace(fmt::format("{} doesn't exist in HeroModifier", node->name()));
    }
    return modifiers;
}

}  // namespace zova
