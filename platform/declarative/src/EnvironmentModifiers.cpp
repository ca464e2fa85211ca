/*
 * Wraps views in modifiers that configure them instead of adding a view to the hierarchy. One kind
 * holds a function that edits the environment values on their way down; scroll and list settings
 * take the same path, grouped in one configuration under a single environment key. The other kind
 * works upwards: while a container collects its children, it writes row insets, separator tint,
 * background and the scroll-target mark into the traits the container reads. The public methods
 * are const and return the view to use, so a call whose result is dropped has no effect.
 */
#include "Modifier.hpp"
#include "ScrollConfiguration.hpp"
#include "declarative/Button.hpp"
#include "declarative/EnvironmentValues.hpp"

namespace declarative {

namespace detail {
namespace {

// Changes the environment below (no view of its own).
struct EnvironmentModifier final : ModifierOf<EnvironmentModifier> {
    // Runs later than the call that made it, so the lambdas stored here capture their values by
    // copy. It must not be empty: calling an empty std::function throws.
    std::function<void(EnvironmentValues&)> change;
    void transformEnvironment(EnvironmentValues& values) const override { change(values); }
};

// Describes one child to its container. Unset fields leave the traits as they came, so several of
// these around one view add up: insets from one and a tint from another both arrive.
struct RowTraitsModifier final : ModifierOf<RowTraitsModifier> {
    std::optional<EdgeInsets> insets;
    // The outer optional tells whether a tint was given at all, the inner one whether it is a
    // colour or explicitly none.
    std::optional<std::optional<Color>> separatorTint;
    std::optional<View> background;
    bool isScrollTargetLayout = false;
    // Hands the background over beside the content so that it gets elements of its own, which
    // `transformTraits` fetches through `secondaryContent`.
    std::vector<View> secondary() const override {
        if (background) return {*background};
        return {};
    }
    void transformTraits(ChildTraits& traits, const ModifierElement& element) const override {
        if (insets) traits.rowInsets = insets;
        if (separatorTint) traits.rowSeparatorTint = separatorTint;
        if (background) {
            // A background may yield no element with a view, hence the check before `front()`.
            // Further elements are ignored, and the trait is a plain pointer that does not keep
            // the element alive.
            auto backgrounds = element.secondaryContent();
            if (!backgrounds.empty()) traits.rowBackground = backgrounds.front().element;
        }
        // Only ever switched on here: a false must not erase a mark already in the traits.
        if (isScrollTargetLayout) traits.isScrollTargetLayout = true;
    }
};

View changingEnvironment(const View& content, std::function<void(EnvironmentValues&)> change) {
    auto modifier = std::make_shared<EnvironmentModifier>();
    modifier->change = std::move(change);
    return content.modified(std::move(modifier));
}

// Edits a copy of the whole configuration and stores it back, so changing one setting keeps the
// others that came from above.
View changingScroll(const View& content, std::function<void(ScrollConfiguration&)> change) {
    return changingEnvironment(content, [change = std::move(change)](EnvironmentValues& values) {
        auto configuration = values.get<ScrollConfigurationKey>();
        change(configuration);
        values.set<ScrollConfigurationKey>(std::move(configuration));
    });
}

}  // namespace
}  // namespace detail

View View::transformEnvironment(std::function<void(EnvironmentValues&)> change) const {
    return detail::changingEnvironment(*this, std::move(change));
}

View View::foregroundStyle(const ShapeStyle& style) const {
    return transformEnvironment([style](EnvironmentValues& values) { values.foregroundStyle = style; });
}
View View::foregroundColor(const Color& color) const { return foregroundStyle(color); }
View View::tint(const Color& color) const {
    return transformEnvironment([color](EnvironmentValues& values) { values.tint = color; });
}
View View::font(const Font& font) const {
    return transformEnvironment([font](EnvironmentValues& values) { values.font = font; });
}
View View::fontWeight(ui::UIFontWeight weight) const {
    return transformEnvironment([weight](EnvironmentValues& values) { values.fontWeight = weight; });
}
// `bold(false)` clears the weight rather than setting a regular one, so a weight inherited through
// `fontWeight` is dropped too.
View View::bold(bool active) const {
    return transformEnvironment([active](EnvironmentValues& values) {
        if (active)
            values.fontWeight = ui::UIFontWeight::bold;
        else
            values.fontWeight.reset();
    });
}
View View::multilineTextAlignment(TextAlignment alignment) const {
    return transformEnvironment(
        [alignment](EnvironmentValues& values) { values.multilineTextAlignment = alignment; });
}
// An empty value is stored like any other, so it replaces a limit inherited from above.
View View::lineLimit(std::optional<int> lines) const {
    return transformEnvironment([lines](EnvironmentValues& values) { values.lineLimit = lines; });
}
// Clamped once, outside the lambda, so the environment never receives zero or a factor that
// enlarges: 0 becomes 0.01 and 1.5 becomes 1.
View View::minimumScaleFactor(CGFloat factor) const {
    const CGFloat clamped = std::clamp<CGFloat>(factor, 0.01, 1);
    return transformEnvironment(
        [clamped](EnvironmentValues& values) { values.minimumScaleFactor = clamped; });
}
// The flag is set even for an empty case, which keeps "no case change, on purpose" apart from
// "nobody asked".
View View::textCase(std::optional<TextCase> textCase) const {
    return transformEnvironment([textCase](EnvironmentValues& values) {
        values.textCase = textCase;
        values.textCaseIsExplicit = true;
    });
}
View View::disabled(bool disabled) const {
    // Disabling is inherited: a view inside a disabled one stays disabled.
    return transformEnvironment(
        [disabled](EnvironmentValues& values) { values.isEnabled = values.isEnabled && !disabled; });
}
View View::buttonStyle(std::shared_ptr<const ButtonStyle> style) const {
    return transformEnvironment([style](EnvironmentValues& values) { values.buttonStyle = style; });
}
View View::labelStyleSpacing(CGFloat spacing) const {
    return transformEnvironment([spacing](EnvironmentValues& values) { values.labelSpacing = spacing; });
}
View View::controlSize(ControlSize size) const {
    return transformEnvironment([size](EnvironmentValues& values) { values.controlSize = size; });
}
View View::imageScale(ImageScale scale) const {
    return transformEnvironment([scale](EnvironmentValues& values) { values.imageScale = scale; });
}

View View::scrollIndicators(ScrollIndicatorVisibility visibility) const {
    return detail::changingScroll(*this, [visibility](auto& c) { c.indicators = visibility; });
}
View View::scrollTargetBehavior(ScrollTargetBehavior behavior) const {
    return detail::changingScroll(*this, [behavior](auto& c) { c.targetBehavior = behavior; });
}
View View::contentMargins(EdgeSet edges, CGFloat length, ContentMarginPlacement placement) const {
    // Margins for the indicators alone move nothing of the content.
    if (placement == ContentMarginPlacement::scrollIndicators) return *this;
    // Only the named edges are assigned, and they are replaced, not summed: with top 8 inherited,
    // a call for leading 16 keeps top at 8, while a call for top 16 makes it 16.
    return detail::changingScroll(*this, [edges, length](auto& c) {
        const auto add = EdgeInsets::on(edges, length);
        if (contains(edges, EdgeSet::top)) c.contentMargins.top = add.top;
        if (contains(edges, EdgeSet::leading)) c.contentMargins.leading = add.leading;
        if (contains(edges, EdgeSet::bottom)) c.contentMargins.bottom = add.bottom;
        if (contains(edges, EdgeSet::trailing)) c.contentMargins.trailing = add.trailing;
    });
}
View View::scrollClipDisabled(bool disabled) const {
    return detail::changingScroll(*this, [disabled](auto& c) { c.clipDisabled = disabled; });
}
View View::scrollPosition(Binding<std::optional<AnyHashable>> id) const {
    return detail::changingScroll(*this, [id](auto& c) { c.position = id; });
}
View View::scrollDisabled(bool disabled) const {
    return detail::changingScroll(*this, [disabled](auto& c) { c.scrollDisabled = disabled; });
}
View View::scrollBounceBehavior(ScrollBounceBehavior behavior) const {
    return detail::changingScroll(*this, [behavior](auto& c) { c.bounceBehavior = behavior; });
}
View View::scrollContentBackground(Visibility visibility) const {
    return detail::changingScroll(*this, [visibility](auto& c) { c.contentBackground = visibility; });
}
View View::listStyle(ListStyle style) const {
    return detail::changingScroll(*this, [style](auto& c) { c.listStyle = style; });
}

// Sent as a trait and not through the environment, so the mark describes this child to its
// container and is not inherited by the views inside it.
View View::scrollTargetLayout() const {
    auto modifier = std::make_shared<detail::RowTraitsModifier>();
    modifier->isScrollTargetLayout = true;
    return modified(std::move(modifier));
}
View View::listRowInsets(std::optional<EdgeInsets> insets) const {
    auto modifier = std::make_shared<detail::RowTraitsModifier>();
    // Empty insets count as not given: `transformTraits` skips them and leaves any insets already
    // in the traits.
    modifier->insets = insets;
    return modified(std::move(modifier));
}
View View::listRowBackground(const View& background) const {
    auto modifier = std::make_shared<detail::RowTraitsModifier>();
    modifier->background = background;
    return modified(std::move(modifier));
}
View View::listRowSeparatorTint(std::optional<Color> color, std::vector<VerticalEdge>) const {
    auto modifier = std::make_shared<detail::RowTraitsModifier>();
    // The explicit wrapping keeps the outer optional filled even when `color` is empty, so "no
    // tint" still reaches the container instead of reading as "not given".
    modifier->separatorTint = std::optional<std::optional<Color>>(color);
    return modified(std::move(modifier));
}

}  // namespace declarative
