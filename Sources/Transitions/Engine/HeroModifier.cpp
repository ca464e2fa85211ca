/*
 * Builds the modifiers that describe how a view should look or move at the far end of a
 * transition. Each one wraps a function that writes into a target state, with its values captured
 * when it is made; nothing happens until that function is applied. Modifiers run on the same
 * state, so order matters: most fields are simply overwritten by the last writer, while transforms
 * build on what is there and the begin and conditional lists grow. Those without parameters are
 * made on first use and shared from then on.
 */
#include "Transitions/Engine/HeroModifier.hpp"

#include <limits>

namespace zova {

namespace {

using ui::CATransform3D;
using ui::CGFloat;

// Lets the transform modifiers work on a state that has no transform yet: they start from the
// identity.
CATransform3D currentTransform(const HeroTargetState& state) {
    return state.transform.value_or(ui::CATransform3DIdentity);
}

HeroModifierPtr sharedOf(HeroModifier::Apply apply) { return HeroModifier::make(std::move(apply)); }

}  // namespace

// The modifier is const because one object may be applied to many states; what varies belongs in
// the state.
HeroModifierPtr HeroModifier::make(Apply applyFunction) {
    return std::make_shared<const HeroModifier>(std::move(applyFunction));
}

// Returns a reference to the shared pointer itself, so assigning to it would replace the modifier
// for later callers too. The other modifiers without parameters work the same way.
HeroModifierPtr& HeroModifier::fade() {
    static HeroModifierPtr shared = sharedOf([](HeroTargetState& s) { s.opacity = 0.f; });
    return shared;
}

HeroModifierPtr& HeroModifier::forceNonFade() {
    static HeroModifierPtr shared = sharedOf([](HeroTargetState& s) { s.nonFade = true; });
    return shared;
}

// Infinity is a marker, not a time: HeroDefaultAnimator recognises it with isinf and puts the
// longest duration in its place.
HeroModifierPtr& HeroModifier::durationMatchLongest() {
    static HeroModifierPtr shared =
        sharedOf([](HeroTargetState& s) { s.duration = std::numeric_limits<double>::infinity(); });
    return shared;
}

HeroModifierPtr& HeroModifier::arc() {
    static HeroModifierPtr shared = sharedOf([](HeroTargetState& s) { s.arc = 1; });
    return shared;
}

HeroModifierPtr& HeroModifier::cascade() {
    // Calls the overload with three arguments, which makes a new modifier; the static keeps that
    // one.
    static HeroModifierPtr shared = cascade(0.02, CascadeDirection::topToBottom(), false);
    return shared;
}

HeroModifierPtr& HeroModifier::ignoreSubviewModifiers() {
    static HeroModifierPtr shared = ignoreSubviewModifiers(Recursion::directSubviews);
    return shared;
}

HeroModifierPtr& HeroModifier::useGlobalCoordinateSpace() {
    static HeroModifierPtr shared =
        sharedOf([](HeroTargetState& s) { s.coordinateSpace = HeroCoordinateSpace::global; });
    return shared;
}

HeroModifierPtr& HeroModifier::useOptimizedSnapshot() {
    static HeroModifierPtr shared =
        sharedOf([](HeroTargetState& s) { s.snapshotType = HeroSnapshotType::optimized; });
    return shared;
}

HeroModifierPtr& HeroModifier::useNormalSnapshot() {
    static HeroModifierPtr shared =
        sharedOf([](HeroTargetState& s) { s.snapshotType = HeroSnapshotType::normal; });
    return shared;
}

HeroModifierPtr& HeroModifier::useLayerRenderSnapshot() {
    static HeroModifierPtr shared =
        sharedOf([](HeroTargetState& s) { s.snapshotType = HeroSnapshotType::layerRender; });
    return shared;
}

HeroModifierPtr& HeroModifier::useNoSnapshot() {
    static HeroModifierPtr shared =
        sharedOf([](HeroTargetState& s) { s.snapshotType = HeroSnapshotType::noSnapshot; });
    return shared;
}

HeroModifierPtr& HeroModifier::forceAnimate() {
    static HeroModifierPtr shared = sharedOf([](HeroTargetState& s) { s.forceAnimate = true; });
    return shared;
}

HeroModifierPtr& HeroModifier::useScaleBasedSizeChange() {
    static HeroModifierPtr shared = sharedOf([](HeroTargetState& s) { s.useScaleBasedSizeChange = true; });
    return shared;
}

HeroModifierPtr HeroModifier::opacity(CGFloat opacity) {
    return make([opacity](HeroTargetState& s) { s.opacity = static_cast<float>(opacity); });
}

HeroModifierPtr HeroModifier::position(ui::CGPoint position) {
    return make([position](HeroTargetState& s) { s.position = position; });
}

HeroModifierPtr HeroModifier::size(ui::CGSize size) {
    return make([size](HeroTargetState& s) { s.size = size; });
}

// Replaces the whole transform, so scales, moves and rotations applied before it are lost; those
// applied after it build on it.
HeroModifierPtr HeroModifier::transform(const CATransform3D& transform) {
    return make([transform](HeroTargetState& s) { s.transform = transform; });
}

HeroModifierPtr HeroModifier::perspective(CGFloat perspective) {
    return make([perspective](HeroTargetState& s) {
        CATransform3D t = currentTransform(s);
        // Sets this one cell and keeps the rest, so 500 gives -0.002. Order matters: a later
        // translate by z 100 makes m44 equal to 1 - 0.2 = 0.8, which enlarges the view 1.25 times,
        // while a translate before it does not enlarge a flat view.
        t.m34 = -1.0 / perspective;
        s.transform = t;
    });
}

HeroModifierPtr HeroModifier::scale(CGFloat x, CGFloat y, CGFloat z) {
    return make([x, y, z](HeroTargetState& s) {
        s.transform = ui::CATransform3DScale(currentTransform(s), x, y, z);
    });
}

// The depth factor stays 1. The qualified name is needed because the parameter hides the function.
HeroModifierPtr HeroModifier::scale(CGFloat scale) { return HeroModifier::scale(scale, scale, 1); }

HeroModifierPtr HeroModifier::translate(CGFloat x, CGFloat y, CGFloat z) {
    return make([x, y, z](HeroTargetState& s) {
        // The move is made in the coordinates of the transform so far: after a scale of 2, a
        // translate by 10 moves the view 20, while before the scale it moves it 10.
        s.transform = ui::CATransform3DTranslate(currentTransform(s), x, y, z);
    });
}

HeroModifierPtr HeroModifier::translate(ui::CGPoint point, CGFloat z) {
    return translate(point.x, point.y, z);
}

HeroModifierPtr HeroModifier::rotate(CGFloat x, CGFloat y, CGFloat z) {
    return make([x, y, z](HeroTargetState& s) {
        // Angles are in radians. Each call puts its rotation in front of the transform so far, so
        // a point is turned about z first, then y, then x; swapping the calls gives another result
        // whenever more than one angle is set.
        CATransform3D t = ui::CATransform3DRotate(currentTransform(s), x, 1, 0, 0);
        t = ui::CATransform3DRotate(t, y, 0, 1, 0);
        s.transform = ui::CATransform3DRotate(t, z, 0, 0, 1);
    });
}

HeroModifierPtr HeroModifier::rotate(ui::CGPoint point, CGFloat z) { return rotate(point.x, point.y, z); }

HeroModifierPtr HeroModifier::rotate(CGFloat z) { return rotate(0, 0, z); }

HeroModifierPtr HeroModifier::backgroundColor(const ui::UIColor& color) {
    // The CGColor is taken when the modifier is made, not when it is applied, so each state it is
    // applied to gets the same colour.
    return make([c = color.cgColor()](HeroTargetState& s) { s.backgroundColor = c; });
}

HeroModifierPtr HeroModifier::borderColor(const ui::UIColor& color) {
    return make([c = color.cgColor()](HeroTargetState& s) { s.borderColor = c; });
}

HeroModifierPtr HeroModifier::shadowColor(const ui::UIColor& color) {
    return make([c = color.cgColor()](HeroTargetState& s) { s.shadowColor = c; });
}

HeroModifierPtr HeroModifier::overlay(const ui::UIColor& color, CGFloat opacity) {
    return make([c = color.cgColor(), opacity](HeroTargetState& s) {
        // Colour and opacity are written as a pair, so a second overlay replaces the first
        // completely.
        s.overlay = HeroTargetState::Overlay{c, opacity};
    });
}

HeroModifierPtr HeroModifier::cornerRadius(CGFloat radius) {
    return make([radius](HeroTargetState& s) { s.cornerRadius = radius; });
}

HeroModifierPtr HeroModifier::zPosition(CGFloat z) {
    return make([z](HeroTargetState& s) { s.zPosition = z; });
}

HeroModifierPtr HeroModifier::contentsRect(const ui::CGRect& rect) {
    return make([rect](HeroTargetState& s) { s.contentsRect = rect; });
}

HeroModifierPtr HeroModifier::contentsScale(CGFloat scale) {
    return make([scale](HeroTargetState& s) { s.contentsScale = scale; });
}

HeroModifierPtr HeroModifier::borderWidth(CGFloat width) {
    return make([width](HeroTargetState& s) { s.borderWidth = width; });
}

HeroModifierPtr HeroModifier::shadowOpacity(CGFloat opacity) {
    return make([opacity](HeroTargetState& s) { s.shadowOpacity = static_cast<float>(opacity); });
}

HeroModifierPtr HeroModifier::shadowOffset(ui::CGSize offset) {
    return make([offset](HeroTargetState& s) { s.shadowOffset = offset; });
}

HeroModifierPtr HeroModifier::shadowRadius(CGFloat radius) {
    return make([radius](HeroTargetState& s) { s.shadowRadius = radius; });
}

HeroModifierPtr HeroModifier::shadowPath(const ui::CGPath& path) {
    return make([path](HeroTargetState& s) { s.shadowPath = path; });
}

HeroModifierPtr HeroModifier::masksToBounds(bool masks) {
    return make([masks](HeroTargetState& s) { s.masksToBounds = masks; });
}

HeroModifierPtr HeroModifier::duration(double seconds) {
    return make([seconds](HeroTargetState& s) { s.duration = seconds; });
}

HeroModifierPtr HeroModifier::delay(double seconds) {
    return make([seconds](HeroTargetState& s) { s.delay = seconds; });
}

HeroModifierPtr HeroModifier::timingFunction(ui::CAMediaTimingFunctionRef curve) {
    // The curve is moved into the function but copied into the state, because the same modifier
    // can be applied again.
    return make([curve = std::move(curve)](HeroTargetState& s) { s.timingFunction = curve; });
}

HeroModifierPtr HeroModifier::spring(CGFloat stiffness, CGFloat damping) {
    // With a spring set, size changes made through a view animation use these two values and not
    // the timing function.
    return make([stiffness, damping](HeroTargetState& s) {
        s.spring = HeroTargetState::Spring{stiffness, damping};
    });
}

HeroModifierPtr HeroModifier::arc(CGFloat intensity) {
    return make([intensity](HeroTargetState& s) { s.arc = intensity; });
}

HeroModifierPtr HeroModifier::cascade(double delta, const CascadeDirection& direction,
                                      bool delayMatchedViews) {
    return make([delta, direction, delayMatchedViews](HeroTargetState& s) {
        s.cascade = HeroTargetState::Cascade{delta, direction, delayMatchedViews};
    });
}

HeroModifierPtr HeroModifier::source(std::string heroID) {
    return make([id = std::move(heroID)](HeroTargetState& s) { s.source = id; });
}

HeroModifierPtr HeroModifier::ignoreSubviewModifiers(Recursion recursion) {
    // Direct subviews are stored as false and all descendants as true, so a stored false still
    // comes from a modifier that ignores subviews.
    return make([recursive = recursion == Recursion::allDescendants](HeroTargetState& s) {
        s.ignoreSubviewModifiers = recursive;
    });
}

HeroModifierPtr HeroModifier::beginWith(HeroModifiers modifiers) {
    return make([modifiers = std::move(modifiers)](HeroTargetState& s) {
        // The modifiers are only collected here; startAnimating later builds the begin state from
        // the list. Lists add up: a begin with fade followed by one with a scale leaves both, in
        // that order.
        if (!s.beginState) s.beginState.emplace();
        s.beginState->insert(s.beginState->end(), modifiers.begin(), modifiers.end());
    });
}

HeroModifierPtr HeroModifier::when(HeroTargetState::Condition condition, HeroModifiers modifiers) {
    return make([condition = std::move(condition), modifiers = std::move(modifiers)](HeroTargetState& s) {
        // The condition is stored with its modifiers and not evaluated here. Each call adds an
        // entry of its own, so several conditions on one state stay separate.
        if (!s.conditionalModifiers) s.conditionalModifiers.emplace();
        s.conditionalModifiers->push_back({condition, modifiers});
    });
}

ColorComponents components(const ui::UIColor& color) {
    ColorComponents c;
    color.getRed(&c.red, &c.green, &c.blue, &c.alpha);
    return c;
}

}  // namespace zova
