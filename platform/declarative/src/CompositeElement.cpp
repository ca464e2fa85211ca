/*
 * Runs views that are composed of other views. Each evaluation binds the instance's dynamic
 * properties to storage kept in the element, computes the body and hands it to a single child
 * element. Storage and child outlive the instance, so state carries over when a new description of
 * the same kind arrives. Changes to stored state or to models read by the body go back to the
 * graph as an invalidation, and a dirty element evaluates again in updateDirty.
 */
#include <memory>
#include <vector>

#include "Element.hpp"
#include "Graph.hpp"
#include "foundation/RunLoop.hpp"
#include "reactive/ObservationTracking.hpp"

namespace declarative::detail {

namespace {

// A view with its own body: keeps the view's private copy, the storage of its dynamic
// properties, and the element of its body. A state change or a tracked read's change marks it
// dirty; the next update evaluates the body again.
class CompositeElement final : public Element, public PropertyBinder {
public:
    explicit CompositeElement(std::type_index kind) : Element(kind) {}

    // A clean element still passes the walk on, because something below it may be dirty. A dirty
    // one reuses its current instance and the environment of its last update.
    void updateDirty(Graph& graph) override {
        if (dirty_) {
            UpdateContext context{graph, environment(), graph.transactionAnimation()};
            evaluate(context);
        } else {
            body_.updateDirty(graph);
        }
    }
    void unmount(Graph& graph) override {
        body_.unmount(graph);
        // Ends observations and subscriptions held by the storage.
        ++observationGeneration_;
    }
    void markDirty() override { dirty_ = true; }
    Element* findScrollTargetLayout() override { return body_.findScrollTargetLayout(); }
    void collect(std::vector<LayoutChild>& out, const ChildTraits& traits) override {
        body_.collect(out, traits);
    }

    // PropertyBinder
    std::shared_ptr<void>& nextSlot() override {
        // Slots are matched by call order alone, so properties must ask in the same order at every
        // evaluation to get their own storage back. The returned reference holds only until a
        // later call grows the vector.
        if (nextSlot_ == slots_.size()) slots_.emplace_back();
        return slots_[nextSlot_++];
    }
    const EnvironmentValues& environment() const override { return Element::environment(); }
    std::function<void()> invalidator() const override {
        std::weak_ptr<Element> weak = const_cast<CompositeElement*>(this)->weak_from_this();
        Graph* graph = graph_;
        std::weak_ptr<Graph> weakGraph = graph ? graph->weak_from_this() : std::weak_ptr<Graph>();
        return [weak, weakGraph] {
            if (auto strong = weakGraph.lock()) strong->invalidate(weak);
        };
    }

protected:
    void apply(const std::shared_ptr<const ViewDescription>& description, UpdateContext& context) override {
        // The cast relies on callers updating an element only with a description of its own kind.
        instance_ = static_cast<const CompositeDescription&>(*description).instantiate();
        evaluate(context);
    }

private:
    void evaluate(UpdateContext& context) {
        // Cleared before the body runs, so an invalidation that arrives during evaluation is kept
        // for the next update.
        dirty_ = false;
        nextSlot_ = 0;
        // Binding comes before body(), which may read the properties.
        for (auto* property : instance_->properties()) property->bind(*this);
        // Reads of observable models in the body schedule the next update when they change.
        const unsigned generation = ++observationGeneration_;
        std::weak_ptr<Element> weak = weak_from_this();
        std::weak_ptr<Graph> weakGraph = context.graph.weak_from_this();
        auto* self = this;
        View body = reactive::withObservationTracking(
            [&] { return instance_->body(); },
            [weak, weakGraph, generation, self] {
                auto notify = [weak, weakGraph, generation, self] {
                    // The raw self pointer may be used only once this lock has succeeded.
                    auto element = weak.lock();
                    auto graph = weakGraph.lock();
                    if (element && graph && self->observationGeneration_ == generation)
                        graph->invalidate(weak);
                };
                // Changes can come from other threads; the generation is then compared on the main
                // thread, when the posted call runs.
                if (foundation::RunLoop::isMainThread())
                    notify();
                else
                    foundation::RunLoop::main().perform(std::move(notify));
            });
        body_.update(body, this, context);
    }

    std::shared_ptr<CompositeDescription> instance_;
    std::vector<std::shared_ptr<void>> slots_;
    std::size_t nextSlot_ = 0;
    ChildElement body_;
    bool dirty_ = false;
    unsigned observationGeneration_ = 0;
};

}  // namespace

std::shared_ptr<Element> CompositeDescription::makeElement() const {
    return std::make_shared<CompositeElement>(kind());
}

}  // namespace declarative::detail
