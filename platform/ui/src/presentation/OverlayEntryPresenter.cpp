/*
 * Shows named views over the key window, fading them in and out, with the list of entries as its
 * shared state. Both display() forms build an entry for show(), which first takes out an entry of
 * the same name. dismiss() marks its entry as leaving and drops it from the list only when the
 * fade ends. Entries with a controller also get appearance calls around these changes.
 */
#include "ui/OverlayEntryPresenter.hpp"

#include <algorithm>

#include "ui/UIApplication.hpp"
#include "ui/UIWindow.hpp"

namespace ui {

OverlayEntryPresenter& OverlayEntryPresenter::shared() {
    static OverlayEntryPresenter presenter;
    return presenter;
}

bool OverlayEntryPresenter::display(const std::shared_ptr<UIViewController>& controller,
                                    const std::string& name) {
    if (!controller) return false;
    return show({name, controller->view(), controller});
}

bool OverlayEntryPresenter::display(const std::shared_ptr<UIView>& view, const std::string& name) {
    if (!view) return false;
    return show({name, view, nullptr});
}

bool OverlayEntryPresenter::show(Entry entry) {
    auto app = UIApplication::shared();
    auto window = app ? app->keyWindow() : nullptr;
    // Checked before the older entry is touched, so a failed call leaves what is on screen as it
    // was.
    if (!window) return false;
    if (auto* older = find(entry.name)) {
        // Copied because remove() erases the entry `older` points to, and a reference into that
        // entry would go with it.
        auto view = older->view;
        if (older->controller) older->controller->beginAppearanceTransition(false, false);
        view->removeFromSuperview();
        if (older->controller) older->controller->endAppearanceTransition();
        remove(view);
    }
    auto& view = *entry.view;
    view.setFrame(window->bounds());
    view.autoresizingMask = UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight;
    view.setAlpha(0);
    if (entry.controller) entry.controller->beginAppearanceTransition(true, true);
    window->addSubview(entry.view);
    // Taken before `entry` is moved into the list, for use when the fade ends.
    auto controller = entry.controller;
    entries_.push_back(std::move(entry));
    UIView::animate(
        fadeInDuration, [shown = entries_.back().view] { shown->setAlpha(1); },
        [controller](bool) {
            if (controller) controller->endAppearanceTransition();
        });
    return true;
}

void OverlayEntryPresenter::dismiss(const std::string& name, std::function<void()> completion) {
    auto* entry = find(name);
    // For an unknown name, or one already fading out, the completion runs at once and doesn't wait
    // for the earlier fade.
    if (!entry || entry->leaving) {
        if (completion) completion();
        return;
    }
    // From here isDisplaying() is false and a second dismiss() starts no new fade, while
    // entryView() can still return the view.
    entry->leaving = true;
    // Copied out, as the list may change during the fade and `entry` may then no longer be valid.
    auto view = entry->view;
    auto controller = entry->controller;
    if (controller) controller->beginAppearanceTransition(false, true);
    UIView::animate(
        fadeOutDuration, [view] { view->setAlpha(0); },
        [this, view, controller, completion = std::move(completion)](bool) {
            view->removeFromSuperview();
            if (controller) controller->endAppearanceTransition();
            // Matched by view and not by name, so a new entry that took the name with another view
            // stays.
            remove(view);
            if (completion) completion();
        });
}

bool OverlayEntryPresenter::isDisplaying(const std::string& name) const {
    const auto* entry = find(name);
    return entry && !entry->leaving;
}

std::shared_ptr<UIView> OverlayEntryPresenter::entryView(const std::string& name) const {
    const auto* entry = find(name);
    return entry ? entry->view : nullptr;
}

OverlayEntryPresenter::Entry* OverlayEntryPresenter::find(const std::string& name) {
    auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    return found == entries_.end() ? nullptr : &*found;
}

const OverlayEntryPresenter::Entry* OverlayEntryPresenter::find(const std::string& name) const {
    auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    return found == entries_.end() ? nullptr : &*found;
}

void OverlayEntryPresenter::remove(const std::shared_ptr<UIView>& view) {
    std::erase_if(entries_, [&](const Entry& e) { return e.view == view; });
}

}  // namespace ui
