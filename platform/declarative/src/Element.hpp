#pragma once

#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "declarative/Animation.hpp"
#include "declarative/EnvironmentValues.hpp"
#include "declarative/View.hpp"
#include "ui/UIView.hpp"

namespace declarative::detail {

class Element;
class Graph;

// What flows down while descriptions are reconciled with the elements on screen.
struct UpdateContext {
    Graph& graph;
    EnvironmentValues environment;
    // The animation the changes of this part of the tree take (nothing: none).
    std::optional<Animation> animation;
};

// What a container needs to know of one child besides the child itself, gathered through the
// elements that only group or configure others.
struct ChildTraits {
    std::optional<AnyHashable> id;
    std::optional<EdgeInsets> rowInsets;
    Element* rowBackground = nullptr;
    std::optional<std::optional<Color>> rowSeparatorTint;
    double layoutPriority = 0;
    bool isScrollTargetLayout = false;
};

struct LayoutChild {
    Element* element;
    ChildTraits traits;
};

// Runs `change` inside a view animation when `animation` is set, else at once.
void applyAnimated(const std::optional<Animation>& animation, const std::function<void()>& change);

// The runtime's node for one place in the tree. An element is made from a description, takes
// every later description of the same kind at the same place, and patches its ui view.
// Elements that group or configure others (bodies, groups, environment modifiers) have no view
// of their own: containers see through them to the elements below (`collect`).
class Element : public std::enable_shared_from_this<Element> {
public:
    virtual ~Element();

    // Takes a description of the element's kind (the same or a new one).
    void update(const std::shared_ptr<const ViewDescription>& description, UpdateContext& context);
    // Re-evaluates what changed below since the last update (dirty bodies).
    virtual void updateDirty(Graph& graph);
    // Tells the element it leaves the tree (its disappear actions run after the update).
    virtual void unmount(Graph& graph);
    // A body's state changed: the next update evaluates it again.
    virtual void markDirty() {}

    // The ui view, for elements that have one.
    virtual std::shared_ptr<ui::UIView> view() const { return nullptr; }
    // The elements with views that stand for this one in a container, in order.
    virtual void collect(std::vector<LayoutChild>& out, const ChildTraits& traits);

    // Layout (elements with views): the size for a proposal, then the frame in the parent's
    // view. Sizes are remembered for the current layout pass.
    CGSize size(ProposedViewSize proposal);
    void place(const CGRect& frame);
    virtual bool isSpacer() const { return false; }
    virtual std::optional<CGFloat> spacerMinLength() const { return std::nullopt; }

    // The size views inside measure themselves against (containerRelativeFrame), if this
    // element is such a container.
    virtual std::optional<CGSize> containerSize() const { return std::nullopt; }
    // Whether the element insets its own content for a safe-area padding (scroll views, lists).
    virtual bool takesSafeAreaPadding() const { return false; }
    // Scroll views tell these observers whenever they scroll (held weakly).
    virtual void addScrollObserver(std::weak_ptr<std::function<void()>> /*observer*/) {}
    // The stack below (not inside another scroll view) whose children are the scroll targets.
    virtual Element* findScrollTargetLayout() { return nullptr; }
    // The scroll targets of such a stack: its children.
    virtual std::vector<LayoutChild> targetChildren() const { return {}; }
    // The animation to move and reshape the element with in the current layout.
    std::optional<Animation> layoutAnimation() const;
    std::type_index kind() const { return kind_; }
    const EnvironmentValues& environment() const { return environment_; }
    std::weak_ptr<Element> weakSelf() { return weak_from_this(); }
    Element* parent = nullptr;

protected:
    explicit Element(std::type_index kind) : kind_(kind) {}
    virtual void apply(const std::shared_ptr<const ViewDescription>& description, UpdateContext& context) = 0;
    virtual CGSize measure(ProposedViewSize proposal);
    // Moves the frame the parent gives before the element takes it.
    virtual void adjustFrame(CGRect& /*frame*/) {}

    // The proposal this layout pass measured the element with to get `size` (the parent places
    // children at the sizes they chose), so a container shares its space out as it measured.
    ProposedViewSize proposalFor(CGSize size) const;
    // Lays out the element's own children in its bounds of `size`.
    virtual void layoutContent(CGSize /*size*/) {}
    Graph* graph_ = nullptr;

private:
    std::type_index kind_;
    EnvironmentValues environment_;
    std::optional<Animation> animation_;
    unsigned animationGeneration_ = 0;
    unsigned sizeGeneration_ = 0;
    bool placed_ = false;
    std::vector<std::pair<ProposedViewSize, CGSize>> sizes_;
};

// Makes an element for `view` (an empty view gets an element that shows nothing).
std::shared_ptr<Element> makeElement(const View& view, Element* parent, UpdateContext& context);
std::type_index kindOf(const View& view);

// The children of a container, reconciled by position and kind.
class ChildElements {
public:
    void update(const std::vector<View>& views, Element* parent, UpdateContext& context);
    void updateDirty(Graph& graph);
    void unmount(Graph& graph);
    void collect(std::vector<LayoutChild>& out, const ChildTraits& traits) const;
    const std::vector<std::shared_ptr<Element>>& elements() const { return elements_; }
    Element* findScrollTargetLayout() const;

private:
    std::vector<std::shared_ptr<Element>> elements_;
};

// One child.
class ChildElement {
public:
    void update(const View& view, Element* parent, UpdateContext& context);
    void updateDirty(Graph& graph);
    void unmount(Graph& graph);
    void collect(std::vector<LayoutChild>& out, const ChildTraits& traits) const;
    Element* get() const { return element_.get(); }
    Element* findScrollTargetLayout() const {
        return element_ ? element_->findScrollTargetLayout() : nullptr;
    }

private:
    std::shared_ptr<Element> element_;
};

// Makes `parent`'s subviews exactly `views`, in order, moving only what is out of place.
void syncSubviews(ui::UIView& parent, const std::vector<std::shared_ptr<ui::UIView>>& views);
std::vector<std::shared_ptr<ui::UIView>> viewsOf(const std::vector<LayoutChild>& children);

// A description of a built-in kind: `Self` is the description's own class, `ElementType` the
// element that shows it.
template <class Self, class ElementType>
class BuiltinDescription : public ViewDescription {
public:
    std::type_index kind() const override { return typeid(Self); }
    std::shared_ptr<Element> makeElement() const override { return std::make_shared<ElementType>(); }
};

}  // namespace declarative::detail
