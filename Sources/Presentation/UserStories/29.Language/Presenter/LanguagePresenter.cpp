/*
 * Builds the cards away from the main thread, hands them to the view and passes a chosen language
 * to the updater. A fetch reads the current language, makes the items on a serial queue and
 * returns to the main queue, where state, items and view are touched. Selecting a card does not
 * redraw anything itself: the updater's report starts the next fetch.
 */
#include "Presentation/UserStories/29.Language/Presenter/LanguagePresenter.hpp"

namespace zova {

namespace {

constexpr std::string_view kQueueLabel = "com.lumenor.languageDataSourceBackgroundQueue";

}  // namespace

// Registration needs a shared pointer to the finished object, which a constructor cannot give; a
// presenter built without make() is not registered here and misses language changes.
std::shared_ptr<LanguagePresenter> LanguagePresenter::make(Dependencies dependencies) {
    auto presenter = std::make_shared<LanguagePresenter>(std::move(dependencies));
    if (presenter->dependencies_.languageUpdater)
        presenter->dependencies_.languageUpdater->addDelegate(presenter);
    return presenter;
}

void LanguagePresenter::fetch() {
    state_ = state_ == State::data ? State::update : State::loading;
    if (!queue_)
        queue_ = foundation::DispatchQueue::make(std::string(kQueueLabel),
                                                 foundation::DispatchQueue::Attributes::serial,
                                                 foundation::QualityOfService::userInteractive);
    // Read before the hop, so the background block works on a fixed value. The serial queue keeps
    // requests in order, so the cards of the latest language are shown last.
    const auto current = dependencies_.currentLanguage();
    // The weak pointer lets the presenter go while names are being built; the result is then
    // dropped.
    queue_->async([weak = weak_from_this(), current] {
        auto items = makeLanguageItems(current);
        foundation::DispatchQueue::main()->async([weak, items = std::move(items)]() mutable {
            if (auto self = weak.lock()) self->show(std::move(items));
        });
    });
}

void LanguagePresenter::show(std::vector<LanguageItem> items) {
    state_ = State::data;
    items_ = std::move(items);
    if (dependencies_.breadcrumb)
        for (const auto& item : items_)
            dependencies_.breadcrumb("languages sectionData = language(" + item.identifier + ")");
    // With no view the items are still kept and can be read through items().
    if (auto shown = view.lock()) shown->show(items_);
}

// Only a known language other than the current one is handed on; the cards are rebuilt when
// the updater reports the change done.
void LanguagePresenter::didSelectItem(std::size_t index) {
    // Until the first fetch is done the list is empty, so any index is turned away here.
    if (index >= items_.size() || !dependencies_.languageUpdater) return;
    const auto language = languageFromRawValue(items_[index].identifier);
    if (!language || *language == dependencies_.currentLanguage()) return;
    dependencies_.languageUpdater->setLanguage(*language, true);
}

void LanguagePresenter::languageDidUpdate() {
    fetch();
    if (auto shown = view.lock()) shown->languageDidChange();
}

}  // namespace zova
