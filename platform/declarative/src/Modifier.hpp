#pragma once

#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "Element.hpp"

namespace declarative::detail {

class ModifierElement;

// One modifier of a view. A modifier either only configures what lies below it (environment,
// traits for the container, lifecycle actions: no view of its own, so containers see through
// it) or wraps its content in a view of its own that it lays out and patches.
class ModifierDescription {
public:
    virtual ~ModifierDescription() = default;
    virtual std::type_index kind() const = 0;

    virtual bool hasView() const { return false; }
    virtual void transformEnvironment(EnvironmentValues& /*values*/) const {}
    virtual void transformTraits(ChildTraits& /*traits*/, const ModifierElement& /*element*/) const {}
    // The animation for the content's changes in this update.
    virtual std::optional<Animation> animation(ModifierElement& /*element*/,
                                               const UpdateContext& context) const {
        return context.animation;
    }
    // Whether the content must be made anew in this update (a new explicit identity).
    virtual bool replacesContent(ModifierElement& /*element*/) const { return false; }
    // Content shown besides the modified view (a background, an overlay, a list row's backing).
    virtual std::vector<View> secondary() const { return {}; }
    // Whether the secondary content is drawn above the content.
    virtual bool secondaryInFront() const { return false; }

    // For modifiers with a view.
    // Pass-through by default: only modifiers that take touches make a hittable view.
    virtual std::shared_ptr<ui::UIView> makeView() const;
    // After the content was reconciled: patch the view, keep state.
    virtual void apply(ModifierElement& /*element*/, UpdateContext& /*context*/) const {}
    virtual CGSize measure(ModifierElement& element, ProposedViewSize proposal) const;
    virtual void layout(ModifierElement& element, CGSize size) const;
    // Moves the frame the parent gives (into the safe area, for instance).
    virtual void adjustFrame(ModifierElement& /*element*/, CGRect& /*frame*/) const {}
    virtual void unmount(ModifierElement& /*element*/, Graph& /*graph*/) const {}
};

template <class Self>
class ModifierOf : public ModifierDescription {
public:
    std::type_index kind() const override { return typeid(Self); }
};

// The element of a modified view.
class ModifierElement final : public Element {
public:
    explicit ModifierElement(std::type_index kind) : Element(kind) {}

    std::shared_ptr<ui::UIView> view() const override { return view_; }
    void updateDirty(Graph& graph) override;
    void unmount(Graph& graph) override;
    void collect(std::vector<LayoutChild>& out, const ChildTraits& traits) override;
    Element* findScrollTargetLayout() override;

    const ModifierDescription& modifier() const { return *modifier_; }
    template <class M>
    const M& modifierAs() const {
        return static_cast<const M&>(*modifier_);
    }
    // The content's elements with views, and their combined layout (on top of one another).
    std::vector<LayoutChild> content() const;
    std::vector<LayoutChild> secondaryContent() const;
    CGSize measureContent(ProposedViewSize proposal) const;
    void placeContent(const CGRect& rect, Alignment alignment = Alignment::center()) const;
    // The secondary content over `rect`, proposed its size.
    void placeSecondary(const CGRect& rect, Alignment alignment) const;
    Graph* graph() const { return graph_; }
    // What a modifier keeps between updates.
    std::shared_ptr<void> state;
    // The animation of the current update for this element.
    std::optional<Animation> currentAnimation;

    CGSize measureWith(ProposedViewSize proposal) { return Element::measure(proposal); }

protected:
    void apply(const std::shared_ptr<const ViewDescription>& description, UpdateContext& context) override;
    CGSize measure(ProposedViewSize proposal) override;
    void layoutContent(CGSize size) override;
    void adjustFrame(CGRect& frame) override;

private:
    std::shared_ptr<const ModifierDescription> modifier_;
    std::shared_ptr<ui::UIView> view_;
    ChildElement content_;
    ChildElements secondary_;
    friend class ModifierDescription;
};

// A view with a modifier.
struct ModifiedDescription final : ViewDescription {
    View content;
    std::shared_ptr<const ModifierDescription> modifier;
    std::type_index kind() const override { return modifier->kind(); }
    std::shared_ptr<Element> makeElement() const override {
        return std::make_shared<ModifierElement>(kind());
    }
};

}  // namespace declarative::detail
