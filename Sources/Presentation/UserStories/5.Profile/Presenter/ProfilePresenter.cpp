#include "Presentation/UserStories/5.Profile/Presenter/ProfilePresenter.hpp"

#include "Services/MetricsManager/ProfileMetricsEvents.hpp"

#include "foundation/DispatchQueue.hpp"

namespace zova {

using Kind = ProfileFeedItem::Kind;

std::shared_ptr<ProfilePresenter> ProfilePresenter::make(Dependencies dependencies) {
    auto presenter = std::make_shared<ProfilePresenter>(std::move(dependencies));
    presenter->start();
    return presenter;
}

ProfilePresenter::ProfilePresenter(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

// Listens to the account updater, the language updater and the gift-sharing state.
void ProfilePresenter::start() {
    if (dependencies_.accountUpdater) dependencies_.accountUpdater->addDelegate(shared_from_this());
    if (dependencies_.languageUpdater) dependencies_.languageUpdater->addDelegate(shared_from_this());
    if (dependencies_.observeGiftSharing)
        dependencies_.observeGiftSharing([weak = weak_from_this()] {
            if (auto self = weak.lock()) self->reload();
        });
}

void ProfilePresenter::reload() {
    state_ = state_ == State::data ? State::update : State::loading;
    load();
}

// Builds run one after another on the factory's serial queue and come back on the main queue,
// so the last one queued wins; a result that arrives after the presenter is gone is dropped.
void ProfilePresenter::load() {
    auto inputs = dependencies_.readInputs ? dependencies_.readInputs() : ProfileInputs{};
    inputs.refreshFormatters = refreshFormatters_;
    const auto& factory = dependencies_.factory;
    factory->backgroundQueue()->async(
        [weak = weak_from_this(), weakFactory = std::weak_ptr(factory), inputs] {
            auto factory = weakFactory.lock();
            if (!factory) return;
            auto sections = factory->makeSections(inputs);
            // The factory (and the queue it owns) is let go on the main queue, never on its own.
            foundation::DispatchQueue::main()->async(
                [weak, factory = std::move(factory), sections = std::move(sections)]() mutable {
                    factory.reset();
                    auto self = weak.lock();
                    if (!self) return;
                    self->state_ = State::data;
                    self->dataSections_ = std::move(sections);
                    self->apply();
                });
        });
    refreshFormatters_ = false;
}

void ProfilePresenter::apply() {
    if (dependencies_.breadcrumb)
        for (const auto& section : dataSections_)
            dependencies_.breadcrumb("profile sectionData = " + section.identifier());
    if (auto shown = view.lock()) shown->setSections(dataSections_);
}

// Whether the user still exists on the server and whether the profile must be rebuilt: a
// changed anonymity or a changed name rebuilds it.
void ProfilePresenter::viewDidAppear() {
    const bool wasAnonymous = dependencies_.currentUserAnonymity().value_or(false);
    const auto name = dependencies_.accountName();
    auto check = [weak = weak_from_this(), wasAnonymous, name] {
        auto self = weak.lock();
        if (!self) return;
        const auto anonymity = self->dependencies_.currentUserAnonymity();
        if (!anonymity) return;
        if (*anonymity != wasAnonymous || self->dependencies_.accountName() != name) self->reload();
    };
    if (dependencies_.currentUserAnonymity() && dependencies_.reloadUser)
        dependencies_.reloadUser(std::move(check));
    else
        check();
}

void ProfilePresenter::didSelect(const ProfileFeedItem& item) {
    const auto& router = dependencies_.router;
    switch (item.kind) {
        case Kind::stats:
        case Kind::appleHealth:
            return;
        case Kind::calendar:
            if (!dependencies_.isAnonymous()) return router->openCalendar();
            return router->presentSignIn([weakRouter = std::weak_ptr(router)] {
                if (auto router = weakRouter.lock()) router->openCalendar();
            });
        case Kind::account:
            if (dependencies_.isAnonymous()) return router->presentSignIn({});
            return router->openAccount(weak_from_this());
        case Kind::reminders:
            return router->openReminders([weakRouter = std::weak_ptr(router)] {
                if (auto router = weakRouter.lock()) router->releaseReminders();
            });
        case Kind::siriShortcuts:
            return router->openShortcuts();
        case Kind::language:
            return router->openLanguage();
        case Kind::shareGuestPass:
            if (dependencies_.logEvent)
                dependencies_.logEvent(ProfileMetricsEvents::sharingShown,
                                       {{"from", "profileTab"}, {"type", "guestPass"}});
            return router->openGiftSharing();
        case Kind::writeUs:
            router->startSupportMail();
            if (dependencies_.logEvent) dependencies_.logEvent(ProfileMetricsEvents::writeUs, {});
            return;
        case Kind::about:
            return router->openAbout();
    }
}

void ProfilePresenter::didSwitchHealthKitSync(bool isOn) {
    if (!dependencies_.switchHealthSync) return;
    dependencies_.switchHealthSync(isOn, [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->reload();
    });
}

void ProfilePresenter::accountDidSignOut() { dependencies_.router->presentSignIn({}); }

void ProfilePresenter::languageDidUpdate() {
    refreshFormatters_ = true;
    reload();
}

}  // namespace zova
