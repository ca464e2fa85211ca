/*
 * Shows content that is computed from the size and position it is given. The content is built once
 * on update with the last known geometry, then again during layout if the geometry has changed, so
 * the content function can run in either phase and more than once per update.
 */
#include "Element.hpp"
#include "Graph.hpp"
#include "PassThroughView.hpp"
#include "declarative/GeometryReader.hpp"

namespace declarative {

namespace detail {
namespace {

class GeometryReaderElement;

struct GeometryReaderDescription final
    : BuiltinDescription<GeometryReaderDescription, GeometryReaderElement> {
    std::function<View(const GeometryProxy&)> content;
};

// Takes the space offered and builds its content for that size, when laid out: a new size
// reconciles the content again (keeping what stays the same kind).
class GeometryReaderElement final : public Element {
public:
    GeometryReaderElement() : Element(typeid(GeometryReaderDescription)) {}
    std::shared_ptr<ui::UIView> view() const override { return view_; }
    void updateDirty(Graph& graph) override { content_.updateDirty(graph); }
    void unmount(Graph& graph) override { content_.unmount(graph); }

protected:
    void apply(const std::shared_ptr<const ViewDescription>& description, UpdateContext& context) override {
        description_ = std::static_pointer_cast<const GeometryReaderDescription>(description);
        // Before the first layout `proxy_` is still default-made, so the content function must
        // cope with that geometry.
        build(context.graph, proxy_, context.animation);
    }
    CGSize measure(ProposedViewSize proposal) override {
        auto size = proposal.replacingUnspecifiedDimensions();
        // An infinite proposal can't be filled, so that dimension falls back to 10: infinite by
        // 200 gives 10 by 200.
        if (std::isinf(size.width)) size.width = 10;
        if (std::isinf(size.height)) size.height = 10;
        return size;
    }
    void layoutContent(CGSize size) override {
        const auto global = view_->convert(CGRect{{0, 0}, size}, nullptr);
        GeometryProxy proxy(size, global, environment().safeAreaInsets);
        // The global frame counts as well as the size, so a mere move on screen rebuilds the
        // content.
        if (proxy.size() != proxy_.size() ||
            proxy.frame(CoordinateSpace::global) != proxy_.frame(CoordinateSpace::global)) {
            build(*graph_, proxy, layoutAnimation());
        }
        // Collected only after a possible rebuild, which may have replaced the elements.
        std::vector<LayoutChild> children;
        content_.collect(children, {});
        syncSubviews(*view_, viewsOf(children));
        for (const auto& child : children) {
            // Each child is offered the full size and placed at the top left corner, so several
            // children overlap.
            const auto childSize = child.element->size(ProposedViewSize::of(size));
            child.element->place({{0, 0}, childSize});
        }
    }

private:
    void build(Graph& graph, const GeometryProxy& proxy, std::optional<Animation> animation) {
        // Remembered first, so that the next layout with the same geometry does not build again.
        proxy_ = proxy;
        UpdateContext context{graph, environment(), animation};
        content_.update(description_->content(proxy), this, context);
    }

    std::shared_ptr<const GeometryReaderDescription> description_;
    std::shared_ptr<ui::UIView> view_ = PassThroughView::make();
    ChildElement content_;
    GeometryProxy proxy_;
};

}  // namespace
}  // namespace detail

View GeometryReader(std::function<View(const GeometryProxy&)> content) {
    auto description = std::make_shared<detail::GeometryReaderDescription>();
    description->content = std::move(content);
    return View(description);
}

}  // namespace declarative
