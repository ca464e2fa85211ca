/*
 * Provides the two kinds of child list that have no view of their own: a plain group and a list
 * keyed by id. Both elements override collect, so their children land in the enclosing container's
 * flat list and are laid out there. The free functions at the end wrap the children in a
 * description, and the matching element's apply later reconciles that description with the
 * children it already holds.
 */
#include <unordered_map>
#include <unordered_set>

#include "Element.hpp"
#include "Graph.hpp"
#include "declarative/ForEach.hpp"

namespace declarative {

namespace detail {
namespace {

// Declared ahead because each description names its element class as a template argument before
// that class is defined.
class GroupElement;
class ForEachElement;

struct GroupDescription final : BuiltinDescription<GroupDescription, GroupElement> {
    std::vector<View> children;
};

// Children that belong to the enclosing container (no view of its own).
class GroupElement final : public Element {
public:
    GroupElement() : Element(typeid(GroupDescription)) {}
    void updateDirty(Graph& graph) override { children_.updateDirty(graph); }
    void unmount(Graph& graph) override { children_.unmount(graph); }
    // The traits go on unchanged, so the children of a group inside an identified item are handed
    // that item's id.
    void collect(std::vector<LayoutChild>& out, const ChildTraits& traits) override {
        children_.collect(out, traits);
    }
    Element* findScrollTargetLayout() override { return children_.findScrollTargetLayout(); }

protected:
    // The cast is unchecked: the description has to be of the kind the constructor passed to
    // Element.
    void apply(const std::shared_ptr<const ViewDescription>& description, UpdateContext& context) override {
        children_.update(static_cast<const GroupDescription&>(*description).children, this, context);
    }

private:
    ChildElements children_;
};

struct ForEachDescription final : BuiltinDescription<ForEachDescription, ForEachElement> {
    std::vector<std::pair<AnyHashable, View>> items;
};

// Children identified by id: an id that stays keeps its element (state, views, animations)
// wherever it moves; new ids get new elements; ids that go take theirs away.
class ForEachElement final : public Element {
public:
    ForEachElement() : Element(typeid(ForEachDescription)) {}
    void updateDirty(Graph& graph) override {
        for (auto& item : items_) item.second->updateDirty(graph);
    }
    void unmount(Graph& graph) override {
        for (auto& item : items_) item.second->unmount(graph);
    }
    Element* findScrollTargetLayout() override {
        for (auto& item : items_) {
            if (auto* found = item.second->findScrollTargetLayout()) return found;
        }
        return nullptr;
    }
    void collect(std::vector<LayoutChild>& out, const ChildTraits& traits) override {
        // Each item gets its own copy of the traits, so one id doesn't leak into the next item.
        // The id replaces one set further out: with nested lists the innermost id wins.
        for (const auto& [id, element] : items_) {
            auto own = traits;
            own.id = id;
            element->collect(out, own);
        }
    }

protected:
    void apply(const std::shared_ptr<const ViewDescription>& description, UpdateContext& context) override {
        const auto& items = static_cast<const ForEachDescription&>(*description).items;
        // The old elements are moved into a lookup by id. Until the end of apply, items_ holds
        // only emptied pointers and must not be walked.
        std::unordered_map<AnyHashable, std::shared_ptr<Element>> previous;
        for (auto& [id, element] : items_) previous.emplace(id, std::move(element));
        std::vector<std::pair<AnyHashable, std::shared_ptr<Element>>> next;
        next.reserve(items.size());
        std::unordered_set<AnyHashable> seen;
        for (const auto& [id, view] : items) {
            // A repeated id would make two views one: the later ones are dropped.
            if (!seen.insert(id).second) continue;
            auto found = previous.find(id);
            // With a, b, c held and c, a, d coming in, c and a are updated and keep their
            // elements, d is made, and b is left in previous.
            if (found != previous.end() && found->second->kind() == kindOf(view)) {
                found->second->update(view.description(), context);
                next.emplace_back(id, std::move(found->second));
                // Erasing what was reused matters: everything still in previous after the loop is
                // unmounted.
                previous.erase(found);
            } else {
                // Same id but another kind of view: the old element can't take the new
                // description, so it is unmounted before its replacement is made.
                if (found != previous.end()) {
                    found->second->unmount(context.graph);
                    previous.erase(found);
                }
                next.emplace_back(id, makeElement(view, this, context));
            }
        }
        for (auto& [id, element] : previous) element->unmount(context.graph);
        items_ = std::move(next);
    }

private:
    // A vector, since its order is the order in which collect hands out the children. The ids are
    // unique, because apply drops repeats.
    std::vector<std::pair<AnyHashable, std::shared_ptr<Element>>> items_;
};

}  // namespace
}  // namespace detail

View Group(std::vector<View> children) {
    auto description = std::make_shared<detail::GroupDescription>();
    description->children = std::move(children);
    return View(description);
}

// Repeated ids are accepted here and dropped when the element applies the description.
View ForEachIdentified(std::vector<std::pair<AnyHashable, View>> items) {
    auto description = std::make_shared<detail::ForEachDescription>();
    description->items = std::move(items);
    return View(description);
}

}  // namespace declarative
