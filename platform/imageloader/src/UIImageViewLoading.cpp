/*
 * Loads images into image views so that only the latest request for a view can change its picture.
 * setImage cancels the view's earlier load, records a new numbered entry in a main-thread table
 * and starts the retrieval; the completion shows the image only if that entry is still the current
 * one. The view is held weakly while loading and is also passed as the request's owner, so a load
 * does not keep its view alive.
 */
#include "imageloader/UIImageViewLoading.hpp"

#include <cstdint>
#include <unordered_map>

#include "foundation/FatalError.hpp"
#include "foundation/RunLoop.hpp"
#include "imageloader/ImageManager.hpp"
#include "ui/UIViewAnimationOptions.hpp"

namespace imageloader {

namespace {

// Each view's current load. Main thread only; keyed by address, checked against the weak
// reference so that a new view at a freed address never inherits an old entry.
struct Entry {
    std::weak_ptr<ui::UIImageView> view;
    std::uint64_t identifier = 0;
    std::shared_ptr<RetrieveTask> task;
};

// The table is never destroyed, so code running during program exit can still use it.
std::unordered_map<const ui::UIImageView*, Entry>& entries() {
    static auto* table = new std::unordered_map<const ui::UIImageView*, Entry>();
    return *table;
}

// Cancels the loads of views that have gone away.
void sweep() {
    auto& table = entries();
    for (auto it = table.begin(); it != table.end();) {
        if (it->second.view.expired()) {
            // The cancelled load completes later on the main queue, so its completion cannot alter
            // the table during this loop.
            if (it->second.task) it->second.task->cancel();
            it = table.erase(it);
        } else {
            ++it;
        }
    }
}

Entry* entryFor(const ui::UIImageView& view) {
    auto& table = entries();
    const auto found = table.find(&view);
    if (found == table.end()) return nullptr;
    const auto strong = found->second.view.lock();
    // An expired reference locks to null, which differs from the address asked for, so a dead
    // view's entry is cancelled and dropped here.
    if (strong.get() != &view) {
        if (found->second.task) found->second.task->cancel();
        table.erase(found);
        return nullptr;
    }
    return &found->second;
}

void show(const std::shared_ptr<ui::UIImageView>& view, const ui::UIImage& image,
          const ImageTransition& transition, CacheType from) {
    // A cached image (memory or disk) is there at once, so there is no wait to fade out of; and
    // a fade snapshots the view, which on a screen of covers costs more than the covers.
    if (transition.kind != ImageTransition::Kind::fade || transition.duration <= 0 ||
        from != CacheType::none) {
        view->setImage(image);
        return;
    }
    ui::UIView::transition(view, transition.duration, ui::UIViewAnimationOptions::transitionCrossDissolve,
                           [view, image] { view->setImage(image); });
}

}  // namespace

std::shared_ptr<RetrieveTask> setImage(const std::shared_ptr<ui::UIImageView>& view,
                                       std::shared_ptr<const Resource> source,
                                       std::optional<ui::UIImage> placeholder, ImageOptions options,
                                       RetrieveCompletion completion) {
    foundation::precondition(view != nullptr, "setImage needs an image view");
    foundation::precondition(foundation::RunLoop::isMainThread(), "image views load on the main thread");
    static std::uint64_t counter = 0;
    sweep();
    cancelDownloadTask(*view);
    // Without a source there is nothing to wait for, so the old picture goes even when the options
    // ask to keep it.
    if (!options.keepCurrentImageWhileLoading || !source) view->setImage(placeholder);

    const auto identifier = ++counter;
    // The entry must exist before the retrieval starts, because a memory hit runs the completion
    // before retrieveImage returns.
    entries()[view.get()] = Entry{view, identifier, nullptr};
    std::weak_ptr<ui::UIImageView> weak = view;
    auto done = [weak, identifier, transition = options.transition,
                 completion = std::move(completion)](RetrieveResult result) mutable {
        const auto strong = weak.lock();
        bool current = false;
        if (strong) {
            auto& table = entries();
            const auto found = table.find(strong.get());
            // If load 1 is replaced by load 2, a late result of load 1 finds identifier 2 here, is
            // not current and leaves the newer entry alone.
            current = found != table.end() && found->second.identifier == identifier;
            if (current) table.erase(found);
        }
        // A picture that will not be shown is reported as cancelled; failures pass through
        // unchanged.
        if (result && !current)
            result = std::unexpected(ImageLoadError::make(ImageLoadError::Reason::cancelled));
        // A result that is still good belongs to the current load, so strong cannot be null.
        if (result) show(strong, result->image, transition, result->cacheType);
        if (completion) completion(std::move(result));
    };
    auto task = ImageManager::shared()->retrieveImage(std::move(source), options, std::move(done),
                                                      std::weak_ptr<const void>(view));
    // After a memory hit the entry is already gone, or the caller's completion has begun another
    // load under a new identifier. The finished task must not be attached in either case.
    if (auto* entry = entryFor(*view); entry && entry->identifier == identifier) entry->task = task;
    return task;
}

void cancelDownloadTask(const ui::UIImageView& view) {
    auto* entry = entryFor(view);
    if (!entry) return;
    // The task is moved out first because erasing the entry destroys it and leaves the pointer
    // dangling.
    auto task = std::move(entry->task);
    entries().erase(&view);
    if (task) task->cancel();
}

std::shared_ptr<RetrieveTask> currentTask(const ui::UIImageView& view) {
    auto* entry = entryFor(view);
    return entry ? entry->task : nullptr;
}

}  // namespace imageloader
