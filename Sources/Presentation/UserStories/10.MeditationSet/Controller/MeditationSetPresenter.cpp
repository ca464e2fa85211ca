/*
 * Drives the set screen from one card. viewDidLoad and account updates go through updateState to
 * makeSections, whose completion stores the display and raw sections and hands them to the view.
 * Taps come back either as index paths into those stored lists or as button and heart callbacks
 * through the factory's output. The view is held weakly and checked at each use, so calls without
 * a screen are harmless to make.
 */
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetPresenter.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/UserStories/10.MeditationSet/Views/MeditationListView.hpp"
#include "Services/ContentItems/CardDerivations.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {

// The factory's link back is a weak pointer to this object, which can only be made once a
// shared_ptr owns it; that is why it is set here and not in the constructor.
std::shared_ptr<MeditationSetPresenter> MeditationSetPresenter::make(
    AppDomain::Card card, Theme theme, std::shared_ptr<IMeditationSetRouter> router,
    Dependencies dependencies) {
    auto presenter = std::make_shared<MeditationSetPresenter>(std::move(card), theme, std::move(router),
                                                              std::move(dependencies));
    presenter->factory_.output = presenter;
    return presenter;
}

// Members are initialised in the order the class declares them, so factory_ and download_ can read
// card_, router_ and dependencies_. The parameters themselves are already moved from by then.
MeditationSetPresenter::MeditationSetPresenter(AppDomain::Card card, Theme theme,
                                               std::shared_ptr<IMeditationSetRouter> router,
                                               Dependencies dependencies)
    : card_(std::move(card)),
      theme_(theme),
      router_(std::move(router)),
      dependencies_(std::move(dependencies)),
      factory_(dependencies_.sections),
      download_(SetDownload::make(card_, {.makeViewModel = dependencies_.makeDownloadViewModel,
                                          .track = dependencies_.track,
                                          .signInStep = signInStep(dependencies_.isAnonymous, router_)})) {}

void MeditationSetPresenter::viewDidLoad() {
    if (auto screen = view.lock()) {
        screen->configureHeader(foundation::URL::make(card_.cover.url), card_.comingSoon);
        screen->setNavigationTitle(card_.title);
    }
    updateState(State::loading);
    if (dependencies_.markSeen) {
        // The block owns copies of the callback and the card, so the card is marked after the
        // delay even if the presenter is gone by then.
        foundation::DispatchQueue::main()->asyncAfter(
            foundation::seconds(markSeenDelay),
            [mark = dependencies_.markSeen, card = card_] { mark(card); });
    }
    if (dependencies_.accountUpdater) dependencies_.accountUpdater->addDelegate(shared_from_this());
}

void MeditationSetPresenter::updateState(State state) {
    // Once data is shown, a request for the empty state is ignored.
    if (state == State::empty && state_ == State::data) return;
    if (state == State::loading && state_ == State::data) {
        // The rows shown stay until the new ones arrive.
        state_ = State::update;
        makeSections();
        return;
    }
    state_ = state;
    // The factory completes before returning, so state_ is already data when this call ends. It
    // has to be assigned before the build, or it would overwrite that result.
    if (state == State::loading || state == State::update) makeSections();
}

void MeditationSetPresenter::makeSections() {
    std::weak_ptr<MeditationSetPresenter> weak = weak_from_this();
    factory_.makeSections(card_, theme_,
                          [weak](std::vector<MeditationSetSectionData> sections,
                                 std::vector<MeditationSetRawSectionData> raw, bool reset) {
                              auto self = weak.lock();
                              if (!self) return;
                              if (reset) self->scrollToTop_ = self->forceReload_ = true;
                              self->state_ = State::data;
                              // Both lists are replaced before the view is told, so index paths it
                              // sends back fit the two of them.
                              self->rawDataSections_ = std::move(raw);
                              self->dataSections_ = std::move(sections);
                              self->applySnapshot(true);
                          });
}

void MeditationSetPresenter::applySnapshot(bool animated) {
    if (auto screen = view.lock()) {
        auto scroll = MeditationSetScroll::keep;
        if (scrollToTop_)
            scroll =
                forceReload_ ? MeditationSetScroll::jumpToTopAndReload : MeditationSetScroll::smoothlyToTop;
        // A jump with a full reload is shown without animation, even when the caller asked for
        // one.
        screen->showSections(dataSections_, animated && scroll != MeditationSetScroll::jumpToTopAndReload,
                             scroll);
    }
    // Cleared even when there was no view, so a requested jump applies to one snapshot only.
    scrollToTop_ = forceReload_ = false;
}

// Searches the first list section only, and gives the position within all shown sections: with a
// button section ahead of the list, its first row is item 0 of section 1.
std::optional<foundation::IndexPath> MeditationSetPresenter::findSession(
    const std::function<bool(const MeditationListCellModel&)>& matches) const {
    for (std::size_t section = 0; section < dataSections_.size(); ++section) {
        if (dataSections_[section].kind != MeditationSetSectionData::Kind::setList) continue;
        const auto& items = dataSections_[section].items;
        for (std::size_t row = 0; row < items.size(); ++row) {
            const auto* session = items[row].session();
            if (session && matches(*session))
                return foundation::IndexPath(static_cast<std::ptrdiff_t>(row),
                                             static_cast<std::ptrdiff_t>(section));
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// In an ordered set listened as yes, no, no this gives the second row. When everything available
// was listened it gives none.
std::optional<foundation::IndexPath> MeditationSetPresenter::firstSessionToContinue() const {
    return findSession([](const MeditationListCellModel& row) {
        return row.availabilityStatus == MeditationAvailability::available && !row.listened;
    });
}

std::optional<foundation::IndexPath> MeditationSetPresenter::firstAvailableSession() const {
    return findSession([](const MeditationListCellModel& row) {
        return row.availabilityStatus == MeditationAvailability::available;
    });
}

std::optional<foundation::IndexPath> MeditationSetPresenter::firstUnavailableSession() const {
    return findSession([](const MeditationListCellModel& row) {
        return row.availabilityStatus != MeditationAvailability::available;
    });
}

// True means a bubble was closed. Heart and download taps end there, while row and play button
// taps carry on.
bool MeditationSetPresenter::dismissPopView() {
    auto screen = view.lock();
    if (!screen || !screen->showsPopView()) return false;
    screen->hidePopView();
    return true;
}

void MeditationSetPresenter::playSessionsTapped() {
    dismissPopView();
    // Falls back step by step: the next session not listened, then the first playable one, so a
    // finished set starts over. The last lookup matters when no row is available, as with a card
    // not out yet, where didSelectItem stops.
    auto target = firstSessionToContinue();
    if (!target) target = firstAvailableSession();
    if (!target) target = firstUnavailableSession();
    if (target) didSelectItem(*target, false);
}

void MeditationSetPresenter::didSelectItem(const foundation::IndexPath& indexPath, bool fromList) {
    isFirstActionMade_ = true;
    auto screen = view.lock();
    if (!screen) return;
    dismissPopView();
    // Checked before the casts, which would turn a negative value into a huge unsigned one.
    if (indexPath.section < 0 || indexPath.item < 0) return;
    const auto section = static_cast<std::size_t>(indexPath.section);
    const auto row = static_cast<std::size_t>(indexPath.item);
    if (section >= rawDataSections_.size() || row >= rawDataSections_[section].items.size()) return;
    const auto& raw = rawDataSections_[section].items[row];
    // Narrators are handled before the coming-soon check, so they open for a set that is not out
    // yet too.
    if (const auto* person = std::get_if<AppDomain::Person>(&raw)) {
        if (router_) router_->openNarrator(*person);
        return;
    }
    // Rows that stand for neither a person nor a set item, such as the button and the description,
    // end here.
    const auto* item = std::get_if<SetItem>(&raw);
    if (!item || card_.comingSoon) return;
    if (section >= dataSections_.size() || row >= dataSections_[section].items.size()) return;
    const auto* model = dataSections_[section].items[row].session();
    if (!model) return;
    if (model->availabilityStatus == MeditationAvailability::available) {
        if (router_) router_->openSession(*item, fromList ? MetricsFrom::set : MetricsFrom::setBigPlayButton);
    } else if (model->availabilityStatus == MeditationAvailability::notAvailableBought) {
        // Only rows waiting for an earlier session get the tip. Both positions are looked up at
        // tap time from the current sections.
        screen->showTip(localized("alerts_contentNotAvailableBought_title"), card_.ordered,
                        firstSessionToContinue(), firstAvailableSession());
    }
}

void MeditationSetPresenter::favouriteTapped(const SetItem& item, MeditationListView& row,
                                             const MeditationListCellModel& model) {
    if (dismissPopView()) return;
    // Sign-in may outlast the row's view, so only a weak pointer is kept across it.
    std::weak_ptr<MeditationListView> weakRow =
        std::static_pointer_cast<MeditationListView>(row.shared_from_this());
    // Without an isAnonymous callback the user is treated as signed in.
    if (dependencies_.isAnonymous && dependencies_.isAnonymous()) {
        if (!router_) return;
        std::weak_ptr<MeditationSetPresenter> weak = weak_from_this();
        // The change is made only when the router calls back, and is dropped if the presenter is
        // gone by then.
        router_->signIn([weak, item, weakRow, model] {
            if (auto self = weak.lock()) self->applyFavourite(item, weakRow, model);
        });
        return;
    }
    applyFavourite(item, weakRow, model);
}

void MeditationSetPresenter::applyFavourite(const SetItem& item, std::weak_ptr<MeditationListView> weakRow,
                                            MeditationListCellModel model) {
    // The flipped copy feeds the row, the stored favourite and the event name, so the three agree.
    // If the row is gone, the favourite is still updated and tracked.
    model.favourite = !model.favourite;
    if (auto row = weakRow.lock()) row->configure(model);
    const auto id = item.longLegacyId();
    if (dependencies_.updateFavourite) dependencies_.updateFavourite(id, model.favourite);
    if (dependencies_.track)
        dependencies_.track(model.favourite ? "favorite" : "unfavorite",
                            {{"meditation_title", item.title()},
                             {"meditation_id", id.longId.value_or("")},
                             {"from", std::string(rawValue(MetricsFrom::set))}});
}

}  // namespace zova
