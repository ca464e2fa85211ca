/*
 * Keeps one table, shared by all views, that owns the recognizers added to each view, while attach
 * tells the recognizer which view it is on. Adding one that sits on another view removes it there
 * first. Nothing here locks the table, so calls must not overlap between threads.
 */
#include "ui/UIViewGestureRecognizers.hpp"

#include <algorithm>
#include <unordered_map>

#include "ui/UIGestureRecognizer.hpp"
#include "ui/UIView.hpp"

namespace ui {
namespace {

// The recognisers of each view, keyed by the view's address; the weak pointer tells a live
// view from a new one that took a dead one's address.
struct Entry {
    std::weak_ptr<UIView> view;
    std::vector<std::shared_ptr<UIGestureRecognizer>> recognizers;
};

std::unordered_map<const UIView*, Entry>& table() {
    static std::unordered_map<const UIView*, Entry> instance;
    return instance;
}

void sweep() {
    std::erase_if(table(), [](const auto& item) { return item.second.view.expired(); });
}

Entry* entryFor(const UIView& view) {
    auto found = table().find(&view);
    if (found == table().end()) return nullptr;
    if (found->second.view.expired()) {
        table().erase(found);
        return nullptr;
    }
    return &found->second;
}

}  // namespace

void addGestureRecognizer(const std::shared_ptr<UIView>& view,
                          const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    if (!view || !recognizer) return;
    if (auto previous = recognizer->view()) {
        // Adding it again to the same view changes nothing, so the list gets no duplicate.
        if (previous == view) return;
        removeGestureRecognizer(*previous, recognizer);
    }
    // Before the lookup, or a new view at a dead one's address would inherit its recognizers.
    sweep();
    auto& entry = table()[view.get()];
    entry.view = view;
    entry.recognizers.push_back(recognizer);
    recognizer->attach(view);
}

void removeGestureRecognizer(const UIView& view, const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    Entry* entry = entryFor(view);
    if (!entry) return;
    auto& list = entry->recognizers;
    auto found = std::find(list.begin(), list.end(), recognizer);
    if (found == list.end()) return;
    list.erase(found);
    recognizer->attach(nullptr);
    // Ends the life of `entry` and `list`, so it comes last.
    if (list.empty()) table().erase(&view);
}

std::vector<std::shared_ptr<UIGestureRecognizer>> gestureRecognizers(const UIView& view) {
    Entry* entry = entryFor(view);
    // A copy, so the caller may add or remove recognizers while walking it.
    return entry ? entry->recognizers : std::vector<std::shared_ptr<UIGestureRecognizer>>{};
}

}  // namespace ui
