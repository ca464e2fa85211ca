/*
 * Chooses the whole-screen animation of the two root views and writes it into their target states.
 * `process` checks that the coordinator, context, controllers and loaded views exist,
 * `chosenAnimation` narrows the settings down to one type or none, and `applyAnimation` turns that
 * type into modifiers. Fades take their own path, while the other kinds look up a row of modifiers
 * built from the offsets of a screen lying one container away. The helpers after `process` rely on
 * its checks and dereference without repeating them.
 */
#include <algorithm>

#include "Core/Drawing/TimingCurve.hpp"
#include "Transitions/Engine/BasePreprocessor.hpp"
#include "Transitions/Engine/HeroConfiguration.hpp"
#include "Transitions/Engine/HeroModifier.hpp"
#include "Transitions/Engine/HeroTransition.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UITabBarController.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

namespace {

using Type = HeroDefaultAnimationType;
using Kind = Type::Kind;
using Direction = Type::Direction;
using ViewPtr = std::shared_ptr<ui::UIView>;

constexpr double screenDuration = 0.35;

// Masking is turned off along with setting the shadow, because a layer that masks to its bounds
// clips its own shadow.
HeroModifiers shadow() {
    return {HeroModifier::shadowOpacity(0.5), HeroModifier::shadowColor(ui::UIColor::black()),
            HeroModifier::shadowRadius(5), HeroModifier::shadowOffset({0, 0}),
            HeroModifier::masksToBounds(false)};
}

HeroModifierPtr translate(ui::CGPoint p) { return HeroModifier::translate(p.x, p.y, 0); }
HeroModifierPtr overlay() { return HeroModifier::overlay(ui::UIColor::black(), 0.1); }
HeroModifierPtr decelerate() { return HeroModifier::timingFunction(TimingCurve::named("deceleration")); }
// A third of the travel makes the lower screen lag behind the upper one: while one crosses 300
// points, the other shifts by 100.
ui::CGPoint third(ui::CGPoint p) { return {p.x / 3, p.y / 3}; }

// The edges of one animation: what the to-view animates in from, what the from-view animates
// out to, and which side the start lays on top (none: as the start chose).
struct Row {
    std::optional<bool> insertToViewFirst;
    HeroModifiers to;
    HeroModifiers from;
};

// The shadow goes to the screen that slides over the other, in step with the insertion order: the
// to-view for push, cover and pageIn, the from-view for pull, uncover and pageOut. A new row
// should keep the two in agreement.
Row rowFor(const Type& type, ui::CGPoint in, ui::CGPoint out) {
    // The target holds shadow opacity 0 while `begin` holds 0.5, which gives the opacity two
    // different values to animate between.
    const auto edge = HeroModifier::shadowOpacity(0);
    const auto begin = HeroModifier::beginWith(shadow());
    switch (type.kind()) {
        case Kind::push:
            return {false,
                    {translate(in), edge, begin, decelerate()},
                    {translate(third(out)), overlay(), decelerate()}};
        case Kind::pull:
            return {true, {translate(third(in)), overlay()}, {translate(out), edge, begin}};
        case Kind::cover:
            return {false, {translate(in), edge, begin, decelerate()}, {overlay(), decelerate()}};
        case Kind::uncover:
            return {true, {overlay()}, {translate(out), edge, begin}};
        case Kind::slide:
            return {std::nullopt, {translate(in)}, {translate(out)}};
        case Kind::zoomSlide:
            return {std::nullopt,
                    {translate(in), HeroModifier::scale(0.8)},
                    {translate(out), HeroModifier::scale(0.8)}};
        case Kind::pageIn:
            return {false,
                    {translate(in), edge, begin, decelerate()},
                    {HeroModifier::scale(0.7), overlay(), decelerate()}};
        case Kind::pageOut:
            return {true, {HeroModifier::scale(0.7), overlay()}, {translate(out), edge, begin}};
        case Kind::zoom:
            return {true, {HeroModifier::scale(0.7)}, {HeroModifier::scale(1.3), HeroModifier::fade()}};
        case Kind::zoomOut:
            return {false, {HeroModifier::scale(1.3), HeroModifier::fade()}, {HeroModifier::scale(0.7)}};
        default:
            // An empty row leaves the insertion order alone and appends no modifiers, so the
            // screens keep just the shared timing and duration.
            return {};
    }
}

}  // namespace

// Without a context the size is zero, and so is the offset.
ui::CGPoint DefaultAnimationPreprocessor::offscreenOffset(Direction direction, bool appearing) const {
    auto* context = this->context();
    const ui::CGSize size = context ? context->container()->bounds().size : ui::CGSize{};
    if (direction == Direction::left || direction == Direction::right) {
        // The sign flips with either the direction or the side. In a container 400 wide, `left`
        // gives an appearing view +400 (it enters from the right edge) and a disappearing one
        // -400; `right` gives -400 and +400.
        const bool positive = appearing != (direction == Direction::right);
        return {positive ? size.width : -size.width, 0};
    }
    // The same rule on the y axis, where positive is below the screen: an appearing view moving
    // `up` starts one height down.
    const bool positive = appearing != (direction == Direction::down);
    return {0, positive ? size.height : -size.height};
}

// Must run after the checks in `process`. Settings are tried from the most general to the most
// specific: the coordinator's default, then the container's or modal controller's type, then a
// built-in rule.
std::optional<HeroDefaultAnimationType> DefaultAnimationPreprocessor::chosenAnimation() const {
    auto coordinator = hero();
    Type type = coordinator->defaultAnimation;
    auto& to = *coordinator->toViewController;
    auto& from = *coordinator->fromViewController;
    if (type.kind() == Kind::automatic) {
        auto navigation = to.navigationController();
        auto tabs = to.tabBarController();
        // Navigation is asked before tabs, so it wins when both flags are set. A flag without its
        // controller falls through to the next test.
        if (coordinator->inNavigationController && navigation)
            type = zova::hero(*navigation).navigationAnimationType();
        else if (coordinator->inTabBarController && tabs)
            type = zova::hero(*tabs).tabBarAnimationType();
        else
            type = zova::hero(coordinator->isPresenting ? to : from).modalAnimationType();
    }
    // Comes after the lookup above, so that a choice named by a controller is resolved as well as
    // one set on the coordinator.
    if (type.kind() == Kind::selectBy)
        type = coordinator->isPresenting ? *type.presenting() : *type.dismissing();
    // A member that is itself a choice names no animation.
    if (type.kind() == Kind::none || type.kind() == Kind::selectBy) return std::nullopt;
    // Automatic can still arrive here, from a controller's setting or from a member of a choice. A
    // concrete type returns now and is applied even if an animator claims a root view.
    if (type.kind() != Kind::automatic) return type;

    auto toView = to.viewIfLoaded();
    auto fromView = from.viewIfLoaded();
    // Each root view is asked about in its own role, the to-view as appearing and the from-view as
    // disappearing. One claim on either view drops the automatic animation for both.
    const bool claimed = std::ranges::any_of(coordinator->animators, [&](const auto& animator) {
        return animator->canAnimate(toView, true) || animator->canAnimate(fromView, false);
    });
    if (claimed) return std::nullopt;
    // Going forward moves left and going back moves right, unless the strategy mirrors that or
    // follows the interface's leading and trailing sides.
    Direction direction = coordinator->isPresenting ? Direction::left : Direction::right;
    using Strategy = Type::Strategy;
    if (coordinator->defaultAnimationDirectionStrategy == Strategy::forceRightToLeft)
        direction = coordinator->isPresenting ? Direction::right : Direction::left;
    else if (coordinator->defaultAnimationDirectionStrategy == Strategy::userInterface)
        direction = coordinator->isPresenting ? Type::leading() : Type::trailing();
    if (coordinator->inNavigationController) return Type::push(direction);
    if (coordinator->inTabBarController) return Type::slide(direction);
    return Type::fade();
}

void DefaultAnimationPreprocessor::process(const Views& /*fromViews*/, const Views& /*toViews*/) {
    auto coordinator = hero();
    auto* context = this->context();
    if (!coordinator || !context || !coordinator->toViewController || !coordinator->fromViewController)
        return;
    // `viewIfLoaded` is used so that looking for the views does not itself load one.
    auto toView = coordinator->toViewController->viewIfLoaded();
    auto fromView = coordinator->fromViewController->viewIfLoaded();
    if (!toView || !fromView) return;
    if (auto type = chosenAnimation()) applyAnimation(*type, toView, fromView);
}

void DefaultAnimationPreprocessor::applyAnimation(const HeroDefaultAnimationType& type, const ViewPtr& toView,
                                                  const ViewPtr& fromView) {
    auto& context = *this->context();
    const HeroTargetState screen({HeroModifier::timingFunction(TimingCurve::named("standard")),
                                  HeroModifier::duration(screenDuration)});
    // Both states have to be set before the row is appended below, since the lookups there are
    // dereferenced unchecked.
    context.setState(fromView, screen);
    context.setState(toView, screen);
    if (type.kind() == Kind::fade) {
        applyFade(toView, fromView);
        return;
    }
    const Direction d = type.direction();
    // For a push to the left in a container 300 wide, the offsets are +300 in and -300 out; the
    // to-view starts at +300 and the from-view ends at -100.
    const Row row = rowFor(type, offscreenOffset(d, true), offscreenOffset(d, false));
    // Slide and zoomSlide name no order, so an earlier value of the flag survives for them.
    if (row.insertToViewFirst) context.insertToViewFirst = *row.insertToViewFirst;
    context.state(toView)->append(row.to);
    context.state(fromView)->append(row.from);
}

void DefaultAnimationPreprocessor::applyFade(const ViewPtr& toView, const ViewPtr& fromView) {
    auto coordinator = hero();
    auto& context = *this->context();
    const bool presenting = coordinator->isPresenting;
    // The to-view gets a fade in every case but a dismissal with `fromOverFullScreen` set, where
    // it keeps the state it was given before.
    if (!(coordinator->fromOverFullScreen() && !presenting))
        context.setState(toView, HeroTargetState({HeroModifier::fade()}));
    const auto& background = fromView->backgroundColor();
    // A translucent background counts even if the view is flagged opaque; a missing background
    // does not count by itself.
    const bool seeThrough = !fromView->isOpaque || (background && components(*background).alpha < 1);
    // Otherwise the from-view stays solid during the fade: two screens both at half opacity would
    // let a quarter of what lies behind them show through.
    if ((!presenting && coordinator->toOverFullScreen()) || seeThrough)
        context.setState(fromView, HeroTargetState({HeroModifier::fade()}));
    if (auto* state = context.state(toView)) state->append(HeroModifier::durationMatchLongest());
    if (auto* state = context.state(fromView)) state->append(HeroModifier::durationMatchLongest());
}

}  // namespace zova
