#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Transitions/Engine/HeroTargetState.hpp"
#include "ui/UIColor.hpp"

namespace zova {

class ExprNode;

// One instruction about how a view takes part in a transition (fade, scale, start later …): an
// edit of a target state. Modifiers hold no state of their own, so one can be shared and
// applied any number of times. Factories make a new modifier per call; the shared values are
// made once and may be replaced (later users of the name get the replacement). Angles are
// radians, lengths points, times seconds. Main thread only.
class HeroModifier {
public:
    using Apply = std::function<void(HeroTargetState&)>;

    explicit HeroModifier(Apply applyFunction) : apply(std::move(applyFunction)) {}
    static HeroModifierPtr make(Apply applyFunction);

    const Apply apply;

    // Shared values.
    static HeroModifierPtr& fade();
    static HeroModifierPtr& forceNonFade();
    static HeroModifierPtr& durationMatchLongest();
    static HeroModifierPtr& arc();
    static HeroModifierPtr& cascade();
    static HeroModifierPtr& ignoreSubviewModifiers();
    static HeroModifierPtr& useGlobalCoordinateSpace();
    static HeroModifierPtr& useOptimizedSnapshot();
    static HeroModifierPtr& useNormalSnapshot();
    static HeroModifierPtr& useLayerRenderSnapshot();
    static HeroModifierPtr& useNoSnapshot();
    static HeroModifierPtr& forceAnimate();
    static HeroModifierPtr& useScaleBasedSizeChange();

    // Geometry and transforms; the transform edits build on the current transform (or the
    // identity) except `transform`, which replaces it.
    static HeroModifierPtr opacity(ui::CGFloat opacity);
    static HeroModifierPtr position(ui::CGPoint position);
    static HeroModifierPtr size(ui::CGSize size);
    static HeroModifierPtr transform(const ui::CATransform3D& transform);
    static HeroModifierPtr perspective(ui::CGFloat perspective);
    static HeroModifierPtr scale(ui::CGFloat x, ui::CGFloat y, ui::CGFloat z);
    static HeroModifierPtr scale(ui::CGFloat scale);
    static HeroModifierPtr translate(ui::CGFloat x, ui::CGFloat y, ui::CGFloat z);
    static HeroModifierPtr translate(ui::CGPoint point, ui::CGFloat z = 0);
    // About x first, then y, then z.
    static HeroModifierPtr rotate(ui::CGFloat x, ui::CGFloat y, ui::CGFloat z);
    static HeroModifierPtr rotate(ui::CGPoint point, ui::CGFloat z);
    static HeroModifierPtr rotate(ui::CGFloat z);

    // Look.
    static HeroModifierPtr backgroundColor(const ui::UIColor& color);
    static HeroModifierPtr borderColor(const ui::UIColor& color);
    static HeroModifierPtr shadowColor(const ui::UIColor& color);
    static HeroModifierPtr overlay(const ui::UIColor& color, ui::CGFloat opacity);
    static HeroModifierPtr cornerRadius(ui::CGFloat radius);
    static HeroModifierPtr zPosition(ui::CGFloat z);
    static HeroModifierPtr contentsRect(const ui::CGRect& rect);
    static HeroModifierPtr contentsScale(ui::CGFloat scale);
    static HeroModifierPtr borderWidth(ui::CGFloat width);
    static HeroModifierPtr shadowOpacity(ui::CGFloat opacity);
    static HeroModifierPtr shadowOffset(ui::CGSize offset);
    static HeroModifierPtr shadowRadius(ui::CGFloat radius);
    static HeroModifierPtr shadowPath(const ui::CGPath& path);
    static HeroModifierPtr masksToBounds(bool masks);

    // Timing.
    static HeroModifierPtr duration(double seconds);
    static HeroModifierPtr delay(double seconds);
    static HeroModifierPtr timingFunction(ui::CAMediaTimingFunctionRef curve);
    static HeroModifierPtr spring(ui::CGFloat stiffness, ui::CGFloat damping);
    static HeroModifierPtr arc(ui::CGFloat intensity);
    static HeroModifierPtr cascade(double delta, const CascadeDirection& direction, bool delayMatchedViews);

    // Matching and structure.
    static HeroModifierPtr source(std::string heroID);
    enum class Recursion { directSubviews, allDescendants };
    static HeroModifierPtr ignoreSubviewModifiers(Recursion recursion);

    // Lists: the starting look, and modifiers applied only when their condition holds during
    // the transition (conditions are evaluated by the conditional preprocessor, not here).
    static HeroModifierPtr beginWith(HeroModifiers modifiers);
    static HeroModifierPtr when(HeroTargetState::Condition condition, HeroModifiers modifiers);
    static HeroModifierPtr whenMatched(HeroModifiers modifiers);
    static HeroModifierPtr whenPresenting(HeroModifiers modifiers);
    static HeroModifierPtr whenDismissing(HeroModifiers modifiers);
    static HeroModifierPtr whenAppearing(HeroModifiers modifiers);
    static HeroModifierPtr whenDisappearing(HeroModifiers modifiers);

    // The text form: the modifier a parsed expression names, or none (unknown name, or an
    // argument a modifier cannot do without).
    static HeroModifierPtr from(const ExprNode& node);
    // A whole text ("fade scale(0.5) translate(0, -20)"): the modifiers it names, in order, an
    // unknown name skipped with a trace line; none with a trace line when the text does not
    // parse (or is longer than `maxTextLength`).
    static constexpr std::size_t maxTextLength = 4096;
    static std::optional<HeroModifiers> parseList(std::string_view text);
};

// The red, green, blue and alpha components of a colour.
struct ColorComponents {
    ui::CGFloat red = 0, green = 0, blue = 0, alpha = 0;
};
ColorComponents components(const ui::UIColor& color);

}  // namespace zova
