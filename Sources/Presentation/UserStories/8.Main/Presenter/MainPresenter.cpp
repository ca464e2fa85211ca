/*
 * Rebuilds the greeting from the injected closures whenever something it depends on may have
 * changed, and pushes a complete model to the view. Taps travel back from that model through the
 * header factory to the presenter and on to the router. Separately, it decides between syncing the
 * listening timestamp and fetching the catalogue, depending on whether cards are present.
 */
#include "Presentation/UserStories/8.Main/Presenter/MainPresenter.hpp"

namespace zova {

void MainHeaderFactory::textTapped() const {
    if (auto presenter = output.lock()) presenter->openSignIn();
}

void MainHeaderFactory::giftTapped() const {
    if (auto presenter = output.lock()) presenter->openGiftSharing();
}

MainPresenter::MainPresenter(Dependencies dependencies, std::shared_ptr<IMainRouter> router,
                             std::shared_ptr<MainHeaderFactory> headerFactory)
    : dependencies_(std::move(dependencies)),
      router_(std::move(router)),
      headerFactory_(std::move(headerFactory)) {}

std::shared_ptr<MainPresenter> MainPresenter::make(Dependencies dependencies,
                                                   std::shared_ptr<IMainRouter> router,
                                                   std::shared_ptr<MainHeaderFactory> headerFactory) {
    // The factory's back link and the delegate registration need a shared pointer to the finished
    // presenter, so they happen here and not in the constructor. The factory is copied, as it is
    // used again below.
    auto presenter =
        std::make_shared<MainPresenter>(std::move(dependencies), std::move(router), headerFactory);
    if (headerFactory) headerFactory->output = presenter;
    if (presenter->dependencies_.languageUpdater)
        presenter->dependencies_.languageUpdater->addDelegate(presenter);
    // No view is attached yet: this builds nothing, as the first load will.
    presenter->rebuildHeader();
    return presenter;
}

// Does nothing without a view. Missing closures have fallbacks: the hour becomes 12, which selects
// the afternoon greeting, a text becomes its own key, and both flags become false.
void MainPresenter::rebuildHeader() {
    auto target = view.lock();
    if (!target) return;
    const int hour = dependencies_.currentHour ? dependencies_.currentHour() : 12;
    const auto text = [this](std::string_view key) {
        return dependencies_.localized ? dependencies_.localized(key) : std::string(key);
    };
    GreetingModel model;
    model.greeting = text(greetingKey(hour));
    model.name = dependencies_.userName ? dependencies_.userName() : std::nullopt;
    model.showsGiftButton = dependencies_.giftSharingAvailable && dependencies_.giftSharingAvailable();
    model.invitation = text("main_header_getToKnowEachOther");
    model.signedInWithAccount = dependencies_.signedInWithAccount && dependencies_.signedInWithAccount();
    // The closures hold the factory weakly, so a model kept by the view does not extend its life;
    // a tap after it has gone is ignored.
    std::weak_ptr<MainHeaderFactory> factory = headerFactory_;
    model.onTextTap = [factory] {
        if (auto strong = factory.lock()) strong->textTapped();
    };
    model.onGiftTap = [factory] {
        if (auto strong = factory.lock()) strong->giftTapped();
    };
    target->configureHeader(model);
}

void MainPresenter::languageDidChange() {
    // Stays true from the first language change on.
    languageChanged_ = true;
    rebuildHeader();
}

void MainPresenter::refreshContent() {
    if (dependencies_.hasCards && dependencies_.hasCards() && dependencies_.syncListeningTimestamp)
        dependencies_.syncListeningTimestamp();
}

// With cards present only the timestamp is synced. Otherwise a fetch starts unless one is already
// running, so repeated appearances do not stack up fetches; the log line is written in either
// case.
void MainPresenter::checkContent() {
    if (dependencies_.hasCards && dependencies_.hasCards()) {
        if (dependencies_.syncListeningTimestamp) dependencies_.syncListeningTimestamp();
        return;
    }
    if (dependencies_.log) dependencies_.log("fetchMeditations - called");
    const bool inProgress = dependencies_.mainDataFetchInProgress && dependencies_.mainDataFetchInProgress();
    if (!inProgress && dependencies_.fetchMainData) dependencies_.fetchMainData();
}

void MainPresenter::openSignIn() {
    if (router_) router_->showSignIn();
}

// The share is logged before routing, and even when there is no router.
void MainPresenter::openGiftSharing() {
    if (dependencies_.logSharingShown) dependencies_.logSharingShown("mainTabCorner", "guestPass");
    if (router_) router_->showShareGift();
}

}  // namespace zova
