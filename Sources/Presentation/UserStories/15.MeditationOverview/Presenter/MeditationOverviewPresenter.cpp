/*
 * Decides which rows the overview has, builds them and hands them to the view in one list. Loading
 * the view triggers the first build, and a completed review triggers another, so every build works
 * from current state and replaces the whole list. Between builds, account updates change only the
 * header, and the rating and reminder cards ask for their own rows to be re-measured. Children
 * call back through closures that hold the presenter or router weakly, and a view that is gone
 * turns its updates into no-ops.
 */
#include "Presentation/UserStories/15.MeditationOverview/Presenter/MeditationOverviewPresenter.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Header/MeditationOverviewHeaderViewController.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/RateSession/MeditationOverviewRateSessionViewController.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Referral/ReferralOverviewViewController.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Review/MeditationOverviewReviewViewController.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {

MeditationOverviewPresenter::MeditationOverviewPresenter(
    PlayerState state, PlayerItem meditation, std::optional<PlayerAudio> audio,
    std::shared_ptr<MeditationOverviewRouter> router,
    std::shared_ptr<MeditationOverviewStackItemsFactory> factory, Dependencies dependencies)
    : state_(state),
      meditation_(std::move(meditation)),
      currentMeditationAudio_(std::move(audio)),
      router_(std::move(router)),
      factory_(std::move(factory)),
      dependencies_(std::move(dependencies)) {}

void MeditationOverviewPresenter::viewDidLoad() { buildChildren(); }

void MeditationOverviewPresenter::close() {
    // A second tap while the player closes must not close it (and count it) again.
    if (closed_) return;
    // Set before the callback runs, so a call to `close` made from within `closePlayer` returns
    // early too.
    closed_ = true;
    if (dependencies_.closePlayer) dependencies_.closePlayer();
    if (dependencies_.track) dependencies_.track("conclusion_closed", {});
}

void MeditationOverviewPresenter::openReferral() {
    if (dependencies_.track)
        dependencies_.track("sharing_shown", {{"from", "afterSession"}, {"type", "guestPass"}});
    router_->openGiftSharing();
}

// A missing callback counts as a streak of 0.
std::int64_t MeditationOverviewPresenter::listenedStreak() const {
    return dependencies_.listenedStreak ? dependencies_.listenedStreak() : 0;
}

// The people count and its plural word are filled together or not at all. A sleep story gets
// neither, and a regular session gets neither when the count is unknown or can't be formatted.
// With 12 users the number is the formatted 12, and the same 12 selects the plural form.
OverviewHeaderModel MeditationOverviewPresenter::headerModel(std::int64_t streak) const {
    OverviewHeaderModel model{.meditationTitle = meditation_.title,
                              .meditateNowNumberString = std::nullopt,
                              .meditateNowPluralFormString = std::nullopt,
                              .streak = streak,
                              .state = state_ == PlayerState::sleep ? OverviewHeaderModel::State::sleepStory
                                                                    : OverviewHeaderModel::State::regular};
    const auto users =
        dependencies_.meditateWithYouUsers ? dependencies_.meditateWithYouUsers() : std::nullopt;
    if (state_ == PlayerState::sleep || !users) return model;
    auto number = factory_->numberText(*users);
    if (!number) return model;
    model.meditateNowNumberString = std::move(number);
    model.meditateNowPluralFormString = localized("people_plural", *users);
    return model;
}

void MeditationOverviewPresenter::buildChildren() {
    if (const auto& settings = dependencies_.settings) {
        // Raised before the rows are made, so code that reads the setting while building a row
        // sees this appearance included: a stored 0 becomes 1 first.
        const auto count = settings->meditationOverviewAppearanceCount();
        settings->set(foundation::PropertyList(count + 1),
                      UserSettingsKey::meditationOverviewAppearanceCount);
    }
    // The header is the one unconditional row; the order of the pushes below is the order on
    // screen. A regular session can have up to seven rows, a sleep story up to six because it gets
    // no quote.
    std::vector<std::shared_ptr<ui::UIViewController>> rows{
        MeditationOverviewHeaderViewController::make(headerModel(listenedStreak()))};
    if (factory_->shouldShowReview()) rows.push_back(makeReview());
    const auto overview = screen.lock();
    const auto& children = factory_->dependencies();
    // The makers for mood check-in, reminder and quote are optional, and each may also return
    // null. Either way the row is left out, so no null controller reaches the stack.
    if (children.makeMoodCheckIn)
        if (auto moodCheckIn = children.makeMoodCheckIn(overview)) rows.push_back(std::move(moodCheckIn));
    if (factory_->shouldShowRateSession(meditation_)) rows.push_back(makeRateSession());
    if (children.makeReminder)
        if (auto reminder = children.makeReminder(overview, weak_from_this()))
            rows.push_back(std::move(reminder));
    if (state_ != PlayerState::sleep && children.makeQuote)
        if (auto quote = children.makeQuote(overview)) rows.push_back(std::move(quote));
    if (factory_->isSharingAvailable()) rows.push_back(makeReferral());
    // Remembers the streak so that `updateHeader` can tell whether a later update changed
    // anything.
    cachedListenedStreak_ = listenedStreak();
    if (auto target = view.lock()) target->show(rows);
}

// Account updates can arrive without a new streak, so an equal value is dropped: with 5 cached, 5
// does nothing while 6 updates the header and is cached. Before the first build the cache is empty
// and the update goes through, but the screen has no header row to change yet; the build then
// reads the streak itself.
void MeditationOverviewPresenter::updateHeader() {
    const auto streak = listenedStreak();
    if (cachedListenedStreak_ && *cachedListenedStreak_ == streak) return;
    cachedListenedStreak_ = streak;
    if (auto target = view.lock()) target->update(headerModel(streak));
}

// The account's listeners hear of it on a later turn; the row follows the offer's new text now.
void MeditationOverviewPresenter::reminderDidChange() {
    // Captures a copy of the callback instead of the presenter, so the notice still goes out if
    // the overview is closed before that turn.
    foundation::DispatchQueue::main()->async([changed = dependencies_.appDataChanged] {
        if (changed) changed();
    });
    if (auto target = view.lock()) target->reloadReminderRow();
}

void MeditationOverviewPresenter::updateRateSessionRow() {
    if (auto target = view.lock()) target->reloadRateSessionRow();
}

std::shared_ptr<ui::UIViewController> MeditationOverviewPresenter::makeReview() {
    // Held weakly because the card's model keeps the callback. If the presenter is gone when the
    // queued rebuild runs, nothing happens.
    std::weak_ptr<MeditationOverviewPresenter> weak = weak_from_this();
    // After the user reviewed, the whole list is built again (without the card), on a later
    // turn so the card's button finishes its own work first.
    auto onReview = [weak] {
        foundation::DispatchQueue::main()->async([weak] {
            if (auto self = weak.lock()) self->buildChildren();
        });
    };
    auto model = std::make_shared<SessionOverviewReviewViewModel>(meditation_, std::move(onReview),
                                                                  factory_->dependencies().review);
    return std::make_shared<MeditationOverviewReviewViewController>(std::move(model));
}

// The stored `rateModel_` goes into the configuration, so a card made by a rebuild starts from
// what the previous card last reported through `setRateModel`. An item without a set card or
// content type gives an empty string for that text.
std::shared_ptr<ui::UIViewController> MeditationOverviewPresenter::makeRateSession() {
    RateSessionConfiguration configuration{
        .imageURL = foundation::URL::make(meditation_.cover.url),
        .cardTitle = meditation_.title,
        .cardInfo = meditation_.setCard ? meditation_.setCard->title : std::string(),
        .cardType =
            meditation_.contentType ? AppDomain::localizedTypeName(*meditation_.contentType) : std::string(),
        .meditation = meditation_,
        .currentMeditationAudio = currentMeditationAudio_,
        .rateModel = rateModel_};
    // A copy, so setting `present` for this card leaves the factory's own dependencies as they
    // were.
    auto dependencies = factory_->dependencies().rateSession;
    std::weak_ptr<MeditationOverviewRouter> router = router_;
    dependencies.present = [router](std::shared_ptr<ui::UIViewController> sheet,
                                    std::function<void()> shown) {
        // The result tells the card whether its sheet was presented; it is false when the router
        // or the overview screen is gone.
        auto strong = router.lock();
        return strong && strong->present(std::move(sheet), std::move(shown));
    };
    auto presenter = std::make_shared<MeditationOverviewRateSessionPresenter>(std::move(configuration),
                                                                              std::move(dependencies));
    // `shared_from_this` requires the presenter to be owned by a shared_ptr, so this can't run
    // from its constructor.
    presenter->delegate =
        std::static_pointer_cast<IMeditationOverviewRateSessionPresenterDelegate>(shared_from_this());
    auto card = std::make_shared<MeditationOverviewRateSessionViewController>(presenter);
    // Linked last, because the card takes its presenter in the constructor and has to exist first.
    presenter->view = std::static_pointer_cast<IMeditationOverviewRateSessionView>(card);
    return card;
}

std::shared_ptr<ui::UIViewController> MeditationOverviewPresenter::makeReferral() {
    auto referral = std::make_shared<ReferralOverviewViewController>();
    // Weak, so the row's callback doesn't extend the presenter's life; a tap after it is gone does
    // nothing.
    std::weak_ptr<MeditationOverviewPresenter> weak = weak_from_this();
    referral->output = [weak] {
        if (auto self = weak.lock()) self->openReferral();
    };
    return referral;
}

}  // namespace zova
