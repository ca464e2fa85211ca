#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "declarative/Alignment.hpp"
#include "declarative/Animation.hpp"
#include "declarative/AnyHashable.hpp"
#include "declarative/Binding.hpp"
#include "declarative/DynamicProperty.hpp"
#include "declarative/Geometry.hpp"
#include "declarative/detail/ViewDescription.hpp"
#include "ui/UIFontWeight.hpp"

namespace declarative {

class View;
class Color;
class LinearGradient;
class Font;
class ShapeStyle;
class AnyShape;
class ButtonStyle;
class GeometryProxy;
struct EnvironmentValues;

// A view with its own `body` (a struct whose `View body() const` builds its content). Its
// State and other dynamic properties are plain members.
template <class T>
concept ViewWithBody = std::copy_constructible<T> && requires(const T& view) {
    { view.body() } -> std::same_as<View>;
};

enum class ColorScheme { light, dark };
enum class TextAlignment { leading, center, trailing };
enum class TextCase { uppercase, lowercase };
enum class ContentMode { fit, fill };
enum class Visibility { automatic, visible, hidden };
enum class ScrollIndicatorVisibility { automatic, visible, hidden, never };
enum class ContentMarginPlacement { automatic, scrollContent, scrollIndicators };
enum class ListStyle { automatic, plain, insetGrouped, grouped };
enum class ControlSize { mini, small, regular, large };
enum class ImageScale { small, medium, large };
enum class ScrollBounceBehavior { automatic, always, basedOnSize };
enum class VerticalEdge { top, bottom };

// Where scrolling comes to rest: anywhere, on whole pages of the scroll view's size, or on
// the edges of the children of the content marked with `scrollTargetLayout()`.
struct ScrollTargetBehavior {
    enum class Kind { free, paging, viewAligned };
    Kind kind = Kind::free;
    friend bool operator==(const ScrollTargetBehavior&, const ScrollTargetBehavior&) = default;
    static ScrollTargetBehavior paging() { return {Kind::paging}; }
    // The limit behaviour is always the automatic one: at most one view per swipe on a phone.
    static ScrollTargetBehavior viewAligned() { return {Kind::viewAligned}; }
};

struct Angle {
    double radians = 0;
    friend bool operator==(const Angle&, const Angle&) = default;
    static Angle degrees(double value) { return {value * 3.14159265358979323846 / 180}; }
    static Angle fromRadians(double value) { return {value}; }
};

// A fixed frame: each given length replaces the child's proposal and size.
struct FixedFrame {
    std::optional<CGFloat> width = std::nullopt;
    std::optional<CGFloat> height = std::nullopt;
    Alignment alignment = Alignment::center();
};

// A flexible frame: the child's size clamped between the minimums and maximums
// (`infinity` takes all that is offered).
struct FlexibleFrame {
    std::optional<CGFloat> minWidth = std::nullopt;
    std::optional<CGFloat> idealWidth = std::nullopt;
    std::optional<CGFloat> maxWidth = std::nullopt;
    std::optional<CGFloat> minHeight = std::nullopt;
    std::optional<CGFloat> idealHeight = std::nullopt;
    std::optional<CGFloat> maxHeight = std::nullopt;
    Alignment alignment = Alignment::center();
};

// Where a view is relative to the visible part of the scroll view around it: at rest inside
// it (identity), or before or after it.
enum class ScrollTransitionPhase { topLeading, identity, bottomTrailing };
inline bool isIdentity(ScrollTransitionPhase phase) { return phase == ScrollTransitionPhase::identity; }

namespace detail {
class ModifierDescription;
}

// A description of part of the screen, as a value: cheap to make on every update, compared by
// structural identity when the runtime reconciles the new description with what is shown.
// Modifiers return a new value wrapping this one, so they chain:
//   VStack(8, {Text("Title").font(Font::headline()), Spacer()}).padding(16).background(Color::clear())
// A default-made view is empty: it shows nothing and takes no space.
class View {
public:
    View() = default;
    // A view with its own body.
    template <ViewWithBody T>
    View(T value);
    explicit View(std::shared_ptr<const detail::ViewDescription> description)
        : description_(std::move(description)) {}

    const std::shared_ptr<const detail::ViewDescription>& description() const { return description_; }
    bool isEmpty() const { return description_ == nullptr; }
    // The view with its own body this value holds when it is a `T` (before any modifier).
    template <class T>
    const T* as() const;

    // --- Layout --------------------------------------------------------------------------------
    View padding(CGFloat length = 16) const;
    View padding(EdgeSet edges, CGFloat length = 16) const;
    View padding(EdgeInsets insets) const;
    View frame(const FixedFrame& frame) const;
    View frame(const FlexibleFrame& frame) const;
    View frame(CGFloat width, CGFloat height, Alignment alignment = Alignment::center()) const {
        return frame(FixedFrame{width, height, alignment});
    }
    View offset(CGFloat x, CGFloat y) const;
    View aspectRatio(std::optional<CGFloat> ratio, ContentMode mode) const;
    View scaledToFit() const { return aspectRatio(std::nullopt, ContentMode::fit); }
    View scaledToFill() const { return aspectRatio(std::nullopt, ContentMode::fill); }
    // The size of the nearest scroll view (or the screen) along `axes`.
    View containerRelativeFrame(AxisSet axes, Alignment alignment = Alignment::center()) const;
    // The view extends under the safe area on `edges` (a background does this by default).
    View ignoresSafeArea(EdgeSet edges = EdgeSet::all) const;
    // Insets the safe area: a scroll view or list insets its content (scrolling under the
    // padding, and measuring container-relative frames inside it); other views are padded.
    View safeAreaPadding(EdgeSet edges, CGFloat length) const;
    View safeAreaPadding(EdgeInsets insets) const;
    View fixedSize(bool horizontal = true, bool vertical = true) const;
    View layoutPriority(double priority) const;

    // --- Look ----------------------------------------------------------------------------------
    View background(const View& content, Alignment alignment = Alignment::center()) const;
    View background(const ShapeStyle& style, EdgeSet ignoresSafeAreaEdges = EdgeSet::all) const;
    // Colours and gradients are styles: they reach under the safe area like any style.
    View background(const Color& color, EdgeSet ignoresSafeAreaEdges = EdgeSet::all) const;
    View background(const LinearGradient& gradient, EdgeSet ignoresSafeAreaEdges = EdgeSet::all) const;
    View background(const ShapeStyle& style, const AnyShape& shape) const;
    View overlay(const View& content, Alignment alignment = Alignment::center()) const;
    View clipShape(const AnyShape& shape) const;
    View clipped() const;
    View cornerRadius(CGFloat radius) const;
    View shadow(const Color& color, CGFloat radius, CGFloat x = 0, CGFloat y = 0) const;
    View opacity(double value) const;
    View scaleEffect(CGFloat scale, UnitPoint anchor = UnitPoint::center()) const;
    View scaleEffect(CGFloat x, CGFloat y, UnitPoint anchor = UnitPoint::center()) const;
    View rotationEffect(Angle angle, UnitPoint anchor = UnitPoint::center()) const;
    View hidden() const;

    // --- Environment ---------------------------------------------------------------------------
    View foregroundStyle(const ShapeStyle& style) const;
    View foregroundColor(const Color& color) const;
    View tint(const Color& color) const;
    View font(const Font& font) const;
    View fontWeight(ui::UIFontWeight weight) const;
    View bold(bool active = true) const;
    View multilineTextAlignment(TextAlignment alignment) const;
    View lineLimit(std::optional<int> lines) const;
    View minimumScaleFactor(CGFloat factor) const;
    View textCase(std::optional<TextCase> textCase) const;
    View disabled(bool disabled = true) const;
    View preferredColorScheme(std::optional<ColorScheme> scheme) const;
    View buttonStyle(std::shared_ptr<const ButtonStyle> style) const;
    View labelStyleSpacing(CGFloat spacing) const;
    View controlSize(ControlSize size) const;
    View imageScale(ImageScale scale) const;
    // Changes the environment below this view.
    View transformEnvironment(std::function<void(EnvironmentValues&)> change) const;
    template <class Values, class Value>
    View environment(Value Values::*member, Value value) const {
        return transformEnvironment([member, value](Values& values) { values.*member = value; });
    }
    // A custom key's value below this view: `view.environment<AccentKey>(3)`.
    template <class Key, class Values = EnvironmentValues>
    View environment(typename Key::Value value) const {
        return transformEnvironment([value](Values& values) { values.template set<Key>(value); });
    }

    // --- Interaction ---------------------------------------------------------------------------
    View allowsHitTesting(bool enabled) const;
    // The area that takes touches: the shape's rectangle over the whole frame, even where
    // nothing is drawn.
    View contentShape(const AnyShape& shape) const;
    View onTapGesture(std::function<void()> action) const { return onTapGesture(1, std::move(action)); }
    View onTapGesture(int count, std::function<void()> action) const;
    // A press held for `minimumDuration`; `onPressingChanged` hears the press start and end.
    View onLongPressGesture(double minimumDuration, std::function<void()> perform,
                            std::function<void(bool)> onPressingChanged = {}) const;
    // A touch going down and up: `onPress` at touch down, `onRelease(inside)` when it lifts
    // (inside: over the view) or is cancelled (false).
    View onPressGesture(std::function<void()> onPress, std::function<void(bool inside)> onRelease) const;

    // --- Lifecycle and identity ----------------------------------------------------------------
    View onAppear(std::function<void()> action) const;
    View onDisappear(std::function<void()> action) const;
    // `action(old, new)` after an update in which `value` changed (never on the first one).
    template <class Value>
    View onChange(const Value& value, std::function<void(const Value&, const Value&)> action) const;
    template <class Value>
    View onChange(const Value& value, std::function<void()> action) const {
        return onChange<Value>(value, [action = std::move(action)](const Value&, const Value&) { action(); });
    }
    // Animates changes below this view in updates where `value` changed.
    template <class Value>
    View animation(std::optional<Animation> animation, const Value& value) const {
        return animationOnChange(std::move(animation), AnyHashable(value));
    }
    // An explicit identity: a different id makes a different view (with fresh state).
    View id(AnyHashable id) const;
    // Hears the value `transform` makes of the view's geometry after every layout that changes it.
    template <class Value>
    View onGeometryChange(std::function<Value(const GeometryProxy&)> transform,
                          std::function<void(const Value&)> action) const;

    // --- Scrolling and lists -------------------------------------------------------------------
    View scrollIndicators(ScrollIndicatorVisibility visibility) const;
    // The view as `transition(content, phase)` makes it for where it is in the scroll view.
    View scrollTransition(
        std::function<View(const View& content, ScrollTransitionPhase phase)> transition) const;
    View scrollTargetBehavior(ScrollTargetBehavior behavior) const;
    // Marks the stack whose children are the scroll targets (view-aligned scrolling, positions).
    View scrollTargetLayout() const;
    View contentMargins(EdgeSet edges, CGFloat length,
                        ContentMarginPlacement placement = ContentMarginPlacement::automatic) const;
    View scrollClipDisabled(bool disabled = true) const;
    // Binds the id (from `.id(_)` or ForEach) of the scroll target at the leading edge: the
    // scroll view writes it when scrolling comes to rest and scrolls there when it is set.
    View scrollPosition(Binding<std::optional<AnyHashable>> id) const;
    template <class T>
    View scrollPosition(Binding<std::optional<T>> id) const {
        return scrollPosition(Binding<std::optional<AnyHashable>>(
            [id]() -> std::optional<AnyHashable> {
                auto value = id.get();
                if (!value) return std::nullopt;
                return AnyHashable(*value);
            },
            [id](std::optional<AnyHashable> value) {
                if (!value) return id.set(std::nullopt);
                if (auto* typed = value->as<T>(); typed != nullptr) id.set(*typed);
            }));
    }
    View scrollDisabled(bool disabled) const;
    View scrollBounceBehavior(ScrollBounceBehavior behavior) const;
    View scrollContentBackground(Visibility visibility) const;
    View listStyle(ListStyle style) const;
    View listRowInsets(std::optional<EdgeInsets> insets) const;
    View listRowBackground(const View& background) const;
    View listRowSeparatorTint(std::optional<Color> color, std::vector<VerticalEdge> edges = {
                                                              VerticalEdge::top, VerticalEdge::bottom}) const;

    // Wraps this view in a modifier (the building block of the members above).
    View modified(std::shared_ptr<const detail::ModifierDescription> modifier) const;

private:
    View animationOnChange(std::optional<Animation> animation, AnyHashable value) const;
    View onChangeErased(AnyHashable value,
                        std::function<void(const AnyHashable&, const AnyHashable&)> action) const;
    View onGeometryChangeErased(std::function<AnyHashable(const GeometryProxy&)> transform,
                                std::function<void(const AnyHashable&)> action) const;

    std::shared_ptr<const detail::ViewDescription> description_;
};

// Several views as the children of the enclosing container (no view of its own).
View Group(std::vector<View> children);
inline View EmptyView() { return View(); }

namespace detail {

// The description of a view with its own body. The runtime keeps a private copy of the value
// per place in the tree (`instantiate`) and binds its dynamic properties before each body.
class CompositeDescription : public ViewDescription {
public:
    virtual View body() const = 0;
    virtual std::shared_ptr<CompositeDescription> instantiate() const = 0;
    virtual const void* instance() const = 0;
    const std::vector<DynamicProperty*>& properties() const { return properties_; }
    std::shared_ptr<Element> makeElement() const override;

protected:
    std::vector<DynamicProperty*> properties_;
};

template <class T>
class CompositeOf final : public CompositeDescription {
public:
    explicit CompositeOf(T value) : value_(std::move(value)) {}
    std::type_index kind() const override { return typeid(T); }
    View body() const override { return value_.body(); }
    const void* instance() const override { return &value_; }
    std::shared_ptr<CompositeDescription> instantiate() const override {
        PropertyCollector collector;
        auto copy = std::make_shared<CompositeOf>(value_);
        copy->properties_ = collector.within(&copy->value_, sizeof(T));
        return copy;
    }

private:
    T value_;
};

}  // namespace detail

template <ViewWithBody T>
View::View(T value) : description_(std::make_shared<detail::CompositeOf<T>>(std::move(value))) {}

template <class T>
const T* View::as() const {
    auto* composite = dynamic_cast<const detail::CompositeOf<T>*>(description_.get());
    return composite ? static_cast<const T*>(composite->instance()) : nullptr;
}

template <class Value>
View View::onChange(const Value& value, std::function<void(const Value&, const Value&)> action) const {
    return onChangeErased(AnyHashable(value),
                          [action = std::move(action)](const AnyHashable& old, const AnyHashable& now) {
                              if (auto* a = old.as<Value>(); a != nullptr) {
                                  if (auto* b = now.as<Value>(); b != nullptr) action(*a, *b);
                              }
                          });
}

template <class Value>
View View::onGeometryChange(std::function<Value(const GeometryProxy&)> transform,
                            std::function<void(const Value&)> action) const {
    return onGeometryChangeErased([transform = std::move(transform)](
                                      const GeometryProxy& proxy) { return AnyHashable(transform(proxy)); },
                                  [action = std::move(action)](const AnyHashable& value) {
                                      if (auto* typed = value.as<Value>(); typed != nullptr) action(*typed);
                                  });
}

}  // namespace declarative
